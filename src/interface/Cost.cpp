/*
 * Keeps an amount per resource type and writes the positive ones as coded text, which is then
 * turned into icons.
 */
#include "interface/Cost.h"

#include "foundation/Helpers.h"
#include "interface/ResourceDef.h"

Cost::Cost() {
  for (ResourceType t : ResourceDef::AllTypes()) dict[t] = 0;
}

Cost::Cost(int vpCost, ResourceType vp) : Cost() { dict[vp] = vpCost; }

// Two plain integers mean money and wood; a victory cost needs the resource type as its second
// argument.
Cost::Cost(int money, int wood) : Cost() {
  dict[ResourceType::Money] = money;
  dict[ResourceType::Wood] = wood;
}

int Cost::Get(ResourceType type) const {
  auto it = dict.find(type);
  // Using find leaves the map unchanged, and an absent type counts as 0.
  return it == dict.end() ? 0 : it->second;
}

bool Cost::HasCost() const {
  for (auto& [type, amount] : dict)
    if (amount > 0) return true;
  return false;
}

std::string Cost::CodedString() const {
  std::string s;
  // The map's order is the enumeration's.
  for (auto& [type, amount] : dict)
    if (amount > 0) s += ResourceDef::GetTextCode(type) + std::to_string(amount) + "  ";
  // Every entry ends in two spaces, so the last pair is trimmed. With no positive amount the
  // result is empty.
  size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string Cost::ResourceString() const { return Helpers::AddIcons(CodedString()); }

std::string Cost::CostString() const { return HasCost() ? "Cost: " + ResourceString() : std::string(); }
