// The live match's rule steps go through the engine's own waits: each keeps the place in the
// frame its delayed call had, and dies with its host without staying behind in the timeline.
#include "foundation/MatchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "foundation/LiveMatch.h"
#include "foundation/MonoExtensions.h"
#include "platform/Object.h"

namespace {

struct Host : Component {};

std::vector<std::string>* ran = nullptr;

void RecordJump(Component&, const rules::JumpHop&) { ran->push_back("jump " + std::to_string(Time::frameCount())); }

class MatchDriverTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ran = &record;
  }
  void TearDown() override {
    ran = nullptr;
    EngineFixture::TearDown();
  }
  const rules::Timeline& Timeline() { return LiveMatch::State().timeline; }
  Host* MakeHost() { return Object::Create("host", Object::Create("parent"))->AddComponent<Host>(); }
  void Call(Host* h, const char* name, float delay) {
    MonoExtensions::CallActionDelayed(h, [name] { ran->push_back(std::string(name) + " " + std::to_string(Time::frameCount())); }, delay);
  }
  std::vector<std::string> record;
};

TEST_F(MatchDriverTest, AStepRunsInItsFrameAmongTheDelayedCallsInTheOrderSet) {
  Host* h = MakeHost();
  Frames(3);
  Call(h, "late", 0.095f);
  const rules::EntryId id = MatchDriver::After(h, 0.09f, rules::Owner::OfTurn(), rules::JumpHop{}, &RecordJump);
  Call(h, "early", 0.085f);
  ASSERT_NE(Timeline().Find(id), nullptr);
  EXPECT_EQ(Timeline().Find(id)->startFrame, 3u);
  Frames(12);
  // All three come due in frame 9, and go in the order they were set, not in the order of their ends.
  EXPECT_EQ(record, (std::vector<std::string>{"late 9", "jump 9", "early 9"}));
  EXPECT_TRUE(Timeline().Empty());
}

TEST_F(MatchDriverTest, AStepWhoseHostGoesLeavesTheTimelineAtOnce) {
  struct Case {
    const char* what;
    void (*before)(Host*);
    bool runs;
  } cases[] = {
      {"destroyed", [](Host* h) { Object::Destroy(h->object()); }, false},
      {"parent deactivated", [](Host* h) { h->object()->parent()->SetActive(false); }, false},
      {"called off", [](Host* h) { MonoExtensions::StopDelayedActions(h); }, false},
      {"disabled", [](Host* h) { h->SetEnabled(false); }, false},
      {"left alone", [](Host*) {}, true},
  };
  for (const Case& c : cases) {
    record.clear();
    Host* h = MakeHost();
    MatchDriver::After(h, 0.5f, rules::Owner::OfTurn(), rules::JumpHop{}, &RecordJump);
    c.before(h);
    // Gone with its host in the frame the host went, long before its time would have come.
    Frames(1);
    EXPECT_EQ(Timeline().Empty(), !c.runs && std::string(c.what) != "disabled") << c.what;
    Frames(40);
    EXPECT_EQ(record.size(), c.runs ? 1u : 0u) << c.what;
    EXPECT_TRUE(Timeline().Empty()) << c.what;
  }
}

}  // namespace
