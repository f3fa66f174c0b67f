/*
 * Keeps settled counts in resourceValues and gains still in flight in gainedResouceCounts;
 * GetValue adds the two, so a gain can be spent before its token lands. Gain sends off a token and
 * queues its amount, and ProcessNextResource later settles the oldest one. Changes to a settled
 * count run through SetValueInternal, which refreshes the counter. Tokens and amounts sit in
 * parallel lists, so both must be added to and taken from in the same order.
 */
#include "interface/ResourceManager.h"

#include "effects/ObjectDisplay.h"
#include "foundation/Helpers.h"
#include "foundation/Temporary.h"
#include "interface/GainedResourceObject.h"
#include "interface/ResourceDef.h"
#include "interface/ResourceDisplay.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/Tween.h"

void ResourceManager::Awake() {
  Singleton<ResourceManager>::Awake();
  SetInstance(this);
}


void ResourceManager::Init() {
  if (!objectDisplay) {
    Log::Error("No objectDipslay set in resource manager");
    return;
  }
  // A manager that already holds counts keeps them, so a second Init on it changes nothing.
  if (!resourceValues.empty()) return;
  // When two counters share a type, the one found last is kept.
  for (ResourceDisplay* d : Engine::Get().FindObjectsOfType<ResourceDisplay>(true)) resourceDisplays[d->resourceType] = d;
  for (ResourceType t : ResourceDef::AllTypes()) {
    resourceValues[t] = 0;
    gainedResourceObjects[t].clear();
    gainedResouceCounts[t].clear();
    totalGained[t] = 0;
  }
  for (ResourceType t : ResourceDef::AllTypes()) HandleResourceValueChanged(t);
}

int ResourceManager::Pending(ResourceType type) const {
  int sum = 0;
  if (auto it = gainedResouceCounts.find(type); it != gainedResouceCounts.end())
    for (int amount : it->second) sum += amount;
  return sum;
}

// With 4 settled and gains of 2 and 1 in flight this gives 7.
int ResourceManager::GetValue(ResourceType type) const {
  auto it = resourceValues.find(type);
  return Pending(type) + (it == resourceValues.end() ? 0 : it->second);
}

int ResourceManager::CompletionMax(ResourceType type) const {
  auto it = completionResourceMaxValues.find(type);
  return it == completionResourceMaxValues.end() ? 0 : it->second;
}

// Gains in flight count towards the limit. With no limit set the maximum is 0, so a count of 0
// already passes.
bool ResourceManager::IsMax(ResourceType type) const { return GetValue(type) >= CompletionMax(type); }

void ResourceManager::SetCompletionValue(ResourceType type, int max) {
  completionResourceMaxValues[type] = max;
  HandleResourceValueChanged(type);
}

Vec3 ResourceManager::GainTarget(ResourceType type) const {
  auto it = resourceDisplays.find(type);
  if (it != resourceDisplays.end())
    if (ResourceDisplay* d = it->second.Get()) return d->GainPosition();
  return transform().position();
}

void ResourceManager::Gain(const Cost& cost, Vec3 uiOrigin) {
  for (auto& [type, amount] : cost.dict) Gain(type, amount, false, uiOrigin);
}

void ResourceManager::Gain(ResourceType type, int amount, bool instant, Vec3 uiOrigin) {
  if (instant) {
    AdjustValue(type, amount, true);
    return;
  }
  // Only the flying path drops amounts of 0 or less; an instant gain applies them as they are.
  if (amount <= 0) return;
  // A zero origin means none was given, so the token starts at the mouse pointer, flattened to z
  // 0.
  if (uiOrigin == Vec3::Zero())
    if (Camera* ui = Helpers::uiCamera()) {
      Vec2 m = Engine::Get().input().mousePosition();
      uiOrigin = ui->ScreenToWorldPoint({m.x, m.y, 0});
      uiOrigin.z = 0;
    }
  // Tokens live under the manager, so that they go with it and count nothing then.
  auto* token = Helpers::CreateInstance<GainedResourceObject>(GainedResourceObject::TEMPLATE, object());
  if (!token) return;
  token->transform().SetPosition(uiOrigin);
  // Queued only once the token exists, because the token's arrival is what settles the amount.
  gainedResouceCounts[type].push_back(amount);
  token->resourceType = type;
  // The flight and the token's lifespan both last TOKEN_SECONDS, so the token ends as it reaches
  // the counter.
  Tweens::Move(token->transform(), GainTarget(type), TOKEN_SECONDS)->SetEase(Ease::OutQuint).SetLink(token->object());
  if (Temporary* t = token->temporary.Get()) t->SetLifespan(TOKEN_SECONDS);
  if (SpriteRenderer* r = token->sprite.Get()) {
    r->color = Color::White();
    r->SetSprite(ResourceDef::GetResourceSprite(type));
  }
  Helpers::AdjustSortingOrders(token->object(), TOKEN_ORDER_RAISE);
  gainedResourceObjects[type].emplace_back(token);
}

