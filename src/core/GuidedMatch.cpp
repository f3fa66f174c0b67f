/*
 * Teaches a new player in three lessons, bump, combo and spell, on a small fixed island.
 * Game::NewGame calls LayOutIsland and later Begin; StartLesson then clears the lesson's tally,
 * places a rat and sets the texts. OnKill fills that tally, and OnHeroTurn or, for the spell,
 * OnSpellCast opens the Explain popup, whose OK starts the next lesson. Skip and the final popup
 * both end in Finish, which stores that the guide was played and loads a ranked match, while a
 * broken barrier leads to OnLost.
 */
#include "core/GuidedMatch.h"

#include <array>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "core/Game.h"
#include "core/PowerManager.h"
#include "foundation/MonoExtensions.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "progression/RankManager.h"
#include "rules/ActorType.h"
#include "rules/EnemyState.h"
#include "rules/TerrainType.h"

namespace {
constexpr float SPELL_EXPLAIN_DELAY = 1.2f;
constexpr const char* POPUP_TEMPLATE = "PopupButtons";

// Scales one step into n tiles in a straight line. This works because a direction's step does not
// depend on the tile it starts from.
HexPoint Times(Direction d, int n) {
  HexPoint s = HexPoint::Step(d);
  return {s.x * n, s.y * n};
}

// A null cell counts as not free, so callers can pass lookups beyond the board's edge unchecked.
// The effects test also rules out floor that is burning or otherwise altered.
bool FreeFloor(const Cell* c) {
  return c && c->State().terrain == TerrainType::Floor && c->IsTerrainWalkable() && !c->isOccupied() &&
         c->State().effects.empty();
}

// The key hints under the spell buttons: only Q, and only once the Firebomb is on it.
void ShowSpellKeys(Game& game, bool q) {
  for (const Ref<Object>& r : game.hotkeys) {
    Object* o = r.Get();
    if (!o) continue;
    // Hints are matched by object name, so entries of the list with other names keep their state.
    for (const char* key : {"Q", "W", "E", "R", "T"})
      if (o->name == std::string("Hotkey ") + key) o->SetActive(q && key[0] == 'Q');
  }
}

// A missing cell is not water here: the lessons need a real water tile for the rat to land in.
bool OpenWater(const Cell* c) { return c && c->State().terrain == TerrainType::Water && !c->isOccupied(); }
}  // namespace

bool GuidedMatch::IsDue() {
  // All three must hold, so a player with a ranked game behind them or a rank other than 1 is not
  // sent here, even if the guide was never played.
  return !SaveManager::GetBool(PLAYED_KEY, false) && RankManager::GetGames(GameMode::Ranked) == 0 &&
         RankManager::GetRank(GameMode::Ranked) == 1;
}

void GuidedMatch::LayOutIsland(Board& board) {
  const HexPoint start = Board::START_POINT;
  std::vector<HexPoint> floor{start};
  for (Direction d : kMainDirections) floor.push_back(start + HexPoint::Step(d));
  // The arm where the spell lesson's rat waits, two tiles out.
  floor.push_back(start + Times(Direction::UpRight, 2));
  // The whole board is flooded first and the floor tiles are then raised out of it, so nothing of
  // the generated terrain remains.
  for (Cell* c : board.AllCells()) c->SetTerrainType(TerrainType::Water);
  for (HexPoint p : floor)
    if (Cell* c = board.GetCell(p)) c->SetTerrainType(TerrainType::Floor);
  Cell* startCell = board.GetStartCell();
  if (!startCell) return;
  startCell->SpawnActor(ActorType::Welko, false, -1);
  Actor* hero = startCell->GetFirstActor();
  board.Deps().setup.WelkoPlaced(hero);
  if (hero) hero->SetEnemyState(EnemyState::Following);
  // The shore: every floor cell beside water.
  for (HexPoint p : floor) {
    Cell* c = board.GetCell(p);
    if (!c) continue;
    for (Direction d : kMainDirections) {
      Cell* n = board.GetCell(p + HexPoint::Step(d));
      // A neighbour off the board counts as shore as well, and one such side is enough to mark the
      // cell.
      if (!n || !n->IsTerrainWalkable()) {
        c->SetToEdgeCell();
        break;
      }
    }
  }
  // The lessons bring in their own rats through SpawnLessonRat, one at a time.
  board.monsterArrivals = false;
  board.Deps().setup.FrameIslandOnWelko(2);
}

Actor* GuidedMatch::target() const { return target_.Get(); }

Cell* GuidedMatch::HeroCell() const {
  Actor* hero = Board::Welko();
  return hero ? hero->cell.Get() : nullptr;
}

std::string GuidedMatch::Verb() const {
  Game* game = game_.Get();
  return game && !game->tapOrClick.empty() ? game->tapOrClick : std::string("Click");
}

