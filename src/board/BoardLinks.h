#pragma once
// The board's calls into subsystems that sit above it and that the actors' services do not
// already carry: the enemy turn's list, the spells, the turn controller's hover and right-click
// handlers and the push rules' firebomb blast. Each subsystem fills its slots when it is created;
// an empty slot is skipped (a bare board, as in its tests, has nobody to tell).
#include <functional>
#include <utility>

#include "board/PowerType.h"

class Actor;
class Cell;

class BoardLinks {
 public:
  // Enemy turn: takes a leaving actor off the monsters' list.
  static inline std::function<void(Actor*)> tryRemoveEnemy;
  // Spells: a power tile advances every cooldown; the hero carries at most one candy.
  static inline std::function<void()> advanceCooldowns;
  static inline std::function<bool()> hasCandy;
  static inline std::function<void(PowerType)> addCandy;
  // Turn controller.
  static inline std::function<void(Cell*)> hoverCell;
  static inline std::function<void(Cell*)> cellHoverOut;
  static inline std::function<void(Cell*)> delayHoverCell;
  static inline std::function<void(Cell*)> rightClickCell;
  static inline std::function<void()> removeAbilityTempVisuals;
  // Push rules: the blast of a burning cell into its neighbours.
  static inline std::function<void(Cell*)> doFirebombPush;

  static void TryRemoveEnemy(Actor* a) { Call(tryRemoveEnemy, a); }
  static void AdvanceCooldowns() { Call(advanceCooldowns); }
  static bool HasCandy() { return hasCandy && hasCandy(); }
  static void AddCandy(PowerType type) { Call(addCandy, type); }
  static void DoFirebombPush(Cell* c) { Call(doFirebombPush, c); }
  static void HoverCell(Cell* c) { Call(hoverCell, c); }
  static void CellHoverOut(Cell* c) { Call(cellHoverOut, c); }
  static void DelayHoverCell(Cell* c) { Call(delayHoverCell, c); }
  static void RightClickCell(Cell* c) { Call(rightClickCell, c); }
  static void RemoveAbilityTempVisuals() { Call(removeAbilityTempVisuals); }

  // Empties every slot (a new scene, or between tests).
  static void Clear() {
    tryRemoveEnemy = nullptr;
    advanceCooldowns = nullptr;
    hasCandy = nullptr;
    addCandy = nullptr;
    hoverCell = nullptr;
    cellHoverOut = nullptr;
    delayHoverCell = nullptr;
    rightClickCell = nullptr;
    removeAbilityTempVisuals = nullptr;
    doFirebombPush = nullptr;
  }

 private:
  template <class F, class... Args>
  static void Call(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
  }
};
