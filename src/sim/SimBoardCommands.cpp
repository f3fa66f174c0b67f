// welko-sim's commands that set up a position on the board (terrain, effects, pickups, actors and
// their states) and the dump keys that show it (the hero, the actors, the cells, and the rank,
// league and score goal the board was generated for).
#include "sim/SimCommandGroups.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actors/Actor.h"
#include "actors/ActorRegistry.h"
#include "board/Board.h"
#include "board/BoardCamera.h"
#include "board/BoardGeneration.h"
#include "board/Cell.h"
#include "board/Effect.h"
#include "content/MatchScene.h"
#include "core/Game.h"
#include "core/InputManager.h"
#include "persistence/WorldManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"
#include "progression/RankManager.h"
#include "progression/RankMath.h"
#include "rules/ActorType.h"
#include "rules/EffectType.h"
#include "rules/EnemyState.h"
#include "rules/LeagueDef.h"
#include "rules/PowerType.h"
#include "rules/StatusType.h"
#include "rules/TerrainType.h"
#include "sim/SimApi.h"

namespace {
// One table serves both ways: Parse turns a script's word into the value and NameOf turns the
// value into the word a dump shows, so the two agree.
template <class E>
using NameTable = std::vector<std::pair<E, const char*>>;

const NameTable<TerrainType> TERRAINS = {
    {TerrainType::None, "None"}, {TerrainType::Floor, "Floor"}, {TerrainType::Water, "Water"}, {TerrainType::Hole, "Hole"}};
const NameTable<EffectType> EFFECTS = {
    {EffectType::None, "None"}, {EffectType::Vortex, "Vortex"}, {EffectType::Fire, "Fire"}, {EffectType::Ice, "Ice"}};
const NameTable<EnemyState> STATES = {{EnemyState::None, "None"},
                                      {EnemyState::Sleeping, "Sleeping"},
                                      {EnemyState::OnCooldown, "OnCooldown"},
                                      {EnemyState::Following, "Following"},
                                      {EnemyState::TroggleCharge, "TroggleCharge"}};
const NameTable<StatusType> STATUSES = {
    {StatusType::None, "None"}, {StatusType::Frozen, "Frozen"}, {StatusType::SmokeyFlavor, "SmokeyFlavor"}};
const NameTable<PowerType> POWERS = {
    {PowerType::None, "None"},         {PowerType::Jump, "Jump"},         {PowerType::Dash, "Dash"},
    {PowerType::Snowball, "Snowball"}, {PowerType::Floe, "Floe"},         {PowerType::Firebomb, "Firebomb"},
    {PowerType::Rotisserie, "Rotisserie"}, {PowerType::Blast, "Blast"}, {PowerType::Gale, "Gale"},
    {PowerType::Abomination, "Abomination"}};

// A value that is not in the table comes out as its number, so a dump still shows it: a value 42
// without an entry gives "42".
template <class E>
std::string NameOf(const NameTable<E>& table, E value) {
  for (auto& [v, name] : table)
    if (v == value) return name;
  return std::to_string(static_cast<int>(value));
}

// The match is exact, case included: "water" fails with "unknown terrain 'water' (one of None,
// Floor, Water, Hole)". Nothing is returned after Fail, here and in the Need functions, so they
// all rely on Fail not coming back.
template <class E>
E Parse(SimContext& ctx, const NameTable<E>& table, const std::string& name, const char* what) {
  for (auto& [v, n] : table)
    if (name == n) return v;
  std::string known;
  for (auto& [v, n] : table) known += (known.empty() ? "" : ", ") + std::string(n);
  ctx.Fail("unknown " + std::string(what) + " '" + name + "' (one of " + known + ")");
}

// Commands that change the board go through here first. The scene's name is checked as well as the
// pointer, so a board that exists outside the match scene is refused.
Board& NeedBoard(SimContext& ctx) {
  Board* board = Board::GetPrivateInstance();
  if (!board || ctx.SceneName() != "game") ctx.Fail("no board (load the match scene first)");
  return *board;
}

// Expects X and Y as the first two arguments, so a command using it must begin its shape with
// them; its own arguments start at index 2.
Cell& NeedCell(SimContext& ctx, const SimArgs& a) {
  Board& board = NeedBoard(ctx);
  Cell* c = board.GetCell({int(a.Int(0)), int(a.Int(1))});
  if (!c) ctx.Fail("no cell (" + a.Str(0) + ", " + a.Str(1) + ")");
  return *c;
}

Actor& NeedActor(SimContext& ctx, const SimArgs& a) {
  NeedBoard(ctx);
  // The range is checked before narrowing: 4294967297 cast to a 32-bit int would become 1 and pick
  // another actor.
  const int64_t id = a.Int(0);
  // An actor that has left the board (playing its death) is no longer there to be moved.
  Actor* actor = id >= INT_MIN && id <= INT_MAX ? ActorRegistry::Find(int(id)) : nullptr;
  if (actor && actor->State().onBoard) return *actor;
  ctx.Fail("no actor with id " + a.Str(0) + " on the board");
}

// ---------------------------------------------------------------- commands

void Terrain(SimContext& ctx, const SimArgs& a) {
  Cell& c = NeedCell(ctx, a);
  c.SetTerrainType(Parse(ctx, TERRAINS, a.Str(2), "terrain"));
}

void AddEffect(SimContext& ctx, const SimArgs& a) {
  Cell& c = NeedCell(ctx, a);
  c.AddEffect(Parse(ctx, EFFECTS, a.Str(2), "effect"));
}

void PowerTile(SimContext& ctx, const SimArgs& a) { NeedCell(ctx, a).AddPowerTile(); }

void Candy(SimContext& ctx, const SimArgs& a) {
  Cell& c = NeedCell(ctx, a);
  PowerType type = Parse(ctx, POWERS, a.Str(2), "spell");
  // None is in the table because a cell without a candy is dumped with that name, so Parse lets it
  // through and it has to be refused here.
  if (type == PowerType::None) ctx.Fail("a candy holds a spell, not None");
  c.AddCandy(type);
}

void Spawn(SimContext& ctx, const SimArgs& a) {
  Cell& c = NeedCell(ctx, a);
  auto type = ActorTypeFromName(a.Str(2));
  if (!type || *type == ActorType::None) ctx.Fail("unknown actor kind '" + a.Str(2) + "'");
  EnemyState state = EnemyState::None;
  // The state is parsed before the actor is made, so a misspelt state fails without leaving a new
  // actor on the board.
  if (a.Has(3)) state = Parse(ctx, STATES, a.Str(3), "state");
  Actor* actor = c.SpawnActor(*type, false, -1);
  if (!actor) ctx.Fail("could not make a " + a.Str(2));
  // Set only when the script gave a state; otherwise the actor keeps the one SpawnActor left it
  // with, which need not be None.
  if (a.Has(3)) actor->SetEnemyState(state);
  SimJson out = SimJson::Object();
  out.Set("spawned", actor->actorId);
  ctx.Print(out.Write());
}

// An actor standing on a cell is removed through that cell. One that is on the board but has no
// cell is taken out of the board's list first, and then its object is destroyed.
void Remove(SimContext& ctx, const SimArgs& a) {
  Actor& actor = NeedActor(ctx, a);
  Cell* c = actor.cell.Get();
  if (c) {
    c->DestroyActor(&actor, DeathAnimation::None, HexPoint::Zero(), false);
  } else {
    Board& board = NeedBoard(ctx);
    board.TakeOffBoard(&actor);
    Object::Destroy(actor.object());
  }
}

void SetStatus(SimContext& ctx, const SimArgs& a) {
  Actor& actor = NeedActor(ctx, a);
  StatusType type = Parse(ctx, STATUSES, a.Str(1), "status");
  if (type == StatusType::None) ctx.Fail("a status is Frozen or SmokeyFlavor");
  // Both ends are allowed. The test is made on the 64-bit value, so the cast to int below cannot
  // change the number.
  if (a.Int(2) < 0 || a.Int(2) > 1000000) ctx.Fail("the turns must be 0 … 1000000");
  actor.AddStatus(type, int(a.Int(2)));
}

void State(SimContext& ctx, const SimArgs& a) {
  Actor& actor = NeedActor(ctx, a);
  actor.SetEnemyState(Parse(ctx, STATES, a.Str(1), "state"));
}

// The view's commands feed the input a player's hands would: the wheel over a point, and a
// middle drag. They are input, so a replay holds them as it holds a tap.
Vec2 ScreenOf(SimContext& ctx, Board& board, HexPoint p) {
  Camera* cam = Camera::Main();
  if (!cam) ctx.Fail("no camera shows the board");
  Vec3 s = cam->WorldToScreenPoint(board.GridToWorld(p));
  return {s.x, s.y};
}

// Reaches the zoom by way of the wheel rather than by setting viewZoom, so the step below has to
// run before the view changes.
void Zoom(SimContext& ctx, const SimArgs& a) {
  Board& board = NeedBoard(ctx);
  const double want = a.Num(0);
  // Written as a negation so that NaN is refused too: every comparison with NaN is false.
  if (!(want >= 1 && want <= Board::MAX_VIEW_ZOOM)) ctx.Fail("the zoom must be 1 … 2.5");
  Engine& engine = ctx.engine();
  Vec2 at{float(engine.screenWidth) / 2, float(engine.screenHeight) / 2};
  if (a.Has(1)) {
    // Checked before asking for the screen point, so the wheel is not turned over a place without
    // a cell.
    if (!board.GetCell({int(a.Int(1)), int(a.Int(2))})) ctx.Fail("no cell (" + a.Str(1) + ", " + a.Str(2) + ")");
    at = ScreenOf(ctx, board, {int(a.Int(1)), int(a.Int(2))});
  }
  // The notches of the wheel that bring the view from its zoom to the one asked for.
  const float notches = float(std::log(want / double(board.viewZoom)) / std::log(double(BoardCamera::WHEEL_STEP)));
  Input& in = engine.input();
  // The pointer goes first, so that it is already over the chosen point when the wheel turns.
  in.FeedPointerMove(at);
  in.FeedWheel({0, notches});
  ctx.StepFrame();
}

// Takes three frames: press, move, release. On a 1280 by 720 screen "pan 100 -50" presses at (640,
// 360), moves to (740, 310) and lets go there. The button stays down over the second step, so the
// move is seen as a drag, and its release keeps later pointer moves from dragging on.
void Pan(SimContext& ctx, const SimArgs& a) {
  NeedBoard(ctx);
  Engine& engine = ctx.engine();
  const Vec2 from{float(engine.screenWidth) / 2, float(engine.screenHeight) / 2};
  const Vec2 to = from + Vec2{float(a.Num(0)), float(a.Num(1))};
  Input& in = engine.input();
  in.FeedPointerMove(from);
  in.FeedPointerButton(2, true);
  ctx.StepFrame();
  in.FeedPointerMove(to);
  ctx.StepFrame();
  in.FeedPointerButton(2, false);
  ctx.StepFrame();
}

// ---------------------------------------------------------------- dump keys

SimJson ActorJson(const Actor& a) {
  SimJson j = SimJson::Object();
  j.Set("id", a.actorId);
  j.Set("type", ActorTypeName(a.type));
  Cell* c = a.cell.Get();
  // An actor without a cell keeps both keys with an empty value, so the shape of the entry does
  // not change.
  j.Set("x", c ? SimJson(c->point.x) : SimJson());
  j.Set("y", c ? SimJson(c->point.y) : SimJson());
  j.Set("state", NameOf(STATES, a.State().enemyState));
  SimJson statuses = SimJson::Array();
  for (const auto& s : a.State().activeStatuses) {
    SimJson st = SimJson::Object();
    st.Set("type", NameOf(STATUSES, s.statusType));
    st.Set("turns", s.turnsRemaining);
    statuses.Push(std::move(st));
  }
  j.Set("statuses", std::move(statuses));
  j.Set("stunned", a.State().stunned);
  j.Set("slimeFlat", a.State().slimeFlat);
  j.Set("dying", a.State().dying);
  j.Set("bouncing", a.State().bouncing);
  j.Set("cooldown", a.State().cooldownCounter);
  return j;
}

// The sprite the terrain shows: the floe over ice, otherwise the floor, edge or score tile.
SimJson TileName(const Cell& c) {
  // Ice whose floe is missing, hidden or without a sprite falls through to the terrain's sprite,
  // so the name follows what is drawn and not only the effect.
  if (c.HasEffectType(EffectType::Ice))
    if (SpriteRenderer* ice = c.iceSprite.Get(); ice && ice->visible && ice->sprite) return ice->SpriteName();
  SpriteRenderer* t = c.terrainSprite.Get();
  if (!t || !t->visible || !t->sprite) return SimJson();
  return t->SpriteName();
}

// Mixes two sources: the rules' values come from the cell's State(), while the tile's name and the
// fog come from the cell object the scene shows.
SimJson CellJson(const Cell& c) {
  SimJson j = SimJson::Object();
  j.Set("x", c.point.x);
  j.Set("y", c.point.y);
  j.Set("terrain", NameOf(TERRAINS, c.State().terrain));
  SimJson effects = SimJson::Array();
  for (const CellEffect& e : c.State().effects) {
    SimJson ej = SimJson::Object();
    ej.Set("type", NameOf(EFFECTS, e.type));
    ej.Set("turns", e.turns);
    effects.Push(std::move(ej));
  }
  j.Set("effects", std::move(effects));
  j.Set("powerTile", c.State().powerTile);
  j.Set("candy", NameOf(POWERS, c.State().candy));
  j.Set("edge", c.State().edge);
  j.Set("tile", TileName(c));
  j.Set("fogged", c.fogged);
  j.Set("groundDistance", c.State().groundDistance);
  return j;
}

// The dump's counterpart of NeedBoard: it gives null instead of failing, so a dump taken outside
// the match scene still works and its board keys are null.
Board* DumpBoard(const SimContext& ctx) {
  return ctx.SceneName() == "game" ? Board::GetPrivateInstance() : nullptr;
}

SimJson RankJson(const RankState& state) {
  SimJson j = SimJson::Object();
  j.Set("rank", state.currentRank);
  j.Set("value", state.currentRankValue);
  j.Set("streak", state.streakNum);
  j.Set("lastWon", state.lastResultPlayerWon);
  j.Set("wins", state.numWins);
  j.Set("losses", state.numLosses);
  return j;
}

// The quick-save loader: the whole board from a world string; the hero it holds takes over.
void LoadWorld(SimContext& ctx, const SimArgs& a) {
  NeedBoard(ctx);
  WorldManager& world = WorldManager::Instance();
  // Both checks come before the cells are touched, so a refused string never gets as far as
  // LoadWorldCellsToCells. The first one also supplies the reason for the message.
  std::string problem = world.CheckWorldString(a.Str(0));
  if (!problem.empty()) ctx.Fail("the world string is refused: " + problem);
  if (!world.Deserialize(a.Str(0))) ctx.Fail("the world string is refused");
  // A board without a turn controller has nobody to hand the hero to.
  struct NoKeeper : HeroKeeper {
    void TakeHero(Actor*) override {}
  } none;
  // The turn controller is itself a HeroKeeper, so it takes over the hero from the loaded board
  // when there is one.
  if (InputManager* input = InputManager::GetPrivateInstance()) world.LoadWorldCellsToCells(*input);
  else world.LoadWorldCellsToCells(none);
}

}  // namespace

