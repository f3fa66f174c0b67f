#pragma once
// The end of a won match: a white backdrop fades in, confetti falls, the title fades in with
// the kills broken down by points, and an OK button that leads to the rank screen becomes
// clickable once it is fully shown.
#include <map>
#include <string>
#include <vector>

#include "platform/Findable.h"
#include "platform/Handle.h"
#include "platform/Tween.h"

class Button;
class Cooldown;
class Object;
class SpriteRenderer;
class TextLabel;

class VictoryScreen : public Findable {
 public:
  static constexpr float CONFETTI_FIRST_DELAY = 0.1f;
  static constexpr float CONFETTI_MIN_GAP = 0.5f;
  static constexpr float CONFETTI_MAX_GAP = 1.f;
  static constexpr float BACKDROP_SECONDS = 0.5f;
  static constexpr float SECOND_STAGE_DELAY = 1.f;
  static constexpr float TITLE_SECONDS = 1.3f;
  static constexpr float BUTTON_SECONDS = 0.5f;

  Ref<SpriteRenderer> fadeSprite;
  Ref<SpriteRenderer> victorySprite;
  Ref<Button> okButton;
  Ref<TextLabel> pointText;
  std::vector<Ref<Object>> revealObjects;
  Ref<Object> confettiContainer;
  Ref<Object> rankUpScreen;
  Ref<Cooldown> createConfetti;
  std::vector<TweenPtr> tweens;
  TweenPtr fadeSpriteTween;
  TweenPtr victoryTween;
  TweenPtr okButtonTween;

  void OnEnable() override { SetupSequence(); }
  void OnDisable() override;

  void SetupSequence();
  void GameOverSequence();
  void SecondStage();
  void UpdatePointText();
  void HandleButtonClicked();
  void CreateConfettiCallback();

  // The kill breakdown: one line per point value 5, 4, 3 and 1; missing values are added as 0.
  static std::string PointLines(std::map<int, int>& killValues);
};
