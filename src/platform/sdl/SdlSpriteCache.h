#pragma once
// Sprites as drawn, for the software renderer. SDL's software path blends a plain copy quickly
// but tints, scales and rotates slowly (several times the cost per pixel, and a fresh temporary
// surface for every scaled or rotated draw). Most sprites keep their tint, size and angle from
// frame to frame, so each such variant is made once (tinted on the CPU, then scaled, flipped and
// rotated by SDL into a texture of its own) and drawn afterwards as a plain copy. Variants are
// dropped least recently used first when the cache is over its byte budget.
// In software mode every variant (plain ones too) is kept as a SoftwareSprite, blended into the
// target surface by our own code, several times faster than SDL's texture copies.
#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/RenderBackend.h"
#include "platform/sdl/SoftwareSprite.h"

class SdlSpriteCache {
 public:
  explicit SdlSpriteCache(SDL_Renderer* renderer, bool software = false, size_t maxBytes = size_t(64) << 20);
  ~SdlSpriteCache();
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

  // The draw as one texture (or, in software mode, one SoftwareSprite) to copy unscaled to
  // `where`, or null when it could not be made.
  SDL_Texture* Get(const SpriteDraw& d, const Image& image, int version, SDL_FRect& where);
  std::shared_ptr<const SoftwareSprite> GetSoftware(const SpriteDraw& d, const Image& image, int version, SDL_FRect& where);
  void Clear();
  // Ends a frame: variants not drawn for IDLE_FRAMES frames are dropped, so the cache holds what
  // the screen shows rather than everything it ever showed.
  static constexpr uint64_t IDLE_FRAMES = 180;
  void EndFrame();
  size_t bytes() const { return bytes_; }
  size_t entries() const { return entries_.size(); }
  // Variants made since the cache was created (a miss costs about two slow draws).
  uint64_t made() const { return made_; }

  // Straight RGBA bytes of a rectangle of img, multiplied by a tint, as ARGB8888 words. Fully
  // transparent pixels take the average colour of their visible neighbours, so that filtering
  // blends an edge towards its own colour rather than towards black.
  static std::vector<uint32_t> ToArgb(const Image& img, int x0, int y0, int w, int h, const uint8_t tint[4]);

 private:
  struct Key {
    const void* pixels = nullptr;
    int texture = -1;
    int version = 0;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    int dw = 0, dh = 0;
    int angle = 0;  // hundredths of a degree
    int px = 0, py = 0;  // pivot in sixteenths of a pixel, for rotated draws
    uint32_t tint = 0;
    uint8_t flips = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    Key key;
    SDL_Texture* texture = nullptr;
    std::shared_ptr<SoftwareSprite> soft;
    float offsetX = 0, offsetY = 0;  // texture's top left relative to the draw's dest top left
    int width = 0, height = 0;
    uint64_t lastUsed = 0;  // frame of the last draw
  };
  using List = std::list<Entry>;

  const Entry* Find(const SpriteDraw& d, const Image& image, int version);
  bool Make(const SpriteDraw& d, const Image& image, const Key& key, Entry& e);
  bool ToSoftware(Entry& e, const std::vector<uint32_t>* pixels);
  void Evict();

  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  size_t maxBytes_ = 0;
  size_t bytes_ = 0;
  uint64_t made_ = 0;
  uint64_t frame_ = 0;
  List entries_;  // most recently used first
  std::unordered_map<Key, List::iterator, KeyHash> index_;
};
