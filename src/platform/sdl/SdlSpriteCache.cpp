/*
 * Turns a sprite draw into a ready picture that is copied unscaled, and keeps those pictures in
 * least recently used order. Get and GetSoftware go through Find, which reduces the draw to a
 * rounded Key, looks it up and calls Make on a miss. Make tints the source pixels on the CPU and
 * lets SDL scale, flip and rotate them when needed. entries_ holds the order, index_ the lookup
 * and bytes_ the total size, so the three must change together.
 */
#include "platform/sdl/SdlSpriteCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Rounds to the nearest byte after clamping: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives 255.
uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

size_t SdlSpriteCache::KeyHash::operator()(const Key& k) const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(uint64_t(reinterpret_cast<uintptr_t>(k.pixels)));
  // Two ints share one word. The cast through uint32_t stops a negative low half, such as version
  // -1, from sign-extending over the high half.
  mix(uint64_t(uint32_t(k.texture)) << 32 | uint32_t(k.version));
  mix(uint64_t(uint32_t(k.sx)) << 32 | uint32_t(k.sy));
  mix(uint64_t(uint32_t(k.sw)) << 32 | uint32_t(k.sh));
  mix(uint64_t(uint32_t(k.dw)) << 32 | uint32_t(k.dh));
  mix(uint64_t(uint32_t(k.angle)) << 32 | k.tint);
  mix(uint64_t(uint32_t(k.px)) << 32 | uint32_t(k.py));
  mix(k.flips);
  return size_t(h);
}

std::vector<uint32_t> SdlSpriteCache::ToArgb(const Image& img, int x0, int y0, int w, int h, const uint8_t tint[4]) {
  std::vector<uint32_t> out(size_t(w) * size_t(h));
  const bool white = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
  auto at = [&](int x, int y) { return img.Pixel(x0 + x, y0 + y); };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = at(x, y);
      uint32_t r = p[0], g = p[1], b = p[2], a = p[3];
      if (a == 0) {
        uint32_t sr = 0, sg = 0, sb = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          int yy = y + dy;
          // Neighbours outside the requested rectangle are skipped, so the colours of an adjoining
          // sprite on the same sheet do not leak in.
          if (yy < 0 || yy >= h) continue;
          for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= w || (dx == 0 && dy == 0)) continue;
            const uint8_t* q = at(xx, yy);
            if (q[3] == 0) continue;
            sr += q[0];
            sg += q[1];
            sb += q[2];
            ++n;
          }
        }
        if (n) {
          r = sr / n;
          g = sg / n;
          b = sb / n;
        } else {
          r = g = b = 0;
        }
      }
      // Rounded multiply of two bytes: 255 * 128 gives (32640 + 127) / 255 = 128. A white tint
      // would change nothing, so it skips the work.
      if (!white) {
        r = (r * tint[0] + 127) / 255;
        g = (g * tint[1] + 127) / 255;
        b = (b * tint[2] + 127) / 255;
        a = (a * tint[3] + 127) / 255;
      }
      out[size_t(y) * w + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return out;
}

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, bool software, size_t maxBytes)
    : renderer_(renderer), software_(software), maxBytes_(maxBytes) {}

SdlSpriteCache::~SdlSpriteCache() { Clear(); }

