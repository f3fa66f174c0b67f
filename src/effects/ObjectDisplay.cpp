/*
 * Turns a list of components into a list of local positions, one per list index, and moves each
 * component to its own. Adding or removing one changes displayObjects and then runs
 * UpdateObjectPositions, which drops dead references, sorts if asked, refills storePositions and
 * replaces the running moves. The list holds references that can go empty when an object is
 * destroyed elsewhere, so the code prunes or tests them before use. moveTweens is keyed by handle
 * and not by pointer, so its entries can be cleaned up after their object has gone.
 */
#include "effects/ObjectDisplay.h"

#include <algorithm>
#include <cmath>

#include "foundation/Helpers.h"
#include "foundation/MonoExtensions.h"

// The index fills the high 32 bits and the generation the low 32, so the same index with another
// generation gives another key. Index 3, generation 2 becomes 0x0000000300000002.
uint64_t ObjectDisplay::Key(const Component* c) {
  Handle h = c->GetHandle();
  return (uint64_t(h.index) << 32) | h.generation;
}

Object* ObjectDisplay::Container() const {
  Object* c = objectContainer.Get();
  return c ? c : object();
}

int ObjectDisplay::Count() const {
  int n = 0;
  for (auto& r : displayObjects)
    if (r) ++n;
  return n;
}

std::vector<Component*> ObjectDisplay::Objects() const {
  std::vector<Component*> out;
  for (auto& r : displayObjects)
    if (Component* c = r.Get()) out.push_back(c);
  return out;
}

void ObjectDisplay::PruneDestroyed() {
  std::erase_if(displayObjects, [](const Ref<Component>& r) { return !r; });
  // Entries of finished moves go too, so an object at rest may have no entry; lookups must allow
  // for that.
  std::erase_if(moveTweens, [](const auto& kv) { return !kv.second || !kv.second->IsActive(); });
}

bool ObjectDisplay::Contains(const Component* mono) const {
  if (!mono) return false;
  for (auto& r : displayObjects)
    if (r.Get() == mono) return true;
  return false;
}

// A new object joins at the end and gets the last place unless customSort moves it. Adding one
// that is already listed still lays everything out again.
void ObjectDisplay::AddObject(Component* go, bool updateFast, float time) {
  if (!go) return;
  moveTweens.try_emplace(Key(go), nullptr);
  // Listed twice, one object would hold two places and leave a ghost behind when removed.
  if (!Contains(go)) displayObjects.emplace_back(go);
  UpdateObjectPositions(updateFast, time);
}

TweenPtr ObjectDisplay::GetMoveTween(const Component* mono) const {
  if (!Contains(mono)) return nullptr;
  auto it = moveTweens.find(Key(mono));
  if (it == moveTweens.end() || !it->second || !it->second->IsPlaying()) return nullptr;
  return it->second;
}

// The object leaves the list before its exit animation starts, so the others close the gap while
// it is still on its way out. With RemoveAnim::None it stays alive and keeps its parent; the
// caller decides what becomes of it.
void ObjectDisplay::RemoveObject(Component* mono, RemoveAnim removeProcess, float animDuration, Vec3 goToPosition) {
  if (!Contains(mono)) return;
  auto it = moveTweens.find(Key(mono));
  if (it != moveTweens.end()) {
    // A layout move still running would pull against the exit animation for the same position.
    if (it->second) it->second->Kill();
    moveTweens.erase(it);
  }
  displayObjects.erase(std::find_if(displayObjects.begin(), displayObjects.end(),
                                    [mono](const Ref<Component>& r) { return r.Get() == mono; }));
  Object* o = mono->object();
  Transform& t = o->transform;
  switch (removeProcess) {
    case RemoveAnim::Destroy:
      // Neither o nor t may be used after this.
      Object::DestroyImmediate(o);
      break;
    case RemoveAnim::UpAnimAndDestroy:
      Tweens::MoveLocalY(t, t.localPosition.y + 5, animDuration);
      MonoExtensions::DestroySelf(o, animDuration);
      break;
    case RemoveAnim::GoToCenterScreenAndDestroy: {
      // Each removal takes the next index, so pictures that meet in the centre get different
      // sorting offsets, from 0 to 500 in steps of 50.
      int index = GetNextCenterAnimSortingIndex();
      Helpers::AdjustSortingOrders(o, index * 50);
      Vec3 center = Helpers::GetUICameraCenterPosition();
      // Only x and y go to the centre; the object keeps its own depth.
      center.z = t.position().z;
      Tweens::Move(t, center, animDuration / 2);
      Tweens::Scale(t, t.localScale.x * 2, animDuration / 2);
      // The first half of animDuration moves and grows the object, and the shake waits for the
      // second half.
      Tweens::ShakeRotation(t, 0.5f, Vec3{0, 0, 5}, 45, 90)->SetDelay(animDuration / 2);
      MonoExtensions::DestroySelf(o, animDuration);
      break;
    }
    case RemoveAnim::MoveToTransformAndDestroy:
      Tweens::Move(t, goToPosition, animDuration);
      MonoExtensions::DestroySelf(o, animDuration);
      break;
    case RemoveAnim::None:
    default:
      break;
  }
  UpdateObjectPositions(false, 0.3f);
}

