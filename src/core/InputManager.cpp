/*
 * Turns pointer, key and pad input into what the hero does in a match, and hands the turn back and
 * forth between him and the monsters. Update runs GameInput, which acts according to inputState; a
 * step or bump is first marked through TargetMarks and then carried out by HandleCellClicked and
 * TryMoveOrBump. A turn that was used goes to EndTurn and the EnemyTurnModule, whose callback
 * starts the next hero turn. The hero's barrier lives here too: DamageWelko lowers it, and a
 * delayed check reports the loss to Game once it is empty. Connect has to come before Init, since
 * Deps() aborts without it.
 */
#include "core/KeyBindings.h"
#include "core/GuidedMatch.h"
#include "core/InputManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/BoardDeps.h"
#include "board/BoardGeneration.h"
#include "board/Cell.h"
#include "board/CellVisual.h"
#include "board/GridHelpers.h"
#include "core/Constants.h"
#include "core/DirectionButton.h"
#include "core/EnemyTurnModule.h"
#include "core/Game.h"
#include "core/RefusedMove.h"
#include "core/TargetMarks.h"
#include "effects/HealthBar.h"
#include "effects/ObjectDisplay.h"
#include "effects/ScrollwheelHandler.h"
#include "effects/SimpleAnimator.h"
#include "foundation/Helpers.h"
#include "foundation/LiveMatch.h"
#include "foundation/MatchDriver.h"
#include "persistence/SaveManager.h"
#include "persistence/WorldManager.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiSystem.h"
#include "platform/TouchWording.h"
#include "progression/RankManager.h"
#include "rules/ActorDef.h"
#include "rules/EffectType.h"
#include "rules/HeroMoves.h"
#include "rules/TerrainType.h"

namespace {
constexpr const char* WELKO_PIP = "HealthBarWelkoPip";
constexpr Vec3 WELKO_PIP_SCALE{0.034f, 0.0215f, 0};
constexpr const char* DAMAGE_TINT = "FF8D8D";
constexpr float DAMAGE_TINT_SECONDS = 0.5f;
// One length for the respawn's slide, its camera move and the wait before ShowWelko, so the hero
// reappears as the other two end.
constexpr float RESPAWN_SECONDS = 0.3f;
constexpr float BARRIER_CHECK_SECONDS = 1.f;
constexpr float TURN_CAMERA_SECONDS = 0.3f;
constexpr int EFFECT_TICKS = 4;
constexpr float EFFECT_SCALE = 8;
constexpr int ATTACK_ORDER = 400;
constexpr int DAMAGE_ORDER = 120;
constexpr int TELEPORT_TICKS = 6;
constexpr int TELEPORT_ORDER = 400;
constexpr const char* POWER_TILE_HELP =
    "Stepping on a Power Tile will decrease the cooldown on all of your spells by 1. Stepping on a power tile also "
    "drains its energy, so you can only use each tile once.";

// Null both when the hero is gone and when he stands on no cell, so callers need a single check
// for the two cases.
Cell* HeroCell(const Ref<Actor>& hero) {
  Actor* a = hero.Get();
  return a ? a->cell.Get() : nullptr;
}

// No tile beside the hero to walk to and no monster there to bump: the "No moves!" button shows.
bool HeroStuck(const Cell& heroCell) { return rules::HeroMoves::Stuck(LiveMatch::State(), heroCell.point); }

// A click acts on a tile while the match holds a clickable mark there.
bool IsHighlighted(const Cell* c) { return TargetMarks::ClickableAt(c); }

// With no Game present the match counts as undecided, so the per-frame checks carry on.
bool MatchDecided() { return Game::HasPrivateInstance() && Game::Instance().IsGameOver(); }

// The info line in help mode: what to do, how to leave, and on the desktop the moving keys.
constexpr const char* HELP_LINE_DESKTOP =
    "Help mode: click anything to learn about it; ? or Escape to leave. Move with ";
// Each key list joined by no-break spaces: a line may end only between them.
constexpr const char* HELP_LINE_MOVE_KEYS =
    "keypad\u00A07\u00A09\u00A04\u00A06\u00A01\u00A03 or U\u00A0I\u00A0H\u00A0K\u00A0N\u00A0M";
constexpr const char* HELP_LINE_TOUCH = "Help mode: tap anything to learn about it; tap ? again to leave.";
constexpr const char* HELP_LINE_CONTROLLER =
    "Help mode: move to anything with the stick or D-pad and press A to learn about it; Back to leave.";

// What help mode says of the tiles that kill.
constexpr const char* VORTEX_HELP = "A monster that ends up in a vortex is gone, and the kill scores.";
constexpr const char* FIRE_HELP =
    "A monster that ends up in fire burns, and the kill scores. Fire burns Prince Welko too: keep off it.";
constexpr const char* ICE_HELP =
    "Ice lies on the water for a few turns: monsters and Prince Welko can stand on it until it melts.";
constexpr const char* WATER_HELP =
    "A monster bumped into the water drowns, and the kill scores. Prince Welko in the water costs a pip of his "
    "barrier.";

// The popup that shows its subject's picture beside the text.
constexpr const char* HELP_TEMPLATE = "PopupHelp";


// The turn controller's rule steps, as their waits run out.
void RunShowHero(Component& host, const rules::ShowHero&) { static_cast<InputManager&>(host).ShowWelko(); }
// The cast is unchecked here and in the step above, so these two may be scheduled only with an
// InputManager as host; RespawnWelko and DelayedCheckGameOver both pass themselves.
void RunBarrierCheck(Component& host, const rules::BarrierCheck&) { static_cast<InputManager&>(host).CheckGameOver(); }

}  // namespace

