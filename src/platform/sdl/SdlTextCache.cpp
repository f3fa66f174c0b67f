/*
 * Renders strings with SDL_ttf and keeps them by text, point size and weight in least recently
 * used order. Measure, Draw and Software share Find, which turns the pixel size into a point size
 * and creates an entry that is only measured. The picture follows on first use: a texture for
 * Draw, a SoftwareSprite for Software. entries_ and index_ must change together, and once a font
 * fails to open fontOk_ turns off all further text lookups.
 */
#include "platform/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/Log.h"

namespace {
// Open fonts are cheap but each keeps its own glyph cache; text that is tweened through many
// sizes would otherwise keep one per size forever.
constexpr size_t kMaxFontsPerFace = 48;
constexpr int kReferencePoints = 64;

uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, size_t maxEntries)
    : renderer_(renderer), maxEntries_(std::max<size_t>(maxEntries, 1)) {
  // TTF_Init counts its callers, so every cache may init and quit on its own.
  if (TTF_Init() == 0) {
    ttfInitialised_ = true;
  } else {
    fontOk_ = false;
    Log::Error(std::string("Text unavailable: ") + TTF_GetError());
  }
}

// Fonts must be closed before TTF_Quit shuts the library down.
SdlTextCache::~SdlTextCache() {
  for (auto& e : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  for (auto& face : fonts_)
    for (auto& [size, font] : face) TTF_CloseFont(font);
  if (ttfInitialised_) TTF_Quit();
}

// The font stays owned by fonts_. A later call for another size of the same weight may close it,
// so callers ask again instead of keeping the pointer.
TTF_Font* SdlTextCache::Font(int pointSize, bool bold) {
  if (!fontOk_) return nullptr;
  auto& face = fonts_[bold ? 1 : 0];
  if (auto it = face.find(pointSize); it != face.end()) return it->second;
  // Closes every size of this weight at once; those still needed are reopened on demand.
  if (face.size() >= kMaxFontsPerFace) {
    for (auto& [size, font] : face) TTF_CloseFont(font);
    face.clear();
  }
  TTF_Font* font = TTF_OpenFont(bold ? BOLD_FONT : REGULAR_FONT, pointSize);
  // The regular font stands in for a missing bold one and is stored in the bold map, so the
  // fallback is not repeated for that size.
  if (!font && bold) font = TTF_OpenFont(REGULAR_FONT, pointSize);
  if (!font) {
    if (!warned_) Log::Error(std::string("Couldn't open the font: ") + TTF_GetError());
    warned_ = true;
    fontOk_ = false;
    return nullptr;
  }
  face[pointSize] = font;
  return font;
}

// Returns 0 when no font opens. If the reference font is 75 pixels high at 64 points, the ratio is
// about 1.17, and a request for 24 pixels gives 20.48, rounded to 20 points.
int SdlTextCache::PointSizeFor(float pixelSize, bool bold) {
  float& ratio = heightPerPoint_[bold ? 1 : 0];
  if (ratio <= 0) {
    TTF_Font* ref = Font(kReferencePoints, bold);
    if (!ref) return 0;
    ratio = float(TTF_FontHeight(ref)) / float(kReferencePoints);
    if (ratio <= 0) ratio = 1;
  }
  // The requested size is the line height; pick the point size whose line height is closest.
  return std::max(1, int(std::lround(pixelSize / ratio)));
}

SdlTextCache::Entry* SdlTextCache::Find(const std::string& utf8, float pixelSize, bool bold) {
  int points = PointSizeFor(pixelSize, bold);
  if (points <= 0) return nullptr;
  std::string key;
  key.reserve(utf8.size() + 8);
  key += utf8;
  // The zero byte separates text from size: without it "A1" at 20 points and "A" at 120 would both
  // give "A120r".
  key += '\0';
  key += std::to_string(points);
  key += bold ? 'b' : 'r';
  if (auto it = index_.find(key); it != index_.end()) {
    if (it->second != entries_.begin()) entries_.splice(entries_.begin(), entries_, it->second);
    return &*it->second;
  }
  TTF_Font* font = Font(points, bold);
  if (!font) return nullptr;
  Entry e;
  e.key = key;
  e.height = TTF_FontHeight(font);
  // An empty string keeps width 0 and the font's line height. A string that cannot be measured
  // also gets width 0, which makes Draw and Software skip it.
  if (!utf8.empty() && TTF_SizeUTF8(font, utf8.c_str(), &e.width, &e.height) != 0) e.width = 0;
  // Making room first keeps the new entry out of reach and the count at or below maxEntries_,
  // which the constructor holds to at least 1.
  EvictIfFull();
  entries_.push_front(std::move(e));
  index_[entries_.front().key] = entries_.begin();
  return &entries_.front();
}

void SdlTextCache::EvictIfFull() {
  while (entries_.size() >= maxEntries_) {
    Entry& old = entries_.back();
    if (old.texture) SDL_DestroyTexture(old.texture);
    index_.erase(old.key);
    entries_.pop_back();
  }
}

Vec2 SdlTextCache::Measure(const std::string& utf8, float pixelSize, bool bold) {
  Entry* e = Find(utf8, pixelSize, bold);
  return e ? Vec2{float(e->width), float(e->height)} : Vec2{};
}

void SdlTextCache::Draw(const std::string& utf8, float pixelSize, bool bold, Vec2 topLeft, Color color) {
  if (utf8.empty() || color.a <= 0.001f) return;
  Entry* e = Find(utf8, pixelSize, bold);
  if (!e || e->width <= 0) return;
  if (!e->rendered) {
    // Set before rendering, so a string that fails is not rendered again on every draw.
    e->rendered = true;
    TTF_Font* font = Font(PointSizeFor(pixelSize, bold), bold);
    SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (s) {
      e->texture = SDL_CreateTextureFromSurface(renderer_, s);
      // The texture is what gets drawn, so its size is what Measure reports.
      e->width = s->w;
      e->height = s->h;
      SDL_FreeSurface(s);
      if (e->texture) SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
    }
  }
  if (!e->texture) return;
  // Set on each draw because one white texture serves every colour, and the mods stay on it from
  // the draw before.
  SDL_SetTextureColorMod(e->texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(e->texture, ToByte(color.a));
  // Whole pixels keep glyphs crisp: a filtering renderer would smear them across two.
  SDL_FRect dst{std::floor(topLeft.x), std::floor(topLeft.y), float(e->width), float(e->height)};
  SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
}

std::shared_ptr<const SoftwareSprite> SdlTextCache::Software(const std::string& utf8, float pixelSize, bool bold) {
  if (utf8.empty()) return nullptr;
  Entry* e = Find(utf8, pixelSize, bold);
  if (!e || e->width <= 0) return nullptr;
  if (!e->soft) {
    TTF_Font* font = Font(PointSizeFor(pixelSize, bold), bold);
    SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (argb) {
      std::vector<uint32_t> pixels(size_t(argb->w) * size_t(argb->h));
      // Copied row by row because a surface's pitch may be larger than its width in bytes, while
      // the sprite's pixels are packed.
      for (int y = 0; y < argb->h; ++y)
        std::memcpy(pixels.data() + size_t(y) * argb->w, static_cast<uint8_t*>(argb->pixels) + size_t(y) * argb->pitch,
                    size_t(argb->w) * 4);
      e->soft = std::make_shared<SoftwareSprite>(pixels.data(), argb->w, argb->h);
      e->width = argb->w;
      e->height = argb->h;
    }
    if (argb) SDL_FreeSurface(argb);
    if (s) SDL_FreeSurface(s);
    if (!e->soft) e->width = 0;  // do not try again every frame
  }
  return e->soft;
}
