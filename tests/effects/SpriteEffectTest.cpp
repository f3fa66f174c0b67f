/*
 * Spawns single-sprite effects through the helper and checks their look, movement, fade and
 * lifetime. The lifetime given at creation removes the object, while movement and fade are started
 * separately afterwards and run side by side.
 */
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "effects/SpriteEffect.h"
#include "foundation/Helpers.h"
#include "platform/Object.h"

namespace {

class SpriteEffectTest : public EffectsFixture {};

TEST_F(SpriteEffectTest, StillSpriteEffectRisesAndGoes) {
  SpriteEffect* e = Helpers::MakeSpriteEffect("fx4_0", Color{1, 0, 0, 1}, 1.0f, Vec3{3, 4, 0}, 40);
  ASSERT_NE(e, nullptr);
  Ref<Object> o = e->object();
  EXPECT_EQ(o->transform.localScale, Vec3::One());  // zero scale means one
  EXPECT_EQ(o->transform.position(), (Vec3{3, 4, 0}));
  EXPECT_EQ(e->spriteRenderer->SpriteName(), "fx4_0");
  EXPECT_EQ(e->spriteRenderer->sortingOrder, 40);
  EXPECT_EQ(e->spriteRenderer->color, (Color{1, 0, 0, 1}));
  // The floating signs: up 2 units in 1 second, linear.
  e->DoSpriteMovement(SpriteMovement::Move, 1, Ease::Linear, Vec3{3, 6, 0});
  e->DoFade(0.5f, Ease::Linear);
  // At 0.25 s the rise from 4 to 6 has reached 4.5, and the 0.5 s fade is half done.
  Frames(15);
  EXPECT_NEAR(o->transform.position().y, 4.5f, 1e-3);
  EXPECT_NEAR(e->spriteRenderer->color.a, 0.5f, 1e-3);
  // Alive at 59 frames and gone by 61, around its lifetime of 1 s.
  Frames(44);
  EXPECT_TRUE(o);
  Frames(2);
  EXPECT_FALSE(o);
}

TEST_F(SpriteEffectTest, SpinAddsAFullTurn) {
  SpriteEffect* e = Helpers::MakeSpriteEffect("fx4_0", Color::White(), 2, Vec3{}, 0, Vec3{2, 2, 2});
  EXPECT_EQ(e->transform().localScale, (Vec3{2, 2, 2}));
  e->transform().localEulerAngles.z = 30;
  // The turn is added to the starting angle and not wrapped: 30 + 360 = 390. The 2 s lifetime
  // outlasts it.
  e->DoSpriteMovement(SpriteMovement::Spin, 0.5f, Ease::Linear);
  Frames(31);
  EXPECT_NEAR(e->transform().localEulerAngles.z, 390, 1e-3);
}

}  // namespace
