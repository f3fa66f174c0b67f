#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/ActorDef.h"

namespace {

using A = ActorType;

struct KindFacts {
  ActorType type;
  int32_t number;
  bool enemy, heavy, flying, shadow;
  int turnOrder;
  const char* animation;
  int ticks;
  Vec3 spriteOffset;
  Vec3 shadowOffset;
};

const Vec3 DEF_SHADOW{-0.036f, -0.216f, 0};

// clang-format off
const KindFacts KINDS[] = {
  {A::KissyRat,    1,    true,  false, false, false, 400, "kissyrat",       10, {0.01f, 0.39f},  DEF_SHADOW},
  {A::Rat,         2,    true,  false, false, false, 400, "rat",            10, {0.01f, 0.39f},  DEF_SHADOW},
  {A::Brute,       3,    true,  true,  false, true,  100, "brute",          8,  {-0.55f, 2.34f}, {0.06f, -0.301f}},
  {A::Foxy,        4,    true,  false, false, true,  300, "foxy",           6,  {-0.44f, 2.2f},  {0.034f, -0.265f}},
  {A::Slime,       5,    true,  false, false, false, 200, "Slime_not_flat", 10, {0.05f, -0.01f}, DEF_SHADOW},
  {A::Trickster,   6,    true,  false, false, true,  600, "trickster",      8,  {0, 2.34f},      {0.008f, -0.284f}},
  {A::Troggle,     7,    true,  true,  false, true,  500, "troggle",        8,  {-0.84f, 2.43f}, {0.149f, -0.331f}},
  {A::CurseKid,    8,    true,  false, false, true,  400, "cursekid",       8,  {0, 2},          {0, -0.25f}},
  {A::LordVargas,  9,    true,  true,  false, true,  400, "lordvargas",     6,  {0.03f, 1.71f},  {0.008f, -0.216f}},
  {A::Bat,         12,   true,  false, true,  true,  400, "bat",            6,  {0.91f, 1.91f},  {-0.11f, -0.216f}},
  {A::Lich,        13,   true,  false, true,  true,  0,   "lich",           8,  {0, 2},          {0.006f, -0.216f}},
  {A::Squid,       14,   true,  false, true,  true,  400, "squid",          6,  {0.22f, 1.85f},  DEF_SHADOW},
  {A::CinderSquid, 15,   true,  false, true,  true,  400, "cindersquid",    6,  {0.22f, 1.85f},  DEF_SHADOW},
  {A::WaterSquid,  20,   true,  false, false, false, 400, "watersquid",     8,  {0.04f, 0.59f},  DEF_SHADOW},
  {A::Pillar,      21,   false, true,  false, false, 400, "castle_pillar",  7,  {0, 0.39f},      DEF_SHADOW},
  {A::Welko,       1001, false, false, false, true,  400, "welko",          7,  {0.19f, 1.2f},   DEF_SHADOW},
  {A::Reference,   2000, true,  false, false, true,  400, "tenvane",        7,  {0, 0},          DEF_SHADOW},
};
// clang-format on

TEST(ActorDef, FactsOfEveryKind) {
  for (const KindFacts& k : KINDS) {
    SCOPED_TRACE(ActorTypeName(k.type));
    EXPECT_EQ(static_cast<int32_t>(k.type), k.number);
    EXPECT_EQ(ActorDef::IsEnemy(k.type), k.enemy);
    EXPECT_EQ(ActorDef::IsPlayerUnit(k.type), k.type == A::Welko);
    EXPECT_EQ(ActorDef::IsHeavy(k.type), k.heavy);
    EXPECT_EQ(ActorDef::IsFlying(k.type), k.flying);
    EXPECT_EQ(ActorDef::HasShadow(k.type), k.shadow);
    EXPECT_EQ(ActorDef::GetMonsterTurnOrderPriority(k.type, 0), k.turnOrder);
    EXPECT_EQ(ActorDef::GetDefaultActorAnimName(k.type), k.animation);
    EXPECT_EQ(ActorDef::GetAnimTicksPerFrame(k.type), k.ticks);
    EXPECT_EQ(ActorDef::GetActorSpriteOffset(k.type), k.spriteOffset);
    EXPECT_EQ(ActorDef::ShadowOffset(k.type), k.shadowOffset);
    EXPECT_EQ(ActorDef::GetActorScale(k.type), Vec3(8, 8, 8));
    EXPECT_EQ(ActorDef::GetInitialSpriteName(k.type), k.type == A::Reference ? "PointyHexRef" : "tenvane");
  }
}

TEST(ActorDef, TurnOrderAddsTheDistance) {
  EXPECT_EQ(ActorDef::GetMonsterTurnOrderPriority(A::Lich, 3), 3);
  EXPECT_EQ(ActorDef::GetMonsterTurnOrderPriority(A::Trickster, 1), 601);
  EXPECT_EQ(ActorDef::GetMonsterTurnOrderPriority(A::Rat, 2), 402);
  EXPECT_EQ(ActorDef::GetMonsterTurnOrderPriority(A::WaterSquid, 0), 400);
}

TEST(ActorDef, NumbersThatNameNoKindGetTheDefaults) {
  for (int32_t n : {10, 11, 16, 17, 18, 19, 22, 1000, -3}) {
    ActorType t = static_cast<ActorType>(n);
    SCOPED_TRACE(n);
    EXPECT_FALSE(IsNamedActorType(n));
    EXPECT_EQ(ActorDef::GetAnimTicksPerFrame(t), 7);
    EXPECT_EQ(ActorDef::GetMonsterTurnOrderPriority(t, 1), 401);
    EXPECT_EQ(ActorDef::GetDefaultActorAnimName(t), "tenvane");
    EXPECT_EQ(ActorDef::ShadowOffset(t), DEF_SHADOW);
    EXPECT_EQ(ActorDef::GetActorSpriteOffset(t), Vec3());
    EXPECT_TRUE(ActorDef::IsEnemy(t));
    EXPECT_FALSE(ActorDef::IsHeavy(t));
    EXPECT_FALSE(ActorDef::IsFlying(t));
    EXPECT_EQ(ActorDef::GetActorDesc(t), "");
  }
  for (int32_t n : {21, 1001, 2000}) EXPECT_EQ(ActorDef::GetAnimTicksPerFrame(static_cast<ActorType>(n)), 7);
}

TEST(ActorDef, FrozenSpriteNames) {
  struct Case {
    ActorType type;
    const char* frozen;
    const char* cracked;
  };
  const Case cases[] = {
      {A::KissyRat, "frozen_Rat", "frozen_cracked_Rat"},
      {A::Rat, "frozen_Rat", "frozen_cracked_Rat"},
      {A::Brute, "frozen_Brute", "frozen_cracked_Brute"},
      {A::LordVargas, "frozen_LordVargas", "frozen_cracked_LordVargas"},
      {A::Squid, "frozen_demonsquid", "frozen_cracked_demonsquid"},
      {A::CinderSquid, "frozen_demonsquid", "frozen_cracked_demonsquid"},
      {A::WaterSquid, "frozen_WaterSquid", "frozen_cracked_WaterSquid"},
      {A::Welko, "frozen_Welko", "frozen_cracked_Welko"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActorDef::GetFrozenVisualName(c.type), c.frozen);
    EXPECT_EQ(ActorDef::GetFrozenCrackedVisualName(c.type), c.cracked);
  }
}

TEST(ActorDef, DisplayNamesSplitTheEnumerationName) {
  EXPECT_EQ(ActorDef::GetActorName(A::KissyRat), "Kissy Rat");
  EXPECT_EQ(ActorDef::GetActorName(A::LordVargas), "Lord Vargas");
  EXPECT_EQ(ActorDef::GetActorName(A::CinderSquid), "Cinder Squid");
  EXPECT_EQ(ActorDef::GetActorName(A::Welko), "Welko");
}

TEST(ActorDef, NamesAndKindsConvertBothWays) {
  for (const KindFacts& k : KINDS) {
    EXPECT_TRUE(IsNamedActorType(k.number));
    EXPECT_EQ(ActorTypeFromName(ActorTypeName(k.type)), k.type);
  }
  EXPECT_EQ(ActorTypeFromName("None"), A::None);
  EXPECT_EQ(ActorTypeFromName("rat"), std::nullopt);
  EXPECT_EQ(ActorTypeName(static_cast<ActorType>(17)), "17");
}

TEST(ActorDef, HelpTextCarriesTheHeavyAndFlyingNotes) {
  const std::string heavy =
      "\n\nHEAVY: Heavy monsters can't be bumped unless they're on a FLOE or a VORTEX, or with spells.";
  const std::string flying =
      "\n\nFLYING: Flying monsters cannot be bumped into the water unless frozen, but they will be killed "
      "instantly if knocked into a VORTEX";
  EXPECT_EQ(ActorDef::GetActorDesc(A::Squid), flying);
  EXPECT_EQ(ActorDef::GetActorDesc(A::Pillar), heavy);
  EXPECT_EQ(ActorDef::GetActorDesc(A::Brute), "Bounces you two tiles back, dealing no damage." + heavy);
  EXPECT_EQ(ActorDef::GetActorDesc(A::Bat),
            "Has a 1 damage melee-range bite, like Rats. They also move 2 tiles per turn." + flying);
  EXPECT_EQ(ActorDef::GetActorDesc(A::Welko), "");
  EXPECT_EQ(ActorDef::GetActorDescSimple(A::CurseKid), "");
  EXPECT_EQ(ActorDef::GetActorDescSimple(A::Lich),
            "Deals 1 point of damage from anywhere within 2 tiles and freezes you for a turn. You take no "
            "damage while frozen.");
  // Every monster of kinds 1 to 13 except the curse kid has its own text.
  for (const KindFacts& k : KINDS)
    EXPECT_EQ(ActorDef::GetActorDescSimple(k.type).empty(),
              k.number > 13 || k.type == A::CurseKid)
        << ActorTypeName(k.type);
}

}  // namespace
