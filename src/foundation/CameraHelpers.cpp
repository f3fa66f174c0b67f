/*
 * Finds the interface and main cameras and converts points between screen and world through them.
 * The two handles live in the session's State and are filled on first use. Either camera can be
 * null, so the conversions and the bounds test each have a fallback.
 */
#include "foundation/CameraHelpers.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Session.h"
#include "platform/UiItem.h"
#include "platform/UiSystem.h"

namespace {
// The engine's camera, kept until it goes. Each scene makes one interface camera and one main
// camera, which are also the ones the match and the menu hold.
Camera* CachedCamera(Ref<Camera>& cache, Camera* (*engineCamera)()) {
  // An empty handle, at first use or once the camera is gone, falls through to a fresh lookup. A
  // failed lookup is stored as null and so tried again next time.
  if (Camera* c = cache.Get()) return c;
  Camera* c = engineCamera();
  cache = c;
  return c;
}
Camera* EngineUiCamera() { return Camera::ForLayer(Layers::UI); }
Camera* EngineMainCamera() { return Camera::Main(); }
}  // namespace

CameraHelpers::State& CameraHelpers::Found() { return Session::Get().State<State>(); }

Camera* CameraHelpers::uiCamera() {
  State& c = Found();
  return CachedCamera(c.uiCamera, EngineUiCamera);
}

Camera* CameraHelpers::mainCamera() {
  State& c = Found();
  return CachedCamera(c.mainCamera, EngineMainCamera);
}

// None counts as the world here, just like Default.
Camera* CameraHelpers::CameraForGameLayer(GameLayer layer) { return layer == GameLayer::UI ? uiCamera() : mainCamera(); }

int CameraHelpers::EngineLayer(GameLayer layer) { return layer == GameLayer::UI ? Layers::UI : Layers::Default; }

// Goes by way of the screen: the result is where the interface camera sees the same pixel. Without
// both cameras the point comes back unchanged.
Vec3 CameraHelpers::TranslateFromMainWorldToUiWorld(Vec3 p) {
  Camera* world = mainCamera();
  Camera* ui = uiCamera();
  if (!world || !ui) return p;
  return ui->ScreenToWorldPoint(world->WorldToScreenPoint(p));
}

Vec3 CameraHelpers::GetCameraCenterPosition(const Camera* camera) {
  if (!camera) return {};
  Engine& e = Engine::Get();
  return camera->ScreenToWorldPoint(Vec3{float(e.screenWidth / 2), float(e.screenHeight / 2), 10});
}

Vec3 CameraHelpers::GetUICameraCenterPosition() { return GetCameraCenterPosition(uiCamera()); }

bool CameraHelpers::IsMouseWithinBounds2d(const Bounds& bounds, GameLayer layer) {
  Camera* cam = CameraForGameLayer(layer);
  if (!cam) return false;
  Vec2 m = Engine::Get().input().mousePosition();
  Vec3 world = cam->ScreenToWorldPoint(Vec3{m.x, m.y, 0});
  // The box is made 1000 deep, 500 either side of its centre, so that the camera's own depth does
  // not spoil what is meant as a flat test.
  Bounds deep{bounds.center, Vec3{bounds.size.x, bounds.size.y, 1000}};
  return deep.Contains(world);
}

UiItem* CameraHelpers::HeldUiItem() { return Engine::Get().ui().HeldItem(); }
UiItem* CameraHelpers::HoveredUiItem() { return Engine::Get().ui().HoveredItem(); }
bool CameraHelpers::IsHoveredOrHeld(const UiItem* item) {
  // The null check comes first, because a null item would otherwise equal a null hovered or held
  // item.
  return item && (item == HoveredUiItem() || item == HeldUiItem());
}


bool CameraHelpers::IsGameScene() { return Engine::Get().ActiveSceneName().find("game") != std::string::npos; }
