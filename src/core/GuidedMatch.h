#pragma once
// The guided first match: a tiny island on which three lessons wait for the player one after
// another (bump a rat into the water, a second kill while the combo is up, one spell). Each
// lesson waits for the player, then says what happened and why. The last one leads to a normal
// ranked start; Escape (or a popup's Skip) goes there at once. The match records nothing.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/hex/Direction.h"

class Actor;
class Board;
class Cell;
class Game;

class GuidedMatch : public Component {
 public:
  enum class Lesson { Bump, Combo, Spell, Done };

  // The store key set once the guided match was played through or skipped.
  static constexpr const char* PLAYED_KEY = "guidedMatchPlayed";

  static constexpr const char* BUMP_LINE = "Bump it into the water!";
  static constexpr const char* COMBO_LINE = "Another one! Bump it in while your combo is up.";
  static constexpr const char* SPELL_LINE = "Now a spell: Firebomb the tile between you and the rat.";

  // Whether Play should open the guided match: a player at rank 1 who has played no match and
  // has not been through it (or skipped it).
  static bool IsDue();

  // Lays the island out on a reset board: a ring of floor around the start, one arm reaching
  // out to the upper right, open water all round, and the hero on the start.
  static void LayOutIsland(Board& board);

  // The first lesson: called once the match is set up.
  void Begin(Game& game);
  // A kill scored these points (0 for a worthless one).
  void OnKill(int points);
  // The hero's turn starts: a lesson whose kill happened is explained now, at rest.
  void OnHeroTurn();
  // A spell was cast (its button went on cooldown).
  void OnSpellCast();
  // The barrier broke: the guided match starts again.
  void OnLost();
  // Leaves for a normal ranked start, marking the guided match as played.
  void Finish();

  Lesson lesson() const { return lesson_; }
  // The monster the current lesson is about; none between lessons.
  Actor* target() const;

 private:
  void StartLesson(Lesson lesson);
  void Explain(const std::string& title, const std::string& text, Lesson next);
  // Spawns the lesson's rat where the lesson works from the hero's cell: the rat beside him
  // with water behind it (a bump), or one tile further with water behind it (a Firebomb).
  Actor* SpawnLessonRat(bool forSpell);
  Cell* HeroCell() const;
  std::string Verb() const;

  Lesson lesson_ = Lesson::Bump;
  Ref<Actor> target_;
  Ref<Game> game_;
  int pointsThisLesson_ = 0;
  bool killed_ = false;
  bool explaining_ = false;
  bool finished_ = false;
};
