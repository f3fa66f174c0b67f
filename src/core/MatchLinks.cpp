/*
 * Passes each sound name straight on to Game, keeping no state.
 */
#include "core/MatchLinks.h"

#include "core/Game.h"

void MatchLinks::PlaySound(const std::string& name) {
  Game::PlayMatchSound(name);
}
