/*
 * Shows the saved ranked standing, plays the bar's movement after a match and starts the next
 * match in the chosen mode. Activate first puts the current standing on the bar and texts;
 * DoRankAnimation may then rewind the bar to the old value and tween it forward. LateUpdate copies
 * the bar's live value into the percentage text, so the number follows the tween without knowing
 * of it. The play buttons all end in StartMatch.
 */
#include "interface/ScreenPlay.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/GuidedMatch.h"
#include "foundation/Helpers.h"
#include "interface/ScreenProgressBar.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/WallClock.h"
#include "progression/DailyIsland.h"
#include "progression/RankManager.h"
#include "progression/RankMath.h"
#include "rules/GenerationValues.h"
#include "rules/LeagueDef.h"

namespace {
// Replaces the first occurrence of the slot only; a text without the slot comes back unchanged.
std::string Fill(std::string text, const std::string& slot, const std::string& value) {
  if (auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), value);
  return text;
}
}  // namespace

std::string ScreenPlay::RankLine(int rank) {
  LeagueType league = LeagueDef::GetLeagueForRank(rank);
  std::string text = "Rank: {0} ({1})\nCurrent Rival: {2}";
  text = Fill(text, "{0}", std::to_string(rank));
  text = Fill(text, "{1}", LeagueDef::GetLeagueName(league));
  return Fill(text, "{2}", LeagueDef::GetLeagueRival(league));
}

std::string ScreenPlay::ScoreGoalLine(int rank) {
  LeagueType league = LeagueDef::GetLeagueForRank(rank);
  std::string text = "Beat {0}'s score to win!\n({1} points)";
  text = Fill(text, "{0}", LeagueDef::GetLeagueRival(league));
  return Fill(text, "{1}", std::to_string(GenerationValues::ScoreGoal(rank)));
}

std::string ScreenPlay::StreakLine(int streak) {
  return streak > 0 ? "Current Win Streak: " + std::to_string(streak) : std::string();
}

// Works in whole percent of the bar: 0.6 to 0.75 gives "+15%". Only the plus is added by hand, as
// a negative number brings its own sign.
std::string ScreenPlay::ProgressChangeText(float fromFraction, float toFraction) {
  int n = int(std::lround((toFraction - fromFraction) * 100.f));
  return (n >= 0 ? "+" : "") + std::to_string(n) + "%";
}

std::string ScreenPlay::ProgressText(float fraction) {
  return "Rank progress: " + std::to_string(int(std::lround(std::clamp(fraction, 0.f, 1.f) * 100.f))) + "%";
}

std::string ScreenPlay::DailyLine(const std::string& today) {
  std::string line = "Daily island of " + DailyIsland::ReadableDate(today) + ": ";
  // A negative best means no try is recorded, so a score of 0 still reads "best 0".
  int best = DailyIsland::BestScore(today);
  return line + (best >= 0 ? "best " + std::to_string(best) : std::string("not played yet"));
}

void ScreenPlay::Activate() {
  // The ranked record is read whatever mode was played last.
  int r = RankManager::GetRank(GameMode::Ranked);
  LeagueType league = LeagueDef::GetLeagueForRank(r);
  Color c = Helpers::HexToColor(LeagueDef::GetLeagueColor(league));
  if (TextLabel* t = rankText.Get()) {
    t->text = RankLine(r);
    t->color = c;
  }
  int v = RankManager::GetCurrentRankValue(GameMode::Ranked);
  // Rank value 0 sits in the middle of the bar: -50 maps to 0, 0 to 0.5 and 50 to 1.
  // DoRankAnimation uses the same mapping, and the two must stay in step.
  if (ScreenProgressBar* bar = progressBar.Get()) bar->SetValue(float(v + 50) / 100.f);
  if (SpriteRenderer* s = barSprite.Get()) s->color = c;
  if (TextLabel* t = scoreGoalText.Get()) {
    t->text = ScoreGoalLine(r);
    t->color = c;
  }
  if (TextLabel* t = streakText.Get()) t->text = StreakLine(RankManager::GetWinStreak(GameMode::Ranked));
  if (TextLabel* t = dailyText.Get()) t->text = DailyLine(WallClock::UtcDate());
  // Held below RANK_UP_VALUE, so the animation starts from a value short of a rank up even if the
  // saved one is higher.
  int previous = std::clamp(SaveManager::GetInt(RankMath::KEY_PLAYER_WON_PREVIOUS_VALUE, 0), RankMath::RANK_1_FLOOR,
                            RankMath::RANK_UP_VALUE - 1);
  // Only the match scene's copy shows what the match just did.
  if (Helpers::IsGameScene() && SaveManager::GetInt(RankMath::KEY_CHANGED_AMOUNT, 0) > 0) DoRankAnimation(v, previous);
  SetupPlacementMatchButton();
}

void ScreenPlay::OnDisable() {
  // Tweens are only added while the screen is up, so this is where the list is emptied and a
  // running fill is stopped.
  for (auto& t : tweens)
    if (t) t->Kill();
  tweens.clear();
}

