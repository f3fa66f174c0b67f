#pragma once
// Kinds of actor. The numbers are stored in quick-saves and spawn tables: never renumber, and
// leave the gaps (10, 11, 16 to 19) unused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class ActorType : int32_t {
  None = 0,
  KissyRat = 1,
  Rat = 2,
  Brute = 3,
  Foxy = 4,
  Slime = 5,
  Trickster = 6,
  Troggle = 7,
  CurseKid = 8,
  LordVargas = 9,
  Bat = 12,
  Lich = 13,
  Squid = 14,
  CinderSquid = 15,
  WaterSquid = 20,
  Pillar = 21,
  Welko = 1001,
  Reference = 2000,
};

// The enumeration name ("KissyRat"), or the number as text for a value that names no kind.
std::string ActorTypeName(ActorType type);
// The kind of an enumeration name, exactly as spelt; nothing for an unknown name.
std::optional<ActorType> ActorTypeFromName(std::string_view name);
// Whether the number names a kind (None included).
bool IsNamedActorType(int32_t value);
