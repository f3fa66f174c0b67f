#pragma once
// The score's rules over a match's ScoreState: the combo meter and the points a kill is worth at
// it, the kills' tally, the goal and the decision, and the rank a placement match's score gives.
// The match controller calls these at the moments they happen and shows what they leave.
#include <array>
#include <optional>

#include "rules/ActorType.h"
#include "rules/GameMode.h"
#include "rules/ScoreState.h"

namespace rules {

class Scoring {
 public:
  // The combo meter runs from 1 to 24 and a match starts it at 20.
  static constexpr int START_COMBO = 20;
  static constexpr int MIN_COMBO = 1;
  static constexpr int MAX_COMBO = 24;
  // From this multiplier down, a drained combo may draw the teacher's scold.
  static constexpr int LOW_MULTIPLIER = 2;
  // A score of this many points or more at once may draw the rival's cheer.
  static constexpr int CHEERED_POINTS = 4;
  // The placement match's score thresholds: each one reached is a rank higher than 2.
  static constexpr std::array<int, 13> PLACEMENT_GOALS{10, 17, 25, 35, 40, 47, 54, 60, 75, 90, 100, 110, 130};
  static constexpr int MAX_PLACEMENT_RANK = 14;

  // A match's score before its first kill: no points, no kills, undecided.
  static void Reset(ScoreState& s);

  // Points per kill at a combo value: above 20 → 5, 17–20 → 4, 9–16 → 3, else 1.
  static int MultiplierFor(int combo);
  // Sets the meter (kept within 1 … 24) and its multiplier. True when the multiplier is then
  // LOW_MULTIPLIER or less.
  static bool SetCombo(ScoreState& s, int value);
  // The meter after a turn: the high levels drain faster, so a 4× combo must be fed to last.
  static int DrainedCombo(const ScoreState& s);
  // The meter after a kill of this kind (the league's pips per kill on), or none for a kind whose
  // death does not feed it.
  static std::optional<int> ComboAfterKill(const ScoreState& s, ActorType type);
  // What a kill of this kind scores at this multiplier: squids and pillars score nothing.
  static int KillPoints(ActorType type, int multiplier);
  // One more kill worth these points.
  static void RecordKill(ScoreState& s, int points);
  // Adds the points to the score; the score before.
  static int AddScore(ScoreState& s, int amount);
  static bool Cheered(int amount) { return amount >= CHEERED_POINTS; }

  // A placement match and the guided one have no goal to reach.
  static bool HasGoal(GameMode mode) { return mode != GameMode::Placement && mode != GameMode::Guided; }
  static int PointsLeft(const ScoreState& s) { return s.goal - s.score; }
  // Whether the score has reached a goal this mode has.
  static bool GoalReached(const ScoreState& s, GameMode mode) { return HasGoal(mode) && s.score >= s.goal; }
  // Decides the match; false, and nothing changes, when it was decided already.
  static bool Decide(ScoreState& s, bool won);

  // The rank a placement match's final score gives: 2, and one more for each threshold reached,
  // at most 14.
  static int PlacementRankForScore(int score);
};

}  // namespace rules
