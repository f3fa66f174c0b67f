#include <gtest/gtest.h>

#include <string>

#include "EffectsFixture.h"
#include "effects/SimpleAnimator.h"
#include "foundation/Helpers.h"
#include "foundation/Temporary.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

namespace {

class Animator : public EffectsFixture {
 protected:
  SimpleAnimator* Make(const std::string& anim, int ticks, bool loop = true) {
    Object* o = Object::Create("anim");
    renderer = o->AddComponent<SpriteRenderer>();
    SimpleAnimator* a = o->AddComponent<SimpleAnimator>();
    a->SetAnimName(anim);
    a->SetTicksPerFrame(ticks);
    a->SetLoop(loop);
    return a;
  }
  // The sprite shown after each of n frames, as the strip's frame numbers ("0012...").
  std::string Run(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      Frames(1);
      std::string name = renderer->SpriteName();
      out += name.empty() ? '-' : name.back();
    }
    return out;
  }
  SpriteRenderer* renderer = nullptr;
};

TEST_F(Animator, AdvancesOneFrameEveryTicksPerFrameTicks) {
  struct Case {
    int ticks;
    bool loop;
    std::string shown;
  } cases[] = {
      {1, true, "123012301230"},
      {3, true, "001112223330001"},
      {2, false, "0112233333"},
  };
  for (auto& c : cases) {
    Make("fx4", c.ticks, c.loop);
    EXPECT_EQ(Run(int(c.shown.size())), c.shown) << c.ticks << (c.loop ? " loop" : " once");
  }
}

TEST_F(Animator, SingleSpriteNeverAdvances) {
  SimpleAnimator* a = Make("fx1", 1);
  EXPECT_EQ(Run(10), "0000000000");
  EXPECT_EQ(a->Frame(), 0);
}

TEST_F(Animator, QueuedNextAnimationStartsWhenTheCurrentRunsOut) {
  SimpleAnimator* a = Make("fx3", 1, false);
  a->SetNextAnim("fx4", 2);
  // fx3 runs 0 1 2; past its end fx4 is loaded (sprite 0) and plays at 2 ticks.
  std::string shown;
  for (int i = 0; i < 8; ++i) {
    Frames(1);
    shown += a->AnimName() + ":" + renderer->SpriteName().back() + " ";
  }
  EXPECT_EQ(shown, "fx3:1 fx3:2 fx4:0 fx4:0 fx4:1 fx4:1 fx4:2 fx4:2 ");
  EXPECT_EQ(a->TicksPerFrame(), 2);
  EXPECT_TRUE(a->NextAnim().empty());
}

TEST_F(Animator, DuplicatedFrameIsHeldLonger) {
  SimpleAnimator* a = Make("fx4", 1);
  a->DuplicateFrame(1, 3);
  EXPECT_EQ(Run(9), "111230111");
  EXPECT_FLOAT_EQ(a->GetTotalAnimTime(), 6.f / 60);
}

TEST_F(Animator, PauseHoldsAndRandomFrameNeverPicksTheLast) {
  SimpleAnimator* a = Make("fx4", 1);
  Frames(1);
  a->Pause(2);
  EXPECT_EQ(Run(5), "22222");
  a->Unpause();
  EXPECT_EQ(Run(1), "2");  // the frame counter was at 1
  for (int i = 0; i < 200; ++i) {
    a->LoadNewAnim("fx4", true);
    ASSERT_GE(a->Frame(), 0);
    ASSERT_LE(a->Frame(), 2);
  }
}

TEST_F(Animator, ReversedStripPlaysBackwards) {
  SimpleAnimator* a = Make("fx4", 1);
  Frames(1);
  a->SetReverse();
  EXPECT_EQ(renderer->SpriteName().back(), '2');  // frame 1 of 3 2 1 0
  EXPECT_EQ(Run(4), "1032");
}

TEST_F(Animator, AnimationEffectRunsOnceAndGoes) {
  Object* parent = Object::Create("parent");
  SimpleAnimator* a = Helpers::MakeAnimSpriteEffect("fx4", parent, 3, 2, false, 7, Vec3{1, 2, 0});
  ASSERT_NE(a, nullptr);
  Ref<Object> o = a->object();
  EXPECT_EQ(o->name, "fx4");
  EXPECT_EQ(o->parent(), parent);
  EXPECT_EQ(o->transform.localPosition, (Vec3{1, 2, 0}));
  EXPECT_EQ(o->transform.localScale, (Vec3{2, 2, 2}));
  EXPECT_EQ(o->GetComponent<SpriteRenderer>()->sortingOrder, 7);
  ASSERT_NE(o->GetComponent<Temporary>(), nullptr);
  EXPECT_FLOAT_EQ(o->GetComponent<Temporary>()->mLifespan, 12.f / 60);
  Frames(11);
  EXPECT_TRUE(o);
  Frames(2);
  EXPECT_FALSE(o);

  SimpleAnimator* kept = Helpers::MakeAnimSpriteEffect("fx4", parent, 1, 1, true);
  EXPECT_EQ(kept->object()->GetComponent<Temporary>(), nullptr);
}

}  // namespace
