/*
 * Drives the popup manager through stepped frames, pointer clicks and key presses, then reads back
 * the current popup, the queue count and the scene objects. A popup shown while another is up
 * waits in a queue, and closing the front one brings up the next, so the tests read the front
 * popup afresh after a click or key. The later tests open the options popup, whose resign and
 * restart buttons go through a confirm dialog before a loss is counted and another scene loaded.
 * Match mode and quick play are global state, so these tests put them back when they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "core/Game.h"
#include "effects/ObjectDisplay.h"
#include "effects/SimpleAnimator.h"
#include "foundation/Helpers.h"
#include "foundation/Singleton.h"
#include "interface/ExplainObject.h"
#include "interface/PopupButton.h"
#include "interface/PopupButtons.h"
#include "interface/PopupOptions.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/UiSystem.h"
#include "progression/RankManager.h"

namespace {

// Reads the front popup anew on each call rather than holding a pointer, because a dismissal
// replaces it with the next in the queue.
class PopupTest : public PopupFixture {
 protected:
  PopupButtons* Current() { return Popups().CurrentPopup(); }
  // Gives "(none)" both when no popup is up and when the popup has no title text, so a comparison
  // fails readably instead of crashing.
  std::string CurrentTitle() {
    PopupButtons* p = Current();
    return p && p->titleText ? p->titleText->text : "(none)";
  }
  // Needs a popup to be up, since Current() is dereferenced unchecked. An index past the end gives
  // null, which ClickButton turns into a test failure.
  PopupButton* Button(size_t i) {
    auto buttons = Current()->Buttons();
    return i < buttons.size() ? buttons[i] : nullptr;
  }
  // The ASSERT leaves only this helper, so a test that calls it goes on after a missing button. A
  // call steps 32 frames: 30 of waiting, one for the press and one for the release.
  void ClickButton(size_t i) {
    PopupButton* b = Button(i);
    ASSERT_NE(b, nullptr);
    // The buttons slide into their row first.
    Frames(30);
    Click(b->object());
  }
};

TEST_F(PopupTest, ASecondPopupWaitsUntilTheFirstIsDismissed) {
  Popups().ShowPopupOneButton("First", "one", "OK");
  Popups().ShowPopupOneButton("Second", "two", "OK");
  // Showing the second popup leaves the first in front. The queue count covers only those waiting,
  // so two shown popups give 1.
  EXPECT_EQ(CurrentTitle(), "First");
  EXPECT_EQ(Popups().QueuedCount(), 1);

  ClickButton(0);
  EXPECT_EQ(CurrentTitle(), "Second");
  EXPECT_EQ(Popups().QueuedCount(), 0);
  Frames(2);
  // The whole list is compared, so a sound played on showing or on moving to the next popup would
  // fail here as much as a missing or doubled click.
  EXPECT_EQ(PlayedNames(), std::vector<std::string>{"Click"});

  ClickButton(0);
  EXPECT_FALSE(Popups().IsShowingPopup());
}

TEST_F(PopupTest, ACallbackThatShowsAPopupHasItShownRightAfterTheClosingOne) {
  // Collects entries in the order things run: "again" when the callback starts, then the title in
  // front after it has asked for another popup. Seeing "Ask" there proves that the callback runs
  // before its own popup is taken away.
  std::vector<std::string> ran;
  Popups().ShowPopupTwoButtons(
      "Ask", "?", "Again", [&] {
        ran.push_back("again");
        Popups().ShowPopupOneButton("Answer", "!", "OK");
        // Still behind the popup being closed.
        ran.push_back(CurrentTitle());
      },
      "Cancel", [&] { ran.push_back("cancel"); });
  ClickButton(0);
  // "cancel" is absent because only the pressed button's callback may run.
  EXPECT_EQ(ran, (std::vector<std::string>{"again", "Ask"}));
  EXPECT_EQ(CurrentTitle(), "Answer");
  EXPECT_EQ(Popups().QueuedCount(), 0);
}

TEST_F(PopupTest, ButtonPicturesAreChosenByTheirWording) {
  struct Case {
    std::string label;
    std::string up;
    // False where the picture already carries the wording and the text object is switched off.
    // Label() must still return the wording in that case.
    bool labelShown;
  };
  // The lower-case "ok" falls through to the default picture, so the match depends on case.
  const std::vector<Case> cases = {{"Cancel", "hud_defaultbutton", true},
                                   {"OK", "hud_okbutton", false},
                                   {"Play", "hud_playbutton", false},
                                   {"Back", "hud_backbutton", false},
                                   // First match wins.
                                   {"Playback", "hud_playbutton", false},
                                   {"ok", "hud_defaultbutton", true}};
  std::vector<std::string> labels;
  for (auto& c : cases) labels.push_back(c.label);
  // The callbacks are as many as the labels but empty: only the look of the buttons matters here.
  Popups().ShowPopupButtons("Pictures", "", labels, std::vector<PopupManager::Callback>(labels.size()));
  auto buttons = Current()->Buttons();
  ASSERT_EQ(buttons.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].label);
    EXPECT_EQ(buttons[i]->Label(), cases[i].label);
    EXPECT_EQ(buttons[i]->up->SpriteName(), cases[i].up);
    // Hover shares the picture of the resting state; only the pressed one differs, as
    // "hud_okbutton" becomes "hud_okbutton_depressed".
    EXPECT_EQ(buttons[i]->hover->SpriteName(), cases[i].up);
    EXPECT_EQ(buttons[i]->down->SpriteName(), cases[i].up + "_depressed");
    EXPECT_EQ(buttons[i]->text->object()->activeSelf(), cases[i].labelShown);
  }
}

TEST_F(PopupTest, FourButtonsSitCloserTogether) {
  Popups().ShowPopupThreeButtons("Three", "", "A", nullptr, "B", nullptr, "C", nullptr);
  EXPECT_FLOAT_EQ(Current()->buttonContainer->xOffset, InterfaceTemplates::BUTTON_ROW_SPACING);
  // Without this the four-button popup would queue behind the first, and Current() would still be
  // the one with three.
  Popups().DismissPopup();
  Popups().ShowPopupButtons("Four", "", {"1", "2", "3", "4"}, {nullptr, nullptr, nullptr, nullptr});
  EXPECT_FLOAT_EQ(Current()->buttonContainer->xOffset, 7.25f);
}

TEST_F(PopupTest, ReturnAndEscapePressTheConfirmingAndTheCancellingButton) {
  struct Case {
    std::vector<std::string> buttons;
    Key key;
    int pressed;  // index of the button the key presses, -1 for none
  };
  // Return needs a single way ahead: {"Warp", "Cancel"} leaves just Warp once Cancel is set aside,
  // while three ranks beside Cancel leave it undecided. Escape needs a button that backs out,
  // though a lone OK serves for both keys.
  const Case cases[] = {
      {{"OK"}, Key::Return, 0},
      {{"OK"}, Key::Escape, 0},
      {{"Yes", "No"}, Key::Return, 0},
      {{"Yes", "No"}, Key::Escape, 1},
      {{"Back", "OK"}, Key::Escape, 0},
      {{"Back", "OK"}, Key::Return, 1},
      {{"Warp", "Cancel"}, Key::Return, 0},
      // Several ways ahead: Return does not choose among them; Escape still backs out.
      {{"Cancel", "Rank 1", "Rank 5", "Rank 10"}, Key::Return, -1},
      {{"Cancel", "Rank 1", "Rank 5", "Rank 10"}, Key::Escape, 0},
      // Nothing to back out with: Escape leaves the choice up.
      {{"Rank 1", "Rank 5"}, Key::Escape, -1},
  };
  for (const Case& c : cases) {
    int pressed = -1;
    std::vector<PopupManager::Callback> callbacks;
    // The index is captured by value, so a callback reports its own button, while pressed is
    // shared by reference and starts at -1 again for the next case.
    for (size_t i = 0; i < c.buttons.size(); ++i) callbacks.push_back([&pressed, i] { pressed = int(i); });
    Popups().ShowPopupButtons("Choice", "", c.buttons, callbacks);
    engine->Step(1.0 / 60);  // a key never answers the popup in the frame it appeared
    PressKey(c.key);
    EXPECT_EQ(pressed, c.pressed) << c.buttons.front() << " " << KeyName(c.key);
    // A key that presses a button also closes the popup; one that presses none must leave it up.
    EXPECT_EQ(Popups().IsShowingPopup(), c.pressed < 0) << c.buttons.front() << " " << KeyName(c.key);
    // Clears the popup that an unanswered key left behind, so that the next case is not queued
    // after it. Where the key did answer, nothing is up by now.
    Popups().DismissPopup();
  }

  // The two callbacks add different amounts, so the sum tells which ran: 1 is the first alone, 11
  // would mean that the one key answered both.
  int clicked = 0;
  Popups().ShowPopupOneButton("One", "", "OK", [&] { ++clicked; });
  Popups().ShowPopupOneButton("Next", "", "OK", [&] { clicked += 10; });
  engine->Step(1.0 / 60);
  PressKey(Key::Return);
  EXPECT_EQ(clicked, 1);
  // The popup that came next is not confirmed by the same key.
  EXPECT_EQ(CurrentTitle(), "Next");
}

TEST_F(PopupTest, WhileAPopupIsUpTheBlockerTakesClicksAndGameActionsAreRefused) {
  EXPECT_FALSE(Popups().BlockGameActions());
  EXPECT_FALSE(Popups().popupBlocker->activeSelf());
  EXPECT_TRUE(Popups().popupBlocker);

  Popups().ShowPopupOneButton("Up", "", "OK");
  EXPECT_TRUE(Popups().BlockGameActions());
  // The same answer has to come through a MatchPopups reference as through the manager itself.
  EXPECT_TRUE(static_cast<MatchPopups&>(Popups()).IsShowingPopup());
  // A corner of the screen, far from the panel.
  UiItem* hit = engine->ui().ItemAt({5, 5});
  ASSERT_NE(hit, nullptr);
  // The blocker must be the topmost item at that point, not merely active, or clicks would reach
  // what lies under it.
  EXPECT_EQ(hit->object(), Popups().popupBlocker.Get());

  ClickButton(0);
  EXPECT_FALSE(Popups().BlockGameActions());
  EXPECT_FALSE(Popups().popupBlocker->activeSelf());
}

// Asks for a scene load, then dismisses, within one frame (as a button that leaves the scene would).
struct LeaveAndDismiss : Component {
  std::string title;
  // Stays at -1 until Update has run, which no real queue count can be.
  int queued = -1;
  bool blockerShown = false;
  void Update() override {
    Engine::Get().LoadScene("popup-test");
    PopupManager& popups = PopupManager::Instance();
    // With the load already asked for, this must change nothing; the values read below show the
    // state straight after the call, before the frame ends.
    popups.DismissPopup();
    PopupButtons* p = popups.CurrentPopup();
    title = p ? p->titleText->text : "(none)";
    queued = popups.QueuedCount();
    blockerShown = popups.popupBlocker->activeSelf();
    // Makes the probe act once. A second run would ask for another load and overwrite what was
    // recorded.
    SetEnabled(false);
  }
};

TEST_F(PopupTest, APopupAskedForBeforeTheFirstFrameKeepsItsBlocker) {
  // The popup is shown while the scene is still being built, ahead of its first frame. Start-up
  // work in that frame must not switch the blocker off again, which is why the checks come after a
  // step.
  Engine::RegisterScene("popup-welcome", [] {
    SceneSetup::MakeInterfaceCamera();
    InterfaceTemplates::BuildManagers(false);
    MusicManager::Instance().theClips.clear();
    PopupManager::Instance().ShowPopupOneButton("Welcome!", "", "OK");
  });
  engine->LoadSceneNow("popup-welcome");
  Frames(1);
  EXPECT_EQ(CurrentTitle(), "Welcome!");
  EXPECT_TRUE(Popups().popupBlocker->activeSelf());
  EXPECT_TRUE(Popups().BlockGameActions());
}

TEST_F(PopupTest, DismissingDuringASceneLoadLeavesEverythingAsItIs) {
  Popups().ShowPopupOneButton("First", "", "OK");
  Popups().ShowPopupOneButton("Second", "", "OK");
  auto* probe = Object::Create("Probe")->AddComponent<LeaveAndDismiss>();
  // The probe has to outlive the scene change it asks for, as its fields are read after the frame.
  // For the same reason the test destroys it by hand at the end.
  probe->object()->DontDestroyOnLoad();
  Frames(1);
  EXPECT_EQ(probe->title, "First");
  EXPECT_EQ(probe->queued, 1);
  EXPECT_TRUE(probe->blockerShown);
  Object::DestroyImmediate(probe->object());
}

TEST_F(PopupTest, ADraggedPopupStopsAtItsLimits) {
  Popups().ShowPopupOneButton("Drag", "", "OK");
  Object* handle = Current()->dragUiItem->object();
  Input& in = engine->input();
  // Grab the panel by its top, away from the button row.
  Vec2 start = ScreenOf(handle) + Vec2{0, 150};
  in.FeedPointerMove(start);
  // The press gets a frame of its own so that the drag starts at the grabbed point before the
  // pointer moves.
  in.FeedPointerButton(0, true);
  Frames(1);
  // Both moves go far beyond the range, so the position shows the limits themselves: x stays
  // within -130 to -72 and y within -16 to 16, in local units.
  in.FeedPointerMove(start + Vec2{-900, 900});
  Frames(1);
  Vec3 p = Current()->transform().localPosition;
  EXPECT_FLOAT_EQ(p.x, -130);
  EXPECT_FLOAT_EQ(p.y, 16);
  in.FeedPointerMove(start + Vec2{900, -900});
  Frames(1);
  p = Current()->transform().localPosition;
  EXPECT_FLOAT_EQ(p.x, -72);
  EXPECT_FLOAT_EQ(p.y, -16);
  in.FeedPointerButton(0, false);
  Frames(1);
}

TEST_F(PopupTest, AnExplainObjectShowsItsTextsUnlessAPopupIsUp) {
  auto* explain = Object::Create("Explain")->AddComponent<ExplainObject>();
  explain->titleString = "Rats";
  explain->descStrings = {"They bite.", "They swim badly.  "};
  explain->HandleExplainClicked();
  ASSERT_TRUE(Popups().IsShowingPopup());
  // The texts are joined with a blank line between them, and the spaces trailing the last one are
  // gone.
  EXPECT_EQ(Current()->mainText->text, "They bite.\n\nThey swim badly.");
  EXPECT_EQ(Button(0)->Label(), "OK");
  explain->titleString = "Other";
  explain->HandleExplainClicked();
  // A click while a popup is up is dropped, not queued, so "Other" will not appear later.
  EXPECT_EQ(Popups().QueuedCount(), 0);
}

TEST_F(PopupTest, AHelpPopupShowsItsPicture) {
  Popups().ShowPopupOneButton("Power Tile", "", "OK", nullptr, "PopupHelp", "castle_powertile_active", 8);
  // The true argument includes inactive children in the search.
  auto* anim = Current()->object()->GetComponentInChildren<SimpleAnimator>(true);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->TicksPerFrame(), 8);
  // No frame has been stepped since the popup was shown, so the animation is still at its first
  // picture.
  EXPECT_EQ(anim->Frame(), 0);
  EXPECT_FALSE(anim->Sprites().empty());
}

// ------------------------------------------------------------------ the options popup

class OptionsPopupTest : public PopupTest {
 protected:
  // Mode and quick play live outside the engine and would carry over into the next test, so they
  // go back to ranked and off here.
  void TearDown() override {
    Game::Mode() = GameMode::Ranked;
    Game::QuickPlay() = false;
    PopupTest::TearDown();
  }
  // The rank manager is created before the popup whose buttons report to it. Set the game mode
  // before calling this, and expect null if the popup lacks the PopupOptions component.
  PopupOptions* Open() {
    RankManager::EnsureExists(nullptr);
    Popups().ShowPopupOneButton("", "", "Back", nullptr, "PopupOptions");
    Frames(30);
    return Current()->object()->GetComponent<PopupOptions>();
  }
};

TEST_F(OptionsPopupTest, ResigningARankedMatchCountsALossAndGoesToTheMenu) {
  Game::Mode() = GameMode::Ranked;
  PopupOptions* options = Open();
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(options->confirmDialog->activeSelf());
  Click(options->resignButton->object());
  EXPECT_TRUE(options->confirmDialog->activeSelf());
  // Changing one's mind first.
  Click(options->backButton->object());
  EXPECT_FALSE(options->confirmDialog->activeSelf());
  // Neither opening the dialog nor backing out of it may touch the record; the loss is counted
  // only on the dialog's OK.
  EXPECT_EQ(RankManager::GetLosses(GameMode::Ranked), 0);
  Click(options->resignButton->object());
  Click(options->okButton->object());
  EXPECT_EQ(RankManager::GetLosses(GameMode::Ranked), 1);
  EXPECT_EQ(engine->ActiveSceneName(), "mainmenu");
}

TEST_F(OptionsPopupTest, RestartingARankedMatchCountsALossAndStartsAnother) {
  // No mode is set, so this relies on ranked being in force, which TearDown restores after the
  // other options tests.
  PopupOptions* options = Open();
  Click(options->restartButton->object());
  // The same OK button serves both questions: after resign it leads to "mainmenu", after restart
  // to "game".
  Click(options->okButton->object());
  EXPECT_EQ(RankManager::GetLosses(GameMode::Ranked), 1);
  EXPECT_EQ(engine->ActiveSceneName(), "game");
}

TEST_F(OptionsPopupTest, APlacementMatchHasNoRestartAndResignCountsNothing) {
  Game::Mode() = GameMode::Placement;
  PopupOptions* options = Open();
  // The match marks itself in progress as every match does.
  RankManager::Instance().Init();
  EXPECT_FALSE(options->restartButton->object()->activeSelf());
  Click(options->resignButton->object());
  Click(options->okButton->object());
  EXPECT_EQ(RankManager::GetLosses(GameMode::Ranked), 0);
  EXPECT_EQ(RankManager::GetGames(GameMode::Ranked), 0);
  EXPECT_EQ(engine->ActiveSceneName(), "mainmenu");
  EXPECT_FALSE(RankManager::GameInProgress());
  // The menu's play screen has a rank manager of its own; quitting from there counts nothing.
  Frames(2);
  RankManager::Instance();
  engine->Quit();
  EXPECT_EQ(RankManager::GetLosses(GameMode::Ranked), 0);
  EXPECT_EQ(RankManager::GetGames(GameMode::Ranked), 0);
}

// Each mode's confirmation says what leaving costs there, and a placement's row, with no
// restart, closes up around the middle instead of keeping a gap.
TEST_F(OptionsPopupTest, EachModeSaysWhatLeavingCostsAndTheRowHasNoGap) {
  struct Case {
    GameMode mode;
    const char* words;
    bool restart;
  };
  const Case cases[] = {
      {GameMode::Ranked, "Are you sure? Leaving a ranked match counts as a loss.", true},
      {GameMode::Placement,
       "Are you sure? The placement match ends here and places nobody: your rank stays as it is.", false},
      {GameMode::Daily,
       "Are you sure? This try at today's island ends here. It counts as played, with its score; your rank "
       "stays as it is.",
       true},
      {GameMode::Guided, "Are you sure? Leaving the lesson costs nothing: your rank stays as it is.", true},
  };
  // Carries the spacing of a full row from one case to the next, so a mode with a restart button
  // must come before the placement case.
  float step = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    Game::Mode() = c.mode;
    PopupOptions* options = Open();
    ASSERT_NE(options, nullptr);
    Object* question = options->confirmDialog->FindChild("Text");
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->GetComponent<TextLabel>(), nullptr);
    EXPECT_EQ(question->GetComponent<TextLabel>()->text, c.words);
    Object* quick = options->quickPlayButton->object();
    Object* restart = options->restartButton->object();
    Object* resign = options->resignButton->object();
    EXPECT_EQ(restart->activeSelf(), c.restart);
    // The restart button's position marks the middle even when it is hidden. With a step of s, a
    // full row has its outer buttons at -s and +s from there, and the shortened row at -s/2 and
    // +s/2, which is one step apart.
    const float middle = restart->transform.localPosition.x;
    const float left = quick->transform.localPosition.x, right = resign->transform.localPosition.x;
    // Centred on the middle either way, and neighbours keep the step of the full row: without
    // the restart the two shown are one step apart, not two.
    EXPECT_FLOAT_EQ(middle - left, right - middle);
    if (c.restart) {
      step = middle - left;
    } else {
      // Fails plainly if no full row was measured first, instead of comparing with 0.
      ASSERT_GT(step, 0.f);
      EXPECT_FLOAT_EQ(right - left, step);
    }
    Popups().DismissPopup();
    Frames(2);
  }
}

TEST_F(OptionsPopupTest, QuickPlayIsSwitchedShownAndStored) {
  PopupOptions* options = Open();
  EXPECT_FALSE(options->quickPlayObject->activeSelf());
  Click(options->quickPlayButton->object());
  EXPECT_TRUE(Game::QuickPlay());
  EXPECT_TRUE(options->quickPlayObject->activeSelf());
  // The fallback is the opposite of the expected value here and in the later check, so a setting
  // that was never stored fails the test.
  EXPECT_TRUE(SaveManager::GetBool("quickPlayOn", false));
  Click(options->quickPlayButton->object());
  EXPECT_FALSE(Game::QuickPlay());
  EXPECT_FALSE(SaveManager::GetBool("quickPlayOn", true));
  // The popup's own button closes it.
  ClickButton(0);
  EXPECT_FALSE(Popups().IsShowingPopup());
}

}  // namespace
