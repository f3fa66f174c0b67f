#pragma once
// Fixed facts of each resource: its picture, its text code, colour and description.
#include <string>
#include <vector>

#include "interface/ResourceType.h"
#include "platform/Math.h"

class ResourceDef {
 public:
  static std::string GetResourceSprite(ResourceType type);
  static std::string GetTextCode(ResourceType type);
  static Color GetResourceColor(ResourceType type);
  static std::string GetResourceDesc(ResourceType type);
  static bool ShouldBeDisplayed(ResourceType type);
  static bool IsCompletionResource(ResourceType type);
  // Every type but None, in enumeration order.
  static std::vector<ResourceType> AllTypes();
};
