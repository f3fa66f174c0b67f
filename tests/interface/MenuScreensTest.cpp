/*
 * Drives the menu and the match scene's play screen through an Engine stepped by hand, and checks
 * what the screens read from the store and write to it. The fixture gives each test an empty data
 * folder and registers both scenes; a test then stores values, loads a scene, shows a screen and
 * reads its fields back. Values a screen is to show are stored before it is shown. Entrances,
 * tweens, key presses and scene reloads need frames to pass before their effect can be checked.
 */
#include <cmath>
// The menu scene's screens: the play screen's values from the store, the entrance, the settings
// screen's volumes, quick play, ranks and resolutions, the statistics, and the rank change
// animated on the match scene's copy of the play screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/MenuScene.h"
#include "content/SceneSetup.h"
#include "content/templates/EffectTemplates.h"
#include "core/Game.h"
#include "core/GuidedMatch.h"
#include "core/KeyBindings.h"
#include "foundation/ColorBlindSafe.h"
#include "foundation/InterfaceScale.h"
#include "foundation/ReducedMotion.h"
#include "foundation/Helpers.h"
#include "interface/Button.h"
#include "interface/HelpPages.h"
#include "interface/LinkButton.h"
#include "interface/MainMenu.h"
#include "interface/MusicManager.h"
#include "interface/PopupButton.h"
#include "interface/PopupButtons.h"
#include "interface/PopupManager.h"
#include "interface/ScreenPlay.h"
#include "interface/ScreenProgressBar.h"
#include "interface/ScreenSettings.h"
#include "interface/ScreenStats.h"
#include "interface/ScreenToggle.h"
#include "interface/SoundManager.h"
#include "interface/VolumeControl.h"
#include "persistence/SaveFile.h"
#include "persistence/SaveManager.h"
#include "platform/Camera.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Session.h"
#include "platform/SpriteRenderer.h"
#include "platform/StoredSettings.h"
#include "platform/Templates.h"
#include "platform/TextLabel.h"
#include "platform/UiItem.h"
#include "progression/DailyIsland.h"
#include "rules/GenerationValues.h"
#include "rules/LeagueDef.h"

namespace {

class MenuFixture : public ::testing::Test {
 protected:
  // The step handed to the engine for each frame, so the tests' time depends on the number of
  // frames and not on the clock of the machine.
  static constexpr double FRAME = 1.0 / 60;

  void SetUp() override {
    // mkdtemp writes the folder's name over the six X's, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/welko-menu-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    // The folder is set before both stores are reloaded, so that they start from the empty folder
    // and not from what an earlier test left in memory.
    Files::SetDataFolder(dir);
    StoredSettings::Reload();
    SaveManager::Reload();
    Game::Mode() = GameMode::Ranked;
    Game::QuickPlay() = false;
    // Registered only when missing, since the templates may still be there from an earlier test in
    // the same process.
    if (!Templates::Has("ReminderText")) EffectTemplates::Register();
    Engine::RegisterScene("mainmenu", [] {
      SceneSetup::MakeInterfaceCamera();
      MenuScene::Build();
    });
    // The match scene's copy of the play screen, alone.
    Engine::RegisterScene("game", [this] {
      SceneSetup::MakeInterfaceCamera();
      Object* root = MenuScene::Make("Root", nullptr);
      // Runs on each load of "game", so rankScreen points at the copy built last. It is null until
      // the first load, and a pointer kept from before a reload is stale.
      rankScreen = MenuScene::BuildPlayScreen(root, true, 0);
    });
  }

  void TearDown() override {
    SaveManager::Reload();
    StoredSettings::Reload();
    Files::SetDataFolder("");
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::filesystem::remove_all(dir, ec);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(FRAME);
  }
  // Rounds to the nearest whole frame: 0.85 s is 51 frames and 0.1 s is 6. The added 0.5 keeps a
  // product such as 50.9999 from losing a frame.
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

  // The frame after the load lets the new scene run once before a test touches it. The reference
  // is good only until the menu scene is loaded again, by a test or by a screen that reloads it.
  MainMenu& LoadMenu() {
    engine.LoadSceneNow("mainmenu");
    Frames(1);
    return MainMenu::Instance();
  }
  template <class T>
  T* Find() const {
    // The true takes in objects that are not active, so a screen can be found while it is hidden.
    // With several of the type the first one is returned, with none null.
    auto all = engine.FindObjectsOfType<T>(true);
    return all.empty() ? nullptr : all.front();
  }
  // Down and up are fed in separate frames, so the engine sees the key held for one frame and let
  // go in the next.
  void PressAndRelease(Key key) {
    engine.input().FeedKey(key, true);
    Frames(1);
    engine.input().FeedKey(key, false);
    Frames(1);
  }
  // A press and release of the pointer over the middle of the object, as a player clicks.
  void ClickOn(Object* o) {
    Camera* ui = Camera::ForLayer(Layers::UI);
    // A failed ASSERT leaves only this helper, not the test that called it. The macro also needs
    // the function to return void.
    ASSERT_NE(ui, nullptr);
    // The pointer works in screen coordinates, so the object's world position is taken through the
    // camera that draws the interface layer.
    Vec3 at = ui->WorldToScreenPoint(o->transform.position());
    engine.input().FeedPointerMove({at.x, at.y});
    engine.input().FeedPointerButton(0, true);
    Frames(1);
    engine.input().FeedPointerButton(0, false);
    Frames(1);
  }
  static std::vector<std::string> Labels(PopupButtons* popup) {
    std::vector<std::string> out;
    for (PopupButton* b : popup->Buttons()) out.push_back(b->Label());
    return out;
  }
  // Unlike Find, this leaves out the flag for inactive objects, so a text on a hidden screen does
  // not count as present.
  bool HasLabel(const std::string& text) const {
    for (TextLabel* t : engine.FindObjectsOfType<TextLabel>())
      if (t->text == text) return true;
    return false;
  }

