#pragma once
// The match flow's calls into systems that are not part of it: the rivals' lines, the
// spells, music, the resource counters, the end-of-match sequences and a monster's own move.
// Each system fills its slots when it starts (and empties them when it goes); an empty slot is
// skipped or answered with the neutral value noted, so a match runs with any of them missing.
#include <functional>
#include <string>

#include "board/PowerType.h"
#include "platform/Input.h"

class Actor;
class Cell;

class MatchLinks {
 public:
  // ---- Rival and teacher lines (each may or may not speak) ----
  static inline std::function<void()> playRandomIntroDialogue;
  static inline std::function<void()> playRandomScoreConversation;
  static inline std::function<void()> playComboDownConversation;
  static inline std::function<void()> playRandomWinConversation;
  static inline std::function<void()> playRandomLossConversation;
  static inline std::function<void(int ptsLeft)> playPointsLeftToGoDialogue;
  static inline std::function<void()> playRandomDamageDialogue;

  // ---- Spells ----
  static inline std::function<void()> powerInit;
  // None when empty: no spell is being aimed.
  static inline std::function<PowerType()> currentPowerType;
  // True when empty: direction buttons count (no spell, or one other than Jump and Snowball).
  static inline std::function<bool()> usePieInput;
  static inline std::function<void(Key key)> tryKeyCode;
  // Shows the targets of the spell being aimed, from the hero's cell.
  static inline std::function<void(PowerType type, Cell* heroCell)> showPowerTargets;
  // A click on a cell while a spell is aimed.
  static inline std::function<void(PowerType type, Cell* cell)> powerCellClicked;
  static inline std::function<void()> finishFloePower;
  static inline std::function<void(Cell* cell)> showFloePattern;
  // What the help popup says of a rune (empty: the kind's name, no description, "candy_" + name).
  static inline std::function<std::string(PowerType type)> powerName;
  static inline std::function<std::string(PowerType type)> powerDesc;
  static inline std::function<std::string(PowerType type)> candySprite;

  // ---- Music, resources, end sequences ----
  static inline std::function<void()> playNextClip;
  static inline std::function<void()> pauseMusic;
  static inline std::function<void()> resourceInit;
  static inline std::function<void()> victorySequence;
  static inline std::function<void()> defeatSequence;
  // A line for the end screens about this match (the daily island's result).
  static inline std::function<void(const std::string& text)> showMatchNote;

  // ---- Monsters: one monster's move of the enemy turn (nothing when empty) ----
  static inline std::function<void(Actor& actor)> doEnemyMove;

  // Helpers that apply the neutral answer of an empty slot.
  static PowerType CurrentPowerType() { return currentPowerType ? currentPowerType() : PowerType::None; }
  static bool UsePieInput() { return !usePieInput || usePieInput(); }
  template <class F, class... Args>
  static void Call(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
  }

  // Plays a sound effect through the game's sound player (nothing when there is none).
  static void PlaySound(const std::string& name);

  // Empties every slot (a new scene, or between tests).
  static void Clear();
};
