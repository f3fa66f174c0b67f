// welko-sim's commands and dump keys of the match: the mode and the match scene, the score, the
// combo and the barrier, the pointer's way to the board's cells, the named HUD controls and what
// "at rest" means while a match runs.
#include <iterator>
#include <optional>
#include <string>
#include <variant>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "core/EnemyTurnModule.h"
#include "core/Game.h"
#include "core/InputManager.h"
#include "foundation/LiveMatch.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/TextLabel.h"
#include "rules/ActorType.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"

namespace {
// Tells a match by the scene's name alone; the lookups below add their own check that the instance
// exists.
bool InMatch(const SimContext& ctx) { return ctx.SceneName() == "game"; }

// Null outside the match scene even if an instance is still around, and null inside it while none
// exists, so callers must test the result. Dump keys use this form and answer JSON null; commands
// go through NeedGame instead.
Game* MatchGame(const SimContext& ctx) { return InMatch(ctx) ? Game::GetPrivateInstance() : nullptr; }
InputManager* MatchInput(const SimContext& ctx) { return InMatch(ctx) ? InputManager::GetPrivateInstance() : nullptr; }

// For commands that cannot work without a match. The dereference at the end relies on Fail not
// returning here.
Game& NeedGame(SimContext& ctx) {
  Game* g = MatchGame(ctx);
  if (!g) ctx.Fail("no match is running (needs `scene game`)");
  return *g;
}

InputManager& NeedInput(SimContext& ctx) {
  InputManager* in = MatchInput(ctx);
  if (!in) ctx.Fail("no match is running (needs `scene game`)");
  return *in;
}

// Any mode without a case of its own reads as "None" in the dump.
const char* ModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Ranked: return "Ranked";
    case GameMode::Placement: return "Placement";
    case GameMode::Daily: return "Daily";
    case GameMode::Guided: return "Guided";
    default: return "None";
  }
}

// Matching is exact and case-sensitive, and every other word silently selects Ranked. So the
// "None" that ModeName can give does not survive a round trip: it comes back as Ranked.
void SetMode(const std::string& mode) {
  Game::Mode() = mode == "Placement" ? GameMode::Placement
                 : mode == "Daily"   ? GameMode::Daily
                 : mode == "Guided"  ? GameMode::Guided
                                     : GameMode::Ranked;
}

// What a rule step is, for the harness's messages.
std::string StepName(const rules::Step& step) {
  // Indexed by the variant's alternative number, so the names must stand in the order in which
  // rules::Step lists its alternatives.
  static const char* const names[] = {"CookKill", "CookBlast",   "CurseKidEmbers", "CurseKidSpawn", "VortexKill",
                                      "FireWalk", "IceFallCheck", "RockFlown",      "RockHit",       "TakeOff",
                                      "Land",     "Splash",       "HeroRespawn",    "BatStep",       "ShowHero",
                                      "BarrierCheck", "JumpHop",  "SnowballFreeze", "ShowEnd",      "MonsterMove",
                                      "TurnOver"};
  // Catches a step added or removed without its name, but only by count: two names swapped would
  // still compile and mislabel the messages.
  static_assert(std::size(names) == std::variant_size_v<rules::Step>);
  return names[step.index()];
}

