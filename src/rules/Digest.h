#pragma once
// A strict digest of a match's rule state: the board (terrain, effects, pickups, occupants), the
// actors and their states and statuses, score and combo, the spells, the barrier, the turn's
// phase and the rules' generator. Nothing of the presentation goes in (frames, clocks, shown
// pips, texts, sprite names), so two runs that agree on the rules have equal digests whatever
// they drew. Write gives one canonical text of it, the same for equal digests. Replays keep the
// hash of that text as their ending, so the text is part of the replay format: what it holds and
// how it is written change only with a new format.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/hex/HexGrid.h"
#include "platform/hex/HexPoint.h"
#include "rules/ActorState.h"
#include "rules/CellState.h"
#include "rules/ScoreState.h"
#include "rules/SpellState.h"
#include "rules/TurnState.h"

namespace rules {

struct Digest {
  // A cell's effect or an actor's status, with the turns it has left.
  struct Timed {
    int32_t type = 0;
    int32_t turns = 0;
  };
  struct Cell {
    HexPoint point;
    int32_t terrain = 0;
    bool edge = false;
    bool powerTile = false;
    int32_t candy = 0;
    std::vector<Timed> effects;
    // Actor ids in the order they arrived.
    std::vector<int32_t> occupants;
  };
  struct Actor {
    int32_t id = 0;
    int32_t type = 0;
    bool onCell = false;
    HexPoint cell;
    int32_t state = 0;
    int32_t startOfTurnState = 0;
    std::vector<Timed> statuses;
    std::vector<int32_t> afterBounceStatuses;
    bool stunned = false;
    bool slimeFlat = false;
    bool dying = false;
    bool bouncing = false;
    int32_t cooldown = 0;
    bool hasTrail = false;
    HexPoint trail;
    // What the kind remembers: which kind of memory, and its values.
    int32_t kind = 0;
    int32_t kindA = 0;
    int32_t kindB = 0;
  };
  struct Spell {
    int32_t slot = 0;
    int32_t type = 0;
    int32_t powerClass = 0;
    int32_t mode = 0;
    int32_t cooldown = 0;
    bool pressable = false;
  };

  bool inMatch = false;
  uint32_t seed = 0;
  uint64_t draws = 0;

  std::vector<Cell> cells;
  std::vector<Actor> actors;

  int32_t score = 0;
  int32_t scoreGoal = 0;
  int32_t combo = 0;
  int32_t multiplier = 0;
  int32_t league = 0;
  bool decided = false;
  bool won = false;
  // Points of a kill and how many kills scored them, by points.
  std::vector<std::pair<int32_t, int32_t>> killValues;

  std::vector<Spell> spells;
  int32_t aimedSlot = -1;
  int32_t aimStep = 0;
  bool hasJumpCell = false;
  HexPoint jumpCell;
  // The tiles a click may aim the spell at, in the order found.
  std::vector<HexPoint> targets;

  int32_t phase = 0;
  int32_t barrier = 0;
  HexPoint heroLastStep;
  bool barrierCheckPending = false;
  bool enemyTurnTriggered = false;
  bool enemyTurnRunning = false;
  int32_t enemyTurnPaused = 0;

  std::vector<int32_t> monsterSetupBag;
  std::vector<int32_t> monsterTripletBag;
  std::vector<int32_t> basicSpellBag;
  std::vector<int32_t> ultimateSpellBag;

  // Takes the board's tiles, in the grid's order.
  void Read(const HexGrid<CellState>& cells);
  // Appends one actor of the board's list.
  void Read(const ActorState& actor);
  // Takes the score, combo, kills, league and decision from the match's state.
  void Read(const ScoreState& state);
  // Takes the phase, the barrier, the hero's last step and the monsters' turn's ask and holds.
  void Read(const TurnState& state);
  // Takes the spell slots, the aimed one and its step, Jump's take-off, and, while a spell is
  // being aimed, the tiles of its clickable marks (in board order).
  void Read(const SpellState& state, bool aiming);

  // Appends the canonical text: fields in a fixed order, numbers in decimal. `out` is cleared.
  void Write(std::string& out) const;
};

}  // namespace rules
