#pragma once
// The match controller: starts a match in a fixed order, has the rules (rules::Scoring) keep the
// score against the goal, run the combo meter and decide the match at their moments, shows
// score, combo bars, info line and tip pane, and ends the match.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/MatchDeps.h"
#include "foundation/LiveMatch.h"
#include "foundation/Singleton.h"
#include "persistence/SavedMatch.h"
#include "platform/Tween.h"
#include "progression/RankedMatch.h"
#include "rules/ActorType.h"
#include "rules/GameMode.h"
#include "rules/LeagueType.h"
#include "rules/Scoring.h"

class Camera;
class GuidedMatch;
class TextLabel;
class SpriteRenderer;
class HealthBar;
class Cooldown;
class TypeWriterEffect;
struct Dialogue;

class Game : public Singleton<Game>, public RankedMatch, public SavedMatch {
 public:
  // What the match is played as and whether quick play is on: chosen before the scene is built,
  // so both outlive the scenes (the live Session keeps them).
  static GameMode& Mode();
  static bool& QuickPlay();
  // Shown where the goal would be in a placement match, which has none.
  static constexpr const char* NO_GOAL_WORDS = "score as much as you can";
  static constexpr const char* LESSON_WORDS = "a lesson: no goal to reach";

  Ref<Camera> mainCamera;
  Ref<Camera> uiCamera;
  Ref<TextLabel> currentScoreText;
  Ref<TextLabel> scoreGoalText;
  std::vector<Ref<HealthBar>> comboBars;
  int visibleBarIndex = 0;
  Ref<SpriteRenderer> comboMultSprite;
  Ref<Cooldown> pipUpdater;
  Ref<SpriteRenderer> hudSprite;
  Ref<SpriteRenderer> rivalSprite;
  Ref<Object> victoryScreen;
  Ref<Object> defeatScreen;
  Ref<TextLabel> infoText;
  Ref<TypeWriterEffect> infoTextTypeWriterEffect;
  Ref<Object> tipPane;
  Ref<TextLabel> tipText;
  std::vector<Ref<Object>> hotkeys;
  std::string tap = "Tap";
  std::string click = "Click";
  std::string tapOrClick;
  // The decided result reached the rank record (it may only once).
  bool resultRecorded = false;
  // The player ended the match through the options' Resign.
  bool resigned = false;
  TweenPtr scoreTextTween;
  // Whether the teacher has counted the points left yet: the live match's.
  bool& hasPlayedPointsLeftToGoMessageAlready = LiveMatch::State().score.pointsToGoSaid;
  TweenPtr hideTipText;
  // The lessons of a guided match; none in any other mode.
  Ref<GuidedMatch> guide;

  // The match's score, goal, combo, kills, league and decision: the live match's, which these
  // methods read and write.
  rules::ScoreState& Score() { return LiveMatch::State().score; }
  const rules::ScoreState& Score() const { return LiveMatch::State().score; }

  // What the match calls outside its rules; the scene hands it over once it has built them all.
  void Connect(const MatchDeps& deps);
  // Fills the helpers' camera slots.
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  // Quitting between the decision and the end screens still records the decided result.
  void OnApplicationQuit() override;
  void NewGame();
  void AdjustScore(int amount, bool instant);
  int KilledUnit(ActorType type);
  void UpdateCombo(int newComboValue);
  void DecreaseCombo();
  void UpdateComboPips();
  int CurrentPipNum() const;
  void GameOver(bool won, float delay);
  bool IsGameOver() const override { return Score().decided; }
  // The mode of the coming or running match, as the quick-save keeps it.
  GameMode MatchMode() const override { return Mode(); }
  void SetMatchMode(GameMode mode) override { Mode() = mode; }
  // A loaded hero goes to the turn controller.
  void TakeHero(Actor* hero) override;
  void ShowGameOver();
  // Records the decided result once: the ranked result, or the placement's rank.
  void RecordResult();
  // The daily island's end: its result goes to the daily keys of the store, not the ladder.
  void RecordDailyResult();
  void ShowPlacementResult();
  void EndFlash();
  void LoadMainMenu();
  void SetInfoText(const std::string& text, bool typeWriter);
  void SetDialogue(const Dialogue& d);
  void SetRivalSprite(LeagueType league);
  // What the rank manager's welcome and tip show in this match.
  int ScoreGoal() const override { return Score().goal; }
  void ShowTipText(const std::string& text) override;
  std::string TapOrClick() const override { return tapOrClick; }
  void ShowPopupOneButton(const std::string& title, const std::string& text, const std::string& buttonText,
                          std::function<void()> callback, const std::string& templateName,
                          const std::string& animName, int ticksPerFrame) override;
  void ShowPopupTwoButtons(const std::string& title, const std::string& text, const std::string& firstButton,
                           std::function<void()> firstCallback, const std::string& secondButton,
                           std::function<void()> secondCallback);
  // The tip pane until it is hidden: a guided lesson's instruction stays up while it waits.
  void ShowLessonText(const std::string& text);
  void HideTipText();
  void HideHotkeys();
  static std::string GetStringFromInt(int number);
  void PauseAnim(HealthBar* comboBar);
  void UnpauseAnim(HealthBar* comboBar);
  void CheckForAlmostWon();
  // The new rank a placement match's final score gives.
  static int PlacementRankForScore(int score) { return rules::Scoring::PlacementRankForScore(score); }
  // Shows the multiplier label of the visible bar.
  void UpdateComboMultSprite();

  // The scene's sound player; while a match runs in a scene without one, the clip itself.
  static void PlayMatchSound(const std::string& name);

 private:
  std::optional<MatchDeps> deps_;
  MatchDeps& Deps();
};
