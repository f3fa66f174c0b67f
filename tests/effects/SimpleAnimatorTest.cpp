#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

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

// The first engine frame already counts as a tick, so the opening sprite shows one frame less than
// the others: with 3 ticks the run starts 00 and not 000. Without looping the last sprite stays.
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

// Frame 1 appears three times in all, not three extra times. The strip becomes 0 1 1 1 2 3, six
// frames of one tick each, hence 6 / 60 s.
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
  // The frame index is kept while the order of sprites flips, so playback continues from index 1
  // with 1, 0 and then wraps to 3.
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
  // Four frames of 3 ticks are 12 ticks, or 0.2 s: the effect is alive after 11 frames and gone
  // after 13.
  EXPECT_FLOAT_EQ(o->GetComponent<Temporary>()->mLifespan, 12.f / 60);
  Frames(11);
  EXPECT_TRUE(o);
  Frames(2);
  EXPECT_FALSE(o);

  // A looping effect has no end to time, so it gets no Temporary.
  SimpleAnimator* kept = Helpers::MakeAnimSpriteEffect("fx4", parent, 1, 1, true);
  EXPECT_EQ(kept->object()->GetComponent<Temporary>(), nullptr);
}

// A component whose per-frame step runs one action on chosen frames (counted from 1).
class Script : public Component {
 public:
  std::map<int, std::function<void()>> at;
  int frame = 0;
  void Update() override {
    if (auto it = at.find(++frame); it != at.end()) it->second();
  }
};

// The animator catches up only when read: what a step earlier in the frame reads is the last
// frame's picture, a step later in the frame reads this frame's.
TEST_F(Animator, StepsBeforeAndAfterItInTheFrameReadItAsSteppingEveryFrameWould) {
  for (int ticks : {1, 3}) {
    std::string early, late;
    Script* before = Object::Create("before")->AddComponent<Script>();
    Make("fx4", ticks);
    Script* after = Object::Create("after")->AddComponent<Script>();
    for (int f = 1; f <= 8; ++f) {
      before->at[f] = [&] { early += renderer->SpriteName().back(); };
      after->at[f] = [&] { late += renderer->SpriteName().back(); };
    }
    Frames(8);
    EXPECT_EQ(early, ticks == 1 ? "01230123" : "00011122") << ticks;
    EXPECT_EQ(late, ticks == 1 ? "12301230" : "00111222") << ticks;
  }
}

// Going out of play and back, being switched off, a picture set from outside, a new frame time
// and the animator's own end: read once at the end, each run shows what reading it after every
// frame shows, and the hand-counted picture where given.
TEST_F(Animator, ReadOnlyAtTheEndItShowsWhatReadingEveryFrameShows) {
  struct Case {
    std::string name;
    int ticks;
    // What steps before (true) or after it in the frame do, by frame.
    std::vector<std::tuple<int, bool, std::function<void(SimpleAnimator*)>>> events;
    int frames;
    std::string shown;  // the last picture's frame number, "" when not counted by hand
  };
  auto off = [](SimpleAnimator* a) { a->object()->SetActive(false); };
  auto on = [](SimpleAnimator* a) { a->object()->SetActive(true); };
  auto outside = [](SimpleAnimator* a) { a->spriteRenderer->SetSprite("fx1_0"); };
  Case cases[] = {
      {"out of play before its step", 1, {{3, true, off}, {6, true, on}}, 7, "0"},
      {"out of play after its step", 1, {{3, false, off}, {6, false, on}}, 7, "0"},
      {"switched off and on", 2,
       {{2, true, [](SimpleAnimator* a) { a->SetEnabled(false); }}, {7, false, [](SimpleAnimator* a) { a->SetEnabled(true); }}},
       12, "3"},
      {"a picture set from outside stays until the next frame moves", 2, {{3, false, outside}}, 3, "fx1_0"},
      {"a picture set from outside gives way to the next frame", 2, {{3, false, outside}}, 4, "2"},
      {"half speed from frame 4", 1, {{4, true, [this](SimpleAnimator*) { engine.timeScale = 0.5f; }}}, 9, ""},
      {"a queued strip and a held frame", 1,
       {{2, false, [](SimpleAnimator* a) { a->SetNextAnim("fx3", 2); a->SetLoop(false); }},
        {3, true, [](SimpleAnimator* a) { a->DuplicateFrame(3, 3); }}},
       14, ""},
  };
  std::string counted[2];
  for (const Case& c : cases) {
    for (int readEveryFrame = 0; readEveryFrame < 2; ++readEveryFrame) {
      engine.timeScale = 1;
      Script* before = Object::Create("before")->AddComponent<Script>();
      SimpleAnimator* a = Make("fx4", c.ticks);
      Script* after = Object::Create("after")->AddComponent<Script>();
      for (auto& [frame, early, act] : c.events)
        (early ? before : after)->at[frame] = [a, act = act] { act(a); };
      for (int f = 0; f < c.frames; ++f) {
        Frames(1);
        if (readEveryFrame) renderer->SpriteName();
      }
      counted[readEveryFrame] = renderer->SpriteName() + " at " + std::to_string(a->Frame());
      Object::Destroy(before->object());
      Object::Destroy(after->object());
      Object::Destroy(a->object());
      Frames(1);
    }
    EXPECT_EQ(counted[0], counted[1]) << c.name;
    if (!c.shown.empty()) {
      const std::string name = counted[0].substr(0, counted[0].find(' '));
      EXPECT_EQ(c.shown.size() == 1 ? std::string(1, name.back()) : name, c.shown) << c.name;
    }
  }
}

// An animator removed from an object that keeps its sprite leaves the frame it had reached.
TEST_F(Animator, RemovedFromItsObjectItLeavesTheFrameItHadReached) {
  SimpleAnimator* a = Make("fx4", 1);
  Frames(2);
  Object::DestroyComponent(a);
  Frames(1);
  EXPECT_EQ(renderer->SpriteName(), "fx4_3");  // frames 1 2, then 3 in the frame it went
  Frames(3);
  EXPECT_EQ(renderer->SpriteName(), "fx4_3");

  // The same for an animator on a child that goes, driving its parent's sprite.
  Object* parent = Object::Create("parent");
  renderer = parent->AddComponent<SpriteRenderer>();
  SimpleAnimator* child = Object::Create("child", parent)->AddComponent<SimpleAnimator>();
  child->spriteRenderer = renderer;
  child->SetAnimName("fx4");
  Frames(2);
  Object::Destroy(child->object());
  Frames(2);
  EXPECT_EQ(renderer->SpriteName(), "fx4_3");
}

}  // namespace
