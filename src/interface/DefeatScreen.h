#pragma once
// The end of a lost match: a dark backdrop fades in over the board, then the title, then an OK
// button that leads to the rank screen and becomes clickable once it is fully shown.
#include <vector>

#include "platform/Findable.h"
#include "platform/Handle.h"
#include "platform/Tween.h"

class Button;
class Object;
class SpriteRenderer;

class DefeatScreen : public Findable {
 public:
  static constexpr float BACKDROP_SECONDS = 0.5f;
  // The board stays visible through the backdrop.
  static constexpr float BACKDROP_ALPHA = 0.8f;
  static constexpr float SECOND_STAGE_DELAY = 1.f;
  static constexpr float TITLE_SECONDS = 1.3f;
  static constexpr float BUTTON_SECONDS = 0.5f;

  Ref<SpriteRenderer> fadeSprite;
  Ref<SpriteRenderer> defeatSprite;
  Ref<Button> okButton;
  std::vector<Ref<Object>> revealObjects;
  Ref<Object> rankUpScreen;
  std::vector<TweenPtr> tweens;
  TweenPtr fadeSpriteTween;
  TweenPtr defeatTween;
  TweenPtr okButtonTween;

  void OnEnable() override { SetupSequence(); }
  void OnDisable() override;

  void SetupSequence();
  void GameOverSequence();
  void SecondStage();
  void HandleButtonClicked();
};
