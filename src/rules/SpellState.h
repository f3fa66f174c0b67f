#pragma once
// The spells' part of a match. So far the step of the spell being aimed: 1 while its first
// target is chosen, 2 once Jump has hopped and its landing is chosen.
namespace rules {

struct SpellState {
  int aimStep = 0;
};

}  // namespace rules
