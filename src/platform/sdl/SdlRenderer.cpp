/*
 * Draws each sprite or string by one of two routes: SDL's batched commands, or SoftwareSprite
 * blends written directly into the target surface. Both write the same pixels, so whichever route
 * is about to be used first has the other's waiting work carried out; that keeps the picture in
 * drawing order. BeginFrame takes the output size that culling relies on, and EndFrame completes
 * both routes and publishes the frame's counts. Textures and cached variants are made on demand
 * and checked against the image's version.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/Textures.h"

namespace {
// Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255 rather than
// overflowing.
uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

const uint8_t kWhite[4] = {255, 255, 255, 255};
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(std::make_unique<SdlTextCache>(renderer)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SetSpriteCacheEnabled(true);
}

// Always starts a new cache, because the cache is told when it is built whether there is a target
// surface. SetTargetSurface relies on this to rebuild it with the current wish.
void SdlRenderer::SetSpriteCacheEnabled(bool on) {
  cacheWanted_ = on;
  spriteCache_.reset();
  if (on && software_) spriteCache_ = std::make_unique<SdlSpriteCache>(renderer_, target_ != nullptr);
}

void SdlRenderer::SetTargetSurface(SDL_Surface* surface) {
  // Our blending writes the pixels directly, so it needs plain ARGB8888 memory (or XRGB8888, a
  // window's surface: source-over colour never reads the target's alpha).
  const Uint32 format = surface ? surface->format->format : 0;
  // A surface that needs locking has no pixel pointer that can be used at any time, so it is
  // refused and drawing stays with SDL.
  bool usable = surface && (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(surface);
  target_ = software_ && usable ? surface : nullptr;
  SetSpriteCacheEnabled(cacheWanted_);
}

// Every texture must go while the SDL renderer still exists, so the caches are dropped here
// explicitly before the uploaded textures.
SdlRenderer::~SdlRenderer() {
  text_.reset();
  spriteCache_.reset();
  ForgetTextures();
}

void SdlRenderer::ForgetTextures() {
  if (spriteCache_) spriteCache_->Clear();
  for (auto& t : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  textures_.clear();
}

// Returns the image's texture, uploading only when version, pixel pointer or size has changed. An
// image that is empty or has fewer bytes than width * height * 4 gives null. The texture object is
// reused when only the pixels changed.
SDL_Texture* SdlRenderer::TextureFor(int id) {
  const Image* img = Textures::Get(id);
  if (!img || img->Empty() || img->rgba.size() < size_t(img->width) * size_t(img->height) * 4) return nullptr;
  if (id >= int(textures_.size())) textures_.resize(size_t(id) + 1);
  Uploaded& u = textures_[size_t(id)];
  int version = Textures::Version(id);
  // The pixel pointer catches an id reused after Textures::Clear (versions restart there).
  bool current = u.version == version && u.pixels == img->rgba.data() && u.width == img->width && u.height == img->height;
  if (current) return u.failed ? nullptr : u.texture;

  std::vector<uint32_t> argb = SdlSpriteCache::ToArgb(*img, 0, 0, img->width, img->height, kWhite);
  if (u.texture && (u.width != img->width || u.height != img->height)) {
    SDL_DestroyTexture(u.texture);
    u.texture = nullptr;
  }
  if (!u.texture) {
    u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img->width, img->height);
    if (u.texture) {
      SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
    }
  }
  // Recorded even when the upload fails, so a bad image is tried and logged once rather than on
  // every draw, until it changes.
  u.version = version;
  u.pixels = img->rgba.data();
  u.width = img->width;
  u.height = img->height;
  u.failed = !u.texture || SDL_UpdateTexture(u.texture, nullptr, argb.data(), img->width * 4) != 0;
  if (u.failed)
    Log::Error("Couldn't upload texture " + std::to_string(id) + " (" + std::to_string(img->width) + "x" +
               std::to_string(img->height) + "): " + SDL_GetError());
  return u.failed ? nullptr : u.texture;
}

// Edges that only touch count as outside: on a 1280-pixel-wide output, a sprite starting at x =
// 1280 or ending at x = 0 is skipped.
bool SdlRenderer::OffScreen(float minX, float minY, float maxX, float maxY) const {
  return maxX <= 0 || maxY <= 0 || minX >= float(width_) || minY >= float(height_);
}

void SdlRenderer::BeginFrame(Color clear) {
  if (SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0) width_ = height_ = 0;
  culled_ = drawn_ = 0;
  if (target_) {
    // Everything of the frame may be drawn by our own blending: clear the memory directly too.
    pending_.clear();
    // SDL commands left from earlier must run before the fill, or they would later land on top of
    // the cleared frame.
    if (queued_) SDL_RenderFlush(renderer_);
    queued_ = false;
    SDL_FillRect(target_, nullptr, SDL_MapRGBA(target_->format, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)));
    return;
  }
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(renderer_);
  queued_ = true;
}

// Tries the cheapest route first: skip, then a direct blend, then a cached variant texture, then
// SDL's own copy. A route that yields nothing falls through to the next. Only draws that get
// through are counted in drawn_.
void SdlRenderer::DrawSprite(const SpriteDraw& d) {
  if (d.tint.a <= 0.001f || d.dest.w == 0 || d.dest.h == 0) return;
  const float w = std::fabs(d.dest.w), h = std::fabs(d.dest.h);
  if (d.angle == 0) {
    if (OffScreen(d.dest.x, d.dest.y, d.dest.x + w, d.dest.y + h)) {
      ++culled_;
      return;
    }
  } else {
    // Bounding square of every rotation about the pivot: cheap and never culls a visible quad.
    const float cx = d.dest.x + d.pivot.x, cy = d.dest.y + d.pivot.y;
    const float fx = std::max(std::fabs(d.pivot.x), std::fabs(w - d.pivot.x));
    const float fy = std::max(std::fabs(d.pivot.y), std::fabs(h - d.pivot.y));
    // The distance from the pivot to the farthest corner. A 100x40 sprite turning about its centre
    // gives sqrt(50² + 20²), about 54, whatever the angle.
    const float r = std::sqrt(fx * fx + fy * fy);
    if (OffScreen(cx - r, cy - r, cx + r, cy + r)) {
      ++culled_;
      return;
    }
  }
  const Image* image = Textures::Get(d.texture);
  if (!image || image->Empty()) return;
  if (spriteCache_ && target_) {
    SDL_FRect where;
    if (auto variant = spriteCache_->GetSoftware(d, *image, Textures::Version(d.texture), where)) {
      // Blends land on whole pixels, so 10.7 becomes 10.
      QueueBlend(std::move(variant), int(std::floor(where.x)), int(std::floor(where.y)), d.tint);
      ++drawn_;
      return;
    }
  }
  SDL_Texture* tex = TextureFor(d.texture);
  if (!tex) return;
  SDL_Rect src{int(std::lround(d.source.x)), int(std::lround(d.source.y)), int(std::lround(d.source.w)),
               int(std::lround(d.source.h))};
  SDL_FRect dst{d.dest.x, d.dest.y, w, h};
  const bool white = ToByte(d.tint.r) == 255 && ToByte(d.tint.g) == 255 && ToByte(d.tint.b) == 255 && ToByte(d.tint.a) == 255;
  const bool unscaled = int(std::lround(w)) == src.w && int(std::lround(h)) == src.h;
  BeforeSdlDraw();
  queued_ = true;
  // An untinted, unscaled, upright sprite gains nothing from a variant, so it goes straight to the
  // plain copy.
  if (spriteCache_ && !(white && unscaled && d.angle == 0 && !d.flipX && !d.flipY)) {
    SDL_FRect where;
    if (SDL_Texture* variant = spriteCache_->Get(d, *image, Textures::Version(d.texture), where)) {
      SDL_RenderCopyF(renderer_, variant, nullptr, &where);
      ++drawn_;
      return;
    }
  }
  // Tint is state of the texture, which all sprites using that image share, so it is set for each
  // draw; otherwise the previous tint would carry over.
  SDL_SetTextureColorMod(tex, ToByte(d.tint.r), ToByte(d.tint.g), ToByte(d.tint.b));
  SDL_SetTextureAlphaMod(tex, ToByte(d.tint.a));
  // The plain copy is much cheaper than the rotating one in the software renderer.
  if (d.angle == 0 && !d.flipX && !d.flipY) {
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
  } else {
    SDL_FPoint centre{d.pivot.x, d.pivot.y};
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, double(d.angle), &centre, SDL_RendererFlip(flip));
  }
  ++drawn_;
}

void SdlRenderer::DrawText(const TextDraw& d) {
  if (d.utf8.empty() || d.color.a <= 0.001f) return;
  Vec2 size = text_->Measure(d.utf8, d.pixelSize, d.bold);
  if (OffScreen(d.topLeft.x, d.topLeft.y, d.topLeft.x + size.x, d.topLeft.y + size.y)) {
    ++culled_;
    return;
  }
  if (target_) {
    // Without a software version of the string, SDL draws it below.
    if (auto soft = text_->Software(d.utf8, d.pixelSize, d.bold)) {
      QueueBlend(std::move(soft), int(std::floor(d.topLeft.x)), int(std::floor(d.topLeft.y)), d.color);
      ++drawn_;
      return;
    }
  }
  BeforeSdlDraw();
  text_->Draw(d.utf8, d.pixelSize, d.bold, d.topLeft, d.color);
  queued_ = true;
  ++drawn_;
}

Vec2 SdlRenderer::MeasureText(const std::string& utf8, float pixelSize, bool bold) {
  return text_->Measure(utf8, pixelSize, bold);
}

// Flushes SDL's commands now, since the blend writes memory directly and must come after them. The
// shared pointer keeps the sprite alive until RunBlends, even if its cache drops it meanwhile.
void SdlRenderer::QueueBlend(std::shared_ptr<const SoftwareSprite> sprite, int x, int y, Color tint) {
  if (queued_) SDL_RenderFlush(renderer_);
  queued_ = false;
  PendingBlend b;
  b.sprite = std::move(sprite);
  b.x = x;
  b.y = y;
  b.tint[0] = ToByte(tint.r), b.tint[1] = ToByte(tint.g), b.tint[2] = ToByte(tint.b), b.tint[3] = ToByte(tint.a);
  pending_.push_back(std::move(b));
}

void SdlRenderer::RunBlends() {
  if (pending_.empty() || !target_) return;
  // 48 rows of a 1280-pixel target are 240 KB: a band stays in the core's own cache.
  const int band = std::max(16, (240 << 10) / std::max(target_->pitch, 1));
  auto* pixels = static_cast<uint32_t*>(target_->pixels);
  for (int top = 0; top < target_->h; top += band) {
    const int bottom = top + band;
    // A sprite crossing a band edge is blended in parts. With bands of 48, one at y = 40 and 20
    // high gets rows 40 to 47 in the first band and 48 to 59 in the second.
    for (const PendingBlend& b : pending_)
      if (b.y < bottom && b.y + b.sprite->height() > top)
        b.sprite->BlendInto(pixels, target_->pitch, target_->w, target_->h, b.x, b.y, b.tint, top, bottom);
  }
  pending_.clear();
}

void SdlRenderer::BeforeSdlDraw() { RunBlends(); }

// The blends run before the cache's EndFrame, so the frame's drawing is complete when the cache
// does its own end-of-frame work.
void SdlRenderer::EndFrame() {
  culledLast_ = culled_;
  drawnLast_ = drawn_;
  RunBlends();
  SDL_RenderFlush(renderer_);
  queued_ = false;
  if (spriteCache_) spriteCache_->EndFrame();
}

// Can be called mid-frame, as pending blends are run first. The pixels go into a temporary image,
// so a failure leaves out untouched.
bool SdlRenderer::ReadPixels(Image& out) {
  RunBlends();
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  Image img(w, h);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0) return false;
  out = std::move(img);
  return true;
}
