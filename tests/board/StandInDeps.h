/*
 * Lets one object play every outside partner that a board and its actors are built with. A test
 * fills the std::function fields it cares about, passes Deps() or Actors() to the code under test,
 * and the overrides then route calls to those fields. Since the fields are looked up at each call,
 * a test may set or replace one after the board has been built. An unset field leads to a
 * fallback, which for the push rules and the hero lookup is real behaviour.
 */
#pragma once
// What a bare board or a bare actor in a test calls outside itself: every call does nothing (or
// gives the neutral answer) unless the test sets its function, and the push rules are the
// game's own unless a test stands in for one of them.
#include <functional>
#include <optional>
#include <string>

#include "actors/Actor.h"
#include "actors/ActorDeps.h"
#include "board/Board.h"
#include "board/BoardDeps.h"
#include "board/BoardPushRules.h"

// Inherits all the interfaces at once so that a test has a single place to hook into. A new method
// in one of them needs an override here, usually with a field to match and a fallback that keeps
// unrelated tests undisturbed.
class StandInDeps : public HeroControl,
                    public EnemyTurnHold,
                    public MatchScoring,
                    public SoundCues,
                    public BoardSpells,
                    public CellPointer,
                    public MatchSetup,
                    public PushRules {
 public:
  // Each *this converts to whichever interface its position in the bundle asks for, so the same
  // object fills every slot, including those inside the nested actor bundle.
  BoardDeps Deps() { return {Actors(), *this, *this, *this}; }
  ActorDeps Actors() { return {*this, *this, *this, *this, *this}; }

  std::function<Actor*()> welko;
  std::function<void(int)> damageWelko;
  std::function<void(float)> recenterOnWelko;
  std::function<void()> respawnWelko;
  std::function<void()> pauseEnemyTurn;
  std::function<void()> unpauseEnemyTurn;
  std::function<void(Actor*)> tryRemoveEnemy;
  std::function<int(ActorType)> killedUnit;
  std::function<bool()> isGameOver;
  std::function<void(const std::string&)> playSound;
  std::function<void()> advanceCooldowns;
  std::function<bool()> hasCandy;
  std::function<void(PowerType)> addCandy;
  std::function<void()> removeAbilityTempVisuals;
  std::function<void(Cell*)> hoverCell;
  std::function<void(Cell*)> cellHoverOut;
  std::function<void(Cell*)> delayHoverCell;
  std::function<void(Cell*)> rightClickCell;
  bool gameActionsBlocked = false;
  std::function<int()> matchRank;
  std::function<LeagueType()> matchLeague;
  std::function<void(Actor*)> welkoPlaced;
  // Setting one of these five replaces the rule entirely. A test that only wants to watch must
  // call the same method on gameRules from its function, or nothing will move.
  std::function<void(Cell&, HexPoint, const PushRequest&)> push;
  std::function<void(Actor&, HexPoint)> move;
  std::function<void(Actor&, Cell*, HexPoint, float, int)> startBounce;
  std::function<void(Actor&, HexPoint, float)> moveAndSplash;
  std::function<void(Actor&)> destroyAndScore;

  // The game's push rules, for a test that stands in for one and passes the others on.
  BoardPushRules gameRules;

  Actor* Welko() override {
    // A function that is set has the last word, even when it returns null, so a test can pretend
    // there is no hero while one stands on the board.
    if (welko) return welko();
    Board* board = Board::GetPrivateInstance();
    return board ? board->FirstHero() : nullptr;
  }
  void DamageWelko(int damage) override { Call(damageWelko, damage); }
  void RecenterOnWelko(float duration) override { Call(recenterOnWelko, duration); }
  void RespawnWelko() override { Call(respawnWelko); }
  void PauseEnemyTurn() override { Call(pauseEnemyTurn); }
  void UnpauseEnemyTurn() override { Call(unpauseEnemyTurn); }
  void TryRemoveEnemy(Actor* actor) override { Call(tryRemoveEnemy, actor); }
  // Without a function a kill is worth 0 points, so scoring still runs through but adds nothing.
  int KilledUnit(ActorType type) override { return killedUnit ? killedUnit(type) : 0; }
  // The field is tested first because calling an empty std::function throws
  // std::bad_function_call.
  bool IsGameOver() override { return isGameOver && isGameOver(); }
  void PlaySound(const std::string& name) override { Call(playSound, name); }
  void AdvanceCooldowns() override { Call(advanceCooldowns); }
  bool HasCandy() override { return hasCandy && hasCandy(); }
  void AddCandy(PowerType type) override { Call(addCandy, type); }
  void RemoveAbilityTempVisuals() override { Call(removeAbilityTempVisuals); }
  void HoverCell(Cell* c) override { Call(hoverCell, c); }
  void CellHoverOut(Cell* c) override { Call(cellHoverOut, c); }
  void DelayHoverCell(Cell* c) override { Call(delayHoverCell, c); }
  void RightClickCell(Cell* c) override { Call(rightClickCell, c); }
  bool GameActionsBlocked() override { return gameActionsBlocked; }
  // No function means no rank at all, which callers can tell apart from a rank of 0.
  std::optional<int> MatchRank() override { return matchRank ? std::optional<int>(matchRank()) : std::nullopt; }
  std::optional<LeagueType> MatchLeague() override {
    return matchLeague ? std::optional<LeagueType>(matchLeague()) : std::nullopt;
  }
  void WelkoPlaced(Actor* hero) override { Call(welkoPlaced, hero); }
  // As in the game: the turn controller's recentring where the test gives one, else the board's.
  void FrameIslandOnWelko(float duration) override {
    // Exactly one of the two may run: with a function set the board's own centring is skipped, and
    // with neither a function nor a board the call does nothing.
    if (recenterOnWelko) recenterOnWelko(duration);
    else if (Board* board = Board::GetPrivateInstance()) board->CenterOnWelko(duration);
  }
  void Push(Cell& cell, HexPoint dir, const PushRequest& request) override {
    if (push) push(cell, dir, request);
    else gameRules.Push(cell, dir, request);
  }
  void Move(Actor& actor, HexPoint newPoint) override {
    if (move) move(actor, newPoint);
    else gameRules.Move(actor, newPoint);
  }
  void StartBounce(Actor& actor, Cell* startCell, HexPoint dir, float delay, int numCells) override {
    if (startBounce) startBounce(actor, startCell, dir, delay, numCells);
    else gameRules.StartBounce(actor, startCell, dir, delay, numCells);
  }
  void MoveAndSplash(Actor& actor, HexPoint splashPoint, float delay) override {
    if (moveAndSplash) moveAndSplash(actor, splashPoint, delay);
    else gameRules.MoveAndSplash(actor, splashPoint, delay);
  }
  void DestroyAndScore(Actor& actor) override {
    if (destroyAndScore) destroyAndScore(actor);
    else gameRules.DestroyAndScore(actor);
  }

 private:
  // Drops the call when the field is empty. It returns nothing, so methods that must give an
  // answer test their field themselves and choose their own neutral value.
  template <class F, class... Args>
  static void Call(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
  }
};
