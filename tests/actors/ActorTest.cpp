/*
 * Checks how a single actor changes state and what it shows for it: colour, sprite, animation,
 * child signs and sounds. Actors are created through the fixture without being placed in a cell,
 * and the tests then call them directly. What an actor asks of the outside, such as damage, sounds
 * or releasing the enemy turn, goes through the deps, whose callbacks write to members of the
 * fixture. Two clocks are kept apart: ProcessStatuses moves statuses on by a turn, while Step runs
 * engine frames for animations and timers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../board/StandInDeps.h"
#include "actors/Actor.h"
#include "actors/ActorTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "effects/SimpleAnimator.h"
#include "effects/SpriteEffect.h"
#include "foundation/Helpers.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Session.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/Tween.h"
#include "rules/ActorDef.h"

namespace {

const Color kGrey = Color::FromBytes(0x8E, 0x8E, 0x8E);

// Registers frames name_0, name_1 and so on, then a strip listing them in that order; the tests
// rely on this naming when they expect "rat_0" for a thawed rat.
void AddStrip(const std::string& name, int frames) {
  std::vector<std::string> names;
  for (int i = 0; i < frames; ++i) {
    names.push_back(name + "_" + std::to_string(i));
    Sprites::AddImage(names.back(), Image(2, 2));
  }
  Sprites::AddStrip(name, names);
}

// Looks at direct children only, and skips objects already destroyed but still attached to the
// parent.
std::vector<Object*> ChildrenNamed(const Object* parent, const std::string& name) {
  std::vector<Object*> out;
  for (Transform* t : parent->transform.children())
    if (t->object()->name == name && !t->object()->IsDestroyed()) out.push_back(t->object());
  return out;
}

class ActorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sprite registry is not a member of the fixture, so it would carry one test's images into
    // the next.
    Sprites::Clear();
    Sprites::AddImage(Sprites::PLACEHOLDER, Image(2, 2));
    for (const char* anim : {"rat", "kissyrat", "foxy", "trickster", "lordvargas", "lich", "cursekid", "cindersquid",
                             "watersquid", "welko", "castle_pillar", "Slime_not_flat", "Slime_flat", "troggle",
                             "troggleCharge"})
      AddStrip(anim, 4);
    // Long enough that every Z spawned in a test is still there at its end.
    AddStrip("sleepyZs", 120);
    AddStrip("stunneda", 4);
    AddStrip("damage", 4);
    for (const char* still : {ActorTemplates::SHADOW_SPRITE, ActorTemplates::SMOKEY_FLAVOR_SPRITE, "bat", "frozen_Bat",
                            "frozen_Slime", "frozen_Welko", "frozen_Rat", "frozen_cracked_Rat", "exclamation", "floating_heart"})
      Sprites::AddImage(still, Image(2, 2));
    ActorTemplates::Register();
    EffectTemplates::Register();
    auto& s = deps;
    s.playSound = [this](const std::string& n) { sounds.push_back(n); };
    s.damageWelko = [this](int d) { damage += d; };
    s.pauseEnemyTurn = [this] { ++pauses; };
    s.unpauseEnemyTurn = [this] { ++unpauses; };
    // Reads the member when called, so a test can create the hero after SetUp and still have him
    // found.
    s.welko = [this] { return welko; };
  }

  // Runs whole frames of 1/60 s; the added 0.5 rounds to the nearest count, so 0.65 s is 39 frames
  // even if the product falls a hair short.
  void Step(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) engine.Step(1.0 / 60);
  }
  // An id of -1 takes the next number from the counter, while a saved id such as 40 is used as
  // given. A null result is recorded as a failure but still returned, as ASSERT only works in
  // functions that return void.
  Actor* Make(ActorType type, int id = -1) {
    Actor* a = Actor::CreateActor(type, id, deps.Actors());
    EXPECT_NE(a, nullptr);
    return a;
  }
  static std::string BodySprite(const Actor* a) { return a->spriteRenderer->SpriteName(); }
  // Searches the whole engine, so it tells that some actor got the sign, not which one.
  bool HasSign(const std::string& sprite) const {
    for (SpriteEffect* e : engine.FindObjectsOfType<SpriteEffect>())
      if (e->spriteRenderer && e->spriteRenderer->SpriteName() == sprite) return true;
    return false;
  }

  // Before the session and the engine, so that it outlasts the actors.
  StandInDeps deps;
  Session session;
  Engine engine;
  std::vector<std::string> sounds;
  int damage = 0;
  int pauses = 0;
  int unpauses = 0;
  Actor* welko = nullptr;
};

TEST_F(ActorTest, CreatedMonstersSleepGreyWhileTheHeroAndPillarsAreAwake) {
  Actor* rat = Make(ActorType::Rat);
  EXPECT_EQ(rat->State().enemyState, EnemyState::Sleeping);
  EXPECT_EQ(rat->spriteRenderer->color, kGrey);
  EXPECT_TRUE(rat->simpleAnimator->IsPaused());
  EXPECT_EQ(rat->spriteRenderer->transform().localScale, (Vec3{8, 8, 8}));
  EXPECT_FALSE(rat->shadowSprite->visible);

  Actor* hero = Make(ActorType::Welko);
  EXPECT_EQ(hero->State().enemyState, EnemyState::None);
  EXPECT_EQ(hero->spriteRenderer->color, Color::White());
  EXPECT_FALSE(hero->simpleAnimator->IsPaused());
  EXPECT_TRUE(hero->shadowSprite->visible);
  // The pillar is no enemy, yet it starts as Following, not as None like the hero.
  EXPECT_EQ(Make(ActorType::Pillar)->State().enemyState, EnemyState::Following);
}

TEST_F(ActorTest, IdsCountFromOneAndSavedIdsDoNotAdvanceTheCounter) {
  EXPECT_EQ(Make(ActorType::Rat)->actorId, 1);
  Actor* restored = Make(ActorType::Brute, 40);
  EXPECT_EQ(restored->actorId, 40);
  EXPECT_EQ(restored->object()->name, "Brute 40");
  // 2 and not 41: the given id left the counter where it was.
  EXPECT_EQ(Make(ActorType::Rat)->actorId, 2);
}

TEST_F(ActorTest, WakingUpFollowsOrRestsByKind) {
  struct Case {
    ActorType type;
    EnemyState state;
    int counter;
    Color color;
  };
  const Case cases[] = {
      {ActorType::Rat, EnemyState::Following, 0, Color::White()},
      {ActorType::CurseKid, EnemyState::Following, 0, Color::White()},
      {ActorType::Foxy, EnemyState::OnCooldown, 2, kGrey},
      {ActorType::Trickster, EnemyState::OnCooldown, 2, kGrey},
      {ActorType::LordVargas, EnemyState::OnCooldown, 2, kGrey},
      {ActorType::Lich, EnemyState::OnCooldown, 2, kGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ActorTypeName(c.type));
    Actor* a = Make(c.type);
    // The same order goes to each kind; four of these turn it into a rest of 2 by themselves.
    a->SetEnemyState(EnemyState::Following);
    EXPECT_EQ(a->State().enemyState, c.state);
    EXPECT_EQ(a->State().cooldownCounter, c.counter);
    EXPECT_EQ(a->spriteRenderer->color, c.color);
    // The animation separates the two grey states: it runs in a resting monster and is paused in a
    // sleeping one.
    EXPECT_FALSE(a->simpleAnimator->IsPaused());
  }
  EXPECT_TRUE(HasSign("exclamation"));
}

TEST_F(ActorTest, GoingOnCooldownKeepsAPositiveCounterOrSetsItByKind) {
  Actor* rat = Make(ActorType::Rat);
  rat->SetEnemyState(EnemyState::Following);
  rat->SetEnemyState(EnemyState::OnCooldown);
  EXPECT_EQ(rat->State().cooldownCounter, 3);
  EXPECT_EQ(rat->spriteRenderer->color, kGrey);

  Actor* squid = Make(ActorType::WaterSquid);
  squid->SetEnemyState(EnemyState::Following);
  squid->SetEnemyState(EnemyState::OnCooldown);
  EXPECT_EQ(squid->State().cooldownCounter, 1);

  Actor* bat = Make(ActorType::Bat);
  bat->SetEnemyState(EnemyState::Following);
  // Set before the change of state, since a positive counter survives it; at 0 the kind's own rest
  // would be filled in, as with the 3 of a rat or the 1 of a water squid.
  bat->State().cooldownCounter = 2;
  bat->SetEnemyState(EnemyState::OnCooldown);
  EXPECT_EQ(bat->State().cooldownCounter, 2);
}

// Counts the Zs that start rising over an actor: each beat shows the strip's first frame again.
struct ZWatch {
  // The sprite first seen, kept as the mark of a new beat; it is compared by address.
  const Sprite* first = nullptr;
  // What was shown one engine step ago, null while there were no Zs.
  const Sprite* last = nullptr;
  int beats = 0;
};

TEST_F(ActorTest, ZsRiseEveryZeroPointSevenSecondsOnlyWhileAsleep) {
  Actor* rat = Make(ActorType::Rat);
  ZWatch w;
  auto stepWatching = [&](double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) {
      engine.Step(1.0 / 60);
      auto zs = ChildrenNamed(rat->object(), "sleepyZs");
      SimpleAnimator* anim = zs.empty() ? nullptr : zs[0]->GetComponent<SimpleAnimator>();
      const Sprite* s = anim && anim->spriteRenderer.Get() ? anim->spriteRenderer->sprite.Get() : nullptr;
      if (s && !w.first) w.first = s;
      // Counts a return to the first frame only on the step where it appears, since that frame may
      // stay up for several steps. The very first Z counts too, as first was set just above and
      // last is still null.
      if (s && s == w.first && s != w.last) ++w.beats;
      w.last = s;
    }
  };
  stepWatching(0.65);
  EXPECT_TRUE(ChildrenNamed(rat->object(), "sleepyZs").empty());
  EXPECT_EQ(w.beats, 0);
  stepWatching(1.2);  // 1.85 s asleep: Zs at 0.7 and 1.4 s
  EXPECT_EQ(w.beats, 2);
  auto zs = ChildrenNamed(rat->object(), "sleepyZs");
  ASSERT_EQ(zs.size(), 1u);
  EXPECT_EQ(zs[0]->transform.localPosition, (Vec3{-2, 1.5f, 0}));
  EXPECT_EQ(zs[0]->transform.localEulerAngles, (Vec3{180, 180, 0}));

  rat->SetEnemyState(EnemyState::Following);
  // Long enough for two more beats if the timer still ran.
  stepWatching(2);
  EXPECT_EQ(w.beats, 2);

  // Asleep again: the beat resumes.
  rat->SetEnemyState(EnemyState::Sleeping);
  EXPECT_EQ(rat->spriteRenderer->color, kGrey);
  stepWatching(0.8);
  EXPECT_EQ(w.beats, 3);
}

TEST_F(ActorTest, TheHeroNeverShowsZs) {
  Actor* hero = Make(ActorType::Welko);
  Step(2);
  EXPECT_TRUE(ChildrenNamed(hero->object(), "sleepyZs").empty());
}

TEST_F(ActorTest, AColourFlashTurnsWhiteAgainAfterItsDuration) {
  Actor* hero = Make(ActorType::Welko);
  const Color hit = Helpers::HexToColor("FF8D8D");
  hero->SetColor(hit, 0.5f);
  EXPECT_EQ(hero->spriteRenderer->color, hit);
  Step(0.4);
  EXPECT_EQ(hero->spriteRenderer->color, hit);
  // A second flash restarts the reset.
  hero->SetColor(hit, 0.5f);
  // Now 0.8 s after the first flash: had its reset at 0.5 s stayed in force, the hero would be
  // white here. The 0.2 s that follow bring the second flash to 0.6 s, past its own end.
  Step(0.4);
  EXPECT_EQ(hero->spriteRenderer->color, hit);
  Step(0.2);
  EXPECT_EQ(hero->spriteRenderer->color, Color::White());
}

TEST_F(ActorTest, AStatusAlreadyHeldKeepsTheLongerCount) {
  struct Case {
    int first, second, expected;
  };
  for (const Case& c : {Case{5, 2, 5}, Case{2, 6, 6}}) {
    Actor* rat = Make(ActorType::Rat);
    rat->AddStatus(StatusType::Frozen, c.first);
    rat->AddStatus(StatusType::Frozen, c.second);
    ASSERT_EQ(rat->State().activeStatuses.size(), 1u);
    EXPECT_EQ(rat->State().activeStatuses[0].turnsRemaining, c.expected);
  }
  for (ActorType immune : {ActorType::WaterSquid, ActorType::Pillar}) {
    Actor* a = Make(immune);
    a->AddStatus(StatusType::Frozen, 3);
    EXPECT_FALSE(a->HasActiveStatus(StatusType::Frozen));
  }
}

TEST_F(ActorTest, FrozenBodyCracksOnItsLastTurnAndThawsBackToItsAnimation) {
  Actor* rat = Make(ActorType::Rat);
  // Awake first, so that its animation is running and has something to resume after the thaw.
  rat->SetEnemyState(EnemyState::Following);
  rat->AddStatus(StatusType::Frozen, 2);
  EXPECT_TRUE(rat->IsHeavy());
  EXPECT_TRUE(rat->simpleAnimator->IsPaused());
  EXPECT_EQ(BodySprite(rat), "frozen_Rat");
  // Lets frames pass to show that the paused animator does not draw over the frozen picture.
  Step(0.5);
  EXPECT_EQ(BodySprite(rat), "frozen_Rat");

  // Down from 2 turns to 1, which is when the cracks show; the next call brings it to 0 and
  // removes the status.
  rat->ProcessStatuses();
  EXPECT_EQ(BodySprite(rat), "frozen_cracked_Rat");

  rat->ProcessStatuses();
  EXPECT_FALSE(rat->HasActiveStatus(StatusType::Frozen));
  EXPECT_FALSE(rat->IsHeavy());
  EXPECT_EQ(BodySprite(rat), "rat_0");
  EXPECT_FALSE(rat->simpleAnimator->IsPaused());
}

TEST_F(ActorTest, AThawingSleeperStaysStill) {
  Actor* rat = Make(ActorType::Rat);
  // One turn is already the last, so the body is cracked from the start.
  rat->AddStatus(StatusType::Frozen, 1);
  EXPECT_EQ(BodySprite(rat), "frozen_cracked_Rat");
  rat->ProcessStatuses();
  EXPECT_TRUE(rat->State().activeStatuses.empty());
  EXPECT_TRUE(rat->simpleAnimator->IsPaused());
}

TEST_F(ActorTest, FrozenFlyersDoNotFly) {
  Actor* bat = Make(ActorType::Bat);
  EXPECT_TRUE(bat->IsFlying());
  bat->AddStatus(StatusType::Frozen, 3);
  EXPECT_FALSE(bat->IsFlying());
}

TEST_F(ActorTest, SmokeShowsExactlyWhileSmokeyFlavourLasts) {
  Actor* hero = Make(ActorType::Welko);
  EXPECT_FALSE(hero->smokeyFlavorSprite->visible);
  hero->AddStatus(StatusType::SmokeyFlavor, 2);
  EXPECT_TRUE(hero->smokeyFlavorSprite->visible);
  hero->ProcessStatuses();
  EXPECT_TRUE(hero->smokeyFlavorSprite->visible);
  hero->ProcessStatuses();
  EXPECT_FALSE(hero->smokeyFlavorSprite->visible);
  hero->AddStatus(StatusType::SmokeyFlavor, 3);
  // Taking the status away early has to hide the smoke as well, not just letting it run out.
  hero->RemoveStatus(StatusType::SmokeyFlavor);
  EXPECT_FALSE(hero->smokeyFlavorSprite->visible);
}

TEST_F(ActorTest, StatusesGivenDuringABounceWaitForTheLanding) {
  Actor* rat = Make(ActorType::Rat);
  // Set by hand, as no bounce is really started here; hence the unpause counted later has no
  // matching pause.
  rat->State().bouncing = true;
  int landed = 0;
  rat->bounceEndCallback = [&] { ++landed; };
  rat->AddStatusAfterBouncing(StatusType::Frozen);
  EXPECT_FALSE(rat->HasActiveStatus(StatusType::Frozen));

  rat->BouncingDone();
  EXPECT_FALSE(rat->State().bouncing);
  ASSERT_TRUE(rat->HasActiveStatus(StatusType::Frozen));
  EXPECT_EQ(rat->State().activeStatuses[0].turnsRemaining, 1);
  EXPECT_EQ(unpauses, 1);
  EXPECT_EQ(landed, 1);
  // Frozen makes it heavy, so it lands heavily.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "heavy_land"), 1);
  // The callback belongs to one bounce only.
  rat->BouncingDone();
  EXPECT_EQ(landed, 1);
  // Only the callback is used up by the first landing; the second call of BouncingDone still
  // releases the enemy turn.
  EXPECT_EQ(unpauses, 2);
}

TEST_F(ActorTest, AStunnedMonsterShowsOneSetOfStars) {
  Actor* rat = Make(ActorType::Rat);
  rat->SetStunned();
  rat->SetStunned();
  EXPECT_TRUE(rat->State().stunned);
  ASSERT_TRUE(rat->stunnedAnim);
  EXPECT_EQ(ChildrenNamed(rat->object(), "stunneda").size(), 1u);
  EXPECT_EQ(rat->stunnedAnim->object()->transform.localPosition, (Vec3{0, 2, 0}));
  // Permanent: still there long after its animation ran once.
  Step(2);
  EXPECT_TRUE(rat->stunnedAnim);

  for (ActorType immune : {ActorType::Welko, ActorType::Pillar}) {
    Actor* a = Make(immune);
    a->SetStunned();
    EXPECT_FALSE(a->State().stunned);
    EXPECT_FALSE(a->stunnedAnim);
  }
}

TEST_F(ActorTest, AFlattenedSlimeThawsAndStandsUpStunnedAfterTwoTurnsFlat) {
  Actor* slime = Make(ActorType::Slime);
  slime->AddStatus(StatusType::Frozen, 4);
  slime->SetSlimeFlat(true);
  EXPECT_TRUE(slime->State().slimeFlat);
  EXPECT_FALSE(slime->HasActiveStatus(StatusType::Frozen));
  EXPECT_EQ(slime->simpleAnimator->AnimName(), "Slime_flat");
  EXPECT_EQ(slime->Kind<SlimeState>().flatCounter, 0);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SlimeFlatten"), 1);

  // The counter is set by hand to try both sides of the limit: at 2 the slime stays flat, at 3 it
  // gets up.
  slime->Kind<SlimeState>().flatCounter = 2;
  slime->ProcessStatuses();
  EXPECT_TRUE(slime->State().slimeFlat);

  slime->Kind<SlimeState>().flatCounter = 3;
  slime->ProcessStatuses();
  EXPECT_FALSE(slime->State().slimeFlat);
  EXPECT_EQ(slime->simpleAnimator->AnimName(), "Slime_not_flat");
  EXPECT_TRUE(slime->State().stunned);
}

TEST_F(ActorTest, BitesByKind) {
  // Must exist before the bites: the damage sign is attached to his object.
  welko = Make(ActorType::Welko);

  Actor* kissy = Make(ActorType::KissyRat);
  kissy->SetEnemyState(EnemyState::Following);
  kissy->DoBasicAttack(nullptr);
  EXPECT_EQ(damage, 0);
  EXPECT_EQ(kissy->State().enemyState, EnemyState::OnCooldown);
  EXPECT_TRUE(HasSign("floating_heart"));

  Actor* rat = Make(ActorType::Rat);
  rat->SetEnemyState(EnemyState::Following);
  rat->DoBasicAttack(nullptr);
  EXPECT_EQ(damage, 1);
  EXPECT_EQ(rat->State().enemyState, EnemyState::OnCooldown);
  EXPECT_EQ(rat->State().cooldownCounter, 3);
  EXPECT_EQ(ChildrenNamed(welko->object(), "damage").size(), 1u);

  Actor* kid = Make(ActorType::CurseKid);
  kid->SetEnemyState(EnemyState::Following);
  kid->DoBasicAttack(nullptr);
  // The curse kid takes no rest after its bite, unlike the rat above.
  EXPECT_EQ(kid->State().enemyState, EnemyState::Following);
  EXPECT_EQ(damage, 2);

  Actor* troggle = Make(ActorType::Troggle);
  // It bites from within a charge, and the bite must not end the charge.
  troggle->SetEnemyState(EnemyState::TroggleCharge);
  troggle->DoBasicAttack(nullptr);
  EXPECT_EQ(troggle->State().enemyState, EnemyState::TroggleCharge);
  EXPECT_EQ(troggle->simpleAnimator->AnimName(), "troggleCharge");

  // The frost would block the damage, never the smoke.
  welko->AddStatus(StatusType::Frozen, 2);
  Actor* cinder = Make(ActorType::CinderSquid);
  cinder->SetEnemyState(EnemyState::Following);
  cinder->DoBasicAttack(nullptr);
  EXPECT_TRUE(welko->HasActiveStatus(StatusType::SmokeyFlavor));

  // The full list in order also proves that nothing else here made a sound; the curse kid shares
  // "Bite" with the rat.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Kiss", "Bite", "Bite", "troggleattack", "squidattack"}));
}

TEST_F(ActorTest, DestroyingAnActorStopsItsTweens) {
  Actor* rat = Make(ActorType::Rat);
  Tweens::Move(rat->transform(), Vec3{10, 0, 0}, 1);
  EXPECT_TRUE(engine.tweens().IsTweening(&rat->transform()));
  // Taken before the actor is destroyed, and used afterwards only as a key to look up.
  const void* target = &rat->transform();
  // Immediate, so the tweens must be gone without another engine step.
  Object::DestroyImmediate(rat->object());
  EXPECT_FALSE(engine.tweens().IsTweening(target));
}

}  // namespace
