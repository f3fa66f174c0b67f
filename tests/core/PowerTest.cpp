// Dealing the spells: a fresh match's five buttons, and the two bags that carry over from match
// to match so that successive matches cycle through every spell.
#include <gtest/gtest.h>

#include "foundation/InterfaceScale.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/TextLabel.h"

#include <algorithm>
#include <tuple>
#include <set>
#include <string>
#include <vector>

#include "sim/AppCommon.h"
#include "content/MatchHud.h"
#include "content/SpellButtons.h"
#include "core/Game.h"
#include "core/Power.h"
#include "core/PowerManager.h"
#include "foundation/Helpers.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/UiItem.h"
#include "platform/UiSystem.h"

namespace {
// Builds a real match scene and reads the dealt buttons from PowerManager. The session is declared
// before the engine, so it is constructed first and destroyed last.
class PowerDealFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    App::RegisterContent(App::NoReplays());
    SaveManager::DeleteAll();
    // This has to follow DeleteAll, which would wipe it.
    SaveManager::SetInt("currentRank", 5);
    Engine::RegisterScene("power-test", [] { MatchHud::BuildScene(App::NoReplays()); });
  }
  // One match's buttons, as dealt at its start.
  std::vector<Power*> NewMatch() {
    // Each call loads the scene again and runs one frame before reading the slots: 0 to 2 are the
    // basic buttons, 3 the ultimate and 4 the rune. The pointers are raw, so use them before the
    // next call.
    engine.LoadSceneNow("power-test");
    engine.Step(1.0 / 60);
    std::vector<Power*> out;
    for (auto& r : PowerManager::Instance().powers) out.push_back(r.Get());
    return out;
  }
  Session session;
  Engine engine;
};

bool IsBasic(PowerType t) {
  auto all = Power::GetBasicPowers();
  return std::find(all.begin(), all.end(), t) != all.end();
}
}  // namespace

TEST_F(PowerDealFixture, FreshMatchHasThreeBasicsAChargingUltimateAndAFourthRune) {
  for (unsigned seed : {1u, 2u, 3u, 7u, 11u, 42u}) {
    Helpers::rng.seed(seed);
    std::vector<Power*> p = NewMatch();
    ASSERT_EQ(p.size(), 5u) << "seed " << seed;
    std::set<PowerType> kinds;
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(p[size_t(i)]);
      EXPECT_EQ(p[size_t(i)]->Class(), PowerClass::Basic);
      EXPECT_EQ(p[size_t(i)]->Mode(), PowerMode::Ready);
      EXPECT_TRUE(IsBasic(p[size_t(i)]->Type()));
      kinds.insert(p[size_t(i)]->Type());
    }
    EXPECT_EQ(kinds.size(), 3u) << "seed " << seed;
    EXPECT_EQ(p[3]->Class(), PowerClass::Ultimate);
    EXPECT_EQ(p[3]->Mode(), PowerMode::Cooldown);
    // The ultimate charges from the table's full count: Gale 6 power tiles, Blast and
    // Abomination 5.
    EXPECT_EQ(p[3]->Cooldown(), p[3]->Type() == PowerType::Gale ? 6 : 5) << PowerTypeName(p[3]->Type());
    EXPECT_EQ(p[3]->UpSpriteName(), "hud_skillicon_" + PowerTypeName(p[3]->Type()) + "_dark");
    EXPECT_EQ(p[4]->Class(), PowerClass::Candy);
    EXPECT_TRUE(IsBasic(p[4]->Type()));
    EXPECT_FALSE(kinds.count(p[4]->Type())) << "the rune repeats a basic spell, seed " << seed;
    EXPECT_EQ(p[4]->UpSpriteName(), Power::GetCandySprite(p[4]->Type()));
  }
}

TEST_F(PowerDealFixture, BagsCycleEverySpellAcrossMatches) {
  for (unsigned seed : {1u, 5u, 9u}) {
    Helpers::rng.seed(seed);
    Power::NextPowerTypes().clear();
    Power::NextUltimateTypes().clear();
    // Each match draws four basic spells (three buttons and the rune): the first six draws of
    // the run, over two matches, are every basic spell once.
    std::vector<PowerType> draws;
    std::vector<PowerType> ultimates;
    std::set<PowerType> basicsOverSix;
    for (int match = 0; match < 6; ++match) {
      std::vector<Power*> p = NewMatch();
      ASSERT_EQ(p.size(), 5u);
      for (int i : {0, 1, 2, 4}) draws.push_back(p[size_t(i)]->Type());
      for (int i : {0, 1, 2}) basicsOverSix.insert(p[size_t(i)]->Type());
      ultimates.push_back(p[3]->Type());
    }
    std::set<PowerType> firstSix(draws.begin(), draws.begin() + 6);
    EXPECT_EQ(firstSix.size(), 6u) << "seed " << seed;
    EXPECT_EQ(basicsOverSix.size(), 6u) << "seed " << seed;
    for (size_t start : {size_t(0), size_t(3)}) {
      std::set<PowerType> three(ultimates.begin() + long(start), ultimates.begin() + long(start) + 3);
      EXPECT_EQ(three.size(), 3u) << "seed " << seed << ", matches " << start + 1 << "-" << start + 3;
    }
  }
}

