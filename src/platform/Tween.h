#pragma once
// Our tween engine: value tweens with easing, delays, loops (restart and yo-yo), completion
// callbacks, play forward and backwards, sequences of tweens, intervals and callbacks that can be
// paused, resumed and killed, shakes and Catmull-Rom paths, and killing by target.
//
// A tween is owned by the engine's TweenEngine and handed out as a shared pointer. A tween linked
// to a scene object dies silently (no callbacks) when that object is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Ease.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class Object;
class Transform;
class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops: how many passes; -1 repeats forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetAutoKill(bool autoKill);
  Tween& SetRealTime(bool realTime);
  Tween& SetSpeed(float speed);
  Tween& SetTarget(const void* target);
  Tween& SetLink(Object* object);
  Tween& OnComplete(Callback cb);
  Tween& OnStepComplete(Callback cb);
  Tween& OnUpdate(Callback cb);
  Tween& OnKill(Callback cb);
  // Its callbacks change only what is shown (a typewriter's letters), never what the game holds,
  // so the harness's fast-forward does not stop for them.
  Tween& SetCosmetic(bool cosmetic);
  bool IsCosmetic() const { return cosmetic_; }

  void Play();
  void Pause();
  void PlayForward();
  void PlayBackwards();
  void Restart();
  // Jumps to the end (callbacks of sequences crossed on the way run) and completes.
  void Complete();
  void Kill(bool complete = false);
  void Goto(float fullPosition, bool andPlay = false);

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return playing_ && !killed_; }
  bool IsComplete() const { return complete_; }
  bool IsBackwards() const { return backwards_; }
  bool IsInSequence() const { return inSequence_; }
  float Duration(bool includeLoops = true) const;
  float Elapsed() const { return position_; }
  int CompletedLoops() const;
  const void* Target() const { return target_; }
  // Whether this tween, or a tween of this sequence, drives the target.
  virtual bool Drives(const void* target) const { return target_ == target; }
  Ease GetEase() const { return ease_; }

  // Engine use: advances by one frame.
  void Advance(float dt, float unscaledDt);
  bool LinkAlive() const;
  bool UsesRealTime() const { return realTime_; }

 protected:
  friend class Sequence;
  friend class TweenEngine;
  // Captures start values the first time the tween plays.
  virtual void Startup() {}
  // Shows the tween at local time t (0..duration) of one pass; prev is the last shown local time
  // (-1 before the first show). Tweeners apply their eased value; sequences drive their items.
  virtual void ShowLocal(float t, float prev);
  virtual void ApplyEased(float /*eased*/) {}
  // Sequences reset their items before a restarted pass.
  virtual void Rewind() {}
  void ShowAt(float fullPosition);
  void FinishIfAtEnd();

  float duration_ = 0;
  Ease ease_ = kDefaultEase;
  float delay_ = 0;
  float delayLeft_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool autoKill_ = true;
  bool realTime_ = false;
  float speed_ = 1;
  const void* target_ = nullptr;
  Handle link_;
  bool hasLink_ = false;

  float position_ = 0;  // over all passes
  float lastLocal_ = -1;
  int lastLoop_ = 0;
  bool started_ = false;
  bool playing_ = true;
  bool backwards_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool inSequence_ = false;
  bool cosmetic_ = false;

  Callback onComplete_, onStepComplete_, onUpdate_, onKill_;
};

// A tween of one value: a getter (read at start) and a setter.
template <class V>
class ValueTween : public Tween {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;
  ValueTween(Getter getter, Setter setter, V end, float duration) : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    duration_ = duration;
  }
  // Start from this value instead of the current one.
  ValueTween& From(V from) {
    from_ = from;
    hasFrom_ = true;
    return *this;
  }
  // The end value is an offset from the start value.
  ValueTween& Relative() {
    relative_ = true;
    return *this;
  }

 protected:
  void Startup() override {
    if (!hasFrom_) from_ = getter_ ? getter_() : V{};
    if constexpr (requires(V a) { a + a; }) {
      if (relative_) end_ = from_ + end_;
    }
    relative_ = false;
  }
  void ApplyEased(float e) override {
    if (setter_) setter_(Lerp(from_, end_, e));
  }

 private:
  Getter getter_;
  Setter setter_;
  V from_{};
  V end_{};
  bool hasFrom_ = false;
  bool relative_ = false;
};

// Shakes a vector value around its start: random points with falling strength, back at the start.
class ShakeTween : public Tween {
 public:
  ShakeTween(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, float duration, Vec3 strength,
             int vibrato, float randomness, bool fadeOut);

