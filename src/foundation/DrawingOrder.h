#pragma once
// Drawing order: restacking the renderers under an object, and objects shown side by side.
#include <vector>

class Component;
class Object;
class Renderer;

class DrawingOrder {
 public:
  // The lowest order under the component's object becomes baseValue, the others keep their
  // distance to it.
  static void SetSortingOrders(Component* component, int baseValue, const std::vector<Renderer*>& dontAdjust = {});
  static void AdjustSortingOrders(Object* object, int amount, const std::vector<Renderer*>& dontAdjust = {});
  // Objects shown side by side are drawn in list order, 20 orders apart; later ones pick first.
  static void UpdateSortingOrderObjects(const std::vector<Component*>& list);
  static void UpdateSortingOrderObject(Component* item, int index);
};
