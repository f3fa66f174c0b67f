#pragma once
// What a rank asks of a match: the score goal, and the monsters that stand on the board at the
// start and arrive every turn, by rank and by league.
#include <array>
#include <vector>

#include "rules/ActorType.h"
#include "rules/LeagueType.h"

class GenerationValues {
 public:
  // Score goals of ranks 1 to 14 (index = rank − 1).
  static constexpr std::array<int, 14> gameScoreGoalsArray = {15, 25, 30, 40, 30, 40, 52, 58, 70, 55, 65, 74, 82, 90};
  // From rank 15 on, the goal grows by this much a rank.
  static constexpr int GOAL_STEP_ABOVE_TABLE = 8;
  static constexpr int GOAL_BASE_ABOVE_TABLE = 65;
  // The ladder has no top in play, but a rank above this was not reached by playing (its goal
  // would be 7,953 points); a higher rank asks what this one asks.
  static constexpr int MAX_RANK = 1000;

  // 0 for rank 0 (and below); the table for ranks 1–14; (rank − 14) × 8 + 65 above.
  static int ScoreGoal(int rank);
  // A placement match has no goal whatever the rank.
  static int ScoreGoal(int rank, bool placementMode) { return placementMode ? 0 : ScoreGoal(rank); }

  // Start-of-match entries, one per monster, in the order they are added. Rank 0 is the
  // placement match; ranks 5 and above and the leagues Bronze and None add nothing.
  static std::vector<ActorType> SetupEntriesForRank(int rank);
  static std::vector<ActorType> SetupEntriesForLeague(LeagueType league);
  // Every-turn (triplet) entries, likewise.
  static std::vector<ActorType> TripletEntriesForRank(int rank);
  static std::vector<ActorType> TripletEntriesForLeague(LeagueType league);
};
