#include "core/PadControl.h"

#include <algorithm>
#include <cmath>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/CellVisual.h"
#include "core/Game.h"
#include "core/InputManager.h"
#include "core/MatchDeps.h"
#include "core/TargetMarks.h"
#include "foundation/CameraHelpers.h"
#include "foundation/MarkPalette.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"

namespace {
// The six directions of a pointy-top grid, counter-clockwise from the right.
constexpr Direction kByAngle[6] = {Direction::Right,   Direction::UpRight,  Direction::UpLeft,
                                   Direction::Left,    Direction::DownLeft, Direction::DownRight};
// Where a grid point is drawn, in cell widths: rows are three quarters of a cell's height apart
// and each row is shifted half a cell to the right.
constexpr float ROW_HEIGHT = 0.8660254f;
Vec2 Drawn(HexPoint p) { return {float(p.x) + float(p.y) * 0.5f, float(p.y) * ROW_HEIGHT}; }

bool LeansLeft(Direction d) {
  return d == Direction::Left || d == Direction::UpLeft || d == Direction::DownLeft;
}

// The chosen target's mark, over the spell's own and under what stands there: bold corners in a
// warm colour of the player's set of marks.
constexpr const char* CHOSEN_TARGET_SPRITE = "hex_target_chosen";
constexpr int TARGET_MARK_ABOVE_TERRAIN = 2;

Cell* HeroCell(const InputManager& turns) {
  Actor* hero = turns.welkoRef.Get();
  return hero ? hero->cell.Get() : nullptr;
}

bool MatchDecided() { return Game::HasPrivateInstance() && Game::Instance().IsGameOver(); }
}  // namespace

int PadControl::SpellSlotOf(ControllerButton button) {
  switch (button) {
    case ControllerButton::West: return 0;
    case ControllerButton::North: return 1;
    case ControllerButton::LeftShoulder: return 2;
    case ControllerButton::RightShoulder: return 3;
    case ControllerButton::LeftTrigger:
    case ControllerButton::RightTrigger: return 4;
    default: return -1;
  }
}

Direction PadControl::StickDirection(float x, float y, float deadZone) {
  if (x * x + y * y < deadZone * deadZone) return Direction::None;
  // The direction drawn closest to the stick's; a stick exactly between two (straight up or down)
  // goes to the right-hand one, as the D-pad's Up and Down alone do.
  Direction best = Direction::None;
  float bestDot = 0, bestX = 0;
  for (Direction d : kByAngle) {
    Vec2 w = Drawn(HexPoint::Step(d));
    float dot = w.x * x + w.y * y;
    if (best == Direction::None || dot > bestDot || (dot == bestDot && w.x > bestX)) {
      best = d;
      bestDot = dot;
      bestX = w.x;
    }
  }
  return best;
}

Direction PadControl::DpadDirection(bool up, bool down, bool left, bool right, Direction previous) {
  const int h = (right ? 1 : 0) - (left ? 1 : 0);
  const int v = (up ? 1 : 0) - (down ? 1 : 0);
  if (h == 0 && v == 0) return Direction::None;
  if (v == 0) return h > 0 ? Direction::Right : Direction::Left;
  const bool leftSide = h != 0 ? h < 0 : LeansLeft(previous);
  if (v > 0) return leftSide ? Direction::UpLeft : Direction::UpRight;
  return leftSide ? Direction::DownLeft : Direction::DownRight;
}

int PadControl::StepIndex(HexPoint from, const std::vector<HexPoint>& candidates, Direction dir) {
  const Vec2 way = Drawn(HexPoint::Step(dir));
  const Vec2 origin = Drawn(from);
  int best = -1;
  float bestScore = 0;
  for (size_t i = 0; i < candidates.size(); ++i) {
    Vec2 d = Drawn(candidates[i]) - origin;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0) continue;
    float cosine = (d.x * way.x + d.y * way.y) / length;
    // Within 60 degrees; straight ahead is worth more than the same distance off to a side.
    if (cosine < 0.5f - 1e-4f) continue;
    float score = length * (2.f - cosine);
    if (best < 0 || score < bestScore - 1e-4f) {
      best = int(i);
      bestScore = score;
    }
  }
  return best;
}

Cell* PadControl::Target() const { return lastState_ == InputState::UsingPower ? target_.Get() : nullptr; }

Cell* PadControl::ChosenCell() const {
  return lastState_ == InputState::Help ? target_.Get() : chosen_ != Direction::None ? chosenCell_.Get() : nullptr;
}

