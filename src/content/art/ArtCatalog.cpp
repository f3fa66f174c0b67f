/*
 * Keeps one entry per picture in a growing vector and maps the names it answers to, strip and
 * frame names alike, to the entry's position there. The Add methods append the entry first and
 * index it afterwards, so its position is the size minus one. Positions are kept instead of
 * pointers because the vector can move its entries as it grows. Nothing is painted here; the paint
 * functions are stored for the library to run.
 */
#include "content/art/ArtCatalog.h"

#include "platform/Log.h"

std::string ArtCatalog::FrameName(const std::string& strip, int frame) {
  if (!strip.empty() && strip.back() == '_') return strip + std::to_string(frame);
  return strip + "_" + std::to_string(frame);
}

// The first holder of a name keeps it: emplace leaves the map alone on a duplicate, and the later
// entry stays in the list, reachable by position only.
void ArtCatalog::Index(const std::string& name, int entry) {
  // Two pictures under one name would make one of them unreachable; that is a bug in a family.
  if (!mByName.emplace(name, entry).second) Log::Error("Art name painted twice: '" + name + "'");
}

void ArtCatalog::AddSprite(const std::string& name, int w, int h, Vec2 pivot, float ppu,
                           std::function<void(Painter&)> paint) {
  ArtEntry e;
  e.name = name;
  e.width = w;
  e.height = h;
  e.pivot = pivot;
  e.pixelsPerUnit = ppu;
  // Stills and strips share one paint signature, so the frame number is accepted and dropped.
  e.paint = [paint = std::move(paint)](Painter& p, int) { paint(p); };
  mEntries.push_back(std::move(e));
  Index(name, int(mEntries.size()) - 1);
}

void ArtCatalog::AddStrip(const std::string& name, int frames, int ticks, int w, int h, Vec2 pivot, float ppu,
                          std::function<void(Painter&, int frame)> paint) {
  ArtEntry e;
  e.name = name;
  e.frames = frames;
  e.ticksPerFrame = ticks;
  e.width = w;
  e.height = h;
  e.pivot = pivot;
  e.pixelsPerUnit = ppu;
  e.paint = std::move(paint);
  mEntries.push_back(std::move(e));
  const int index = int(mEntries.size()) - 1;
  Index(name, index);
  for (int i = 0; i < frames; ++i) Index(FrameName(name, i), index);
}

void ArtCatalog::AddNamedStrip(const std::string& name, const std::vector<std::string>& frameNames, int ticks,
                               int w, int h, Vec2 pivot, float ppu,
                               std::function<void(Painter&, int frame)> paint) {
  ArtEntry e;
  e.name = name;
  e.frames = int(frameNames.size());
  e.ticksPerFrame = ticks;
  e.width = w;
  e.height = h;
  e.pivot = pivot;
  e.pixelsPerUnit = ppu;
  e.paint = std::move(paint);
  mEntries.push_back(std::move(e));
  const int index = int(mEntries.size()) - 1;
  mCustomFrames[index] = frameNames;
  Index(name, index);
  for (auto& f : frameNames) Index(f, index);
}

int ArtCatalog::IndexOf(const std::string& name) const {
  auto it = mByName.find(name);
  return it == mByName.end() ? -1 : it->second;
}

std::vector<std::string> ArtCatalog::FrameNames(const ArtEntry& entry) const {
  // The entry must be an element of this catalog's own vector, not a copy, because its position is
  // found by pointer subtraction.
  const int index = int(&entry - mEntries.data());
  if (auto it = mCustomFrames.find(index); it != mCustomFrames.end()) return it->second;
  std::vector<std::string> out;
  for (int i = 0; i < entry.frames; ++i) out.push_back(FrameName(entry.name, i));
  return out;
}

bool ArtCatalog::IsStrip(const std::string& name) const {
  const int i = IndexOf(name);
  // The name test turns frame names away: "rat_0" finds the entry "rat" but is not itself a strip.
  return i >= 0 && mEntries[i].frames > 0 && mEntries[i].name == name;
}
