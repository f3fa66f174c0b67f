/*
 * Hands out a writable reference to a flag kept in the Session, off by default.
 */
#include "foundation/ColorBlindSafe.h"

#include "platform/Session.h"

namespace {
struct ColorBlindSafeChoice {
  bool on = false;
};
}  // namespace

bool& ColorBlindSafe::On() { return Session::Get().State<ColorBlindSafeChoice>().on; }