// The handlers above read arguments by position, so changing a shape here means changing the
// indexes there. A part in square brackets may be left out, which is why Spawn and Zoom ask Has
// first.
void SimBoardCommands::Register() {
  SimCommands::Register("board", {"<text:WORLD>"}, "rebuild the board from a world string; its Welko is the hero", LoadWorld);
  SimCommands::Register("zoom", {"<num:F> [<int:X> <int:Y>]"},
                        "zoom the board's view to F (1 … 2.5) with the wheel, over cell (X, Y) or the middle", Zoom);
  SimCommands::Register("pan", {"<num:DX> <num:DY>"}, "drag the zoomed view by DX, DY pixels with the middle button",
                        Pan);
  SimCommands::Register("terrain", {"<int:X> <int:Y> <word:TYPE>"}, "set the terrain of cell (X, Y): Floor, Water ...", Terrain);
  // The three effects are spelt out in the shape, so None does not match it. A matched literal
  // still counts as an argument, which is why AddEffect finds it at index 2.
  SimCommands::Register("effect", {"<int:X> <int:Y> Vortex|Fire|Ice"}, "add a vortex, fire or ice to cell (X, Y)", AddEffect);
  SimCommands::Register("powertile", {"<int:X> <int:Y>"}, "put a power tile on cell (X, Y)", PowerTile);
  SimCommands::Register("candy", {"<int:X> <int:Y> <word:SPELL>"}, "put a rune of SPELL on cell (X, Y)", Candy);
  SimCommands::Register("spawn", {"<int:X> <int:Y> <word:KIND> [<word:STATE>]"},
                        "put a KIND on cell (X, Y), in STATE if given; prints its id", Spawn);
  SimCommands::Register("remove", {"<int:ID>"}, "take actor ID off the board without scoring", Remove);
  SimCommands::Register("status", {"<int:ID> <word:STATUS> <int:TURNS>"}, "give actor ID a status for TURNS turns", SetStatus);
  SimCommands::Register("state", {"<int:ID> <word:STATE>"}, "set the enemy state of actor ID", State);
  SimCommands::Register("stun", {"<int:ID>"}, "stun actor ID",
                        [](SimContext& ctx, const SimArgs& a) { NeedActor(ctx, a).SetStunned(); });
  SimCommands::Register("flat", {"<int:ID>"}, "flatten slime ID",
                        [](SimContext& ctx, const SimArgs& a) { NeedActor(ctx, a).SetSlimeFlat(true); });

  // The player's view, there only while it is zoomed.
  SimDump::RegisterKey(
      "view",
      [](const SimContext& ctx) -> SimJson {
        Board* board = DumpBoard(ctx);
        // Exactly 1 is the unzoomed view; the pan is left out along with the zoom then.
        if (!board || board->viewZoom == 1.f) return nullptr;
        SimJson j = SimJson::Object();
        // Rounded to three decimals, and the pan to two, so tiny float differences do not show in
        // a dump: 1.23456 becomes 1.235.
        j.Set("zoom", std::round(double(board->viewZoom) * 1000) / 1000);
        SimJson pan = SimJson::Array();
        pan.Push(std::round(double(board->viewPan.x) * 100) / 100);
        pan.Push(std::round(double(board->viewPan.y) * 100) / 100);
        j.Set("pan", std::move(pan));
        return j;
      },
      SimDump::Scope::WhenSet);
  // Null also when there is no Welko or it stands on no cell, so a reader must not take the keys
  // for granted during a match.
  SimDump::RegisterKey("hero", [](const SimContext& ctx) -> SimJson {
    if (!DumpBoard(ctx)) return nullptr;
    Actor* welko = Board::Welko();
    Cell* c = welko ? welko->cell.Get() : nullptr;
    if (!c) return nullptr;
    SimJson j = SimJson::Object();
    j.Set("id", welko->actorId);
    j.Set("x", c->point.x);
    j.Set("y", c->point.y);
    return j;
  });
  SimDump::RegisterKey("actors", [](const SimContext& ctx) -> SimJson {
    Board* board = DumpBoard(ctx);
    if (!board) return nullptr;
    SimJson list = SimJson::Array();
    // The list holds references that may have lost their actor; those are skipped, so the dump can
    // be shorter than the list.
    for (const auto& r : board->actorsOnBoard)
      if (const Actor* a = r.Get()) list.Push(ActorJson(*a));
    return list;
  });
  SimDump::RegisterKey("cells", [](const SimContext& ctx) -> SimJson {
    Board* board = DumpBoard(ctx);
    if (!board) return nullptr;
    SimJson list = SimJson::Array();
    for (const Cell* c : board->AllCells()) list.Push(CellJson(*c));
    return list;
  });
  // The rank manager's state in the match scene; in the menu, the store read the same way.
  SimDump::RegisterKey("rank", [](const SimContext&) -> SimJson {
    // Needs no board, unlike the keys around it, which is what lets it answer in the menu.
    if (RankManager* ranks = RankManager::GetPrivateInstance()) return RankJson(ranks->State());
    return RankJson(RankMath::LoadState());
  });
  SimDump::RegisterKey("league", [](const SimContext& ctx) -> SimJson {
    Board* board = DumpBoard(ctx);
    // The board is tested before its set-up is read. No board and a match without a league both
    // end as null.
    std::optional<LeagueType> league = board ? board->Deps().setup.MatchLeague() : std::nullopt;
    if (!league) return nullptr;
    return LeagueDef::GetLeagueName(*league);
  });
  SimDump::RegisterKey("scoreGoal", [](const SimContext& ctx) -> SimJson {
    std::optional<int> goal = MatchScene::ScoreGoal();
    // A goal alone is not enough: outside the match scene the key is null even when MatchScene has
    // one.
    if (!DumpBoard(ctx) || !goal) return nullptr;
    return *goal;
  });

  // Fills in a mode setter only when none is set, so one registered earlier stays. This one knows
  // two modes: "Placement" gives Placement and any other word gives Ranked.
  if (!SimHooks::GetModeSetter())
    SimHooks::SetModeSetter(
        [](const std::string& mode) { Game::Mode() = mode == "Placement" ? GameMode::Placement : GameMode::Ranked; });
}
