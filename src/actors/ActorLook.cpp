/*
 * Gives the scale and the sprite and shadow offsets used to draw a kind of actor. The offsets come
 * from a constant table that RowOrDefault scans, with a default row for numbers the table does not
 * list. The scale is the same for all kinds and skips the table. ActorDef.cpp holds the same
 * offsets in its own table, so an edit to one must be repeated in the other to keep them equal.
 */
#include "actors/ActorLook.h"

#include <array>

namespace {

constexpr Vec3 DEFAULT_SHADOW_OFFSET{-0.036f, -0.216f, 0};

// Filled by position; the initializers give an unlisted number no sprite offset and the default
// shadow offset.
struct LookRow {
  ActorType type = ActorType::None;
  Vec3 spriteOffset{};
  Vec3 shadowOffset = DEFAULT_SHADOW_OFFSET;
};

using A = ActorType;
constexpr Vec3 DEF_SHADOW = DEFAULT_SHADOW_OFFSET;  // kinds the table gives no shadow offset

// clang-format off
constexpr std::array<LookRow, 18> LOOKS{{
  //  type           sprite offset        shadow offset
  {A::None,        {0, 0},              DEF_SHADOW},
  {A::KissyRat,    {0.01f, 0.39f},      DEF_SHADOW},
  {A::Rat,         {0.01f, 0.39f},      DEF_SHADOW},
  {A::Brute,       {-0.55f, 2.34f},     {0.06f, -0.301f}},
  {A::Foxy,        {-0.44f, 2.2f},      {0.034f, -0.265f}},
  {A::Slime,       {0.05f, -0.01f},     DEF_SHADOW},
  {A::Trickster,   {0, 2.34f},          {0.008f, -0.284f}},
  {A::Troggle,     {-0.84f, 2.43f},     {0.149f, -0.331f}},
  {A::CurseKid,    {0, 2},              {0, -0.25f}},
  {A::LordVargas,  {0.03f, 1.71f},      {0.008f, -0.216f}},
  {A::Bat,         {0.91f, 1.91f},      {-0.11f, -0.216f}},
  {A::Lich,        {0, 2},              {0.006f, -0.216f}},
  {A::Squid,       {0.22f, 1.85f},      {-0.036f, -0.216f}},
  {A::CinderSquid, {0.22f, 1.85f},      {-0.036f, -0.216f}},
  {A::WaterSquid,  {0.04f, 0.59f},      DEF_SHADOW},
  {A::Pillar,      {0, 0.39f},          DEF_SHADOW},
  {A::Welko,       {0.19f, 1.2f},       {-0.036f, -0.216f}},
  {A::Reference,   {0, 0},              {-0.036f, -0.216f}},
}};
// clang-format on

// The row of a kind; the defaults for a number that names none.
const LookRow& RowOrDefault(ActorType type) {
  // Static, so the returned reference stays valid after the call.
  static const LookRow fallback{};
  for (const LookRow& row : LOOKS)
    if (row.type == type) return row;
  return fallback;
}

}  // namespace

Vec3 ActorLook::GetActorScale(ActorType) { return {ACTOR_SCALE, ACTOR_SCALE, ACTOR_SCALE}; }

Vec3 ActorLook::GetActorSpriteOffset(ActorType type) { return RowOrDefault(type).spriteOffset; }

Vec3 ActorLook::ShadowOffset(ActorType type) { return RowOrDefault(type).shadowOffset; }
