#include <gtest/gtest.h>

#include "persistence/SaveManager.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Game.h"
#include "foundation/Helpers.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Session.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/TextLabel.h"
#include "progression/DialogueManager.h"
#include "rules/LeagueDef.h"
#include "rules/TextConversations.h"

namespace {

using TC = TextConversations;
using Set = std::function<std::vector<Dialogue>(LeagueType)>;

const LeagueType kLeagues[] = {LeagueType::Bronze, LeagueType::Silver, LeagueType::Gold, LeagueType::Platinum};

std::string Portrait(int speaker) {
  if (speaker == TC::QUILLSH) return "portrait_quillsh";
  std::string rival = LeagueDef::GetLeagueRival(static_cast<LeagueType>(speaker - 1));
  std::transform(rival.begin(), rival.end(), rival.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return "portrait_" + rival;
}

bool Contains(const std::vector<Dialogue>& set, const std::string& text) {
  return std::any_of(set.begin(), set.end(), [&](const Dialogue& d) { return d.text == text; });
}

// Everything but the lines stays silent: these tests look only at what is said.
struct QuietMatch : MatchPopups, MatchSpells, MatchMusic, MatchResources, MatchEndings, EnemyMover {
  void ShowPopupOneButton(const std::string&, const std::string&, const std::string&, Callback, const std::string&,
                          const std::string&, int) override {}
  void ShowPopupTwoButtons(const std::string&, const std::string&, const std::string&, Callback, const std::string&,
                           Callback, const std::string&) override {}
  bool IsShowingPopup() const override { return false; }
  bool BlockGameActions() const override { return false; }
  void ClearQueue() override {}
  void DismissPopup() override {}
  void Init() override {}
  PowerType CurrentPowerType() const override { return PowerType::None; }
  bool UsePieInput() const override { return true; }
  void TrySpellSlot(int) override {}
  void TryCancelAimedSpell() override {}
  void ShowPowerTargets(PowerType, Cell*) override {}
  void PowerCellClicked(PowerType, Cell*) override {}
  void PreviewPowerAt(PowerType, Cell*) override {}
  void FinishFloePower() override {}
  void ShowFloePattern(Cell*) override {}
  std::string PowerName(PowerType) const override { return ""; }
  std::string PowerDesc(PowerType) const override { return ""; }
  std::string CandySprite(PowerType) const override { return ""; }
  void PlayNextClip() override {}
  void Pause() override {}
  void VictorySequence() override {}
  void DefeatSequence() override {}
  void ShowMatchNote(const std::string&) override {}
  void DoEnemyMove(Actor&) override {}
};

// A match scene with the match controller's info line and portrait, and the dialogue manager.
class DialogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::RegisterScene("dialogue-game", [] {});
    engine = std::make_unique<Engine>();
    engine->LoadSceneNow("dialogue-game");
    for (int speaker = TC::QUILLSH; speaker <= TC::ARGO; ++speaker) Sprites::AddImage(Portrait(speaker), Image(2, 2));
    Object* hud = Object::Create("hud");
    Game::EnsureExists(nullptr);
    game = &Game::Instance();
    game->infoText = hud->AddComponent<TextLabel>();
    game->rivalSprite = hud->AddComponent<SpriteRenderer>();
    DialogueManager::EnsureExists(nullptr);
    dm = &DialogueManager::Instance();
    game->Connect(MatchDeps{quiet, *dm, quiet, quiet, quiet, quiet, quiet});
  }
  void TearDown() override {
    engine.reset();
  }

  void InLeague(LeagueType league) { game->Score().league = league; }
  // Forgets the last line, so that the next call shows whether anything was said.
  void Hush() {
    game->infoText.Get()->text.clear();
    game->rivalSprite.Get()->SetSprite(static_cast<const Sprite*>(nullptr));
  }
  std::string Said() const { return game->infoText.Get()->text; }
  std::string ShownPortrait() const { return game->rivalSprite.Get()->SpriteName(); }

  Session session;
  std::unique_ptr<Engine> engine;
  QuietMatch quiet;
  Game* game = nullptr;
  DialogueManager* dm = nullptr;
};

// ---------------------------------------------------------------- the line sets

