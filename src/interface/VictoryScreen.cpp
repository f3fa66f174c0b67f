/*
 * Plays the end of a won match as a timed sequence. SetupSequence puts everything into its hidden
 * start state and runs both when the object is enabled and again at the head of GameOverSequence,
 * which starts the confetti timer and the backdrop fade and books SecondStage for the title, the
 * button and the kill breakdown. Running fades are held twice: in a handle of their own, through
 * which the setup stops them, and in the tweens list, which OnDisable kills and empties.
 */
#include "interface/VictoryScreen.h"

#include "core/Game.h"
#include "foundation/Cooldown.h"
#include "foundation/Helpers.h"
#include "foundation/MonoExtensions.h"
#include "foundation/ReducedMotion.h"
#include "interface/Button.h"
#include "interface/EndScreenTweens.h"
#include "interface/Confetti.h"
#include "interface/MusicManager.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"

namespace {
constexpr Color CLEAR_WHITE = EndScreenTweens::CLEAR_WHITE;

void StopTween(TweenPtr& t) {
  if (t && t->IsActive()) t->Kill();
}
}  // namespace

void VictoryScreen::SetupSequence() {
  // The timer is made once and reused by later setups. Its callback goes through a Ref and checks
  // it, so a timer that outlives the screen does nothing.
  if (!createConfetti) {
    Cooldown* c = Helpers::MakeCooldown(CONFETTI_FIRST_DELAY, object(), false);
    Ref<VictoryScreen> self(this);
    c->timerEndCallback = [self] {
      if (self) self->CreateConfettiCallback();
    };
    createConfetti = c;
  }
  // The setup also runs on enabling, before the match has been won, so the timer waits here until
  // GameOverSequence plays it.
  if (Cooldown* c = createConfetti.Get()) c->Pause();
  if (Button* ok = okButton.Get()) {
    ok->SetClickable(false);
    if (SpriteRenderer* r = ok->spriteRenderer.Get()) r->color = CLEAR_WHITE;
  }
  if (SpriteRenderer* f = fadeSprite.Get()) f->color = CLEAR_WHITE;
  if (SpriteRenderer* v = victorySprite.Get()) v->color = CLEAR_WHITE;
  // A fade still running would go on writing its colour over the cleared one.
  StopTween(fadeSpriteTween);
  StopTween(victoryTween);
  StopTween(okButtonTween);
  for (auto& o : revealObjects)
    if (Object* obj = o.Get()) obj->SetActive(false);
  if (TextLabel* t = pointText.Get()) t->object()->SetActive(false);
  UpdatePointText();
}

void VictoryScreen::OnDisable() {
  for (auto& t : tweens)
    if (t) t->Kill();
  tweens.clear();
}

void VictoryScreen::GameOverSequence() {
  MusicManager& music = MusicManager::Instance();
  music.PlayClip("victory");
  if (AudioSource* source = music.audioSource.Get()) source->loop = true;
  // The setup must come before the fades and before Play: it pauses the confetti timer and kills
  // the tween held in fadeSpriteTween.
  SetupSequence();
  if (Cooldown* c = createConfetti.Get()) c->Play();
  fadeSpriteTween = EndScreenTweens::FadeIn(fadeSprite, Color{1, 1, 1, 1}, 1, BACKDROP_SECONDS, object());
  tweens.push_back(fadeSpriteTween);
  for (auto& o : revealObjects)
    if (Object* obj = o.Get()) obj->SetActive(true);
  // A repeated call within SECOND_STAGE_DELAY must not leave two second stages waiting.
  MonoExtensions::StopDelayedActions(this);
  Ref<VictoryScreen> self(this);
  MonoExtensions::CallActionDelayed(
      this,
      [self] {
        if (self) self->SecondStage();
      },
      SECOND_STAGE_DELAY);
}

void VictoryScreen::SecondStage() {
  if (victorySprite) {
    victoryTween = EndScreenTweens::FadeIn(victorySprite, Color::White(), 1, TITLE_SECONDS, object());
    tweens.push_back(victoryTween);
  }
  if (Button* ok = okButton.Get()) {
    okButtonTween = EndScreenTweens::RevealButton(ok, BUTTON_SECONDS, object());
    tweens.push_back(okButtonTween);
  }
  if (TextLabel* t = pointText.Get()) t->object()->SetActive(true);
}

// The total takes in the keys 0 to 5, so kills worth 0 or 2 points lower the shares without having
// a line. Shares are cut, not rounded: with {5: 1, 3: 2} the total is 3, the lines for 5 and 3 say
// 33% and 66%, and those for 4 and 1 say 0%. Without kills each share is 0, which avoids a
// division by zero.
std::string VictoryScreen::PointLines(std::map<int, int>& killValues) {
  int total = 0;
  for (int key = 0; key <= 5; ++key)
    if (auto it = killValues.find(key); it != killValues.end()) total += it->second;
  std::string text;
  for (int points : {5, 4, 3, 1}) {
    int count = killValues[points];
    float share = total >= 1 ? float(count) / float(total) : 0.f;
    text += std::to_string(points) + " Point Kills: " + std::to_string(count) + " (" +
            std::to_string(int(share * 100)) + "%)\n";
  }
  return text;
}

void VictoryScreen::UpdatePointText() {
  TextLabel* t = pointText.Get();
  Game* game = Game::GetPrivateInstance();
  if (!t || !game) return;
  // A copy: the zero lines are for the breakdown, not for the match's own record.
  std::map<int, int> kills = game->Score().killValues;
  t->text = PointLines(kills);
}

void VictoryScreen::HandleButtonClicked() {
  object()->SetActive(false);
  if (Object* next = rankUpScreen.Get()) next->SetActive(true);
}

void VictoryScreen::CreateConfettiCallback() {
  // Reduced motion: no confetti falls.
  if (ReducedMotion::On()) return;
  Templates::Instantiate(Confetti::TEMPLATE, confettiContainer.Get());
  float gap = Random::Range(CONFETTI_MIN_GAP, CONFETTI_MAX_GAP);
  // Each fall books the next one after 0.5 to 1 second. Under reduced motion the early return
  // skips this too, so the chain ends there.
  if (Cooldown* c = createConfetti.Get()) c->Reset(gap);
}
