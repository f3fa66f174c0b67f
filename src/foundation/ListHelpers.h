#pragma once
// List helpers: every value of an enumeration, cyclic steps, index checks, destroying the objects
// of a list of handles, centred offsets. Nothing here draws from the rules' generator.
#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

#include "foundation/EnumValues.h"
#include "foundation/NumberHelpers.h"
#include "platform/Handle.h"
#include "platform/Object.h"

class Component;

class ListHelpers {
 public:
  // Ascending numeric order; without the lowest value when removeNone.
  template <class T>
  static std::vector<T> GetAllEnumTypes(bool removeNone) {
    std::vector<T> out(std::begin(EnumValues<T>::all), std::end(EnumValues<T>::all));
    std::sort(out.begin(), out.end(), [](T a, T b) {
      using U = std::underlying_type_t<T>;
      return static_cast<U>(a) < static_cast<U>(b);
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    if (removeNone && !out.empty()) out.erase(out.begin());
    return out;
  }

  // Cyclic steps through a list; the first element when current is not in it.
  template <class T>
  static T GetNextElement(const std::vector<T>& list, const T& current) {
    return StepElement(list, current, 1);
  }
  template <class T>
  static T GetPrevElement(const std::vector<T>& list, const T& current) {
    return StepElement(list, current, -1);
  }
  template <class T>
  static bool HasIndex(const std::vector<T>& list, int i) {
    // A negative index is not in the list either; callers index with it right after asking.
    return i >= 0 && i < int(list.size());
  }
  // Destroys the scene object of every element that still exists, then empties the list.
  template <class T>
  static void ClearAndDestroyList(std::vector<Ref<T>>& list) {
    for (auto& r : list)
      if (T* t = r.Get()) Object::Destroy(ObjectOf(t));
    list.clear();
  }
  // Offsets that centre n elements on 0.
  static std::vector<float> GetElementPositions(int n, float spacing);

 private:
  static Object* ObjectOf(Object* o) { return o; }
  static Object* ObjectOf(const Component* c);

  template <class T>
  static T StepElement(const std::vector<T>& list, const T& current, int step) {
    if (list.empty() || list.size() == 1) return current;
    auto it = std::find(list.begin(), list.end(), current);
    if (it == list.end()) return list.front();
    int i = int(it - list.begin());
    return list[size_t(NumberHelpers::mod(i + step, int(list.size())))];
  }
};