TEST(TextConversationsTest, EachLeagueSetHasItsSizeAndItsRivalSpeaksIt) {
  struct Row {
    const char* kind;
    Set set;
    int sizes[4];  // Bronze, Silver, Gold, Platinum
  };
  const Row rows[] = {
      {"match start", TC::MatchStartLines, {5, 5, 4, 4}},
      {"win", TC::WinQuips, {4, 4, 4, 4}},
      {"loss", TC::LoseQuips, {4, 4, 4, 5}},
      {"point", TC::PointQuips, {4, 4, 5, 4}},
      {"damage", TC::DamageQuips, {4, 4, 4, 4}},
  };
  const int speakers[] = {TC::RODERICK, TC::KAYTIN, TC::ALQUIST, TC::ARGO};
  for (const Row& row : rows) {
    EXPECT_TRUE(row.set(LeagueType::None).empty()) << row.kind;
    for (int i = 0; i < 4; ++i) {
      std::vector<Dialogue> set = row.set(kLeagues[i]);
      SCOPED_TRACE(std::string(row.kind) + " / " + LeagueDef::GetLeagueName(kLeagues[i]));
      EXPECT_EQ(int(set.size()), row.sizes[i]);
      for (const Dialogue& d : set) {
        EXPECT_EQ(d.character, speakers[i]) << d.text;
        EXPECT_FALSE(d.text.empty());
        EXPECT_LE(d.text.size(), 70u) << d.text;
      }
    }
  }
}

TEST(TextConversationsTest, TheTeacherHasThreeScoldsAndTwoLowBarrierLines) {
  std::vector<Dialogue> scolds = TC::ComboScoldLines();
  std::vector<Dialogue> health = TC::LowHealthLines();
  EXPECT_EQ(scolds.size(), 3u);
  EXPECT_EQ(health.size(), 2u);
  for (const auto* set : {&scolds, &health}) {
    for (const Dialogue& d : *set) {
      EXPECT_EQ(d.character, TC::QUILLSH) << d.text;
      EXPECT_LE(d.text.size(), 70u) << d.text;
    }
  }
  EXPECT_EQ(scolds[0].text, TC::quillsh_combo_scold1.text);
  EXPECT_EQ(health[1].text, TC::WelkoLowHealth2.text);
}

TEST(TextConversationsTest, TheQuotedLinesStandAsWritten) {
  EXPECT_EQ(TC::matchStart1_bronze.text, "Good luck, man! Not that you're gonna need it!");
  EXPECT_TRUE(Contains(TC::winQuipsGold, "Haha! You actually won!"));
  EXPECT_TRUE(Contains(TC::loseQuipsGold, "Hard, isn't it?"));
  EXPECT_TRUE(Contains(TC::pointQuipsBronze, "WOW!!!"));
  EXPECT_TRUE(Contains(TC::damageQuipsBronze, "Oof, you ok dude?"));
  EXPECT_EQ(TC::quillsh_combo_scold1.text, "Don't dilly-dally! Each turn, your combo-meter drains, so keep moving!");
  EXPECT_EQ(TC::PointsLeftToGo(5).text, "5 POINTS TO GO!");
  EXPECT_EQ(TC::PointsLeftToGo(5).character, TC::QUILLSH);
}

TEST(TextConversationsTest, OnlyTheSilverWinSetRepeatsALine) {
  std::vector<Set> kinds{TC::MatchStartLines, TC::WinQuips, TC::LoseQuips, TC::PointQuips, TC::DamageQuips};
  for (const Set& kind : kinds) {
    for (LeagueType league : kLeagues) {
      std::vector<Dialogue> set = kind(league);
      std::multiset<std::string> texts;
      for (const Dialogue& d : set) texts.insert(d.text);
      size_t distinct = std::set<std::string>(texts.begin(), texts.end()).size();
      if (&kind == &kinds[1] && league == LeagueType::Silver) {
        EXPECT_EQ(distinct, set.size() - 1);
      } else {
        EXPECT_EQ(distinct, set.size()) << LeagueDef::GetLeagueName(league);
      }
    }
  }
}

// ---------------------------------------------------------------- picks

