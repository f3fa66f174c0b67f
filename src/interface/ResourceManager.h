#pragma once
// Counts of resources with their on-screen counters. A gain flies to its counter as a token and
// is counted when the token arrives; gains arriving in a row show one growing "+N".
#include <map>
#include <vector>

#include "core/MatchResources.h"
#include "foundation/Singleton.h"
#include "interface/Cost.h"
#include "interface/ResourceType.h"
#include "platform/Math.h"

class GainedResourceObject;
class ObjectDisplay;
class ResourceDisplay;
class TextLabel;

class ResourceManager : public Singleton<ResourceManager>, public MatchResources {
 public:
  static constexpr float TOKEN_SECONDS = 2;
  static constexpr int TOKEN_ORDER_RAISE = 100;

  std::map<ResourceType, int> resourceValues;
  std::map<ResourceType, int> completionResourceMaxValues;
  Ref<ObjectDisplay> objectDisplay;
  std::map<ResourceType, Ref<ResourceDisplay>> resourceDisplays;
  std::map<ResourceType, std::vector<Ref<GainedResourceObject>>> gainedResourceObjects;
  std::map<ResourceType, std::vector<int>> gainedResouceCounts;
  std::map<ResourceType, int> totalGained;
  std::map<ResourceType, Ref<TextLabel>> lastTexts;

  void Awake() override;

  // At every new match: registers the scene's counters and starts every count at 0.
  void Init() override;

  int GetValue(ResourceType type) const;
  bool IsMax(ResourceType type) const;
  int CompletionMax(ResourceType type) const;
  void SetCompletionValue(ResourceType type, int max);

  void Gain(const Cost& cost, Vec3 uiOrigin);
  void Gain(ResourceType type, int amount, bool instant, Vec3 uiOrigin);
  void Gain(ResourceType type, int amount) { Gain(type, amount, false, Vec3::Zero()); }
  void GainInstant(ResourceType type, int amount) { Gain(type, amount, true, Vec3::Zero()); }
  void GainFromWorld(ResourceType type, int amount, Vec3 worldPos);
  // Counts the first pending gain of the type (its token has arrived).
  void ProcessNextResource(ResourceType type);
  // Takes every pending gain of the type at once; their tokens then count nothing.
  int CovertIncomingIntoValuesNow(ResourceType type);
  void Pay(const Cost& cost);
  void Spend(ResourceType type, int amount) { AdjustValue(type, -amount, true); }
  bool CanAfford(const Cost& cost) const;

  void SetValue(ResourceType type, int value, bool instant = true);
  void SetValueInternal(ResourceType type, int value);
  void AdjustValue(ResourceType type, int amount, bool instant);
  void HandleResourceValueChanged(ResourceType type);

 private:
  int Pending(ResourceType type) const;
  Vec3 GainTarget(ResourceType type) const;
};