  // Members are built in this order and destroyed in reverse, so the session is there before the
  // engine and outlasts it.
  Session session;
  Engine engine;
  std::string dir;
  ScreenPlay* rankScreen = nullptr;
};

// One stored record and what the play screen makes of it. The bar is (value + 50) / 100, so -50
// gives 0, 25 gives 0.75 and 50 gives 1. The streak line shows only after a win: a streak of 3
// that ended on a loss leaves it blank. The placement offer appears in the cases with a streak of
// 3 or more, worded as too easy after a win and too hard after a loss.
struct PlayCase {
  int rank;
  int value;
  int streak;
  bool lastWon;
  const char* league;
  float bar;
  const char* streakText;
  const char* placementText;  // null: the placement button is hidden
};

TEST_F(MenuFixture, PlayScreenShowsTheStoredRankLeagueRivalGoalStreakAndPlacementOffer) {
  const PlayCase cases[] = {
      {4, -50, 0, false, "Bronze", 0.f, "", nullptr},
      {5, 0, 2, true, "Silver", 0.5f, "Current Win Streak: 2", nullptr},
      {9, 10, 3, false, "Silver", 0.6f, "", ScreenPlay::TOO_HARD_TEXT},
      {10, 25, 3, true, "Gold", 0.75f, "Current Win Streak: 3", ScreenPlay::TOO_EASY_TEXT},
      {15, 50, 7, true, "Platinum", 1.f, "Current Win Streak: 7", ScreenPlay::TOO_EASY_TEXT},
      {22, -20, 1, false, "Platinum", 0.3f, "", nullptr},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE("rank " + std::to_string(c.rank));
    // Clears whatever the previous case and its menu stored, so that each case starts from its own
    // four values alone.
    SaveManager::DeleteAll();
    SaveManager::SetInt("currentRank", c.rank);
    SaveManager::SetInt("currentRankValue", c.value);
    SaveManager::SetInt("streakNum", c.streak);
    SaveManager::SetBool("lastResultPlayerWon", c.lastWon);
    MainMenu& menu = LoadMenu();
    menu.ShowPlayScreen();
    ASSERT_EQ(menu.ShownScreen(), ScreenType::Play);
    ScreenPlay* play = Find<ScreenPlay>();
    ASSERT_NE(play, nullptr);
    LeagueType league = LeagueDef::GetLeagueForRank(c.rank);
    EXPECT_EQ(LeagueDef::GetLeagueName(league), c.league);
    // The rival and the goal are taken from the rules, so this table checks how the lines are put
    // together, not the names and points themselves.
    const std::string rival = LeagueDef::GetLeagueRival(league);
    EXPECT_EQ(play->rankText->text,
              "Rank: " + std::to_string(c.rank) + " (" + c.league + ")\nCurrent Rival: " + rival);
    EXPECT_EQ(play->scoreGoalText->text, "Beat " + rival + "'s score to win!\n(" +
                                             std::to_string(GenerationValues::ScoreGoal(c.rank)) + " points)");
    EXPECT_EQ(play->streakText->text, c.streakText);
    EXPECT_NEAR(play->progressBar->value(), c.bar, 1e-5);
    Color leagueColor = Helpers::HexToColor(LeagueDef::GetLeagueColor(league));
    EXPECT_EQ(play->barSprite->color, leagueColor);
    EXPECT_EQ(play->rankText->color, leagueColor);
    Object* placement = play->placementMatchButton.Get();
    ASSERT_NE(placement, nullptr);
    // The button object exists in every case and is only switched off, so its text is compared
    // just where it is shown.
    EXPECT_EQ(placement->activeSelf(), c.placementText != nullptr);
    if (c.placementText) {
      EXPECT_EQ(play->placmentMatchButtonTexts.front()->text, c.placementText);
    }
  }
}

// Spells the lines out as literals. The table test above builds its expected text from the same
// rules the screen uses, so a wrong rival or goal would agree with itself there and is caught only
// here.
TEST_F(MenuFixture, SilverRivalLineReadsInFull) {
  SaveManager::SetInt("currentRank", 6);
  LoadMenu().ShowPlayScreen();
  ScreenPlay* play = Find<ScreenPlay>();
  EXPECT_EQ(play->rankText->text, "Rank: 6 (Silver)\nCurrent Rival: Kaytin");
  EXPECT_EQ(play->scoreGoalText->text, "Beat Kaytin's score to win!\n(40 points)");
}

TEST_F(MenuFixture, EntranceFadesTheLogoAndRevealsTheButtonsOneAfterAnother) {
  MainMenu& menu = LoadMenu();
  EXPECT_EQ(menu.ShownScreen(), ScreenType::Main);
  ASSERT_EQ(menu.mainButtons.size(), 6u);
  EXPECT_LT(menu.logoSprite->color.a, 0.05f);
  for (auto& b : menu.mainButtons) EXPECT_FALSE(b->IsClickable());
  // Button i starts at 0.4 + 0.2 i seconds and takes clicks half a second later.
  Seconds(0.85);
  EXPECT_FALSE(menu.mainButtons[0]->IsClickable());
  Seconds(0.1);
  EXPECT_TRUE(menu.mainButtons[0]->IsClickable());
  EXPECT_FALSE(menu.mainButtons[1]->IsClickable());
  // Button 4 opens at 0.4 + 0.8 + 0.5 = 1.7 s and button 5 at 1.9 s. Counting LoadMenu's frame,
  // this wait ends at about 1.87 s, between the two; the next 0.1 s passes the last one.
  Seconds(0.9);
  EXPECT_FALSE(menu.mainButtons[5]->IsClickable());
  EXPECT_TRUE(menu.mainButtons[4]->IsClickable());
  Seconds(0.1);
  for (auto& b : menu.mainButtons) {
    EXPECT_TRUE(b->IsClickable());
    EXPECT_EQ(b->spriteRenderer->color, Color::White());
  }
  EXPECT_FLOAT_EQ(menu.logoSprite->color.a, 1.f);
  // The entrance also set the stored volumes up.
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 70);
  // The fallback of -1 is no valid volume, so reading 70 shows that the value was really written
  // and not just assumed.
  EXPECT_EQ(SaveManager::GetInt("musicVolume", -1), 70);
  EXPECT_EQ(Game::Mode(), GameMode::Ranked);
}

