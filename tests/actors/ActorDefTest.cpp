/*
 * Pins the fixed facts that ActorDef, ActorLook and the name conversions give out about actor
 * kinds. One table holds the expected number, flags and base turn order of each kind, and several
 * tests loop over it, so a new row is picked up by all of those loops. The other tests cover what
 * a row does not hold: frozen sprites, display names, help texts, and the defaults for numbers
 * that name no kind. No actor or engine is created; the tests only compare what these calls
 * return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/ActorLook.h"
#include "rules/ActorDef.h"

namespace {

using A = ActorType;

// What the rules read of each kind: its number (saved boards and replays store it), whether it is
// an enemy, heavy (bumped only on a floe or a vortex, or by spells), a flier (kept above water, killed
// by a vortex), and its base place in the monsters' turn (lower acts earlier).
struct KindFacts {
  ActorType type;
  int32_t number;
  bool enemy, heavy, flying;
  // The value expected at distance 0, which leaves the base alone.
  int turnOrder;
};

const Vec3 DEF_SHADOW{-0.036f, -0.216f, 0};

// clang-format off
const KindFacts KINDS[] = {
  {A::KissyRat,    1,    true,  false, false, 400},
  {A::Rat,         2,    true,  false, false, 400},
  {A::Brute,       3,    true,  true,  false, 100},
  {A::Foxy,        4,    true,  false, false, 300},
  {A::Slime,       5,    true,  false, false, 200},
  {A::Trickster,   6,    true,  false, false, 600},
  {A::Troggle,     7,    true,  true,  false, 500},
  {A::CurseKid,    8,    true,  false, false, 400},
  {A::LordVargas,  9,    true,  true,  false, 400},
  {A::Bat,         12,   true,  false, true,  400},
  {A::Lich,        13,   true,  false, true,  0},
  {A::Squid,       14,   true,  false, true,  400},
  {A::CinderSquid, 15,   true,  false, true,  400},
  {A::WaterSquid,  20,   true,  false, false, 400},
  {A::Pillar,      21,   false, true,  false, 400},
  {A::Welko,       1001, false, false, false, 400},
  {A::Reference,   2000, true,  false, false, 400},
};
// clang-format on

TEST(ActorDef, WhatTheRulesReadOfEveryKind) {
  for (const KindFacts& k : KINDS) {
    // The assertions are the same lines for each row, so the trace is what tells which kind
    // failed.
    SCOPED_TRACE(ActorTypeName(k.type));
    EXPECT_EQ(static_cast<int32_t>(k.type), k.number);
    EXPECT_EQ(ActorDef::IsEnemy(k.type), k.enemy);
    // Not the opposite of IsEnemy: the pillar is neither an enemy nor a player unit.
    EXPECT_EQ(ActorDef::IsPlayerUnit(k.type), k.type == A::Welko);
    EXPECT_EQ(ActorDef::IsHeavy(k.type), k.heavy);
    EXPECT_EQ(ActorDef::IsFlying(k.type), k.flying);
    EXPECT_EQ(ActorDef::GetMonsterTurnOrderPriority(k.type, 0), k.turnOrder);
  }
}

TEST(ActorDef, EveryKindIsDrawnAtOneScaleFromItsOwnAnimation) {
  for (const KindFacts& k : KINDS) {
    SCOPED_TRACE(ActorTypeName(k.type));
    EXPECT_EQ(ActorLook::GetActorScale(k.type), Vec3(8, 8, 8));
    EXPECT_EQ(ActorDef::GetInitialSpriteName(k.type), k.type == A::Reference ? "PointyHexRef" : "tenvane");
    // Only the reference marker has no animation of its own.
    EXPECT_EQ(ActorDef::GetDefaultActorAnimName(k.type) == ActorDef::PLACEHOLDER_SPRITE, k.type == A::Reference);
  }
}

// Bases are multiples of 100, so among kinds with the same base the nearer one acts first, and a
// distance below 100 can't lift a monster into the next group: a rat 2 away gets 402, still ahead
// of a troggle at 500.
TEST(ActorDef, TurnOrderAddsTheDistance) {
  EXPECT_EQ(ActorDef::GetMonsterTurnOrderPriority(A::Lich, 3), 3);
  EXPECT_EQ(ActorDef::GetMonsterTurnOrderPriority(A::Trickster, 1), 601);
  EXPECT_EQ(ActorDef::GetMonsterTurnOrderPriority(A::Rat, 2), 402);
  EXPECT_EQ(ActorDef::GetMonsterTurnOrderPriority(A::WaterSquid, 0), 400);
}

TEST(ActorDef, NumbersThatNameNoKindGetTheDefaults) {
  // The gaps between the numbers in use, one past the pillar's 21, one before the hero's 1001, and
  // a negative.
  for (int32_t n : {10, 11, 16, 17, 18, 19, 22, 1000, -3}) {
    ActorType t = static_cast<ActorType>(n);
    SCOPED_TRACE(n);
    EXPECT_FALSE(IsNamedActorType(n));
    EXPECT_EQ(ActorDef::GetAnimTicksPerFrame(t), 7);
    EXPECT_EQ(ActorDef::GetMonsterTurnOrderPriority(t, 1), 401);
    EXPECT_EQ(ActorDef::GetDefaultActorAnimName(t), "tenvane");
    EXPECT_EQ(ActorLook::ShadowOffset(t), DEF_SHADOW);
    EXPECT_EQ(ActorLook::GetActorSpriteOffset(t), Vec3());
    // The flags do not all default to false: an unknown number counts as an enemy, though neither
    // heavy nor flying.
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
  // Some kinds share frozen pictures, the two rats one pair, Squid and CinderSquid another, so the
  // sprite name can't simply be built from the kind's name.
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

// A space goes before each inner capital, so a one-word name comes back unchanged.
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
  // Case counts: "Rat" is a kind, "rat" is not.
  EXPECT_EQ(ActorTypeFromName("rat"), std::nullopt);
  EXPECT_EQ(ActorTypeName(static_cast<ActorType>(17)), "17");
}

TEST(ActorDef, HelpTextCarriesTheHeavyAndFlyingNotes) {
  // The note brings its own blank line, so it can be appended to a kind's text as it is; where
  // there is no such text, as for the pillar, the description starts with the two line breaks.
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
  // The notes follow the facts the rules read.
  for (const KindFacts& k : KINDS) {
    // Both directions are checked: a kind with the flag must carry the whole note, and one without
    // it must not.
    const std::string desc = ActorDef::GetActorDesc(k.type);
    EXPECT_EQ(desc.find(heavy) != std::string::npos, k.heavy) << ActorTypeName(k.type);
    EXPECT_EQ(desc.find(flying) != std::string::npos, k.flying) << ActorTypeName(k.type);
  }
  // Every monster of kinds 1 to 13 except the curse kid has its own text.
  for (const KindFacts& k : KINDS)
    EXPECT_EQ(ActorDef::GetActorDescSimple(k.type).empty(),
              k.number > 13 || k.type == A::CurseKid)
        << ActorTypeName(k.type);
}

// "Bump" is the game's verb, not a name: it is only capitalised where a sentence begins.
TEST(ActorDef, HelpTextsCapitaliseBumpOnlyAtTheStartOfASentence) {
  for (const KindFacts& k : KINDS) {
    const std::string desc = ActorDef::GetActorDesc(k.type);
    for (size_t at = desc.find("Bump"); at != std::string::npos; at = desc.find("Bump", at + 1)) {
      // At 0 there is nothing before the word, and at - 1 would wrap round to npos and make the
      // search below start from the end of the text.
      if (at == 0) continue;
      // Skips back over spaces to the last other character: in "water. Bump" it lands on the full
      // stop.
      const size_t before = desc.find_last_not_of(' ', at - 1);
      // A line break counts as a sentence end because the notes follow blank lines. A colon does
      // not.
      const bool startsSentence = before == std::string::npos || std::string(".!?\n").find(desc[before]) != std::string::npos;
      EXPECT_TRUE(startsSentence) << ActorTypeName(k.type) << ": " << desc;
    }
  }
}

}  // namespace
