// The match controller's tables and the enemy turn's pacing, in a running match scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "content/MatchHud.h"
#include "core/Constants.h"
#include "core/EnemyMover.h"
#include "core/EnemyTurnModule.h"
#include "core/Game.h"
#include "core/InputManager.h"
#include "effects/HealthBar.h"
#include "foundation/LiveMatch.h"
#include "foundation/MonoExtensions.h"
#include "interface/PopupButtons.h"
#include "interface/PopupManager.h"
#include "persistence/QuickSaveManager.h"
#include "progression/DailyIsland.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Session.h"
#include "platform/TextLabel.h"
#include "platform/hex/Direction.h"
#include "rules/ActorType.h"
#include "rules/MatchState.h"
#include "sim/AppCommon.h"

TEST(GameTables, ScoreDigitsAreInlineSprites) {
  EXPECT_EQ(Game::GetStringFromInt(0), "<sprite=\"scorenumbers\" name=\"0\">");
  EXPECT_EQ(Game::GetStringFromInt(105),
            "<sprite=\"scorenumbers\" name=\"1\"><sprite=\"scorenumbers\" name=\"0\">"
            "<sprite=\"scorenumbers\" name=\"5\">");
}

namespace {
// The monsters' own moves, unless a test puts its own in their place.
struct TestMoves : EnemyMover {
  std::function<void(Actor&)> move;
  void DoEnemyMove(Actor& actor) override {
    if (move) move(actor);
    else actor.DoEnemyMove();
  }
};

class MatchFixture : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 60;

  void SetUp() override {
    App::RegisterContent(App::NoReplays());
    SaveManager::DeleteAll();
    // The welcome popups of the first ranks are not what these tests look at.
    SaveManager::SetInt("currentRank", 5);
    Game::Mode() = GameMode::Ranked;
    token = Log::Subscribe([this](LogLevel, const std::string& message, const std::string&) { logged.push_back(message); });
    Engine::RegisterScene("match-test", [this] { MatchHud::BuildSceneWithMoves(App::NoReplays(), moves); });
    engine.LoadSceneNow("match-test");
    Frames(1);
  }
  void TearDown() override { Log::Unsubscribe(token); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(FRAME);
  }
  bool Logged(const std::string& m) const {
    for (auto& l : logged)
      if (l == m) return true;
    return false;
  }
  // Empties the board of monsters, then puts monsters of the given kind at these points.
  std::vector<Actor*> OnlyMonsters(ActorType type, const std::vector<HexPoint>& points) {
    Board& board = Board::Instance();
    for (Actor* a : board.GetEnemyUnits())
      if (Cell* c = a->cell.Get()) c->DestroyActor(a, DeathAnimation::None, {}, false);
    Frames(1);
    std::vector<Actor*> out;
    for (HexPoint p : points) out.push_back(board.GetCell(p)->SpawnActor(type));
    return out;
  }

  TestMoves moves;
  Session session;
  Engine engine;
  std::vector<std::string> logged;
  int token = 0;
};
}  // namespace

TEST_F(MatchFixture, FarMonstersInOneFrameStillActOneAfterAnother) {
  InputManager& input = InputManager::Instance();
  ASSERT_TRUE(input.welkoRef);
  // Two monsters six tiles out: their beats are far shorter than one frame.
  HexPoint hero = input.welkoRef->cell->point;
  auto monsters = OnlyMonsters(ActorType::Rat, {hero + HexPoint{6, 0}, hero + HexPoint{0, -6}});
  ASSERT_EQ(monsters.size(), 2u);
  std::vector<int> order;
  // The first one's move animates for half a second and holds the turn meanwhile.
  moves.move = [&](Actor& a) {
    order.push_back(a.actorId);
    if (order.size() == 1) {
      input.enemyTurn->PauseEnemyTurn();
      MonoExtensions::CallActionDelayed(&input, [&] { input.enemyTurn->UnpauseEnemyTurn(); }, 0.5f);
    }
  };
  // The enemy turn alone: no monster arrives to join the ones placed here.
  input.enemyTurn->TriggerEnemyTurn();
  Frames(2);
  ASSERT_EQ(order.size(), 1u);
  EXPECT_EQ(input.inputState, InputState::EnemyTurn);
  Frames(20);
  EXPECT_EQ(order.size(), 1u) << "the second monster moved while the first still held the turn";
  Frames(20);
  EXPECT_EQ(order.size(), 2u);
  Frames(2);
  EXPECT_EQ(input.inputState, InputState::Playing);
  EXPECT_FALSE(input.enemyTurn->IsRunning());
  EXPECT_EQ(input.enemyTurn->paused, 0);
}