// A desktop save pair written before the text size, the motion and colour settings and the key
// bindings existed loads as it did: each of those at its default, every old value as written. The
// settings chosen then go into the same two files under keys of their own, the old records kept.
TEST_F(MenuFixture, AnOlderSaveReadsAsBeforeAndTheNewSettingsOnlyAddKeys) {
  if (SaveManager::IsMobileBuild()) GTEST_SKIP() << "the touch build keeps no save files";
  SaveFile::IntTable ints;
  ints.Set("soundVolume", 40);
  // Flags share the table of ints: this 1 has to come back as true from Game::QuickPlay() below.
  ints.Set("quickPlayOn", 1);
  ints.Set("currentRank", 7);
  SaveFile::StringTable strings;
  strings.Set("savedWorld", "w");
  ASSERT_TRUE(Files::WriteAtomic(SaveManager::GetIntsPath(0), SaveFile::EncodeInts(ints)));
  ASSERT_TRUE(Files::WriteAtomic(SaveManager::GetStringsPath(0), SaveFile::EncodeStrings(strings)));
  // SetUp reloaded the store while the folder was still empty, so it has to be reloaded now that
  // the two files are there.
  SaveManager::Reload();
  SaveManager::LoadGame();
  MainMenu& menu = LoadMenu();
  menu.ShowSettingsScreen();
  Frames(1);
  auto* settings = Find<ScreenSettings>();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(InterfaceScale::Percent(), 100);
  EXPECT_FALSE(ReducedMotion::On());
  EXPECT_FALSE(ColorBlindSafe::On());
  for (BoundAction a : KeyBindings::Actions()) EXPECT_EQ(KeyBindings::KeysOf(a), KeyBindings::Defaults(a));
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 40);
  EXPECT_TRUE(Game::QuickPlay());
  EXPECT_EQ(SaveManager::GetInt("currentRank", -1), 7);
  EXPECT_EQ(SaveManager::GetString("savedWorld", ""), "w");

  settings->HandleInterfaceScaleChosen(150);
  ScreenSettings::HandleReducedMotionToggled(true);
  settings->HandleColorBlindSafeToggled(true);
  EXPECT_EQ(KeyBindings::Bind(BoundAction::Help, 1, Key::G), "");
  // The files are read only after OnQuit, and are decoded into fresh tables. The checks below
  // therefore see what is on disk and not what SaveManager still holds in memory.
  SaveManager::OnQuit();
  SaveFile::IntTable readInts;
  SaveFile::StringTable readStrings;
  std::string error;
  ASSERT_TRUE(SaveFile::DecodeInts(Files::ReadAll(SaveManager::GetIntsPath(0)).value_or(SaveFile::Bytes{}), readInts, error)) << error;
  ASSERT_TRUE(
      SaveFile::DecodeStrings(Files::ReadAll(SaveManager::GetStringsPath(0)).value_or(SaveFile::Bytes{}), readStrings, error))
      << error;
  // Walks the old entries, not the new ones: each must survive with its value, while extra keys in
  // the file are allowed.
  for (const auto& [key, value] : ints.Entries()) {
    ASSERT_NE(readInts.Find(key), nullptr) << key;
    EXPECT_EQ(*readInts.Find(key), value) << key;
  }
  ASSERT_NE(readStrings.Find("savedWorld"), nullptr);
  EXPECT_EQ(*readStrings.Find("savedWorld"), "w");
  ASSERT_NE(readInts.Find(InterfaceScale::KEY), nullptr);
  EXPECT_EQ(*readInts.Find(InterfaceScale::KEY), 150);
  EXPECT_NE(readInts.Find(ReducedMotion::KEY), nullptr);
  EXPECT_NE(readInts.Find(ColorBlindSafe::KEY), nullptr);
  EXPECT_NE(readStrings.Find(KeyBindings::StoreKey(BoundAction::Help)), nullptr);
  // The choices are the session's: the tests after this one start from the defaults.
  InterfaceScale::SetPercent(100);
  ReducedMotion::On() = false;
  ColorBlindSafe::On() = false;
}

