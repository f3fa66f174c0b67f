/*
 * Keeps the textures in one growing list whose index is the id, and makes a lazy entry's pixels
 * the first time Get reads them. A set painter marks pixels still to be made; Get and Replace both
 * clear it. The lookups check the id's range first, and after Clear the ids start at 0 again.
 */
#include "platform/Textures.h"

#include "platform/Log.h"

std::vector<Textures::Entry>& Textures::All() {
  static std::vector<Entry> all;
  return all;
}

int Textures::Add(Image image) {
  // Read before the move below, which may leave the image empty.
  const int w = image.width, h = image.height;
  All().push_back(Entry{std::move(image), 0, w, h, nullptr});
  return int(All().size()) - 1;
}

int Textures::AddLazy(int width, int height, std::function<Image()> paint) {
  All().push_back(Entry{Image(), 0, width, height, std::move(paint)});
  return int(All().size()) - 1;
}

// A painter still waiting is dropped, so it cannot later overwrite the new pixels.
void Textures::Replace(int id, Image image) {
  if (id < 0 || id >= Count()) return;
  Entry& e = All()[id];
  e.width = image.width;
  e.height = image.height;
  e.image = std::move(image);
  e.paint = nullptr;
  e.version++;
}

const Image* Textures::Get(int id) {
  if (id < 0 || id >= Count()) return nullptr;
  Entry& e = All()[id];
  if (e.paint) {
    // Moved out first: whatever the painter does, it runs once.
    std::function<Image()> paint = std::move(e.paint);
    e.paint = nullptr;
    Image image = paint();
    // A painter that misses its size would stretch a sprite cut to the promised rectangle.
    if (image.width != e.width || image.height != e.height)
      Log::Error("A texture was painted at " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                 " instead of " + std::to_string(e.width) + "x" + std::to_string(e.height));
    All()[id].image = std::move(image);
  }
  // The pointer holds only until the list next grows or is cleared.
  return &All()[id].image;
}

int Textures::Width(int id) { return id >= 0 && id < Count() ? All()[id].width : 0; }
int Textures::Height(int id) { return id >= 0 && id < Count() ? All()[id].height : 0; }
bool Textures::Painted(int id) { return id >= 0 && id < Count() && !All()[id].paint; }
int Textures::Version(int id) { return id >= 0 && id < Count() ? All()[id].version : -1; }
int Textures::Count() { return int(All().size()); }
void Textures::Clear() { All().clear(); }