// A second call replaces the earlier connections.
void InputManager::Connect(const MatchDeps& deps) { deps_.emplace(deps); }

MatchDeps& InputManager::Deps() {
  // Stops the program at once with a logged reason, rather than letting a caller go on with an
  // empty optional.
  if (!deps_) {
    Log::Error("InputManager: the match scene did not connect the turn controller");
    std::abort();
  }
  return *deps_;
}

void InputManager::ShowPopup(const std::string& title, const std::string& text, const std::string& anim, int ticks,
                             const std::string& templateName, const std::string& button) {
  Deps().popups.ShowPopupOneButton(title, text, button, nullptr, templateName, anim, ticks);
}

// Dropped silently while another popup is up, whereas ShowPopup itself makes no such check.
void InputManager::ShowSpellHelp(const std::string& title, const std::string& text, const std::string& anim,
                                 int ticks) {
  if (!Deps().popups.IsShowingPopup()) ShowPopup(title, text, anim, ticks, HELP_TEMPLATE);
}

// The hero is held through a Ref and looked up again on each use, so methods here test for null
// instead of assuming he still exists.
void InputManager::TakeHero(Actor* hero) { welkoRef = hero; }

// Gives the last direction a valid value before the first walk; TryMoveOrBump overwrites it on
// each walk, but not on a bump.
InputManager::InputManager() { welkoLastMoveDirection = HexPoint::Step(Direction::UpRight); }

InputManager::~InputManager() = default;

// ------------------------------------------------------------------ lifecycle

void InputManager::Awake() {
  Singleton<InputManager>::Awake();
}

// A pending barrier check has two halves, the tween and its MatchDriver entry, and both must go,
// as in DelayedCheckGameOver.
void InputManager::OnDestroy() {
  if (enemyTurn) enemyTurn->Stop();
  if (checkGameOver) checkGameOver->Kill();
  MatchDriver::Drop(barrierCheckEntry);
}

void InputManager::Init() {
  if (!scrollwheelHandler) scrollwheelHandler = Helpers::MakeScrollWheelHandler(object(), [] {}, [] {});
  // Set directly because GoToState refuses to leave GameOver; without this reset a second Init
  // after a loss could not get back to Playing.
  inputState = InputState::None;
  GoToState(InputState::Playing);
  if (Object* panic = panicButton.Get()) panic->SetActive(false);
  // The old module is stopped before it is replaced, so a turn it was still running cannot call
  // back into the new match.
  if (enemyTurn) enemyTurn->Stop();
  // Turns begun by the module's callback lower the combo; the first turn goes through
  // StartFirstTurn and leaves it alone.
  enemyTurn = std::make_unique<EnemyTurnModule>(Deps().monsters, [this] { StartTurnDecreseCombo(); });
  // Has to precede the bar's Init, which takes its number of pips from Full().
  welkoBarrier.Reset(Constants::WELKO_HEALTH);
  if (HealthBar* bar = welkoHealthBar.Get()) {
    bar->Init(welkoBarrier.Full(), WELKO_PIP, WELKO_PIP_SCALE);
    // The pips start in their places rather than flying in from the middle of the screen.
    if (ObjectDisplay* pips = bar->pipDisplay.Get()) pips->UpdateObjectPositions(true, 0);
  }
  UpdateHealthNum();
  StartFirstTurn();
}

// Input goes first, so a state it changes is already seen by the two checks after it in the same
// frame.
void InputManager::Update() {
  GameInput();
  EnsureGameOverCheck();
  UpdatePanicButton();
}

// Returns 0 while Update still has work to do, otherwise QUIET_FOREVER. The conditions mirror
// GameInput, EnsureGameOverCheck and UpdatePanicButton: a new per-frame job in Update needs its
// own test here, or it may not run while the input is quiet.
int64_t InputManager::QuietFrames(float, float) const {
  // GameInput acts only on presses, releases and held buttons or keys.
  if (!Engine::Get().input().Quiet()) return 0;
  // EnsureGameOverCheck would start a new check on the next frame.
  if (!MatchDecided() && inputState == InputState::GameOver && !GameOverCheckPending()) return 0;
  if (!MatchDecided() && inputState == InputState::Playing) {
    Object* panic = panicButton.Get();
    Cell* heroCell = HeroCell(welkoRef);
    // The button does not yet show what UpdatePanicButton would set, so one more frame is needed.
    if (panic && heroCell && panic->activeSelf() != HeroStuck(*heroCell)) return 0;
  }
  return QUIET_FOREVER;
}

