#pragma once
// The match scene's answers to what the board and its actors call outside themselves: the turn
// controller's hero and enemy turn, the match controller's scoring and set-up, the sound player,
// the spells and the push rules. It lives on the board's object, made just before the board, and
// passes each call to the scene's manager of the moment; where that manager is not there (a
// board set up by its stand-in, a scene being torn down), the call does what the game does
// without it: nothing, or the neutral answer noted.
#include "actors/EnemyTurnHold.h"
#include "actors/HeroControl.h"
#include "actors/MatchScoring.h"
#include "actors/SoundCues.h"
#include "board/BoardDeps.h"
#include "board/BoardPushRules.h"
#include "board/BoardSpells.h"
#include "board/CellPointer.h"
#include "board/MatchSetup.h"
#include "platform/Component.h"

class MatchWiring : public Component,
                    public HeroControl,
                    public EnemyTurnHold,
                    public MatchScoring,
                    public SoundCues,
                    public BoardSpells,
                    public CellPointer,
                    public MatchSetup {
 public:
  BoardDeps Deps() { return {{*this, *this, *this, *this, pushRules_}, *this, *this, *this}; }

  // The hero: the turn controller's, or else the first hero on the board.
  Actor* Welko() override;
  void DamageWelko(int damage) override;
  void RecenterOnWelko(float duration) override;
  void RespawnWelko() override;

  void PauseEnemyTurn() override;
  void UnpauseEnemyTurn() override;
  void TryRemoveEnemy(Actor* actor) override;

  // 0 points, and never over, without a match controller.
  int KilledUnit(ActorType type) override;
  bool IsGameOver() override;

  void PlaySound(const std::string& name) override;

  // No cooldowns and no candy without the spells.
  void AdvanceCooldowns() override;
  bool HasCandy() override;
  void AddCandy(PowerType type) override;
  void RemoveAbilityTempVisuals() override;

  // The turn controller takes no action on a cell's hover or right click.
  void HoverCell(Cell*) override {}
  void CellHoverOut(Cell*) override {}
  void DelayHoverCell(Cell*) override {}
  void RightClickCell(Cell*) override {}
  // The popup manager's answer; nothing blocks without one.
  bool GameActionsBlocked() override;

  // The match controller's rank and league, else its stand-in's (MatchBootstrap), else none.
  std::optional<int> MatchRank() override;
  std::optional<LeagueType> MatchLeague() override;
  void WelkoPlaced(Actor* hero) override;
  void FrameIslandOnWelko(float duration) override;

 private:
  BoardPushRules pushRules_;
};
