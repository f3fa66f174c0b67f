// A drop zone takes the dropped object and hands the turn back to play.
#include <gtest/gtest.h>

#include "interface/BackToPlay.h"
#include "interface/DragDisplay.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Session.h"
#include "platform/SpriteRenderer.h"

namespace {

// Stands in for the turn logic and counts the returns to the base state.
struct CountingTurns : BackToPlay {
  int backToPlay = 0;
  void GoToBaseState() override { ++backToPlay; }
};

TEST(DragDisplay, ADropTakesTheObjectAndTheTurnGoesBackToPlay) {
  Session session;
  Engine engine;
  DragDisplay* zone = Object::Create("Zone")->AddComponent<DragDisplay>();
  // The zone goes through one engine frame before anything is dropped on it.
  engine.Step(1.0 / 60);
  auto* piece = Object::Create("Piece")->AddComponent<SpriteRenderer>();
  CountingTurns turns;

  // Both effects are checked without stepping a frame, so Drop has to store the object and hand
  // back the turn within the call, exactly once.
  zone->Drop(piece, turns);
  ASSERT_EQ(zone->Objects().size(), 1u);
  EXPECT_EQ(zone->Objects().front(), piece);
  EXPECT_EQ(turns.backToPlay, 1);
}

}  // namespace
