/*
 * Drives the error handler through the static log and reads back what it kept and what it shows. A
 * logged message can be read from the entries at once, while the notice and its label are checked
 * after engine.Step has run a frame. The last test needs no scene, since it checks only the static
 * wording of a notice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "persistence/ErrorHandler.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Log.h"
#include "platform/TextLabel.h"

namespace {
// SetUp runs once the session and engine members exist, so both are there when the handler is
// created. They go in reverse order, the engine before the session. The handler is held by a plain
// pointer, which deletes nothing.
class ErrorHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoLevel(LogLevel::Error);
    handler = ErrorHandler::CreateInScene();
  }
  void TearDown() override { Log::SetEchoLevel(LogLevel::Warning); }
  Session session;
  Engine engine;
  ErrorHandler* handler = nullptr;
};
}  // namespace

TEST_F(ErrorHandlerTest, RepeatedMessagesKeepOneEntryAtTheEnd) {
  Log::Warning("Couldn't find sound: 'x'");
  Log::Info("something else");
  Log::Warning("Couldn't find sound: 'x'");
  Log::Warning("Couldn't find sound: 'x'");
  auto entries = handler->Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].logCondition, "Log: something else");
  EXPECT_EQ(entries[1].logCondition, "Warning: Couldn't find sound: 'x'");
  EXPECT_TRUE(entries[1].IsWarning());
}

TEST_F(ErrorHandlerTest, KeepsTheLastHundredDistinctMessages) {
  for (int i = 0; i < 101; ++i) Log::Info("message " + std::to_string(i));
  auto entries = handler->Entries();
  // Messages 0 to 100 make 101 entries for a limit of 100, so message 0 drops out and message 1
  // comes first.
  ASSERT_EQ(entries.size(), 100u);
  EXPECT_EQ(entries.front().logCondition, "Log: message 1");
}

TEST_F(ErrorHandlerTest, ShowsTheFirstUnfilteredErrorInWordsUntilTheNoticeIsClosed) {
  Log::Error("The profiler has run out of samples");
  EXPECT_FALSE(handler->errorOccurred);
  engine.Step(1.0 / 60);
  EXPECT_FALSE(handler->NoticeShown());
  Log::Error("first failure\n  at somewhere.cpp:12");
  Log::Error("second failure");
  engine.Step(1.0 / 60);
  EXPECT_TRUE(handler->NoticeShown());
  // The message's first line, in words; no severity tag, no stack.
  EXPECT_EQ(handler->debugText->text, "Something went wrong: first failure");
  EXPECT_EQ(handler->Entries().size(), 3u);  // filtered and later errors are still recorded

  handler->DismissNotice();
  EXPECT_FALSE(handler->NoticeShown());
  // Closing the notice does not bring up the second failure logged earlier; the next error to
  // arrive takes the label.
  Log::Error("third failure");
  engine.Step(1.0 / 60);
  EXPECT_TRUE(handler->NoticeShown());
  EXPECT_EQ(handler->debugText->text, "Something went wrong: third failure");
}

TEST_F(ErrorHandlerTest, MessagesFromOtherThreadsReachTheLabelOnTheNextFrame) {
  std::thread t([] { Log::Error("from a worker"); });
  // Joining first makes sure the message is logged before the frame runs; otherwise the step could
  // come too early.
  t.join();
  engine.Step(1.0 / 60);
  EXPECT_NE(handler->debugText->text.find("from a worker"), std::string::npos);
}

TEST_F(ErrorHandlerTest, StopsListeningWhenDestroyed) {
  Object::DestroyImmediate(handler->object());
  // Logging must not reach the destroyed handler (the sanitizer build catches a stale listener);
  // a new handler starts empty and hears new messages.
  Log::Error("after the handler went");
  ErrorHandler* fresh = ErrorHandler::CreateInScene();
  EXPECT_TRUE(fresh->Entries().empty());
  Log::Warning("heard");
  ASSERT_EQ(fresh->Entries().size(), 1u);
  EXPECT_EQ(&ErrorHandler::Instance(), fresh);
}

TEST(ErrorNotice, ALongDataPathLeavesTheReasonInView) {
  const std::string folder = "/home/player/" + std::string(180, 'd') + "/welko/SavesDir";
  const std::string message = "Your progress could not be saved: Permission denied (" + folder +
                              "/corvelInts.sav). The game keeps it and tries again with the next change; please make sure " +
                              folder + " can be written.";
  const std::string shown = ErrorHandler::NoticeText(message);
  EXPECT_NE(shown.find("Permission denied (.../SavesDir/corvelInts.sav)."), std::string::npos) << shown;
  EXPECT_NE(shown.find("make sure .../welko/SavesDir can be written."), std::string::npos) << shown;
  // Nothing left that the notice's width cannot wrap.
  size_t longest = 0, word = 0;
  // Counts the characters since the last space and keeps the highest count: "ab cde" counts 1, 2,
  // 0, 1, 2, 3 and gives 3. The shortened file path with its brackets and full stop is a word of
  // 30.
  for (char c : shown) word = c == ' ' ? 0 : word + 1, longest = std::max(longest, word);
  EXPECT_LE(longest, 60u) << shown;
  // A short path stays as it is.
  EXPECT_EQ(ErrorHandler::NoticeText("Could not read /tmp/a/b.sav: gone"), "Something went wrong: Could not read /tmp/a/b.sav: gone");
}
