#include "interface/DefeatScreen.h"

#include "foundation/MonoExtensions.h"
#include "interface/Button.h"
#include "interface/MusicManager.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

namespace {
constexpr Color CLEAR_WHITE{1, 1, 1, 0};
constexpr Color CLEAR_BLACK{0, 0, 0, 0};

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
  SetupSequence();
  Ref<SpriteRenderer> fade = fadeSprite;
  fadeSpriteTween = Tweens::Value(0, BACKDROP_ALPHA, BACKDROP_SECONDS, [fade](float a) {
    if (SpriteRenderer* f = fade.Get()) f->color = Color{0, 0, 0, a};
  });
  fadeSpriteTween->SetLink(object());
  tweens.push_back(fadeSpriteTween);
  for (auto& o : revealObjects)
    if (Object* obj = o.Get()) obj->SetActive(true);
  MonoExtensions::StopDelayedActions(this);
  Ref<DefeatScreen> self(this);
  MonoExtensions::CallActionDelayed(
      this,
      [self] {
        if (self) self->SecondStage();
      },
      SECOND_STAGE_DELAY);
}

void DefeatScreen::SecondStage() {
  Ref<SpriteRenderer> title = defeatSprite;
  if (title) {
    defeatTween = Tweens::Value(0, 1, TITLE_SECONDS, [title](float a) {
      if (SpriteRenderer* d = title.Get()) d->color = Color{1, 1, 1, a};
    });
    defeatTween->SetLink(object());
    tweens.push_back(defeatTween);
  }
  if (Button* ok = okButton.Get()) {
    Ref<Button> button(ok);
    Ref<SpriteRenderer> picture = ok->spriteRenderer;
    okButtonTween = Tweens::ColorTo([] { return CLEAR_WHITE; },
                                    [picture](const Color& c) {
                                      if (SpriteRenderer* r = picture.Get()) r->color = c;
                                    },
                                    Color::White(), BUTTON_SECONDS);
    okButtonTween->SetLink(object());
    okButtonTween->OnComplete([button] {
      if (Button* b = button.Get()) b->SetClickable(true);
    });
    tweens.push_back(okButtonTween);
  }
}

void DefeatScreen::HandleButtonClicked() {
  object()->SetActive(false);
  if (Object* next = rankUpScreen.Get()) next->SetActive(true);
}
