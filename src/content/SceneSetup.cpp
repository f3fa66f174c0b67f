#include "content/SceneSetup.h"

#include "platform/Camera.h"
#include "platform/Object.h"

namespace {
// The SunnySkies background ("0065BDFF").
constexpr Color kBackground = Color::FromBytes(0x00, 0x65, 0xBD, 0xFF);
}  // namespace

Camera* SceneSetup::MakeWorldCamera(float orthographicSize) {
  Object* o = Object::Create("Main Camera");
  o->transform.localPosition = {0, 0, -10};
  Camera* c = o->AddComponent<Camera>();
  c->orthographicSize = orthographicSize;
  c->backgroundColor = kBackground;
  c->isMain = true;
  c->depth = 0;
  c->cullingMask = ~Camera::LayerBit(Layers::UI);
  return c;
}

Camera* SceneSetup::MakeInterfaceCamera() {
  Object* o = Object::Create("UI Camera");
  o->layer = Layers::UI;
  o->transform.localPosition = {0, 0, -10};
  Camera* c = o->AddComponent<Camera>();
  c->orthographicSize = UI_HALF_HEIGHT;
  c->clearsColor = false;
  c->depth = 1;
  c->cullingMask = Camera::LayerBit(Layers::UI);
  return c;
}