TEST_F(PowerDealFixture, ButtonsCarryTheirKeysOnDesktopAndTheUltimateIsEasierToHit) {
  std::vector<Power*> p = NewMatch();
  ASSERT_EQ(p.size(), 5u);
  for (const char* key : {"Q", "W", "E", "R", "T"}) {
    // Only shown objects are found.
    Object* hint = engine.FindObject(std::string("Hotkey ") + key);
    EXPECT_EQ(hint && hint->activeInHierarchy(), !SaveManager::IsMobileBuild()) << key;
  }
  Camera* ui = Camera::ForLayer(Layers::UI);
  ASSERT_TRUE(ui);
  // A press this far to the side of a button's centre still hits the ultimate, not a basic one.
  const float aside = 0.5f * (Power::TOUCH_RADIUS + Power::ULTIMATE_TOUCH_RADIUS);
  // The offset runs along y and lies midway between the two touch radii: with radii of 40 and 60,
  // say, a press 50 away misses a basic button but hits the ultimate.
  auto itemBeside = [&](Power* power) {
    Vec3 centre = power->object()->transform.position();
    Vec3 screen = ui->WorldToScreenPoint(centre + Vec3{0, aside, 0});
    return engine.ui().ItemAt({screen.x, screen.y});
  };
  EXPECT_EQ(itemBeside(p[3]), p[3]->uiItem.Get());
  EXPECT_NE(itemBeside(p[0]), p[0]->uiItem.Get());
}

// The hints under the buttons name the controller's buttons while it is the last thing used,
// and the keys again once a key is pressed.
TEST_F(PowerDealFixture, ButtonHintsFollowTheLastDeviceUsed) {
  // A touch build shows no hints under its buttons.
  if (SaveManager::IsMobileBuild()) GTEST_SKIP();
  NewMatch();
  auto hints = [&] {
    std::string out;
    for (const char* key : {"Q", "W", "E", "R", "T", "Esc"})
      if (Object* hint = engine.FindObject(std::string("Hotkey ") + key))
        if (auto* l = hint->GetComponent<TextLabel>()) out += l->text + " ";
    return out;
  };
  engine.Step(1.0 / 60);
  EXPECT_EQ(hints(), "Q W E R T Esc ");
  engine.input().FeedControllerButton(ControllerButton::DpadUp, true);
  engine.Step(1.0 / 60);
  EXPECT_EQ(hints(), "X Y LB RB RT Start ");
  engine.input().FeedControllerButton(ControllerButton::DpadUp, false);
  engine.input().FeedKey(Key::LeftShift, true);
  engine.Step(1.0 / 60);
  EXPECT_EQ(hints(), "Q W E R T Esc ");
}

TEST_F(PowerDealFixture, SpellRowKeepsClearOfTheBarrierAndThePadOnEveryScreenShape) {
  NewMatch();
  // Width, height and interface scale.
  for (auto [w, h, percent] : std::vector<std::tuple<int, int, int>>{{1280, 720, 100},
                                                                      {960, 720, 100},
                                                                      {1920, 1080, 100},
                                                                      {800, 720, 100},
                                                                      {2560, 1080, 100},
                                                                      {1024, 768, 150},
                                                                      {1280, 720, 150},
                                                                      {1024, 768, 125}}) {
    engine.screenWidth = w;
    engine.screenHeight = h;
    InterfaceScale::SetPercent(percent);
    engine.Step(1.0 / 60);
    Object* row = engine.FindObject("Spells");
    Object* barrier = engine.FindObject("Barrier");
    Object* pad = engine.FindObject("DirectionPad");
    ASSERT_TRUE(row && barrier && pad);
    const Vec3 at = row->transform.localPosition;
    const float k = row->transform.localScale.x;
    float rowLeft = at.x - SpellButtons::ROW_LEFT * k;
    float rowRight = at.x + SpellButtons::ROW_RIGHT * k;
    // The barrier panel is 270 by 60 about its centre; the pad's arrows reach 86 from its centre.
    // Where the bottom edge has no room for the row beside the barrier, the barrier stands over
    // it: above the highest of the row's pictures under it.
    const Vec3 b = barrier->transform.localPosition;
    float topUnderBarrier = -1e9f;
    for (SpriteRenderer* r : row->GetComponentsInChildren<SpriteRenderer>(false))
      if (const Sprite* sp = r->sprite) {
        const Vec3 p = r->transform().position(), scale = r->transform().lossyScale();
        const float halfWidth = sp->WidthUnits() * scale.x / 2;
        if (p.x + halfWidth > b.x - 135 && p.x - halfWidth < b.x + 135)
          topUnderBarrier = std::max(topUnderBarrier, p.y + sp->HeightUnits() * (1 - sp->pivot.y) * scale.y);
      }
    if (b.y - 30 < topUnderBarrier) {
      EXPECT_GT(rowLeft, b.x + 135) << w << "x" << h;
    }
    EXPECT_GE(rowLeft, -InterfaceScale::LayoutHalfWidth() - 1) << w << "x" << h;
    EXPECT_LT(rowRight, pad->transform.localPosition.x - 86) << w << "x" << h;
    // At its full size on 16:9 and wider at every scale; on 4:3 a little smaller (82 % at 100 %,
    // 76 % at 150 %, where the direction pad leaves it 438 of the screen's 640 units).
    EXPECT_GT(k, 0.75f) << w << "x" << h << " at " << percent;
    if (w * 9 >= h * 16) {
      EXPECT_FLOAT_EQ(k, 1) << w << "x" << h << " at " << percent;
    }
  }
  InterfaceScale::SetPercent(100);
}
