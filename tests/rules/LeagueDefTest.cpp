/*
 * Pins the tables that turn a rank and a league into a match: which league a rank falls in, how
 * that league is presented, which monsters are listed for set-up and for later turns, and how many
 * points a rank asks for. The entry lists of GenerationValues are checked by count, and the lists
 * and draws of LeagueDef are then compared with them. Those calls work on a MonsterBags the caller
 * owns, which keeps its contents from one call to the next, so the order of resets and draws
 * matters. The caller also passes the generator, so a fixed seed repeats the draws.
 */
#include "rules/LeagueDef.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "rules/GenerationValues.h"
#include "rules/MonsterBags.h"

namespace {
using A = ActorType;

// Reduces a list to how many of each kind it holds, so two lists compare equal whatever their
// order. A kind that is absent gets no entry, not a zero, so an unexpected kind fails the
// comparison just as a wrong number does.
std::map<ActorType, int> Counts(const std::vector<ActorType>& list) {
  std::map<ActorType, int> out;
  for (ActorType t : list) ++out[t];
  return out;
}

TEST(LeagueDef, RanksFallIntoLeagues) {
  // The ranks sit on both sides of each border: 4 and 5 part Bronze from Silver, 9 and 10 Silver
  // from Gold, 14 and 15 Gold from Platinum. A negative rank still counts as Bronze, and 40 as
  // Platinum.
  const std::pair<int, LeagueType> cases[] = {
      {-3, LeagueType::Bronze}, {0, LeagueType::Bronze},   {4, LeagueType::Bronze},    {5, LeagueType::Silver},
      {9, LeagueType::Silver},  {10, LeagueType::Gold},    {14, LeagueType::Gold},     {15, LeagueType::Platinum},
      {40, LeagueType::Platinum},
  };
  for (auto [rank, league] : cases) EXPECT_EQ(LeagueDef::GetLeagueForRank(rank), league) << rank;
}

TEST(LeagueDef, LeagueTable) {
  struct Row {
    LeagueType league;
    const char* name;
    const char* color;
    const char* rival;
    int pips;
  };
  // The last two rows hold the fallback: the cast value 9 gets exactly what None gets, placeholder
  // texts and 6 pips.
  const Row rows[] = {
      {LeagueType::Bronze, "Bronze", "BE8117", "Roderick", 6},
      {LeagueType::Silver, "Silver", "CCD6D5", "Kaytin", 6},
      {LeagueType::Gold, "Gold", "D8C315", "Alquist", 5},
      {LeagueType::Platinum, "Platinum", "5D9BEA", "Argo", 5},
      {LeagueType::None, "None", "FFFFFF", "RIVAL_NAME", 6},
      {static_cast<LeagueType>(9), "None", "FFFFFF", "RIVAL_NAME", 6},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(LeagueDef::GetLeagueName(r.league), r.name);
    EXPECT_EQ(LeagueDef::GetLeagueColor(r.league), r.color) << r.name;
    EXPECT_EQ(LeagueDef::GetLeagueRival(r.league), r.rival) << r.name;
    EXPECT_EQ(LeagueDef::GetComboPipsPerKill(r.league), r.pips) << r.name;
  }
}

TEST(LeagueDef, SetupListIsTheRanksEntriesThenTheLeagues) {
  MonsterBags bags;
  LeagueDef::ResetSetupSpawnList(bags);
  const auto& rank1 = LeagueDef::GetSetupActorSpawnDistribution(bags, 1, LeagueType::Bronze);
  EXPECT_EQ(Counts(rank1), (std::map<ActorType, int>{{A::KissyRat, 10}, {A::Rat, 5}}));
  // Counts drops the order, so the two ends of the list are checked apart.
  EXPECT_EQ(rank1.front(), A::KissyRat);
  EXPECT_EQ(rank1.back(), A::Rat);

  // Placement in Silver: the rank-0 mix followed by Silver's.
  LeagueDef::ResetSetupSpawnList(bags);
  // Taken by value, so the later calls that grow and empty the bag leave this copy alone. It holds
  // 34 rank-0 entries and then Silver's 27, 61 in all.
  auto placement = LeagueDef::GetSetupActorSpawnDistribution(bags, 0, LeagueType::Silver);
  auto zero = GenerationValues::SetupEntriesForRank(0);
  auto silver = GenerationValues::SetupEntriesForLeague(LeagueType::Silver);
  // This must stop the test on a mismatch: the comparisons below read as many elements from the
  // placement list as the two sources have, and would run past the end of a shorter one.
  ASSERT_EQ(placement.size(), zero.size() + silver.size());
  EXPECT_TRUE(std::equal(zero.begin(), zero.end(), placement.begin()));
  EXPECT_TRUE(std::equal(silver.begin(), silver.end(), placement.begin() + static_cast<long>(zero.size())));

  // Without a reset the list keeps growing; the board resets it before every setup.
  size_t before = bags.setupActorsToSpawn.size();
  // Rank 7 adds no entries of its own, so only Silver's 27 are appended and the bag grows from 61
  // to 88.
  LeagueDef::GetSetupActorSpawnDistribution(bags, 7, LeagueType::Silver);
  EXPECT_EQ(bags.setupActorsToSpawn.size(), before + silver.size());
  LeagueDef::ResetSetupSpawnList(bags);
  EXPECT_TRUE(bags.setupActorsToSpawn.empty());
}

TEST(LeagueDef, StartOfMatchEntries) {
  using Mix = std::map<ActorType, int>;
  const Mix full = {{A::KissyRat, 2}, {A::Rat, 2},    {A::Slime, 2},    {A::Foxy, 3},       {A::Bat, 3},
                    {A::Brute, 2},    {A::Troggle, 3}, {A::Lich, 3},    {A::CurseKid, 3},   {A::LordVargas, 3},
                    {A::Trickster, 2}, {A::WaterSquid, 6}};
  EXPECT_EQ(Counts(GenerationValues::SetupEntriesForRank(0)), full);
  EXPECT_EQ(Counts(GenerationValues::SetupEntriesForRank(2)), (Mix{{A::KissyRat, 6}, {A::Rat, 5}, {A::Slime, 4}}));
  EXPECT_EQ(Counts(GenerationValues::SetupEntriesForRank(3)),
            (Mix{{A::KissyRat, 7}, {A::Rat, 4}, {A::Bat, 2}, {A::Slime, 2}, {A::Brute, 1}, {A::Foxy, 2},
                 {A::Trickster, 1}}));
  EXPECT_EQ(Counts(GenerationValues::SetupEntriesForRank(4)),
            (Mix{{A::KissyRat, 7}, {A::Rat, 4}, {A::Bat, 4}, {A::Slime, 3}, {A::Foxy, 3}, {A::Brute, 2},
                 {A::Trickster, 1}}));
  // From rank 5 on the league's list takes over, while Bronze has no league list because its ranks
  // carry their own. Only the rank-0 mix is joined with a league's.
  EXPECT_TRUE(GenerationValues::SetupEntriesForRank(5).empty());
  EXPECT_EQ(Counts(GenerationValues::SetupEntriesForLeague(LeagueType::Silver)),
            (Mix{{A::KissyRat, 3}, {A::Rat, 4}, {A::Slime, 4}, {A::Foxy, 4}, {A::Bat, 3}, {A::Brute, 3},
                 {A::Troggle, 2}, {A::Lich, 2}, {A::Trickster, 2}}));
  EXPECT_EQ(Counts(GenerationValues::SetupEntriesForLeague(LeagueType::Gold)),
            (Mix{{A::KissyRat, 2}, {A::Rat, 2}, {A::Slime, 4}, {A::Foxy, 4}, {A::Bat, 3}, {A::Brute, 4},
                 {A::Troggle, 4}, {A::Lich, 2}, {A::CurseKid, 2}, {A::LordVargas, 1}, {A::Trickster, 2},
                 {A::WaterSquid, 3}}));
  // Compared as lists, not as counts, so the order must agree as well.
  EXPECT_EQ(GenerationValues::SetupEntriesForLeague(LeagueType::Platinum), GenerationValues::SetupEntriesForRank(0));
  EXPECT_TRUE(GenerationValues::SetupEntriesForLeague(LeagueType::Bronze).empty());
  EXPECT_TRUE(GenerationValues::SetupEntriesForLeague(LeagueType::None).empty());
}

TEST(LeagueDef, EveryTurnEntries) {
  using Mix = std::map<ActorType, int>;
  const Mix full = {{A::Lich, 2}, {A::Troggle, 2}, {A::CurseKid, 2}, {A::LordVargas, 1}};
  EXPECT_EQ(Counts(GenerationValues::TripletEntriesForRank(0)), full);
  EXPECT_EQ(Counts(GenerationValues::TripletEntriesForRank(1)), (Mix{{A::Rat, 3}, {A::Slime, 1}}));
  EXPECT_EQ(Counts(GenerationValues::TripletEntriesForRank(2)),
            (Mix{{A::Rat, 3}, {A::Brute, 1}, {A::Bat, 1}, {A::Trickster, 1}}));
  EXPECT_EQ(Counts(GenerationValues::TripletEntriesForRank(3)),
            (Mix{{A::Rat, 3}, {A::Bat, 1}, {A::Troggle, 1}, {A::Foxy, 1}}));
  EXPECT_EQ(Counts(GenerationValues::TripletEntriesForRank(4)), (Mix{{A::Rat, 1}, {A::Bat, 1}}));
  EXPECT_TRUE(GenerationValues::TripletEntriesForRank(9).empty());
  EXPECT_EQ(Counts(GenerationValues::TripletEntriesForLeague(LeagueType::Silver)),
            (Mix{{A::Rat, 1}, {A::Slime, 1}, {A::Foxy, 1}, {A::Brute, 1}, {A::Lich, 2}, {A::Bat, 2}, {A::Troggle, 1}}));
  EXPECT_EQ(Counts(GenerationValues::TripletEntriesForLeague(LeagueType::Gold)),
            (Mix{{A::Rat, 1}, {A::Slime, 1}, {A::Foxy, 1}, {A::Brute, 1}, {A::Lich, 2}, {A::Bat, 1}, {A::Troggle, 1},
                 {A::CurseKid, 2}}));
  EXPECT_EQ(Counts(GenerationValues::TripletEntriesForLeague(LeagueType::Platinum)), full);
  EXPECT_TRUE(GenerationValues::TripletEntriesForLeague(LeagueType::Bronze).empty());
}

TEST(LeagueDef, EveryTurnBagEmptiesThenRefills) {
  MonsterBags bags;
  std::mt19937 rng(7);
  LeagueDef::ResetSetupSpawnList(bags);
  // Rank 4 in Bronze: one rat and one bat, each drawn once before the bag refills.
  for (int round = 0; round < 3; ++round) {
    std::vector<ActorType> drawn = {LeagueDef::GetNextTripletActor(bags, 4, LeagueType::Bronze, rng),
                                    LeagueDef::GetNextTripletActor(bags, 4, LeagueType::Bronze, rng)};
    // The bag is left empty after its last entry is drawn; the refill waits for the next draw.
    EXPECT_TRUE(bags.nextTripletActors.empty());
    // Either monster may come out first, so the pair is sorted into enum order before it is
    // compared.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<ActorType>{A::Rat, A::Bat})) << round;
  }
  // A placement match in Gold draws the rank-0 and the Gold entries, 7 + 10, before refilling.
  LeagueDef::ResetSetupSpawnList(bags);
  std::map<ActorType, int> drawn;
  for (int i = 0; i < 17; ++i) ++drawn[LeagueDef::GetNextTripletActor(bags, 0, LeagueType::Gold, rng)];
  auto expected = Counts(GenerationValues::TripletEntriesForRank(0));
  // Kinds found in both lists add up: Lich is expected 2 + 2 = 4 times, Troggle 2 + 1 = 3 times.
  for (auto [type, n] : Counts(GenerationValues::TripletEntriesForLeague(LeagueType::Gold))) expected[type] += n;
  EXPECT_EQ(drawn, expected);
  EXPECT_TRUE(bags.nextTripletActors.empty());
  // The same seed gives the same draws.
  LeagueDef::ResetSetupSpawnList(bags);
  rng.seed(11);
  std::vector<ActorType> first;
  // Rank 3 has exactly six entries, so six draws use up the bag. The second run thus starts from
  // an empty bag as this one did; with leftovers the same seed could give other monsters.
  for (int i = 0; i < 6; ++i) first.push_back(LeagueDef::GetNextTripletActor(bags, 3, LeagueType::Bronze, rng));
  LeagueDef::ResetSetupSpawnList(bags);
  rng.seed(11);
  std::vector<ActorType> again;
  for (int i = 0; i < 6; ++i) again.push_back(LeagueDef::GetNextTripletActor(bags, 3, LeagueType::Bronze, rng));
  EXPECT_EQ(first, again);
  EXPECT_EQ(Counts(first), Counts(GenerationValues::TripletEntriesForRank(3)));
  // No entries at all: nothing to spawn.
  EXPECT_EQ(LeagueDef::GetNextTripletActor(bags, 7, LeagueType::None, rng), A::None);
}

TEST(GenerationValues, ScoreGoals) {
  // Indexed by rank, 0 to 16. The goal drops where a new league begins: 40 to 30 at rank 5, 70 to
  // 55 at rank 10, 90 to 73 at rank 15.
  const int goals[] = {0, 15, 25, 30, 40, 30, 40, 52, 58, 70, 55, 65, 74, 82, 90, 73, 81};
  for (int rank = 0; rank <= 16; ++rank) {
    EXPECT_EQ(GenerationValues::ScoreGoal(rank), goals[rank]) << rank;
    EXPECT_EQ(GenerationValues::ScoreGoal(rank, true), 0) << rank;
    EXPECT_EQ(GenerationValues::ScoreGoal(rank, false), goals[rank]) << rank;
  }
  // Past the table above, the goal fits 8 more points a rank: 73 at rank 15, 81 at 16, and 73 + 5
  // * 8 = 113 at 20.
  EXPECT_EQ(GenerationValues::ScoreGoal(20), 113);
  EXPECT_EQ(GenerationValues::ScoreGoal(-2), 0);
}
}  // namespace
