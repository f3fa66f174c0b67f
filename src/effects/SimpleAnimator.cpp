#include "effects/SimpleAnimator.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Random.h"

namespace {
// Frame times add up in floats; without a little slack a frame due now would slip to the next.
constexpr float kFrameSlack = 1e-5f;
}  // namespace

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
  bool moved = false;
  for (int64_t i = 0; i < frames; ++i) {
    if (paused || sprites.size() < 2) break;
    moved |= Advance(dt, false);
  }
  if (moved) Show(frame);
}

bool SimpleAnimator::Advance(float dt, bool show) {
  if (paused || sprites.size() < 2) return false;
  frameSeconds = float(ticksPerFrame) / 60.f;
  deltaTime += dt;
  if (deltaTime + kFrameSlack < frameSeconds) return false;
  deltaTime -= frameSeconds;
  if (frame == frameToDuplicate && duplicateFrameCounter < numTimeDuplicateFrame) {
    ++duplicateFrameCounter;
  } else {
    ++frame;
    duplicateFrameCounter = 1;
  }
  if (frame >= int(sprites.size())) {
    if (!nextSpriteAnim.empty()) {
      if (nextSpriteAnimTicksPerFrame > 0) ticksPerFrame = nextSpriteAnimTicksPerFrame;
      std::string next = nextSpriteAnim;
      nextSpriteAnim.clear();
      nextSpriteAnimTicksPerFrame = -1;
      LoadNewAnim(next, false);
      return true;
    }
    frame = loop ? 0 : int(sprites.size()) - 1;
  }
  if (show) Show(frame);
  return true;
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

void SimpleAnimator::Show(int index) {
  SpriteRenderer* r = spriteRenderer.Get();
  if (!r || index < 0 || index >= int(sprites.size())) return;
  r->SetSprite(sprites[size_t(index)]);
}

int SimpleAnimator::RandomStartFrame() const {
  // Purely visual: the engine's generator, not the rules'.
  return Random::RangeInt(0, int(sprites.size()) - 1);
}
