#pragma once
// The island's generation and the monsters' arrival as rules over a match's state: which tiles
// turn to water, where the hero and the first monsters stand, where candies, pillars and power
// tiles lie, which tiles may take a newcomer, which of them it gets and what kind arrives. Every
// draw comes from the match's own generator and bags, in the order the board has always drawn
// them. The set-up decides and a SetupSink carries each step out at once (a turn's arrivals, an
// ArrivalSink; the board's sinks on its cells and actors), so that every later choice reads the
// island as it then stands.
#include <optional>
#include <utility>
#include <vector>

#include "platform/hex/HexPoint.h"
#include "rules/ActorType.h"
#include "rules/LeagueType.h"
#include "rules/MatchState.h"
#include "rules/PowerType.h"

namespace rules {

// What an arrival asks to be done. Each call changes the match's state before it returns: the
// next choice reads it back.
class ArrivalSink {
 public:
  // Puts a new actor of that kind on the tile.
  virtual void Place(HexPoint at, ActorType kind) = 0;
  virtual void AddPowerTile(HexPoint at) = 0;
  // A newcomer has arrived on the tile, with its power tile if it brought one.
  virtual void Arrived(HexPoint) {}

 protected:
  ~ArrivalSink() = default;
};

// What the set-up asks to be done, in its order, likewise.
class SetupSink : public ArrivalSink {
 public:
  virtual void SetWater(HexPoint at) = 0;
  // The hero stands on the island: whoever is told of him and the camera may go to him.
  virtual void HeroPlaced() {}
  // The first one on the tile wakes and follows the hero.
  virtual void Wake(HexPoint at) = 0;
  virtual void MakeShore(HexPoint at) = 0;
  virtual void AddCandy(HexPoint at, PowerType kind) = 0;
  // A spacing that fitted no further tile was lowered to this.
  virtual void SpacingReduced(int) {}
  // A search for spaced tiles ran too long and gave up.
  virtual void SearchGaveUp() {}

 protected:
  ~SetupSink() = default;
};

class Generation {
 public:
  // The grid's centre, around which the lake and the open water lie, and the hero's start.
  static constexpr HexPoint CENTER_POINT{7, 12};
  static constexpr HexPoint START_POINT{9, 8};
  // Distances from the centre of the island.
  static constexpr int OPEN_WATER_DISTANCE = 8;
  static constexpr int LAKE_RADIUS = 2;
  static constexpr int NUM_PONDS = 10;
  // Nothing but the first two monsters stands this close to the start at set-up.
  static constexpr int START_CLEARING = 3;
  static constexpr int NUM_FIRST_MONSTERS = 2;
  static constexpr int CANDY_SPACING = 4;
  static constexpr int NUM_CANDIES = 5;
  static constexpr int PILLAR_SPACING = 3;
  static constexpr int NUM_PILLARS = 5;
  static constexpr int PILLAR_HERO_DISTANCE = 5;
  // Power tiles are laid on this share of the grid, leaving the start's close ring free.
  static constexpr float POWER_TILE_SHARE = 0.4f;
  static constexpr int POWER_TILE_START_CLEARING = 2;
  // A search for spaced tiles gives up after this many rounds.
  static constexpr int SPACING_ROUNDS = 10000;

  // The whole set-up of a match on a board just cleared, for its rank and league.
  static void SetUp(MatchState& m, int rank, LeagueType league, SetupSink& sink);

  // The kinds a candy may hold: the basic spells.
  static std::vector<PowerType> BasicPowers();
  // Water with at least three water tiles and one other tile beside it, in grid order.
  static std::vector<HexPoint> WaterBorder(const MatchState& m);
  // numTiles tiles out of toChooseFrom, each at least walkingDistance from the ones before; where
  // none is left that far, the distance drops by one, and at 0 tiles may repeat.
  struct Spaced {
    std::vector<HexPoint> points;
    // The distances it was lowered to, in order.
    std::vector<int> reducedTo;
    bool gaveUp = false;
  };
  static Spaced SpacedPoints(MatchState& m, int walkingDistance, int numTiles,
                             const std::vector<HexPoint>& toChooseFrom);
  // A random tile of the list at least walkingDistance from every one of others; none if none is.
  static std::optional<HexPoint> FindSpacedPoint(MatchState& m, const std::vector<HexPoint>& others,
                                                 int walkingDistance, const std::vector<HexPoint>& toChooseFrom);
  // The grid's points within, or at, a distance of origin, in grid order.
  static std::vector<HexPoint> PointsWithinDistance(const MatchState& m, HexPoint origin, int distance);
  static std::vector<HexPoint> PointsAtDistance(const MatchState& m, HexPoint origin, int distance);
  // One draw a step, from the back of the list to the front.
  template <class T>
  static void Shuffle(MatchState& m, std::vector<T>& list) {
    int i = int(list.size());
    while (i > 1) {
      const int j = Pick(m, i);
      --i;
      std::swap(list[size_t(j)], list[size_t(i)]);
    }
  }
  // Enemies standing beside p.
  static int AdjacentEnemies(const MatchState& m, HexPoint p);

  // Monsters arrive while the board holds at most this many enemies...
  static constexpr int MAX_ENEMIES_FOR_SPAWN = 14;
  // ...never this close to the hero, this many tries a turn.
  static constexpr int SPAWN_HERO_CLEARING = 5;
  static constexpr int SPAWN_ATTEMPTS = 3;
  // A new monster's tile gets a power tile while the board holds at most this many.
  static constexpr int MAX_POWER_TILES_FOR_SPAWN = 44;

  // One turn's arrivals, with the hero on `hero`: up to SPAWN_ATTEMPTS newcomers, each on a
  // spot away from the hero and beside no one, of a kind from the match's bag. Whether the board
  // holds too many enemies for arrivals is the caller's question.
  static void Arrive(MatchState& m, HexPoint hero, int rank, LeagueType league, ArrivalSink& sink);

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
