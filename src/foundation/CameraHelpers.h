#pragma once
// Layers and cameras: the interface and main cameras (the engine's, found once and kept while
// they live), conversions between their worlds, the pointer against bounds and interface items.
#include "foundation/GameLayer.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class Camera;
class UiItem;

class CameraHelpers {
 public:
  static Camera* uiCamera();
  static Camera* mainCamera();
  static Camera* CameraForGameLayer(GameLayer layer);
  static Vec3 TranslateFromMainWorldToUiWorld(Vec3 p);
  static Vec3 GetCameraCenterPosition(const Camera* camera);
  static Vec3 GetUICameraCenterPosition();
  static bool IsMouseWithinBounds2d(const Bounds& bounds, GameLayer layer);
  static UiItem* HeldUiItem();
  static UiItem* HoveredUiItem();
  static bool IsHoveredOrHeld(const UiItem* item);
  static bool IsGameScene();
  // The engine layer a game layer draws on.
  static int EngineLayer(GameLayer layer);

 private:
  struct State {
    Ref<Camera> uiCamera;
    Ref<Camera> mainCamera;
  };
  static State& Found();
};
