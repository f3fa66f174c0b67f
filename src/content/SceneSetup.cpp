/*
 * Builds a scene's two cameras and the interface objects they show. The two culling masks are
 * complements: the world camera leaves out the UI layer and the interface camera takes that layer
 * alone, so neither draws what the other does. UiObject puts its object on that layer, which is
 * what makes it visible to the second camera.
 */
#include "content/SceneSetup.h"

#include "foundation/InterfaceScale.h"
#include "interface/InterfaceCameraScale.h"
#include "persistence/SaveManager.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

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
  // The stored percentage must be set before HalfHeight is read below, because the camera's size
  // comes from it.
  InterfaceScale::SetPercent(SaveManager::GetInt(InterfaceScale::KEY, InterfaceScale::DEFAULT_PERCENT));
  c->orthographicSize = InterfaceScale::HalfHeight();
  o->AddComponent<InterfaceCameraScale>();
  // This camera draws second, at depth 1 after 0, so clearing here would wipe the finished world
  // picture.
  c->clearsColor = false;
  c->depth = 1;
  c->cullingMask = Camera::LayerBit(Layers::UI);
  return c;
}

Object* SceneSetup::UiObject(const std::string& name, Object* parent, Vec3 local) {
  Object* o = Object::Create(name, parent);
  o->layer = Layers::UI;
  o->transform.localPosition = local;
  return o;
}

SpriteRenderer* SceneSetup::AddSprite(Object* o, const std::string& sprite, int order, Color color) {
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->sortingOrder = order;
  r->color = color;
  return r;
}
