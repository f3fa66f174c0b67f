#pragma once
// What the match controller and the turn controller call outside the match rules, handed to them
// where the match scene is assembled. Leaving one out is a compile error.
#include "core/MatchPopups.h"

struct MatchDeps {
  MatchPopups& popups;
};
