#pragma once
// The actors' and the board's calls into systems that sit above them: the match controller, the
// turn controller, the enemy turn, the sound player and the push rules. Those systems fill in
// their entries when they start; an empty entry means the system is not there (a bare board in
// a test, the menu), and the call is then skipped or answered with the neutral value noted.
#include <functional>
#include <string>

#include "actors/ActorType.h"
#include "platform/hex/HexPoint.h"

class Actor;
class Cell;

struct ActorServices {
  // Match controller: scores a kill and feeds the combo; the points of this kill (0 when unset).
  std::function<int(ActorType)> killedUnit;

  // Turn controller.
  // The hero's actor (when unset: the first hero on the board, see Board::Welko).
  std::function<Actor*()> welko;
  // Barrier damage to the hero (the controller ignores it while he is frozen or bouncing).
  std::function<void(int damage)> damageWelko;
  std::function<void(float duration)> recenterOnWelko;
  // Brings a drowned hero back on the island.
  std::function<void()> respawnWelko;
  // Whether the match is over (false when unset).
  std::function<bool()> isGameOver;

  // Enemy turn: every pause has exactly one matching unpause.
  std::function<void()> pauseEnemyTurn;
  std::function<void()> unpauseEnemyTurn;

  // Sound player.
  std::function<void(const std::string& name)> playSound;

  // Push rules. A push started by an actor never has a spell behind it.
  std::function<void(Cell& cell, HexPoint dir, bool slipperyFeet, bool initialPush, bool terrainSliding,
                     bool flyOverWater, bool pushesHeavies)>
      push;
  std::function<void(Actor& actor, HexPoint newPoint)> move;
  std::function<void(Actor& actor, Cell* startCell, HexPoint dir, float delay, int numCells)> startBounce;
  std::function<void(Actor& actor, HexPoint splashPoint, float delay)> moveAndSplash;
  std::function<void(Actor& actor)> destroyAndScore;

  // The one set of services of the running game.
  static ActorServices& Get() {
    static ActorServices services;
    return services;
  }
  // Empties every entry (a new scene, or between tests).
  static void Reset() { Get() = ActorServices{}; }
};
