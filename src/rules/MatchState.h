#pragma once
// A match as plain data: what its rules hold, with no reference to the scene that shows it, so
// that a copy is a second match that goes on on its own, with its own draws. The scene's classes
// still run the rules and read and write this as they go; the rest of what they hold moves in
// piece by piece.
#include <list>

#include "platform/hex/HexGrid.h"
#include "rules/ActorState.h"
#include "rules/CellState.h"
#include "rules/MonsterBags.h"
#include "rules/RulesGenerator.h"
#include "rules/ScoreState.h"
#include "rules/SpellBags.h"
#include "rules/SpellState.h"
#include "rules/Timeline.h"
#include "rules/TurnState.h"

namespace rules {

struct MatchState {
  // The board's tiles, one for each point of its grid (none until a board is built).
  HexGrid<CellState> cells;
  // Every actor there is, in the order they were made, which is the board's order for those on
  // it; one that has left the board (playing its death) stays until its object goes. A list, so
  // that the scene's actor keeps its own entry while others come and go, and so that two actors
  // that hold one id for a moment (a restored world over the one it replaces) never share one.
  std::list<ActorState> actors;
  ScoreState score;
  TurnState turn;
  SpellState spells;
  // The rule steps still to come.
  Timeline timeline;
  // The rules' generator and the bags go on from one match to the next in a run: a bag left half
  // drawn at the end of a match is drawn on in the next.
  RulesGenerator rng{12345u};
  MonsterBags monsterBags;
  SpellBags spellBags;
  // The id the next actor gets. A match numbers its actors from 1 once its set-up begins; until
  // then (and on a board set up without a match) the ids run on from the last match.
  int nextActorId = 1;
};

}  // namespace rules