void ScreenPlay::Update() {
  if (Engine::Get().input().GetKeyUp(Key::A)) Activate();
}

void ScreenPlay::LateUpdate() {
  ScreenProgressBar* bar = progressBar.Get();
  if (!bar) return;
  const std::string text = ProgressText(bar->value());
  if (TextLabel* t = progressText.Get()) t->text = text;
  if (TextLabel* t = progressShadow.Get()) t->text = text;
}

void ScreenPlay::DoRankAnimation(int current, int previous) {
  ScreenProgressBar* bar = progressBar.Get();
  // Previous 10 and current 25 run the bar from 0.6 to 0.75. Previous 10 and current 0 give 0.6
  // and 0.5; the new value is not higher, so the bar runs to 1 and the text reads "+40%".
  float previousFraction = float(previous + 50) / 100.f;
  float currentFraction = float(current + 50) / 100.f;
  // Activate has already set the new value, so the bar is put back before the tween reads its
  // start.
  if (bar) bar->SetValue(previousFraction);
  // Not below the old value: the rank went up and the value started again.
  float endValue = previousFraction >= currentFraction ? 1.f : currentFraction;
  Vec3 at = rankBar ? rankBar->transform.position() : transform().position();
  // Said in the bar's own unit, so the text matches how far the bar moves (a rank up fills it to
  // the end and starts again, whatever the change beyond that).
  if (TextLabel* t = Helpers::ShowReminderText(ProgressChangeText(previousFraction, endValue), 1,
                                               at + Vec3{CHANGE_TEXT_OFFSET, 0, 0}, Color::Clear(), true, true))
    t->sortingOrder = FLOATING_TEXT_ORDER;
  // The callbacks run in later frames, when the bar or the screen may be gone, so they hold Refs
  // and check them instead of keeping raw pointers.
  Ref<ScreenProgressBar> barRef(bar);
  Ref<ScreenPlay> self(this);
  TweenPtr fill = Tweens::Float([barRef] { return barRef ? barRef->value() : 0.f; },
                                [barRef](const float& x) {
                                  if (ScreenProgressBar* b = barRef.Get()) b->SetValue(x);
                                },
                                endValue, RANK_ANIMATION_SECONDS);
  fill->SetLink(object());
  fill->OnComplete([self, barRef, endValue] {
    // An end value below 1 is ordinary progress and needs nothing more. A full bar is a rank up:
    // it drops to 0.5, the place of rank value 0, and the message appears below it.
    if (!self || endValue < 1) return;
    if (ScreenProgressBar* b = barRef.Get()) b->SetValue(0.5f);
    Vec3 where = self->rankBar ? self->rankBar->transform.position() : self->transform().position();
    if (TextLabel* t = Helpers::ShowReminderText("Rank Up!", 1, where + Vec3{0, -RANK_UP_TEXT_DROP, 0}, Color::White(),
                                                 true, true))
      t->sortingOrder = FLOATING_TEXT_ORDER;
  });
  tweens.push_back(fill);
  // Clearing the saved change keeps a later Activate from playing the same animation again.
  SaveManager::SetInt(RankMath::KEY_CHANGED_AMOUNT, 0);
}

// The button is hidden first, so the early return leaves it hidden: a streak of 2 hides it, 3
// shows it. The last result tells a winning streak from a losing one and so picks the text.
void ScreenPlay::SetupPlacementMatchButton() {
  Object* button = placementMatchButton.Get();
  if (button) button->SetActive(false);
  if (RankManager::GetStreak(GameMode::Ranked) < 3) return;
  const char* text = RankManager::Instance().LastResultPlayerWon() ? TOO_EASY_TEXT : TOO_HARD_TEXT;
  for (auto& l : placmentMatchButtonTexts)
    if (TextLabel* label = l.Get()) label->text = text;
  if (button) button->SetActive(true);
}

// An object in both lists ends up shown, as toShow is applied second. The mode is set before the
// scene is loaded because objects waking there, such as PopupOptions, read Game::Mode().
void ScreenPlay::StartMatch(GameMode mode) {
  for (auto& o : toHide)
    if (Object* obj = o.Get()) obj->SetActive(false);
  for (auto& o : toShow)
    if (Object* obj = o.Get()) obj->SetActive(true);
  Game::Mode() = mode;
  Engine::Get().LoadScene("game");
}

// A new player's first Play opens the guided match; it leads on to the ranked one.
void ScreenPlay::HandlePlayClicked() { StartMatch(GuidedMatch::IsDue() ? GameMode::Guided : GameMode::Ranked); }
void ScreenPlay::HandlePlacementClicked() { StartMatch(GameMode::Placement); }
void ScreenPlay::HandleDailyClicked() {
  // The date is fixed at the click, so a try left after midnight UTC is still recorded under the
  // day it was started.
  DailyIsland::Date() = WallClock::UtcDate();
  StartMatch(GameMode::Daily);
}
void ScreenPlay::HandleMainMenuClicked() { Engine::Get().LoadScene("mainmenu"); }
