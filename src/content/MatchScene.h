#pragma once
// The match scene's board: the board object, the templates it is made from, and, for a scene
// without a match controller, a small stand-in that sets the board up the way a match starts
// (board reset and build animation, world build, fog, set-up, camera on the hero).
#include <optional>

#include "platform/Component.h"
#include "rules/LeagueType.h"

class MatchScene {
 public:
  // The board's, the actors' and the effects' templates; registers only those still missing.
  static void RegisterTemplates();
  // The board object of the scene (its cells are made at once, still without an island).
  static void BuildBoard();
  // The board and the stand-in that sets it up before the first frame.
  static void Build();
  // The board steps of a match's start, in their order.
  static void StartMatchBoard();
  // The score goal of the scene's match: the match controller's, else the stand-in's (none when
  // neither is there).
  static std::optional<int> ScoreGoal();
};

// Sets the board up before the first frame, unless a match controller is there to do it. Holds
// what the board's set-up reads through the scene's wiring (rank and league) and the score goal
// that goes with them.
class MatchBootstrap : public Component {
 public:
  int rank = 1;
  int scoreGoal = 0;
  LeagueType currentLeague = LeagueType::None;
  // Whether this stand-in set the board up (false when a match controller did).
  bool ranSetup = false;

  static MatchBootstrap* Current();

  void Start() override;
  void OnDestroy() override;
};
