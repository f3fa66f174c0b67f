#pragma once
// The rules' draws: ranges and choices, every one from the live Session's generator, so that a
// match is a pure function of its seed, the stored values and the input.
#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/RulesGeneratorRef.h"

class RulesRandom {
 public:
  // The one generator behind every draw of the rules (the live Session's).
  static constexpr RulesGeneratorRef rng{};
  // The last unit value drawn by RandomFloatFromRangeInclusive.
  static float next();

  // min when min >= max (no draw); otherwise uniform in [min, max).
  static int RandomIntFromRange(int min, int max);
  static int RandomIntFromRangeInclusive(int min, int max) { return RandomIntFromRange(min, max + 1); }
  static float RandomFloatFromRangeInclusive(float min, float max);

  // The list must not be empty.
  template <class T>
  static T RandomElement(std::vector<T>& list, bool remove = false) {
    int i = RandomIntFromRange(0, int(list.size()));
    T element = list[size_t(i)];
    if (remove) {
      auto it = std::find(list.begin(), list.end(), element);
      if (it != list.end()) list.erase(it);
    }
    return element;
  }
  template <class T>
  static T PopRandom(std::vector<T>& list) {
    return RandomElement(list, true);
  }
  // The list must not be empty.
  template <class T>
  static T PopFirst(std::vector<T>& list, bool shuffle = false) {
    if (shuffle) Shuffle(list);
    T element = list.front();
    list.erase(list.begin());
    return element;
  }
  // One draw per step, from the back of the list to the front.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    int i = int(list.size());
    while (i > 1) {
      int j = RandomIntFromRange(0, i);
      --i;
      std::swap(list[size_t(j)], list[size_t(i)]);
    }
  }

 private:
  struct State {
    float next = 0;
  };
  static State& Draws();
};