TEST_F(MatchFixture, TurnTriggeredWhileHeldStartsAtTheUnpause) {
  InputManager& input = InputManager::Instance();
  OnlyMonsters(ActorType::Rat, {});
  int combo = Game::Instance().Score().combo;
  input.enemyTurn->PauseEnemyTurn();
  // The enemy turn alone: no monster arrives to join the ones placed here.
  input.enemyTurn->TriggerEnemyTurn();
  Frames(3);
  EXPECT_TRUE(input.enemyTurn->enemyTurnTriggered);
  EXPECT_EQ(input.inputState, InputState::Playing);
  EXPECT_EQ(Game::Instance().Score().combo, combo);
  input.enemyTurn->UnpauseEnemyTurn();
  EXPECT_TRUE(Logged("Delay start enemy turn"));
  Frames(2);
  EXPECT_FALSE(input.enemyTurn->enemyTurnTriggered);
  EXPECT_EQ(input.inputState, InputState::Playing);
  // The turn ran through: the drain came once.
  EXPECT_EQ(Game::Instance().Score().combo, combo - 2);
}

TEST_F(MatchFixture, QuittingAfterTheGoalRecordsTheWinOnce) {
  // Within the second before the end screens, and after them.
  for (int framesBeforeQuit : {10, 120}) {
    SCOPED_TRACE(framesBeforeQuit);
    SaveManager::SetInt("numWins", 2);
    SaveManager::SetInt("numLosses", 0);
    engine.LoadSceneNow("match-test");
    Frames(1);
    Game& game = Game::Instance();
    game.AdjustScore(game.Score().goal, true);
    ASSERT_TRUE(game.IsGameOver());
    Frames(framesBeforeQuit);
    engine.Quit();
    EXPECT_EQ(SaveManager::GetInt("numWins", -1), 3);
    EXPECT_EQ(SaveManager::GetInt("numLosses", -1), 0);
  }
}

// A match leaves nothing to the next one in the same run. The first is won with a kill scored,
// while the hero is hurt, has stepped and the monsters' turn is held and asked for; the next
// starts from its own goal's zero score, an empty kill list, the combo at its start and
// undecided, and at the hero's turn with a full barrier, the first step's way and the monsters'
// turn neither held nor asked for.
TEST_F(MatchFixture, TheNextMatchStartsFresh) {
  Game& first = Game::Instance();
  InputManager& input = InputManager::Instance();
  input.DamageWelko(2);
  input.welkoLastMoveDirection = HexPoint::Step(Direction::Left);
  input.enemyTurn->PauseEnemyTurn();
  input.enemyTurn->TriggerEnemyTurn();
  first.KilledUnit(ActorType::Rat);
  first.AdjustScore(first.Score().goal, true);
  ASSERT_TRUE(first.Score().won);
  ASSERT_FALSE(first.Score().killValues.empty());
  ASSERT_EQ(input.Barrier(), Constants::WELKO_HEALTH - 2);
  ASSERT_EQ(input.enemyTurn->paused, 1);
  ASSERT_TRUE(input.enemyTurn->enemyTurnTriggered);

  engine.LoadSceneNow("match-test");
  Frames(1);
  const rules::ScoreState& s = Game::Instance().Score();
  EXPECT_FALSE(s.decided);
  EXPECT_FALSE(s.won);
  EXPECT_EQ(s.score, 0);
  EXPECT_TRUE(s.killValues.empty());
  EXPECT_EQ(s.combo, 20);
  EXPECT_EQ(s.multiplier, 4);
  InputManager& next = InputManager::Instance();
  EXPECT_EQ(next.inputState, InputState::Playing);
  EXPECT_EQ(next.Barrier(), Constants::WELKO_HEALTH);
  EXPECT_EQ(next.welkoLastMoveDirection, HexPoint::Step(Direction::UpRight));
  EXPECT_EQ(next.enemyTurn->paused, 0);
  EXPECT_FALSE(next.enemyTurn->enemyTurnTriggered);
}

