#pragma once
// What a player may do in a match, as plain data: step to or bump a neighbour, pass (all a frozen
// hero can do), aim a spell, put the aimed spell down, choose its target, let go of Floe's drag
// on a tile, warp back to the start when boxed in, and resign.
#include <variant>

#include "platform/hex/HexPoint.h"

namespace rules {

struct MoveOrBump {
  HexPoint to;
};
struct Pass {};
struct Aim {
  int slot = 0;
};
struct Cancel {};
struct Target {
  HexPoint at;
};
struct FloeRelease {
  HexPoint anchor;
};
struct Warp {};
struct Resign {};

using Action = std::variant<MoveOrBump, Pass, Aim, Cancel, Target, FloeRelease, Warp, Resign>;

inline bool operator==(const MoveOrBump& a, const MoveOrBump& b) { return a.to == b.to; }
inline bool operator==(const Pass&, const Pass&) { return true; }
inline bool operator==(const Aim& a, const Aim& b) { return a.slot == b.slot; }
inline bool operator==(const Cancel&, const Cancel&) { return true; }
inline bool operator==(const Target& a, const Target& b) { return a.at == b.at; }
inline bool operator==(const FloeRelease& a, const FloeRelease& b) { return a.anchor == b.anchor; }
inline bool operator==(const Warp&, const Warp&) { return true; }
inline bool operator==(const Resign&, const Resign&) { return true; }

}  // namespace rules
