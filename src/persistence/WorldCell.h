#pragma once
// One record of the quick-save's world grid: a cell's terrain and the actors standing on it, with
// its text form, the cell piece of the world string:
//   actor list "_" terrain number "_", the actor list being "id:kind:ready" entries joined by "-".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/hex/HexPoint.h"
#include "rules/ActorType.h"
#include "rules/TerrainType.h"

class WorldCell {
 public:
  // The world-grid point; records made by the reader keep the zero point.
  HexPoint coordinate;
  // The actors by id, in the order in which they were added.
  std::vector<std::pair<int32_t, ActorType>> actorTypes;
  std::vector<std::pair<int32_t, bool>> actorIsReady;
  TerrainType terrainType = TerrainType::None;

  WorldCell() = default;
  explicit WorldCell(HexPoint p, TerrainType terrain = TerrainType::None) : coordinate(p), terrainType(terrain) {}

  void SetTerrainType(TerrainType type) { terrainType = type; }
  // An id already held is overwritten and keeps its place.
  void AddActor(int32_t actorId, ActorType aType, bool isReady);
  void ClearActors();
  // The ready flag of an actor; false for an id the record does not hold.
  bool IsReady(int32_t actorId) const;

  std::string Serialize() const;
  // Lenient: an entry of fewer than three fields is skipped, a field that is not a number reads
  // as 0, and a terrain of 0 (or none at all) leaves the terrain as it is.
  void Deserialize(std::string_view worldCellString);

  // Whether a cell piece is exactly of the form Serialize writes, with known actor kinds
  // (not None) and a known terrain. The reader of a whole world checks every piece with it.
  static bool IsWellFormed(std::string_view worldCellString);
  // A whole decimal int32, or nothing (empty, stray characters, out of range).
  static std::optional<int32_t> ParseInt(std::string_view s);
};