// Empties the display without a new layout. Moves are killed first, while the transforms they
// drive still exist.
void ObjectDisplay::ClearAndDestroyAll() {
  for (auto& [key, tween] : moveTweens)
    if (tween) tween->Kill();
  moveTweens.clear();
  for (auto& r : displayObjects)
    if (Component* c = r.Get()) Object::Destroy(c->object());
  displayObjects.clear();
}

void ObjectDisplay::RemoveOldestObject(RemoveAnim anim) {
  // After this the front reference is live, so RemoveObject gets a real component.
  PruneDestroyed();
  if (displayObjects.empty()) return;
  RemoveObject(displayObjects.front().Get(), anim, 1, Vec3{});
}

// Cycles through 0 to 10. As currIndex starts at 1, the first call returns 2; after 10 comes 0.
int ObjectDisplay::GetNextCenterAnimSortingIndex() {
  currIndex = currIndex >= 10 ? 0 : currIndex + 1;
  return currIndex;
}

void ObjectDisplay::UpdateObjectPositions(bool updateFast, float time) {
  // A destroyed object has no place to go; it would otherwise hold a position forever.
  PruneDestroyed();
  if (customSort) {
    // Objects that are not Sortable count as 0, and the stable sort keeps equal values in their
    // existing order.
    std::stable_sort(displayObjects.begin(), displayObjects.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      auto* sa = dynamic_cast<Sortable*>(a.Get());
      auto* sb = dynamic_cast<Sortable*>(b.Get());
      return (sa ? sa->GetSortValue() : 0) < (sb ? sb->GetSortValue() : 0);
    });
  }
  CalculatePositions();
  // All old moves stop before new ones start, since every place may have changed. The emptied
  // entries are refilled below or dropped by the next prune.
  for (auto& [key, tween] : moveTweens)
    if (tween) {
      tween->Kill();
      tween = nullptr;
    }
  Transform& container = Container()->transform;
  std::vector<Component*> objects = Objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    Component* c = objects[i];
    Transform& t = c->transform();
    if (t.parent() != &container) t.SetParent(&container, true);
    // A paused object keeps its index, so its place stays free for it; AnimationUnpaused runs the
    // layout again to send it there.
    if (auto* p = dynamic_cast<AnimationPausable*>(c); p && p->IsAnimationPaused()) continue;
    // A layout with fewer places than objects (an overfull grid, no layout) leaves the rest be.
    if (i >= storePositions.size()) continue;
    float duration = updateFast ? 0.f : time;
    // updateFast makes the duration 0, which lands here and sets the position at once without a
    // tween.
    if (duration < MIN_TWEEN_TIME) {
      t.localPosition = storePositions[i];
    } else {
      moveTweens[Key(c)] = Tweens::MoveLocal(t, storePositions[i], duration);
    }
  }
  if (updateSortOrders) Helpers::UpdateSortingOrderObjects(objects);
}

