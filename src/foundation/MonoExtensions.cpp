#include "foundation/MonoExtensions.h"

#include "board/GridHelpers.h"
#include "foundation/Temporary.h"
#include "platform/Engine.h"

void MonoExtensions::CallAction(const Component* host, const Action& action) {
  if (action && host && host->enabled()) action();
}

uint64_t MonoExtensions::CallActionDelayed(Component* host, Action action) {
  return CallActionDelayed(host, std::move(action), 0);
}

uint64_t MonoExtensions::CallActionDelayed(Component* host, Action action, float delay, bool realTime) {
  if (!host) return 0;
  Ref<Component> ref(host);
  return Engine::Get().Delay(
      host, delay, [ref, a = std::move(action)] { CallAction(ref.Get(), a); }, realTime);
}

void MonoExtensions::StopDelayedActions(const Component* host) { Engine::Get().CancelDelays(host); }

void MonoExtensions::DestroySelf(Object* object, float delay) {
  if (!object) return;
  if (delay <= 0) {
    Object::Destroy(object);
    return;
  }
  object->AddComponent<Temporary>()->SetLifespan(delay);
}

bool MonoExtensions::HasCell(HexPoint point) { return ToCell(point) != nullptr; }

Cell* MonoExtensions::ToCell(HexPoint point) { return cellLookup ? cellLookup(point) : nullptr; }

std::vector<Cell*> MonoExtensions::ToCells(const std::vector<HexPoint>& points) {
  std::vector<Cell*> out;
  for (HexPoint p : points)
    if (Cell* c = ToCell(p)) out.push_back(c);
  return out;
}

HexPoint MonoExtensions::NormalizeDir(HexPoint dir) { return GridHelpers::NormalizeDir(dir); }
HexPoint MonoExtensions::OppositeDir(HexPoint dir) { return GridHelpers::OppositeDir(dir); }
HexPoint MonoExtensions::GetOppositeDirection(HexPoint point) { return GridHelpers::GetOppositeDirection(point); }
std::vector<Direction> MonoExtensions::MainDirections() { return GridHelpers::MainDirections(); }
std::vector<HexPoint> MonoExtensions::GetMainDirs() { return GridHelpers::GetMainDirs(); }
