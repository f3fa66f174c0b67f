#pragma once
// What the rival and the teacher say at the moments of a match: the candidate lines of each
// moment, the draws that decide whether the teacher or the rival speaks at all, and the one draw
// that picks the line. Every draw is the match's own generator's, made where the moment happens.
#include <optional>
#include <vector>

#include "rules/Dialogue.h"
#include "rules/LeagueType.h"
#include "rules/RulesGenerator.h"

namespace rules {

class Lines {
 public:
  // The combo scold is heard only on draws above this (about one time in three).
  static constexpr float COMBO_SCOLD_ABOVE = 0.65f;
  // A hit at a low barrier: draws up to the first bound say nothing, up to the second the
  // teacher speaks, above it the rival.
  static constexpr float DAMAGE_SILENT_UP_TO = 0.7f;
  static constexpr float DAMAGE_TEACHER_UP_TO = 0.85f;
  // The teacher counts the points left once a match, when they first are this many or fewer.
  static constexpr int POINTS_TO_GO_FROM = 10;

  // The candidates, with no draw. The rival's welcome; "You again?" only for a player who has
  // played a ranked match before.
  static std::vector<Dialogue> Intro(LeagueType league, int rankedGamesPlayed);
  static std::vector<Dialogue> Win(LeagueType league);
  static std::vector<Dialogue> Loss(LeagueType league);
  // A score of CHEERED_POINTS or more at once.
  static std::vector<Dialogue> Cheer(LeagueType league);
  // A combo drained low: one draw decides whether the teacher scolds. The upper leagues are left
  // to find out about the combo on their own: no scold and no draw.
  static std::vector<Dialogue> ComboDown(RulesGenerator& rng, LeagueType league);
  // A hit at a low barrier: one draw decides between silence, the teacher and the rival.
  static std::vector<Dialogue> Damage(RulesGenerator& rng, LeagueType league);

  // Whether the teacher counts the points left now: 1 … 10 of them, and not said yet this match.
  static bool PointsToGoDue(int pointsLeft, bool saidAlready);
  // "5 POINTS TO GO!", said by the teacher.
  static Dialogue PointsToGo(int pointsLeft);

  // One uniform draw among the options; none, and no draw, when there are none.
  static std::optional<Dialogue> Pick(RulesGenerator& rng, const std::vector<Dialogue>& options);
  // A unit draw in [0, 1): 24 random bits, exactly representable, so it never rounds up to 1.
  static float Unit(RulesGenerator& rng);
};

}  // namespace rules
