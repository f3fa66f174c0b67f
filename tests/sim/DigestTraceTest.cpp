// The rules' digest and the per-frame traces of replays: the digest follows the rule state and
// nothing that is only shown; a trace reads back as written; a playback that leaves its trace is
// caught at the frame where it leaves.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "core/Game.h"
#include "core/InputManager.h"
#include "effects/HealthBar.h"
#include "foundation/Helpers.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Session.h"
#include "platform/SpriteRenderer.h"
#include "platform/StoredSettings.h"
#include "platform/TextLabel.h"
#include "TempDir.h"
#include "sim/AppCommon.h"
#include "sim/DigestTrace.h"
#include "sim/SceneDigest.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimProgram.h"

namespace fs = std::filesystem;

namespace {

TEST(DigestTrace, ReadsBackAsWrittenAndKeepsOnlyChanges) {
  DigestTrace t;
  t.Note(0, 0xabc);
  t.Note(1, 0xabc);
  t.Note(2, 0x1234567890abcdefull);
  t.Note(9, 0xabc);
  ASSERT_EQ(t.Lines().size(), 3u);
  std::string why;
  auto back = DigestTrace::Parse(t.Write(), why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->Write(), t.Write());
  DigestTrace::Cursor at(*back);
  const std::vector<std::pair<size_t, uint64_t>> frames = {
      {0, 0xabc}, {1, 0xabc}, {2, 0x1234567890abcdefull}, {8, 0x1234567890abcdefull}, {9, 0xabc}, {50, 0xabc}};
  for (auto [frame, hash] : frames) EXPECT_EQ(at.At(frame), hash) << frame;
  EXPECT_FALSE(at.HasLinesAfter(9));
  EXPECT_TRUE(DigestTrace::Cursor(*back).HasLinesAfter(8));
}

TEST(DigestTrace, RefusesWhatIsNotATrace) {
  const char* bad[] = {
      "0 abc\n",                                   // the hash is not 16 digits
      "x 0000000000000abc\n",                      // the frame is not a number
      "0 000000000000zabc\n",                      // the hash is not hexadecimal
      "3 0000000000000abc\n2 0000000000000abd\n",  // the frames go back
      "3 0000000000000abc\n3 0000000000000abd\n",  // a frame twice
      "0 0000000000000abc 1\n",                    // more than two fields
  };
  for (const char* text : bad) {
    std::string why;
    EXPECT_FALSE(DigestTrace::Parse(text, why)) << text;
    EXPECT_NE(why.find("line"), std::string::npos) << text;
  }
}

struct SimRun {
  int status = -1;
  std::string err;
};

SimRun Sim(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  SimRun r;
  r.status = SimProgram::Main(args, in, out, err);
  r.err = err.str();
  return r;
}

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream f(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);) lines.push_back(l);
  return lines;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream f(path);
  for (const std::string& l : lines) f << l << "\n";
}

// A recorded bot match, its trace, and the same trace made wrong in each way a playback can
// leave it: a state that differs, a change one frame late, a change that is not there, more
// frames than were played. Each is caught, at its frame.
TEST(DigestTrace, APlaybackThatLeavesItsTraceIsCaughtAtThatFrame) {
  TempDir dir;
  const std::string replay = dir / "m.replay", script = dir / "m.welko", trace = dir / "m.trace";
  std::ofstream(script) << "store int currentRank 6\nscene game\nbot 8\nrecord " << replay << "\n";
  ASSERT_EQ(Sim({"--seed", "5", script}).status, 0);
  SimRun written = Sim({"--replay", replay, "--write-trace", trace});
  ASSERT_EQ(written.status, 0) << written.err;
  ASSERT_EQ(Sim({"--replay", replay, "--check-trace", trace}).status, 0);

  const std::vector<std::string> good = Lines(trace);
  ASSERT_GT(good.size(), 10u);
  // A line in the middle, "frame hash", and the frame of the line after it.
  const size_t k = good.size() / 2;
  const std::string frame = good[k].substr(0, good[k].find(' '));
  const std::string hash = good[k].substr(good[k].find(' ') + 1);
  const std::string nextFrame = good[k + 1].substr(0, good[k + 1].find(' '));
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::string says;
  };
  std::vector<Case> cases;
  {
    auto lines = good;
    lines[k] = frame + " " + (hash[0] == '0' ? "1" : "0") + hash.substr(1);
    cases.push_back({"another state", lines, "after frame " + frame + " "});
  }
  {
    auto lines = good;
    lines[k] = std::to_string(std::stoul(frame) + 1) + " " + hash;
    if (std::stoul(frame) + 1 < std::stoul(nextFrame))
      cases.push_back({"one frame late", lines, "after frame " + frame + " "});
  }
  {
    auto lines = good;
    lines.erase(lines.begin() + long(k));
    cases.push_back({"a change missing", lines, "after frame " + frame + " "});
  }
  {
    auto lines = good;
    lines.push_back(std::to_string(std::stoul(good.back().substr(0, good.back().find(' '))) + 100) + " 0000000000000001");
    cases.push_back({"frames beyond the end", lines, "goes on after"});
  }
  for (const Case& c : cases) {
    const std::string wrong = dir / "wrong.trace";
    WriteLines(wrong, c.lines);
    SimRun r = Sim({"--replay", replay, "--check-trace", wrong});
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err.substr(0, 300);
  }
  // A trace that cannot be read is refused before anything plays.
  EXPECT_EQ(Sim({"--replay", replay, "--check-trace", dir / "none.trace"}).status, 2);
  EXPECT_EQ(Sim({"--check-trace", trace}).status, 2);
}

