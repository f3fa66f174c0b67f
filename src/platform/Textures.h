#pragma once
// Every texture of the game lives here as a CPU image; a drawing backend uploads it on first use
// and again when its version changes.
#include <memory>
#include <vector>

#include "platform/Image.h"

class Textures {
 public:
  // Returns the new texture's id (0 and up).
  static int Add(Image image);
  static void Replace(int id, Image image);
  static const Image* Get(int id);
  // Bumped by Replace, so a backend knows to upload again.
  static int Version(int id);
  static int Count();
  static void Clear();

 private:
  struct Entry {
    Image image;
    int version = 0;
  };
  static std::vector<Entry>& All();
};
