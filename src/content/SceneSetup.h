#pragma once
// The pieces every scene starts with (the world camera and the interface camera), and the two
// smallest building blocks of the interface.
#include <string>

#include "platform/Math.h"

class Camera;
class Object;
class SpriteRenderer;

class SceneSetup {
 public:
  // World camera: sees the default layer; background from the palette.
  static Camera* MakeWorldCamera(float orthographicSize);
  // Interface camera: one world unit per pixel of a 720-pixel-high screen at 100 % (the stored
  // interface scale, read here, makes the units larger), drawn over the world.
  static Camera* MakeInterfaceCamera();
  // An object on the interface layer at a local position.
  static Object* UiObject(const std::string& name, Object* parent, Vec3 local = {});
  static SpriteRenderer* AddSprite(Object* o, const std::string& sprite, int order, Color color = Color::White());
  static constexpr float WORLD_HALF_HEIGHT = 32.f;
};
