/*
 * Keeps images in one process-wide list whose index is the id, so ids hold until Clear, after
 * which they start again from 0.
 */
#include "platform/Textures.h"

std::vector<Textures::Entry>& Textures::All() {
  static std::vector<Entry> all;
  return all;
}

int Textures::Add(Image image) {
  All().push_back(Entry{std::move(image), 0});
  return int(All().size()) - 1;
}

void Textures::Replace(int id, Image image) {
  if (id < 0 || id >= Count()) return;
  All()[id].image = std::move(image);
  All()[id].version++;
}

// The pointer leads into the vector's storage, so a later Add can invalidate it.
const Image* Textures::Get(int id) { return id >= 0 && id < Count() ? &All()[id].image : nullptr; }
int Textures::Version(int id) { return id >= 0 && id < Count() ? All()[id].version : -1; }
int Textures::Count() { return int(All().size()); }
void Textures::Clear() { All().clear(); }
