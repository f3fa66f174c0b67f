#pragma once
// One status on an actor and the player turns it has left.
#include "rules/StatusType.h"

struct Status {
  StatusType statusType = StatusType::None;
  int turnsRemaining = 0;

  Status() = default;
  Status(StatusType type, int turns) : statusType(type), turnsRemaining(turns) {}
};
