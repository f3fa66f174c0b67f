#pragma once
// The frame animator of every animated sprite: plays the frames of a named strip at a number of
// 60 Hz ticks per frame, looping or stopping on the last frame, optionally holding one frame
// longer and handing over to a queued next animation.
//
// It is not stepped frame by frame: the engine counts its frames and it catches up on them, in
// the same additions, when anything reads or changes it or the sprite it drives (see
// Engine::CatchUp). So everything it holds is reached through the methods below, which catch
// up first.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Handle.h"
#include "platform/SpriteRenderer.h"

class SimpleAnimator : public Component {
 public:
  // The sprite it draws on (set when it is made).
  Ref<SpriteRenderer> spriteRenderer;

  void Awake() override;
  // Plays the animation name unless code loaded an animation first.
  void Start() override;
  using CatchesUpWhenRead = SimpleAnimator;
  // The frames advance one by one (the same additions as one frame at a time); the sprite is
  // set once.
  void CatchUp(int64_t frames, float dt, float) override;
  bool DrivesBeyondItsTree() const override;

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
  void Unpause() { SetPaused(false); }
  void SetReverse();
  // How long one run of the animation takes (the lifetime of one-shot animation effects).
  float GetTotalAnimTime() const;

  // What it holds, as stepping every frame would have left it.
  const std::string& AnimName() const { return Current().animName_; }
  const std::string& NextAnim() const { return Current().nextSpriteAnim_; }
  const std::vector<const Sprite*>& Sprites() const { return Current().sprites_; }
  int Frame() const { return Current().frame_; }
  int TicksPerFrame() const { return Current().ticksPerFrame_; }
  bool Loops() const { return Current().loop_; }
  bool IsPaused() const { return Current().paused_; }
  // The animation Start plays (set when it is made).
  void SetAnimName(const std::string& name) { Live().animName_ = name; }
  void SetTicksPerFrame(int ticks) { Live().ticksPerFrame_ = ticks; }
  void SetLoop(bool loop) { Live().loop_ = loop; }
  void SetPaused(bool paused) { Live().paused_ = paused; }
  // Moves to a frame without showing it.
  void SetFrame(int frame) { Live().frame_ = frame; }
  // The time spent on the frame shown starts again.
  void RestartFrameTime() { Live().deltaTime_ = 0; }
  // Plays these sprites (null entries show nothing) in place of the strip's.
  void SetSprites(std::vector<const Sprite*> sprites) { Live().sprites_ = std::move(sprites); }

 private:
  // Caught up with the frames counted so far.
  SimpleAnimator& Live() {
    if (Engine* e = Engine::Current()) e->CatchUp(this);
    return *this;
  }
  const SimpleAnimator& Current() const { return const_cast<SimpleAnimator*>(this)->Live(); }

  // One frame of dt seconds. True when the frame moved.
  bool Advance(float dt);
  // The counting of one frame (of a running animation of two frames or more): whether the frame
  // stayed, moved on, or the queued next animation started (and showed its first frame).
  enum class Moved { No, Frame, NextAnim };
  // Frame times add up in floats; without a little slack a frame due now would slip to the next.
  static constexpr float kFrameSlack = 1e-5f;
  Moved Tick(float dt) {
    frameSeconds_ = float(ticksPerFrame_) / 60.f;
    deltaTime_ += dt;
    if (deltaTime_ + kFrameSlack < frameSeconds_) return Moved::No;
    deltaTime_ -= frameSeconds_;
    if (frame_ == frameToDuplicate_ && duplicateFrameCounter_ < numTimeDuplicateFrame_) {
      ++duplicateFrameCounter_;
    } else {
      ++frame_;
      duplicateFrameCounter_ = 1;
    }
    if (frame_ >= int(sprites_.size())) {
      if (!nextSpriteAnim_.empty()) {
        PlayNextAnim();
        return Moved::NextAnim;
      }
      frame_ = loop_ ? 0 : int(sprites_.size()) - 1;
    }
    return Moved::Frame;
  }
  void PlayNextAnim();
  // Shows a frame of the strip (up to date: shows need no catching up).
  void Show(int index);
  int RandomStartFrame() const;

  bool loop_ = true;
  int ticksPerFrame_ = 1;
  float frameSeconds_ = 0.1f;
  std::string animName_;
  std::vector<const Sprite*> sprites_;
  int frame_ = 0;
  float deltaTime_ = 0;
  int duplicateFrameCounter_ = 1;
  int numTimeDuplicateFrame_ = 1;
  int frameToDuplicate_ = -1;
  bool manualLoaded_ = false;
  std::string nextSpriteAnim_;
  int nextSpriteAnimTicksPerFrame_ = -1;
  bool paused_ = false;
};
