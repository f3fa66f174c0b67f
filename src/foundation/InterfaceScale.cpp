/*
 * Turns the chosen percent into the scale drawn and then into the screen's half extents.
 * SetPercent filters its input through FromStored, so the record holds one of CHOICES, and the
 * limit Factor applies carries on into every half height and width.
 */
#include "foundation/InterfaceScale.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Session.h"

namespace {
struct InterfaceScaleChoice {
  int percent = InterfaceScale::DEFAULT_PERCENT;
};
}  // namespace

int InterfaceScale::Percent() { return Session::Get().State<InterfaceScaleChoice>().percent; }

void InterfaceScale::SetPercent(int percent) { Session::Get().State<InterfaceScaleChoice>().percent = FromStored(percent); }

int InterfaceScale::FromStored(int stored) {
  return std::find(CHOICES.begin(), CHOICES.end(), stored) != CHOICES.end() ? stored : DEFAULT_PERCENT;
}

float InterfaceScale::Factor() {
  const float chosen = float(Percent()) / 100.f;
  Engine* e = Engine::Current();
  if (!e || e->screenHeight <= 0 || e->screenWidth <= 0) return chosen;
  // In a square window at 150 %, 720 * 1 / 640 gives 1.125, which is drawn instead of 1.5. The
  // clamp needs chosen to be at least 1, as the smallest choice is.
  const float widest = 2 * BASE_HALF_HEIGHT * float(e->screenWidth) / float(e->screenHeight) / MIN_LAYOUT_WIDTH;
  return std::clamp(widest, 1.f, chosen);
}

float InterfaceScale::HalfWidth() {
  Engine* e = Engine::Current();
  if (!e || e->screenHeight <= 0) return HalfHeight() * 16.f / 9.f;
  return HalfHeight() * float(e->screenWidth) / float(e->screenHeight);
}

float InterfaceScale::LayoutHalfWidth() { return std::max(HalfWidth(), HalfHeight() * 4.f / 3.f); }