TEST_F(MenuFixture, LayoutFitsWideAndSquareScreens) {
  for (int width : {1280, 960, 1680}) {
    SCOPED_TRACE("width " + std::to_string(width));
    engine.screenWidth = width;
    engine.screenHeight = 720;
    LoadMenu();
    Frames(1);
    // The screen is 720 units high, so half its width is 640, 480 and 840 units for the three
    // windows.
    float hw = 360.f * float(width) / 720.f;
    Object* play = engine.FindObject("MenuPlay");
    Object* screens = engine.FindObject("Screens");
    ASSERT_TRUE(play && screens);
    float columnLeft = play->transform.position().x - MenuScene::BUTTON_WIDTH / 2;
    float columnRight = play->transform.position().x + MenuScene::BUTTON_WIDTH / 2;
    // The panel is taken as 310 units to each side of its centre before scaling, and the scale may
    // differ with the window. The button column must end left of the panel, and neither may cross
    // the screen's edge.
    float half = 310 * screens->transform.localScale.x;
    EXPECT_GE(columnLeft, -hw);
    EXPECT_LT(columnRight, screens->transform.position().x - half);
    EXPECT_LE(screens->transform.position().x + half, hw);
  }
}

TEST_F(MenuFixture, ShowScreenShowsOnlyTheScreensOfThatType) {
  MainMenu& menu = LoadMenu();
  const ScreenType all[] = {ScreenType::Tenvane, ScreenType::Stats, ScreenType::Play,
                            ScreenType::Settings, ScreenType::Help, ScreenType::Main};
  for (ScreenType type : all) {
    // The screens are shown one after another on the same menu, so each step checks both that the
    // new one comes up and that the one before it goes away.
    menu.ShowScreen(type);
    int shown = 0;
    for (auto& s : menu.screens)
      if (s->object()->activeSelf()) {
        ++shown;
        EXPECT_EQ(s->screenType, type);
      }
    // The loop above passes when nothing is active, so the count is needed to rule out an empty
    // menu.
    EXPECT_EQ(shown, 1) << ScreenTypeName(type);
  }
}

TEST_F(MenuFixture, SettingsStoreVolumesOnlyWhileShownAndQuickPlayAtOnce) {
  SaveManager::SetInt("soundVolume", 55);
  SaveManager::SetInt("musicVolume", 20);
  MainMenu& menu = LoadMenu();
  menu.ShowSettingsScreen();
  ScreenSettings* settings = Find<ScreenSettings>();
  ASSERT_NE(settings, nullptr);
  EXPECT_NEAR(settings->soundSlider->value(), 0.55f, 1e-5);
  EXPECT_NEAR(settings->musicSlider->value(), 0.20f, 1e-5);

  settings->soundSlider->SetValue(0.426f);
  // The stored volume is a whole per cent, cut off and not rounded: 0.426 is kept as 42. The sound
  // manager gets the exact 0.426.
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 42);
  EXPECT_NEAR(SoundManager::soundVolume(), 0.426f, 1e-5);
  EXPECT_TRUE(settings->scrolledSound);
  // The release of the drag clicks once.
  engine.input().FeedPointerButton(0, true);
  Frames(1);
  engine.input().FeedPointerButton(0, false);
  Frames(1);
  EXPECT_FALSE(settings->scrolledSound);

  settings->musicSlider->SetValue(0.3f);
  EXPECT_EQ(SaveManager::GetInt("musicVolume", -1), 30);
  EXPECT_NEAR(MusicManager::musicVolume(), 0.3f, 1e-5);
  // Muting goes through both places at once: the store gets 0 and the slider moves to 0 with it.
  settings->HandleMuteMusicButton();
  EXPECT_EQ(SaveManager::GetInt("musicVolume", -1), 0);
  EXPECT_EQ(settings->musicSlider->value(), 0.f);

  settings->quickPlayToggle->SetIsOn(true);
  EXPECT_TRUE(Game::QuickPlay());
  EXPECT_TRUE(SaveManager::GetBool("quickPlayOn", false));

  // Hidden, the screen no longer listens to its controls.
  menu.ShowMainScreen();
  settings->soundSlider->SetValue(0.9f);
  // 42 is still the value from the drag above; had the hidden screen been listening, 0.9 would
  // have stored about 90.
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 42);
  settings->quickPlayToggle->SetIsOn(false);
  EXPECT_TRUE(SaveManager::GetBool("quickPlayOn", false));

  // A new menu shows the stored switch.
  Game::QuickPlay() = false;
  // The switch in memory was just turned off by hand, so the true checked below can only come from
  // the store.
  LoadMenu().ShowSettingsScreen();
  EXPECT_TRUE(Find<ScreenSettings>()->quickPlayToggle->isOn());
  EXPECT_TRUE(Game::QuickPlay());
}