 protected:
  void Startup() override;
  void ApplyEased(float e) override;

 private:
  std::function<Vec3()> getter_;
  std::function<void(const Vec3&)> setter_;
  Vec3 strength_;
  int vibrato_ = 10;
  float randomness_ = 90;
  bool fadeOut_ = true;
  Vec3 base_;
  std::vector<Vec3> points_;
};

// Moves along a Catmull-Rom curve through the waypoints, starting at the current value.
class PathTween : public Tween {
 public:
  PathTween(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, std::vector<Vec3> waypoints,
            float duration);
  static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

 protected:
  void Startup() override;
  void ApplyEased(float e) override;

 private:
  std::function<Vec3()> getter_;
  std::function<void(const Vec3&)> setter_;
  std::vector<Vec3> waypoints_;
  std::vector<Vec3> points_;
  std::vector<float> cumulative_;
};

// A timeline of tweens, intervals and callbacks.
class Sequence : public Tween {
 public:
  Sequence& Append(TweenPtr tween);
  Sequence& Join(TweenPtr tween);
  Sequence& Insert(float at, TweenPtr tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback cb);
  Sequence& InsertCallback(float at, Callback cb);
  Sequence& PrependInterval(float seconds);

 public:
  bool Drives(const void* target) const override;

 protected:
  void ShowLocal(float t, float prev) override;
  void Rewind() override;

 private:
  struct Item {
    float start = 0;
    TweenPtr tween;  // null for a callback
    Callback callback;
  };
  void Adopt(const TweenPtr& t);
  std::vector<Item> items_;
  float lastAppendStart_ = 0;
  // The first behind_ items lie wholly behind the position behindAt_ (an item's tween keeps the
  // length it had when it joined).
  size_t behind_ = 0;
  float behindAt_ = 0;
  uint32_t shifts_ = 0;  // PrependInterval calls
};

class TweenEngine {
 public:
  void Add(const TweenPtr& tween);
  // True when some tween called back (completion, step, update, kill or a sequence's callback).
  bool Update(float dt, float unscaledDt);
  // Run once before the first callback of an Update (the fast-forward catches up with it).
  std::function<void()> beforeCallback;
  void Compact();
  void KillAll();
  int KillTarget(const void* target, bool complete = false);
  int CompleteTarget(const void* target);
  int PauseTarget(const void* target);
  int PlayTarget(const void* target);
  bool IsTweening(const void* target) const;
  // Whether any live tween, playing or not and in a sequence or not, drives the target.
  bool AnyDrives(const void* target) const;
  int ActiveCount() const;

 private:
  // A live tween, not in a sequence, on the target.
  bool AnyOnTarget(const void* target) const;
  std::vector<TweenPtr> tweens_;
  bool updating_ = false;
  std::vector<TweenPtr> droppedWhileUpdating_;
};

// Makers. Each tween is registered with the running engine and plays from the next tween update.
namespace Tweens {
TweenPtr Move(Transform& t, Vec3 end, float duration);
TweenPtr MoveLocal(Transform& t, Vec3 end, float duration);
TweenPtr MoveX(Transform& t, float x, float duration);
TweenPtr MoveY(Transform& t, float y, float duration);
TweenPtr MoveLocalX(Transform& t, float x, float duration);
TweenPtr MoveLocalY(Transform& t, float y, float duration);
TweenPtr Scale(Transform& t, Vec3 end, float duration);
TweenPtr Scale(Transform& t, float end, float duration);
// To these local Euler angles.
TweenPtr Rotate(Transform& t, Vec3 endEuler, float duration);
// By these Euler angles, added to the current ones.
TweenPtr RotateBy(Transform& t, Vec3 deltaEuler, float duration);
TweenPtr ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenPtr ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenPtr ShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90);
TweenPtr Path(Transform& t, std::vector<Vec3> waypoints, float duration, bool local = false);
// A float value from the getter to end.
TweenPtr Float(std::function<float()> getter, std::function<void(const float&)> setter, float end, float duration);
TweenPtr Vector(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, Vec3 end, float duration);
TweenPtr ColorTo(std::function<::Color()> getter, std::function<void(const ::Color&)> setter, ::Color end,
                 float duration);
// A value from `from` to `to` handed to the setter.
TweenPtr Value(float from, float to, float duration, std::function<void(float)> setter);
SequencePtr NewSequence();
// A callback after `delay` seconds (a tween of its own, not hosted by an object).
TweenPtr DelayedCall(float delay, std::function<void()> action, bool realTime = false);
}  // namespace Tweens
