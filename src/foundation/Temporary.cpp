#include "foundation/Temporary.h"

#include "platform/Engine.h"

void Temporary::Update() {
  mLifespan -= Time::deltaTime();
  if (mLifespan > 0) return;
  if (!soundName.empty() && soundPlayer) soundPlayer(soundName);
  Object::Destroy(object());
}
