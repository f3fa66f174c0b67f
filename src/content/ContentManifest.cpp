/*
 * Builds lists of content names by mixing literals with names expanded over actor kinds, leagues,
 * spells, directions and resources. Sprites and Strips gather their candidates group by group and
 * pass them through Unique at the end, so a table that yields an empty or repeated name needs no
 * check where it is added. The lists are built anew on each call and share no changing state, so
 * they can be asked for in any order.
 */
#include "content/ContentManifest.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "actors/ActorTemplates.h"
#include "board/GridHelpers.h"
#include "interface/Confetti.h"
#include "interface/GainedResourceObject.h"
#include "interface/PopupButtons.h"
#include "interface/PopupManager.h"
#include "interface/ResourceDef.h"
#include "interface/SoundManager.h"
#include "platform/hex/Direction.h"
#include "rules/ActorDef.h"
#include "rules/LeagueDef.h"
#include "rules/PowerType.h"
#include "rules/TerrainDef.h"

namespace {
// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values other than EOF, and a plain char may be negative.
std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Keeps the first occurrence of each name, in the order the groups below list them.
std::vector<std::string> Unique(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  // The set only answers whether a name was seen; the vector keeps the order. For example "a",
  // "b", "", "a" comes out as "a", "b".
  std::set<std::string> seen;
  for (const std::string& n : names)
    if (!n.empty() && seen.insert(n).second) out.push_back(n);
  return out;
}

// Tries each number from 1 to 2000 inclusive and keeps those IsNamedActorType accepts. A kind
// numbered above 2000 would be missed until the bound is raised.
std::vector<ActorType> NamedActorTypes() {
  std::vector<ActorType> out;
  // The kinds' numbers have gaps and reach 2000 (the reference marker).
  for (int32_t v = 1; v <= 2000; ++v)
    if (IsNamedActorType(v)) out.push_back(static_cast<ActorType>(v));
  return out;
}

// The loops below walk this array, not the enum, so a spell gets its names only once it is listed
// here. These six get candy sprites and candy strips besides their skill icons.
const PowerType BASIC_AND_RUNE_SPELLS[] = {PowerType::Jump, PowerType::Dash, PowerType::Snowball,
                                           PowerType::Floe, PowerType::Firebomb, PowerType::Rotisserie};
// These get skill icons but no candy sprites or strips.
const PowerType ULTIMATE_SPELLS[] = {PowerType::Blast, PowerType::Gale, PowerType::Abomination};
// None is listed too, because it has a HUD front and a portrait of its own.
const LeagueType LEAGUES[] = {LeagueType::None, LeagueType::Bronze, LeagueType::Silver, LeagueType::Gold,
                              LeagueType::Platinum};
}  // namespace

std::vector<std::string> ContentManifest::Sprites() {
  std::vector<std::string> s = {
      // The board.
      GridHelpers::CELL_SHAPE_SPRITE, TerrainDef::FLOOR_SPRITE, TerrainDef::EDGE_SPRITE,
      TerrainDef::EDGE_REFLECTION_SPRITE, "icefloe_edgetile_notcracked", "icefloe_edgetile_cracked",
      // Actors and the signs over them.
      ActorDef::PLACEHOLDER_SPRITE, ActorDef::REFERENCE_SPRITE, ActorTemplates::SHADOW_SPRITE,
      ActorTemplates::SMOKEY_FLAVOR_SPRITE, "effect_snowball", "exclamation", "floating_heart",
      // The match's interface.
      "ui_white", "hud_defaultbutton", "hud_defaultbutton_depressed", "hud_okbutton", "hud_okbutton_depressed",
      "hud_backbutton", "hud_backbutton_depressed", "hud_playbutton", "hud_playbutton_depressed", "question", "effect_endflash", "title_victory", "title_defeat", "pip_barrier",
      "pip_barrier_empty", "hud_cancel", "hud_cancel_small", "hud_overlay_gale", "hud_overlay_rotisserie_l",
      "hud_overlay_rotisserie_r", "hex_target", "hex_target_strong", "hex_target_chosen",
      // The menu.
      "logo"};
  // Runs over 0 to 6 inclusive, one further than the "float_" strips in Strips, which stop at 5.
  for (int points = 0; points <= 6; ++points) s.push_back(TerrainDef::GetScoreTile(points));
  // Two pictures per kind, frozen and cracked; kinds that share a picture collapse to one entry in
  // Unique.
  for (ActorType t : NamedActorTypes()) {
    s.push_back(ActorDef::GetFrozenVisualName(t));
    s.push_back(ActorDef::GetFrozenCrackedVisualName(t));
  }
  for (LeagueType league : LEAGUES) {
    s.push_back("hudfront_pc_" + Lower(LeagueDef::GetLeagueName(league)));
    // None takes a fixed portrait instead of one built from a rival's name, though its HUD front
    // above is built like the other leagues'.
    s.push_back(league == LeagueType::None ? std::string("portrait_quillsh")
                                           : "portrait_" + Lower(LeagueDef::GetLeagueRival(league)));
  }
  for (PowerType p : BASIC_AND_RUNE_SPELLS) s.push_back("candy_" + Lower(PowerTypeName(p)));
  // The arrays differ in length, so both are copied into vectors for one loop to take them: 6 + 3
  // spells with three faces make 27 names. Unlike the candy names, the spell's name keeps its case
  // here; lowering it would give different names.
  for (auto spells : {std::vector<PowerType>(std::begin(BASIC_AND_RUNE_SPELLS), std::end(BASIC_AND_RUNE_SPELLS)),
                      std::vector<PowerType>(std::begin(ULTIMATE_SPELLS), std::end(ULTIMATE_SPELLS))})
    for (PowerType p : spells)
      for (const char* face : {"_on", "_press", "_dark"}) s.push_back("hud_skillicon_" + PowerTypeName(p) + face);
  for (Direction d : kMainDirections) s.push_back("overlay_arrow_ice_" + Lower(DirectionName(d)));
  for (Direction d : kMainDirections) s.push_back("overlay_arrow_turn_" + Lower(DirectionName(d)));
  // The "_empty" stills only; the same four names without the suffix are strips and stand in
  // Strips.
  for (const char* pips : {"pip_twox", "pip_threex", "pip_fourx", "pip_fivex"}) s.push_back(std::string(pips) + "_empty");
  for (ResourceType r : ResourceDef::AllTypes()) s.push_back(ResourceDef::GetResourceSprite(r));
  // The inline digits of the score label, and the slash after the score.
  s.push_back("scorenumbers_slash");
  // Must come last, since the groups above add names without looking at what is already in the
  // list.
  return Unique(s);
}

