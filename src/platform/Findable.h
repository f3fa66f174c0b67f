#pragma once
// A component that is looked up by its type now and then (a menu screen, an end screen): the
// engine keeps its kind in a registry of its own, so Engine::FindObjectsOfType of such a class
// looks at these few instead of at every component of the scene.
#include "platform/Component.h"

class Findable : public Component {
 public:
  using RegistryBase = Findable;
  static constexpr uint32_t REGISTRY_KIND = ComponentKind::Findable;
  Findable() { AddKind(REGISTRY_KIND); }
};