bool PadControl::HudCursor(Vec2& at, Vec2& way) const {
  Cell* cell = ChosenCell();
  if (!cell) return false;
  at = CameraHelpers::TranslateFromMainWorldToUiWorld(cell->transform().position()).XY();
  way = Drawn(HexPoint::Step(hudEntry_));
  return true;
}

void PadControl::DropMarks() {
  if (Board::GetPrivateInstance())
    if (Cell* c = chosenCell_.Get()) TargetMarks::Remove(c);
  if (CellVisual* v = targetMark_.Get()) Object::Destroy(v->object());
  targetMark_.Reset();
  target_.Reset();
  chosenCell_.Reset();
  chosen_ = Direction::None;
}

void PadControl::Choose(InputManager& turns, Direction dir) {
  Cell* heroCell = HeroCell(turns);
  Board* board = Board::GetPrivateInstance();
  if (!heroCell || !board) return;
  Cell* cell = board->GetCell(heroCell->point + HexPoint::Step(dir));
  if (!cell) return;
  // The mark a pointer press on that tile makes.
  turns.ShowCellIfAdjacent(cell);
  if (!TargetMarks::ClickableAt(cell)) return;
  chosen_ = dir;
  chosenCell_ = cell;
}

void PadControl::MarkTarget(InputManager& turns, Cell* cell) {
  if (CellVisual* v = targetMark_.Get()) Object::Destroy(v->object());
  targetMark_.Reset();
  Board* board = Board::GetPrivateInstance();
  if (!board || !cell) return;
  CellVisual* mark = board->CreateCellVisual(cell, Color{0, 0, 0, 0}, "", false, 1);
  if (!mark) return;
  if (SpriteRenderer* s = mark->sprite.Get()) {
    s->SetSprite(CHOSEN_TARGET_SPRITE);
    s->color = MarkPalette::Current().chosenTarget;
    s->sortingOrder = cell->TerrainSortingOrder() + TARGET_MARK_ABOVE_TERRAIN;
  }
  targetMark_ = mark;
  // Among the spell's passing markers, so it goes with them when the spell is cast or put down.
  turns.abilityTempVisuals.emplace_back(mark);
}

void PadControl::StepTarget(InputManager& turns, MatchDeps& deps, Direction dir) {
  Board* board = Board::GetPrivateInstance();
  Cell* heroCell = HeroCell(turns);
  if (!board || !heroCell) return;
  std::vector<Cell*> lit;
  std::vector<HexPoint> points;
  for (Cell* cell : TargetMarks::ClickableCells()) {
    lit.push_back(cell);
    points.push_back(cell->point);
  }
  Cell* from = target_.Get();
  if (!from || std::find(lit.begin(), lit.end(), from) == lit.end()) from = heroCell;
  int i = StepIndex(from->point, points, dir);
  if (i < 0) return;
  target_ = lit[size_t(i)];
  MarkTarget(turns, lit[size_t(i)]);
  // Floe shows the ice it would lay, as a drag from the hero onto that tile does.
  if (deps.spells.CurrentPowerType() == PowerType::Floe) {
    deps.spells.ShowFloePattern(lit[size_t(i)]);
    floePreview_ = true;
  }
}