// Checks run from the turn controller through the enemy turn and the pending steps to the actors,
// and the first one that fails writes the reason. whyNot is left untouched when the result is
// true. Without an engine, a match scene or an input manager there is nothing to wait for, so that
// counts as rest.
bool MatchAtRest(std::string& whyNot) {
  Engine* engine = Engine::Current();
  if (!engine || engine->ActiveSceneName() != "game") return true;
  InputManager* input = InputManager::GetPrivateInstance();
  if (!input) return true;
  InputState s = input->inputState;
  // These four states can last until the player acts or the match is left, so waiting for them to
  // pass could go on forever. Any other state counts as a turn still in progress.
  if (s != InputState::Playing && s != InputState::UsingPower && s != InputState::Help && s != InputState::GameOver) {
    whyNot = std::string("the turn controller is in ") + InputStateName(s);
    return false;
  }
  if (EnemyTurnModule* turn = input->enemyTurn.get()) {
    if (turn->enemyTurnTriggered || turn->IsRunning()) {
      whyNot = std::string("the enemy turn is ") + (turn->enemyTurnTriggered ? "triggered" : "running") +
               " (pause count " + std::to_string(turn->paused) + ", " + std::to_string(turn->heldSteps.size()) +
               " held steps)";
      return false;
    }
    // Reached only when the turn is neither triggered nor running: a pause count that has not come
    // back to zero still blocks rest, whichever side of zero it is on.
    if (turn->paused != 0) {
      whyNot = "the enemy turn's pause count is " + std::to_string(turn->paused);
      return false;
    }
  }
  // No rule step still to come (the barrier check among them).
  if (const rules::Timeline& steps = LiveMatch::State().timeline; !steps.Empty()) {
    // The timeline is known not to be empty here, so front() is valid. With two entries led by a
    // Splash, the reason reads "2 rule step(s) pending, the first Splash".
    whyNot = std::to_string(steps.Size()) + " rule step(s) pending, the first " + StepName(steps.Entries().front().step);
    return false;
  }
  // A hero lost with the match stays gone: his fall is over for good.
  Game* game = Game::GetPrivateInstance();
  // Stays null until the game is over, so during play a dying hero blocks rest like any other
  // actor.
  const Actor* lostHero = game && game->IsGameOver() ? input->welkoRef.Get() : nullptr;
  if (Board* board = Board::GetPrivateInstance())
    for (const auto& r : board->actorsOnBoard)
      if (const Actor* a = r.Get(); a && a != lostHero && (a->State().bouncing || a->State().dying)) {
        // An actor that is both bouncing and dying is reported as bouncing.
        whyNot = ActorTypeName(a->type) + " " + std::to_string(a->actorId) + " is " +
                 (a->State().bouncing ? "bouncing" : "dying");
        return false;
      }
  return true;
}

}  // namespace