void SdlSpriteCache::Clear() {
  for (auto& e : entries_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
  entries_.clear();
  index_.clear();
  bytes_ = 0;
}

void SdlSpriteCache::Evict() {
  // The last entry stays even when it alone exceeds the budget, because Find is about to return a
  // pointer to it.
  while (bytes_ > maxBytes_ && entries_.size() > 1) {
    Entry& old = entries_.back();
    bytes_ -= size_t(old.width) * size_t(old.height) * 4;
    if (old.texture) SDL_DestroyTexture(old.texture);
    // The key lives inside the entry, so the index is cleaned before the entry is popped.
    index_.erase(old.key);
    entries_.pop_back();
  }
}

void SdlSpriteCache::EndFrame() {
  // An entry last used in frame 10 goes when the count reaches 191, since 191 - 10 is more than
  // 180. The loop can stop at the first entry recent enough, as those before it were used no
  // earlier. Unlike Evict, this may empty the cache.
  ++frame_;
  // Most recently used first, so the idle ones are at the back.
  while (!entries_.empty() && frame_ - entries_.back().lastUsed > IDLE_FRAMES) {
    Entry& old = entries_.back();
    bytes_ -= size_t(old.width) * size_t(old.height) * 4;
    if (old.texture) SDL_DestroyTexture(old.texture);
    index_.erase(old.key);
    entries_.pop_back();
  }
}

// The cache owns the texture: a later miss, EndFrame or Clear may destroy it, so it should be
// drawn before the next lookup. In software mode entries hold no texture and this returns null.
SDL_Texture* SdlSpriteCache::Get(const SpriteDraw& d, const Image& image, int version, SDL_FRect& where) {
  const Entry* e = Find(d, image, version);
  if (!e) return nullptr;
  where = {d.dest.x + e->offsetX, d.dest.y + e->offsetY, float(e->width), float(e->height)};
  return e->texture;
}

// The shared pointer keeps the sprite alive for the caller even if its entry is evicted meanwhile.
std::shared_ptr<const SoftwareSprite> SdlSpriteCache::GetSoftware(const SpriteDraw& d, const Image& image, int version, SDL_FRect& where) {
  const Entry* e = Find(d, image, version);
  if (!e) return nullptr;
  where = {d.dest.x + e->offsetX, d.dest.y + e->offsetY, float(e->width), float(e->height)};
  return e->soft;
}

const SdlSpriteCache::Entry* SdlSpriteCache::Find(const SpriteDraw& d, const Image& image, int version) {
  Key k;
  // The buffer address and the version together identify the picture's content: new pixels at the
  // same address need a new version to be noticed.
  k.pixels = image.rgba.data();
  k.texture = d.texture;
  k.version = version;
  // Clamping keeps ToArgb inside the image: with a width of 256, a source at x 250 and 20 wide is
  // cut to 6.
  k.sx = std::clamp(int(std::lround(d.source.x)), 0, image.width);
  k.sy = std::clamp(int(std::lround(d.source.y)), 0, image.height);
  k.sw = std::clamp(int(std::lround(d.source.w)), 0, image.width - k.sx);
  k.sh = std::clamp(int(std::lround(d.source.h)), 0, image.height - k.sy);
  k.dw = int(std::lround(std::fabs(d.dest.w)));
  k.dh = int(std::lround(std::fabs(d.dest.h)));
  if (k.sw <= 0 || k.sh <= 0 || k.dw <= 0 || k.dh <= 0) return nullptr;
  // fmod keeps the sign, so -90 becomes 270 and is stored as 27000. The final modulo folds
  // 359.999, which rounds to 36000, back to 0.
  float angle = std::fmod(d.angle, 360.f);
  if (angle < 0) angle += 360.f;
  k.angle = int(std::lround(angle * 100)) % 36000;
  // Unrotated draws leave the pivot at zero in the key, so those that differ only in pivot share
  // one entry.
  if (k.angle != 0) {
    // Where the rotated picture lands depends on the pivot.
    k.px = int(std::lround(d.pivot.x * 16));
    k.py = int(std::lround(d.pivot.y * 16));
  }
  // Software sprites take their tint as they are blended, so one picture serves every tint.
  k.tint = software_ ? 0xffffffffu
                     : uint32_t(ToByte(d.tint.r)) << 24 | uint32_t(ToByte(d.tint.g)) << 16 |
                           uint32_t(ToByte(d.tint.b)) << 8 | ToByte(d.tint.a);
  k.flips = uint8_t((d.flipX ? 1 : 0) | (d.flipY ? 2 : 0));

  auto it = index_.find(k);
  if (it == index_.end()) {
    Entry e;
    e.key = k;
    // A failure is not stored, so the next draw of the same variant tries again.
    if (!Make(d, image, k, e)) return nullptr;
    ++made_;
    bytes_ += size_t(e.width) * size_t(e.height) * 4;
    entries_.push_front(std::move(e));
    // List iterators survive push_front and splice, which is what lets index_ hold them. Evict
    // runs after the insertion, and the new entry at the front is the one it spares.
    it = index_.emplace(k, entries_.begin()).first;
    Evict();
  } else if (it->second != entries_.begin()) {
    entries_.splice(entries_.begin(), entries_, it->second);
  }
  it->second->lastUsed = frame_;
  return &*it->second;
}

bool SdlSpriteCache::ToSoftware(Entry& e, const std::vector<uint32_t>* pixels) {
  bool ok = true;
  if (pixels) {
    e.soft = std::make_shared<SoftwareSprite>(pixels->data(), e.width, e.height);
  } else {
    // The variant was drawn into e.texture, a render target: read it back.
    std::vector<uint32_t> argb(size_t(e.width) * size_t(e.height));
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, e.texture);
    ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), e.width * 4) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    if (ok) e.soft = std::make_shared<SoftwareSprite>(argb.data(), e.width, e.height);
  }
  if (e.texture) SDL_DestroyTexture(e.texture);
  e.texture = nullptr;
  return ok;
}