Actor* GuidedMatch::SpawnLessonRat(bool forSpell) {
  // Takes the first direction whose tiles fit the lesson, then any free neighbour, and returns
  // null when there is none. For a bump the rat needs water right behind it: from the start tile
  // Right fits, while UpRight does not, because the extra arm tile lies there.
  Board* board = Board::GetPrivateInstance();
  Cell* hero = HeroCell();
  if (!board || !hero) return nullptr;
  const HexPoint h = hero->point;
  // Right first, then left, then the others: the first two lessons sit on either side of him.
  const std::array<Direction, 6> order{Direction::Right, Direction::Left,     Direction::UpRight,
                                       Direction::DownLeft, Direction::UpLeft, Direction::DownRight};
  const std::array<Direction, 6> spellOrder{Direction::UpRight, Direction::Right,    Direction::Left,
                                            Direction::DownLeft, Direction::UpLeft, Direction::DownRight};
  Cell* spot = nullptr;
  for (Direction d : forSpell ? spellOrder : order) {
    if (forSpell) {
      // The bomb's tile beside him, the rat beyond it with water behind, and room for Welko to
      // be pushed back.
      Cell* bomb = board->GetCell(h + HexPoint::Step(d));
      Cell* rat = board->GetCell(h + Times(d, 2));
      Cell* behind = board->GetCell(h + Times(d, 3));
      Cell* back = board->GetCell(h - HexPoint::Step(d));
      // From the start tile UpRight fits: the bomb goes one tile out, the rat stands on the arm
      // tile two out, water lies three out, and the DownLeft tile is free for Welko's own push.
      if (FreeFloor(bomb) && FreeFloor(rat) && OpenWater(behind) && back && back->IsTerrainWalkable() &&
          !back->isOccupied()) {
        spot = rat;
        break;
      }
    } else {
      Cell* rat = board->GetCell(h + HexPoint::Step(d));
      Cell* behind = board->GetCell(h + Times(d, 2));
      if (FreeFloor(rat) && OpenWater(behind)) {
        spot = rat;
        break;
      }
    }
  }
  // Off the start the lesson's shape may not fit: any free floor next to him will do.
  if (!spot)
    for (Cell* n : board->GetAdjacent(hero))
      if (FreeFloor(n)) {
        spot = n;
        break;
      }
  // Null leaves target_ empty; in the bump and combo lessons OnHeroTurn then tries again.
  if (!spot) return nullptr;
  return spot->SpawnActor(ActorType::Rat, false, -1);
}

void GuidedMatch::Begin(Game& game) {
  game_ = &game;
  // No spell until the lesson that teaches one.
  if (PowerManager* spells = PowerManager::GetPrivateInstance()) spells->DealOnly({});
  // Skipped for touch wording, where NewGame has already hidden all the hotkeys.
  if (game.tapOrClick != game.tap) ShowSpellKeys(game, false);
  StartLesson(Lesson::Bump);
}

void GuidedMatch::StartLesson(Lesson lesson) {
  lesson_ = lesson;
  // Cleared before the rat appears, so the tally covers this lesson alone. Resetting explaining_
  // is also what lets OnHeroTurn and OnSpellCast respond again after a popup.
  killed_ = false;
  explaining_ = false;
  pointsThisLesson_ = 0;
  Game* game = game_.Get();
  if (!game) return;
  // On a controller the lessons name its stick and buttons.
  const bool pad = Engine::Get().input().controllerInUse();
  // The controller hint wins over the other two; touch wording gets no hint, and otherwise the
  // direction key is mentioned.
  const std::string keys = pad ? std::string(" (on the controller: push the stick towards it and press A)")
                           : game->tapOrClick == game->tap ? std::string()
                                                           : std::string(" (or press its direction's key)");
  switch (lesson) {
    case Lesson::Bump:
      target_ = SpawnLessonRat(false);
      game->SetInfoText(BUMP_LINE, true);
      game->ShowLessonText(Verb() + " the rat next to Welko" + keys + " to bump it: a bumped monster moves one tile "
                        "away from him, and in the water it drowns.");
      break;
    case Lesson::Combo:
      target_ = SpawnLessonRat(false);
      game->SetInfoText(COMBO_LINE, true);
      game->ShowLessonText("Kills close together keep the combo meter full, and a full meter makes every "
                        "kill worth more.");
      break;
    case Lesson::Spell: {
      if (PowerManager* spells = PowerManager::GetPrivateInstance()) spells->DealOnly({PowerType::Firebomb});
      if (game->tapOrClick != game->tap) ShowSpellKeys(*game, true);
      target_ = SpawnLessonRat(true);
      game->SetInfoText(SPELL_LINE, true);
      const std::string aim = game->tapOrClick == game->tap ? std::string("Tap the Firebomb button")
                                                            : std::string("Press Q (or click the Firebomb button)");
      if (pad)
        game->ShowLessonText("Press X for the Firebomb, push the stick towards the lit tile between Welko and the "
                             "rat, then press A.");
      else
        game->ShowLessonText(aim + ", then " + (game->tapOrClick == game->tap ? "tap" : "click") +
                             " the lit tile between Welko and the rat.");
      break;
    }
    case Lesson::Done: {
      // No rat is tracked any more, and this popup's single button leads to Finish.
      target_.Reset();
      game->HideTipText();
      Ref<GuidedMatch> self(this);
      game->ShowPopupOneButton("You're ready!",
                               "You can bump, keep a combo going and cast a spell. Now your first ranked match: beat "
                               "your rival's score before your barrier breaks.\n\nHow to Play has this guided match "
                               "again whenever you want it.",
                               "Play", [self] {
                                 if (self) self->Finish();
                               },
                               POPUP_TEMPLATE, "", 4);
      break;
    }
  }
  Log::Info("Guided lesson " + std::to_string(static_cast<int>(lesson)));
}

