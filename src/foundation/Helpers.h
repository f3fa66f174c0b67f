#pragma once
// The names the whole game calls its helpers by. Each topic lives in a piece of its own, and
// Helpers derives from them all, so Helpers::X reaches each of them: the rules' draws
// (RulesRandom), lists, numbers, text, colours, the loop guard, making objects, drawing order,
// layers and cameras, the reminder text. Helpers itself keeps only the quitting flag.
#include "foundation/CameraHelpers.h"
#include "foundation/ColourHelpers.h"
#include "foundation/DrawingOrder.h"
#include "foundation/ListHelpers.h"
#include "foundation/LoopGuard.h"
#include "foundation/NumberHelpers.h"
#include "foundation/ObjectFactory.h"
#include "foundation/ReminderText.h"
#include "foundation/RulesRandom.h"
#include "foundation/TextHelpers.h"

class Helpers : public RulesRandom,
                public ListHelpers,
                public NumberHelpers,
                public TextHelpers,
                public ColourHelpers,
                public LoopGuard,
                public ObjectFactory,
                public DrawingOrder,
                public CameraHelpers,
                public ReminderText {
 public:
  // Set while the application is quitting; components skip destruction-time work then.
  static bool& isShuttingDown() { return Quitting().isShuttingDown; }

 private:
  struct State {
    bool isShuttingDown = false;
  };
  static State& Quitting();
};
