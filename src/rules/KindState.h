#pragma once
// What one kind of monster remembers between its moves, beyond what every actor has.
#include <variant>

#include "platform/hex/HexPoint.h"

// A bat moves in two steps a turn: which one comes next.
struct BatState {
  int move = 1;
};

// The line of a troggle's charge.
struct TroggleState {
  HexPoint chargeDir;
};

// How many turns a slime has lain flattened.
struct SlimeState {
  int flatCounter = 0;
};

using KindState = std::variant<std::monostate, BatState, TroggleState, SlimeState>;