// ------------------------------------------------------------------ states and turns

void InputManager::GoToState(InputState newState) {
  // GameOver is final within a match: later calls, such as the one in StartTurn, change nothing,
  // and only Init's direct reset leaves it.
  if (inputState == InputState::GameOver) return;
  if (newState == InputState::UsingPower) {
    currentPowerStep = 1;
    // A neighbour the pad had chosen is not one of the spell's targets.
    pad.DropMarks();
    // Runs while inputState still holds the old state, which is assigned just below.
    Deps().spells.ShowPowerTargets(Deps().spells.CurrentPowerType(), HeroCell(welkoRef));
  }
  inputState = newState;
  Log::Info(InputStateName(inputState));
  // Set on each change rather than only on entering Help, so any way out of help mode also removes
  // the fade and the marker.
  if (SpriteRenderer* fade = helpFade.Get()) fade->object()->SetActive(inputState == InputState::Help);
  if (Object* marker = helpModeMarker.Get()) marker->SetActive(inputState == InputState::Help);
  if (newState == InputState::Playing)
    if (Board* board = Board::GetPrivateInstance()) board->RemoveCellHighlights();
}

void InputManager::StartFirstTurn() {
  RankManager& ranks = RankManager::Instance();
  // The rank's welcome speaks of the ranked goal: a placement match has its own welcome instead.
  if (Game::Mode() == GameMode::Ranked && !ranks.CurrentRankMessagePlayed())
    ranks.ShowCurrentRankPopup(Game::Instance());
  StartTurn();
}

void InputManager::StartTurn() {
  // Each turn start schedules a look at the barrier, so a barrier emptied by something other than
  // DamageWelko is still noticed.
  DelayedCheckGameOver();
  GoToState(InputState::Playing);
  Board* board = Board::GetPrivateInstance();
  if (!board) return;
  // Tile effects run before statuses, and the hero's statuses before the monsters'. All of them
  // may change the board, so the order is part of the rules.
  for (Cell* c : board->AllCells()) c->ProcessEffects();
  if (Actor* hero = welkoRef.Get()) hero->ProcessStatuses();
  for (Actor* monster : board->GetEnemyUnits()) monster->ProcessStatuses();
  // Comes last, so the lesson speaks of the board as the effects and statuses have left it.
  if (Game* game = Game::GetPrivateInstance())
    if (GuidedMatch* guide = game->guide.Get()) guide->OnHeroTurn();
}

void InputManager::StartTurnDecreseCombo() {
  // Lowered before StartTurn, so everything that runs at the start of the turn sees the new combo.
  if (Game::HasPrivateInstance()) Game::Instance().DecreaseCombo();
  StartTurn();
}

void InputManager::EndTurn() {
  if (Board* board = Board::GetPrivateInstance()) {
    // Spawning comes before the distances are worked out, so these are computed on the board the
    // monsters will act on.
    board->TryMonsterSpawn();
    board->CalculateGroundDistances();
    TargetMarks::Clear();
    if (Cell* c = HeroCell(welkoRef)) board->CenterCameraOnPoint(c->point, TURN_CAMERA_SECONDS);
  }
  // The trigger may start the turn or leave it waiting, so the flag is read back below instead of
  // assuming that it began.
  if (enemyTurn) enemyTurn->TriggerEnemyTurn();
  // A turn held back by something still moving (a bounce) is the monsters' turn all the same:
  // the hero waits for it. (The state's own steps follow when the turn starts.)
  if (enemyTurn && enemyTurn->enemyTurnTriggered && inputState != InputState::GameOver)
    inputState = InputState::EnemyTurn;
}

// ------------------------------------------------------------------ pointer and keys

