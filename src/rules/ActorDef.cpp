/*
 * Keeps one constant table row per named actor kind and answers lookups of names, traits,
 * animations and texts from it. Find searches the table. The trait getters go through
 * RowOrDefault, so a number without a row gets default values, while the name functions call Find
 * themselves and fall back to the number in decimal. A few answers, such as who is an enemy,
 * compare the kind directly and do not use the table.
 */
#include "rules/ActorDef.h"

#include <array>

namespace {

// The rows of KINDS are filled by position, so the order of these fields must match its columns.
// The defaults also serve as the answer for numbers without a row, so changing one changes what
// those get.
struct KindRow {
  ActorType type = ActorType::None;
  const char* name = "";
  bool heavy = false;
  bool flying = false;
  bool shadow = true;
  int turnOrder = ActorDef::DEFAULT_TURN_ORDER;
  const char* animation = ActorDef::PLACEHOLDER_SPRITE;
  int ticksPerFrame = ActorDef::DEFAULT_TICKS_PER_FRAME;
  // Frozen sprites are named after this kind (some kinds share another's).
  const char* frozenName = "";
  // Empty for kinds without a text; GetActorDesc may still add its notes to that.
  const char* desc = "";
};

using A = ActorType;

// clang-format off
constexpr std::array<KindRow, 18> KINDS{{
  //  type           name           heavy  fly    shadow order anim              ticks frozen
  {A::None,        "None",        false, false, true,  400, "tenvane",         7,  "None", ""},
  {A::KissyRat,    "KissyRat",    false, false, false, 400, "kissyrat",        10, "Rat",
   "Simple monsters that kiss you while adjacent, dealing no damage. When their kiss is on cooldown, they will run away from you."},
  {A::Rat,         "Rat",         false, false, false, 400, "rat",             10, "Rat",
   "Simple monsters that deal 1 damage to your barrier when adjacent. When their bite is on cooldown, they will run away from you."},
  {A::Brute,       "Brute",       true,  false, true,  100, "brute",           8,  "Brute",
   "Bounces you two tiles back, dealing no damage."},
  {A::Foxy,        "Foxy",        false, false, true,  300, "foxy",            6,  "Foxy",
   "Pelt you from 2 tiles away with rocks, dealing 1 damage to your barrier. She needs a straight line to do it, and will attempt to keep her distance."},
  {A::Slime,       "Slime",       false, false, false, 200, "Slime_not_flat",  10, "Slime",
   "Bumps you back with their attack, dealing no damage. When you bump them, they flatten and become a springboard."},
  {A::Trickster,   "Trickster",   false, false, true,  600, "trickster",       8,  "Trickster",
   "Will swap places with Welko when they get within 2 tiles."},
  {A::Troggle,     "Troggle",     true,  false, true,  500, "troggle",         8,  "Troggle",
   "Have a basic 1 damage attack. Will 'Warm Up' if they have a direct line to Welko while within 2 tiles. After a turn, they will charge 2 tiles in that direction, killing monsters and damaging Welko."},
  {A::CurseKid,    "CurseKid",    false, false, true,  400, "cursekid",        8,  "CurseKid", ""},
  {A::LordVargas,  "LordVargas",  true,  false, true,  400, "lordvargas",      6,  "LordVargas",
   "Spawns Cinder Squids, which fly, trail flame when bumped and give Welko Smokey Flavor with their bites. Squids are worth no points when killed."},
  {A::Bat,         "Bat",         false, true,  true,  400, "bat",             6,  "Bat",
   "Has a 1 damage melee-range bite, like Rats. They also move 2 tiles per turn."},
  {A::Lich,        "Lich",        false, true,  true,  0,   "lich",            8,  "Lich",
   "Deals 1 point of damage from anywhere within 2 tiles and freezes you for a turn. You take no damage while frozen."},
  {A::Squid,       "Squid",       false, true,  true,  400, "squid",           6,  "demonsquid", ""},
  {A::CinderSquid, "CinderSquid", false, true,  true,  400, "cindersquid",     6,  "demonsquid", ""},
  {A::WaterSquid,  "WaterSquid",  false, false, false, 400, "watersquid",      8,  "WaterSquid", ""},
  {A::Pillar,      "Pillar",      true,  false, false, 400, "castle_pillar",   7,  "Pillar", ""},
  {A::Welko,       "Welko",       false, false, true,  400, "welko",           7,  "Welko", ""},
  {A::Reference,   "Reference",   false, false, true,  400, "tenvane",         7,  "Reference", ""},
}};
// clang-format on

// The row of a named kind, or nullptr for a number that names none.
const KindRow* Find(ActorType type) {
  // Rows are matched by their type and not by position, so they may stand in any order; if a type
  // appeared twice, the first row would win.
  for (const KindRow& row : KINDS)
    if (row.type == type) return &row;
  return nullptr;
}

// The defaults every unnamed number gets.
const KindRow& RowOrDefault(ActorType type) {
  // Static, so the returned reference stays valid after the call, just as one into KINDS does.
  static const KindRow fallback{};
  const KindRow* row = Find(type);
  return row ? *row : fallback;
}

// Plain ASCII comparisons, so the result does not depend on the locale.
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// A space before every capital that directly follows a lower-case letter.
std::string SplitCamelCase(const std::string& input) {
  std::string out;
  for (size_t i = 0; i < input.size(); ++i) {
    // CinderSquid becomes "Cinder Squid". The check of i keeps input[i - 1] in range, and a run of
    // capitals stays together because only a lower-case letter before a capital causes a split.
    if (i > 0 && IsUpper(input[i]) && IsLower(input[i - 1])) out += ' ';
    out += input[i];
  }
  return out;
}

}  // namespace