TEST_F(MenuFixture, SettingARankStoresItWithoutStreakAndReloadsTheMenu) {
  SaveManager::SetInt("currentRank", 3);
  SaveManager::SetInt("currentRankValue", 20);
  SaveManager::SetInt("streakNum", 4);
  SaveManager::SetBool("lastResultPlayerWon", false);
  MainMenu& menu = LoadMenu();
  menu.ShowSettingsScreen();
  // A Ref reads as false once its object is destroyed, which makes it usable after the reload
  // where the plain reference is not.
  Ref<MainMenu> oldMenu(&menu);
  Find<ScreenSettings>()->SetRank10();
  // The new rank is in the store as soon as the call returns; only the reload of the scene waits
  // for the next frame. The other values are reset too: 0 is the middle of the bar, and the last
  // result counts as a win.
  EXPECT_EQ(SaveManager::GetInt("currentRank", -1), 10);
  EXPECT_EQ(SaveManager::GetInt("currentRankValue", -1), 0);
  EXPECT_EQ(SaveManager::GetInt("streakNum", -1), 0);
  EXPECT_TRUE(SaveManager::GetBool("lastResultPlayerWon", false));
  Frames(1);
  // A fresh menu.
  EXPECT_FALSE(oldMenu);
  EXPECT_EQ(engine.ActiveSceneName(), "mainmenu");

  // Rank 15 only through the Scroll Lock key, while the settings show.
  MainMenu::Instance().ShowSettingsScreen();
  engine.input().FeedKey(Key::ScrollLock, true);
  Frames(1);
  engine.input().FeedKey(Key::ScrollLock, false);
  Frames(1);
  EXPECT_EQ(SaveManager::GetInt("currentRank", -1), 15);
}

// Stands in for the real display: it offers the modes a test gives it, logs each requested size in
// order in set, and keeps the last link opened. It lives on the test's stack, so the tests put
// null back through Display::Set before it goes out of scope.
class FakeDisplay : public DisplayBackend {
 public:
  std::vector<std::pair<int, int>> modes;
  bool fullscreen = false;
  std::vector<std::pair<int, int>> set;
  std::string opened;
  void SetFullscreen(bool on) override { fullscreen = on; }
  bool IsFullscreen() const override { return fullscreen; }
  void SetResolution(int w, int h) override { set.emplace_back(w, h); }
  std::vector<std::pair<int, int>> Resolutions() const override { return modes; }
  bool OpenURL(const std::string& url) override {
    opened = url;
    return true;
  }
};

TEST_F(MenuFixture, ResolutionsAreWideOnesSortedAndChosenWithWrapAround) {
  FakeDisplay display;
  display.modes = {{800, 600}, {1920, 1080}, {1280, 720}, {1280, 1024}, {1920, 1080}, {1024, 768}, {1280, 720}};
  display.fullscreen = true;
  Display::Set(&display);
  MainMenu& menu = LoadMenu();
  menu.ShowSettingsScreen();
  ScreenSettings* s = Find<ScreenSettings>();
  if (SaveManager::IsMobileBuild()) {
    // A touch device offers no choice at all.
    EXPECT_FALSE(s->resolutionSettingsContainer->activeSelf());
    EXPECT_TRUE(s->AvailableResolutions().empty());
    Display::Set(nullptr);
    return;
  }
  // Four of the seven modes are left: 800 x 600 is dropped, the repeats of 1920 x 1080 and 1280 x
  // 720 are merged, and the rest go by width and then by height, which puts 1280 x 720 before 1280
  // x 1024.
  std::vector<std::pair<int, int>> sorted{{1024, 768}, {1280, 720}, {1280, 1024}, {1920, 1080}};
  EXPECT_EQ(s->AvailableResolutions(), sorted);
  EXPECT_EQ(s->ResolutionIndex(), 1);
  EXPECT_EQ(s->resolutionLabel->text, "1280 x 720");
  EXPECT_TRUE(s->fullscreenToggle->isOn());
  EXPECT_EQ(s->resolutionSettingsContainer->activeSelf(), !SaveManager::IsMobileBuild());
  s->NextResolutionClicked();
  EXPECT_EQ(s->resolutionLabel->text, "1280 x 1024");
  s->NextResolutionClicked();
  // From index 2 the two steps go to 3 and then round to 0, which is 1024 x 768. The step back
  // from 0 lands on the last entry again.
  s->NextResolutionClicked();
  EXPECT_EQ(s->resolutionLabel->text, "1024 x 768");
  s->PreviousResolutionClicked();
  EXPECT_EQ(s->resolutionLabel->text, "1920 x 1080");

  s->fullscreenToggle->SetIsOn(false);
  // The toggle changes only the choice; the display itself stays fullscreen until the choice is
  // applied.
  EXPECT_FALSE(s->GoToFullscreen());
  s->ApplyResolutionClicked();
  // Applying works in two steps. The first request sets the size while the display is still
  // fullscreen; the second, within the next two frames, sets it again and leaves fullscreen.
  ASSERT_EQ(display.set.size(), 1u);
  EXPECT_TRUE(display.fullscreen);
  Frames(2);
  // The window kept its size, so the windowed choice is applied and remembered.
  ASSERT_EQ(display.set.size(), 2u);
  EXPECT_EQ(display.set.back(), std::make_pair(1920, 1080));
  EXPECT_FALSE(display.fullscreen);
  // These go to StoredSettings, not to SaveManager. The fallbacks differ from the expected values,
  // so a key that was never written fails the check.
  EXPECT_EQ(StoredSettings::GetInt(ScreenSettings::KEY_RESOLUTION_WIDTH, 0), 1920);
  EXPECT_EQ(StoredSettings::GetInt(ScreenSettings::KEY_RESOLUTION_HEIGHT, 0), 1080);
  EXPECT_EQ(StoredSettings::GetInt(ScreenSettings::KEY_FULLSCREEN, -1), 0);
  Display::Set(nullptr);
}

