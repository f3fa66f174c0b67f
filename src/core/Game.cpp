/*
 * Runs a match from set-up to recorded result. Start calls NewGame, which builds the board, resets
 * the live match's shared score state and, in guided mode, hands over to GuidedMatch. From then on
 * KilledUnit feeds the combo and calls AdjustScore, which refreshes the labels and calls GameOver
 * once the goal is reached; the combo bars follow at their own pace, one pip per timer step.
 * GameOver marks the match decided and schedules ShowGameOver, which leads on to RecordResult.
 * Connect must come before all this, because Deps aborts the program without it.
 */
#include "core/Game.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/BoardGeneration.h"
#include "core/Constants.h"
#include "core/GuidedMatch.h"
#include "core/InputManager.h"
#include "core/Power.h"
#include "effects/HealthBar.h"
#include "effects/ObjectDisplay.h"
#include "effects/SimpleAnimator.h"
#include "effects/TypeWriterEffect.h"
#include "foundation/Cooldown.h"
#include "foundation/Helpers.h"
#include "foundation/MatchDriver.h"
#include "foundation/MonoExtensions.h"
#include "foundation/ReducedMotion.h"
#include "interface/DragDisplay.h"
#include "interface/SoundManager.h"
#include "interface/ThemeManager.h"
#include "persistence/SaveManager.h"
#include "persistence/WorldManager.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClips.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Session.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/TextLabel.h"
#include "platform/TouchWording.h"
#include "progression/DailyIsland.h"
#include "progression/RankManager.h"
#include "rules/Dialogue.h"
#include "rules/GenerationValues.h"
#include "rules/LeagueDef.h"
#include "rules/Lines.h"
#include "rules/Scoring.h"
#include "rules/TextConversations.h"

namespace {
// What the match is played as, chosen before its scene is built.
struct MatchChoice {
  GameMode gameMode = GameMode::Ranked;
  bool quickPlay = false;
};
}  // namespace

// Both accessors return references into the Session, so callers assign through them, and a mode
// set just before a scene load is what the next scene's NewGame reads.
GameMode& Game::Mode() { return Session::Get().State<MatchChoice>().gameMode; }
bool& Game::QuickPlay() { return Session::Get().State<MatchChoice>().quickPlay; }