void InputManager::GameInput() {
  // Order matters here: Escape, the bound keys and the pad are handled even after the barrier is
  // gone, while the spells, moves and clicks further down stop at the GameOver test.
  Engine& engine = Engine::Get();
  const Input& in = engine.input();
  if (in.GetKeyUp(Key::Escape)) {
    // Escape backs out of help mode before it opens the options.
    GuidedMatch* guide = Game::HasPrivateInstance() ? Game::Instance().guide.Get() : nullptr;
    if (inputState == InputState::Help && !Deps().popups.IsShowingPopup()) HandleHelpClicked();
    // The guided match is skipped with Escape.
    else if (guide && !Deps().popups.IsShowingPopup()) guide->Finish();
    else HandleOptionsClicked();
  }
  // The keys bound to help mode and (besides Escape) to the options.
  for (int k = 1; k < int(Key::Count); ++k) {
    // Escape was dealt with above; letting it through again could act twice on one release.
    if (Key(k) == Key::Escape || !in.GetKeyUp(Key(k))) continue;
    auto action = KeyBindings::ActionOf(Key(k));
    if (action == BoundAction::Help && !Deps().popups.IsShowingPopup()) HandleHelpClicked();
    else if (action == BoundAction::Options) HandleOptionsClicked();
  }
  // The pad is handed this object and the deps, and goes before the hover code because
  // PreviewPowerAt below reads its target.
  pad.Update(*this, Deps());
  if (inputState == InputState::GameOver) return;
  TryKeyboardHotkey();
  TryKeyboardMove();
  Board* board = Board::GetPrivateInstance();
  if (in.GetMouseButtonUp(1) && board) board->TryRightClick();

  // May be null when the pointer is over no tile, so the uses below test it.
  Cell* cell = board ? board->HoveredCell() : nullptr;
  Cell* heroCell = HeroCell(welkoRef);
  if ((inputState == InputState::Playing || inputState == InputState::UsingPower) && Deps().spells.UsePieInput() &&
      heroCell && cell != heroCell) {
    // With pie input the pointer may rest on a direction button away from the hero. If the hovered
    // tile is neither his own nor a neighbour, the button under the pointer names the tile
    // instead.
    auto adjacent = heroCell->GetAdjacent();
    if (std::find(adjacent.begin(), adjacent.end(), cell) == adjacent.end())
      if (Cell* pointed = CellFromDirectionButton()) cell = pointed;
  }
  // A press or release on an interface control belongs to that control, not to the tile under it.
  bool overInterface = engine.ui().PointerOverInterface();
  // While the pad is in use its chosen target is what the spell previews, not the resting pointer.
  if (inputState == InputState::UsingPower)
    Deps().spells.PreviewPowerAt(Deps().spells.CurrentPowerType(),
                                 in.controllerInUse() ? pad.Target() : overInterface ? nullptr : cell);

  // Pressing marks a neighbour and releasing acts on the mark. Spell targets are marks as well,
  // which is why a press must not replace them during UsingPower.
  if (in.GetMouseButtonDown(0) && inputState != InputState::UsingPower && cell && !overInterface)
    ShowCellIfAdjacent(cell);

  if (in.GetMouseButtonUp(0)) {
    // A release that ends a pinch or a drag of the view is no tap.
    const bool viewGesture = board && board->viewGesture;
    if (!Deps().popups.BlockGameActions() && !Helpers::HeldUiItem() && !overInterface && cell && !viewGesture)
      HandleCellClicked(cell);
    // Cleared after HandleCellClicked, which reads the mark to find its target. During UsingPower
    // the marks stay, since they show where the spell may go.
    if (inputState != InputState::UsingPower && board) TargetMarks::Clear();
    // Ends the drag before ClearPressMarks empties the list of pressed tiles, and does so wherever
    // the button was released.
    if (Deps().spells.CurrentPowerType() == PowerType::Floe) Deps().spells.FinishFloePower();
    ClearPressMarks();
  }

  if (in.GetMouseButton(0) && cell && !overInterface) {
    if (inputState == InputState::UsingPower && Deps().spells.CurrentPowerType() == PowerType::Floe) {
      // Coming back to the hero's tile starts the pattern afresh: the old marks go and his tile
      // becomes the first one. As this repeats each frame while held there, clearing first also
      // keeps the list from growing.
      if (cell == heroCell) {
        ClearPressMarks();
        if (board) {
          TargetMarks::Spells().pressed.push_back(cell->point);
          mouseButtonDownVisuals[cell] = board->CreateCellVisual(cell, Color::White(), "", false, 1);
        }
      } else if (IsHighlighted(cell) && !TargetMarks::Spells().Pressed(cell->point)) {
        // A tile already in the pattern is skipped, so holding the pointer still on it does not
        // add it again.
        Deps().spells.ShowFloePattern(cell);
      }
    } else if (inputState == InputState::Playing && !IsHighlighted(cell)) {
      // Sliding with the button held moves the mark to the neighbour now under the pointer; a tile
      // that is already marked is left as it is.
      ShowCellIfAdjacent(cell);
    }
  }
}

// Takes the pointer into the interface camera's world, looks for a DirectionButton among the
// colliders there and steps from the hero's tile in its direction. Null without a camera, a hero
// or a button, or if the board has no tile there.
Cell* InputManager::CellFromDirectionButton() const {
  Camera* ui = Helpers::uiCamera();
  Cell* heroCell = HeroCell(welkoRef);
  if (!ui || !heroCell) return nullptr;
  Vec2 mouse = Engine::Get().input().mousePosition();
  Vec3 world = ui->ScreenToWorldPoint({mouse.x, mouse.y, 0});
  // Limited to the layers the interface camera draws, so colliders of the board itself do not
  // count unless they share those layers.
  for (Collider2D* c : Physics2D::OverlapPointAll(world.XY(), ui->cullingMask)) {
    if (auto* button = c->object()->GetComponent<DirectionButton>()) {
      Board* board = Board::GetPrivateInstance();
      HexPoint p = heroCell->point + HexPoint::Step(button->direction);
      return board ? board->GetCell(p) : nullptr;
    }
  }
  return nullptr;
}

