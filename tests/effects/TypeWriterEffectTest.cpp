/*
 * Checks when each character of a label becomes visible. The tests start the writer, step the
 * engine one frame at a time and note the time at which maxVisibleCharacters grows, then compare
 * those times with an even pace.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EffectsFixture.h"
#include "effects/TypeWriterEffect.h"
#include "platform/Object.h"
#include "platform/TextLabel.h"

namespace {

class TypeWriter : public EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    Object* o = Object::Create("info");
    label = o->AddComponent<TextLabel>();
    label->text = "Hello";
    writer = o->AddComponent<TypeWriterEffect>();
  }
  // Seconds after `start` at which 1, 2, ... characters first showed.
  std::vector<double> RevealTimes(double start, int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
      // If several characters appear in one frame, each gets that frame's time, so the list keeps
      // one entry per character.
      Frames(1);
      while (int(times.size()) < label->maxVisibleCharacters) times.push_back(engine.time() - start);
    }
    return times;
  }
  // The third character is due at 0.09 s, and the first frame to reach that is the sixth, at 0.1
  // s. The small slack absorbs rounding.
  void ExpectPace(const std::vector<double>& times) {
    for (size_t i = 0; i < times.size(); ++i) {
      double due = TypeWriterEffect::CHARACTER_DELAY * double(i + 1);
      // Shown in the first frame that reaches its time.
      EXPECT_GE(times[i], due - 1e-5) << "character " << i + 1;
      EXPECT_LT(times[i], due + FRAME) << "character " << i + 1;
    }
  }
  TextLabel* label = nullptr;
  TypeWriterEffect* writer = nullptr;
};

TEST_F(TypeWriter, RevealsCharacterIAfterThreeHundredthsTimesI) {
  writer->PlayText();
  EXPECT_EQ(label->maxVisibleCharacters, 0);
  auto times = RevealTimes(engine.time(), 30);
  ASSERT_EQ(times.size(), 5u);
  ExpectPace(times);
  EXPECT_EQ(writer->totalCharacters, 5);
}

TEST_F(TypeWriter, PlayingAgainMidRevealStartsOver) {
  writer->PlayText();
  Frames(5);  // 0.083 s: two characters shown
  EXPECT_EQ(label->maxVisibleCharacters, 2);
  label->text = "Again!";
  // The first reveal must end here. If it went on, characters of the new text would show before
  // they are due.
  writer->PlayText();
  EXPECT_EQ(label->maxVisibleCharacters, 0);
  auto times = RevealTimes(engine.time(), 30);
  ASSERT_EQ(times.size(), 6u);
  ExpectPace(times);
}

}  // namespace
