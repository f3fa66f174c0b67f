#pragma once
// An amount of every resource (all at 0 to begin with), written as a string of inline icons.
#include <map>
#include <string>

#include "interface/ResourceType.h"

class Cost {
 public:
  std::map<ResourceType, int> dict;

  Cost();
  Cost(int vpCost, ResourceType vp);
  Cost(int money, int wood);

  void Set(ResourceType type, int amount) { dict[type] = amount; }
  int Get(ResourceType type) const;
  void Add(ResourceType type, int amount) { dict[type] += amount; }
  bool HasCost() const;
  // "Cost: " and the resource string, or empty when nothing costs.
  std::string CostString() const;
  // Each positive amount after its type's code, two spaces apart, codes replaced by icons.
  std::string ResourceString() const;
  // The same before the codes are replaced.
  std::string CodedString() const;
};
