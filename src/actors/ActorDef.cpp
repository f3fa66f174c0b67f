/*
 * Answers what the game asks about a kind of actor, such as its traits, turn order, sprites and
 * texts, from one constant table with a row per named kind. Find scans that table, and the trait
 * getters go through RowOrDefault so that a number without a row still gets defaults. The naming
 * functions call Find directly, because for them a missing row must give the number's digits, not
 * an empty name. Nothing here changes at run time, so the calls need no set order.
 */
#include "actors/ActorDef.h"

#include <array>

namespace {

// The Squid, CinderSquid, Welko and Reference rows spell out these same numbers, so a change here
// does not reach them.
constexpr Vec3 DEFAULT_SHADOW_OFFSET{-0.036f, -0.216f, 0};

// Rows fill this by position, so a field inserted in the middle shifts the values after it in each
// row. The initializers also form the fallback for unnamed numbers: neither heavy nor flying, with
// a shadow. KINDS must declare exactly as many rows as it lists; a larger size would append rows
// of these defaults, whose empty name ActorTypeFromName("") would then match.
struct KindRow {
  ActorType type = ActorType::None;
  const char* name = "";
  bool heavy = false;
  bool flying = false;
  bool shadow = true;
  int turnOrder = ActorDef::DEFAULT_TURN_ORDER;
  const char* animation = ActorDef::PLACEHOLDER_SPRITE;
  int ticksPerFrame = ActorDef::DEFAULT_TICKS_PER_FRAME;
  Vec3 spriteOffset{};
  Vec3 shadowOffset = DEFAULT_SHADOW_OFFSET;
  // Frozen sprites are named after this kind (some kinds share another's).
  const char* frozenName = "";
  // Leave weight and flight out of this text, since GetActorDesc appends those notes from the
  // flags.
  const char* desc = "";
};

using A = ActorType;
constexpr Vec3 DEF_SHADOW = DEFAULT_SHADOW_OFFSET;  // kinds the table gives no shadow offset

// clang-format off
constexpr std::array<KindRow, 18> KINDS{{
  //  type           name           heavy  fly    shadow order anim              ticks sprite offset        shadow offset              frozen
  {A::None,        "None",        false, false, true,  400, "tenvane",         7,  {0, 0},              DEF_SHADOW,                "None", ""},
  {A::KissyRat,    "KissyRat",    false, false, false, 400, "kissyrat",        10, {0.01f, 0.39f},      DEF_SHADOW,                "Rat",
   "Simple monsters that kiss you while adjacent, dealing no damage. When their kiss is on cooldown, they will run away from you."},
  {A::Rat,         "Rat",         false, false, false, 400, "rat",             10, {0.01f, 0.39f},      DEF_SHADOW,                "Rat",
   "Simple monsters that deal 1 damage to your barrier when adjacent. When their bite is on cooldown, they will run away from you."},
  {A::Brute,       "Brute",       true,  false, true,  100, "brute",           8,  {-0.55f, 2.34f},     {0.06f, -0.301f},          "Brute",
   "Bounces you two tiles back, dealing no damage."},
  {A::Foxy,        "Foxy",        false, false, true,  300, "foxy",            6,  {-0.44f, 2.2f},      {0.034f, -0.265f},         "Foxy",
   "Pelt you from 2 tiles away with rocks, dealing 1 damage to your barrier. She needs a straight line to do it, and will attempt to keep her distance."},
  {A::Slime,       "Slime",       false, false, false, 200, "Slime_not_flat",  10, {0.05f, -0.01f},     DEF_SHADOW,                "Slime",
   "Bumps you back with their attack, dealing no damage. When you bump them, they flatten and become a springboard."},
  {A::Trickster,   "Trickster",   false, false, true,  600, "trickster",       8,  {0, 2.34f},          {0.008f, -0.284f},         "Trickster",
   "Will swap places with Welko when they get within 2 tiles."},
  {A::Troggle,     "Troggle",     true,  false, true,  500, "troggle",         8,  {-0.84f, 2.43f},     {0.149f, -0.331f},         "Troggle",
   "Have a basic 1 damage attack. Will 'Warm Up' if they have a direct line to Welko while within 2 tiles. After a turn, they will charge 2 tiles in that direction, killing monsters and damaging Welko."},
  {A::CurseKid,    "CurseKid",    false, false, true,  400, "cursekid",        8,  {0, 2},              {0, -0.25f},               "CurseKid", ""},
  {A::LordVargas,  "LordVargas",  true,  false, true,  400, "lordvargas",      6,  {0.03f, 1.71f},      {0.008f, -0.216f},         "LordVargas",
   "Spawns Cinder Squids, which fly, trail flame when bumped and give Welko Smokey Flavor with their bites. Squids are worth no points when killed."},
  {A::Bat,         "Bat",         false, true,  true,  400, "bat",             6,  {0.91f, 1.91f},      {-0.11f, -0.216f},         "Bat",
   "Has a 1 damage melee-range bite, like Rats. They also move 2 tiles per turn."},
  {A::Lich,        "Lich",        false, true,  true,  0,   "lich",            8,  {0, 2},              {0.006f, -0.216f},         "Lich",
   "Deals 1 point of damage from anywhere within 2 tiles and freezes you for a turn. You take no damage while frozen."},
  {A::Squid,       "Squid",       false, true,  true,  400, "squid",           6,  {0.22f, 1.85f},      {-0.036f, -0.216f},        "demonsquid", ""},
  {A::CinderSquid, "CinderSquid", false, true,  true,  400, "cindersquid",     6,  {0.22f, 1.85f},      {-0.036f, -0.216f},        "demonsquid", ""},
  {A::WaterSquid,  "WaterSquid",  false, false, false, 400, "watersquid",      8,  {0.04f, 0.59f},      DEF_SHADOW,                "WaterSquid", ""},
  {A::Pillar,      "Pillar",      true,  false, false, 400, "castle_pillar",   7,  {0, 0.39f},          DEF_SHADOW,                "Pillar", ""},
  {A::Welko,       "Welko",       false, false, true,  400, "welko",           7,  {0.19f, 1.2f},       {-0.036f, -0.216f},        "Welko", ""},
  {A::Reference,   "Reference",   false, false, true,  400, "tenvane",         7,  {0, 0},              {-0.036f, -0.216f},        "Reference", ""},
}};
// clang-format on

// The row of a named kind, or nullptr for a number that names none.
const KindRow* Find(ActorType type) {
  for (const KindRow& row : KINDS)
    if (row.type == type) return &row;
  return nullptr;
}

// The defaults every unnamed number gets.
const KindRow& RowOrDefault(ActorType type) {
  // Static, because callers receive a reference that must outlive this call.
  static const KindRow fallback{};
  const KindRow* row = Find(type);
  return row ? *row : fallback;
}

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// A space before every capital that directly follows a lower-case letter.
std::string SplitCamelCase(const std::string& input) {
  std::string out;
  for (size_t i = 0; i < input.size(); ++i) {
    // The i > 0 test keeps input[i - 1] in range. "KissyRat" becomes "Kissy Rat" because 'R'
    // follows 'y', while a run of capitals or a string of digits stays whole.
    if (i > 0 && IsUpper(input[i]) && IsLower(input[i - 1])) out += ' ';
    out += input[i];
  }
  return out;
}

}  // namespace