// For each league and each plain pick: the line is the one a single index draw from the shared
// generator selects, and the portrait is the league's rival.
TEST_F(DialogueTest, PlainPicksDrawOneIndexFromTheSharedGenerator) {
  struct Row {
    const char* kind;
    Set set;
    std::function<void(DialogueManager&)> play;
  };
  const Row rows[] = {
      {"intro", TC::MatchStartLines, [](DialogueManager& m) { m.PlayRandomIntroDialogue(); }},
      {"win", TC::WinQuips, [](DialogueManager& m) { m.PlayRandomWinConversation(); }},
      {"loss", TC::LoseQuips, [](DialogueManager& m) { m.PlayRandomLossConversation(); }},
      {"score", TC::PointQuips, [](DialogueManager& m) { m.PlayRandomScoreConversation(); }},
  };
  // A player who has played before: every line may greet them.
  SaveManager::SetInt("numWins", 1);
  for (const Row& row : rows) {
    for (LeagueType league : kLeagues) {
      SCOPED_TRACE(std::string(row.kind) + " / " + LeagueDef::GetLeagueName(league));
      InLeague(league);
      std::vector<Dialogue> set = row.set(league);
      std::set<std::string> heard;
      for (unsigned seed = 1; seed <= 40; ++seed) {
        Helpers::rng.seed(seed);
        const Dialogue& expected = set[size_t(Helpers::RandomIntFromRange(0, int(set.size())))];
        std::mt19937 after = Helpers::rng;
        Helpers::rng.seed(seed);
        Hush();
        row.play(*dm);
        EXPECT_EQ(Said(), expected.text);
        EXPECT_EQ(ShownPortrait(), Portrait(TC::RivalSpeaker(league)));
        EXPECT_TRUE(Helpers::rng == after);
        heard.insert(Said());
      }
      // Forty draws reach every line of the set: the whole set stays a candidate, every time.
      std::set<std::string> all;
      for (const Dialogue& d : set) all.insert(d.text);
      EXPECT_EQ(heard, all);
    }
  }
  SaveManager::DeleteAll();
}

TEST_F(DialogueTest, APlayersVeryFirstMatchIsNotGreetedAsARepeatVisit) {
  SaveManager::DeleteAll();
  InLeague(LeagueType::Bronze);
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Helpers::rng.seed(seed);
    Hush();
    dm->PlayRandomIntroDialogue();
    EXPECT_NE(Said(), TC::matchStart4_bronze.text);
    EXPECT_FALSE(Said().empty());
  }
  SaveManager::SetInt("numLosses", 1);
  bool heard = false;
  for (unsigned seed = 1; seed <= 40 && !heard; ++seed) {
    Helpers::rng.seed(seed);
    dm->PlayRandomIntroDialogue();
    heard = Said() == TC::matchStart4_bronze.text;
  }
  EXPECT_TRUE(heard);
}

TEST_F(DialogueTest, ASilverMatchOpensWithKaytin) {
  InLeague(LeagueType::Silver);
  Helpers::rng.seed(7);
  dm->PlayRandomIntroDialogue();
  EXPECT_TRUE(Contains(TC::MatchStartLines(LeagueType::Silver), Said())) << Said();
  EXPECT_EQ(ShownPortrait(), "portrait_kaytin");
}

TEST_F(DialogueTest, WithoutALeagueTheRivalSaysNothingAndDrawsNothing) {
  InLeague(LeagueType::None);
  Helpers::rng.seed(3);
  std::mt19937 before = Helpers::rng;
  Hush();
  dm->PlayRandomIntroDialogue();
  dm->PlayRandomWinConversation();
  dm->PlayRandomLossConversation();
  dm->PlayRandomScoreConversation();
  EXPECT_EQ(Said(), "");
  EXPECT_TRUE(Helpers::rng == before);
  EXPECT_TRUE(dm->options.empty());
}

