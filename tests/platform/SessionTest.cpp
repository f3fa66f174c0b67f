#include "platform/Session.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/Engine.h"
#include "platform/Object.h"

namespace {

struct Counter {
  int value = 0;
};

// A handle kept past the end of its session never reads as an object of the next one, even
// when the next session hands out the same slot.
TEST(Session, AHandleFromAnEarlierSessionNeverResolves) {
  Ref<Object> kept;
  {
    Session first;
    Engine engine;
    kept = Object::Create("old");
    ASSERT_TRUE(kept);
  }
  Session second;
  Engine engine;
  Object* fresh = Object::Create("new");
  ASSERT_EQ(Ref<Object>(fresh).GetHandle().index, kept.GetHandle().index);
  EXPECT_FALSE(kept);
  EXPECT_EQ(kept.Get(), nullptr);
}

// A record lives as long as its session and starts from its default in the next one.
TEST(Session, ARecordIsSharedWithinASessionAndFreshInTheNext) {
  std::optional<Session> session(std::in_place);
  session->State<Counter>().value = 5;
  EXPECT_EQ(Session::Get().State<Counter>().value, 5);
  session.reset();
  EXPECT_EQ(Session::Current(), nullptr);
  session.emplace();
  EXPECT_EQ(session->State<Counter>().value, 0);
}

TEST(SessionDeathTest, AnEngineWithoutASessionOrASecondSessionIsAClearError) {
  EXPECT_DEATH({ Engine engine; }, "no Session is live");
  EXPECT_DEATH({ Session a; Session b; }, "second Session");
}

}  // namespace
