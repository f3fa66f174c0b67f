#pragma once
// The league table (which ranks form a league, its name, colour, rival and combo pips per kill)
// and how board generation fills and draws from the two monster bags.
#include <string>
#include <vector>

#include "rules/ActorType.h"
#include "rules/LeagueType.h"
#include "rules/MonsterBags.h"
#include "rules/UniformInt.h"

class LeagueDef {
 public:
  static LeagueType GetLeagueForRank(int rank);
  // The enumerator's name; "None" for anything outside the four leagues.
  static std::string GetLeagueName(LeagueType league);
  // Six-digit hexadecimal RGB text.
  static std::string GetLeagueColor(LeagueType league);
  static std::string GetLeagueRival(LeagueType league);
  static int GetComboPipsPerKill(LeagueType league);

  // Empties both bags; the board calls it at the start of every setup.
  static void ResetSetupSpawnList(MonsterBags& bags);
  // Appends the rank's start entries, then the league's, and returns the whole list.
  static const std::vector<ActorType>& GetSetupActorSpawnDistribution(MonsterBags& bags, int rank,
                                                                      LeagueType league);
  // Draws one every-turn monster and removes it from the bag; an empty bag first refills with
  // the rank's triplet entries followed by the league's. None when both lists are empty.
  template <class Generator>
  static ActorType GetNextTripletActor(MonsterBags& bags, int rank, LeagueType league, Generator& generator) {
    if (!RefillTripletBag(bags, rank, league)) return ActorType::None;
    return TakeTriplet(bags, UniformInt(generator, 0, static_cast<int>(bags.nextTripletActors.size()) - 1));
  }

 private:
  // Refills an empty bag; false when it is still empty.
  static bool RefillTripletBag(MonsterBags& bags, int rank, LeagueType league);
  static ActorType TakeTriplet(MonsterBags& bags, int index);
};