namespace {
// The rule data of a match state, as text: the tiles, every actor's entry, the score, the turn and
// the generator's draws.
std::string RuleText(const rules::MatchState& m) {
  std::string out;
  auto num = [&out](auto v) { out += std::to_string(static_cast<long long>(v)) + ' '; };
  for (size_t i = 0; i < m.cells.Size(); ++i) {
    const rules::CellState& c = m.cells.Elements()[i];
    out += m.cells.Points()[i].ToString();
    for (auto v : {int(c.terrain), int(c.edge), int(c.powerTile), int(c.candy), c.groundDistance}) num(v);
    for (const CellEffect& e : c.effects) num(int(e.type) * 100 + e.turns);
    for (int id : c.occupants) num(-id);
  }
  out += '\n';
  for (const rules::ActorState& a : m.actors) {
    for (auto v : {a.id, int(a.kind), int(a.enemyState), int(a.startOfTurnState), a.cooldownCounter, int(a.stunned),
                   int(a.slimeFlat), int(a.dying), int(a.bouncing), int(a.onBoard), int(a.isReady), int(a.kindState.index())})
      num(v);
    for (const auto& at : {a.cell, a.smokeTrail}) out += at ? at->ToString() : "-";
    for (const Status& s : a.activeStatuses) num(int(s.statusType) * 100 + s.turnsRemaining);
    out += '\n';
  }
  for (auto v : {m.score.score, m.score.combo, m.score.multiplier, int(m.turn.phase), m.nextActorId}) num(v);
  num(m.rng.Draws());
  return out;
}
}  // namespace

// A copy of the match's state is a match of its own: while the live match goes on (the hero
// steps, the monsters take their turn and new ones arrive, a fire is laid, a monster is taken
// off and its object goes), the copy keeps every value it was made with.
TEST_F(MatchFixture, ACopyOfTheMatchStateStaysAsItWasWhileTheMatchGoesOn) {
  InputManager& input = InputManager::Instance();
  Actor* hero = input.welkoRef.Get();
  ASSERT_TRUE(hero && hero->cell);
  Cell* step = nullptr;
  for (Cell* c : hero->cell->GetAdjacent())
    if (!step && c->IsPlayerWalkable() && !c->isOccupied()) step = c;
  ASSERT_NE(step, nullptr);
  Board& board = Board::Instance();
  ASSERT_FALSE(board.GetEnemyUnits().empty());

  const rules::MatchState copy = LiveMatch::State();
  const std::string before = RuleText(copy);
  ASSERT_EQ(copy.actors.size(), LiveMatch::State().actors.size());

  input.TryMoveOrBump(step);
  Frames(240);
  ASSERT_EQ(input.inputState, InputState::Playing);
  step->AddEffect(EffectType::Ice);
  Actor* gone = board.GetEnemyUnits().front();
  gone->cell->DestroyActor(gone, DeathAnimation::None, {}, false);
  Frames(1);

  EXPECT_NE(RuleText(LiveMatch::State()), before) << "the match did not go on";
  EXPECT_EQ(RuleText(copy), before);
}

