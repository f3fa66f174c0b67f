#pragma once
// The fixed values of the island's generation and of the monsters' arrival, and the match's
// inputs to them: its rank and league (from the board's MatchSetup) and the spells a candy may
// hold. The generation's decisions are rules::Generation's; Board::SetupBoard and
// Board::TryMonsterSpawn carry them out on the cells and actors.
//
// A board with no match set up falls back to the stored ranked rank and its league, so that a
// bare board still generates.
#include <vector>

#include "platform/hex/HexPoint.h"
#include "rules/Generation.h"
#include "rules/LeagueType.h"
#include "rules/PowerType.h"

class MatchSetup;

class BoardGeneration {
 public:
  // Distances from the centre of the island.
  static constexpr int OPEN_WATER_DISTANCE = rules::Generation::OPEN_WATER_DISTANCE;
  static constexpr int LAKE_RADIUS = rules::Generation::LAKE_RADIUS;
  static constexpr int NUM_PONDS = rules::Generation::NUM_PONDS;
  // Nothing but the first two monsters stands this close to the start at set-up.
  static constexpr int START_CLEARING = rules::Generation::START_CLEARING;
  static constexpr int NUM_FIRST_MONSTERS = rules::Generation::NUM_FIRST_MONSTERS;
  static constexpr int CANDY_SPACING = rules::Generation::CANDY_SPACING;
  static constexpr int NUM_CANDIES = rules::Generation::NUM_CANDIES;
  static constexpr int PILLAR_SPACING = rules::Generation::PILLAR_SPACING;
  static constexpr int NUM_PILLARS = rules::Generation::NUM_PILLARS;
  static constexpr int PILLAR_HERO_DISTANCE = rules::Generation::PILLAR_HERO_DISTANCE;
  // Power tiles are laid on this share of the grid, leaving the start's close ring free.
  static constexpr float POWER_TILE_SHARE = rules::Generation::POWER_TILE_SHARE;
  static constexpr int POWER_TILE_START_CLEARING = rules::Generation::POWER_TILE_START_CLEARING;
  // Monsters arrive while the board holds at most this many enemies...
  static constexpr int MAX_ENEMIES_FOR_SPAWN = rules::Generation::MAX_ENEMIES_FOR_SPAWN;
  // ...never this close to the hero, this many tries a turn.
  static constexpr int SPAWN_HERO_CLEARING = rules::Generation::SPAWN_HERO_CLEARING;
  static constexpr int SPAWN_ATTEMPTS = rules::Generation::SPAWN_ATTEMPTS;
  // A new monster's cell gets a power tile while the board holds at most this many.
  static constexpr int MAX_POWER_TILES_FOR_SPAWN = rules::Generation::MAX_POWER_TILES_FOR_SPAWN;

  static int MatchRank(MatchSetup& setup);
  static LeagueType MatchLeague(MatchSetup& setup);
  // The kinds a candy may hold: the basic spells.
  static std::vector<PowerType> BasicPowers();
  // The stored ranked rank (at least 1).
  static int StoredRankedRank();
};
