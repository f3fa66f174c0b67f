#pragma once
// What the island's generation needs of the match: its rank and league, who to tell about the
// hero once he stands on the island, and the camera brought to him. A board with no match set
// up answers none for the rank and league, and the generation takes the stored ranked rank and
// its league.
#include <optional>

#include "rules/LeagueType.h"

class Actor;

class MatchSetup {
 public:
  virtual std::optional<int> MatchRank() = 0;
  virtual std::optional<LeagueType> MatchLeague() = 0;
  virtual void WelkoPlaced(Actor* hero) = 0;
  // The turn controller's recentring, or the board's own (Board::CenterOnWelko) without one.
  virtual void FrameIslandOnWelko(float duration) = 0;

 protected:
  ~MatchSetup() = default;
};
