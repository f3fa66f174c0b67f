/*
 * Builds the bar's pips through an ObjectDisplay, then turns fills on or off to match the hit
 * points. Init has to come first: maxHp starts at 0, and until it is raised SetHp clamps any value
 * to 0.
 */
#include "effects/HealthBar.h"

#include <algorithm>

#include "effects/ObjectDisplay.h"
#include "foundation/Helpers.h"

void HealthBar::Init(int hp, const std::string& pipResourceName, Vec3 pipScale) {
  maxHp = currentHp = std::max(0, hp);
  ObjectDisplay* display = pipDisplay.Get();
  if (!display) display = object()->GetComponentInChildren<ObjectDisplay>(true);
  pipDisplay = display;
  if (!display) return;
  // A bar set up again starts from fresh pips.
  display->ClearAndDestroyAll();
  for (int i = 0; i < maxHp; ++i) {
    HealthBarPip* pip = Helpers::CreateInstance<HealthBarPip>(pipResourceName);
    if (!pip) break;
    display->AddObject(pip, false, 0.3f);
    // Scaled after AddObject has parented the pip, so pipScale ends up as its local scale in the
    // container.
    pip->transform().localScale = pipScale;
  }
  UpdateHealth(currentHp);
}

void HealthBar::SetHp(int newHp) {
  currentHp = std::clamp(newHp, 0, maxHp);
  UpdateHealth(currentHp);
}

void HealthBar::UpdateHealth(int hp) {
  auto pips = Pips();
  // With 3 of 5 hit points, pips 0 to 2 are full and 3 and 4 empty.
  for (size_t i = 0; i < pips.size(); ++i) pips[i]->SetFull(int(i) < hp);
}

std::vector<HealthBarPip*> HealthBar::Pips() const {
  std::vector<HealthBarPip*> out;
  if (ObjectDisplay* display = pipDisplay.Get())
    for (Component* c : display->Objects())
      if (auto* pip = dynamic_cast<HealthBarPip*>(c)) out.push_back(pip);
  return out;
}
