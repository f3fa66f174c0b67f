/*
 * Holds the score goals and the monster lists of a match as constant tables, looked up by rank or
 * by league. The lists are written as pairs of kind and count, which Expand flattens to one entry
 * per monster, so a kind's count is its weight when an entry is drawn at random. Each call returns
 * a fresh vector and keeps no state, so a caller may draw from its list until it is empty. Rank
 * and league lists are looked up separately here, and LeagueDef joins them.
 */
#include "rules/GenerationValues.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {
using A = ActorType;

// Equal kinds stay side by side in the order of the pairs: {Rat, 3}, {Slime, 1} gives Rat, Rat,
// Rat, Slime. Nothing is shuffled here.
std::vector<ActorType> Expand(std::initializer_list<std::pair<ActorType, int>> counts) {
  std::vector<ActorType> out;
  for (auto [type, count] : counts) out.insert(out.end(), count, type);
  return out;
}

// The placement match's start lists double as Platinum's: the hardest mix the game has.
std::vector<ActorType> FullSetupMix() {
  return Expand({{A::KissyRat, 2}, {A::Rat, 2}, {A::Slime, 2}, {A::Foxy, 3}, {A::Bat, 3}, {A::Brute, 2},
                 {A::Troggle, 3}, {A::Lich, 3}, {A::CurseKid, 3}, {A::LordVargas, 3}, {A::Trickster, 2},
                 {A::WaterSquid, 6}});
}

std::vector<ActorType> FullTripletMix() {
  return Expand({{A::Lich, 2}, {A::Troggle, 2}, {A::CurseKid, 2}, {A::LordVargas, 1}});
}
}  // namespace

int GenerationValues::ScoreGoal(int rank) {
  if (rank <= 0) return 0;
  // No rank above the ladder's bound: the sum below stays far from overflowing.
  rank = std::min(rank, MAX_RANK);
  // The rank is at least 1 here, so rank - 1 is a valid index: rank 5 reads entry 4, which is 30.
  if (rank <= static_cast<int>(gameScoreGoalsArray.size())) return gameScoreGoalsArray[rank - 1];
  // Rank 15 asks (15 - 14) * 8 + 65 = 73 and rank 16 asks 81. As at ranks 5 and 10, the goal drops
  // at the first rank of a league, here from 90 to 73.
  return (rank - static_cast<int>(gameScoreGoalsArray.size())) * GOAL_STEP_ABOVE_TABLE + GOAL_BASE_ABOVE_TABLE;
}

// These lists end at rank 4, the last Bronze rank in LeagueDef. From rank 5 on the league's list
// supplies the monsters instead.
std::vector<ActorType> GenerationValues::SetupEntriesForRank(int rank) {
  switch (rank) {
    case 0: return FullSetupMix();
    case 1: return Expand({{A::KissyRat, 10}, {A::Rat, 5}});
    case 2: return Expand({{A::KissyRat, 6}, {A::Rat, 5}, {A::Slime, 4}});
    case 3:
      return Expand({{A::KissyRat, 7}, {A::Rat, 4}, {A::Bat, 2}, {A::Slime, 2}, {A::Brute, 1}, {A::Foxy, 2},
                     {A::Trickster, 1}});
    case 4:
      return Expand({{A::KissyRat, 7}, {A::Rat, 4}, {A::Bat, 4}, {A::Slime, 3}, {A::Foxy, 3}, {A::Brute, 2},
                     {A::Trickster, 1}});
    default: return {};
  }
}

std::vector<ActorType> GenerationValues::SetupEntriesForLeague(LeagueType league) {
  switch (league) {
    case LeagueType::Silver:
      return Expand({{A::KissyRat, 3}, {A::Rat, 4}, {A::Slime, 4}, {A::Foxy, 4}, {A::Bat, 3}, {A::Brute, 3},
                     {A::Troggle, 2}, {A::Lich, 2}, {A::Trickster, 2}});
    case LeagueType::Gold:
      return Expand({{A::KissyRat, 2}, {A::Rat, 2}, {A::Slime, 4}, {A::Foxy, 4}, {A::Bat, 3}, {A::Brute, 4},
                     {A::Troggle, 4}, {A::Lich, 2}, {A::CurseKid, 2}, {A::LordVargas, 1}, {A::Trickster, 2},
                     {A::WaterSquid, 3}});
    case LeagueType::Platinum: return FullSetupMix();
    default: return {};
  }
}

std::vector<ActorType> GenerationValues::TripletEntriesForRank(int rank) {
  switch (rank) {
    case 0: return FullTripletMix();
    case 1: return Expand({{A::Rat, 3}, {A::Slime, 1}});
    case 2: return Expand({{A::Rat, 3}, {A::Brute, 1}, {A::Bat, 1}, {A::Trickster, 1}});
    case 3: return Expand({{A::Rat, 3}, {A::Bat, 1}, {A::Troggle, 1}, {A::Foxy, 1}});
    case 4: return Expand({{A::Rat, 1}, {A::Bat, 1}});
    default: return {};
  }
}

// The counts are also how often a kind comes out of one full bag: Silver's holds 9 entries, 2 of
// them Lich.
std::vector<ActorType> GenerationValues::TripletEntriesForLeague(LeagueType league) {
  switch (league) {
    case LeagueType::Silver:
      return Expand({{A::Rat, 1}, {A::Slime, 1}, {A::Foxy, 1}, {A::Brute, 1}, {A::Lich, 2}, {A::Bat, 2},
                     {A::Troggle, 1}});
    case LeagueType::Gold:
      return Expand({{A::Rat, 1}, {A::Slime, 1}, {A::Foxy, 1}, {A::Brute, 1}, {A::Lich, 2}, {A::Bat, 1},
                     {A::Troggle, 1}, {A::CurseKid, 2}});
    case LeagueType::Platinum: return FullTripletMix();
    default: return {};
  }
}
