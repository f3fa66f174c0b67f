/*
 * Shows the count of one resource, which ResourceManager pushes in through UpdateText whenever it
 * changes. Init dresses the counter for its resourceType, and each linked part may be absent.
 */
#include "interface/ResourceDisplay.h"

#include "interface/ResourceDef.h"
#include "interface/ResourceManager.h"
#include "interface/TooltipShower.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"

void ResourceDisplay::Init() {
  color_ = Color::White();
  if (SpriteRenderer* r = spriteRenderer.Get()) {
    r->SetSprite(ResourceDef::GetResourceSprite(resourceType));
    r->color = Color::White();
  }
  if (TextLabel* t = textLabel.Get()) t->color = Color::White();
  if (TooltipShower* s = tooltipShower.Get()) s->textToShow.clear();
}

void ResourceDisplay::Init(ResourceType type) {
  // Stored first, because Init picks the sprite by it.
  resourceType = type;
  Init();
}

void ResourceDisplay::UpdateText(int value) {
  TextLabel* t = textLabel.Get();
  if (!t) return;
  if (resourceType == ResourceType::VictoryPoints) {
    // The limit stays 0 without a manager or a set limit: a value of 3 reads "3/10" with a limit
    // of 10, else "3/0".
    int max = 0;
    if (ResourceManager* m = ResourceManager::GetPrivateInstance()) max = m->CompletionMax(resourceType);
    t->SetText(std::to_string(value) + "/" + std::to_string(max));
  } else {
    t->SetText(std::to_string(value));
  }
}

Vec3 ResourceDisplay::GainPosition() const {
  if (Object* target = gainTarget.Get()) return target->transform.position();
  return transform().position();
}
