/*
 * Runs the menu scene: on waking it registers itself, resets the look, then shows the main screen.
 * The refresh makes the logo and main buttons transparent, loads the stored sound and motion
 * settings, and starts two independent animations, one for the logo and one that staggers the
 * buttons. Switching screens activates the objects of the wanted type and deactivates the rest.
 * Escape goes first to an active screen that claims it, then to a visible Back button, and last to
 * the quit question.
 */
#include "interface/MainMenu.h"

#include "core/Game.h"
#include "foundation/ReducedMotion.h"
#include "interface/Button.h"
#include "interface/MainMenuScreen.h"
#include "interface/PopupManager.h"
#include "interface/SoundManager.h"
#include "persistence/SaveManager.h"
#include "platform/Display.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiItem.h"

namespace {
constexpr Color TRANSPARENT_WHITE{1, 1, 1, 0};
}  // namespace

void MainMenu::Awake() {
  Singleton<MainMenu>::Awake();
  // The base's creation step only clears the shutting-down flag, so the instance is recorded here.
  SetInstance(this);
  RefreshMainMenu();
  ShowScreen(ScreenType::Main);
}

void MainMenu::OnDestroy() {
  if (buttonReveal) buttonReveal->Kill();
  if (logoTween) logoTween->Kill();
}

void MainMenu::Update() {
  if (!Engine::Get().input().GetKeyUp(Key::Escape)) return;
  for (auto& s : screens)
    if (MainMenuScreen* screen = s.Get(); screen && screen->object()->activeInHierarchy() && screen->TakesEscape())
      return;
  // A screen shown alone goes back, as its Back button does.
  if (UiItem* back = backButton.Get(); back && back->object()->activeInHierarchy()) {
    // With a popup up the key is swallowed here: neither Back nor the quit question reacts.
    if (!PopupManager::Instance().IsShowingPopup()) back->Click();
    return;
  }
  HandleExitClicked();
}

void MainMenu::RefreshMainMenu() {
  Game::Mode() = GameMode::Ranked;
  SoundManager::LoadSoundValues();
  ReducedMotion::On() = SaveManager::GetBool(ReducedMotion::KEY, false);
  if (SpriteRenderer* logo = logoSprite.Get()) logo->color = TRANSPARENT_WHITE;
  for (auto& b : mainButtons)
    if (Button* button = b.Get()) {
      // Stays unclickable until its fade completes, so a button still invisible can't be pressed.
      button->SetClickable(false);
      if (SpriteRenderer* r = button->spriteRenderer.Get()) r->color = TRANSPARENT_WHITE;
    }
  TweenInLogo();
  RevealButtonSequence();
  // What a touch device or a browser page has no use for (Quit).
  const bool hide = SaveManager::IsMobileBuild() || !Display::Get().CanQuit();
  // Only ever hides: a later refresh doesn't turn these objects back on.
  for (auto& o : mobileDisableObjects)
    if (Object* obj = o.Get(); obj && hide) obj->SetActive(false);
}

void MainMenu::TweenInLogo() {
  // A refresh may come while the logo still fades, and two tweens would then both write its
  // colour.
  if (logoTween) logoTween->Kill();
  Ref<MainMenu> self(this);
  logoTween = Tweens::Value(0, 1, LOGO_FADE_SECONDS, [self](float v) {
    if (self) self->UpdateLogoColor(v);
  });
  logoTween->SetLink(object());
}

void MainMenu::UpdateLogoColor(float value) {
  if (SpriteRenderer* logo = logoSprite.Get()) logo->color = Color{1, 1, 1, value};
}

void MainMenu::RevealButtonSequence() {
  if (buttonReveal) buttonReveal->Kill();
  buttonReveal = Tweens::NewSequence();
  buttonReveal->SetLink(object());
  buttonReveal->AppendInterval(FIRST_BUTTON_DELAY);
  // The sequence only starts the fades and doesn't wait for them, so they overlap: the first
  // begins at 0.2 + 0.2 = 0.4 s and ends at 0.9 s, while the second begins at 0.6 s.
  for (auto& b : mainButtons) {
    Ref<Button> button = b;
    buttonReveal->AppendInterval(BUTTON_REVEAL_INTERVAL);
    buttonReveal->AppendCallback([button] {
      Button* bt = button.Get();
      if (!bt) return;
      Ref<SpriteRenderer> picture = bt->spriteRenderer;
      // Without a picture there is nothing to fade, so the button is clickable at once.
      if (!picture) {
        bt->SetClickable(true);
        return;
      }
      TweenPtr fade = Tweens::ColorTo([picture] { return picture ? picture->color : TRANSPARENT_WHITE; },
                                      [picture](const Color& c) {
                                        if (SpriteRenderer* r = picture.Get()) r->color = c;
                                      },
                                      Color::White(), BUTTON_FADE_SECONDS);
      fade->SetLink(bt->object());
      fade->OnComplete([button] {
        if (Button* done = button.Get()) done->SetClickable(true);
      });
    });
  }
  buttonReveal->Play();
}

void MainMenu::ShowScreen(ScreenType type) {
  // Deactivate first, so that a screen's leaving step runs before the next one's showing step.
  for (auto& s : screens)
    if (MainMenuScreen* screen = s.Get(); screen && screen->screenType != type) screen->object()->SetActive(false);
  for (auto& s : screens)
    if (MainMenuScreen* screen = s.Get(); screen && screen->screenType == type) screen->object()->SetActive(true);
}

ScreenType MainMenu::ShownScreen() const {
  // The first active screen in list order wins.
  for (auto& s : screens)
    if (MainMenuScreen* screen = s.Get(); screen && screen->object()->activeInHierarchy()) return screen->screenType;
  return ScreenType::None;
}

void MainMenu::HandleExitClicked() {
  // Nothing to quit to from a browser page (Escape in the menu asks nothing there).
  if (!Display::Get().CanQuit()) return;
  PopupManager& popups = PopupManager::Instance();
  // A popup already up is kept, so pressing Escape again doesn't stack a second question.
  if (popups.mCurrentPopup) return;
  popups.ShowPopupTwoButtons("Quit?", "Quit to Desktop?", "Cancel", nullptr, "OK",
                             [] { Engine::Get().RequestQuit(); });
}

void MainMenu::HandleHelpButton() {
  // The pages are the template's own content.
  PopupManager& popups = PopupManager::Instance();
  if (popups.IsShowingPopup()) return;
  popups.ShowPopupOneButton("", "", "OK", nullptr, HELP_PAGES_TEMPLATE, "");
}
