/*
 * Works out centred offsets and finds the object behind a component.
 */
#include "foundation/ListHelpers.h"

#include "platform/Component.h"

std::vector<float> ListHelpers::GetElementPositions(int n, float spacing) {
  std::vector<float> out;
  if (n <= 0) return out;
  // With spacing 2, three elements give -2, 0, 2 and four give -3, -1, 1, 3.
  if (n % 2 == 1) {
    out.push_back(0);
    for (int i = 1; i <= n / 2; ++i) {
      out.insert(out.begin(), -float(i) * spacing);
      out.push_back(float(i) * spacing);
    }
  } else {
    for (int i = 1; i <= n / 2; ++i) {
      float a = float(i) * spacing - spacing / 2;
      out.insert(out.begin(), -a);
      out.push_back(a);
    }
  }
  return out;
}

Object* ListHelpers::ObjectOf(const Component* c) { return c ? c->object() : nullptr; }
