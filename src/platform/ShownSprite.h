#pragma once
// The sprite a sprite renderer shows. A frame animator that drives it catches up only when read
// (see Engine::CatchUp), so every read and write of the sprite first brings that driver up to
// date: what is read is what stepping every frame would show, and a sprite set from outside
// lands after the frames that went before it.
#include "platform/Handle.h"
#include "platform/Sprites.h"

class ShownSprite {
 public:
  ShownSprite() = default;
  // A copy would read without its driver; take the pointer instead.
  ShownSprite(const ShownSprite&) = delete;
  ShownSprite& operator=(const ShownSprite&) = delete;

  ShownSprite& operator=(const Sprite* s) {
    CatchUpDriver();
    sprite_ = s;
    return *this;
  }
  operator const Sprite*() const {
    CatchUpDriver();
    return sprite_;
  }
  const Sprite* operator->() const {
    CatchUpDriver();
    return sprite_;
  }
  const Sprite* Get() const {
    CatchUpDriver();
    return sprite_;
  }

  // The component that drives it from now on.
  void SetDriver(Handle driver) { driver_ = driver; }
  Handle Driver() const { return driver_; }

 private:
  void CatchUpDriver() const {
    if (driver_.index != 0) CatchUpDriverNow();
  }
  void CatchUpDriverNow() const;

  const Sprite* sprite_ = nullptr;
  Handle driver_;
};
