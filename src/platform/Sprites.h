#pragma once
// Named sprites and sprite strips (animations). A sprite is a rectangle of a texture with a pivot
// and a pixels-per-unit scale: its size in world units is its pixel size / pixelsPerUnit.
#include <functional>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"

struct Sprite {
  std::string name;
  int texture = -1;
  Rect source;             // in texture pixels, origin top-left
  Vec2 pivot{0.5f, 0.5f};  // 0..1 of the rectangle, origin bottom-left
  float pixelsPerUnit = 32;
  float WidthUnits() const { return source.w / pixelsPerUnit; }
  float HeightUnits() const { return source.h / pixelsPerUnit; }
};

class Sprites {
 public:
  // The name of the visible placeholder drawn for a missing sprite.
  static constexpr const char* PLACEHOLDER = "tenvane";

  // Adds (or replaces) a sprite with a texture of its own.
  static const Sprite* AddImage(const std::string& name, Image image, Vec2 pivot = {0.5f, 0.5f},
                                float pixelsPerUnit = 32);
  // Adds (or replaces) a sprite of that size whose pixels `paint` makes when a backend first reads
  // them (Textures::AddLazy): the sprite's rectangle, pivot and scale are known at once.
  static const Sprite* AddLazyImage(const std::string& name, int width, int height, std::function<Image()> paint,
                                    Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 32);
  // Adds a sprite cut from an existing texture.
  static const Sprite* AddFromTexture(const std::string& name, int texture, Rect source, Vec2 pivot,
                                      float pixelsPerUnit);
  // An animation: its frames in order, each a sprite registered under its own name.
  static void AddStrip(const std::string& name, const std::vector<std::string>& frameNames);
  // Called once for a name nobody has added yet; may add it (lazy content). Optional.
  static void SetProvider(std::function<void(const std::string& name)> provider);

  // The sprite, or nullptr. Never logs.
  static const Sprite* Find(const std::string& name);
  // The sprite, or the placeholder after logging "Couldn't find sprite: '{0}'" once per name.
  static const Sprite* Get(const std::string& name);
  // The frames of an animation; a plain sprite of that name counts as a strip of one frame.
  // Empty when neither exists (logged once like Get).
  static std::vector<const Sprite*> GetStrip(const std::string& name);
  static bool HasStrip(const std::string& name);

  static std::vector<std::string> SpriteNames();
  static std::vector<std::string> StripNames();
  static void Clear();
};