void PadControl::Update(InputManager& turns, MatchDeps& deps) {
  Input& in = Engine::Get().input();
  auto down = [&in](ControllerButton b) { return in.GetControllerButtonDown(b); };

  // The stick or the D-pad steps when pushed a new way, and again at a steady rate while held.
  const float dead = stick_ == Direction::None ? STICK_PRESS : STICK_RELEASE;
  const Direction stick = StickDirection(in.GetControllerAxis(0), in.GetControllerAxis(1), dead);
  stick_ = stick;
  const Direction dpad = DpadDirection(in.GetControllerButton(ControllerButton::DpadUp),
                                       in.GetControllerButton(ControllerButton::DpadDown),
                                       in.GetControllerButton(ControllerButton::DpadLeft),
                                       in.GetControllerButton(ControllerButton::DpadRight), chosen_);
  const Direction held = dpad != Direction::None ? dpad : stick;
  const bool dpadPressed = down(ControllerButton::DpadUp) || down(ControllerButton::DpadDown) ||
                           down(ControllerButton::DpadLeft) || down(ControllerButton::DpadRight);
  const bool stepNow = repeat_.Step(held, Engine::Get().unscaledDeltaTime()) || (dpadPressed && dpad != Direction::None);
  const Direction step = stepNow ? held : Direction::None;

  const InputState state = turns.inputState;
  if (state != lastState_) {
    // A choice belongs to the state it was made in, and so does the ice it showed.
    DropMarks();
    if (floePreview_) turns.ClearPressMarks();
    floePreview_ = false;
    onHud_ = false;
    lastState_ = state;
  }
  // Help mode's line speaks of the device last used: it changes when the player changes devices.
  const int pad = in.controllerInUse() ? 1 : 0;
  if (state != InputState::Help) {
    helpLineForPad_ = -1;
  } else if (helpLineForPad_ != pad) {
    if (helpLineForPad_ >= 0) turns.ShowHelpLine();
    helpLineForPad_ = pad;
  }
  if (state == InputState::GameOver || MatchDecided()) return;
  const bool popup = deps.popups.IsShowingPopup();
  if (!popup) {
    if (down(ControllerButton::Start)) {
      in.UseControllerButtonDown(ControllerButton::Start);
      turns.HandleOptionsClicked();
      return;
    }
    if (down(ControllerButton::Back)) {
      in.UseControllerButtonDown(ControllerButton::Back);
      turns.HandleHelpClicked();
      return;
    }
  }
  if (popup || deps.popups.BlockGameActions()) return;

  // The last spell button pressed this frame aims its spell, as the spell keys do.
  int slot = -1;
  for (int b = 0; b < int(ControllerButton::Count); ++b)
    if (down(ControllerButton(b)))
      if (int s = SpellSlotOf(ControllerButton(b)); s >= 0) slot = s;
  if (slot >= 0) {
    deps.spells.TrySpellSlot(slot);
    return;
  }

  if (state == InputState::Help) {
    // Help mode's cursor walks the whole island, a tile a push, starting beside the hero; A
    // explains what is under it and it stays for the next look. Off the island's edge it goes
    // over to the HUD, where the pad focus has it until it comes back.
    if (onHud_) return;
    if (step != Direction::None) {
      Board* board = Board::GetPrivateInstance();
      Cell* from = target_.Get() ? target_.Get() : HeroCell(turns);
      Cell* next = board && from ? board->GetCell(from->point + HexPoint::Step(step)) : nullptr;
      if (next) {
        chosen_ = step;
        target_ = next;
        MarkTarget(turns, next);
      } else if (from) {
        if (!target_) {
          target_ = from;
          MarkTarget(turns, from);
        }
        onHud_ = true;
        hudEntry_ = step;
        return;
      }
    }
    Cell* cursor = target_.Get();
    if (down(ControllerButton::South) && cursor) {
      in.UseControllerButtonDown(ControllerButton::South);
      turns.HandleCellClicked(cursor);
    } else if (down(ControllerButton::East) && cursor) {
      in.UseControllerButtonDown(ControllerButton::East);
      DropMarks();
    }
  } else if (state == InputState::Playing) {
    // Held, the choice stays: only a new direction, or one whose mark went, chooses again.
    if (step != Direction::None && (step != chosen_ || !chosenCell_)) Choose(turns, step);
    Board* board = Board::GetPrivateInstance();
    Cell* chosen = chosenCell_.Get();
    // A choice whose mark went (a click elsewhere took it) is no choice.
    if (chosen_ != Direction::None && (!chosen || !board || !TargetMarks::ClickableAt(chosen))) {
      chosen_ = Direction::None;
      chosenCell_.Reset();
      chosen = nullptr;
    }
    if (down(ControllerButton::South) && chosen) {
      in.UseControllerButtonDown(ControllerButton::South);
      chosen_ = Direction::None;
      chosenCell_.Reset();
      turns.ActOnNeighbour(chosen);
    } else if (down(ControllerButton::East) && chosen) {
      in.UseControllerButtonDown(ControllerButton::East);
      DropMarks();
    }
  } else if (state == InputState::UsingPower) {
    if (step != Direction::None) StepTarget(turns, deps, step);
    if (down(ControllerButton::South)) {
      Cell* target = target_.Get();
      Board* board = Board::GetPrivateInstance();
      if (!target || !board || !TargetMarks::ClickableAt(target)) return;
      in.UseControllerButtonDown(ControllerButton::South);
      if (CellVisual* v = targetMark_.Get()) Object::Destroy(v->object());
      targetMark_.Reset();
      target_.Reset();
      // What a press and release on that tile does.
      const bool floe = deps.spells.CurrentPowerType() == PowerType::Floe;
      turns.HandleCellClicked(target);
      if (floe) {
        deps.spells.FinishFloePower();
        turns.ClearPressMarks();
      }
    } else if (down(ControllerButton::East)) {
      in.UseControllerButtonDown(ControllerButton::East);
      turns.ClearPressMarks();
      deps.spells.TryCancelAimedSpell();
    }
  }
}
