// The end screens of a match: the kill breakdown, the staged reveal of the victory and the
// defeat screens, the OK button that only takes clicks once shown, the confetti, and a reset on
// every showing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/EndScreens.h"
#include "content/MenuScene.h"
#include "content/SceneSetup.h"
#include "content/templates/EffectTemplates.h"
#include "effects/SimpleAnimator.h"
#include "interface/Button.h"
#include "interface/Confetti.h"
#include "interface/DefeatScreen.h"
#include "interface/MusicManager.h"
#include "interface/ReplayShelf.h"
#include "interface/ScreenPlay.h"
#include "interface/VictoryScreen.h"
#include "platform/AudioClips.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "platform/UiItem.h"
#include "sim/AppCommon.h"

namespace {

struct PointCase {
  std::map<int, int> kills;
  const char* text;
};

TEST(VictoryPointText, BreaksTheKillsDownByPoints) {
  const PointCase cases[] = {
      {{{5, 6}, {3, 2}},
       "5 Point Kills: 6 (75%)\n4 Point Kills: 0 (0%)\n3 Point Kills: 2 (25%)\n1 Point Kills: 0 (0%)\n"},
      // A win without a scoring kill.
      {{}, "5 Point Kills: 0 (0%)\n4 Point Kills: 0 (0%)\n3 Point Kills: 0 (0%)\n1 Point Kills: 0 (0%)\n"},
      // Shares are cut, not rounded, and need not add up.
      {{{5, 1}, {4, 1}, {1, 1}},
       "5 Point Kills: 1 (33%)\n4 Point Kills: 1 (33%)\n3 Point Kills: 0 (0%)\n1 Point Kills: 1 (33%)\n"},
      // Every key from 0 to 5 counts toward the total, even one without a line.
      {{{0, 2}, {5, 2}}, "5 Point Kills: 2 (50%)\n4 Point Kills: 0 (0%)\n3 Point Kills: 0 (0%)\n1 Point Kills: 0 (0%)\n"},
  };
  for (const PointCase& c : cases) {
    std::map<int, int> kills = c.kills;
    EXPECT_EQ(VictoryScreen::PointLines(kills), c.text);
    for (int points : {5, 4, 3, 1}) EXPECT_EQ(kills.count(points), 1u);
  }
}

// A recorder's stand-in: counts the keeps and answers with the path it is given.
class KeepingShelf final : public ReplayShelf {
 public:
  bool Records() const override { return true; }
  std::string KeepLast() override {
    ++keeps;
    return path;
  }
  int keeps = 0;
  std::string path;
};

Object* Child(Object* screen, const std::string& name) {
  for (Transform* child : screen->transform.children())
    if (child->object()->name == name) return child->object();
  return nullptr;
}

class EndScreenFixture : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 60;

  void SetUp() override {
    if (!Templates::Has("ReminderText")) EffectTemplates::Register();
    // Ten seconds of silence stand in for the end music.
    for (const char* name : {"victory", "lose"})
      if (!AudioClips::Has(name)) AudioClips::Add(AudioClip{name, 44100, 1, std::vector<int16_t>(441000, 0)});
    Engine::RegisterScene("game", [this] {
      SceneSetup::MakeInterfaceCamera();
      MusicManager::EnsureExists(nullptr);
      Object* root = MenuScene::Make("Root", nullptr);
      EndScreens::RegisterTemplates();
      rank = MenuScene::BuildPlayScreen(root, true, EndScreens::END_ORDER);
      victory = EndScreens::BuildVictory(root, rank->object(), App::NoReplays());
      // Only the defeat screen's matches are being recorded here.
      defeat = EndScreens::BuildDefeat(root, rank->object(), shelf);
    });
    engine.LoadSceneNow("game");
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(FRAME);
  }
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

