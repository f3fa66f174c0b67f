#pragma once
// Delayed calls bound to a host component, self-destruction, board and direction shortcuts.
#include <cstdint>
#include <functional>
#include <vector>

#include "board/Direction.h"
#include "platform/hex/HexPoint.h"

class Component;
class Object;
class Cell;

class MonoExtensions {
 public:
  using Action = std::function<void()>;

  // The board's cell at a point, or none off the board (set by the board once it exists).
  static inline std::function<Cell*(HexPoint)> cellLookup;

  // Calls the action only if it is set and the host is enabled.
  static void CallAction(const Component* host, const Action& action);
  // After one frame.
  static uint64_t CallActionDelayed(Component* host, Action action);
  // After delay seconds of game time (real time when asked); a delay of 0 waits one frame. The
  // wait dies with its host: destroyed or deactivated, the action never runs; merely disabled,
  // the wait runs out and the call is skipped.
  static uint64_t CallActionDelayed(Component* host, Action action, float delay, bool realTime = false);
  static void StopDelayedActions(const Component* host);
  // delay <= 0: at the end of the frame; otherwise after delay seconds through a Temporary.
  static void DestroySelf(Object* object, float delay = 0);

  // Board shortcuts.
  static bool HasCell(HexPoint point);
  static Cell* ToCell(HexPoint point);
  static std::vector<Cell*> ToCells(const std::vector<HexPoint>& points);

  // Direction shortcuts.
  static HexPoint NormalizeDir(HexPoint dir);
  static HexPoint OppositeDir(HexPoint dir);
  static HexPoint GetOppositeDirection(HexPoint point);
  static std::vector<Direction> MainDirections();
  static std::vector<HexPoint> GetMainDirs();
};
