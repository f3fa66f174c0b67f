#include "effects/SimpleAnimator.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Random.h"

void SimpleAnimator::Awake() {
  if (!spriteRenderer) spriteRenderer = object()->GetComponent<SpriteRenderer>();
}

void SimpleAnimator::Start() {
  if (!manualLoaded) LoadNewAnim(animName, false);
}

void SimpleAnimator::LoadNewAnim(const std::string& name, bool randomFrame) {
  if (name.empty()) return;
  animName = name;
  manualLoaded = true;
  sprites = Sprites::GetStrip(name);
  frame = randomFrame ? RandomStartFrame() : 0;
  frameSeconds = float(ticksPerFrame) / 60.f;
  Show(0);
}

void SimpleAnimator::CatchUp(int64_t frames, float dt, float) {
  if (paused || sprites.size() < 2 || frames <= 0) return;
  bool moved = false;
  if (nextSpriteAnim.empty() && frameToDuplicate < 0) {
    // The common case, a strip with no frame held longer and nothing queued after it, counted in
    // locals: the same additions in the same order as Tick, frame after frame.
    const float seconds = float(ticksPerFrame) / 60.f;
    const int count = int(sprites.size());
    float elapsed = deltaTime;
    int shown = frame;
    for (int64_t i = 0; i < frames; ++i) {
      elapsed += dt;
      if (elapsed + kFrameSlack < seconds) continue;
      elapsed -= seconds;
      moved = true;
      if (++shown >= count) shown = loop ? 0 : count - 1;
    }
    frameSeconds = seconds;
    deltaTime = elapsed;
    frame = shown;
    if (moved) duplicateFrameCounter = 1;
  } else {
    for (int64_t i = 0; i < frames; ++i) {
      if (paused || sprites.size() < 2) break;
      moved |= Tick(dt) != Moved::No;
    }
  }
  if (moved) Show(frame);
}

bool SimpleAnimator::Advance(float dt, bool show) {
  if (paused || sprites.size() < 2) return false;
  Moved m = Tick(dt);
  if (m == Moved::No) return false;
  if (show && m == Moved::Frame) Show(frame);
  return true;
}

void SimpleAnimator::PlayNextAnim() {
  if (nextSpriteAnimTicksPerFrame > 0) ticksPerFrame = nextSpriteAnimTicksPerFrame;
  std::string next = nextSpriteAnim;
  nextSpriteAnim.clear();
  nextSpriteAnimTicksPerFrame = -1;
  LoadNewAnim(next, false);
}

void SimpleAnimator::SetNextAnim(const std::string& name, int nextTicksPerFrame) {
  nextSpriteAnim = name;
  nextSpriteAnimTicksPerFrame = nextTicksPerFrame;
}

void SimpleAnimator::DuplicateFrame(int frameToHold, int numFrames) {
  frameToDuplicate = frameToHold;
  numTimeDuplicateFrame = numFrames;
  duplicateFrameCounter = 1;
}

void SimpleAnimator::RandomFrame() {
  frame = RandomStartFrame();
  Show(frame);
}

void SimpleAnimator::GoToDefaultFrame() { Show(0); }

void SimpleAnimator::Pause(int onFrame) {
  if (onFrame >= 0) Show(onFrame);
  paused = true;
}

void SimpleAnimator::SetReverse() {
  std::reverse(sprites.begin(), sprites.end());
  Show(frame);
}

float SimpleAnimator::GetTotalAnimTime() const {
  return frameSeconds * float(numTimeDuplicateFrame + int(sprites.size()) - 1);
}

int SimpleAnimator::RandomStartFrame() const {
  // Purely visual: the engine's generator, not the rules'.
  return Random::RangeInt(0, int(sprites.size()) - 1);
}