  // A press and release of the pointer over the middle of the button.
  void ClickOn(Button* button) {
    Camera* ui = Camera::ForLayer(Layers::UI);
    ASSERT_NE(ui, nullptr);
    Vec3 s = ui->WorldToScreenPoint(button->transform().position());
    engine.input().FeedPointerMove({s.x, s.y});
    engine.input().FeedPointerButton(0, true);
    Frames(1);
    engine.input().FeedPointerButton(0, false);
    Frames(1);
  }

  int ConfettiCount() const {
    Object* c = victory->confettiContainer.Get();
    return c ? int(c->GetComponentsInChildren<Confetti>().size()) : 0;
  }

  Session session;
  // Outlives the scene whose button calls it.
  KeepingShelf shelf;
  Engine engine;
  ScreenPlay* rank = nullptr;
  VictoryScreen* victory = nullptr;
  DefeatScreen* defeat = nullptr;
};

TEST_F(EndScreenFixture, VictoryRevealsInStagesAndItsOkLeadsToTheRankScreen) {
  Object* screen = victory->object();
  screen->SetActive(true);
  Button* ok = victory->okButton.Get();
  // Shown but not yet started: everything transparent and hidden.
  EXPECT_EQ(victory->fadeSprite->color, Color(1, 1, 1, 0));
  EXPECT_EQ(victory->victorySprite->color.a, 0.f);
  EXPECT_EQ(ok->spriteRenderer->color.a, 0.f);
  EXPECT_FALSE(ok->IsClickable());
  EXPECT_FALSE(victory->revealObjects.front()->activeSelf());
  EXPECT_FALSE(victory->pointText->object()->activeSelf());

  victory->GameOverSequence();
  MusicManager& music = MusicManager::Instance();
  EXPECT_EQ(music.CurrentClipName(), "victory");
  EXPECT_TRUE(music.audioSource->loop);
  EXPECT_TRUE(victory->revealObjects.front()->activeSelf());
  Seconds(0.25);
  EXPECT_NEAR(victory->fadeSprite->color.a, 0.5f, 0.05f);
  EXPECT_EQ(ConfettiCount(), 1);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(victory->fadeSprite->color.a, 1.f);
  EXPECT_EQ(victory->victorySprite->color.a, 0.f);
  EXPECT_FALSE(victory->pointText->object()->activeSelf());
  // The second stage at 1 s: the title and the button fade in, the breakdown shows.
  Seconds(0.35);
  EXPECT_GT(victory->victorySprite->color.a, 0.f);
  EXPECT_TRUE(victory->pointText->object()->activeSelf());
  EXPECT_FALSE(ok->IsClickable());
  ClickOn(ok);
  EXPECT_TRUE(screen->activeSelf());
  Seconds(0.4);
  EXPECT_TRUE(ok->IsClickable());
  EXPECT_EQ(ok->spriteRenderer->color, Color::White());
  EXPECT_FALSE(rank->object()->activeSelf());
  ClickOn(ok);
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_TRUE(rank->object()->activeSelf());
}

TEST_F(EndScreenFixture, ConfettiDropsEveryHalfToOneSecondAndFallsPerFrame) {
  victory->object()->SetActive(true);
  victory->GameOverSequence();
  Frames(5);
  EXPECT_EQ(ConfettiCount(), 0);
  Frames(4);
  ASSERT_EQ(ConfettiCount(), 1);
  Confetti* first = victory->confettiContainer->GetComponentInChildren<Confetti>();
  float x = first->transform().localPosition.x;
  EXPECT_GE(x, -Confetti::HALF_SPREAD);
  EXPECT_LE(x, Confetti::HALF_SPREAD);
  EXPECT_EQ(first->animator->AnimName(), Confetti::ANIMATION);
  // One of four colours lifted by three quarters of white.
  Color tint = first->animator->spriteRenderer->color;
  EXPECT_GE(std::min({tint.r, tint.g, tint.b}), 0.75f);
  EXPECT_EQ(tint.a, 1.f);
  float y = first->transform().localPosition.y;
  Frames(10);
  EXPECT_NEAR(first->transform().localPosition.y, y - 10 * Confetti::FALL_PER_FRAME, 1e-4);
  // After the first piece at 0.1 s, one every 0.5 to 1 s: by 3 s three to six pieces.
  Seconds(3 - 19.0 / 60);
  EXPECT_GE(ConfettiCount(), 3);
  EXPECT_LE(ConfettiCount(), 6);
  // A piece goes once it is 40 units down: 40 / 0.035 frames.
  Seconds(20);
  for (Confetti* c : victory->confettiContainer->GetComponentsInChildren<Confetti>())
    EXPECT_GE(c->transform().localPosition.y, Confetti::BOTTOM - Confetti::FALL_PER_FRAME);
}

