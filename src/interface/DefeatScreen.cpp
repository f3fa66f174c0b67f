/*
 * Runs the defeat sequence in two stages: the first starts the music, resets the screen and fades
 * in the backdrop, and the delayed second one reveals the title and button. Each tween is held
 * both in its own field and in the shared list. The reset stops tweens through the fields and
 * OnDisable through the list, so a new tween needs both.
 */
#include "interface/DefeatScreen.h"

#include "foundation/MonoExtensions.h"
#include "interface/Button.h"
#include "interface/EndScreenTweens.h"
#include "interface/MusicManager.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

namespace {
constexpr Color CLEAR_WHITE = EndScreenTweens::CLEAR_WHITE;
constexpr Color CLEAR_BLACK{0, 0, 0, 0};

// The fields may be null before the first run, or hold tweens that have already ended.
void StopTween(TweenPtr& t) {
  if (t && t->IsActive()) t->Kill();
}
}  // namespace

void DefeatScreen::SetupSequence() {
  if (Button* ok = okButton.Get()) {
    ok->SetClickable(false);
    if (SpriteRenderer* r = ok->spriteRenderer.Get()) r->color = CLEAR_WHITE;
  }
  if (SpriteRenderer* f = fadeSprite.Get()) f->color = CLEAR_BLACK;
  if (SpriteRenderer* d = defeatSprite.Get()) d->color = CLEAR_WHITE;
  StopTween(fadeSpriteTween);
  StopTween(defeatTween);
  StopTween(okButtonTween);
  for (auto& o : revealObjects)
    if (Object* obj = o.Get()) obj->SetActive(false);
}

void DefeatScreen::OnDisable() {
  for (auto& t : tweens)
    if (t) t->Kill();
  tweens.clear();
}

void DefeatScreen::GameOverSequence() {
  MusicManager& music = MusicManager::Instance();
  music.PlayClip("lose");
  if (AudioSource* source = music.audioSource.Get()) source->loop = true;
  // Clears what an earlier run left before new tweens are stored, since the fields are about to be
  // overwritten.
  SetupSequence();
  fadeSpriteTween = EndScreenTweens::FadeIn(fadeSprite, Color{0, 0, 0, 1}, BACKDROP_ALPHA, BACKDROP_SECONDS, object());
  tweens.push_back(fadeSpriteTween);
  for (auto& o : revealObjects)
    if (Object* obj = o.Get()) obj->SetActive(true);
  // Drops a second stage still pending from an earlier call, so it does not run twice.
  MonoExtensions::StopDelayedActions(this);
  // The delayed call holds a reference it can test, so nothing runs if the screen has gone by
  // then.
  Ref<DefeatScreen> self(this);
  MonoExtensions::CallActionDelayed(
      this,
      [self] {
        if (self) self->SecondStage();
      },
      SECOND_STAGE_DELAY);
}

void DefeatScreen::SecondStage() {
  if (defeatSprite) {
    defeatTween = EndScreenTweens::FadeIn(defeatSprite, Color::White(), 1, TITLE_SECONDS, object());
    tweens.push_back(defeatTween);
  }
  if (Button* ok = okButton.Get()) {
    okButtonTween = EndScreenTweens::RevealButton(ok, BUTTON_SECONDS, object());
    tweens.push_back(okButtonTween);
  }
}

void DefeatScreen::HandleButtonClicked() {
  object()->SetActive(false);
  if (Object* next = rankUpScreen.Get()) next->SetActive(true);
}
