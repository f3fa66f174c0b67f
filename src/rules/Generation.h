#pragma once
// The island's generation and the monsters' arrival as rules over a match's state: which tiles
// may take a newcomer, which of them it gets and what kind arrives. Every draw comes from the
// match's own generator and bags, in the order the board has always drawn them; the board puts
// the actors it is told of on the tiles and shows them.
#include <optional>
#include <vector>

#include "platform/hex/HexPoint.h"
#include "rules/ActorType.h"
#include "rules/LeagueType.h"
#include "rules/MatchState.h"

namespace rules {

class Generation {
 public:
  // Monsters arrive while the board holds at most this many enemies...
  static constexpr int MAX_ENEMIES_FOR_SPAWN = 14;
  // ...never this close to the hero, this many tries a turn.
  static constexpr int SPAWN_HERO_CLEARING = 5;
  static constexpr int SPAWN_ATTEMPTS = 3;
  // A new monster's tile gets a power tile while the board holds at most this many.
  static constexpr int MAX_POWER_TILES_FOR_SPAWN = 44;

  // An index in [0, count) from the match's generator: one draw, even for a count of one.
  static int Pick(MatchState& m, int count);

  // The tiles a newcomer may arrive on, in grid order: walkable ground with room, more than the
  // clearing away from the hero.
  static std::vector<HexPoint> SpawnSpots(const MatchState& m, HexPoint hero);
  // Drops the spots that stand beside anyone (the spot's own occupant does not count).
  static void DropSpotsBesideAnyone(const MatchState& m, std::vector<HexPoint>& spots);
  // Takes a random spot out of the list; none from an empty list, with no draw.
  static std::optional<HexPoint> TakeSpot(MatchState& m, std::vector<HexPoint>& spots);
  // The kind of the next every-turn arrival, drawn from the match's bag.
  static ActorType NextArrival(MatchState& m, int rank, LeagueType league);
  // Whether a newcomer on `at` brings a power tile: only while few lie about, never on a candy.
  static bool ArrivalBringsPowerTile(const MatchState& m, HexPoint at);
  static int NumPowerTiles(const MatchState& m);
};

}  // namespace rules
