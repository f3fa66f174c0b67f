/*
 * Shows one popup of buttons at a time and keeps later requests waiting in order. Each request is
 * packed into an action that calls Show, run at once when no popup is up and queued otherwise;
 * DismissPopup removes the current popup and starts the oldest waiting action. While a popup is
 * up, Update turns a released Escape or Return into a click on the button that CancelButton or
 * ConfirmButton picks from the labels.
 */
#include "interface/PopupManager.h"

#include "core/Game.h"
#include "core/InputManager.h"
#include "effects/SimpleAnimator.h"
#include "foundation/MonoExtensions.h"
#include "interface/PopupButton.h"
#include "interface/PopupButtons.h"
#include "interface/PopupOptions.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"

namespace {
// The words of a button that backs out of a popup.
bool IsCancelWord(const std::string& label) {
  // The match is exact and case-sensitive, so rewording a button can change which key answers it:
  // "No" cancels, but "No thanks" would count as a button that goes ahead.
  return label == "Cancel" || label == "Back" || label == "No" || label == "Skip";
}
}  // namespace

void PopupManager::Awake() {
  Singleton<PopupManager>::Awake();
  SetInstance(this);
}

PopupButton* PopupManager::CancelButton() const {
  PopupButtons* popup = mCurrentPopup.Get();
  if (!popup) return nullptr;
  auto buttons = popup->Buttons();
  // A popup of one button is closed by it whatever it says.
  if (buttons.size() == 1) return buttons.front();
  for (PopupButton* b : buttons)
    if (IsCancelWord(b->Label())) return b;
  return nullptr;
}

PopupButton* PopupManager::ConfirmButton() const {
  PopupButtons* popup = mCurrentPopup.Get();
  if (!popup) return nullptr;
  auto buttons = popup->Buttons();
  if (buttons.size() == 1) return buttons.front();
  // With a choice of several, Return picks only when exactly one button goes ahead.
  PopupButton* confirm = nullptr;
  // "Yes" and "No" give "Yes". "Save", "Quit" and "Cancel" give null, because "Quit" is a second
  // button that goes ahead.
  for (PopupButton* b : buttons) {
    if (IsCancelWord(b->Label())) continue;
    if (confirm) return nullptr;
    confirm = b;
  }
  return confirm;
}

void PopupManager::Update() {
  PopupButtons* popup = mCurrentPopup.Get();
  Engine& engine = Engine::Get();
  // The frame that showed the popup is skipped, so the key release that brought it up does not
  // also answer it.
  if (!popup || engine.SceneLoadPending() || shownFrame_ == engine.frameCount()) return;
  Input& in = engine.input();
  bool cancel = in.GetKeyUp(Key::Escape);
  // Escape wins when both keys are released in the same frame.
  bool confirm = !cancel && in.GetKeyUp(Key::Return);
  if (!cancel && !confirm) return;
  // The release is used up before a button is looked for, so it is spent even when the popup has
  // no button for that key.
  in.UseKeyUp(cancel ? Key::Escape : Key::Return);
  // The options' confirmation panel answers first while it is up.
  if (auto* options = popup->object()->GetComponent<PopupOptions>(); options && options->IsConfirming()) {
    if (cancel) options->HandleBackButtonClicked();
    else options->HandleOKButtonClicked();
    return;
  }
  if (PopupButton* b = cancel ? CancelButton() : ConfirmButton()) b->HandleClicked();
}

int64_t PopupManager::QuietFrames(float, float) const {
  // Update acts only on key releases, so with quiet input it has nothing to wake for.
  return Engine::Get().input().Quiet() ? QUIET_FOREVER : 0;
}

void PopupManager::Start() {
  // A popup asked for before this first frame (a match's welcome) keeps its blocker.
  if (IsShowingPopup()) return;
  if (Object* blocker = popupBlocker.Get()) blocker->SetActive(false);
}

void PopupManager::OnDestroy() {
  ClearQueue();
}

void PopupManager::ShowPopupOneButton(const std::string& titleString, const std::string& mainString,
                                      const std::string& buttonOneText, Callback buttonOneCallback,
                                      const std::string& templateName, const std::string& animName, int ticksPerFrame) {
  Ref<PopupManager> self(this);
  std::vector<std::string> texts{buttonOneText};
  std::vector<Callback> callbacks{std::move(buttonOneCallback)};
  // The action may run long after this call returns, so it holds copies of the texts and
  // callbacks, and a handle to the manager that is tested in case the manager has gone by then.
  ShowOrQueue([self, titleString, mainString, texts, callbacks, templateName, animName, ticksPerFrame] {
    if (self) self->Show(titleString, mainString, texts, callbacks, templateName, animName, ticksPerFrame);
  });
}

