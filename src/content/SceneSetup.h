#pragma once
// The pieces every scene starts with: the world camera and the interface camera.
class Camera;

class SceneSetup {
 public:
  // World camera: sees the default layer; background from the palette.
  static Camera* MakeWorldCamera(float orthographicSize);
  // Interface camera: one world unit per pixel of a 720-pixel-high screen, drawn over the world.
  static Camera* MakeInterfaceCamera();
  static constexpr float UI_HALF_HEIGHT = 360.f;
  static constexpr float WORLD_HALF_HEIGHT = 32.f;
};
