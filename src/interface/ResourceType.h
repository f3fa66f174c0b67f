#pragma once
// The kinds of resource the resource framework counts. The gap between 4 and 10 is part of the data.
#include <cstdint>

#include "foundation/EnumValues.h"

enum class ResourceType : int32_t {
  None = 0,
  VictoryPoints = 1,
  Wood = 2,
  Money = 3,
  Key = 4,
  Fire = 10,
  Water = 11,
  Wind = 12,
  Rock = 13,
  Plant = 14,
  Wild = 15,
};

template <>
struct EnumValues<ResourceType> {
  static constexpr ResourceType all[] = {ResourceType::None,  ResourceType::VictoryPoints, ResourceType::Wood,
                                         ResourceType::Money, ResourceType::Key,           ResourceType::Fire,
                                         ResourceType::Water, ResourceType::Wind,          ResourceType::Rock,
                                         ResourceType::Plant, ResourceType::Wild};
};
