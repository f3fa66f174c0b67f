#pragma once
// A token of a gained resource flying to its counter; the gain is counted when it is gone.
#include "interface/ResourceType.h"
#include "platform/Component.h"
#include "platform/Handle.h"

class SpriteRenderer;
class Temporary;

class GainedResourceObject : public Component {
 public:
  static constexpr const char* TEMPLATE = "GainedResourceObject";

  Ref<SpriteRenderer> sprite;
  Ref<Temporary> temporary;
  // None once its amount has been counted some other way.
  ResourceType resourceType = ResourceType::None;

  void OnDestroy() override;
};
