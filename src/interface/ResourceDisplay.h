#pragma once
// An on-screen counter of one resource: its picture, its number and where gained tokens fly to.
#include "interface/ResourceType.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class SpriteRenderer;
class TextLabel;
class TooltipShower;

class ResourceDisplay : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  Ref<TextLabel> textLabel;
  ResourceType resourceType = ResourceType::None;
  Ref<Object> gainTarget;
  Ref<TooltipShower> tooltipShower;

  void Init();
  void Init(ResourceType type);
  // VictoryPoints read "value/maximum"; the others the plain number.
  void UpdateText(int value);
  // Where tokens fly to: the gain target, else the counter itself.
  Vec3 GainPosition() const;

  void Awake() override { Init(); }

 private:
  Color color_ = Color::White();
};
