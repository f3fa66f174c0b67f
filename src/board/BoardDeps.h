#pragma once
// Everything the board and its cells call outside themselves, handed to the board when the
// scene is assembled. Leaving one out is a compile error; a bare board in a test gets do-nothing
// or recording stand-ins.
#include "actors/ActorDeps.h"
#include "board/BoardSpells.h"
#include "board/CellPointer.h"
#include "board/MatchSetup.h"

struct BoardDeps {
  // Handed on to every actor the board's cells make.
  ActorDeps actors;
  BoardSpells& spells;
  CellPointer& pointer;
  MatchSetup& setup;
};
