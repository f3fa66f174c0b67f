#pragma once
// What the match controller and the turn controller call outside the match rules, handed to them
// where the match scene is assembled. Leaving one out is a compile error.
#include "core/EnemyMover.h"
#include "core/MatchEndings.h"
#include "core/MatchLines.h"
#include "core/MatchMusic.h"
#include "core/MatchPopups.h"
#include "core/MatchResources.h"
#include "core/MatchSpells.h"

struct MatchDeps {
  MatchPopups& popups;
  MatchLines& lines;
  MatchSpells& spells;
  MatchMusic& music;
  MatchResources& resources;
  MatchEndings& endings;
  EnemyMover& monsters;
};
