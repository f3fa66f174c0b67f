/*
 * Keeps named sprites and strips in one process-wide store. A sprite lookup tries the name map,
 * then asks the optional provider once, which may register the name during the call; Get then
 * falls back to the placeholder with a warning. Strips store frame names, which are turned into
 * pointers on request and cached. Sprite pointers stay valid until Clear, because a replaced
 * sprite is overwritten in place.
 */
#include "platform/Sprites.h"

#include <deque>
#include <map>
#include <set>

#include "platform/Log.h"
#include "platform/Textures.h"

namespace {
struct Store {
  std::map<std::string, Sprite*> byName;
  std::deque<Sprite> storage;  // stable addresses
  std::map<std::string, std::vector<std::string>> strips;
  // Strips with their frames looked up, until a sprite or strip is added.
  std::map<std::string, std::vector<const Sprite*>> resolved;
  std::set<std::string> warned;
  std::set<std::string> asked;
  std::function<void(const std::string&)> provider;
};
Store& S() {
  static Store s;
  return s;
}

void AskProvider(const std::string& name) {
  auto& s = S();
  if (!s.provider || s.asked.count(name)) return;
  // Noted before the call, so a provider that looks up the same name while making it does not call
  // itself again.
  s.asked.insert(name);
  s.provider(name);
}

void WarnMissing(const std::string& name) {
  if (S().warned.insert(name).second) Log::Warning("Couldn't find sprite: '" + name + "'");
}
}  // namespace

const Sprite* Sprites::AddFromTexture(const std::string& name, int texture, Rect source, Vec2 pivot,
                                      float pixelsPerUnit) {
  auto& s = S();
  Sprite sp;
  sp.name = name;
  sp.texture = texture;
  sp.source = source;
  sp.pivot = pivot;
  sp.pixelsPerUnit = pixelsPerUnit;
  // Overwriting the existing object lets pointers already handed out, cached strips included, show
  // the new picture.
  if (auto it = s.byName.find(name); it != s.byName.end()) {
    *it->second = sp;
    return it->second;
  }
  s.storage.push_back(sp);
  s.byName[name] = &s.storage.back();
  // A cached strip may hold the placeholder where this new name belongs, so strips are looked up
  // again.
  s.resolved.clear();
  return &s.storage.back();
}

const Sprite* Sprites::AddImage(const std::string& name, Image image, Vec2 pivot, float pixelsPerUnit) {
  // The size has to be read before the image is moved away.
  Rect src{0, 0, float(image.width), float(image.height)};
  int tex = Textures::Add(std::move(image));
  return AddFromTexture(name, tex, src, pivot, pixelsPerUnit);
}

const Sprite* Sprites::AddLazyImage(const std::string& name, int width, int height, std::function<Image()> paint,
                                    Vec2 pivot, float pixelsPerUnit) {
  Rect src{0, 0, float(width), float(height)};
  int tex = Textures::AddLazy(width, height, std::move(paint));
  return AddFromTexture(name, tex, src, pivot, pixelsPerUnit);
}

void Sprites::AddStrip(const std::string& name, const std::vector<std::string>& frameNames) {
  S().strips[name] = frameNames;
  S().resolved.clear();
}

void Sprites::SetProvider(std::function<void(const std::string&)> provider) {
  S().provider = std::move(provider);
  // Names the previous provider was asked for may be put to the new one.
  S().asked.clear();
  S().resolved.clear();
}

const Sprite* Sprites::Find(const std::string& name) {
  auto& s = S();
  auto it = s.byName.find(name);
  if (it == s.byName.end()) {
    AskProvider(name);
    // The provider may have added the name, so the map is searched a second time.
    it = s.byName.find(name);
  }
  return it == s.byName.end() ? nullptr : it->second;
}

const Sprite* Sprites::Get(const std::string& name) {
  if (const Sprite* sp = Find(name)) return sp;
  WarnMissing(name);
  // Uses Find because Get would call itself without end if the placeholder were missing too; the
  // result is then null.
  if (const Sprite* ph = Find(PLACEHOLDER)) return ph;
  return nullptr;
}

bool Sprites::HasStrip(const std::string& name) {
  if (S().strips.count(name)) return true;
  AskProvider(name);
  return S().strips.count(name) > 0;
}

std::vector<const Sprite*> Sprites::GetStrip(const std::string& name) {
  if (auto it = S().resolved.find(name); it != S().resolved.end()) return it->second;
  std::vector<const Sprite*> out;
  if (HasStrip(name)) {
    for (auto& f : S().strips[name]) out.push_back(Get(f));
    // Stored after the loop, since looking up a frame can add sprites through the provider, and
    // that clears the cache.
    S().resolved[name] = out;
    return out;
  }
  if (const Sprite* sp = Find(name)) return {sp};
  WarnMissing(name);
  if (const Sprite* ph = Find(PLACEHOLDER)) out.push_back(ph);
  return out;
}

std::vector<std::string> Sprites::SpriteNames() {
  std::vector<std::string> out;
  for (auto& [n, sp] : S().byName) out.push_back(n);
  return out;
}

std::vector<std::string> Sprites::StripNames() {
  std::vector<std::string> out;
  for (auto& [n, f] : S().strips) out.push_back(n);
  return out;
}

// Frees the sprites, so pointers handed out earlier must not be used afterwards. The provider
// stays and can be asked for every name again.
void Sprites::Clear() {
  auto& s = S();
  s.byName.clear();
  s.storage.clear();
  s.strips.clear();
  s.resolved.clear();
  s.warned.clear();
  s.asked.clear();
}
