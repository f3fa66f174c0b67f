/*
 * Keeps one cell's actors and terrain and turns them into a text piece and back. AddActor keeps
 * the type list and the ready list in step, and Serialize joins the two by id. Reading has two
 * levels: IsWellFormed judges a piece strictly without touching a record, while Deserialize takes
 * what it can and merges it into what the record already holds. A caller that needs an exact copy
 * therefore checks first and starts from a fresh record.
 */
#include "persistence/WorldCell.h"

#include <algorithm>
#include <charconv>

namespace {

// The parts are views into the given text, which must outlive them. There is always at least one
// part, even for empty input, so callers may use parts[0] unchecked.
std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = s.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, at - start));
    start = at + 1;
  }
}

bool IsDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsKnownTerrain(int32_t value) {
  switch (static_cast<TerrainType>(value)) {
    case TerrainType::None:
    case TerrainType::Floor:
    case TerrainType::Water:
    case TerrainType::Hole:
      return true;
  }
  return false;
}

}  // namespace

void WorldCell::AddActor(int32_t actorId, ActorType aType, bool isReady) {
  auto type = std::find_if(actorTypes.begin(), actorTypes.end(), [actorId](auto& e) { return e.first == actorId; });
  if (type != actorTypes.end())
    type->second = aType;
  else
    actorTypes.emplace_back(actorId, aType);
  auto ready = std::find_if(actorIsReady.begin(), actorIsReady.end(), [actorId](auto& e) { return e.first == actorId; });
  if (ready != actorIsReady.end())
    ready->second = isReady;
  else
    actorIsReady.emplace_back(actorId, isReady);
}

void WorldCell::ClearActors() {
  actorTypes.clear();
  actorIsReady.clear();
}

bool WorldCell::IsReady(int32_t actorId) const {
  for (auto& [id, ready] : actorIsReady)
    if (id == actorId) return ready;
  return false;
}

std::string WorldCell::Serialize() const {
  std::string out;
  for (auto& [id, type] : actorTypes) {
    // Nothing has been written before the first entry, so the list gets no leading "-".
    if (!out.empty()) out += '-';
    out += std::to_string(id);
    out += ':';
    out += std::to_string(static_cast<int32_t>(type));
    out += ':';
    out += IsReady(id) ? '1' : '0';
  }
  // Actor 7 of kind 3, ready, on terrain 1 gives "7:3:1_1_"; without actors the piece is "_1_".
  out += '_';
  out += std::to_string(static_cast<int32_t>(terrainType));
  out += '_';
  return out;
}

void WorldCell::Deserialize(std::string_view s) {
  std::vector<std::string_view> parts = Split(s, '_');
  for (std::string_view entry : Split(parts[0], '-')) {
    std::vector<std::string_view> fields = Split(entry, ':');
    // An empty actor list splits into one empty entry with a single field, which is dropped here.
    if (fields.size() < 3) continue;
    int32_t id = ParseInt(fields[0]).value_or(0);
    int32_t kind = ParseInt(fields[1]).value_or(0);
    int32_t ready = ParseInt(fields[2]).value_or(0);
    AddActor(id, static_cast<ActorType>(kind), ready == 1);
  }
  // A piece without its terrain part keeps the record's terrain.
  if (parts.size() < 2) return;
  int32_t terrain = ParseInt(parts[1]).value_or(0);
  if (terrain > 0) terrainType = static_cast<TerrainType>(terrain);
}

bool WorldCell::IsWellFormed(std::string_view s) {
  std::vector<std::string_view> parts = Split(s, '_');
  // actors "_" terrain "_" splits into three parts, the last one empty.
  if (parts.size() != 3 || !parts[2].empty()) return false;
  if (!IsDigits(parts[1])) return false;
  std::optional<int32_t> terrain = ParseInt(parts[1]);
  if (!terrain || !IsKnownTerrain(*terrain)) return false;
  if (parts[0].empty()) return true;
  for (std::string_view entry : Split(parts[0], '-')) {
    std::vector<std::string_view> fields = Split(entry, ':');
    // The digit test comes before ParseInt because ParseInt accepts a minus sign; ParseInt then
    // catches digits too large for an int32, such as 9999999999.
    if (fields.size() != 3 || !IsDigits(fields[0]) || !IsDigits(fields[1])) return false;
    if (fields[2] != "0" && fields[2] != "1") return false;
    std::optional<int32_t> id = ParseInt(fields[0]);
    std::optional<int32_t> kind = ParseInt(fields[1]);
    if (!id || !kind || *kind == 0 || !IsNamedActorType(*kind)) return false;
  }
  return true;
}

std::optional<int32_t> WorldCell::ParseInt(std::string_view s) {
  if (s.empty()) return std::nullopt;
  int32_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" yields 12 with the end short
  // of the text; comparing the end refuses it.
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}