// A number without a row comes back as its decimal digits, so the result is not empty even for an
// unknown kind.
std::string ActorTypeName(ActorType type) {
  const KindRow* row = Find(type);
  return row ? row->name : std::to_string(static_cast<int32_t>(type));
}

// The match is exact and case-sensitive. "None" yields ActorType::None rather than nullopt, and
// the digits ActorTypeName writes for an unnamed number are not read back.
std::optional<ActorType> ActorTypeFromName(std::string_view name) {
  for (const KindRow& row : KINDS)
    if (name == row.name) return row.type;
  return std::nullopt;
}

// None has a row of its own and so counts as named.
bool IsNamedActorType(int32_t value) { return Find(static_cast<ActorType>(value)) != nullptr; }

bool ActorDef::IsPlayerUnit(ActorType type) { return type == ActorType::Welko; }

// Decided by exclusion, so None, Reference and numbers without a row count as enemies too.
bool ActorDef::IsEnemy(ActorType type) { return type != ActorType::Welko && type != ActorType::Pillar; }

bool ActorDef::IsHeavy(ActorType type) { return RowOrDefault(type).heavy; }

bool ActorDef::IsFlying(ActorType type) { return RowOrDefault(type).flying; }

bool ActorDef::HasShadow(ActorType type) { return RowOrDefault(type).shadow; }

Vec3 ActorDef::GetActorScale(ActorType) { return {ACTOR_SCALE, ACTOR_SCALE, ACTOR_SCALE}; }

Vec3 ActorDef::GetActorSpriteOffset(ActorType type) { return RowOrDefault(type).spriteOffset; }

Vec3 ActorDef::ShadowOffset(ActorType type) { return RowOrDefault(type).shadowOffset; }

std::string ActorDef::GetDefaultActorAnimName(ActorType type) { return RowOrDefault(type).animation; }

int ActorDef::GetAnimTicksPerFrame(ActorType type) { return RowOrDefault(type).ticksPerFrame; }

// The kind sets a base and distance orders actors within it: a Brute at distance 3 gets 100 + 3 =
// 103, a Slime at distance 1 gets 201. Bases in the table lie at least 100 apart where they
// differ, so a distance below 100 cannot carry one kind into the next one's band.
int ActorDef::GetMonsterTurnOrderPriority(ActorType type, int distance) {
  return RowOrDefault(type).turnOrder + distance;
}

// Does not read the table's animation; that name comes from GetDefaultActorAnimName.
std::string ActorDef::GetInitialSpriteName(ActorType type) {
  return type == ActorType::Reference ? REFERENCE_SPRITE : PLACEHOLDER_SPRITE;
}

namespace {
// Kinds can share frozen art through their rows: KissyRat and Rat both give "Rat", hence
// "frozen_Rat" and "frozen_cracked_Rat". A number without a row falls back to its digits.
std::string FrozenName(ActorType type) {
  const KindRow* row = Find(type);
  return row ? row->frozenName : ActorTypeName(type);
}
}  // namespace

std::string ActorDef::GetFrozenVisualName(ActorType type) { return "frozen_" + FrozenName(type); }

std::string ActorDef::GetFrozenCrackedVisualName(ActorType type) {
  return "frozen_cracked_" + FrozenName(type);
}

std::string ActorDef::GetActorName(ActorType type) { return SplitCamelCase(ActorTypeName(type)); }

std::string ActorDef::GetActorDescSimple(ActorType type) { return RowOrDefault(type).desc; }

std::string ActorDef::GetActorDesc(ActorType type) {
  // The notes are added even when the row has no text, so a Pillar's description is HEAVY_NOTE
  // alone and a Squid's is FLYING_NOTE alone.
  std::string desc = GetActorDescSimple(type);
  if (IsHeavy(type)) desc += HEAVY_NOTE;
  if (IsFlying(type)) desc += FLYING_NOTE;
  return desc;
}
