#pragma once
// One actor as the rules know it: who it is, the monsters' AI state, what has been done to it
// (stunned, flattened, dying, in a bounce's flight) and the statuses it carries, with what its
// kind remembers between moves.
#include <optional>
#include <vector>

#include "platform/hex/HexPoint.h"
#include "rules/ActorType.h"
#include "rules/EnemyState.h"
#include "rules/KindState.h"
#include "rules/Status.h"
#include "rules/StatusType.h"

namespace rules {

struct ActorState {
  // Where a water squid has turned a flight back, with the step the flight came in on: met again
  // from the same side, the squid would throw it to and fro for ever.
  struct BounceTurn {
    HexPoint at;
    HexPoint dir;
  };

  int id = 0;
  ActorType kind = ActorType::None;
  // The point of the cell it stands on; none once it has left the board.
  std::optional<HexPoint> cell;
  // The cell it last left: flame is laid there while it has smokey flavour.
  std::optional<HexPoint> smokeTrail;
  EnemyState enemyState = EnemyState::None;
  // The state it had when the monsters' turn began.
  EnemyState startOfTurnState = EnemyState::None;
  // Turns until a monster that has acted acts again.
  int cooldownCounter = 0;
  bool stunned = false;
  bool slimeFlat = false;
  bool dying = false;
  bool bouncing = false;
  // On the board's list (one that has left it to play its death is not).
  bool onBoard = false;
  // Whether a restored actor may act at once (kept in quick-saves).
  bool isReady = true;
  std::vector<Status> activeStatuses;
  // The statuses a landing will give, while a bounce is in flight.
  std::vector<StatusType> afterBouncingStatuses;
  std::vector<BounceTurn> bounceTurns;
  KindState kindState;
};

}  // namespace rules
