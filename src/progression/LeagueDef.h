#pragma once
// The league table (which ranks form a league, its name, colour, rival and combo pips per kill)
// and the two monster bags that board generation draws from.
#include <random>
#include <string>
#include <vector>

#include "actors/ActorType.h"
#include "progression/LeagueType.h"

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
  static void ResetSetupSpawnList();
  // Appends the rank's start entries, then the league's, and returns the whole list.
  static const std::vector<ActorType>& GetSetupActorSpawnDistribution(int rank, LeagueType league);
  // Draws one every-turn monster and removes it from the bag; an empty bag first refills with
  // the rank's triplet entries followed by the league's. None when both lists are empty.
  // Draws from the rules' shared generator.
  static ActorType GetNextTripletActor(int rank, LeagueType league);
  // The same with a generator of the caller's.
  template <class Generator>
  static ActorType GetNextTripletActor(int rank, LeagueType league, Generator& generator) {
    if (!RefillTripletBag(rank, league)) return ActorType::None;
    std::uniform_int_distribution<int> pick(0, static_cast<int>(bags().nextTripletActors.size()) - 1);
    return TakeTriplet(pick(generator));
  }

  static const std::vector<ActorType>& SetupActorsToSpawn() { return bags().setupActorsToSpawn; }
  static const std::vector<ActorType>& NextTripletActors() { return bags().nextTripletActors; }

 private:
  // Refills an empty bag; false when it is still empty.
  static bool RefillTripletBag(int rank, LeagueType league);
  static ActorType TakeTriplet(int index);

  // The two bags, kept by the live Session.
  struct Bags {
    std::vector<ActorType> setupActorsToSpawn;
    std::vector<ActorType> nextTripletActors;
  };
  static Bags& bags();
};
