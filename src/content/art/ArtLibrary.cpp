#include "content/art/ArtLibrary.h"

#include "content/art/ActorArt.h"
#include "content/art/EffectArt.h"
#include "content/art/InterfaceArt.h"
#include "content/art/TerrainArt.h"
#include "platform/Sprites.h"
#include "platform/Textures.h"
#include "rules/TerrainDef.h"

namespace {
ArtCatalog BuildCatalog() {
  ArtCatalog c;
  TerrainArt::Add(c);
  ActorArt::Add(c);
  EffectArt::Add(c);
  InterfaceArt::Add(c);
  return c;
}

// A new Painter per frame keeps frames independent: some paint functions move or turn the canvas
// and do not restore it.
Image PaintFrame(const ArtEntry& e, int frame) {
  Painter p(e.width, e.height);
  e.paint(p, frame);
  return p.ToImage();
}

// Each picture is registered at its catalogue size and painted when its pixels are first read
// (a frame drawn, a screenshot taken): a run that draws nothing paints nothing, and a strip's
// frames are painted one by one as they are shown. The catalogue outlives every texture.
void RegisterEntry(const ArtCatalog& catalog, const ArtEntry& e) {
  if (e.frames == 0) {
    Sprites::AddLazyImage(e.name, e.width, e.height, [&e] { return PaintFrame(e, 0); }, e.pivot, e.pixelsPerUnit);
    return;
  }
  const std::vector<std::string> frames = catalog.FrameNames(e);
  for (int i = 0; i < int(frames.size()); ++i)
    Sprites::AddLazyImage(frames[i], e.width, e.height, [&e, i] { return PaintFrame(e, i); }, e.pivot,
                          e.pixelsPerUnit);
  Sprites::AddStrip(e.name, frames);
}
}  // namespace

const ArtCatalog& ArtLibrary::Catalog() {
  // Built on the first call and constant from then on, so the entry pointers handed out by Entry
  // stay valid and FrameNames can rely on entry addresses.
  static const ArtCatalog catalog = BuildCatalog();
  return catalog;
}

void ArtLibrary::RegisterAll() {
  const ArtCatalog& c = Catalog();
  for (const ArtEntry& e : c.Entries()) RegisterEntry(c, e);
}

bool ArtLibrary::Register(const std::string& name) {
  const ArtCatalog& c = Catalog();
  const int i = c.IndexOf(name);
  if (i < 0) return false;
  RegisterEntry(c, c.Entries()[i]);
  return true;
}

void ArtLibrary::InstallLazy() {
  // The registry asks once per missing name; registering the whole strip at once means its other
  // frames are then found without asking.
  Sprites::SetProvider([](const std::string& name) { Register(name); });
}

std::vector<std::string> ArtLibrary::SpriteNames() {
  std::vector<std::string> out;
  const ArtCatalog& c = Catalog();
  for (const ArtEntry& e : c.Entries()) {
    if (e.frames == 0) {
      out.push_back(e.name);
    } else {
      for (auto& f : c.FrameNames(e)) out.push_back(f);
    }
  }
  return out;
}

std::vector<std::string> ArtLibrary::StripNames() {
  std::vector<std::string> out;
  for (const ArtEntry& e : Catalog().Entries())
    if (e.frames > 0) out.push_back(e.name);
  return out;
}

bool ArtLibrary::Has(const std::string& name) { return Catalog().IndexOf(name) >= 0; }

const ArtEntry* ArtLibrary::Entry(const std::string& name) {
  const int i = Catalog().IndexOf(name);
  return i < 0 ? nullptr : &Catalog().Entries()[i];
}

std::vector<std::string> ArtLibrary::StripFrames(const std::string& strip) {
  if (!Catalog().IsStrip(strip)) return {};
  // IsStrip has already proved the name exists, so Entry cannot return null here.
  return Catalog().FrameNames(*Entry(strip));
}

int ArtLibrary::StripFrameCount(const std::string& strip) { return int(StripFrames(strip).size()); }

int ArtLibrary::StripTicksPerFrame(const std::string& strip) {
  return Catalog().IsStrip(strip) ? Entry(strip)->ticksPerFrame : 0;
}

Image ArtLibrary::Paint(const std::string& name) {
  const ArtEntry* e = Entry(name);
  if (!e) return {};
  int frame = 0;
  // A strip's own name gives frame 0. Frame names are searched for in the list, not parsed,
  // because named strips may use names without a number.
  if (e->frames > 0 && name != e->name) {
    const auto frames = Catalog().FrameNames(*e);
    for (int i = 0; i < int(frames.size()); ++i)
      if (frames[i] == name) frame = i;
  }
  return PaintFrame(*e, frame);
}

void ArtLibrary::RepaintMarks() {
  std::string previous;
  for (int points = 0; points <= 5; ++points) {
    const std::string name = TerrainDef::GetScoreTile(points);
    if (name == previous) continue;
    previous = name;
    const Sprite* sprite = Sprites::Find(name);
    if (sprite && Textures::Painted(sprite->texture)) Textures::Replace(sprite->texture, Paint(name));
  }
}
