#pragma once
// The frame animator of every animated sprite: plays the frames of a named strip at a number of
// 60 Hz ticks per frame, looping or stopping on the last frame, optionally holding one frame
// longer and handing over to a queued next animation.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Handle.h"
#include "platform/SpriteRenderer.h"

class SimpleAnimator : public Component {
 public:
  bool loop = true;
  int ticksPerFrame = 1;
  float frameSeconds = 0.1f;
  std::string animName;
  Ref<SpriteRenderer> spriteRenderer;
  std::vector<const Sprite*> sprites;
  int frame = 0;
  float deltaTime = 0;
  int duplicateFrameCounter = 1;
  int numTimeDuplicateFrame = 1;
  int frameToDuplicate = -1;
  bool manualLoaded = false;
  std::string nextSpriteAnim;
  int nextSpriteAnimTicksPerFrame = -1;
  bool paused = false;

  void Awake() override;
  // Plays animName unless code loaded an animation first.
  void Start() override;
  void Update() override {
    if (!paused && sprites.size() >= 2) Advance(Time::deltaTime());
  }
  // It only ever changes its own sprite (so the fast-forward need not ask it).
  using QuietForever = SimpleAnimator;
  int64_t QuietFrames(float, float) const override { return QUIET_FOREVER; }
  // The frames advance one by one (the same additions as Update); the sprite is set once.
  void CatchUp(int64_t frames, float dt, float) override;

  // An empty name does nothing. A random start never picks the last frame.
  void LoadNewAnim(const std::string& name, bool randomFrame = false);
  // Plays after the current animation runs out; its own ticks per frame when positive.
  void SetNextAnim(const std::string& name, int nextTicksPerFrame = -1);
  // Holds frameToDuplicate for numFrames frame times instead of one.
  void DuplicateFrame(int frameToDuplicate, int numFrames);
  void RandomFrame();
  void GoToDefaultFrame();
  // Shows sprite onFrame (when 0 or more), then stops advancing.
  void Pause(int onFrame = -1);
  void Unpause() { paused = false; }
  void SetReverse();
  // How long one run of the animation takes (the lifetime of one-shot animation effects).
  float GetTotalAnimTime() const;

 private:
  // One frame of dt seconds; shows the new frame unless show is false. True when the frame moved.
  bool Advance(float dt, bool show = true);
  // The counting of one frame (of a running animation of two frames or more): whether the frame
  // stayed, moved on, or the queued next animation started (and showed its first frame).
  enum class Moved { No, Frame, NextAnim };
  // Frame times add up in floats; without a little slack a frame due now would slip to the next.
  static constexpr float kFrameSlack = 1e-5f;
  Moved Tick(float dt) {
    frameSeconds = float(ticksPerFrame) / 60.f;
    deltaTime += dt;
    if (deltaTime + kFrameSlack < frameSeconds) return Moved::No;
    deltaTime -= frameSeconds;
    if (frame == frameToDuplicate && duplicateFrameCounter < numTimeDuplicateFrame) {
      ++duplicateFrameCounter;
    } else {
      ++frame;
      duplicateFrameCounter = 1;
    }
    if (frame >= int(sprites.size())) {
      if (!nextSpriteAnim.empty()) {
        PlayNextAnim();
        return Moved::NextAnim;
      }
      frame = loop ? 0 : int(sprites.size()) - 1;
    }
    return Moved::Frame;
  }
  void PlayNextAnim();
  void Show(int index) {
    SpriteRenderer* r = spriteRenderer.Get();
    if (!r || index < 0 || index >= int(sprites.size())) return;
    r->SetSprite(sprites[size_t(index)]);
  }
  int RandomStartFrame() const;
};
