#pragma once
// The play screen: rank, league and rival, the score to beat, the win streak and the progress
// within the rank; starts a ranked or a placement match. The match scene holds a copy that
// animates the rank change the match produced.
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "interface/MainMenuScreen.h"
#include "platform/Handle.h"
#include "platform/Tween.h"

class Object;
class ScreenProgressBar;
class SpriteRenderer;
class TextLabel;

class ScreenPlay : public MainMenuScreen {
 public:
  static constexpr const char* TOO_EASY_TEXT = "Too easy?\nClick here to take a \n* Placement Test! *";
  static constexpr const char* TOO_HARD_TEXT = "Too hard?\nClick here to take a\n* Placement Test! *";
  static constexpr float RANK_ANIMATION_SECONDS = 1.f;
  static constexpr float CHANGE_TEXT_OFFSET = 12.f;
  static constexpr float RANK_UP_TEXT_OFFSET = 30.f;

  Ref<TextLabel> rankText;
  Ref<TextLabel> scoreGoalText;
  Ref<TextLabel> streakText;
  // The daily island's line: today's date, seed and best score.
  Ref<TextLabel> dailyText;
  Ref<ScreenProgressBar> progressBar;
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
  // "Daily island YYYY-MM-DD (seed N): best B" for the stored date, or today's unplayed line.
  static std::string DailyLine(const std::string& today);

 private:
  void StartMatch(GameMode mode);
};
