#pragma once
// The turn controller: turns pointer, touch and key input into the hero's moves and bumps, and
// drives the turn loop (hero action, enemy turn, combo drain, next turn).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/InputState.h"
#include "core/MatchDeps.h"
#include "core/PadControl.h"
#include "interface/BackToPlay.h"
#include "persistence/HeroKeeper.h"
#include "foundation/LiveMatch.h"
#include "foundation/Singleton.h"
#include "platform/Input.h"
#include "platform/Tween.h"
#include "platform/hex/Direction.h"
#include "platform/hex/HexPoint.h"
#include "rules/HeroBarrier.h"
#include "rules/Timeline.h"

class Actor;
class Cell;
class CellVisual;
class EnemyTurnModule;
class HealthBar;
class ScrollwheelHandler;
class SpriteRenderer;
class UiItem;

class InputManager : public Singleton<InputManager>, public HeroKeeper, public BackToPlay {
 public:
  InputManager();
  ~InputManager() override;

  // The turn's phase, the barrier and the hero's last step are the live match's: these name them.
  InputState& inputState = LiveMatch::State().turn.phase;
  Ref<ScrollwheelHandler> scrollwheelHandler;
  std::unique_ptr<EnemyTurnModule> enemyTurn;
  // The hero's barrier; welkoHealthBar shows its pips.
  HeroBarrier& welkoBarrier = LiveMatch::State().turn.barrier;
  Ref<HealthBar> welkoHealthBar;
  std::vector<std::string> hudHpSprites;
  Ref<SpriteRenderer> hudHpNumSpriteRenderer;
  // The aimed spell's step, the live match's.
  int& currentPowerStep = LiveMatch::State().spells.aimStep;
  Ref<SpriteRenderer> helpFade;
  // Shown on the help button while help mode is on.
  Ref<Object> helpModeMarker;
  Ref<Object> panicButton;
  HexPoint& welkoLastMoveDirection = LiveMatch::State().turn.heroLastStep;
  std::vector<Ref<Component>> abilityTempVisuals;
  // Rotisserie's turn as a click on the tile under the pointer would give it, drawn on the
  // monsters round the hero: +1 clockwise, -1 anticlockwise, 0 none shown. The arrows are
  // among abilityTempVisuals too, so they go with the spell's other markers.
  int turnPreviewSense = 0;
  std::vector<Ref<Component>> turnPreviewVisuals;
  // The pictures of the tiles a held pointer has laid for Floe (the live match's spells hold
  // the tiles).
  std::map<Cell*, Ref<CellVisual>> mouseButtonDownVisuals;
  Ref<Actor> welkoRef;
  TweenPtr checkGameOver;
  // The barrier check's entry in the match's timeline.
  rules::EntryId barrierCheckEntry = 0;

  // What the turns call outside the match rules; the scene hands it over once it has built them all.
  void Connect(const MatchDeps& deps);
  // The creation step; on leaving, the enemy turn and the barrier check stop.
  void Awake() override;
  void OnDestroy() override;
  void Init();
  void Update() override;
  // Quiet while no input comes, no barrier check is due and the panic button stays as it is.
  int64_t QuietFrames(float dt, float unscaledDt) const override;
  void GoToState(InputState newState);
  void GoToBaseState() override { GoToState(InputState::Playing); }
  void StartFirstTurn();
  void StartTurn();
  void StartTurnDecreseCombo();
  void EndTurn();
  void GameInput();
  void ShowCellIfAdjacent(Cell* cell);
  void HandleCellClicked(Cell* cell);
  void TryMoveOrBump(Cell* destination);
  void Bump(Cell* destination, HexPoint dir);
  void DamageWelko(int damage);
  void WelkoWarpAnim();
  void RespawnWelko();
  void ShowWelko();
  bool IsWelkoFrozen() const;
  void RecenterOnWelko(float duration);
  void UpdateHealthNum();
  void DelayedCheckGameOver();
  void CheckGameOver();
  void EnsureGameOverCheck();
  void UpdatePanicButton();
  void TryKeyboardHotkey();
  // The six directions on the keyboard, as bound (by default the numeric keypad's 7 9 4 6 1 3
  // and, for laptops, U I H K N M round J). A key moves or bumps as a click on that neighbour
  // would.
  void TryKeyboardMove();
  static Direction DirectionForKey(Key key);
  // A neighbour acted on as a press and release on it would: mark it, then act on the mark.
  void ActOnNeighbour(Cell* target);
  // Takes away the tiles that a held pointer (or a pad's Floe preview) lays, and their markers.
  void ClearPressMarks();
  // The game controller's part in the match.
  PadControl pad;
  void TryShowHelp(Cell* cell);
  // A rebuilt board's hero becomes the hero.
  void TakeHero(Actor* hero) override;
  // A one-button popup; in help mode it explains its subject beside the subject's picture.
  void ShowPopup(const std::string& title, const std::string& text, const std::string& anim, int ticks,
                 const std::string& templateName = "PopupButtons", const std::string& button = "OK");
  // What help mode says of a spell button (nothing while another popup is up).
  void ShowSpellHelp(const std::string& title, const std::string& text, const std::string& anim, int ticks);
  void HandleHelpClicked();
  // Help mode's line in the info panel, in the words of the device last used.
  void ShowHelpLine();
  void HandlePanicButtonClicked();
  void HandleOptionsClicked();
  void Warp();
  void Abandon();

  // The hero's barrier pips.
  int Barrier() const { return welkoBarrier.Pips(); }
  // Sets the barrier (clamped to 0 .. full) and shows it.
  void SetBarrier(int pips);
  bool GameOverCheckPending() const;
  // The neighbour that a direction button under the pointer stands for, if any.
  Cell* CellFromDirectionButton() const;
  // The hero's step onto a neighbouring tile.
  void MoveHero(Cell* destination);
  // Shows or hides the hero's pictures.
  void SetWelkoShown(bool shown);
  bool welkoShown = true;

 private:
  std::optional<MatchDeps> deps_;
  MatchDeps& Deps();
};
