#pragma once
// The play screen: rank, league and rival, the score to beat, the win streak and the progress
// within the rank; starts a ranked or a placement match. The match scene holds a copy that
// animates the rank change the match produced.
#include <string>
#include <vector>

#include "interface/MainMenuScreen.h"
#include "platform/Handle.h"
#include "platform/Tween.h"
#include "rules/GameMode.h"

class Object;
class ScreenProgressBar;
class SpriteRenderer;
class TextLabel;

class ScreenPlay : public MainMenuScreen {
 public:
  static constexpr const char* TOO_EASY_TEXT = "Too easy?\nClick here to take a \n* Placement Test! *";
  static constexpr const char* TOO_HARD_TEXT = "Too hard?\nClick here to take a\n* Placement Test! *";
  static constexpr float RANK_ANIMATION_SECONDS = 1.f;
  // Where the floating texts rise from, against the rank bar's anchor (under the bar's middle);
  // "Rank Up!" takes the change's place when the bar has filled.
  static constexpr float CHANGE_TEXT_OFFSET = 0.f;
  static constexpr float RANK_UP_TEXT_DROP = 0.f;
  // Over the rank screen's panel.
  static constexpr int FLOATING_TEXT_ORDER = 29000;

  Ref<TextLabel> rankText;
  Ref<TextLabel> scoreGoalText;
  Ref<TextLabel> streakText;
  // The daily island's line: today's date and best score.
  Ref<TextLabel> dailyText;
  Ref<ScreenProgressBar> progressBar;
  // "Rank progress: 65%" on the bar, following the bar as it moves.
  Ref<TextLabel> progressText;
  // A dark copy just behind it, so the words read on any league's colour.
  Ref<TextLabel> progressShadow;
  Ref<SpriteRenderer> barSprite;
  std::vector<Ref<Object>> toHide;
  std::vector<Ref<Object>> toShow;
  Ref<Object> rankBar;
  Ref<Object> placementMatchButton;
  std::vector<Ref<TextLabel>> placmentMatchButtonTexts;
  std::vector<TweenPtr> tweens;

  void OnEnable() override { Activate(); }
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  // The showing step: every value read afresh from the store.
  void Activate();
  void HandlePlayClicked();
  void HandlePlacementClicked();
  // Starts today's daily island (UTC date).
  void HandleDailyClicked();
  void HandleMainMenuClicked();
  void DoRankAnimation(int current, int previous);
  void SetupPlacementMatchButton();

  static std::string RankLine(int rank);
  static std::string ScoreGoalLine(int rank);
  static std::string StreakLine(int streak);
  // The bar's own unit: how far it moves, in per cent of a rank.
  static std::string ProgressChangeText(float fromFraction, float toFraction);
  static std::string ProgressText(float fraction);
  // "Daily island of 3 January 2027: best B", or "...: not played yet".
  static std::string DailyLine(const std::string& today);

 private:
  void StartMatch(GameMode mode);
};
