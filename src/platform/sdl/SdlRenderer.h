#pragma once
// The drawing backend over an SDL_Renderer (a window's, or a software one drawing into a
// surface). Textures come from Textures and are uploaded on first use and again when their
// version changes; text goes through SdlTextCache. Draws that fall wholly outside the output are
// skipped before they reach SDL. On the software renderer, tinted, scaled, flipped or rotated
// sprites are drawn from SdlSpriteCache; drawing offscreen into a surface of ours, every sprite
// and string is blended by SoftwareSprite instead of by SDL (see SetTargetSurface).
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/RenderBackend.h"
#include "platform/sdl/SdlSpriteCache.h"
#include "platform/sdl/SdlTextCache.h"

class SdlRenderer : public RenderBackend {
 public:
  // Does not take ownership of the SDL renderer; it must outlive this object.
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void BeginFrame(Color clear) override;
  void DrawSprite(const SpriteDraw& d) override;
  void DrawText(const TextDraw& d) override;
  Vec2 MeasureText(const std::string& utf8, float pixelSize, bool bold) override;
  void EndFrame() override;
  bool ReadPixels(Image& out) override;

  SDL_Renderer* sdl() const { return renderer_; }
  // Output size in pixels, as of the last BeginFrame.
  int width() const { return width_; }
  int height() const { return height_; }
  // Sprite and text draws skipped as off-screen, and those sent to SDL, in the last frame.
  int culledLastFrame() const { return culledLast_; }
  int drawnLastFrame() const { return drawnLast_; }
  SdlTextCache& text() { return *text_; }
  // Drops every uploaded texture (they are uploaded again on next use).
  void ForgetTextures();
  bool software() const { return software_; }
  // Null on hardware renderers, or when turned off.
  SdlSpriteCache* spriteCache() { return spriteCache_.get(); }
  void SetSpriteCacheEnabled(bool on);
  // For a software renderer drawing into an ARGB8888 surface of ours: sprites are then blended
  // straight into it from SoftwareSprite variants, bypassing SDL's slower texture copies.
  void SetTargetSurface(SDL_Surface* surface);

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    int version = -1;
    const void* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool failed = false;
  };
  SDL_Texture* TextureFor(int id);
  // Our own blends wait in `pending_` and run band by band of rows: a frame's sprites are spread
  // over the whole target, and blending them in drawing order would fetch its rows from memory
  // again and again. Order within each band is drawing order, so the picture is the same.
  void QueueBlend(std::shared_ptr<const SoftwareSprite> sprite, int x, int y, Color tint);
  void RunBlends();
  // Before anything SDL draws into the target: our queued blends must land first, and SDL's
  // queued commands before our next blend.
  void BeforeSdlDraw();
  bool OffScreen(float minX, float minY, float maxX, float maxY) const;

  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlTextCache> text_;
  std::unique_ptr<SdlSpriteCache> spriteCache_;
  bool software_ = false;
  bool cacheWanted_ = true;
  SDL_Surface* target_ = nullptr;
  bool queued_ = false;  // renderer commands not yet run (they must land before a direct blend)
  struct PendingBlend {
    std::shared_ptr<const SoftwareSprite> sprite;
    int x = 0, y = 0;
    uint8_t tint[4] = {255, 255, 255, 255};
  };
  std::vector<PendingBlend> pending_;
  std::vector<Uploaded> textures_;
  int width_ = 0;
  int height_ = 0;
  int culled_ = 0;
  int drawn_ = 0;
  int culledLast_ = 0;
  int drawnLast_ = 0;
};