void InputManager::TryKeyboardHotkey() {
  const Input& in = Engine::Get().input();
  // The last spell key released this frame, as the keys are bound.
  int slot = -1;
  // The loop runs upwards, so of two spell keys released in one frame the one with the higher Key
  // value wins, whichever was let go first.
  for (int k = 1; k < int(Key::Count); ++k)
    if (in.GetKeyUp(Key(k)))
      if (int s = KeyBindings::SpellSlotOf(Key(k)); s >= 0) slot = s;
  if (slot >= 0) Deps().spells.TrySpellSlot(slot);
}

Direction InputManager::DirectionForKey(Key key) { return KeyBindings::DirectionOf(key); }

void InputManager::TryKeyboardMove() {
  // Moving keys act only in Playing, so one pressed during help mode, a spell or the monsters'
  // turn is dropped and not stored up.
  if (inputState != InputState::Playing || Deps().popups.BlockGameActions()) return;
  const Input& in = Engine::Get().input();
  Direction dir = Direction::None;
  // Reacts to the press, unlike the spell keys, which wait for the release. Two direction keys in
  // one frame give one step, by the higher Key value.
  for (int k = 1; k < int(Key::Count); ++k)
    if (in.GetKeyDown(Key(k)))
      if (Direction d = DirectionForKey(Key(k)); d != Direction::None) dir = d;
  Cell* heroCell = HeroCell(welkoRef);
  Board* board = Board::GetPrivateInstance();
  if (dir == Direction::None || !heroCell || !board) return;
  // A step over the edge of the board yields no tile, which ActOnNeighbour ignores.
  ActOnNeighbour(board->GetCell(heroCell->point + HexPoint::Step(dir)));
}

void InputManager::ActOnNeighbour(Cell* target) {
  Board* board = Board::GetPrivateInstance();
  if (!board || !target) return;
  // The same road as a press and release on that tile: mark it, then act on the mark.
  ShowCellIfAdjacent(target);
  // Nothing was marked, for instance because the tile is not a neighbour, so there is nothing to
  // act on.
  if (!TargetMarks::Any()) return;
  HandleCellClicked(target);
  // No button release follows to clear the mark, as it would after a click.
  TargetMarks::Clear();
}

void InputManager::ClearPressMarks() {
  TargetMarks::Spells().pressed.clear();
  // The pictures are held by Ref because they may already be gone with the board; those are
  // skipped.
  for (auto& [c, visual] : mouseButtonDownVisuals)
    if (CellVisual* v = visual.Get()) Object::Destroy(v->object());
  mouseButtonDownVisuals.clear();
}

void InputManager::ShowCellIfAdjacent(Cell* cell) {
  Actor* hero = welkoRef.Get();
  Board* board = Board::GetPrivateInstance();
  if (!hero || !cell || !board) return;
  auto adjacent = hero->GetAdjacent(true);
  // Leaves an existing mark in place when the tile is not a neighbour, so a pointer sliding off
  // the ring keeps the last valid choice.
  if (std::find(adjacent.begin(), adjacent.end(), cell) == adjacent.end()) return;
  // Clearing before adding keeps a single step mark, which HandleCellClicked relies on when it
  // takes the first one.
  TargetMarks::Clear();
  // Drawn as a light sheen just over the tile, under whatever stands on it.
  TargetMarks::Add(cell, rules::MarkLook::Step);
}

void InputManager::HandleCellClicked(Cell* cell) {
  if (!cell) return;
  // Tested before anything else, so a click in help mode can neither spend a turn nor choose a
  // spell target.
  if (inputState == InputState::Help) {
    TryShowHelp(cell);
    return;
  }
  if (IsHighlighted(cell)) TargetMarks::Spells().chosen = cell->point;
  if ((inputState == InputState::Playing || inputState == InputState::UsingPower) && IsWelkoFrozen()) {
    // A frozen hero can only pass.
    EndTurn();
    return;
  }
  if (inputState == InputState::UsingPower) {
    Deps().spells.PowerCellClicked(Deps().spells.CurrentPowerType(), cell);
    return;
  }
  Board* board = Board::GetPrivateInstance();
  // The move goes to the marked tile, not necessarily to the clicked one: press on a neighbour,
  // slide two tiles out and release, and the hero still acts on that neighbour.
  if (inputState == InputState::Playing && board && TargetMarks::Any())
    if (Cell* target = TargetMarks::First()) TryMoveOrBump(target);
}

// ------------------------------------------------------------------ hero actions

