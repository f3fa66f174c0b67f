/*
 * Hovers the pointer over two items on opposite sides of the screen and follows the one tooltip
 * they share. What is shown is held statically by TooltipShower, not by each item, so moving
 * between items hands it over and every test has to clear it. Times are counted in frames of a
 * sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "PopupFixture.h"
#include "interface/TooltipObject.h"
#include "interface/TooltipShower.h"
#include "platform/TextLabel.h"

namespace {

class TooltipTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    left = MakeShower("Left", {-400, 0, 0}, "Spells recharge on power tiles.");
    right = MakeShower("Right", {400, 0, 0}, "Your barrier.");
    // Gives the new items a frame before a test points at them.
    Frames(1);
  }
  void TearDown() override {
    // Must run before the base class destroys the engine, since the shared tooltip is an object in
    // its scene.
    TooltipShower::DestroyCurrentTooltip();
    PopupFixture::TearDown();
  }
  TooltipShower* MakeShower(const std::string& name, Vec3 at, const std::string& text) {
    Object* o = Object::Create(name);
    // ScreenOf picks the camera by layer, so the item must be on the interface layer for the
    // pointer to land on it.
    o->layer = Layers::UI;
    o->transform.localPosition = at;
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {100, 100, 1};
    auto* shower = o->AddComponent<TooltipShower>();
    shower->hoverUiItem = o->AddComponent<UiItem>();
    shower->textToShow = text;
    return shower;
  }
  void PointAt(TooltipShower* s) { engine->input().FeedPointerMove(ScreenOf(s->object())); }
  TooltipObject* Tooltip() { return TooltipShower::shown().currentTooltip.Get(); }

  TooltipShower* left = nullptr;
  TooltipShower* right = nullptr;
};

TEST_F(TooltipTest, ATooltipAppearsOnlyAfterTheHoverDelay) {
  PointAt(left);
  Frames(18);  // 0.3 s
  EXPECT_EQ(Tooltip(), nullptr);
  // With the 18 frames before, this makes 20, so the delay has to end between 0.3 and 0.33
  // seconds.
  Frames(2);
  ASSERT_NE(Tooltip(), nullptr);
  EXPECT_EQ(Tooltip()->tooltipText->text, "Spells recharge on power tiles.");
  EXPECT_TRUE(left->IsShowingTooltip());
  EXPECT_EQ(Tooltip()->width, 280);
}

TEST_F(TooltipTest, AnEmptyTextShowsNothing) {
  left->textToShow.clear();
  PointAt(left);
  Frames(60);
  EXPECT_EQ(Tooltip(), nullptr);
}

TEST_F(TooltipTest, MovingToAnotherItemRemovesTheTooltipAtOnceAndRestartsTheDelay) {
  PointAt(left);
  Frames(30);
  ASSERT_NE(Tooltip(), nullptr);
  PointAt(right);
  Frames(1);
  EXPECT_EQ(Tooltip(), nullptr);
  // The new item already counts as showing while its delay still runs, before there is a tooltip.
  EXPECT_TRUE(right->IsShowingTooltip());
  // Makes 18 frames on the new item, which is still too early; the 3 after that make 21.
  Frames(17);
  EXPECT_EQ(Tooltip(), nullptr);
  Frames(3);
  ASSERT_NE(Tooltip(), nullptr);
  EXPECT_EQ(Tooltip()->tooltipText->text, "Your barrier.");
  // Leaving the item takes it away.
  engine->input().FeedPointerMove({640, 700});
  Frames(1);
  EXPECT_EQ(Tooltip(), nullptr);
  EXPECT_EQ(TooltipShower::shown().currentShownId, -1);
}

TEST_F(TooltipTest, OnTheLeftHalfTheTooltipIsPushedRightAndStepsAsideUnderThePointer) {
  PointAt(left);
  Frames(20);
  TooltipObject* t = Tooltip();
  ASSERT_NE(t, nullptr);
  Vec3 mouse = Camera::ForLayer(Layers::UI)->ScreenToWorldPoint({ScreenOf(left->object()).x, ScreenOf(left->object()).y, 0});
  EXPECT_TRUE(t->onLeftSide);
  // The offset is one and a half widths: 280 * 1.5 = 420 to the right of the pointer.
  EXPECT_FLOAT_EQ(t->defaultPos.x, mouse.x + 280 * 1.5f);
  t->HandleHover();
  // A hover moves the tooltip two widths aside, 2 * 280 = 560, and the next one brings it back.
  EXPECT_FLOAT_EQ(t->transform().position().x, t->defaultPos.x + 560);
  t->HandleHover();
  EXPECT_FLOAT_EQ(t->transform().position().x, t->defaultPos.x);
}

}  // namespace