// With no modes there is no index to wrap around to, so next, previous and apply must all do
// nothing. The two frames give a delayed second step, as in the test above, time to show itself.
TEST_F(MenuFixture, EmptyResolutionListLeavesTheLabelAlone) {
  FakeDisplay display;
  Display::Set(&display);
  LoadMenu().ShowSettingsScreen();
  ScreenSettings* s = Find<ScreenSettings>();
  s->resolutionLabel->text = "unchanged";
  s->NextResolutionClicked();
  s->PreviousResolutionClicked();
  s->ApplyResolutionClicked();
  Frames(2);
  EXPECT_EQ(s->resolutionLabel->text, "unchanged");
  EXPECT_TRUE(display.set.empty());
  Display::Set(nullptr);
}

TEST_F(MenuFixture, StudioLinkOpensTheWebPageOnlyWhileShown) {
  FakeDisplay display;
  Display::Set(&display);
  MainMenu& menu = LoadMenu();
  // The entrance takes about 1.9 seconds to open the last button; the wait lets it finish before
  // another screen is shown.
  Seconds(2);
  menu.ShowTenvaneScreen();
  Object* link = engine.FindObject("StudioLink");
  ASSERT_NE(link, nullptr);
  ClickOn(link);
  EXPECT_EQ(display.opened, LinkButton::DEFAULT_LINK);
  display.opened.clear();
  menu.ShowMainScreen();
  // The click is sent straight to the item, because a pointer would not reach a hidden link. The
  // link itself must therefore ignore it while its screen is not shown.
  link->GetComponent<UiItem>()->Click();
  EXPECT_TRUE(display.opened.empty());
  Display::Set(nullptr);
}

TEST_F(MenuFixture, StatisticsShowTheRankedRecordAndResetClearsTheStore) {
  SaveManager::SetInt("numWins", 7);
  SaveManager::SetInt("numLosses", 5);
  SaveManager::SetInt("currentRank", 3);
  SaveManager::SetInt("currentRankValue", 15);
  MainMenu& menu = LoadMenu();
  menu.ShowStatsScreen();
  Ref<MainMenu> oldMenu(&menu);
  ScreenStats* stats = Find<ScreenStats>();
  // Games played is the sum of wins and losses, 7 + 5 = 12, and progress is the rank value plus
  // 50, so 15 reads as 65%.
  EXPECT_EQ(stats->statsText->text,
            "* Ranked Games *\nGames Played: 12\nWins: 7\nLosses: 5\nRank: 3\nRank Progress: 65%\n");
  // The keys are gone as soon as this returns, but the old menu lives on until the next frame
  // replaces it.
  stats->ResetSave();
  EXPECT_FALSE(SaveManager::HasKey("numWins"));
  EXPECT_FALSE(SaveManager::HasKey("currentRank"));
  Frames(1);
  EXPECT_FALSE(oldMenu);
  EXPECT_TRUE(MainMenu::GetPrivateInstance());
}

TEST_F(MenuFixture, PlayAndPlacementSetTheModeAndLoadTheMatch) {
  LoadMenu().ShowPlayScreen();
  ScreenPlay* play = Find<ScreenPlay>();
  // The mode is set at once and the match scene follows a frame later, so the match finds its mode
  // already chosen when it is built.
  play->HandlePlacementClicked();
  EXPECT_EQ(Game::Mode(), GameMode::Placement);
  Frames(1);
  EXPECT_EQ(engine.ActiveSceneName(), "game");
  // The placement mode is still set from the click above; coming back to the play screen has to
  // return it to ranked.
  LoadMenu().ShowPlayScreen();
  EXPECT_EQ(Game::Mode(), GameMode::Ranked);
  // A new player's first Play is the guided match; once it is behind him, Play is ranked.
  Game::Mode() = GameMode::Placement;
  Find<ScreenPlay>()->HandlePlayClicked();
  EXPECT_EQ(Game::Mode(), GameMode::Guided);
  LoadMenu().ShowPlayScreen();
  SaveManager::SetBool(GuidedMatch::PLAYED_KEY, true);
  Find<ScreenPlay>()->HandlePlayClicked();
  EXPECT_EQ(Game::Mode(), GameMode::Ranked);
}

TEST_F(MenuFixture, ReleasingEscapeAsksToQuitEscapeCancelsAndOkQuits) {
  LoadMenu();
  PressAndRelease(Key::Escape);
  PopupManager& popups = PopupManager::Instance();
  PopupButtons* popup = popups.CurrentPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleText->text, "Quit?");
  EXPECT_EQ(popup->mainText->text, "Quit to Desktop?");
  EXPECT_EQ(Labels(popup), (std::vector<std::string>{"Cancel", "OK"}));
  // While a popup is up, Escape is its Cancel and asks nothing more.
  PressAndRelease(Key::Escape);
  // The second Escape must only close the popup. If it also reached the menu, another quit
  // question would be showing or waiting in the queue.
  EXPECT_EQ(popups.CurrentPopup(), nullptr);
  EXPECT_EQ(popups.QueuedCount(), 0);
  EXPECT_FALSE(engine.QuitRequested());
  PressAndRelease(Key::Escape);
  popup = popups.CurrentPopup();
  ASSERT_NE(popup, nullptr);
  // Half a second goes by with nothing chosen and no quit is asked for. Only the click on the
  // second button, OK, does that.
  Seconds(0.5);
  EXPECT_FALSE(engine.QuitRequested());
  ClickOn(popup->Buttons()[1]->object());
  EXPECT_TRUE(engine.QuitRequested());
}

