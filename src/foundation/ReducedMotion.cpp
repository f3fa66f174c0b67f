/*
 * Keeps the flag in the Session, so Slide sees a change at its next call.
 */
#include "foundation/ReducedMotion.h"

#include "platform/Session.h"

namespace {
struct ReducedMotionChoice {
  bool on = false;
};
}  // namespace

bool& ReducedMotion::On() { return Session::Get().State<ReducedMotionChoice>().on; }