void SimMatchCommands::Register() {
  SimHooks::SetModeSetter(SetMode);
  // Gives no value when there is no board or the board has no cell at that point, so a caller must
  // handle both as "no such place".
  SimHooks::SetCellCentre([](int x, int y) -> std::optional<Vec3> {
    Board* board = Board::GetPrivateInstance();
    if (!board || !board->GetCell(HexPoint{x, y})) return std::nullopt;
    return board->GridToWorld(HexPoint{x, y});
  });
  SimHooks::SetRestCondition("match", MatchAtRest);

  SimCommands::Register("combo", {"<int:N>"}, "set the combo value", [](SimContext& ctx, const SimArgs& a) {
    NeedGame(ctx).UpdateCombo(int(a.Int(0)));
  });
  SimCommands::Register("score", {"<int:N>"}, "set the score (the goal is checked)", [](SimContext& ctx, const SimArgs& a) {
    Game& g = NeedGame(ctx);
    // Checked before the score is written, so a refused number leaves the old score standing, and
    // the narrowing to int below cannot lose anything.
    if (a.Int(0) < 0 || a.Int(0) > 1000000) ctx.Fail("the score must be 0 … 1000000");
    // Through the score's own path, so that the display follows and the goal is checked.
    g.Score().score = int(a.Int(0));
    g.AdjustScore(0, true);
  });
  SimCommands::Register("barrier", {"<int:N>"}, "set the pips of the hero's barrier", [](SimContext& ctx, const SimArgs& a) {
    NeedInput(ctx).SetBarrier(int(a.Int(0)));
  });
  // A kill as the push rules report it: score and combo at the multiplier in force.
  SimCommands::Register("killunit", {"<word:KIND>"}, "score a kill of KIND as the push rules do; prints its points", [](SimContext& ctx, const SimArgs& a) {
    Game& g = NeedGame(ctx);
    auto type = ActorTypeFromName(a.Str(0));
    // Must come before the kill: type is empty for an unknown name and is dereferenced below.
    if (!type) ctx.Fail("unknown actor type '" + a.Str(0) + "'");
    SimJson j = SimJson::Object();
    // This call does the scoring as well as returning the points, so it must run exactly once per
    // command. A kill worth 50 prints {"points":50}.
    j.Set("points", g.KilledUnit(*type));
    ctx.Print(j.Write());
  });

  // The mode is read without a Game instance, so only the scene is checked here.
  SimDump::RegisterKey("mode", [](const SimContext& ctx) -> SimJson {
    if (!InMatch(ctx)) return nullptr;
    return ModeName(Game::Mode());
  });
  SimDump::RegisterKey("inputState", [](const SimContext& ctx) -> SimJson {
    InputManager* in = MatchInput(ctx);
    if (!in) return nullptr;
    return InputStateName(in->inputState);
  });
  SimDump::RegisterKey("score", [](const SimContext& ctx) -> SimJson {
    Game* g = MatchGame(ctx);
    if (!g) return nullptr;
    return g->Score().score;
  });
  SimDump::RegisterKey("combo", [](const SimContext& ctx) -> SimJson {
    Game* g = MatchGame(ctx);
    if (!g) return nullptr;
    return g->Score().combo;
  });
  SimDump::RegisterKey("multiplier", [](const SimContext& ctx) -> SimJson {
    Game* g = MatchGame(ctx);
    if (!g) return nullptr;
    return g->Score().multiplier;
  });
  // Read from Game, while the "barrier" key reads the input manager; the two are separate sources
  // and a dump can show them side by side.
  SimDump::RegisterKey("displayedPips", [](const SimContext& ctx) -> SimJson {
    Game* g = MatchGame(ctx);
    if (!g) return nullptr;
    return g->CurrentPipNum();
  });
  SimDump::RegisterKey("visibleBar", [](const SimContext& ctx) -> SimJson {
    Game* g = MatchGame(ctx);
    if (!g) return nullptr;
    return g->visibleBarIndex;
  });
  SimDump::RegisterKey("barrier", [](const SimContext& ctx) -> SimJson {
    InputManager* in = MatchInput(ctx);
    if (!in) return nullptr;
    return in->Barrier();
  });
  SimDump::RegisterKey("gameOver", [](const SimContext& ctx) -> SimJson {
    Game* g = MatchGame(ctx);
    if (!g) return nullptr;
    return g->IsGameOver();
  });
  SimDump::RegisterKey("playerWon", [](const SimContext& ctx) -> SimJson {
    Game* g = MatchGame(ctx);
    if (!g) return nullptr;
    return g->Score().won;
  });
  SimDump::RegisterKey("killValues", [](const SimContext& ctx) -> SimJson {
    Game* g = MatchGame(ctx);
    if (!g) return nullptr;
    SimJson j = SimJson::Object();
    // JSON keys are strings, so the point value becomes text: three kills counted under 50 give
    // "50":3. Keys keep the order in which the container is walked.
    for (auto& [points, count] : g->Score().killValues) j.Set(std::to_string(points), count);
    return j;
  });
  SimDump::RegisterKey("info", [](const SimContext& ctx) -> SimJson {
    Game* g = MatchGame(ctx);
    if (!g || !g->infoText) return nullptr;
    return g->infoText->text;
  });
  SimDump::RegisterKey("tip", [](const SimContext& ctx) -> SimJson {
    Game* g = MatchGame(ctx);
    if (!g || !g->tipText) return nullptr;
    Object* pane = g->tipPane.Get();
    // A hidden or absent pane gives an empty string, not null, so a script can tell "no tip
    // showing" from "no match running".
    return pane && pane->activeSelf() ? g->tipText->text : std::string();
  });
  // These are the values MatchAtRest tests, so a dump shows which of them keeps the match from
  // resting.
  SimDump::RegisterKey("enemyTurn", [](const SimContext& ctx) -> SimJson {
    InputManager* in = MatchInput(ctx);
    if (!in || !in->enemyTurn) return nullptr;
    SimJson j = SimJson::Object();
    j.Set("triggered", in->enemyTurn->enemyTurnTriggered);
    j.Set("running", in->enemyTurn->IsRunning());
    j.Set("paused", in->enemyTurn->paused);
    return j;
  });
}
