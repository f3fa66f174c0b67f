/*
 * Turns mouse, keyboard and touch input into zooms and pans of the board's view, once a frame.
 * Update first ends a gesture released in the frame before, then stops if the board is blocked,
 * then applies keys and wheel, and last the pinch and the drag. The board's viewGesture flag is
 * the shared word that the player is moving the view: it stays up through the frame of the release
 * and comes down in the next Update.
 */
#include "board/BoardCamera.h"

#include <cmath>

#include "board/Board.h"
#include "platform/Engine.h"
#include "platform/Input.h"

int64_t BoardCamera::QuietFrames(float, float) const {
  return Engine::Get().input().Quiet() && dragButton_ < 0 && !pinching_ ? QUIET_FOREVER : 0;
}

void BoardCamera::Update() {
  Board* board = Board::GetPrivateInstance();
  if (!board || !board->gameHasBoard) return;
  // A gesture's release was seen in the frame it came: now it is over.
  if (endGesture_) {
    board->viewGesture = false;
    endGesture_ = false;
  }
  // A block drops the drag in hand, so a button still held afterwards does nothing until it is
  // pressed anew.
  if (board->Deps().pointer.GameActionsBlocked()) {
    dragButton_ = -1;
    pinching_ = false;
    board->viewGesture = false;
    return;
  }
  Engine& engine = Engine::Get();
  const Input& in = engine.input();
  const Vec2 middle{float(engine.screenWidth) / 2, float(engine.screenHeight) / 2};
  if (in.GetKeyDown(Key::Home)) board->ResetView();
  if (in.GetKeyDown(Key::Plus)) board->ZoomViewAt(board->viewZoom * KEY_STEP, middle);
  if (in.GetKeyDown(Key::Minus)) board->ZoomViewAt(board->viewZoom / KEY_STEP, middle);
  Vec2 keys{0, 0};
  if (in.GetKey(Key::Left)) keys.x -= 1;
  if (in.GetKey(Key::Right)) keys.x += 1;
  if (in.GetKey(Key::Up)) keys.y -= 1;
  if (in.GetKey(Key::Down)) keys.y += 1;
  // The view looks the arrow's way: the island moves against it.
  if (keys.x != 0 || keys.y != 0) {
    const float step = KEY_PAN_SPEED * Time::unscaledDeltaTime();
    board->PanViewBy({-keys.x * step, -keys.y * step});
  }
  if (float wheel = in.mouseScrollDelta().y; wheel != 0 && !in.pointerIsTouch())
    board->ZoomViewAt(board->viewZoom * std::pow(WHEEL_STEP, wheel), in.mousePosition());
  Touches(*board);
  if (!pinching_) Pointer(*board);
}

void BoardCamera::Pointer(Board& board) {
  const Input& in = Engine::Get().input();
  for (int button : {1, 2})
    if (dragButton_ < 0 && in.GetMouseButtonDown(button)) {
      dragButton_ = button;
      dragFrom_ = dragLast_ = in.mousePosition();
    }
  if (dragButton_ < 0) return;
  const Vec2 at = in.mousePosition();
  const Vec2 moved = at - dragFrom_;
  // A move of (3, 4) is 5 pixels and stays a click; (6, 8) is 10 and starts the drag. Once begun,
  // it goes on even if the pointer returns to where it was pressed.
  if (!board.viewGesture && std::hypot(moved.x, moved.y) >= DRAG_SLOP) board.viewGesture = true;
  if (board.viewGesture) board.PanViewBy(at - dragLast_);
  dragLast_ = at;
  if (!in.GetMouseButton(dragButton_)) {
    dragButton_ = -1;
    endGesture_ = board.viewGesture;
  }
}

void BoardCamera::Touches(Board& board) {
  const Input& in = Engine::Get().input();
  if (in.touchCount() >= 2) {
    const Vec2 a = in.GetTouch(0).position, b = in.GetTouch(1).position;
    const float span = std::hypot(b.x - a.x, b.y - a.y);
    const Vec2 mid = (a + b) * 0.5f;
    // The first frame with two fingers only records span and middle, having nothing to compare
    // them with. After that, a span going from 100 to 120 multiplies the zoom by 1.2.
    if (pinching_ && pinchSpan_ > 0 && span > 0) {
      board.ZoomViewAt(board.viewZoom * span / pinchSpan_, mid);
      board.PanViewBy(mid - pinchMid_);
    }
    pinching_ = true;
    board.viewGesture = true;
    pinchSpan_ = span;
    pinchMid_ = mid;
    return;
  }
  // Until every finger is up the pinch goes on: a finger left down is not a tap.
  if (pinching_ && in.touchCount() == 0 && !in.GetMouseButton(0)) {
    pinching_ = false;
    endGesture_ = true;
  }
}