void InputManager::TryMoveOrBump(Cell* destination) {
  Actor* hero = welkoRef.Get();
  Cell* heroCell = HeroCell(welkoRef);
  if (!hero || !heroCell || !destination) return;
  HexPoint dir = destination->point - heroCell->point;
  if (destination == heroCell) return;
  // The rules decide between walking, refusing and bumping. Walk and NoFooting are settled in the
  // branch below, and every other kind falls through to the bump.
  const rules::StepKind step = rules::HeroMoves::KindOfStep(LiveMatch::State(), destination->point);
  if (step == rules::StepKind::Walk || step == rules::StepKind::NoFooting) {
    if (step == rules::StepKind::NoFooting) {
      // A refused step returns before EndTurn, so it costs no turn.
      RefusedMove::Show(*destination, dir, RefusedMove::WhyNoStep(*destination));
      return;
    }
    welkoLastMoveDirection = dir;
    MoveHero(destination);
    EndTurn();
    return;
  }
  // Held by Ref because the bump may destroy the monster; the pointer then reads null instead of
  // dangling.
  Ref<Actor> first(destination->GetFirstActor());
  // Asked before the bump, while the tile and what stands behind it are still as the player saw
  // them.
  const std::string noBudge = RefusedMove::WhyNoBudge(*destination);
  Bump(destination, dir);
  Actor* still = first.Get();
  // Same monster, same tile, neither dying nor flattened: the bump had no effect and the hero
  // keeps his turn. If it was moved, destroyed, is dying or was flattened, the turn is spent.
  bool changedNothing = still && destination->HasActor(still) && !still->State().dying && !still->State().slimeFlat;
  if (!changedNothing) {
    EndTurn();
  } else if (!noBudge.empty()) {
    RefusedMove::Show(*destination, dir, noBudge);
  } else {
    // Stopped by something behind it: the bump's own sound says enough, the tile shows where.
    RefusedMove::Flash(*destination, dir);
  }
}

void InputManager::MoveHero(Cell* destination) {
  Actor* hero = welkoRef.Get();
  if (!hero || !destination) return;
  hero->Move(destination->point);
}

void InputManager::Bump(Cell* destination, HexPoint dir) {
  Game::PlayMatchSound("Bump");
  Helpers::MakeAnimSpriteEffect("attack", destination->object(), EFFECT_TICKS, EFFECT_SCALE, false, ATTACK_ORDER, {});
  // Remembered before the push, since afterwards the tile may be empty or hold someone else.
  Ref<Actor> first(destination->GetFirstActor());
  destination->Deps().actors.push.Push(*destination, dir, {});
  Actor* pushed = first.Get();
  // Only a monster that survived and really left the tile is stunned; one that was blocked is not.
  if (pushed && !destination->HasActor(pushed)) pushed->SetStunned();
}

bool InputManager::IsWelkoFrozen() const {
  Actor* hero = welkoRef.Get();
  return hero && hero->HasActiveStatus(StatusType::Frozen);
}

void InputManager::RecenterOnWelko(float duration) {
  Cell* c = HeroCell(welkoRef);
  Board* board = Board::GetPrivateInstance();
  if (c && board) board->CenterCameraOnPoint(c->point, duration);
}

// ------------------------------------------------------------------ barrier, damage and respawn

void InputManager::SetBarrier(int pips) {
  // Does not enter GameOver itself, unlike DamageWelko; an empty barrier set here is found by the
  // next barrier check.
  welkoBarrier.Set(pips);
  // Shows the stored value and not the argument, so the bar agrees with whatever the barrier
  // accepted.
  if (HealthBar* bar = welkoHealthBar.Get()) bar->SetHp(welkoBarrier.Pips());
  UpdateHealthNum();
}

void InputManager::UpdateHealthNum() {
  SpriteRenderer* number = hudHpNumSpriteRenderer.Get();
  int hp = Barrier();
  // With no picture for this count the old number stays, which avoids reading outside the list.
  if (number && Helpers::HasIndex(hudHpSprites, hp)) number->SetSprite(hudHpSprites[size_t(hp)]);
}

void InputManager::DamageWelko(int damage) {
  Log::Info("Damage Welko");
  Actor* hero = welkoRef.Get();
  // A bouncing hero takes no damage at all: no tint, no sound, no pip.
  if (hero && hero->State().bouncing) return;
  if (hero) hero->SetColor(DAMAGE_TINT, DAMAGE_TINT_SECONDS);
  // Ice takes the hit: the tint shows and a different sound plays, but the barrier keeps its pips.
  if (hero && hero->HasActiveStatus(StatusType::Frozen)) {
    Game::PlayMatchSound("abomination_nodamage");
  } else {
    Game::PlayMatchSound("Attack");
    welkoBarrier.Damage(damage);
    if (HealthBar* bar = welkoHealthBar.Get()) bar->SetHp(welkoBarrier.Pips());
    if (hero)
      if (SimpleAnimator* anim = Helpers::MakeAnimSpriteEffect("damage", nullptr, EFFECT_TICKS, EFFECT_SCALE, false,
                                                               DAMAGE_ORDER, {}))
        anim->object()->transform.SetPosition(hero->transform().position());
  }
  UpdateHealthNum();
  int hp = Barrier();
  if (hp <= 0) {
    // Only the state changes here. EnsureGameOverCheck then sees to it that a check is pending,
    // and CheckGameOver ends the match when that runs out.
    GoToState(InputState::GameOver);
    // The warp picture is made before the hero is hidden, and hangs on his tile so that hiding him
    // does not take it along.
    WelkoWarpAnim();
    SetWelkoShown(false);
  } else if (hp <= 2) {
    // Spoken with 1 or 2 pips left: 3 or more pass in silence, and 0 has already gone to the
    // branch above.
    Deps().lines.PlayRandomDamageDialogue();
  }
}

