/*
 * Lays out a match's starting island and later brings newcomers, drawing on the match's generator
 * and monster bags and changing the board through a sink. SetUp works down a list of free tiles
 * from which ponds, monsters and candies take theirs, so later stages can't reuse them. The rules
 * are read from the match again between sink calls, so the sink must apply each change to that
 * same match at once. Results for a seed depend on the order and number of draws: adding or moving
 * one shifts those after it.
 */
#include "rules/Generation.h"

#include <algorithm>
#include <cmath>

#include "platform/hex/Direction.h"
#include "rules/ActorDef.h"
#include "rules/CellRules.h"
#include "rules/LeagueDef.h"
#include "rules/UniformInt.h"

namespace rules {

// Gives an index from 0 to count - 1. A count of 0 gives 0 without a draw, so callers must rule
// out an empty list before indexing with it.
int Generation::Pick(MatchState& m, int count) { return count <= 0 ? 0 : UniformInt(m.rng, 0, count - 1); }

std::vector<HexPoint> Generation::SpawnSpots(const MatchState& m, HexPoint hero) {
  std::vector<HexPoint> spots;
  for (HexPoint p : m.cells.Points())
    if (CellRules::GroundWalkable(m, p) && HexPoint::Distance(p, hero) > SPAWN_HERO_CLEARING) spots.push_back(p);
  return spots;
}

// Any occupant counts here, the hero and pillars included. Only the neighbours are looked at, not
// the spot itself.
void Generation::DropSpotsBesideAnyone(const MatchState& m, std::vector<HexPoint>& spots) {
  std::erase_if(spots, [&m](HexPoint p) {
    for (HexPoint n : CellRules::Adjacent(m, p))
      if (CellRules::Occupied(m, n)) return true;
    return false;
  });
}

std::optional<HexPoint> Generation::TakeSpot(MatchState& m, std::vector<HexPoint>& spots) {
  if (spots.empty()) return std::nullopt;
  const HexPoint p = spots[size_t(Pick(m, int(spots.size())))];
  // Removing the spot keeps a later draw from the same list from choosing it again.
  spots.erase(std::find(spots.begin(), spots.end(), p));
  return p;
}

ActorType Generation::NextArrival(MatchState& m, int rank, LeagueType league) {
  return LeagueDef::GetNextTripletActor(m.monsterBags, rank, league, m.rng);
}

void Generation::Arrive(MatchState& m, HexPoint hero, int rank, LeagueType league, ArrivalSink& sink) {
  std::vector<HexPoint> spots = SpawnSpots(m, hero);
  for (int i = 0; i < SPAWN_ATTEMPTS; ++i) {
    // Also keeps a newcomer off the tiles beside the one that arrived in the pass before.
    DropSpotsBesideAnyone(m, spots);
    std::optional<HexPoint> at = TakeSpot(m, spots);
    // Once the list is empty it stays so, and the remaining passes neither draw from the generator
    // nor take a kind from the bags.
    if (!at) continue;
    sink.Place(*at, NextArrival(m, rank, league));
    if (ArrivalBringsPowerTile(m, *at)) sink.AddPowerTile(*at);
    sink.Arrived(*at);
  }
}

int Generation::NumPowerTiles(const MatchState& m) {
  return int(std::count_if(m.cells.Elements().begin(), m.cells.Elements().end(),
                           [](const CellState& c) { return c.powerTile; }));
}

bool Generation::ArrivalBringsPowerTile(const MatchState& m, HexPoint at) {
  // The limit is inclusive: with exactly MAX_POWER_TILES_FOR_SPAWN on the board, an arrival still
  // brings one more.
  return NumPowerTiles(m) <= MAX_POWER_TILES_FOR_SPAWN && m.cells.At(at).candy == PowerType::None;
}

std::vector<PowerType> Generation::BasicPowers() {
  // Candies are drawn by position in this list, so reordering it changes which spells a seed
  // gives.
  return {PowerType::Floe, PowerType::Firebomb, PowerType::Snowball,
          PowerType::Rotisserie, PowerType::Jump, PowerType::Dash};
}

std::vector<HexPoint> Generation::PointsWithinDistance(const MatchState& m, HexPoint origin, int distance) {
  std::vector<HexPoint> out;
  for (HexPoint p : m.cells.Points())
    if (HexPoint::Distance(origin, p) <= distance) out.push_back(p);
  return out;
}

std::vector<HexPoint> Generation::PointsAtDistance(const MatchState& m, HexPoint origin, int distance) {
  std::vector<HexPoint> out;
  for (HexPoint p : m.cells.Points())
    if (HexPoint::Distance(origin, p) == distance) out.push_back(p);
  return out;
}

int Generation::AdjacentEnemies(const MatchState& m, HexPoint p) {
  int n = 0;
  for (HexPoint q : CellRules::Adjacent(m, p))
    for (int id : m.cells.At(q).occupants)
      if (const ActorState* a = CellRules::ActorWithId(m, id); a && ActorDef::IsEnemy(a->kind)) {
        ++n;
        // Counts tiles, not monsters: two enemies on one neighbour and one on another give 2.
        break;
      }
  return n;
}

std::vector<HexPoint> Generation::WaterBorder(const MatchState& m) {
  std::vector<HexPoint> border;
  for (HexPoint p : m.cells.Points()) {
    if (m.cells.At(p).terrain != TerrainType::Water) continue;
    int water = 0;
    int other = 0;
    for (HexPoint n : CellRules::Adjacent(m, p)) (m.cells.At(n).terrain == TerrainType::Water ? water : other)++;
    // Five water neighbours and one of land qualify; six of water, or two of water and four of
    // land, do not. Neighbours out of play or off the grid count on neither side.
    if (water >= 3 && other >= 1) border.push_back(p);
  }
  return border;
}

std::optional<HexPoint> Generation::FindSpacedPoint(MatchState& m, const std::vector<HexPoint>& others,
                                                    int walkingDistance, const std::vector<HexPoint>& toChooseFrom) {
  // Works on a copy, since the caller searches the same list again. With a distance of 3, tiles up
  // to 2 steps from another point go and those at 3 stay; with 0 nothing is dropped, so a point
  // may repeat.
  std::vector<HexPoint> left = toChooseFrom;
  // Spacing is the straight hex distance, whatever lies between.
  for (HexPoint other : others)
    std::erase_if(left, [&](HexPoint p) { return HexPoint::Distance(p, other) <= walkingDistance - 1; });
  if (left.empty()) return std::nullopt;
  return left[size_t(Pick(m, int(left.size())))];
}

// Picks a first tile at random, then adds tiles that keep the distance, lowering it by one
// whenever none fits. For two tiles 3 apart and a wanted distance of 4, the first round finds
// nothing and lowers it to 3, and the second takes the other tile, leaving 3 in reducedTo.
Generation::Spaced Generation::SpacedPoints(MatchState& m, int walkingDistance, int numTiles,
                                            const std::vector<HexPoint>& toChooseFrom) {
  Spaced out;
  if (toChooseFrom.empty()) return out;
  auto any = [&] { return toChooseFrom[size_t(Pick(m, int(toChooseFrom.size())))]; };
  out.points.push_back(any());
  int rounds = 0;
  while (int(out.points.size()) < numTiles) {
    // Bounds the search; the points found so far are still returned, so the caller may get fewer
    // than it asked for.
    if (++rounds >= SPACING_ROUNDS) {
      out.gaveUp = true;
      break;
    }
    if (std::optional<HexPoint> p = FindSpacedPoint(m, out.points, walkingDistance, toChooseFrom)) {
      out.points.push_back(*p);
    } else {
      --walkingDistance;
      out.reducedTo.push_back(walkingDistance);
    }
    if (walkingDistance <= 0) out.points.push_back(any());
  }
  return out;
}

namespace {

void Remove(std::vector<HexPoint>& list, HexPoint p) { std::erase(list, p); }

// Takes a random tile out of the set-up's list; none once it is empty.
std::optional<HexPoint> NextSetupPoint(MatchState& m, std::vector<HexPoint>& setup) {
  return Generation::TakeSpot(m, setup);
}

std::vector<HexPoint> SpacedFor(MatchState& m, SetupSink& sink, int walkingDistance, int numTiles,
                                const std::vector<HexPoint>& from) {
  Generation::Spaced spaced = Generation::SpacedPoints(m, walkingDistance, numTiles, from);
  for (int d : spaced.reducedTo) sink.SpacingReduced(d);
  if (spaced.gaveUp) sink.SearchGaveUp();
  return spaced.points;
}

}  // namespace

void Generation::SetUp(MatchState& m, int rank, LeagueType league, SetupSink& sink) {
  // Without the start tile nothing is drawn and the sink is never called.
  if (!CellRules::OnGrid(m, START_POINT)) return;
  std::vector<HexPoint> setup = m.cells.Points();

  // Open water all round, and the lake in the middle.
  auto openOrLake = [](HexPoint p) {
    const int d = HexPoint::Distance(p, CENTER_POINT);
    return d >= OPEN_WATER_DISTANCE || d <= LAKE_RADIUS;
  };
  for (HexPoint p : m.cells.Points())
    if (openOrLake(p)) sink.SetWater(p);
  // The same test that laid the water clears the list, so no later pick from it lands in the lake
  // or the open sea.
  std::erase_if(setup, openOrLake);

  sink.Place(START_POINT, ActorType::Welko);
  sink.HeroPlaced();
  for (HexPoint p : m.cells.Points())
    if (CellRules::Occupied(m, p)) sink.Wake(p);

  // This takes out the ring at START_CLEARING as well, which is why the first monsters' tiles are
  // gathered from the grid further down.
  for (HexPoint p : PointsWithinDistance(m, START_POINT, START_CLEARING)) Remove(setup, p);
  std::erase_if(setup, [&m](HexPoint p) { return CellRules::Occupied(m, p); });

  for (int i = 0; i < NUM_PONDS; ++i)
    if (std::optional<HexPoint> pond = NextSetupPoint(m, setup)) sink.SetWater(*pond);

  LeagueDef::ResetSetupSpawnList(m.monsterBags);
  std::vector<ActorType> kinds = LeagueDef::GetSetupActorSpawnDistribution(m.monsterBags, rank, league);
  // The order matters: the first kinds that are not water squids get the ring near the hero.
  Shuffle(m, kinds);

  // The first two monsters wait on the ring just out of the hero's reach, awake.
  std::vector<HexPoint> near = PointsAtDistance(m, START_POINT, START_CLEARING);
  Shuffle(m, near);
  // The ring comes from the whole grid, so water and taken tiles must go. Filtering before the
  // shuffle could change how many draws it makes.
  std::erase_if(near, [&m](HexPoint p) { return !CellRules::GroundWalkable(m, p); });

  int waterSquids = 0;
  int firstTwo = NUM_FIRST_MONSTERS;
  for (ActorType kind : kinds) {
    // Held back until the other pieces are down, and without using up one of the first two places.
    if (kind == ActorType::WaterSquid) {
      ++waterSquids;
      continue;
    }
    HexPoint at;
    if (firstTwo > 0 && !near.empty()) {
      at = *TakeSpot(m, near);
      --firstTwo;
    } else {
      // Skips this kind rather than leaving the loop, so water squids later in the list are still
      // counted.
      if (setup.empty()) continue;
      at = setup[size_t(Pick(m, int(setup.size())))];
      // One second draw keeps most monsters from starting side by side.
      if (AdjacentEnemies(m, at) >= 1) at = setup[size_t(Pick(m, int(setup.size())))];
      Remove(setup, at);
    }
    sink.Place(at, kind);
    // Only ring monsters pass this test, since the set-up list has lost every tile this near the
    // start.
    if (HexPoint::Distance(at, START_POINT) <= START_CLEARING) sink.Wake(at);
  }

  // The shore: every tile beside water, a hole or the grid's end.
  for (HexPoint p : m.cells.Points())
    for (Direction d : kMainDirections) {
      // Runs after the ponds so their banks count too. A tile is reported once for each such side,
      // and whatever its own terrain, so MakeShore must bear repeats and water tiles.
      const HexPoint n = p + HexPoint::Step(d);
      if (!CellRules::OnGrid(m, n) || !CellRules::TerrainWalkable(m, n)) sink.MakeShore(p);
    }

  const std::vector<PowerType> candyKinds = BasicPowers();
  for (HexPoint p : SpacedFor(m, sink, CANDY_SPACING, NUM_CANDIES, setup)) {
    sink.AddCandy(p, candyKinds[size_t(Pick(m, int(candyKinds.size())))]);
    Remove(setup, p);
  }

  std::vector<HexPoint> pillarSpots;
  for (HexPoint p : m.cells.Points()) {
    const CellState& c = m.cells.At(p);
    // Needs the shore marks made above. The spots come from the whole grid, so monsters, candies
    // and power tiles have to be ruled out here.
    if (c.edge && CellRules::GroundWalkable(m, p) && c.candy == PowerType::None && !c.powerTile &&
        HexPoint::Distance(p, START_POINT) >= PILLAR_HERO_DISTANCE)
      pillarSpots.push_back(p);
  }
  for (HexPoint p : SpacedFor(m, sink, PILLAR_SPACING, NUM_PILLARS, pillarSpots)) sink.Place(p, ActorType::Pillar);

  // The lake's rim reaches within two steps of the start: no squid waits there for the hero.
  std::vector<HexPoint> border = WaterBorder(m);
  std::erase_if(border, [](HexPoint p) { return HexPoint::Distance(p, START_POINT) <= START_CLEARING; });
  // Squids beyond the number of border tiles are left out.
  for (int i = 0; i < waterSquids && !border.empty(); ++i) sink.Place(*TakeSpot(m, border), ActorType::WaterSquid);

  // Power tiles go anywhere but right beside the start: on water they wait for a kill's floor.
  setup = m.cells.Points();
  for (HexPoint p : PointsWithinDistance(m, START_POINT, POWER_TILE_START_CLEARING)) Remove(setup, p);
  // The share is of the tiles left after the clearing and is rounded down: a share of 0.1 over 87
  // tiles would give 8.
  const int numPowerTiles = int(std::floor(POWER_TILE_SHARE * float(setup.size())));
  for (int i = 0; i < numPowerTiles; ++i)
    if (std::optional<HexPoint> p = NextSetupPoint(m, setup)) sink.AddPowerTile(*p);
}

}  // namespace rules
