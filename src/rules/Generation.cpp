#include "rules/Generation.h"

#include <algorithm>

#include "rules/CellRules.h"
#include "rules/LeagueDef.h"
#include "rules/UniformInt.h"

namespace rules {

int Generation::Pick(MatchState& m, int count) { return count <= 0 ? 0 : UniformInt(m.rng, 0, count - 1); }

std::vector<HexPoint> Generation::SpawnSpots(const MatchState& m, HexPoint hero) {
  std::vector<HexPoint> spots;
  for (HexPoint p : m.cells.Points())
    if (CellRules::GroundWalkable(m, p) && HexPoint::Distance(p, hero) > SPAWN_HERO_CLEARING) spots.push_back(p);
  return spots;
}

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
  spots.erase(std::find(spots.begin(), spots.end(), p));
  return p;
}

ActorType Generation::NextArrival(MatchState& m, int rank, LeagueType league) {
  return LeagueDef::GetNextTripletActor(m.monsterBags, rank, league, m.rng);
}

int Generation::NumPowerTiles(const MatchState& m) {
  return int(std::count_if(m.cells.Elements().begin(), m.cells.Elements().end(),
                           [](const CellState& c) { return c.powerTile; }));
}

bool Generation::ArrivalBringsPowerTile(const MatchState& m, HexPoint at) {
  return NumPowerTiles(m) <= MAX_POWER_TILES_FOR_SPAWN && m.cells.At(at).candy == PowerType::None;
}

}  // namespace rules