std::string ActorTypeName(ActorType type) {
  const KindRow* row = Find(type);
  // The decimal text is for output only: ActorTypeFromName knows just the names in the table and
  // does not turn it back into a type.
  return row ? row->name : std::to_string(static_cast<int32_t>(type));
}

std::optional<ActorType> ActorTypeFromName(std::string_view name) {
  // The match is exact and case-sensitive: "CinderSquid" is found, "Cinder Squid" is not. None has
  // a row too, so "None" returns ActorType::None, which differs from the empty result for an
  // unknown name.
  for (const KindRow& row : KINDS)
    if (name == row.name) return row.type;
  return std::nullopt;
}

// None and Reference have rows, so they count as named.
bool IsNamedActorType(int32_t value) { return Find(static_cast<ActorType>(value)) != nullptr; }

bool ActorDef::IsPlayerUnit(ActorType type) { return type == ActorType::Welko; }

// Decided by exclusion, so None, Reference and numbers without a row count as enemies as well. A
// caller that can hold one of these must rule it out first.
bool ActorDef::IsEnemy(ActorType type) { return type != ActorType::Welko && type != ActorType::Pillar; }

bool ActorDef::IsHeavy(ActorType type) { return RowOrDefault(type).heavy; }

bool ActorDef::IsFlying(ActorType type) { return RowOrDefault(type).flying; }

// A number without a row gets true here, whereas it is neither heavy nor flying.
bool ActorDef::HasShadow(ActorType type) { return RowOrDefault(type).shadow; }

std::string ActorDef::GetDefaultActorAnimName(ActorType type) { return RowOrDefault(type).animation; }

int ActorDef::GetAnimTicksPerFrame(ActorType type) { return RowOrDefault(type).ticksPerFrame; }

int ActorDef::GetMonsterTurnOrderPriority(ActorType type, int distance) {
  // A Brute at distance 3 gets 100 + 3 = 103 and a Rat at distance 1 gets 401. The differing bases
  // in the table are 100 apart, so distances from 0 to 99 order kinds of equal base without mixing
  // them with the next base.
  return RowOrDefault(type).turnOrder + distance;
}

std::string ActorDef::GetInitialSpriteName(ActorType type) {
  // The table's animation column is not used: kinds other than Reference share one placeholder.
  return type == ActorType::Reference ? REFERENCE_SPRITE : PLACEHOLDER_SPRITE;
}

namespace {
std::string FrozenName(ActorType type) {
  const KindRow* row = Find(type);
  // The frozen name can differ from the kind's own: KissyRat and Rat both give "Rat", and Squid
  // and CinderSquid both give "demonsquid". Find is used instead of RowOrDefault because the
  // fallback row's frozen name is empty, which would leave the visual name without an ending.
  return row ? row->frozenName : ActorTypeName(type);
}
}  // namespace

std::string ActorDef::GetFrozenVisualName(ActorType type) { return "frozen_" + FrozenName(type); }

std::string ActorDef::GetFrozenCrackedVisualName(ActorType type) {
  // A Rat gives "frozen_cracked_Rat" here and "frozen_Rat" above, so both sprites must exist under
  // the same ending.
  return "frozen_cracked_" + FrozenName(type);
}

// The result is for display and not for lookup, since the added spaces keep a name like "Curse
// Kid" from matching the table.
std::string ActorDef::GetActorName(ActorType type) { return SplitCamelCase(ActorTypeName(type)); }

std::string ActorDef::GetActorDescSimple(ActorType type) { return RowOrDefault(type).desc; }

std::string ActorDef::GetActorDesc(ActorType type) {
  std::string desc = GetActorDescSimple(type);
  // The notes are added heavy first and with no separator, so any space before them has to be part
  // of the note. A kind with an empty text, such as Pillar, gets its note alone.
  if (IsHeavy(type)) desc += HEAVY_NOTE;
  if (IsFlying(type)) desc += FLYING_NOTE;
  return desc;
}
