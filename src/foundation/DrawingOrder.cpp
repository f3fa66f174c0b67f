/*
 * Shifts the sorting orders of the renderers under an object, either to a new base or by a fixed
 * amount. Lists of objects shown side by side build on the second: each is reset, then raised
 * according to its index. Renderers in dontAdjust keep their orders.
 */
#include "foundation/DrawingOrder.h"

#include <algorithm>

#include "foundation/SortingOrderObject.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Renderer.h"

namespace {
bool Listed(const std::vector<Renderer*>& list, const Renderer* r) {
  return std::find(list.begin(), list.end(), r) != list.end();
}
}  // namespace

void DrawingOrder::SetSortingOrders(Component* component, int baseValue, const std::vector<Renderer*>& dontAdjust) {
  if (!component) return;
  // Hidden parts are restacked too, so that they come back in the right place.
  auto renderers = component->object()->GetComponentsInChildren<Renderer>(true);
  // Excluded renderers go before the lowest order is sought, so they cannot set the base. If
  // nothing is left, that is logged as an error.
  std::erase_if(renderers, [&](Renderer* r) { return Listed(dontAdjust, r); });
  if (renderers.empty()) {
    Log::Error("No renderers to restack on " + component->object()->name);
    return;
  }
  std::stable_sort(renderers.begin(), renderers.end(),
                   [](Renderer* a, Renderer* b) { return a->sortingOrder < b->sortingOrder; });
  int lowest = renderers.front()->sortingOrder;
  // Orders 5, 7 and 12 with a baseValue of 100 become 100, 102 and 107.
  for (Renderer* r : renderers) r->sortingOrder = baseValue + r->sortingOrder - lowest;
  if (auto* s = dynamic_cast<SortingOrderObject*>(component)) s->CacheSortingOrders();
}

void DrawingOrder::AdjustSortingOrders(Object* object, int amount, const std::vector<Renderer*>& dontAdjust) {
  if (!object) return;
  for (Renderer* r : object->GetComponentsInChildren<Renderer>(true))
    if (!Listed(dontAdjust, r)) r->sortingOrder += amount;
}

void DrawingOrder::UpdateSortingOrderObjects(const std::vector<Component*>& list) {
  // An entry that is not a SortingOrderObject is skipped but still uses up its index, leaving a
  // gap of 20.
  for (size_t i = 0; i < list.size(); ++i)
    if (dynamic_cast<SortingOrderObject*>(list[i])) UpdateSortingOrderObject(list[i], int(i));
}

void DrawingOrder::UpdateSortingOrderObject(Component* item, int index) {
  auto* s = dynamic_cast<SortingOrderObject*>(item);
  if (!s) return;
  s->ResetSortingOrders();
  // Added on top of the orders the reset leaves, so the reset must come first. Index 3 adds 60,
  // and the box below becomes 2.5 deep.
  AdjustSortingOrders(item->object(), index * 20);
  if (auto* box = item->object()->GetComponent<BoxCollider2D>())
    box->size = Vec3{box->size.x, box->size.y, float(index) * 0.5f + 1};
}