TEST_F(EndScreenFixture, ShowingAgainResetsTheScreen) {
  Object* screen = victory->object();
  screen->SetActive(true);
  victory->GameOverSequence();
  Seconds(1.2);
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_EQ(victory->fadeSprite->color.a, 0.f);
  EXPECT_EQ(victory->victorySprite->color.a, 0.f);
  EXPECT_FALSE(victory->okButton->IsClickable());
  EXPECT_FALSE(victory->revealObjects.front()->activeSelf());
  int pieces = ConfettiCount();
  Seconds(2);
  // The fades were stopped and the confetti waits for the next sequence.
  EXPECT_EQ(victory->fadeSprite->color.a, 0.f);
  EXPECT_EQ(victory->victorySprite->color.a, 0.f);
  EXPECT_FALSE(victory->okButton->IsClickable());
  EXPECT_EQ(ConfettiCount(), pieces);
}

TEST_F(EndScreenFixture, DefeatDarkensTheBoardPlaysTheLossMusicAndLeadsToTheRankScreen) {
  Object* screen = defeat->object();
  screen->SetActive(true);
  EXPECT_EQ(defeat->fadeSprite->color, Color(0, 0, 0, 0));
  EXPECT_FALSE(defeat->revealObjects.front()->activeSelf());
  defeat->GameOverSequence();
  EXPECT_EQ(MusicManager::Instance().CurrentClipName(), "lose");
  EXPECT_TRUE(MusicManager::Instance().audioSource->loop);
  Seconds(0.6);
  EXPECT_EQ(defeat->fadeSprite->color, Color(0, 0, 0, 0.8f));
  EXPECT_TRUE(defeat->revealObjects.front()->activeSelf());
  EXPECT_EQ(defeat->defeatSprite->color.a, 0.f);
  Seconds(0.8);
  EXPECT_GT(defeat->defeatSprite->color.a, 0.f);
  EXPECT_FALSE(defeat->okButton->IsClickable());
  ClickOn(defeat->okButton.Get());
  EXPECT_TRUE(screen->activeSelf());
  Seconds(0.2);
  ClickOn(defeat->okButton.Get());
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_TRUE(rank->object()->activeSelf());
}

TEST_F(EndScreenFixture, SaveReplayShowsOnlyWhenMatchesAreRecordedAndKeepsTheMatchOnTheShelf) {
  EXPECT_EQ(Child(victory->object(), "SaveReplay"), nullptr);
  Object* save = Child(defeat->object(), "SaveReplay");
  ASSERT_NE(save, nullptr);
  defeat->object()->SetActive(true);
  defeat->GameOverSequence();
  Seconds(1.5);
  ASSERT_TRUE(save->activeInHierarchy());
  auto label = [&] { return save->GetComponentsInChildren<TextLabel>(true).front()->text; };
  // A keep that failed leaves the button to try again; one that worked says so and is done.
  ClickOn(save->GetComponent<Button>());
  EXPECT_EQ(shelf.keeps, 1);
  EXPECT_EQ(label(), "Could not save");
  shelf.path = "replays/kept/one.replay";
  ClickOn(save->GetComponent<Button>());
  EXPECT_EQ(shelf.keeps, 2);
  EXPECT_EQ(label(), "Replay saved");
  EXPECT_FALSE(save->GetComponent<UiItem>()->interactable);
}

}  // namespace