std::vector<std::string> ContentManifest::Strips() {
  std::vector<std::string> s;
  // Kinds may share a default strip; the repeats are dropped at the end.
  for (ActorType t : NamedActorTypes()) s.push_back(ActorDef::GetDefaultActorAnimName(t));
  s.insert(s.end(), {
                        // Actors' other strips.
                        "Slime_flat", "Slime_not_flat", "troggle", "troggleCharge", "sleepyZs", "stunneda",
                        "damage", "attack", "Teleport", "Icedust", "effect_teleportpuff", "effect_cooldown_flash",
                        "splash", "effect_explosion",
                        // Cell effects and pickups.
                        "Firespawn", "Fireactive", "Fireexit", "CurrentSpawn", "CurrentActive", "CurrentExit",
                        "castle_powertile_active", "castle_powertile_fading", "castle_powertile_edge_active",
                        "castle_powertile_edge_fading",
                        // The interface.
                        "hud_hp", "pip_number", "pip_twox", "pip_threex", "pip_fourx", "pip_fivex", "scorenumbers",
                        Confetti::ANIMATION});
  // Four phases for six spells make 24 names. The underscore that ends each phase is part of the
  // strip's name.
  for (PowerType p : BASIC_AND_RUNE_SPELLS)
    for (const char* phase : {"_active_", "_fading_", "_edgetile_active_", "_edgetile_fading_"})
      s.push_back("candy_" + Lower(PowerTypeName(p)) + phase);
  // A kill scores 0 (no combo) up to the top multiplier.
  for (int points = 0; points <= 5; ++points) s.push_back("float_" + std::to_string(points));
  return Unique(s);
}

// Literals apart from the popup's dismiss sound, which comes from its owner's constant, so a new
// sound has to be added here by hand. Case, spaces and underscores are part of the names.
std::vector<std::string> ContentManifest::Sounds() {
  return Unique({// The hero and the monsters.
                 "Bump", "Walk", "Attack", "abomination_nodamage", "Kiss", "Bite", "squidattack", "troggleattack",
                 "brutebump", "heavy_land", "SlimeLaunch", "SlimeFlatten", "Monster_Throw_Stone", "bat_summon",
                 "Laugh", "Rocket", "Troggle", "LichSap",
                 // Spells.
                 "Rush", "Ice_Wall", "Ice", "Bomb", "Rotisserie", "Blazing", "Gale", "Abomination", "cantcast",
                 "Cooldown",
                 // The board.
                 "OrbCollect", "Pickup", "Set Flame", "current", "current_walk", "Blazing_On", "effect_splash",
                 "chime",
                 // The match and the interface.
                 "combobeep", "levelend", "Select", PopupManager::DISMISS_SOUND, "draw"});
}

std::vector<std::string> ContentManifest::Music() { return {"menu_theme", "match_theme_1", "match_theme_2", "match_theme_3", "victory", "lose"}; }

// Where the owner publishes a constant, the name is taken from it and follows a change there, as
// with Confetti::TEMPLATE, which EndScreens::RegisterTemplates registers under the same constant.
// The literal names have to be kept in step by hand.
std::vector<std::string> ContentManifest::TemplateNames() {
  return Unique({"Cell", "Effect", "CellVisual", "Actor", "TempAnim", "SpriteEffect", "ReminderText",
                 PopupButtons::BUTTON_TEMPLATE, PopupManager::DEFAULT_TEMPLATE, "PopupHelp", "PopupOptions",
                 "TooltipObject", SoundManager::SOUND_TEMPLATE, GainedResourceObject::TEMPLATE, Confetti::TEMPLATE,
                 "HealthBarWelkoPip", "Power", "TwoXPip", "ThreeXPip", "FourXPip", "FiveXPip", "EndFlash"});
}
