#pragma once
// The turn: its phase, the hero's barrier, the way the hero last stepped, and where the monsters'
// turn stands between its beats.
#include <cstdint>
#include <vector>

#include "platform/hex/Direction.h"
#include "platform/hex/HexPoint.h"
#include "rules/HeroBarrier.h"
#include "rules/TurnPhase.h"

namespace rules {

struct TurnState {
  TurnPhase phase = TurnPhase::None;
  HeroBarrier barrier;
  // A unit step; a match starts as if the hero had last stepped up and to the right.
  HexPoint heroLastStep = HexPoint::Step(Direction::UpRight);
  struct EnemyTurn {
    // Asked for while something held it: it starts when the last hold is let go.
    bool triggered = false;
    // How many animated things hold the monsters' turn now.
    int paused = 0;
    // The beats (timeline entries) whose time came while the turn was held, in order: they go
    // when the last hold is let go of.
    std::vector<uint64_t> held;
  };
  EnemyTurn enemy;
};

}  // namespace rules