// A running match: what the scene shows can change without the digest changing; what the rules
// hold cannot.
class SceneDigestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A data folder of its own: the match must not read or write the player's saves.
    Files::SetDataFolder(dir / "data", true);
    StoredSettings::Reload();
    SaveManager::Reload();
    SimCommandGroups::RegisterAll();
    App::RegisterContent(App::NoReplays());
    SaveManager::SetInt("currentRank", 5);
    engine.LoadSceneNow("game");
    engine.Step(1.0 / 60);
  }
  uint64_t Hash() { return SceneDigest::Hash(SceneDigest::Extract(engine), text); }

  // Made first and gone last: the engine, as it goes, still writes into the private folder.
  struct PrivateFolder {
    TempDir dir;
    ~PrivateFolder() { Files::SetDataFolder(""); }
    std::string operator/(const std::string& name) const { return dir / name; }
  } dir;
  Session session;
  Engine engine;
  std::string text;
};

TEST_F(SceneDigestTest, FollowsTheRulesAndNotWhatIsShown) {
  Board& board = Board::Instance();
  Game& game = Game::Instance();
  InputManager& input = InputManager::Instance();
  const uint64_t start = Hash();
  EXPECT_EQ(Hash(), start);

  // Only shown: the info line, a sprite, the barrier's and the combo's pips, the clocks.
  if (TextLabel* info = game.infoText.Get()) info->text = "something else";
  Actor* hero = input.welkoRef.Get();
  ASSERT_TRUE(hero);
  if (SpriteRenderer* body = hero->spriteRenderer.Get()) body->SetSprite("tenvane");
  if (HealthBar* bar = input.welkoHealthBar.Get()) bar->SetHp(1);
  for (const Ref<HealthBar>& r : game.comboBars)
    if (HealthBar* bar = r.Get()) bar->SetHp(0);
  engine.SetClock(engine.time() + 7, engine.realtime() + 7, engine.frameCount() + 400);
  EXPECT_EQ(Hash(), start);

  // Held by the rules: each changes the digest.
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  Cell* far = nullptr;
  for (Cell* c : board.AllCells())
    if (c->State().terrain == TerrainType::Floor && !c->isOccupied() && !c->State().powerTile && c->State().effects.empty()) far = c;
  ASSERT_TRUE(far);
  const Change changes[] = {
      {"the score", [&] { game.Score().score += 1; }},
      {"the combo", [&] { game.Score().combo -= 1; }},
      {"the barrier", [&] { input.SetBarrier(input.Barrier() - 1); }},
      {"a status", [&] { hero->AddStatus(StatusType::Frozen, 2); }},
      {"an effect", [&] { far->AddEffect(EffectType::Fire); }},
      {"a terrain", [&] { far->SetTerrainType(TerrainType::Water); }},
      {"a monster", [&] { board.GetCell(far->point + HexPoint{1, 0})->SpawnActor(ActorType::Rat); }},
      {"a draw", [&] { Helpers::rng(); }},
      {"the phase", [&] { input.inputState = InputState::Help; }},
  };
  uint64_t before = Hash();
  for (const Change& c : changes) {
    c.make();
    const uint64_t after = Hash();
    EXPECT_NE(after, before) << c.name;
    before = after;
  }
}

}  // namespace
