/*
 * Answers questions about a spell from switches over its PowerType, with no stored state. Names
 * and candy sprites are both built from PowerTypeName, so renaming a spell there changes the text
 * shown and the sprite asked for.
 */
#include "rules/SpellDef.h"

#include <cctype>

namespace {
std::string Lower(std::string s) {
  // The cast matters: std::tolower is undefined for a negative char other than EOF.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

std::string SpellDef::GetPowerName(PowerType t) { return t == PowerType::None ? "" : PowerTypeName(t); }

std::string SpellDef::GetPowerDesc(PowerType t) {
  switch (t) {
    case PowerType::Jump: return "Jump in a 'hex diagonal' direction, leaving a Vortex.";
    case PowerType::Dash: return "Move up to two tiles in a direction, trailing a Vortex and Floe.";
    case PowerType::Snowball: return "Toss a snowball two tiles away from you in a straight line.";
    case PowerType::Floe: return "Create an area of slippery Floe tiles in a direction.";
    case PowerType::Firebomb: return "Detonate a tile, bumping adjacent monsters outward, leaving flame.";
    case PowerType::Rotisserie: return "Spin adjacent monsters. Next turn, they'll trail flame.";
    case PowerType::Blast: return "Hit a line of tiles, killing monsters, leaving flames and bumping you back.";
    case PowerType::Gale: return "Push all monsters within 2 tiles in a selected direction.";
    case PowerType::Abomination: return "Freeze and hurl adjacent monsters 2 tiles back over your head.";
    // None and unlisted values have no description.
    default: return "";
  }
}

int SpellDef::GetCooldownValue(PowerType t) {
  switch (t) {
    case PowerType::Dash:
    case PowerType::Floe: return 3;
    case PowerType::Jump:
    case PowerType::Snowball:
    case PowerType::Firebomb:
    case PowerType::Rotisserie: return 4;
    case PowerType::Gale: return 6;
    // Blast and Abomination get their 5 here, and so does None.
    default: return 5;
  }
}

// Firebomb gives "candy_firebomb". None is not singled out as it is in GetPowerName, so it gives
// "candy_none".
std::string SpellDef::GetCandySprite(PowerType t) { return "candy_" + Lower(PowerTypeName(t)); }

PowerClass SpellDef::GetPowerClass(PowerType t) {
  switch (t) {
    case PowerType::None: return PowerClass::None;
    case PowerType::Blast:
    case PowerType::Gale:
    case PowerType::Abomination: return PowerClass::Ultimate;
    // A new ultimate must be listed above, or it counts as basic.
    default: return PowerClass::Basic;
  }
}

// Each call builds a fresh list, so a caller may shuffle or empty its copy without touching later
// refills.
std::vector<PowerType> SpellDef::GetBasicPowers() {
  return {PowerType::Floe, PowerType::Firebomb, PowerType::Snowball,
          PowerType::Rotisserie, PowerType::Jump, PowerType::Dash};
}

std::vector<PowerType> SpellDef::GetUltimatePowers() {
  return {PowerType::Abomination, PowerType::Blast, PowerType::Gale};
}