// One close of the window may come as several requests in the same frame (a window manager's
// close button sends two): they put one question, and only a request after it was drawn, on a
// later frame, lets the window close.
TEST_F(MatchFixture, AClosingWindowAsksOnceAndClosesOnlyAfterTheQuestionShowed) {
  EXPECT_FALSE(engine.AskToClose());
  PopupButtons* question = PopupManager::Instance().CurrentPopup();
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(question->titleText);
  EXPECT_EQ(question->titleText->text, "Leave the match?");
  EXPECT_FALSE(engine.AskToClose());
  EXPECT_EQ(PopupManager::Instance().CurrentPopup(), question);
  Frames(1);
  EXPECT_TRUE(engine.AskToClose());
  EXPECT_EQ(SaveManager::GetInt("numLosses", 0), 0);
}

// The score panel tells each mode's goal: a ranked match and the daily island show the score
// over the goal; a placement match, which has none, the score alone beside what to do. Only the
// daily island carries the tag that says it is the daily and unranked.
TEST_F(MatchFixture, TheHudSaysEachModesGoal) {
  const std::string zero = Game::GetStringFromInt(0), four = Game::GetStringFromInt(4);
  const std::string slash = "<sprite=\"scorenumbers\" name=\"slash\">";
  struct Case {
    GameMode mode;
    bool slashed;
    bool tagged;
    const char* noGoalWords;
  };
  DailyIsland::Date() = "2026-12-25";
  for (Case c : {Case{GameMode::Ranked, true, false, ""}, Case{GameMode::Placement, false, false, "score as much as you can"},
                 Case{GameMode::Daily, true, true, ""}, Case{GameMode::Guided, false, false, "a lesson: no goal to reach"}}) {
    SCOPED_TRACE(int(c.mode));
    Game::Mode() = c.mode;
    engine.LoadSceneNow("match-test");
    Frames(1);
    Game& game = Game::Instance();
    EXPECT_EQ(game.currentScoreText->text, zero + (c.slashed ? slash : ""));
    EXPECT_EQ(game.scoreGoalText->text,
              c.slashed ? Game::GetStringFromInt(game.Score().goal) : std::string(c.noGoalWords));
    game.AdjustScore(4, true);
    EXPECT_EQ(game.currentScoreText->text, four + (c.slashed ? slash : ""));
    Object* tag = engine.FindObject("DailyTag");
    EXPECT_EQ(tag && tag->activeInHierarchy(), c.tagged);
    if (tag) {
      std::string words;
      for (TextLabel* l : tag->GetComponentsInChildren<TextLabel>(false)) words += l->text + "|";
      EXPECT_EQ(words, "Daily island|unranked|reach the goal to win|");
    }
  }
  Game::Mode() = GameMode::Ranked;
}

TEST_F(MatchFixture, MonsterBeyondSixTilesSitsTheTurnOut) {
  InputManager& input = InputManager::Instance();
  HexPoint hero = input.welkoRef->cell->point;
  auto monsters = OnlyMonsters(ActorType::Rat, {hero + HexPoint{7, 0}, hero + HexPoint{0, 6}});
  std::vector<int> moved;
  moves.move = [&](Actor& a) { moved.push_back(a.actorId); };
  // The enemy turn alone: no monster arrives to join the ones placed here.
  input.enemyTurn->TriggerEnemyTurn();
  Frames(30);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0], monsters[1]->actorId);
}

TEST_F(MatchFixture, TipStaysTenSecondsAfterTheLastOne) {
  Game& game = Game::Instance();
  game.ShowTipText("first");
  Frames(6 * 60);
  game.ShowTipText("second");
  Frames(9 * 60);
  EXPECT_TRUE(game.tipPane->activeSelf());
  Frames(61);
  EXPECT_FALSE(game.tipPane->activeSelf());
}