void ResourceManager::GainFromWorld(ResourceType type, int amount, Vec3 worldPos) {
  Gain(type, amount, false, Helpers::TranslateFromMainWorldToUiWorld(worldPos));
}

void ResourceManager::ProcessNextResource(ResourceType type) {
  // A manager going with its scene counts nothing more.
  if (object()->IsDestroyed()) return;
  auto& pending = gainedResouceCounts[type];
  if (pending.empty()) return;
  int amount = pending.front();
  if (amount > 0) {
    // Gains of 2 and then 3 show "+2", then "+5" in its place. The total returns to 0 below once
    // no token of the type is left in flight.
    totalGained[type] += amount;
    if (TextLabel* old = lastTexts[type].Get()) Object::Destroy(old->object());
    lastTexts[type] = Helpers::ShowReminderText("+" + std::to_string(totalGained[type]), 1, GainTarget(type),
                                                Color::White(), true, false);
  }
  AdjustValue(type, amount, false);
  pending.erase(pending.begin());
  auto& tokens = gainedResourceObjects[type];
  if (!tokens.empty()) tokens.erase(tokens.begin());
  if (tokens.empty()) totalGained[type] = 0;
}

// The sum is returned, not added to resourceValues, so GetValue drops by it until the caller adds
// it back.
int ResourceManager::CovertIncomingIntoValuesNow(ResourceType type) {
  auto& pending = gainedResouceCounts[type];
  auto& tokens = gainedResourceObjects[type];
  int sum = 0;
  Helpers::StartWhileLoopCounter();
  while (!pending.empty() && Helpers::WhileLoopTick()) {
    sum += pending.front();
    pending.erase(pending.begin());
    if (!tokens.empty()) {
      // The token flies on, but as None it no longer claims an amount queued later for this type.
      if (GainedResourceObject* token = tokens.front().Get()) token->resourceType = ResourceType::None;
      tokens.erase(tokens.begin());
    }
  }
  return sum;
}

// Pays from the settled count alone, while CanAfford also counts gains in flight. With 2 settled
// and 3 in flight, paying 4 leaves -2 settled and GetValue at 1.
void ResourceManager::Pay(const Cost& cost) {
  for (auto& [type, amount] : cost.dict)
    if (amount > 0) AdjustValue(type, -amount, true);
}

bool ResourceManager::CanAfford(const Cost& cost) const {
  for (auto& [type, amount] : cost.dict)
    if (amount > 0 && GetValue(type) < amount) return false;
  return true;
}

void ResourceManager::SetValue(ResourceType type, int value, bool /*instant*/) { SetValueInternal(type, value); }

void ResourceManager::SetValueInternal(ResourceType type, int value) {
  resourceValues[type] = value;
  HandleResourceValueChanged(type);
}

// Starts from the settled count, not GetValue, which would count the gains in flight now and again
// when they land.
void ResourceManager::AdjustValue(ResourceType type, int amount, bool instant) {
  auto it = resourceValues.find(type);
  SetValue(type, (it == resourceValues.end() ? 0 : it->second) + amount, instant);
}

void ResourceManager::HandleResourceValueChanged(ResourceType type) {
  auto it = resourceDisplays.find(type);
  if (it == resourceDisplays.end()) return;
  // Shows the settled count, so the number rises when a token lands and not when it sets off.
  if (ResourceDisplay* d = it->second.Get()) d->UpdateText(resourceValues[type]);
}
