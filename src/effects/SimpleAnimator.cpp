/*
 * Steps a frame index through a strip of sprites by elapsed time and puts the resulting sprite on
 * the renderer. Frames are counted in CatchUp, and the methods that change state call Live first,
 * so time already passed is played under the old settings before the new ones apply. A queued
 * animation takes over when the index runs past the end of the strip.
 */
#include "effects/SimpleAnimator.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Random.h"

void SimpleAnimator::Awake() {
  if (!spriteRenderer) spriteRenderer = object()->GetComponent<SpriteRenderer>();
}

void SimpleAnimator::Start() {
  // From its first frame on, a read of its sprite brings it up to date.
  if (SpriteRenderer* r = spriteRenderer.Get()) r->sprite.SetDriver(GetHandle());
  // An animation loaded before Start stays; the default name would otherwise replace it.
  if (!manualLoaded_) LoadNewAnim(animName_, false);
}

bool SimpleAnimator::DrivesBeyondItsTree() const {
  SpriteRenderer* r = spriteRenderer.Get();
  return r && !r->object()->IsDestroyed();
}

// An index outside the strip leaves the present sprite in place. frame_ is not touched.
void SimpleAnimator::Show(int index) {
  SpriteRenderer* r = spriteRenderer.Get();
  if (!r || index < 0 || index >= int(sprites_.size())) return;
  r->sprite = sprites_[size_t(index)];
  r->sprite.SetDriver(GetHandle());
}

void SimpleAnimator::LoadNewAnim(const std::string& name, bool randomFrame) {
  if (name.empty()) return;
  Live();
  animName_ = name;
  manualLoaded_ = true;
  sprites_ = Sprites::GetStrip(name);
  frame_ = randomFrame ? RandomStartFrame() : 0;
  frameSeconds_ = float(ticksPerFrame_) / 60.f;
  Show(0);
}

void SimpleAnimator::CatchUp(int64_t frames, float dt, float) {
  if (paused_ || sprites_.size() < 2 || frames <= 0) return;
  bool moved = false;
  if (nextSpriteAnim_.empty() && frameToDuplicate_ < 0) {
    // The common case, a strip with no frame held longer and nothing queued after it, counted in
    // locals: the same additions in the same order as Tick, frame after frame.
    const float seconds = float(ticksPerFrame_) / 60.f;
    const int count = int(sprites_.size());
    float elapsed = deltaTime_;
    int shown = frame_;
    for (int64_t i = 0; i < frames; ++i) {
      elapsed += dt;
      if (elapsed + kFrameSlack < seconds) continue;
      // The remainder is kept, so rounding does not add up to a slower animation. At 6 ticks a
      // frame lasts 0.1 seconds.
      elapsed -= seconds;
      moved = true;
      if (++shown >= count) shown = loop_ ? 0 : count - 1;
    }
    frameSeconds_ = seconds;
    deltaTime_ = elapsed;
    frame_ = shown;
    if (moved) duplicateFrameCounter_ = 1;
  } else {
    for (int64_t i = 0; i < frames; ++i) {
      // Tick may have started a queued animation of fewer than two frames, so this is tested again
      // each time.
      if (paused_ || sprites_.size() < 2) break;
      moved |= Tick(dt) != Moved::No;
    }
  }
  if (moved) Show(frame_);
}

void SimpleAnimator::PlayNextAnim() {
  if (nextSpriteAnimTicksPerFrame_ > 0) ticksPerFrame_ = nextSpriteAnimTicksPerFrame_;
  // Copied because the queue is cleared before the load; otherwise the same animation would stay
  // queued.
  std::string next = nextSpriteAnim_;
  nextSpriteAnim_.clear();
  nextSpriteAnimTicksPerFrame_ = -1;
  LoadNewAnim(next, false);
}

void SimpleAnimator::SetNextAnim(const std::string& name, int nextTicksPerFrame) {
  Live();
  nextSpriteAnim_ = name;
  nextSpriteAnimTicksPerFrame_ = nextTicksPerFrame;
}

// With numFrames 3 the counter goes 1, 2, 3 before the frame moves on. A negative frameToHold
// matches no strip index.
void SimpleAnimator::DuplicateFrame(int frameToHold, int numFrames) {
  Live();
  frameToDuplicate_ = frameToHold;
  numTimeDuplicateFrame_ = numFrames;
  duplicateFrameCounter_ = 1;
}

void SimpleAnimator::RandomFrame() {
  Live();
  frame_ = RandomStartFrame();
  Show(frame_);
}

void SimpleAnimator::GoToDefaultFrame() {
  Live();
  Show(0);
}

// Showing onFrame leaves frame_ alone, so unpausing goes on from where the count stood.
void SimpleAnimator::Pause(int onFrame) {
  Live();
  if (onFrame >= 0) Show(onFrame);
  paused_ = true;
}

// The index stays while the strip turns round: in a strip of 4, index 1 now shows what was sprite
// 2.
void SimpleAnimator::SetReverse() {
  Live();
  std::reverse(sprites_.begin(), sprites_.end());
  Show(frame_);
}

float SimpleAnimator::GetTotalAnimTime() const {
  const SimpleAnimator& a = Current();
  // The held frame counts numTimeDuplicateFrame_ times and the others once: 8 sprites, one held
  // for 3, at 0.1 seconds give 0.1 × 10 = 1 second.
  return a.frameSeconds_ * float(a.numTimeDuplicateFrame_ + int(a.sprites_.size()) - 1);
}

int SimpleAnimator::RandomStartFrame() const {
  // Purely visual: the engine's generator, not the rules'.
  return Random::RangeInt(0, int(sprites_.size()) - 1);
}
