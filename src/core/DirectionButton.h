#pragma once
// An on-screen arrow of the interface: a press on it while the pointer is away from the hero's
// ring of neighbours means the neighbour in its direction.
#include "platform/Component.h"
#include "platform/hex/Direction.h"

class DirectionButton : public Component {
 public:
  Direction direction = Direction::None;
};
