// The dialogue manager in a match scene: the rules' pick reaches the info line and the portrait.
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
// QUILLSH has no league, so it is answered first; the other speakers are numbered one above their
// league, which is why speaker - 1 gives the rival. The lambda takes an unsigned char because
// tolower is undefined for negative char values.
std::string Portrait(int speaker) {
  if (speaker == TC::QUILLSH) return "portrait_quillsh";
  std::string rival = LeagueDef::GetLeagueRival(static_cast<LeagueType>(speaker - 1));
  std::transform(rival.begin(), rival.end(), rival.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return "portrait_" + rival;
}

// The pick is random, so a test asks whether the shown text is one of the set, not which one. Only
// the text is compared; the speaker is checked through the portrait.
bool Contains(const std::vector<Dialogue>& set, const std::string& text) {
  return std::any_of(set.begin(), set.end(), [&](const Dialogue& d) { return d.text == text; });
}

// Everything but the lines stays silent: these tests look only at what is said.
struct QuietMatch : MatchPopups, MatchSpells, MatchMusic, MatchResources, MatchEndings, EnemyMover {
  void ShowPopupOneButton(const std::string&, const std::string&, const std::string&, Callback, const std::string&,
                          const std::string&, int) override {}
  void ShowPopupTwoButtons(const std::string&, const std::string&, const std::string&, Callback, const std::string&,
                           Callback, const std::string&) override {}
  // False here and in the next method tells the match that no popup is in the way.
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
  // The order matters: the scene is registered before it is loaded, and loaded before objects are
  // created. Each singleton is made with EnsureExists before Instance is asked for it, and Connect
  // comes last because it needs the finished manager.
  void SetUp() override {
    Engine::RegisterScene("dialogue-game", [] {});
    engine = std::make_unique<Engine>();
    engine->LoadSceneNow("dialogue-game");
    // Speakers run without a gap from QUILLSH to ARGO, and each gets a tiny image under its
    // portrait name, by which a shown portrait is recognised later.
    for (int speaker = TC::QUILLSH; speaker <= TC::ARGO; ++speaker) Sprites::AddImage(Portrait(speaker), Image(2, 2));
    Object* hud = Object::Create("hud");
    Game::EnsureExists(nullptr);
    game = &Game::Instance();
    game->infoText = hud->AddComponent<TextLabel>();
    game->rivalSprite = hud->AddComponent<SpriteRenderer>();
    DialogueManager::EnsureExists(nullptr);
    dm = &DialogueManager::Instance();
    // One quiet object fills six of the seven links; only the dialogue link gets the real manager.
    game->Connect(MatchDeps{quiet, *dm, quiet, quiet, quiet, quiet, quiet});
  }
  void TearDown() override {
    // The game is linked to quiet, which is declared after engine and would be destroyed before
    // it. Ending the engine here happens while those links still stand.
    engine.reset();
  }

  void InLeague(LeagueType league) { game->Score().league = league; }
  // Forgets the last line, so that the next call shows whether anything was said.
  void Hush() {
    game->infoText.Get()->text.clear();
    // The cast picks the overload that takes a sprite pointer.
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

// ---------------------------------------------------------------- picks (the rules' own are in tests/rules)

TEST_F(DialogueTest, ASilverMatchOpensWithKaytin) {
  InLeague(LeagueType::Silver);
  // The seed makes a failure repeatable; the check holds for whichever opening line is picked.
  Helpers::rng.seed(7);
  dm->PlayRandomIntroDialogue();
  EXPECT_TRUE(Contains(TC::MatchStartLines(LeagueType::Silver), Said())) << Said();
  EXPECT_EQ(ShownPortrait(), "portrait_kaytin");
}

TEST_F(DialogueTest, ThePickLeavesTheLineSetsAlone) {
  InLeague(LeagueType::Gold);
  // A copy, not a reference, so that a change to the set would show afterwards.
  std::vector<Dialogue> before = TC::PointQuips(LeagueType::Gold);
  for (unsigned seed = 1; seed <= 10; ++seed) {
    Helpers::rng.seed(seed);
    dm->PlayRandomScoreConversation();
  }
  // ASSERT ends the test on a different size, so the loop below never indexes past the end.
  ASSERT_EQ(TC::PointQuips(LeagueType::Gold).size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(TC::PointQuips(LeagueType::Gold)[i].text, before[i].text);
}

// ---------------------------------------------------------------- through the match

TEST_F(DialogueTest, TheMatchReachesTheManagerThroughItsLinks) {
  InLeague(LeagueType::Bronze);
  Helpers::rng.seed(5);
  Hush();
  // Hush emptied the line, so the empty text shows that 3 points said nothing; the next 4 bring a
  // bronze line.
  game->AdjustScore(3, true);
  EXPECT_EQ(Said(), "");
  game->AdjustScore(4, true);
  EXPECT_TRUE(Contains(TC::pointQuipsBronze, Said())) << Said();
  EXPECT_EQ(ShownPortrait(), "portrait_roderick");
}

TEST_F(DialogueTest, CloseToTheGoalTheTeacherCountsThePointsLeft) {
  InLeague(LeagueType::Platinum);
  // With a goal of 35 and a score of 0, the 30 points below leave 35 - 30 = 5, the number in the
  // expected line. The flag is cleared so that the message counts as not yet given.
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