void InputManager::WelkoWarpAnim() {
  Actor* hero = welkoRef.Get();
  if (!hero) return;
  SimpleAnimator* anim =
      Helpers::MakeAnimSpriteEffect("Teleport", hero->object(), TELEPORT_TICKS, 1, false, TELEPORT_ORDER, {});
  // Kept under the tile so that it stays in sight while the hero is hidden.
  if (anim)
    if (Cell* c = hero->cell.Get()) anim->object()->transform.SetParent(&c->object()->transform, true);
}

void InputManager::RespawnWelko() {
  Actor* hero = welkoRef.Get();
  Board* board = Board::GetPrivateInstance();
  if (!hero || !board) return;
  // Taken off the tiles first, so the hero's old place neither keeps a stale entry nor blocks the
  // search below.
  for (Cell* c : board->AllCells())
    if (c->HasActorType(hero->type)) c->RemoveActor(hero);
  SetWelkoShown(false);

  Cell* c = board->GetStartCell();
  if (!c) return;
  int d = 1;
  Helpers::StartWhileLoopCounter();
  while (!c->GoodSpawnSpot() && Helpers::WhileLoopTick()) {
    // Searches outwards from the start tile, ring 1, then ring 2 and so on. The ring is fixed
    // before the loop body runs, so changing c inside does not shift it, and once c is good the
    // outer loop ends.
    for (HexPoint p : board->PointsAtDistance(c->point, d, nullptr)) {
      Cell* ring = board->GetCell(p);
      // The last good cell of the ring wins.
      if (ring && ring->GoodSpawnSpot()) c = ring;
    }
    ++d;
  }
  // Still occupied if the counter ran out before a good spot was found; the occupant is then
  // destroyed and scored to make room.
  if (c->isOccupied())
    if (Actor* occupant = c->GetFirstActor()) occupant->DestroyAndScore();
  c->AddActor(hero, true, RESPAWN_SECONDS);
  hero->CheckWelkoEnteredCell();
  RecenterOnWelko(RESPAWN_SECONDS);
  // The price of every respawn, including the one from the panic button. It can empty the barrier,
  // which ShowWelko looks at when the wait is over.
  DamageWelko(1);
  // Holds the monsters back while the hero is hidden. Each pause needs its matching release, which
  // ShowWelko gives on both of its paths.
  if (enemyTurn) enemyTurn->PauseEnemyTurn();
  MatchDriver::After(this, RESPAWN_SECONDS, rules::Owner::OfTurn(), rules::ShowHero{}, &RunShowHero);
}

void InputManager::SetWelkoShown(bool shown) {
  Actor* hero = welkoRef.Get();
  if (!hero) return;
  // Hidden by his pictures only: his object stays active, so a bounce or a delayed call that he
  // hosts still runs out and releases what it holds.
  for (Renderer* r : hero->object()->GetComponentsInChildren<Renderer>(true)) r->visible = shown;
  welkoShown = shown;
}

void InputManager::ShowWelko() {
  Actor* hero = welkoRef.Get();
  // Lost during the respawn: the hero stays hidden and the check that ends the match is scheduled.
  if (Barrier() <= 0) {
    DelayedCheckGameOver();
    // The respawn's pause is released all the same: the match is lost, and a held count would
    // keep a triggered turn waiting forever.
    if (enemyTurn) enemyTurn->UnpauseEnemyTurn();
    return;
  }
  SetWelkoShown(true);
  if (enemyTurn) enemyTurn->UnpauseEnemyTurn();
  // Cleared only now, so the hero counts as dying until he is back in sight.
  if (hero) hero->State().dying = false;
}

// Starts the wait afresh and drops the earlier one, so at most one check is pending. Called again
// 0.4 s into a wait, the check comes 1.4 s after the first call instead of 1 s.
void InputManager::DelayedCheckGameOver() {
  if (checkGameOver) checkGameOver->Kill();
  MatchDriver::Drop(barrierCheckEntry);
  barrierCheckEntry =
      MatchDriver::Add(rules::Lane::RealWait, BARRIER_CHECK_SECONDS, rules::Owner::OfTurn(), rules::BarrierCheck{});
  checkGameOver =
      Tweens::DelayedCall(BARRIER_CHECK_SECONDS, MatchDriver::Callback(barrierCheckEntry, this, &RunBarrierCheck), true);
  // Ties the tween to this object's life, so its callback does not reach a destroyed host.
  checkGameOver->SetLink(object());
}

// A tween that has finished or been killed may still be held in checkGameOver, so its being set is
// not enough.
bool InputManager::GameOverCheckPending() const {
  return checkGameOver && checkGameOver->IsActive() && !checkGameOver->IsComplete();
}

// Reads the barrier when the wait ends, not when it began: with pips left it does nothing, which
// is the normal case after a turn start.
void InputManager::CheckGameOver() {
  if (Barrier() <= 0 && Game::HasPrivateInstance()) Game::Instance().GameOver(false, 0);
}