bool SdlSpriteCache::Make(const SpriteDraw& d, const Image& image, const Key& k, Entry& e) {
  // Unpacked from the key, not from the draw, so the pixels match what the key says; in software
  // mode this is white.
  const uint8_t tint[4] = {uint8_t(k.tint >> 24), uint8_t(k.tint >> 16), uint8_t(k.tint >> 8), uint8_t(k.tint)};
  std::vector<uint32_t> argb = ToArgb(image, k.sx, k.sy, k.sw, k.sh, tint);
  const bool plain = k.angle == 0 && k.flips == 0 && k.dw == k.sw && k.dh == k.sh;
  if (plain && software_) {
    e.width = k.sw;
    e.height = k.sh;
    return ToSoftware(e, &argb);
  }
  SDL_Texture* src = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, k.sw, k.sh);
  if (!src) return false;
  SDL_UpdateTexture(src, nullptr, argb.data(), k.sw * 4);
  if (plain) {
    SDL_SetTextureBlendMode(src, SDL_BLENDMODE_BLEND);
    e.texture = src;
    e.width = k.sw;
    e.height = k.sh;
    return true;
  }

  // The bounding box of the scaled and rotated rectangle, relative to the dest's top left.
  float minX = 0, minY = 0, maxX = float(k.dw), maxY = float(k.dh);
  // Turns the four corners about the pivot and takes their extremes. A 10 × 4 sprite turned by 90
  // degrees about (5, 2) covers about x 3 to 7 and y -3 to 7, so the offset can be negative.
  if (k.angle != 0) {
    const float rad = float(k.angle) / 100.f * kPi / 180.f, c = std::cos(rad), s = std::sin(rad);
    const float cx = d.pivot.x, cy = d.pivot.y;
    minX = minY = 1e30f;
    maxX = maxY = -1e30f;
    for (auto [x, y] : {std::pair{0.f, 0.f}, {float(k.dw), 0.f}, {0.f, float(k.dh)}, {float(k.dw), float(k.dh)}}) {
      float rx = cx + (x - cx) * c - (y - cy) * s, ry = cy + (x - cx) * s + (y - cy) * c;
      minX = std::min(minX, rx), maxX = std::max(maxX, rx);
      minY = std::min(minY, ry), maxY = std::max(maxY, ry);
    }
    // Whole pixels plus one of margin on each side leave room for the filtered edge.
    minX = std::floor(minX) - 1, minY = std::floor(minY) - 1;
    maxX = std::ceil(maxX) + 1, maxY = std::ceil(maxY) + 1;
  }
  e.width = int(maxX - minX);
  e.height = int(maxY - minY);
  e.offsetX = minX;
  e.offsetY = minY;
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, e.width, e.height);
  if (!target) {
    SDL_DestroyTexture(src);
    return false;
  }
  // Copied without blending into a clear target: the result keeps straight alpha.
  SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(src, SDL_ScaleModeLinear);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Shifted by the box's corner so that the smallest coordinates land inside the target. The
  // centre below is relative to this rectangle, so the pivot needs no shift.
  SDL_FRect dst{-minX, -minY, float(k.dw), float(k.dh)};
  SDL_FPoint centre{d.pivot.x, d.pivot.y};
  int flip = (k.flips & 1 ? SDL_FLIP_HORIZONTAL : 0) | (k.flips & 2 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, src, nullptr, &dst, double(k.angle) / 100.0, &centre, SDL_RendererFlip(flip));
  SDL_SetRenderTarget(renderer_, previous);
  SDL_DestroyTexture(src);
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
  e.texture = target;
  return software_ ? ToSoftware(e, nullptr) : true;
}
