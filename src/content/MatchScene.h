#pragma once
// The match scene's board: the board object, the templates it is made from, and, until the match
// controller runs a match's start itself, a small stand-in that sets the board up the way a
// match starts (board reset and build animation, world build, fog, set-up, camera on the hero).
#include "platform/Component.h"
#include "progression/LeagueType.h"

class MatchScene {
 public:
  // Whether the coming match is a placement match (the match controller's mode, until it owns it).
  static inline bool placementMode = false;

  // The board's, the actors' and the effects' templates; registers only those still missing.
  static void RegisterTemplates();
  // The board object of the scene (its cells are made at once, still without an island).
  static void BuildBoard();
  // The board and the stand-in that sets it up before the first frame.
  static void Build();
  // The board steps of a match's start, in their order; needs the board.
  static void StartMatchBoard();
};

// Runs the board steps of a match's start before the first frame, and holds the two values of
// the match that the board's set-up reads (rank and league) and the score goal that goes with them.
class MatchBootstrap : public Component {
 public:
  int rank = 1;
  int scoreGoal = 0;
  LeagueType currentLeague = LeagueType::None;

  static MatchBootstrap* Current();

  void Start() override;
  void OnDestroy() override;
};