void GuidedMatch::Explain(const std::string& title, const std::string& text, Lesson next) {
  Game* game = game_.Get();
  // Stays blocked from the first popup until StartLesson clears the flag, so further turns or
  // casts cannot stack a second explanation.
  if (!game || explaining_) return;
  explaining_ = true;
  game->HideTipText();
  Ref<GuidedMatch> self(this);
  game->ShowPopupTwoButtons(title, text, "OK",
                            [self, next] {
                              if (self) self->StartLesson(next);
                            },
                            "Skip", [self] {
                              if (self) self->Finish();
                            });
}

void GuidedMatch::OnKill(int points) {
  if (lesson_ == Lesson::Done || finished_) return;
  // A kill worth no points does not complete a lesson. Points add up, so two kills worth 2 and 3
  // are later reported as +5.
  if (points > 0) killed_ = true;
  pointsThisLesson_ += points;
}

void GuidedMatch::OnHeroTurn() {
  // Checks the bump and combo lessons after the hero's turn: with a scoring kill it explains and
  // returns, without one it breaks out of the switch to the respawn below.
  if (finished_ || explaining_) return;
  Game* game = game_.Get();
  if (!game) return;
  const std::string points = "+" + std::to_string(pointsThisLesson_) + " points";
  switch (lesson_) {
    case Lesson::Bump:
      if (!killed_) break;
      Explain("Splash!",
              "The rat moved one tile away from Welko, into the water, and drowned: " + points +
                  ".\n\nA bumped monster moves one tile (a flying one two, and ice carries it on). Water or fire "
                  "where it stops kills it; a vortex flings it two tiles further.",
              Lesson::Combo);
      return;
    case Lesson::Combo:
      if (!killed_) break;
      Explain("Combo!",
              "Another kill while the combo was up: " + points + ", at " + std::to_string(game->Score().multiplier) +
                  "x.\n\nEvery kill fills the combo meter; every turn drains it. The fuller it is, the more a "
                  "kill is worth, so keep the kills coming.",
              Lesson::Spell);
      return;
    // The spell lesson moves on through OnSpellCast instead, so a turn taken before casting leaves
    // its rat alone.
    case Lesson::Spell:
    case Lesson::Done:
      return;
  }
  // The lesson's rat went without a kill (or never found room): a new one takes its place.
  if (!target_) target_ = SpawnLessonRat(false);
}

void GuidedMatch::OnSpellCast() {
  if (finished_ || lesson_ != Lesson::Spell || explaining_) return;
  Ref<GuidedMatch> self(this);
  // The bomb's pushes and the drowning take a moment: explain once they are done.
  MonoExtensions::CallActionDelayed(
      this,
      [self] {
        GuidedMatch* g = self.Get();
        // Checked again because things may have changed during the delay: with two casts in quick
        // succession, the first callback opens the popup and the second stops here.
        if (!g || g->finished_ || g->explaining_) return;
        std::string text = "The Firebomb bumped every neighbour of its tile outward, Welko too, and left fire on the "
                           "tile.";
        // Added only if the rat has been killed by now; the lesson moves on to Done either way.
        if (g->killed_) text += " The rat landed in the water: +" + std::to_string(g->pointsThisLesson_) + " points.";
        text += "\n\nA spell you used recharges as you pick up power tiles: each one takes 1 off its cooldown. "
                "Casting a spell does not end your turn.";
        g->Explain("Firebomb!", text, Lesson::Done);
      },
      SPELL_EXPLAIN_DELAY);
}

void GuidedMatch::OnLost() {
  if (finished_) return;
  Game* game = game_.Get();
  if (!game) return;
  // OK reloads the scene with the mode still Guided, so the lessons start over from the bump. Skip
  // counts the guide as played.
  game->ShowPopupTwoButtons("Ouch!",
                            "The monsters broke Welko's barrier. A monster next to him at the end of your move "
                            "attacks: bump it away first. Let's try that again.",
                            "OK", [] { Engine::Get().LoadScene("game"); },
                            "Skip", [self = Ref<GuidedMatch>(this)] {
                              if (self) self->Finish();
                            });
}

void GuidedMatch::Finish() {
  if (finished_) return;
  // Set first so that later kills, turns, casts or a loss are ignored while the scene changes.
  finished_ = true;
  SaveManager::SetBool(PLAYED_KEY, true);
  SaveManager::SaveGame(true);
  RankManager::GameInProgress() = false;
  // The mode must be switched before the load, because the new scene's NewGame reads it to choose
  // between the lessons and a ranked match.
  Game::Mode() = GameMode::Ranked;
  Engine::Get().LoadScene("game");
}
