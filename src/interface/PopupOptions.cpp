#include "interface/PopupOptions.h"

#include <functional>

#include "core/Game.h"
#include "core/GuidedMatch.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/TextLabel.h"
#include "platform/UiItem.h"
#include "progression/DailyIsland.h"
#include "progression/RankManager.h"

std::string PopupOptions::ConfirmWords(GameMode mode) {
  switch (mode) {
    case GameMode::Placement:
      return "Are you sure? The placement match ends here and places nobody: your rank stays as it is.";
    case GameMode::Guided: return "Are you sure? Leaving the lesson costs nothing: your rank stays as it is.";
    case GameMode::Daily:
      return "Are you sure? This try at today's island ends here. It counts as played, with its score; "
             "your rank stays as it is.";
    default: return "Are you sure? Leaving a ranked match counts as a loss.";
  }
}

void PopupOptions::Awake() {
  if (Object* o = confirmDialog.Get()) o->SetActive(false);
  UpdateQuickPlayObject();
  if (Game::Mode() == GameMode::Placement)
    if (UiItem* b = restartButton.Get()) b->object()->SetActive(false);
  CloseUpButtons();
  if (TextLabel* t = confirmText.Get()) t->text = ConfirmWords(Game::Mode());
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

void PopupOptions::CloseUpButtons() {
  UiItem* middle = restartButton.Get();
  UiItem* left = quickPlayButton.Get();
  UiItem* right = resignButton.Get();
  if (closedUp_ || !middle || middle->object()->activeSelf() || !left || !right) return;
  closedUp_ = true;
  // The row was laid out for three around the middle button's place.
  Vec3& l = left->object()->transform.localPosition;
  Vec3& r = right->object()->transform.localPosition;
  const float centre = middle->object()->transform.localPosition.x;
  const float spacing = (r.x - l.x) / 2;
  l.x = centre - spacing / 2;
  r.x = centre + spacing / 2;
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
  // Resigning ends the match and shows it as ended: the defeat screen, then the rank screen. The
  // match's end records what the mode records (a ranked loss, the daily try with its score; a
  // placement match left early places nobody).
  Game* game = Game::HasPrivateInstance() ? &Game::Instance() : nullptr;
  // The lesson records nothing: resigning skips it (as Escape does), restarting starts it again.
  if (Game::Mode() == GameMode::Guided) {
    GuidedMatch* guide = game ? game->guide.Get() : nullptr;
    if (!restart && guide) {
      guide->Finish();
      return;
    }
    RankManager::GameInProgress() = false;
    Engine::Get().LoadScene(restart ? "game" : "mainmenu");
    return;
  }
  if (!restart && game && !game->IsGameOver()) {
    game->resigned = true;
    game->GameOver(false, 0);
    return;
  }
  // Restarting (or leaving a match with no controller) costs a ranked match a loss; a daily try
  // restarted counts as played with its score. Neither touches the ranked record otherwise, and
  // the match is over: a later quit must not count it as a ranked loss.
  if (Game::Mode() == GameMode::Daily && game && !game->IsGameOver())
    DailyIsland::RecordResult(DailyIsland::Date(), game->Score().score);
  if (Game::Mode() == GameMode::Placement || Game::Mode() == GameMode::Daily)
    RankManager::GameInProgress() = false;
  else
    RankManager::Instance().ProcessResult(false);
  Engine::Get().LoadScene(restart ? "game" : "mainmenu");
}
