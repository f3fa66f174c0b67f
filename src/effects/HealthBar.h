#pragma once
// A bar of pips (the hero's barrier, the combo bars): the first currentHp pips show their fill.
#include <string>
#include <vector>

#include "effects/HealthBarPip.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class ObjectDisplay;

class HealthBar : public Component {
 public:
  int maxHp = 0;
  int currentHp = 0;
  Ref<ObjectDisplay> pipDisplay;

  // Makes hp pips from the named template, laid out by pipDisplay, each at pipScale.
  void Init(int hp, const std::string& pipResourceName, Vec3 pipScale = Vec3::One());
  // Clamped to 0 .. maxHp.
  void SetHp(int newHp);
  void AdjustHp(int amount) { SetHp(currentHp + amount); }
  void UpdateHealth(int hp);
  bool IsMax() const { return currentHp >= maxHp; }
  bool IsDead() const { return currentHp <= 0; }
  int CurrentHp() const { return currentHp; }
  int MaxHp() const { return maxHp; }
  std::vector<HealthBarPip*> Pips() const;
};
