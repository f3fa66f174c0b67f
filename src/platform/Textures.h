#pragma once
// Every texture of the game lives here as a CPU image; a drawing backend uploads it on first use
// and again when its version changes. A texture may be added by its size and a painter only: its
// pixels are made the first time anything reads them, so a run that never draws (the harness)
// never pays for painting.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Image.h"

class Textures {
 public:
  // Returns the new texture's id (0 and up).
  static int Add(Image image);
  // A texture of that size whose pixels `paint` makes when Get first asks for them. The painter
  // must give an image of that size; until then the texture holds no pixels at all.
  static int AddLazy(int width, int height, std::function<Image()> paint);
  static void Replace(int id, Image image);
  // The pixels (painted now if they were not yet); nullptr for an unknown id.
  static const Image* Get(int id);
  // The size without reading the pixels; {0, 0} for an unknown id.
  static int Width(int id);
  static int Height(int id);
  // Whether the pixels exist yet (false only for a lazy texture nobody has read).
  static bool Painted(int id);
  // Bumped by Replace, so a backend knows to upload again.
  static int Version(int id);
  static int Count();
  static void Clear();

 private:
  struct Entry {
    Image image;
    int version = 0;
    int width = 0;
    int height = 0;
    std::function<Image()> paint;  // set while the pixels are still to be made
  };
  static std::vector<Entry>& All();
};