// Runs every frame, so a loss whose check was dropped or came to nothing is checked again until
// Game reports the match over.
void InputManager::EnsureGameOverCheck() {
  if (!MatchDecided() && inputState == InputState::GameOver && !GameOverCheckPending()) DelayedCheckGameOver();
}

// ------------------------------------------------------------------ panic, help and options

void InputManager::UpdatePanicButton() {
  if (MatchDecided() || inputState != InputState::Playing) return;
  Object* panic = panicButton.Get();
  Cell* heroCell = HeroCell(welkoRef);
  if (!panic || !heroCell) return;
  // Worked out each frame because tiles and monsters can change without the hero moving.
  // QuietFrames makes the same comparison and has to stay in step.
  bool stuck = HeroStuck(*heroCell);
  if (panic->activeSelf() != stuck) panic->SetActive(stuck);
}

void InputManager::HandlePanicButtonClicked() {
  if (MatchDecided() || Deps().popups.IsShowingPopup()) return;
  // The popup can outlast this object, so its button holds a Ref and does nothing once the object
  // is gone.
  Ref<InputManager> self(this);
  Deps().popups.ShowPopupTwoButtons("No moves!", "Would you like to take 1 damage and warp back to start?", "Warp",
                                    [self] {
                                      if (self) self->Warp();
                                    },
                                    "Cancel", nullptr, "PopupButtons");
}

// Switches only between Playing and Help. During a spell, the monsters' turn or after the loss the
// request is ignored, so leaving help can safely go back to Playing.
void InputManager::HandleHelpClicked() {
  Game* game = Game::GetPrivateInstance();
  if (inputState == InputState::Help) {
    GoToState(InputState::Playing);
    if (game) game->SetInfoText("Help mode is off.", false);
  } else if (inputState == InputState::Playing) {
    GoToState(InputState::Help);
    ShowHelpLine();
  }
}

void InputManager::ShowHelpLine() {
  Game* game = Game::GetPrivateInstance();
  if (!game) return;
  // A controller in use comes first, then touch, then the desktop line, which alone names the
  // moving keys as they are bound.
  game->SetInfoText(Engine::Get().input().controllerInUse() ? std::string(HELP_LINE_CONTROLLER)
                    : TouchWording::On()
                        ? std::string(HELP_LINE_TOUCH)
                        : HELP_LINE_DESKTOP + KeyBindings::MoveKeysOr(HELP_LINE_MOVE_KEYS) + ".",
                    false);
}

void InputManager::TryShowHelp(Cell* cell) {
  if (!cell) return;
  // The first match wins, from what stands on the tile down to the ground itself: a monster on a
  // burning tile is explained as the monster, and fire over water as fire. Plain floor opens
  // nothing.
  if (Actor* a = cell->GetFirstActor()) {
    ShowPopup(ActorDef::GetActorName(a->type), ActorDef::GetActorDesc(a->type),
                       ActorDef::GetDefaultActorAnimName(a->type), ActorDef::GetAnimTicksPerFrame(a->type), HELP_TEMPLATE);
  } else if (cell->State().powerTile) {
    ShowPopup("Power Tile", POWER_TILE_HELP, "castle_powertile_active", 8, HELP_TEMPLATE);
  } else if (cell->State().candy != PowerType::None) {
    PowerType s = cell->State().candy;
    std::string name = Deps().spells.PowerName(s);
    std::string desc = Deps().spells.PowerDesc(s);
    std::string sprite = Deps().spells.CandySprite(s);
    ShowPopup(name + " Rune", "Pick up Runes for a one-time-use power\n\n" + desc, sprite, 4, HELP_TEMPLATE);
  } else if (cell->HasEffectType(EffectType::Vortex)) {
    ShowPopup("Vortex", VORTEX_HELP, "CurrentActive", 6, HELP_TEMPLATE);
  } else if (cell->HasEffectType(EffectType::Fire)) {
    ShowPopup("Fire", FIRE_HELP, "Fireactive", 6, HELP_TEMPLATE);
  } else if (cell->HasEffectType(EffectType::Ice)) {
    ShowPopup("Ice", ICE_HELP, "icefloe_edgetile_notcracked", 4, HELP_TEMPLATE);
  } else if (cell->State().terrain == TerrainType::Water) {
    ShowPopup("Water", WATER_HELP, "splash", 6, HELP_TEMPLATE);
  }
}

void InputManager::HandleOptionsClicked() {
  // Shared by Escape and the bound options key, so the checks for a decided match and an open
  // popup sit here rather than at each call.
  if (MatchDecided() || Deps().popups.IsShowingPopup()) return;
  ShowPopup("", "", "", 4, "PopupOptions", "Back");
}

void InputManager::Warp() { RespawnWelko(); }

void InputManager::Abandon() {
  // The result is handed in before the scene change is asked for, so leaving early still counts in
  // the ranking.
  RankManager::Instance().ProcessResult(false);
  Engine::Get().LoadScene("mainmenu");
}
