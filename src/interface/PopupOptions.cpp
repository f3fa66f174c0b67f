#include "interface/PopupOptions.h"

#include <functional>

#include "core/Game.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiItem.h"
#include "progression/RankManager.h"

void PopupOptions::Awake() {
  if (Object* o = confirmDialog.Get()) o->SetActive(false);
  UpdateQuickPlayObject();
  if (Game::Mode() == GameMode::Placement)
    if (UiItem* b = restartButton.Get()) b->object()->SetActive(false);
  if (bound_) return;
  bound_ = true;
  // Bound once; the handlers act only while the popup is up.
  Ref<PopupOptions> self(this);
  auto bind = [self](const Ref<UiItem>& button, void (PopupOptions::*handler)()) {
    if (UiItem* b = button.Get())
      b->AddClick([self, handler] {
        if (self && self->isActiveAndEnabled()) (self.Get()->*handler)();
      });
  };
  bind(quickPlayButton, &PopupOptions::HandleQuickPlayClicked);
  bind(restartButton, &PopupOptions::HandleRestartClicked);
  bind(resignButton, &PopupOptions::HandleResignClicked);
  bind(okButton, &PopupOptions::HandleOKButtonClicked);
  bind(backButton, &PopupOptions::HandleBackButtonClicked);
}

void PopupOptions::UpdateQuickPlayObject() {
  if (Object* o = quickPlayObject.Get()) o->SetActive(Game::QuickPlay());
}

void PopupOptions::HandleQuickPlayClicked() {
  Game::QuickPlay() = !Game::QuickPlay();
  UpdateQuickPlayObject();
  SaveManager::SetBool(QUICK_PLAY_KEY, Game::QuickPlay());
}

void PopupOptions::HandleRestartClicked() {
  restart = true;
  if (Object* o = confirmDialog.Get()) o->SetActive(true);
}

void PopupOptions::HandleResignClicked() {
  restart = false;
  if (Object* o = confirmDialog.Get()) o->SetActive(true);
}

bool PopupOptions::IsConfirming() const {
  Object* o = confirmDialog.Get();
  return o && o->activeSelf();
}

void PopupOptions::HandleBackButtonClicked() {
  if (Object* o = confirmDialog.Get()) o->SetActive(false);
}

void PopupOptions::HandleOKButtonClicked() {
  // Resigning a ranked match ends it as a loss and shows it as one: the defeat screen, then the
  // rank screen. The match's end records the loss.
  if (!restart && Game::Mode() == GameMode::Ranked && Game::HasPrivateInstance()) {
    Game& game = Game::Instance();
    if (!game.IsGameOver()) {
      game.resigned = true;
      game.GameOver(false, 0);
      return;
    }
  }
  // Resigning a placement match or the daily island costs the ranked record nothing, but the
  // match is over: a later quit must not count it as a ranked loss.
  if (Game::Mode() == GameMode::Placement || Game::Mode() == GameMode::Daily)
    RankManager::GameInProgress() = false;
  else
    RankManager::Instance().ProcessResult(false);
  Engine::Get().LoadScene(restart ? "game" : "mainmenu");
}