// A browser page cannot close its tab: its menu has no Quit, and Escape there asks nothing.
TEST_F(MenuFixture, WhereTheProgramCannotQuitTheMenuOffersNoQuit) {
  struct PageDisplay : DisplayBackend {
    void SetFullscreen(bool) override {}
    bool IsFullscreen() const override { return false; }
    void SetResolution(int, int) override {}
    std::vector<std::pair<int, int>> Resolutions() const override { return {{1280, 720}}; }
    bool OpenURL(const std::string&) override { return false; }
    bool CanQuit() const override { return false; }
  };
  // Quit may be missing from the menu altogether or be there but switched off; both count as not
  // shown.
  auto quitShown = [this] {
    Object* quit = engine.FindObject("MenuQuit");
    return quit && quit->activeInHierarchy();
  };
  LoadMenu();
  EXPECT_EQ(quitShown(), !SaveManager::IsMobileBuild());
  PageDisplay page;
  Display::Set(&page);
  // The first menu was loaded without this display, so a new one is loaded once it is in place.
  LoadMenu();
  EXPECT_FALSE(quitShown());
  PressAndRelease(Key::Escape);
  EXPECT_EQ(PopupManager::Instance().CurrentPopup(), nullptr);
  Display::Set(nullptr);
}

TEST_F(MenuFixture, SetRankPopupsRank10StoresTheRankAndReloadsTheMenu) {
  SaveManager::SetInt("currentRank", 3);
  SaveManager::SetInt("streakNum", 4);
  MainMenu& menu = LoadMenu();
  Ref<MainMenu> oldMenu(&menu);
  menu.ShowSettingsScreen();
  ScreenSettings* settings = Find<ScreenSettings>();
  settings->HandleSetRankButtonClicked();
  PopupManager& popups = PopupManager::Instance();
  PopupButtons* popup = popups.CurrentPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleText->text, "Set Rank?");
  EXPECT_EQ(popup->mainText->text, "Would you like to manually set your rank?");
  EXPECT_EQ(Labels(popup), (std::vector<std::string>{"Cancel", "Rank 1", "Rank 5", "Rank 10"}));
  // A second click on the button while the question is up must not put the same question in the
  // queue behind it.
  settings->HandleSetRankButtonClicked();
  EXPECT_EQ(popups.QueuedCount(), 0);
  Seconds(0.5);
  // Index 3 is "Rank 10" in the order of the labels checked above, with Cancel at 0.
  ClickOn(popup->Buttons()[3]->object());
  EXPECT_EQ(SaveManager::GetInt("currentRank", -1), 10);
  EXPECT_EQ(SaveManager::GetInt("streakNum", -1), 0);
  Frames(1);
  EXPECT_FALSE(oldMenu);
  // The reloaded menu opens on its main screen, not on the settings the rank was set from.
  EXPECT_EQ(MainMenu::Instance().ShownScreen(), ScreenType::Main);
}

// ------------------------------------------------------------------ the rank change after a match

struct RankAnimCase {
  // current is the stored value after the match and previous the one before it, both on the scale
  // where the bar is value + 50 per cent. A previous value of 30 thus starts the bar at 0.8, and a
  // current value of 0 ends it at 0.5. With nothing changed the bar starts at current, whatever
  // previous says.
  int current;
  int previous;
  int changed;
  float start;      // the bar right after the screen shows
  float afterTween; // the bar once the animation is over
  bool rankUp;
};

TEST_F(MenuFixture, MatchScenesPlayScreenAnimatesTheRankChange) {
  const RankAnimCase cases[] = {
      // A win that ranks up: the bar fills to the end, then shows half and says so.
      {0, 30, 20, 0.8f, 0.5f, true},
      // A big win that ranks up: the text says how far the bar went, not the change beyond it.
      {0, 30, 84, 0.8f, 0.5f, true},
      // A win within the rank: from the old value to the new.
      {10, -10, 20, 0.4f, 0.6f, false},
      // Nothing changed: no animation, the bar shows the value.
      {10, -10, 0, 0.6f, 0.6f, false},
  };
  // The label gives the bar's own movement. Ranking up from 0.8 runs to the full bar, so both a
  // change of 20 and one of 84 read "+20%"; from 0.4 to 0.6 is "+20%" as well. With no change,
  // "+0%" must not appear. The rounding keeps a float result such as 19.99999 from reading as 19.
  for (const RankAnimCase& c : cases) {
    SCOPED_TRACE("previous " + std::to_string(c.previous) + " changed " + std::to_string(c.changed));
    SaveManager::DeleteAll();
    SaveManager::SetInt("currentRank", 2);
    SaveManager::SetInt("currentRankValue", c.current);
    SaveManager::SetInt("playerWonPreviousValue", c.previous);
    SaveManager::SetInt("changedAmount", c.changed);
    engine.LoadSceneNow("game");
    Frames(1);
    ASSERT_NE(rankScreen, nullptr);
    // Switching the screen on is what starts the animation, so the store has to be filled before
    // this.
    rankScreen->object()->SetActive(true);
    EXPECT_NEAR(rankScreen->progressBar->value(), c.start, 1e-4);
    // The change is taken at once, so a second showing does not replay it.
    EXPECT_EQ(SaveManager::GetInt("changedAmount", -1), 0);
    // In the bar's unit: how far the bar moves, in per cent of a rank.
    EXPECT_EQ(HasLabel("+" + std::to_string(int(std::lround((c.rankUp ? 1.f : c.afterTween) * 100 - c.start * 100))) + "%"),
              c.changed > 0);
    // Half a second in, the bar must be strictly between its start and the end of its run, which
    // is the full bar when ranking up. The further 0.6 s goes past the end of the animation, and
    // only then may "Rank Up!" be there.
    Seconds(0.5);
    if (c.changed > 0) {
      float mid = rankScreen->progressBar->value();
      EXPECT_GT(mid, c.start);
      EXPECT_LT(mid, c.rankUp ? 1.f : c.afterTween);
    }
    EXPECT_FALSE(HasLabel("Rank Up!"));
    Seconds(0.6);
    EXPECT_NEAR(rankScreen->progressBar->value(), c.afterTween, 1e-4);
    EXPECT_EQ(HasLabel("Rank Up!"), c.rankUp);
  }
}