TEST_F(MatchFixture, HudKeepsItsCornersApartFromWideToSquare) {
  // The top corners hold the league frame (560 wide) and the score (340 wide); at 4:3 and
  // narrower they must not meet, and at any width they stay on screen.
  for (auto [w, h] : std::vector<std::pair<int, int>>{{1280, 720}, {960, 720}, {1920, 1080}, {800, 720}}) {
    engine.screenWidth = w;
    engine.screenHeight = h;
    Frames(1);
    Object* frame = engine.FindObject("HudFrame");
    Object* score = engine.FindObject("Score");
    ASSERT_TRUE(frame && score);
    float frameRight = frame->transform.localPosition.x + 280;
    float scoreLeft = score->transform.localPosition.x - 170;
    EXPECT_LT(frameRight, scoreLeft) << w << "x" << h;
    float halfWidth = MatchHud::HalfHeight() * float(w) / float(h);
    if (float(w) / float(h) >= 4.f / 3.f - 1e-3f) {
      EXPECT_GE(frame->transform.localPosition.x - 280, -halfWidth - 1) << w << "x" << h;
      EXPECT_LE(score->transform.localPosition.x + 170, halfWidth + 1) << w << "x" << h;
    }
  }
}

TEST_F(MatchFixture, DamageCostsAPipButNotWhileTheHeroBouncesOrIsFrozen) {
  InputManager& input = InputManager::Instance();
  Actor* hero = input.welkoRef.Get();
  ASSERT_TRUE(hero);
  struct Case {
    const char* name;
    bool bouncing;
    bool frozen;
    int pipsLost;
  };
  // The frost stays once given, so its case comes last.
  const Case cases[] = {
      {"standing", false, false, 1},
      {"in a bounce", true, false, 0},
      {"standing again", false, false, 1},
      {"frozen", false, true, 0},
  };
  for (const Case& c : cases) {
    hero->State().bouncing = c.bouncing;
    if (c.frozen) hero->AddStatus(StatusType::Frozen, 3);
    const int before = input.Barrier();
    input.DamageWelko(1);
    Frames(1);
    EXPECT_EQ(before - input.Barrier(), c.pipsLost) << c.name;
    hero->State().bouncing = false;
  }
}

// The barrier is the rules' own: the pips show it and are never asked. Pips emptied by hand do
// not end the match; the next hit costs one pip of the real barrier and the bar shows it again.
TEST_F(MatchFixture, TheBarrierBarShowsTheBarrierButDoesNotHoldIt) {
  InputManager& input = InputManager::Instance();
  HealthBar* bar = input.welkoHealthBar.Get();
  ASSERT_TRUE(bar);
  ASSERT_EQ(input.Barrier(), Constants::WELKO_HEALTH);
  bar->SetHp(0);
  input.DamageWelko(1);
  Frames(1);
  EXPECT_EQ(input.Barrier(), Constants::WELKO_HEALTH - 1);
  EXPECT_EQ(bar->CurrentHp(), Constants::WELKO_HEALTH - 1);
  EXPECT_NE(input.inputState, InputState::GameOver);
  // Set past either end, the barrier stays within its pips.
  input.SetBarrier(Constants::WELKO_HEALTH + 5);
  EXPECT_EQ(input.Barrier(), Constants::WELKO_HEALTH);
  input.SetBarrier(-2);
  EXPECT_EQ(input.Barrier(), 0);
  EXPECT_EQ(bar->CurrentHp(), 0);
}

TEST_F(MatchFixture, TheQuickSaveKeepsTheMatchModeAndRefusesADecidedMatch) {
  Game& game = Game::Instance();
  QuickSaveManager::EnsureExists(nullptr);
  QuickSaveManager& quick = QuickSaveManager::Instance();
  quick.SaveStats(game);
  EXPECT_EQ(SaveManager::GetInt("gameMode", -1), static_cast<int>(GameMode::Ranked));
  SaveManager::SetInt("gameMode", static_cast<int>(GameMode::Placement));
  quick.LoadStats(game);
  EXPECT_EQ(Game::Mode(), GameMode::Placement);
  Game::Mode() = GameMode::Ranked;

  quick.Save(game);
  EXPECT_TRUE(QuickSaveManager::SaveExists());
  QuickSaveManager::DeleteSave();
  game.GameOver(false, 0);
  quick.Save(game);
  EXPECT_FALSE(QuickSaveManager::SaveExists());
}
