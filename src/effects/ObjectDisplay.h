#pragma once
// Lays scene objects out around a point (a cell's actors, a bar's pips, a popup's buttons) and
// lays them out again, at once or with a short move, whenever one comes or goes.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Tween.h"

enum class DisplayAllignment : int32_t {
  None = 0,
  Grid = 1,
  CenteredRowAndBelow = 2,
  CenteredRowsAndCols = 3,
  SpecialCenter = 4,
  FixedWidth = 5,
};

enum class RemoveAnim : int32_t {
  None = 0,
  Destroy = 1,
  UpAnimAndDestroy = 2,
  GoToCenterScreenAndDestroy = 3,
  MoveToTransformAndDestroy = 4,
};

// Displayed objects that want a say in their order (customSort).
class Sortable {
 public:
  virtual ~Sortable() = default;
  virtual int GetSortValue() const = 0;
};

// Displayed objects that must not be moved while their own animation is paused.
class AnimationPausable {
 public:
  virtual ~AnimationPausable() = default;
  virtual bool IsAnimationPaused() const = 0;
};

class ObjectDisplay : public Component {
 public:
  static constexpr float MIN_TWEEN_TIME = 0.0001f;

  // Parent of the objects; positions are local to it. Empty means this display's own object.
  Ref<Object> objectContainer;
  std::vector<Ref<Component>> displayObjects;
  std::vector<Vec3> storePositions;
  int cols = 3;
  float xOffset = 5;
  float yOffset = 6;
  float timeToUpdatePositions = 0.3f;  // kept for scene values; layouts take their time as an argument
  DisplayAllignment displayType = DisplayAllignment::Grid;
  bool customSort = false;
  std::map<uint64_t, TweenPtr> moveTweens;  // by the object's handle
  bool updateSortOrders = true;
  int currIndex = 1;

  // Objects destroyed elsewhere leave the count (they can no longer be shown).
  int Count() const;
  int NumItems() const { return Count(); }

  virtual void AddObject(Component* go, bool updateFast = false, float time = 0.3f);
  void RemoveObject(Component* mono, RemoveAnim removeProcess = RemoveAnim::None, float animDuration = 1,
                    Vec3 goToPosition = {});
  void UpdateObjectPositions(bool updateFast, float time);
  void CalculatePositions();
  std::vector<Vec3> GetCenteredGridPositions(int numRows, int numCols, bool centerVertically) const;
  // The object's move tween while it is contained and that tween plays, else none.
  TweenPtr GetMoveTween(const Component* mono) const;
  bool Contains(const Component* mono) const;
  void ClearAndDestroyAll();
  void RemoveOldestObject(RemoveAnim anim = RemoveAnim::None);
  void AnimationUnpaused() { UpdateObjectPositions(false, 0.3f); }
  int GetNextCenterAnimSortingIndex();

  // The live objects in display order.
  std::vector<Component*> Objects() const;
  template <class T>
  std::vector<T*> GetCastedList() const {
    std::vector<T*> out;
    for (Component* c : Objects()) out.push_back(dynamic_cast<T*>(c));
    return out;
  }

  Object* Container() const;

 protected:
  static uint64_t Key(const Component* c);
  void PruneDestroyed();
};
