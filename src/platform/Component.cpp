/*
 * Turns a component on or off, running OnEnable or OnDisable only once it is awake on an active
 * object.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Object.h"

Transform& Component::transform() const { return object_->transform; }


void Component::SetEnabled(bool on) {
  if (on == enabled_) return;
  // Must precede the flag change: CatchUp discards frames of a disabled component, and would
  // credit disabled ones after enabling.
  if (kinds_ & ComponentKind::CatchesUpWhenRead)
    if (Engine* e = Engine::Current()) e->CatchUp(this);
  enabled_ = on;
  if (Engine* e = Engine::Current()) e->NoteSceneChanged();
  if (!object_ || destroyed_ || !object_->activeInHierarchy() || !awoken_) return;
  if (on && !onEnableCalled_) {
    // Set first, so that SetEnabled(false) inside OnEnable still runs OnDisable.
    onEnableCalled_ = true;
    OnEnable();
  } else if (!on && onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}
