/*
 * Moves its object by a fixed step each frame, doing nothing while the step is zero.
 */
#include "foundation/TemporarySpriteRenderer.h"

#include "platform/Object.h"

void TemporarySpriteRenderer::Awake() {
  // References already set are kept; only empty ones are looked up.
  if (!spriteRenderer) spriteRenderer = object()->GetComponent<SpriteRenderer>();
  if (!temporary) temporary = object()->GetComponent<Temporary>();
}

void TemporarySpriteRenderer::Update() {
  if (velocity == Vec3::Zero()) return;
  transform().SetPosition(transform().position() + velocity);
}
