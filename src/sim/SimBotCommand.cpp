// welko-sim's `bot N`: plays N hero turns, each a uniformly random legal move or bump of the current
// position drawn from the rules' generator, through the same pointer path as `tap`, settling after
// each. Before its move the bot may cast a spell: with a fixed chance it presses a random ready
// button and clicks random highlighted targets until the spell is cast (or cancels it when none
// is offered). After every settled turn it checks that the match is in a sound state and fails, naming
// the first thing wrong, when it is not; before every move and every click of a spell it checks that
// what the scene offers is what the rules allow (rules::LegalActions over the match's state).
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "actors/Actor.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "core/Constants.h"
#include "core/EnemyTurnModule.h"
#include "core/Game.h"
#include "core/InputManager.h"
#include "core/InputState.h"
#include "core/Power.h"
#include "core/PowerManager.h"
#include "core/TargetMarks.h"
#include "foundation/Helpers.h"
#include "foundation/LiveMatch.h"
#include "interface/PopupManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiItem.h"
#include "platform/UiSystem.h"
#include "rules/HeroMoves.h"
#include "rules/LegalActions.h"
#include "rules/UniformInt.h"

namespace {

// The combo meter runs from 1 to 24 pips.
constexpr int MIN_COMBO = 1;
constexpr int MAX_COMBO = 24;
// Percent of turns on which the bot casts a spell before it moves.
constexpr int CAST_PERCENT = 30;
// A spell takes at most this many clicks (Jump: a hop, a chained hop, a landing).
constexpr int MAX_SPELL_CLICKS = 8;

// Whether an open popup keeps the bot's clicks off the board.
bool BoardBlocked() {
  PopupManager* popups = PopupManager::GetPrivateInstance();
  return popups && popups->BlockGameActions();
}

bool MatchDecided() {
  Game* game = Game::GetPrivateInstance();
  return game && game->IsGameOver();
}

void RunCommand(SimContext& ctx, const std::string& name, std::vector<std::string> tokens) {
  const SimCommands::Command* command = SimCommands::Find(name);
  if (!command || !command->handler || command->placeholder) ctx.Fail("needs the harness's '" + name + "' command");
  SimArgs args;
  args.tokens = std::move(tokens);
  SimCommands::Handler handler = command->handler;
  handler(ctx, args);
}

// The neighbours of the hero that a tap would act on: a free tile to walk to, or a monster that
// a bump can move. A frozen hero can only pass, and any neighbour does that.
std::vector<Cell*> LegalTargets(Board& board, Actor& hero) {
  std::vector<Cell*> out;
  Cell* heroCell = hero.cell.Get();
  if (!heroCell) return out;
  const bool frozen = hero.HasActiveStatus(StatusType::Frozen);
  for (HexPoint p : rules::HeroMoves::TappableNeighbours(LiveMatch::State(), heroCell->point, frozen))
    if (Cell* n = board.GetCell(p)) out.push_back(n);
  return out;
}

std::string PointArg(int v) { return std::to_string(v); }

std::string PointsText(const std::vector<HexPoint>& points) {
  std::string out;
  for (HexPoint p : points) out += (out.empty() ? "" : " ") + p.ToString();
  return "[" + out + "]";
}

// What the scene offers the player now, told the scene's way (its cells, buttons and marks), set
// against the rules' legal actions read from the match's state alone: the neighbours to step to
// or bump, the warp of the "No moves!" button, the spell buttons that take a press, and while a
// spell is aimed its clickable targets and whether it can be put down. The empty text when they
// agree, else what differs.
std::string OfferedDiffersFromLegal(Board& board) {
  InputManager* input = InputManager::GetPrivateInstance();
  PowerManager* powers = PowerManager::GetPrivateInstance();
  Actor* hero = Board::Welko();
  Cell* heroCell = hero ? hero->cell.Get() : nullptr;
  if (!input || !powers || !heroCell || MatchDecided()) return "";
  const InputState state = input->inputState;
  if (state != InputState::Playing && state != InputState::UsingPower) return "";
  const bool frozen = input->IsWelkoFrozen();

  std::vector<HexPoint> steps, targets;
  bool pass = false, warp = false, cancel = false;
  std::vector<int> aims;
  for (const rules::Action& a : rules::LegalActions(LiveMatch::State())) {
    if (auto* m = std::get_if<rules::MoveOrBump>(&a)) steps.push_back(m->to);
    if (auto* t = std::get_if<rules::Target>(&a)) targets.push_back(t->at);
    if (auto* f = std::get_if<rules::FloeRelease>(&a)) targets.push_back(f->anchor);
    if (auto* s = std::get_if<rules::Aim>(&a)) aims.push_back(s->slot);
    pass = pass || std::holds_alternative<rules::Pass>(a);
    warp = warp || std::holds_alternative<rules::Warp>(a);
    cancel = cancel || std::holds_alternative<rules::Cancel>(a);
  }
  if (pass != frozen) return std::string("the rules ") + (pass ? "let" : "do not let") + " the hero pass";

  std::vector<HexPoint> sceneSteps, sceneTargets;
  std::vector<int> sceneAims;
  bool sceneCancel = false;
  if (state == InputState::Playing && !frozen) {
    for (Cell* n : board.GetAdjacent(heroCell))
      if (n->IsGroundWalkable() || n->HasValidBump()) sceneSteps.push_back(n->point);
    for (int slot = 0; slot < PowerManager::NUM_SLOTS; ++slot)
      if (Power* p = powers->PowerInSlot(slot); p && p->Mode() == PowerMode::Ready && p->CanBePressed())
        sceneAims.push_back(slot);
  }
  if (state == InputState::UsingPower && !frozen) {
    for (Cell* c : TargetMarks::ClickableCells()) sceneTargets.push_back(c->point);
    Power* active = powers->CurrentPower();
    sceneCancel = active && active->CanBePressed();
  }
  if (steps != sceneSteps) return "the scene offers the steps " + PointsText(sceneSteps) + ", the rules " + PointsText(steps);
  if (targets != sceneTargets)
    return "the scene offers the targets " + PointsText(sceneTargets) + ", the rules " + PointsText(targets);
  if (aims != sceneAims) return "the scene and the rules offer different spell buttons";
  if (cancel != sceneCancel) return std::string("the rules ") + (cancel ? "let" : "do not let") + " the spell be put down";
  if (state == InputState::Playing)
    if (Object* panic = input->panicButton.Get(); panic && panic->activeSelf() != warp)
      return std::string("the rules ") + (warp ? "offer" : "do not offer") + " the warp";
  return "";
}

// Whether a tap on the cell would land on an interface control drawn over it (a spell button
// over a tile near the bottom of the screen), which would take the tap instead.
bool UnderInterface(SimContext& ctx, const Board& board, const Cell& c) {
  Camera* cam = Camera::Main();
  if (!cam) return false;
  Vec3 s = cam->WorldToScreenPoint(board.GridToWorld(c.point));
  UiItem* item = ctx.engine().ui().ItemAt({s.x, s.y});
  return item && item->object()->layer == Layers::UI;
}

// The cells of the list that a tap reaches. While every one is covered the camera is still on
// its way (it follows the hero after each turn), so a few frames are let pass first.
std::vector<Cell*> Uncovered(SimContext& ctx, const Board& board, const std::vector<Cell*>& cells) {
  constexpr int WAITS = 4;
  // Half a second of game time each: 30 frames at the usual rate.
  const int64_t waitFrames = std::max<int64_t>(1, std::llround(0.5 / ctx.frame));
  for (int wait = 0; wait <= WAITS; ++wait) {
    std::vector<Cell*> out;
    for (Cell* c : cells)
      if (c && !UnderInterface(ctx, board, *c)) out.push_back(c);
    if (!out.empty() || cells.empty()) return out;
    if (wait < WAITS) ctx.StepFrames(waitFrames);
  }
  return {};
}

// The bot's own draw in [0, n): the bot is a player, and a replay of its match holds only its
// input, so its choices must not move the rules' generator.
int BotPick(SimContext& ctx, int n) { return UniformInt(ctx.botRng, 0, n - 1); }

// Presses a random ready spell button and clicks random targets until the spell is done: Floe
// is held on its arrow and released, a spell with no target is cancelled, one that is still
// acting (a hop in the air, a snowball in flight) is waited for.
void MaybeCastSpell(SimContext& ctx, Board& board) {
  if (BotPick(ctx, 100) >= CAST_PERCENT) return;
  PowerManager* powers = PowerManager::GetPrivateInstance();
  InputManager* input = InputManager::GetPrivateInstance();
  if (!powers || !input || input->inputState != InputState::Playing || input->IsWelkoFrozen()) return;
  std::vector<int> ready;
  for (int slot = 0; slot < PowerManager::NUM_SLOTS; ++slot)
    if (Power* p = powers->PowerInSlot(slot); p && p->Mode() == PowerMode::Ready && p->CanBePressed())
      ready.push_back(slot);
  if (ready.empty()) return;
  const int slot = ready[size_t(BotPick(ctx, int(ready.size())))];
  RunCommand(ctx, "click", {"power" + std::to_string(slot)});
  ctx.StepFrame();
  for (int click = 0; click < MAX_SPELL_CLICKS && input->inputState == InputState::UsingPower; ++click) {
    if (std::string differs = OfferedDiffersFromLegal(board); !differs.empty())
      ctx.Fail("aiming a " + PowerTypeName(powers->CurrentPowerType()) + " spell: " + differs);
    std::vector<Cell*> targets = Uncovered(ctx, board, TargetMarks::ClickableCells());
    Power* active = powers->CurrentPower();
    if (targets.empty()) {
      if (active && active->CanBePressed()) {
        RunCommand(ctx, "click", {"power" + std::to_string(slot)});
        ctx.StepFrame();
      } else {
        ctx.Settle(60);
      }
      continue;
    }
    Cell* pick = targets[size_t(BotPick(ctx, int(targets.size())))];
    std::vector<std::string> at = {PointArg(pick->point.x), PointArg(pick->point.y)};
    if (powers->CurrentPowerType() == PowerType::Floe) {
      RunCommand(ctx, "press", at);
      RunCommand(ctx, "release", at);
    } else {
      RunCommand(ctx, "tap", at);
    }
    ctx.Settle(60);
  }
  if (input->inputState == InputState::UsingPower)
    ctx.Fail("a " + PowerTypeName(powers->CurrentPowerType()) + " spell is still aimed after " +
             std::to_string(MAX_SPELL_CLICKS) + " clicks");
}

bool EnemyTurnRunning(const EnemyTurnModule& turn) {
  return !turn.heldSteps.empty() || (turn.enemyTurn && turn.enemyTurn->IsActive() && !turn.enemyTurn->IsComplete());
}

// The first broken invariant of a settled match, or the empty text.
std::string BrokenInvariant(Board& board) {
  InputManager* input = InputManager::GetPrivateInstance();
  if (!input) return "no turn controller";
  if (EnemyTurnModule* turn = input->enemyTurn.get()) {
    if (turn->paused != 0) return "the enemy turn's pause count is " + std::to_string(turn->paused);
    if (turn->enemyTurnTriggered) return "an enemy turn is still triggered";
    if (EnemyTurnRunning(*turn)) return "an enemy turn is still running";
  }

  std::map<const Actor*, int> seen;
  for (Cell* c : board.AllCells())
    for (Actor* a : c->GetActors()) {
      seen[a] += 1;
      if (a->cell.Get() != c)
        return a->object()->name + " stands in cell (" + std::to_string(c->point.x) + ", " +
               std::to_string(c->point.y) + ") but believes it is elsewhere";
    }
  for (const Ref<Actor>& r : board.actorsOnBoard) {
    Actor* a = r.Get();
    if (!a) return "a destroyed actor is still on the board's list";
    int n = seen.count(a) ? seen[a] : 0;
    if (n != 1) return a->object()->name + " stands in " + std::to_string(n) + " cells";
  }
  for (const auto& [a, n] : seen) {
    bool listed = false;
    for (const Ref<Actor>& r : board.actorsOnBoard) listed = listed || r.Get() == a;
    if (!listed) return a->object()->name + " stands in a cell but is not on the board's list";
  }

  if (Game* game = Game::GetPrivateInstance())
    if (game->Score().combo < MIN_COMBO || game->Score().combo > MAX_COMBO)
      return "the combo is " + std::to_string(game->Score().combo);
  if (input->Barrier() < 0 || input->Barrier() > Constants::WELKO_HEALTH)
    return "the barrier is " + std::to_string(input->Barrier());
  if (!MatchDecided() && input->inputState != InputState::Playing)
    return "the match is undecided and the input state is " + std::to_string(int(input->inputState));
  return "";
}

void Bot(SimContext& ctx, const SimArgs& a) {
  const int64_t wanted = a.Int(0);
  if (wanted < 0) ctx.Fail("the turn count must not be negative");
  Board* board = Board::GetPrivateInstance();
  if (!board || ctx.SceneName() != "game") ctx.Fail("no board (load the match scene first)");

  int64_t turns = 0;
  while (turns < wanted && !MatchDecided()) {
    InputManager* input = InputManager::GetPrivateInstance();
    Actor* hero = Board::Welko();
    if (!input || !hero) ctx.Fail("no hero to play");
    if (BoardBlocked()) ctx.Fail("a popup blocks the board after " + std::to_string(turns) + " turns");

    MaybeCastSpell(ctx, *board);
    if (MatchDecided()) break;
    hero = Board::Welko();
    if (!hero) ctx.Fail("no hero to play");
    if (BoardBlocked()) ctx.Fail("a popup blocks the board after a spell, turn " + std::to_string(turns));
    if (std::string differs = OfferedDiffersFromLegal(*board); !differs.empty())
      ctx.Fail("turn " + std::to_string(turns + 1) + ": " + differs);
    std::vector<Cell*> legal = LegalTargets(*board, *hero);
    std::vector<Cell*> targets = Uncovered(ctx, *board, legal);
    if (!legal.empty() && targets.empty()) ctx.Fail("every move of turn " + std::to_string(turns + 1) + " lies under the interface");
    if (targets.empty()) {
      // Boxed in: the panic button is the hero's only way out, and its popup asks to warp.
      RunCommand(ctx, "click", {"panic"});
      ctx.StepFrame();
      if (BoardBlocked()) RunCommand(ctx, "click", {"popup:Warp"});
    } else {
      Cell* pick = targets[size_t(BotPick(ctx, int(targets.size())))];
      RunCommand(ctx, "tap", {std::to_string(pick->point.x), std::to_string(pick->point.y)});
    }
    ++turns;
    ctx.Settle(60);
    std::string broken = BrokenInvariant(*board);
    if (!broken.empty()) ctx.Fail("after turn " + std::to_string(turns) + ": " + broken);
  }

  SimJson result = SimJson::Object();
  result.Set("turns", turns);
  result.Set("decided", MatchDecided());
  SimJson out = SimJson::Object();
  out.Set("bot", std::move(result));
  ctx.Print(out.Write());
}

}  // namespace

void SimBotCommand::Register() { SimCommands::Register("bot", {"<int:N>"}, "play N random hero turns (some of them spells), settling after each", Bot); }