TEST_F(MenuFixture, MenuPlayScreenNeverAnimates) {
  SaveManager::SetInt("currentRankValue", 10);
  SaveManager::SetInt("playerWonPreviousValue", -10);
  SaveManager::SetInt("changedAmount", 20);
  LoadMenu().ShowPlayScreen();
  ScreenPlay* play = Find<ScreenPlay>();
  EXPECT_NEAR(play->progressBar->value(), 0.6f, 1e-5);
  // The same stored change that the match scene animates is left untouched here, so looking at the
  // menu does not use it up.
  EXPECT_EQ(SaveManager::GetInt("changedAmount", -1), 20);
  EXPECT_TRUE(play->tweens.empty());
}

TEST_F(MenuFixture, HidingTheRankScreenStopsItsAnimation) {
  SaveManager::SetInt("currentRankValue", 10);
  SaveManager::SetInt("playerWonPreviousValue", -10);
  SaveManager::SetInt("changedAmount", 20);
  engine.LoadSceneNow("game");
  Frames(1);
  rankScreen->object()->SetActive(true);
  Seconds(0.3);
  float at = rankScreen->progressBar->value();
  rankScreen->object()->SetActive(false);
  // Hiding has to drop the tweens themselves. The second that follows is longer than the rest of
  // the animation, so one still running would move the bar away from the value noted.
  EXPECT_TRUE(rankScreen->tweens.empty());
  Seconds(1);
  EXPECT_FLOAT_EQ(rankScreen->progressBar->value(), at);
}

}  // namespace

// A bump moves a monster one tile (a flyer two); only ice carries it further. The words a new
// player reads first must say so.
TEST_F(MenuFixture, HelpTextsSayABumpMovesOneTileAndOnlyIceCarriesItOn) {
  MainMenu& menu = LoadMenu();
  std::string howToPlay;
  // The help screen is not shown yet, so inactive labels are searched too, and the right one is
  // told by its own name and its parent's. If none fits, howToPlay stays empty and the first check
  // below fails.
  for (TextLabel* t : engine.FindObjectsOfType<TextLabel>(true))
    if (Object* parent = t->object()->parent(); parent && parent->name == "HelpScreen" && t->object()->name == "Text")
      howToPlay = t->text;
  menu.HandleHelpButton();
  Frames(1);
  HelpPages* pages = Find<HelpPages>();
  ASSERT_NE(pages, nullptr);
  ASSERT_FALSE(pages->pages.empty());
  // The same rule is told in two places, the menu's help screen and the first of the help pages,
  // and both have to use these exact words.
  for (const std::string& text : {howToPlay, pages->pages.front().text}) {
    SCOPED_TRACE(text);
    EXPECT_NE(text.find("pushed one tile"), std::string::npos);
    EXPECT_NE(text.find("on ice it slides on"), std::string::npos);
    EXPECT_EQ(text.find("slides away"), std::string::npos);
  }
}

// The play and statistics screens name the daily island by its date; its seed means nothing to
// a player.
TEST_F(MenuFixture, DailyLinesNameTheDateNotTheSeed) {
  EXPECT_EQ(ScreenPlay::DailyLine("2027-01-03"), "Daily island of 3 January 2027: not played yet");
  EXPECT_EQ(ScreenStats::DailyLines("2027-01-03"), "Daily island of 3 January 2027: not played yet");
  DailyIsland::RecordResult("2026-12-30", 40);
  DailyIsland::RecordResult("2027-01-03", 12);
  EXPECT_EQ(ScreenPlay::DailyLine("2027-01-03"), "Daily island of 3 January 2027: best 12");
  // The first line is the best of the day asked for, the second the best of all days with its own
  // date: 12 on 3 January, but 40 from 30 December.
  EXPECT_EQ(ScreenStats::DailyLines("2027-01-03"),
            "Daily island of 3 January 2027: best 12\nBest daily score: 40 (30 December 2026)");
  // 2028 is a leap year, so 29 February is a real date and is written out in words.
  EXPECT_EQ(DailyIsland::ReadableDate("2028-02-29"), "29 February 2028");
  // A date the store got wrong is shown as it is rather than guessed at.
  EXPECT_EQ(DailyIsland::ReadableDate("2027-13-01"), "2027-13-01");
}
