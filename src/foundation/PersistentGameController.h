#pragma once
// The anchor of the save store: the one object that survives every scene change.
#include "foundation/Singleton.h"

class PersistentGameController : public Singleton<PersistentGameController> {
 public:
  // Replaces the base creation step: marks the object to survive scene loads and leaves the
  // shutting-down flag alone.
  void Awake() override { object()->DontDestroyOnLoad(); }
};
