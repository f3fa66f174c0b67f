/*
 * Checks that a health bar and its pips agree. Setup registers a minimal pip template, connects
 * the bar to an ObjectDisplay and starts it at 7 points; the tests then change the points and
 * count how many pips report themselves full.
 */
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "effects/HealthBar.h"
#include "effects/ObjectDisplay.h"
#include "platform/Object.h"
#include "platform/Templates.h"

namespace {

class HealthBarTest : public EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    // Init below looks the template up by this name, so it is registered first.
    Templates::Register("TestPip", [](Object* parent) {
      Object* o = Object::Create("TestPip", parent);
      auto* pip = o->AddComponent<HealthBarPip>();
      pip->healthBarFill = Object::Create("fill", o);
      return o;
    });
    Object* o = Object::Create("bar");
    display = o->AddComponent<ObjectDisplay>();
    display->displayType = DisplayAllignment::FixedWidth;
    bar = o->AddComponent<HealthBar>();
    // Set before Init, because the new pips go into this display.
    bar->pipDisplay = display;
    bar->Init(7, "TestPip", Vec3{0.5f, 0.5f, 1});
  }
  int FullPips() const {
    int n = 0;
    for (HealthBarPip* p : bar->Pips()) n += p->IsFull() ? 1 : 0;
    return n;
  }
  ObjectDisplay* display = nullptr;
  HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, InitMakesFullPipsInTheDisplay) {
  EXPECT_EQ(display->Count(), 7);
  EXPECT_EQ(FullPips(), 7);
  EXPECT_TRUE(bar->IsMax());
  EXPECT_EQ(bar->Pips().front()->transform().localScale, (Vec3{0.5f, 0.5f, 1}));
}

// Values beyond either end stop there: 9 becomes 7 and -3 becomes 0.
TEST_F(HealthBarTest, SetHpIsClampedAndFillsTheFirstPips) {
  struct Case {
    int hp, current, full;
  } cases[] = {{9, 7, 7}, {-3, 0, 0}, {4, 4, 4}, {0, 0, 0}, {7, 7, 7}};
  for (auto& c : cases) {
    bar->SetHp(c.hp);
    EXPECT_EQ(bar->CurrentHp(), c.current) << c.hp;
    EXPECT_EQ(FullPips(), c.full) << c.hp;
  }
  bar->SetHp(3);
  auto pips = bar->Pips();
  for (size_t i = 0; i < pips.size(); ++i) EXPECT_EQ(pips[i]->IsFull(), i < 3) << i;
  // From 3, losing 5 stops at 0 and not -2; the maximum stays 7.
  bar->AdjustHp(-5);
  EXPECT_TRUE(bar->IsDead());
  EXPECT_EQ(bar->MaxHp(), 7);
}

}  // namespace