namespace {
constexpr Vec3 COMBO_PIP_SCALE{10, 10, 10};
constexpr float PIP_STEP_SECONDS = 0.3f;
constexpr float SCORE_COUNT_SECONDS = 1.f;
constexpr float COMBO_BEEP_FIRST = 0.3f;
constexpr float COMBO_BEEP_STEP = 0.15f;
constexpr float TIP_SECONDS = 10.f;
constexpr const char* SLASH = "<sprite=\"scorenumbers\" name=\"slash\">";
constexpr const char* PLACEMENT_WELCOME =
    "Let's see where you are in your studies, Welko. Kill monsters efficiently (in as few turns as possible) to "
    "get more points. After this match, we'll place you in a rank that's good for you!\nGood luck!\n\n- Quillsh";

std::string Lower(std::string s) {
  // The cast matters: std::tolower is undefined for negative values, which a plain char can hold.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Stands in for the sound player of the scene until one exists: plays the clip at the stored
// sound volume, or logs that it is missing.
void PlayClipDirectly(const std::string& name) {
  const AudioClip* clip = AudioClips::Find(name);
  if (!clip) {
    Log::Warning("Couldn't find sound: '" + name + "'");
    return;
  }
  Engine* engine = Engine::Current();
  if (!engine || !engine->audio) return;
  // The setting is a percentage, so the default of 70 plays at 0.7.
  float volume = float(SaveManager::GetInt("soundVolume", 70)) / 100.f;
  engine->audio->Play(*clip, volume, false);
}

}  // namespace

void Game::PlayMatchSound(const std::string& name) {
  // Prefers the scene's SoundManager and falls back to the bare clip while a Game exists; with
  // neither, nothing plays. Being static, it can be called from the delayed combo beeps without
  // capturing a Game.
  if (SoundManager* sounds = SoundManager::GetPrivateInstance())
    sounds->PlaySound(name);
  else if (GetPrivateInstance())
    PlayClipDirectly(name);
}

// ------------------------------------------------------------------ lifecycle

void Game::Connect(const MatchDeps& deps) { deps_.emplace(deps); }

void Game::ShowPopupOneButton(const std::string& title, const std::string& text, const std::string& buttonText,
                              std::function<void()> callback, const std::string& templateName,
                              const std::string& animName, int ticksPerFrame) {
  Deps().popups.ShowPopupOneButton(title, text, buttonText, std::move(callback), templateName, animName, ticksPerFrame);
}

void Game::ShowPopupTwoButtons(const std::string& title, const std::string& text, const std::string& firstButton,
                               std::function<void()> firstCallback, const std::string& secondButton,
                               std::function<void()> secondCallback) {
  Deps().popups.ShowPopupTwoButtons(title, text, firstButton, std::move(firstCallback), secondButton,
                                    std::move(secondCallback), "PopupButtons");
}

void Game::TakeHero(Actor* hero) {
  if (InputManager* input = InputManager::GetPrivateInstance()) input->TakeHero(hero);
}

MatchDeps& Game::Deps() {
  // Ends the program instead of dereferencing an empty optional, since callers use the result
  // without a check.
  if (!deps_) {
    Log::Error("Game: the match scene did not connect the match controller");
    std::abort();
  }
  return *deps_;
}

void Game::Awake() {
  Singleton<Game>::Awake();
}

void Game::OnDestroy() {
  // Both tweens call back into this match's labels, so they end with it.
  if (scoreTextTween) scoreTextTween->Kill();
  if (hideTipText) hideTipText->Kill();
}

void Game::Start() {
  // The two lowest bars keep their pips still until the display has something to climb to.
  const char* pipResources[] = {"TwoXPip", "ThreeXPip", "FourXPip", "FiveXPip"};
  // Pips per bar, lowest bar first, 24 when all are full. Bar i stands for multiplier i + 2: bar 0
  // is 2x and bar 3 is 5x.
  const int pipCounts[] = {8, 8, 4, 4};
  for (size_t i = 0; i < comboBars.size() && i < 4; ++i) {
    HealthBar* bar = comboBars[i].Get();
    if (!bar) continue;
    bar->Init(pipCounts[i], pipResources[i], COMBO_PIP_SCALE);
    // The pips start in their places rather than flying in from the middle of the screen.
    if (ObjectDisplay* pips = bar->pipDisplay.Get()) pips->UpdateObjectPositions(true, 0);
    if (i <= 1) PauseAnim(bar);
  }
  NewGame();
  QuickPlay() = SaveManager::GetBool("quickPlayOn", false);
}

// ------------------------------------------------------------------ start of a match

void Game::NewGame() {
  // The daily island is the date's: its generator starts from the date's seed, so everyone
  // gets the same island, first monsters and first spells.
  if (Mode() == GameMode::Daily) {
    Helpers::rng.seed(DailyIsland::SeedFor(DailyIsland::Date()));
    // These lists are static and outlive a match, so leftovers from an earlier one could otherwise
    // change the day's first spells.
    Power::NextPowerTypes().clear();
    Power::NextUltimateTypes().clear();
  }
  SoundManager::LoadSoundValues();
  ReducedMotion::On() = SaveManager::GetBool(ReducedMotion::KEY, false);
  // Reset comes first because the goal and league below are written into the same state. Clearing
  // resultRecorded lets RecordResult work again for this match.
  rules::Scoring::Reset(Score());
  resultRecorded = false;
  RankManager::Instance().Init();
  // Leaving the daily island or the guided match early costs the ranked record nothing.
  if (Mode() == GameMode::Daily || Mode() == GameMode::Guided) RankManager::GameInProgress() = false;
  Score().goal = GenerationValues::ScoreGoal(RankManager::GetRank(Mode()));
  // The league follows the stored ranked rank, in a placement match too.
  Score().league = LeagueDef::GetLeagueForRank(RankManager::GetRank(GameMode::Ranked));
  if (SpriteRenderer* hud = hudSprite.Get()) hud->SetSprite("hudfront_pc_" + Lower(LeagueDef::GetLeagueName(Score().league)));
  SetRivalSprite(Score().league);
  Deps().resources.Init();
  // Each match numbers its actors from 1, so the same seed and input give the same match
  // however many matches ran before it in this process.
  Actor::NextActorId() = 1;
  Board::Instance().Init();
  WorldManager::Instance().BuildNewWorld();
  InputManager::Instance().Init();
  DragDisplay::ResetDisplays();
  ThemeManager::Instance().Init();
  Board::Instance().UpdateFogOfWar();
  // LayOutIsland repaints existing cells and spawns the hero on one of them, so the board and
  // world have to be built by this point.
  if (Mode() == GameMode::Guided) GuidedMatch::LayOutIsland(Board::Instance());
  else Board::Instance().SetupBoard();
  Deps().spells.Init();
  Deps().music.PlayNextClip();

  for (auto& r : comboBars)
    if (HealthBar* bar = r.Get()) bar->object()->SetActive(false);
  UpdateCombo(rules::Scoring::START_COMBO);
  visibleBarIndex = 2;
  // Multiplier m belongs to bar m - 2, so 4x lights bar 2. The index is checked first because a
  // multiplier of 1 would give -1.
  if (Helpers::HasIndex(comboBars, Score().multiplier - 2))
    if (HealthBar* bar = comboBars[size_t(Score().multiplier - 2)].Get()) bar->object()->SetActive(true);
  if (Helpers::HasIndex(comboBars, 3))
    if (HealthBar* bar = comboBars[3].Get()) bar->SetHp(0);
  UpdateComboMultSprite();

  // The old timer goes before a new one is made, or two of them would step the pips after a second
  // NewGame.
  if (Cooldown* old = pipUpdater.Get()) Object::Destroy(old->object());
  Cooldown* updater = Helpers::MakeCooldown(PIP_STEP_SECONDS, object(), true);
  Ref<Game> self(this);
  updater->timerEndCallback = [self] {
    if (self) self->UpdateComboPips();
  };
  pipUpdater = updater;

  Score().score = 0;
  // Adding 0 with instant set gives the labels their first text: the score without a count-up, and
  // the goal or the words that stand in for it.
  AdjustScore(0, true);
  SetInfoText("", false);
  if (Mode() == GameMode::Placement)
    Deps().popups.ShowPopupOneButton("Welcome!", PLACEMENT_WELCOME, "OK", nullptr, "PopupButtons", "", 4);
  if (Mode() != GameMode::Guided) Deps().lines.PlayRandomIntroDialogue();
  // Cleared after the call above, whose own check could set it, so the match starts with the
  // message unspent.
  hasPlayedPointsLeftToGoMessageAlready = false;
  HideTipText();
  // Settled before the guide begins, because the lessons compare tapOrClick with tap to choose
  // their wording and key hints.
  if (TouchWording::On()) {
    HideHotkeys();
    tapOrClick = tap;
  } else {
    tapOrClick = click;
  }
  if (GuidedMatch* old = guide.Get()) Object::DestroyComponent(old);
  guide.Reset();
  if (Mode() == GameMode::Guided) {
    // Comes last because Begin writes to the info line and the tip pane, both of which were
    // cleared a few lines up.
    guide = object()->AddComponent<GuidedMatch>();
    guide->Begin(*this);
  }
}

// ------------------------------------------------------------------ score

void Game::AdjustScore(int amount, bool instant) {
  if (rules::Scoring::Cheered(amount)) Deps().lines.PlayRandomScoreConversation();
  // The state holds the new total from here on; old is kept only as the starting point of the
  // count-up.
  const int old = rules::Scoring::AddScore(Score(), amount);
  Log::Info("Scored " + std::to_string(amount) + ", Old Score: " + std::to_string(old) + ", New Score " +
            std::to_string(Score().score));
  // An unfinished count is dropped first, or two tweens would write different numbers to the same
  // label.
  if (scoreTextTween) scoreTextTween->Kill();
  scoreTextTween.reset();
  // A placement match and the guided one have no goal: the score stands alone, beside words that
  // say so.
  const bool noGoal = !rules::Scoring::HasGoal(Mode());
  const std::string slash = noGoal ? "" : SLASH;
  if (instant) {
    if (TextLabel* label = currentScoreText.Get()) label->text = GetStringFromInt(Score().score) + slash;
  } else {
    Ref<TextLabel> label = currentScoreText;
    // Counts up in whole numbers: 3 points on top of 12 show 12, 13, 14, 15 within a second. The
    // callback holds a Ref to the label and checks it on each step, so a destroyed label is
    // skipped.
    scoreTextTween = Tweens::Value(float(old), float(Score().score), SCORE_COUNT_SECONDS, [label, slash](float v) {
      if (TextLabel* l = label.Get()) l->text = GetStringFromInt(int(v)) + slash;
    });
    scoreTextTween->SetLink(object());
  }
  if (TextLabel* goal = scoreGoalText.Get())
    goal->text = !noGoal ? GetStringFromInt(Score().goal) : Mode() == GameMode::Guided ? LESSON_WORDS : NO_GOAL_WORDS;
  CheckForAlmostWon();
  // The goal is tested against the state, not the label, so the match is decided at once even
  // while the number is still climbing. The end follows one second later.
  if (rules::Scoring::GoalReached(Score(), Mode())) GameOver(true, 1.f);
}

std::string Game::GetStringFromInt(int number) {
  // Builds one sprite tag per digit: 42 becomes the tag for 4 followed by the tag for 2, and -7
  // becomes a plain minus sign and the tag for 7.
  std::string out;
  for (char digit : std::to_string(number)) {
    // A negative number keeps its sign as plain text; the set has digits only.
    if (digit < '0' || digit > '9') {
      out += digit;
      continue;
    }
    out += "<sprite=\"scorenumbers\" name=\"";
    out += digit;
    out += "\">";
  }
  return out;
}

void Game::CheckForAlmostWon() {
  // Announces the remaining points once, then keeps that announcement current. At zero or fewer
  // points left the second branch is skipped and the line stays as it was.
  int ptsLeft = rules::Scoring::PointsLeft(Score());
  if (rules::Lines::PointsToGoDue(ptsLeft, hasPlayedPointsLeftToGoMessageAlready)) {
    hasPlayedPointsLeftToGoMessageAlready = true;
    Deps().lines.PlayPointsLeftToGoDialogue(ptsLeft);
  } else if (ptsLeft >= 1 && hasPlayedPointsLeftToGoMessageAlready) {
    // While the teacher's count is still on the info line, it keeps up with the score.
    const std::string suffix = TextConversations::POINTS_TO_GO;
    const std::string now = std::to_string(ptsLeft) + suffix;
    // Rewrites the line only if it still ends in the suffix with something in front of it, so
    // other dialogue that has since replaced the count is left alone. A count of 5 becomes 3 in
    // place, without being typed out again.
    if (TextLabel* t = infoText.Get(); t && t->text != now && t->text.size() > suffix.size() &&
                                       t->text.compare(t->text.size() - suffix.size(), suffix.size(), suffix) == 0)
      SetInfoText(now, false);
  }
}

// ------------------------------------------------------------------ combo

void Game::UpdateCombo(int newComboValue) {
  // SetCombo reports whether this change calls for the combo-down line; the bars are not touched
  // here, since UpdateComboPips catches up with the new value later.
  if (rules::Scoring::SetCombo(Score(), newComboValue)) Deps().lines.PlayComboDownConversation();
}

void Game::DecreaseCombo() { UpdateCombo(rules::Scoring::DrainedCombo(Score())); }

int Game::KilledUnit(ActorType type) {
  // The kill scores at the multiplier it was made at, before it feeds the combo.
  const int m = Score().multiplier;
  // An empty optional means this kind of kill leaves the combo as it is.
  if (std::optional<int> fed = rules::Scoring::ComboAfterKill(Score(), type)) UpdateCombo(*fed);
  const int points = rules::Scoring::KillPoints(type, m);
  // The guide hears about kills worth nothing too and does its own filtering. Past the next line a
  // kill worth 0 is neither recorded nor scored, though it may already have fed the combo.
  if (GuidedMatch* g = guide.Get()) g->OnKill(points);
  if (points == 0) return 0;
  rules::Scoring::RecordKill(Score(), points);
  AdjustScore(points, false);
  // One beep per point: a kill worth 3 sounds at 0.3, 0.45 and 0.6 seconds.
  for (int i = 0; i < points; ++i)
    MonoExtensions::CallActionDelayed(this, [] { Game::PlayMatchSound("combobeep"); },
                                      COMBO_BEEP_FIRST + COMBO_BEEP_STEP * float(i));
  return points;
}

int Game::CurrentPipNum() const {
  int n = 0;
  for (const auto& r : comboBars)
    if (const HealthBar* bar = r.Get()) n += bar->currentHp;
  return n;
}

void Game::UpdateComboPips() {
  // Moves the display at most one pip towards the real combo per call. visibleBarIndex is the bar
  // being filled or drained; the lower bars stay full beneath it, so the sum over all bars is the
  // combo shown.
  if (comboBars.size() < 4) return;
  auto bar = [this](int i) { return comboBars[size_t(std::clamp(i, 0, 3))].Get(); };
  // Once the display has caught up on one of the two lower bars, its pips stop moving; the
  // climbing branch below starts them again.
  if (visibleBarIndex <= 1 && CurrentPipNum() == Score().combo) PauseAnim(bar(visibleBarIndex));
  if (Cooldown* updater = pipUpdater.Get()) updater->Reset();
  int p = CurrentPipNum();
  // Drains the visible bar before stepping down. At 17 pips bar 2 holds one (8 + 8 + 1), so a
  // combo of 16 empties it and the full bar 1 becomes visible. Bar 0 is the floor.
  if (Score().combo < p) {
    if (HealthBar* b = bar(visibleBarIndex)) {
      b->SetHp(b->currentHp - 1);
      if (b->currentHp <= 0 && visibleBarIndex > 0) visibleBarIndex -= 1;
    }
  }
  if (p < Score().combo) {
    HealthBar* b = bar(visibleBarIndex);
    // Steps up only from a full bar. At 16 pips with bar 1 visible and a combo of 18, this call
    // selects bar 2 and gives it its first pip; the next call adds the second. The limit of 2
    // keeps the index at 3 or below.
    if (b && b->IsMax() && visibleBarIndex <= 2) visibleBarIndex += 1;
    if (HealthBar* shown = bar(visibleBarIndex)) {
      shown->SetHp(shown->currentHp + 1);
      UnpauseAnim(shown);
    }
  }
  // Hides all the bars and then shows one, so a change of bar in either direction needs no
  // separate handling.
  for (auto& r : comboBars)
    if (HealthBar* b = r.Get()) b->object()->SetActive(false);
  if (HealthBar* shown = bar(visibleBarIndex)) shown->object()->SetActive(true);
  UpdateComboMultSprite();
}

void Game::UpdateComboMultSprite() {
  SpriteRenderer* label = comboMultSprite.Get();
  if (!label) return;
  // Picks a frame of the strip by bar: bars 0 to 3 give 2, 4, 6 and 8, except that the bar whose
  // multiplier equals COMBO_OVERRIDE uses frame 0.
  int index = visibleBarIndex + 2 == Constants::COMBO_OVERRIDE ? 0 : 2 * (visibleBarIndex + 1);
  auto sprites = Sprites::GetStrip("pip_number");
  if (Helpers::HasIndex(sprites, index)) label->SetSprite(sprites[size_t(index)]);
}

void Game::PauseAnim(HealthBar* comboBar) {
  if (!comboBar) return;
  for (HealthBarPip* pip : comboBar->Pips())
    for (SimpleAnimator* anim : pip->object()->GetComponentsInChildren<SimpleAnimator>(true)) anim->Pause(0);
}

void Game::UnpauseAnim(HealthBar* comboBar) {
  if (!comboBar) return;
  for (HealthBarPip* pip : comboBar->Pips())
    for (SimpleAnimator* anim : pip->object()->GetComponentsInChildren<SimpleAnimator>(true)) anim->Unpause();
}

// ------------------------------------------------------------------ end of a match

void Game::GameOver(bool won, float delay) {
  // The first decision stands: a later call, such as another scoring kill during the delay,
  // changes nothing.
  if (Score().decided) return;
  EndFlash();
  rules::Scoring::Decide(Score(), won);
  if (RankManager* ranks = RankManager::GetPrivateInstance()) ranks->MarkMatchDecided();
  // Straight to the terminal state: none of the state change's own steps apply any more.
  if (InputManager* input = InputManager::GetPrivateInstance()) input->inputState = InputState::GameOver;
  if (Mode() != GameMode::Placement) Deps().music.Pause();
  // The queue is emptied before the open popup is dismissed, so no waiting popup is left to follow
  // it.
  Deps().popups.ClearQueue();
  Deps().popups.DismissPopup();
  if (Board* board = Board::GetPrivateInstance()) board->RemoveCellHighlights();
  // The end is scheduled on the match's timeline as a ShowEnd entry. The handler captures nothing,
  // and the unary plus turns it into a plain function pointer; its cast to Game holds because this
  // is the host passed in.
  MatchDriver::After(this, delay, rules::Owner::OfMatch(), rules::ShowEnd{},
                     +[](Component& host, const rules::ShowEnd&) { static_cast<Game&>(host).ShowGameOver(); });
}

void Game::EndFlash() {
  Game::PlayMatchSound("levelend");
  Helpers::Create("EndFlash");
}

void Game::ShowGameOver() {
  // A guided match leaves here: OnLost offers a retry or a skip, and neither end screen nor result
  // recording follows.
  if (GuidedMatch* g = guide.Get()) {
    g->OnLost();
    return;
  }
  // A placement match played out places the player; one resigned ends on the defeat screen.
  if (Mode() == GameMode::Placement && !resigned) {
    ShowPlacementResult();
    return;
  }
  if (Score().won) Deps().lines.PlayRandomWinConversation();
  else Deps().lines.PlayRandomLossConversation();
  Object* screen = (Score().won ? victoryScreen : defeatScreen).Get();
  if (screen) screen->SetActive(true);
  if (SpriteRenderer* hud = hudSprite.Get()) hud->color = Color{0.5f, 0.5f, 0.5f, 1};
  // Copied now so that the delayed ending plays the outcome this screen was chosen for.
  bool won = Score().won;
  MonoExtensions::CallActionDelayed(
      this,
      [this, won] {
        if (won) Deps().endings.VictorySequence();
        else Deps().endings.DefeatSequence();
      },
      Constants::delayAfterWin);
  // Runs right after the ending is scheduled, without waiting for it, so quitting during the delay
  // finds the result already recorded.
  RecordResult();
}

void Game::RecordResult() {
  // Reached from the end screens and from quitting, so the flag lets just the first call through.
  // An undecided match returns without setting it and can still be recorded later.
  if (!Score().decided || resultRecorded) return;
  resultRecorded = true;
  if (Mode() == GameMode::Guided) return;
  if (Mode() == GameMode::Placement && resigned)
    // Left early: nobody is placed, and no later quit counts it as a ranked loss.
    RankManager::GameInProgress() = false;
  else if (Mode() == GameMode::Placement)
    RankManager::Instance().SetRank(PlacementRankForScore(Score().score));
  else if (Mode() == GameMode::Daily)
    RecordDailyResult();
  else
    RankManager::Instance().ProcessResult(Score().won);
}

void Game::OnApplicationQuit() {
  Singleton<Game>::OnApplicationQuit();
  RecordResult();
}

void Game::RecordDailyResult() {
  // The earlier best is read before RecordResult can replace it. With 40 as the day's best, a 55
  // is noted as a new best and a 30 gets "(best today: 40)"; when the earlier value is negative, a
  // best score gets no suffix.
  int before = DailyIsland::BestScore(DailyIsland::Date());
  bool best = DailyIsland::RecordResult(DailyIsland::Date(), Score().score);
  std::string text = "Daily island " + DailyIsland::Date() + ": " + std::to_string(Score().score) + " points";
  if (best && before >= 0) text += " - a new best of the day!";
  else if (!best) text += " (best today: " + std::to_string(DailyIsland::BestScore(DailyIsland::Date())) + ")";
  Deps().endings.ShowMatchNote(text);
}

void Game::ShowPlacementResult() {
  // Worked out from the same score RecordResult uses, so the rank announced matches the one
  // stored.
  int newRank = PlacementRankForScore(Score().score);
  RecordResult();
  Ref<Game> self(this);
  Deps().popups.ShowPopupOneButton("Placement Complete!", "Advancing you to rank " + std::to_string(newRank), "OK",
                     [self] {
                       if (self) self->LoadMainMenu();
                     },
                     "PopupButtons", "", 4);
}

void Game::LoadMainMenu() {
  // Cleared before the scene changes, so leaving for the menu is not taken for abandoning a ranked
  // match.
  RankManager::GameInProgress() = false;
  Engine::Get().LoadScene("mainmenu");
}

// ------------------------------------------------------------------ info line, dialogue, tips

void Game::SetInfoText(const std::string& text, bool typeWriter) {
  TextLabel* label = infoText.Get();
  if (!label) return;
  label->text = text;
  TypeWriterEffect* writer = infoTextTypeWriterEffect.Get();
  if (typeWriter && writer) {
    writer->PlayText();
    return;
  }
  // A typing effect still under way would go on limiting the visible characters, so it is killed
  // and the limit lifted to show the whole text.
  if (writer && writer->sequence) writer->sequence->Kill();
  label->maxVisibleCharacters = -1;
}

void Game::SetDialogue(const Dialogue& d) {
  // Dialogue characters are numbered one above the league values, hence the subtraction.
  SetRivalSprite(static_cast<LeagueType>(d.character - 1));
  SetInfoText(d.text, true);
}

void Game::SetRivalSprite(LeagueType league) {
  SpriteRenderer* portrait = rivalSprite.Get();
  if (!portrait) return;
  if (league == LeagueType::None) portrait->SetSprite("portrait_quillsh");
  else portrait->SetSprite("portrait_" + Lower(LeagueDef::GetLeagueRival(league)));
}

void Game::ShowTipText(const std::string& text) {
  if (Object* pane = tipPane.Get()) pane->SetActive(true);
  if (TextLabel* label = tipText.Get()) label->text = text;
  // The previous tip's timer has to go, or it would hide this tip before its ten seconds are up.
  if (hideTipText) hideTipText->Kill();
  Ref<Game> self(this);
  // Real time: a tip stays up for its ten seconds whatever the game's speed.
  hideTipText = Tweens::DelayedCall(TIP_SECONDS, [self] {
    if (self) self->HideTipText();
  }, true);
  hideTipText->SetLink(object());
}

void Game::ShowLessonText(const std::string& text) {
  ShowTipText(text);
  // ShowTipText has just started its hide timer; removing it is what makes the lesson text stay.
  if (hideTipText) hideTipText->Kill();
  hideTipText.reset();
}

void Game::HideTipText() {
  // Also runs from the timer's own callback, and is harmless when no tip is showing.
  if (hideTipText) hideTipText->Kill();
  hideTipText.reset();
  if (Object* pane = tipPane.Get()) pane->SetActive(false);
}

void Game::HideHotkeys() {
  for (auto& r : hotkeys)
    if (Object* o = r.Get()) o->SetActive(false);
}
