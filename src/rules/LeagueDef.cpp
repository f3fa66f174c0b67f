/*
 * Maps ranks to leagues and leagues to their texts and pips, and fills the two monster bags from
 * GenerationValues. The bags belong to the caller and no state is kept here. A set-up first
 * empties both bags, then appends the start entries; the triplet bag fills itself at the first
 * draw that finds it empty.
 */
#include "rules/LeagueDef.h"

#include "rules/GenerationValues.h"

// Each bound is the last rank of its league: 4 is Bronze and 5 is Silver. Rank 0 and negative
// ranks also land in Bronze.
LeagueType LeagueDef::GetLeagueForRank(int rank) {
  if (rank <= 4) return LeagueType::Bronze;
  if (rank <= 9) return LeagueType::Silver;
  if (rank <= 14) return LeagueType::Gold;
  return LeagueType::Platinum;
}

std::string LeagueDef::GetLeagueName(LeagueType league) {
  switch (league) {
    case LeagueType::Bronze: return "Bronze";
    case LeagueType::Silver: return "Silver";
    case LeagueType::Gold: return "Gold";
    case LeagueType::Platinum: return "Platinum";
    default: return "None";
  }
}

std::string LeagueDef::GetLeagueColor(LeagueType league) {
  switch (league) {
    case LeagueType::Bronze: return "BE8117";
    case LeagueType::Silver: return "CCD6D5";
    case LeagueType::Gold: return "D8C315";
    case LeagueType::Platinum: return "5D9BEA";
    default: return "FFFFFF";
  }
}

std::string LeagueDef::GetLeagueRival(LeagueType league) {
  switch (league) {
    case LeagueType::Bronze: return "Roderick";
    case LeagueType::Silver: return "Kaytin";
    case LeagueType::Gold: return "Alquist";
    case LeagueType::Platinum: return "Argo";
    default: return "RIVAL_NAME";
  }
}

int LeagueDef::GetComboPipsPerKill(LeagueType league) {
  switch (league) {
    case LeagueType::Gold:
    case LeagueType::Platinum: return 5;
    default: return 6;
  }
}

void LeagueDef::ResetSetupSpawnList(MonsterBags& bags) {
  bags.setupActorsToSpawn.clear();
  bags.nextTripletActors.clear();
}

// Appends without clearing, so a second call with no ResetSetupSpawnList between them would list
// every monster twice. The reference is to the bag itself and shows later changes to it.
const std::vector<ActorType>& LeagueDef::GetSetupActorSpawnDistribution(MonsterBags& bags, int rank,
                                                                        LeagueType league) {
  auto fromRank = GenerationValues::SetupEntriesForRank(rank);
  auto fromLeague = GenerationValues::SetupEntriesForLeague(league);
  bags.setupActorsToSpawn.insert(bags.setupActorsToSpawn.end(), fromRank.begin(), fromRank.end());
  bags.setupActorsToSpawn.insert(bags.setupActorsToSpawn.end(), fromLeague.begin(), fromLeague.end());
  return bags.setupActorsToSpawn;
}

// A bag with anything left is not topped up, even if the rank or league has changed. At rank 4 in
// Bronze a full bag is one Rat and one Bat, so its two draws bring one of each.
bool LeagueDef::RefillTripletBag(MonsterBags& bags, int rank, LeagueType league) {
  if (bags.nextTripletActors.empty()) {
    bags.nextTripletActors = GenerationValues::TripletEntriesForRank(rank);
    auto fromLeague = GenerationValues::TripletEntriesForLeague(league);
    bags.nextTripletActors.insert(bags.nextTripletActors.end(), fromLeague.begin(), fromLeague.end());
  }
  return !bags.nextTripletActors.empty();
}

// The index must lie inside the bag, which GetNextTripletActor ensures by refilling first. Erasing
// keeps the order of the rest, on which the outcome of later draws depends.
ActorType LeagueDef::TakeTriplet(MonsterBags& bags, int index) {
  ActorType drawn = bags.nextTripletActors[static_cast<size_t>(index)];
  bags.nextTripletActors.erase(bags.nextTripletActors.begin() + index);
  return drawn;
}