TEST_F(DialogueTest, ThePickLeavesTheLineSetsAlone) {
  InLeague(LeagueType::Gold);
  std::vector<Dialogue> before = TC::PointQuips(LeagueType::Gold);
  for (unsigned seed = 1; seed <= 10; ++seed) {
    Helpers::rng.seed(seed);
    dm->PlayRandomScoreConversation();
  }
  ASSERT_EQ(TC::PointQuips(LeagueType::Gold).size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(TC::PointQuips(LeagueType::Gold)[i].text, before[i].text);
}

// ---------------------------------------------------------------- chances

// What the combo scold should do after a given seed, replayed with the same draws.
std::string ExpectedScold(unsigned seed, LeagueType league) {
  if (league == LeagueType::Gold || league == LeagueType::Platinum) return "";
  Helpers::rng.seed(seed);
  float r = Helpers::RandomFloatFromRangeInclusive(0, 1);
  if (!(r > DialogueManager::COMBO_SCOLD_ABOVE)) return "";
  return TC::ComboScoldLines()[size_t(Helpers::RandomIntFromRange(0, 3))].text;
}

TEST_F(DialogueTest, TheComboScoldFollowsItsDrawInTheLowerLeaguesOnly) {
  for (LeagueType league : {LeagueType::None, LeagueType::Bronze, LeagueType::Silver, LeagueType::Gold,
                            LeagueType::Platinum}) {
    SCOPED_TRACE(LeagueDef::GetLeagueName(league));
    InLeague(league);
    int spoken = 0;
    const int N = 3000;
    for (unsigned seed = 1; seed <= N; ++seed) {
      std::string expected = ExpectedScold(seed, league);
      Helpers::rng.seed(seed);
      Hush();
      dm->PlayComboDownConversation();
      ASSERT_EQ(Said(), expected) << "seed " << seed;
      if (!expected.empty()) {
        ++spoken;
        EXPECT_EQ(ShownPortrait(), "portrait_quillsh");
      }
    }
    if (league == LeagueType::Gold || league == LeagueType::Platinum) {
      EXPECT_EQ(spoken, 0);
    } else {
      EXPECT_NEAR(double(spoken) / N, 0.35, 0.03);
    }
  }
}

TEST_F(DialogueTest, TheUpperLeaguesDrawNothingForTheComboScold) {
  for (LeagueType league : {LeagueType::Gold, LeagueType::Platinum}) {
    InLeague(league);
    Helpers::rng.seed(11);
    std::mt19937 before = Helpers::rng;
    dm->PlayComboDownConversation();
    EXPECT_TRUE(Helpers::rng == before);
  }
}

TEST_F(DialogueTest, ALowBarrierHitSpeaksOnAboutThirtyPercentHalfTeacherHalfRival) {
  for (LeagueType league : kLeagues) {
    SCOPED_TRACE(LeagueDef::GetLeagueName(league));
    InLeague(league);
    int teacher = 0, rival = 0;
    const int N = 4000;
    for (unsigned seed = 1; seed <= N; ++seed) {
      // Replay the draws to know which band this seed falls in and which line it picks.
      Helpers::rng.seed(seed);
      float r = Helpers::RandomFloatFromRangeInclusive(0, 1);
      std::string expected;
      int speaker = 0;
      if (r > DialogueManager::DAMAGE_TEACHER_UP_TO) {
        std::vector<Dialogue> set = TC::DamageQuips(league);
        expected = set[size_t(Helpers::RandomIntFromRange(0, int(set.size())))].text;
        speaker = TC::RivalSpeaker(league);
      } else if (r > DialogueManager::DAMAGE_SILENT_UP_TO) {
        expected = TC::LowHealthLines()[size_t(Helpers::RandomIntFromRange(0, 2))].text;
        speaker = TC::QUILLSH;
      }
      Helpers::rng.seed(seed);
      Hush();
      dm->PlayRandomDamageDialogue();
      ASSERT_EQ(Said(), expected) << "seed " << seed;
      if (speaker == TC::QUILLSH) ++teacher;
      if (speaker > TC::QUILLSH) ++rival;
      if (speaker) {
        EXPECT_EQ(ShownPortrait(), Portrait(speaker));
      }
    }
    EXPECT_NEAR(double(teacher + rival) / N, 0.30, 0.03);
    EXPECT_NEAR(double(teacher) / N, 0.15, 0.02);
    EXPECT_NEAR(double(rival) / N, 0.15, 0.02);
  }
}

TEST_F(DialogueTest, ALowBarrierWithoutALeagueHearsOnlyTheTeacher) {
  InLeague(LeagueType::None);
  int teacher = 0;
  for (unsigned seed = 1; seed <= 500; ++seed) {
    Helpers::rng.seed(seed);
    Hush();
    dm->PlayRandomDamageDialogue();
    if (Said().empty()) continue;
    EXPECT_TRUE(Contains(TC::LowHealthLines(), Said())) << Said();
    ++teacher;
  }
  EXPECT_GT(teacher, 0);
}

// ---------------------------------------------------------------- through the match

TEST_F(DialogueTest, TheMatchReachesTheManagerThroughItsLinks) {
  InLeague(LeagueType::Bronze);
  Helpers::rng.seed(5);
  Hush();
  game->AdjustScore(3, true);
  EXPECT_EQ(Said(), "");
  game->AdjustScore(4, true);
  EXPECT_TRUE(Contains(TC::pointQuipsBronze, Said())) << Said();
  EXPECT_EQ(ShownPortrait(), "portrait_roderick");
}

TEST_F(DialogueTest, CloseToTheGoalTheTeacherCountsThePointsLeft) {
  InLeague(LeagueType::Platinum);
  game->Score().goal = 35;
  game->Score().score = 0;
  game->hasPlayedPointsLeftToGoMessageAlready = false;
  Helpers::rng.seed(9);
  // The rival's point line comes first and the count replaces it.
  game->AdjustScore(30, true);
  EXPECT_EQ(Said(), "5 POINTS TO GO!");
  EXPECT_EQ(ShownPortrait(), "portrait_quillsh");
  EXPECT_TRUE(dm->options.empty());
}

}  // namespace