void PopupManager::ShowPopupTwoButtons(const std::string& title, const std::string& mainString,
                                       const std::string& buttonOneText, Callback buttonOneCallback,
                                       const std::string& buttonTwoText, Callback buttonTwoCallback,
                                       const std::string& templateName) {
  ShowPopupButtons(title, mainString, {buttonOneText, buttonTwoText},
                   {std::move(buttonOneCallback), std::move(buttonTwoCallback)}, templateName);
}

void PopupManager::ShowPopupThreeButtons(const std::string& titleString, const std::string& mainString,
                                         const std::string& buttonOneText, Callback buttonOneCallback,
                                         const std::string& buttonTwoText, Callback buttonTwoCallback,
                                         const std::string& buttonThreeText, Callback buttonThreeCallback,
                                         const std::string& templateName) {
  ShowPopupButtons(titleString, mainString, {buttonOneText, buttonTwoText, buttonThreeText},
                   {std::move(buttonOneCallback), std::move(buttonTwoCallback), std::move(buttonThreeCallback)},
                   templateName);
}

void PopupManager::ShowPopupButtons(const std::string& titleString, const std::string& mainString,
                                    const std::vector<std::string>& buttonTextList,
                                    const std::vector<Callback>& buttonCallbackList, const std::string& templateName) {
  Ref<PopupManager> self(this);
  ShowOrQueue([self, titleString, mainString, buttonTextList, buttonCallbackList, templateName] {
    // The empty animation name makes Show leave the template's picture alone; only the one-button
    // form can pass one.
    if (self) self->Show(titleString, mainString, buttonTextList, buttonCallbackList, templateName, "", 0);
  });
}

void PopupManager::ShowOrQueue(ShowAction showPopup) {
  if (!IsShowingPopup())
    showPopup();
  else
    mPopupsQueue.push_back(std::move(showPopup));
}

void PopupManager::Show(const std::string& titleString, const std::string& mainString,
                        const std::vector<std::string>& buttonTexts, const std::vector<Callback>& callbacks,
                        const std::string& templateName, const std::string& animName, int ticksPerFrame) {
  auto* popup = Helpers::CreateInstance<PopupButtons>(templateName, object());
  if (!popup) return;
  popup->templateName = templateName;
  popup->Init(titleString, mainString, buttonTexts, callbacks);
  // The popup becomes current only after Init has filled it, so the key handling finds its buttons
  // in place.
  mCurrentPopup = popup;
  mCurrentPopupType = PopupType::None;
  // Update compares this with the running frame to ignore keys until the next one.
  shownFrame_ = Engine::Get().frameCount();
  // A help popup shows its subject's picture.
  if (!animName.empty())
    if (auto* anim = popup->object()->GetComponentInChildren<SimpleAnimator>(true)) {
      anim->SetTicksPerFrame(ticksPerFrame);
      anim->LoadNewAnim(animName);
    }
}

void PopupManager::DismissPopup() {
  mCurrentPopupType = PopupType::None;
  // While a scene load is pending, the popup, its blocker and the queue stay as they are, so no
  // waiting popup opens in the scene being left.
  if (Engine::Get().SceneLoadPending()) return;
  if (Object* blocker = popupBlocker.Get()) blocker->SetActive(false);
  if (PopupButtons* popup = mCurrentPopup.Get()) {
    Object::Destroy(popup->object());
    Game::PlayMatchSound(DISMISS_SOUND);
  }
  mCurrentPopup.Reset();
  if (!mPopupsQueue.empty()) {
    // The action is taken off the queue before it runs, and the current popup is already cleared.
    // It calls Show directly, so it is not queued again.
    ShowAction next = std::move(mPopupsQueue.front());
    mPopupsQueue.pop_front();
    MonoExtensions::CallAction(this, next);
  }
}

bool PopupManager::BlockGameActions() const {
  // The decided match and the GameOver input state are asked separately, and either is enough to
  // block. A scene without a Game or an InputManager skips that test and falls through to the
  // blocker and the popup.
  if (Game* game = Game::GetPrivateInstance(); game && game->IsGameOver()) return true;
  if (InputManager* input = InputManager::GetPrivateInstance(); input && input->inputState == InputState::GameOver)
    return true;
  if (Object* blocker = popupBlocker.Get(); blocker && blocker->activeSelf()) return true;
  return IsShowingPopup();
}
