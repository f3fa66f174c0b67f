/*
 * Answers questions about a resource type from fixed tables, keeping no state. ResourceManager and
 * ResourceDisplay take their sprite names from here, and the manager walks AllTypes to set up its
 * counts.
 */
#include "interface/ResourceDef.h"

#include "foundation/Helpers.h"

std::string ResourceDef::GetResourceSprite(ResourceType type) {
  switch (type) {
    case ResourceType::VictoryPoints: return "laurel-crown";
    case ResourceType::Wood: return "log";
    case ResourceType::Money: return "crown-coin";
    case ResourceType::Key: return "key";
    case ResourceType::Fire: return "flame";
    case ResourceType::Water: return "drop";
    case ResourceType::Wind: return "fluffy-trefoil";
    case ResourceType::Rock: return "rock";
    case ResourceType::Plant: return "falling-leaf";
    case ResourceType::Wild: return "asterisk";
    // None lands here, and so does a number in the enumeration's gap, such as 7.
    default: return "question";
  }
}

std::string ResourceDef::GetTextCode(ResourceType type) {
  switch (type) {
    case ResourceType::VictoryPoints: return "{VP}";
    case ResourceType::Wood: return "{W}";
    case ResourceType::Money: return "{M}";
    // Key and the types from Fire to Wild share this code, so it cannot be turned back into a
    // type.
    default: return "{?}";
  }
}

Color ResourceDef::GetResourceColor(ResourceType) { return Color::White(); }
std::string ResourceDef::GetResourceDesc(ResourceType) { return {}; }
bool ResourceDef::ShouldBeDisplayed(ResourceType) { return false; }
bool ResourceDef::IsCompletionResource(ResourceType type) { return type == ResourceType::VictoryPoints; }

std::vector<ResourceType> ResourceDef::AllTypes() { return Helpers::GetAllEnumTypes<ResourceType>(true); }