// Fills storePositions for the current live count; index i belongs to the i-th live object, so the
// order of the entries matters.
void ObjectDisplay::CalculatePositions() {
  storePositions.clear();
  const int n = Count();
  const float X = xOffset, Y = yOffset;
  // Keeps the row divisions below from dividing by zero when cols is 0 or less.
  const int safeCols = std::max(1, cols);
  switch (displayType) {
    case DisplayAllignment::Grid:
      // The grid ignores the count and lays out 100 rows. With 3 columns and offsets 5 and 6,
      // index 4 falls in row 1, column 1, at (5, -6).
      for (int r = 0; r < 100; ++r)
        for (int c = 0; c < cols; ++c) storePositions.push_back(Vec3{float(c) * X, -float(r) * Y, 0});
      break;
    case DisplayAllignment::CenteredRowAndBelow:
      // The division rounds up: 7 objects in 3 columns give (7 + 2) / 3 = 3 rows.
      storePositions = GetCenteredGridPositions((n + safeCols - 1) / safeCols, safeCols, false);
      break;
    case DisplayAllignment::CenteredRowsAndCols:
      storePositions = GetCenteredGridPositions((n + safeCols - 1) / safeCols, safeCols, true);
      break;
    case DisplayAllignment::FixedWidth: {
      if (n == 0) break;
      // Here xOffset is a width shared by all the objects, not a gap. With X = 12 and cols = 3,
      // four objects are spaced by 3; two would be spaced by 6, halved to 3 because the row is not
      // full.
      float spacing = X / float(n);
      if (n < cols) spacing /= 2;
      for (float x : Helpers::GetElementPositions(n, spacing)) storePositions.push_back(Vec3{x, 0, 0});
      break;
    }
    case DisplayAllignment::SpecialCenter: {
      const float d = X / 2, h = Y / 2;
      // Patterns for one to nine objects, listed row by row from the top.
      switch (n) {
        case 1: storePositions = {{0, 0}}; break;
        case 2: storePositions = {{-d, 0}, {d, 0}}; break;
        case 3: storePositions = {{0, h}, {-d, -h}, {d, -h}}; break;
        case 4: storePositions = {{-d, h}, {d, h}, {-d, -h}, {d, -h}}; break;
        case 5: storePositions = {{-X, h}, {0, h}, {X, h}, {-d, -h}, {d, -h}}; break;
        case 6: storePositions = {{-d, Y}, {d, Y}, {-d, 0}, {d, 0}, {-d, -Y}, {d, -Y}}; break;
        // The middle rows of seven to nine are spaced by Y, not X.
        case 7: storePositions = {{-X, Y}, {X, Y}, {-Y, 0}, {0, 0}, {Y, 0}, {-X, -Y}, {X, -Y}}; break;
        case 8: storePositions = {{-X, Y}, {X, Y}, {-Y, 0}, {0, h}, {Y, 0}, {0, -h}, {-X, -Y}, {X, -Y}}; break;
        case 9:
          storePositions = {{-X, Y}, {0, Y}, {X, Y}, {-Y, 0}, {0, 0}, {Y, 0}, {-X, -Y}, {0, -Y}, {X, -Y}};
          break;
        default: {
          // Ten or more go into a nearly square grid: 10 gives 4 columns and 3 rows. An empty
          // display also comes here, with 0 columns, hence the guard on the division.
          int columns = int(std::ceil(std::sqrt(double(n))));
          int rows = columns > 0 ? (n + columns - 1) / columns : 0;
          storePositions = GetCenteredGridPositions(rows, columns, true);
          break;
        }
      }
      break;
    }
    case DisplayAllignment::None:
    default:
      break;
  }
}

// Returns one place per live object when the rows suffice. Seven objects in 3 columns leave 7, 4,
// then 1 at the row starts, so the last row gets a single centred place.
std::vector<Vec3> ObjectDisplay::GetCenteredGridPositions(int numRows, int numCols, bool centerVertically) const {
  std::vector<Vec3> out;
  int remaining = Count();
  std::vector<float> xs = Helpers::GetElementPositions(numCols, xOffset);
  std::vector<float> ys = Helpers::GetElementPositions(numRows, -yOffset);
  if (numRows <= 0) return out;
  for (int r = 0; r < numRows; ++r) {
    if (remaining < numCols) {
      // The short row is centred on its own; only once.
      xs = Helpers::GetElementPositions(remaining, xOffset);
      // A number too large for the test above to succeed again in the rows that follow.
      remaining = 9999;
    }
    // Without vertical centring the first row stays at y = 0 and further rows go down from it.
    float y = centerVertically ? ys[size_t(r)] : -float(r) * yOffset;
    for (int c = 0; c < numCols && c < int(xs.size()); ++c) out.push_back(Vec3{xs[size_t(c)], y, 0});
    remaining -= numCols;
  }
  return out;
}
