/*
 * Covers three looping effects that swing a scale, a position or a text colour between a resting
 * value and an end value. Each test lets the effect run for part of a swing, checks the value
 * reached, then deactivates the object and expects the exact resting value back.
 */
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "effects/PingPongMover.h"
#include "effects/PingPongScaler.h"
#include "effects/PingPongTextFader.h"
#include "platform/Object.h"
#include "platform/TextLabel.h"

namespace {

class PingPong : public EffectsFixture {};

TEST_F(PingPong, ScalerPulsesAndDeactivatedReturnsToItsStartScale) {
  Object* o = Object::Create("pulse");
  o->transform.localScale = Vec3{2, 2, 1};
  auto* s = o->AddComponent<PingPongScaler>();
  Frames(30);  // half-way up: 2 × 1.05
  EXPECT_NEAR(o->transform.localScale.x, 2.1f, 1e-3);
  EXPECT_NEAR(o->transform.localScale.z, 1.05f, 1e-3);
  Frames(60);  // yo-yo: at the top after 1 s, half-way down again at 1.5 s
  EXPECT_NEAR(o->transform.localScale.x, 2.1f, 1e-3);
  o->SetActive(false);
  EXPECT_EQ(o->transform.localScale, (Vec3{2, 2, 1}));
  Frames(20);
  EXPECT_EQ(o->transform.localScale, (Vec3{2, 2, 1}));

  // New values mid-pulse keep the resting scale.
  o->SetActive(true);
  Frames(20);
  // The pulse is interrupted away from rest. SetValues must go back to (2, 2, 1) before starting
  // again, or the new pulse would grow from an enlarged scale.
  s->SetValues(Vec3{1.5f, 1.5f, 1}, 0.5f, Ease::Linear);
  EXPECT_EQ(o->transform.localScale, (Vec3{2, 2, 1}));
  // Half a second, the new duration, reaches the top: 2 × 1.5 = 3.
  Frames(30);
  EXPECT_NEAR(o->transform.localScale.x, 3.f, 1e-3);
  s->PauseTween();
  EXPECT_EQ(o->transform.localScale, (Vec3{2, 2, 1}));
}

TEST_F(PingPong, MoverStopsWithTheGameAndRestoresItsPlace) {
  Object* o = Object::Create("bob");
  // Inactive during setup, so the mover starts with this place and offset when activated.
  o->SetActive(false);
  o->transform.localPosition = Vec3{1, 1, 0};
  auto* m = o->AddComponent<PingPongMover>();
  m->offset = Vec3{0, 2, 0};
  o->SetActive(true);
  Frames(30);
  EXPECT_NEAR(o->transform.localPosition.y, 2.f, 1e-3);
  // With time stopped, ten frames leave y at 2, half-way along the offset from 1 to 3.
  engine.timeScale = 0;
  Frames(10);
  engine.timeScale = 1;
  EXPECT_NEAR(o->transform.localPosition.y, 2.f, 1e-3);
  o->SetActive(false);
  EXPECT_EQ(o->transform.localPosition, (Vec3{1, 1, 0}));
}

TEST_F(PingPong, TextFaderFadesAndRestoresItsColour) {
  Object* o = Object::Create("fade");
  // Both colours have to be in place before the fade starts on activation.
  o->SetActive(false);
  auto* label = o->AddComponent<TextLabel>();
  label->color = Color{1, 0, 0, 1};
  auto* f = o->AddComponent<PingPongTextFader>();
  f->endColor = Color{1, 0, 0, 0};
  o->SetActive(true);
  Frames(30);
  // The fade uses the tween library's default easing.
  EXPECT_NEAR(label->color.a, 1 - EaseValue(kDefaultEase, 0.5f), 1e-3);
  o->SetActive(false);
  EXPECT_EQ(label->color, (Color{1, 0, 0, 1}));
}

}  // namespace
