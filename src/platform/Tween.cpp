/*
 * Moves values over time. Each frame TweenEngine::Update advances the tweens in its list: Advance
 * turns frame time into a position, ShowAt splits that into a loop and a place within it, and
 * ShowLocal eases the place and passes it to ApplyEased, which writes the value. A Sequence is a
 * tween whose ShowLocal drives its items instead, so the engine leaves adopted items alone. The
 * makers at the end build tweens and register them with the engine. Callbacks may kill or change
 * tweens in mid-step, which is why killed_ is tested again along the way and dead tweens stay
 * listed until Compact.
 */
#include "platform/Tween.h"

namespace {
// While the engine's tween update runs: what to do before the first callback, and whether one ran.
std::function<void()>* gBeforeCallback = nullptr;
// Update clears this at its start and returns it at its end, so a callback run between updates
// does not count.
bool gCalledBack = false;

// Has to be called just before a callback runs, so that the hook still sees the state from before
// it.
void NoteCallback(const Tween& tween) {
  // The callbacks of a cosmetic tween change only what is shown.
  if (tween.IsCosmetic()) return;
  gCalledBack = true;
  if (gBeforeCallback && *gBeforeCallback) {
    // This empties the engine's own beforeCallback, so the hook runs once however many callbacks
    // follow, and has to be set again for a later update. Clearing it before the call also keeps
    // it from running itself again.
    auto before = std::move(*gBeforeCallback);
    *gBeforeCallback = nullptr;
    before();
  }
}
}  // namespace

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/TimingMath.h"

// ---- Tween ----

Tween& Tween::SetEase(Ease ease) { ease_ = ease; return *this; }
// delay_ is kept so that Restart can refill delayLeft_, which Advance uses up.
Tween& Tween::SetDelay(float seconds) { delay_ = delayLeft_ = std::max(0.f, seconds); return *this; }
Tween& Tween::SetLoops(int loops, LoopType type) {
  // Any negative count means endless and is stored as -1; 0 becomes 1, so a tween has at least one
  // pass.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) { autoKill_ = autoKill; return *this; }
Tween& Tween::SetRealTime(bool realTime) { realTime_ = realTime; return *this; }
Tween& Tween::SetSpeed(float speed) { speed_ = speed; return *this; }
Tween& Tween::SetTarget(const void* target) { target_ = target; return *this; }
// A handle is stored, not the pointer, so LinkAlive can find out that the object is gone without
// touching it. Passing null removes the link.
Tween& Tween::SetLink(Object* object) {
  link_ = object ? object->GetHandle() : Handle{};
  hasLink_ = object != nullptr;
  return *this;
}
Tween& Tween::OnComplete(Callback cb) { onComplete_ = std::move(cb); return *this; }
Tween& Tween::OnStepComplete(Callback cb) { onStepComplete_ = std::move(cb); return *this; }
Tween& Tween::OnUpdate(Callback cb) { onUpdate_ = std::move(cb); return *this; }
Tween& Tween::OnKill(Callback cb) { onKill_ = std::move(cb); return *this; }
Tween& Tween::SetCosmetic(bool cosmetic) {
  cosmetic_ = cosmetic;
  return *this;
}

// Infinity for an endless tween lets the callers compare and clamp positions without a special
// case.
float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return duration_ * float(loops_);
}

// A position of 2.5 with a pass of 1 second gives 2. A tween of zero length has no passes to
// divide by, so it counts 1 once complete.
int Tween::CompletedLoops() const { return duration_ > 0 ? int(position_ / duration_) : (complete_ ? 1 : 0); }

// A tween without a link counts as alive. An object marked destroyed counts as gone even while its
// handle still resolves.
bool Tween::LinkAlive() const {
  if (!hasLink_) return true;
  auto* o = static_cast<Object*>(HandleTable::Resolve(link_));
  return o && !o->IsDestroyed();
}

// A tween that completed forwards stays stopped, as it has nowhere left to go; Restart or
// PlayBackwards sets it moving again.
void Tween::Play() {
  if (killed_) return;
  if (!complete_ || backwards_) playing_ = true;
}

void Tween::Pause() { playing_ = false; }

void Tween::PlayForward() {
  if (killed_) return;
  backwards_ = false;
  if (position_ < Duration(true)) {
    complete_ = false;
    playing_ = true;
  }
}

// At position 0 there is nothing to run back through, so the tween stays stopped.
void Tween::PlayBackwards() {
  if (killed_) return;
  backwards_ = true;
  complete_ = false;
  playing_ = position_ > 0;
}

// A tween that has not started only gets its delay back. One that has started shows its beginning
// at once, before the delay runs again.
void Tween::Restart() {
  if (killed_) return;
  auto self = shared_from_this();  // a callback may drop the last other hold
  backwards_ = false;
  complete_ = false;
  playing_ = true;
  delayLeft_ = delay_;
  if (started_) {
    Rewind();
    position_ = 0;
    lastLoop_ = 0;
    lastLocal_ = -1;
    // A previous place of -1 lets a sequence fire a callback placed at 0, since a step fires only
    // when it lies after the previous place. Setting lastLocal_ to 0 afterwards keeps the next
    // frame from firing it again.
    ShowLocal(0, -1);
    lastLocal_ = 0;
  }
}

// Does nothing for an endless tween, which has no end to jump to. A tween that never ran is
// started first, so that it has its start values.
void Tween::Complete() {
  if (killed_ || loops_ < 0) return;
  auto self = shared_from_this();
  if (!started_) {
    started_ = true;
    Startup();
  }
  backwards_ = false;
  ShowAt(Duration(true));
  FinishIfAtEnd();
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) Complete();
  // Complete may already have killed the tween, through auto kill or a callback, and OnKill must
  // not run twice.
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  if (onKill_) {
    // killed_ is set and the callback moved out before it runs, so a Kill from inside the callback
    // returns at once.
    auto cb = std::move(onKill_);
    onKill_ = nullptr;
    NoteCallback(*this);
    cb();
  }
}

// Jumps to a position counted over all loops. Landing on the end marks the tween complete, but
// FinishIfAtEnd is not called, so neither OnComplete nor the auto kill follows.
void Tween::Goto(float fullPosition, bool andPlay) {
  if (killed_) return;
  auto self = shared_from_this();
  if (!started_) {
    started_ = true;
    Startup();
  }
  float total = Duration(true);
  fullPosition = std::clamp(fullPosition, 0.f, total);
  ShowAt(fullPosition);
  complete_ = loops_ >= 0 && fullPosition >= total;
  playing_ = andPlay && !complete_;
}

// A tween of zero length has no fraction to compute and goes straight to its end value.
void Tween::ShowLocal(float t, float /*prev*/) {
  ApplyEased(duration_ > 0 ? EaseValue(ease_, t / duration_) : 1.f);
}

// Shows a position counted over all loops. With a pass of 2 seconds, 2.5 is loop 1 at 0.5; under
// Yoyo that pass is mirrored, so 1.5 is shown.
void Tween::ShowAt(float fullPosition) {
  position_ = fullPosition;
  int loop = 0;
  float local = 0;
  if (duration_ > 0) {
    loop = int(std::floor(fullPosition / duration_));
    // The very end belongs to the last pass: 3 loops of 1 second at position 3 give loop 3, which
    // is pulled back to 2, and local becomes 1, not 0.
    if (loops_ >= 0 && loop >= loops_) loop = loops_ - 1;
    local = std::min(duration_, fullPosition - float(loop) * duration_);
  }
  auto mirrored = [&](int l) { return loopType_ == LoopType::Yoyo && (l % 2) == 1; };
  // A negative lastLocal_ means that nothing has been shown since a rewind, so there is no running
  // pass to finish.
  if (duration_ > 0 && loop != lastLoop_ && lastLocal_ >= 0) {
    if (loop > lastLoop_) {
      // Finish the pass that was running before starting the next.
      ShowLocal(mirrored(lastLoop_) ? 0 : duration_, lastLocal_);
      // Showing a sequence runs its callbacks, and one of them may have killed it.
      if (killed_) return;
      if (onStepComplete_) NoteCallback(*this), onStepComplete_();
      if (loopType_ == LoopType::Restart) {
        // The next pass starts afresh: a sequence puts its items back, and -1 lets its callbacks
        // at 0 fire again. Otherwise the previous place stays at the end just reached, from which
        // a mirrored pass runs back.
        Rewind();
        lastLocal_ = -1;
      } else {
        lastLocal_ = mirrored(lastLoop_) ? 0 : duration_;
      }
    } else {
      // Going backwards, the pass being left is run to its own beginning, which for a mirrored
      // pass is the far end.
      ShowLocal(mirrored(lastLoop_) ? duration_ : 0, lastLocal_);
      lastLocal_ = loopType_ == LoopType::Restart ? -1 : (mirrored(lastLoop_) ? duration_ : 0);
    }
  }
  float shown = mirrored(loop) ? duration_ - local : local;
  ShowLocal(shown, lastLocal_);
  lastLocal_ = shown;
  lastLoop_ = loop;
}

// Ends a tween that has arrived. The last pass is reported here because ShowAt reports a pass only
// when the loop number changes: of 3 loops played frame by frame, ShowAt reports two and this the
// third. Arriving at 0 backwards just stops the tween, with no callback and no auto kill.
void Tween::FinishIfAtEnd() {
  if (killed_) return;
  if (!backwards_ && loops_ >= 0 && position_ >= Duration(true)) {
    complete_ = true;
    playing_ = false;
    // A callback may drop the last other hold on the tween, and members are still read after it.
    auto self = shared_from_this();
    if (onStepComplete_) NoteCallback(*this), onStepComplete_();
    if (onComplete_ && !killed_) NoteCallback(*this), onComplete_();
    if (autoKill_) Kill();
  } else if (backwards_ && position_ <= 0) {
    playing_ = false;
  }
}

// Moves the tween by one frame. Items of a sequence return at once, since the sequence shows them
// itself.
void Tween::Advance(float dt, float unscaledDt) {
  if (killed_ || !playing_ || inSequence_) return;
  // Not even OnKill runs here; Compact takes the tween off the list later.
  if (!LinkAlive()) {
    // The target went away: die quietly, as if it had never been.
    killed_ = true;
    playing_ = false;
    return;
  }
  float step = (realTime_ ? unscaledDt : dt) * speed_;
  // Time left over from the delay goes into the tween: with 0.02 left and a step of 0.05, the
  // tween moves by 0.03 in this same frame. Running backwards ignores the delay.
  if (delayLeft_ > 0 && !backwards_) {
    delayLeft_ -= step;
    if (delayLeft_ > 0) return;
    step = -delayLeft_;
    delayLeft_ = 0;
  }
  // The tween engine's list holds the tween while it advances.
  if (!started_) {
    // Started only once the delay is over, so a start value read in Startup is the one current at
    // that moment, not the one from when the tween was made.
    started_ = true;
    Startup();
  }
  float total = Duration(true);
  // Frame steps of 1/60 s do not add up exactly; do not leave a tween a hair short of its end.
  ShowAt(TimingMath::StepCursor(position_, step, total, backwards_));
  if (killed_) return;
  // OnUpdate sees the new value already written, and comes before OnComplete.
  if (onUpdate_) NoteCallback(*this), onUpdate_();
  FinishIfAtEnd();
}

// ---- Shake ----

ShakeTween::ShakeTween(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, float duration,
                       Vec3 strength, int vibrato, float randomness, bool fadeOut)
    : getter_(std::move(getter)), setter_(std::move(setter)), strength_(strength), vibrato_(std::max(1, vibrato)),
      randomness_(randomness), fadeOut_(fadeOut) {
  // Linear easing gives each swing the same time; the fading is already in the size of the points.
  duration_ = duration;
  ease_ = Ease::Linear;
}

void ShakeTween::Startup() {
  base_ = getter_ ? getter_() : Vec3{};
  int n = std::max(2, int(std::round(float(vibrato_) * std::max(duration_, 0.01f))));
  points_.clear();
  float angle = Random::Range(0, 360);
  for (int i = 0; i < n - 1; ++i) {
    float f = fadeOut_ ? 1.f - float(i) / float(n) : 1.f;
    // Each point swings roughly opposite the last, spread by the randomness in degrees.
    angle += 180.f + Random::Range(-randomness_, randomness_);
    float r = angle * kPi / 180.f;
    // z has no share in the angle, so it alternates its sign to swing back and forth, at half to
    // full strength.
    float sign = (i % 2 == 0) ? 1.f : -1.f;
    Vec3 p{strength_.x * std::cos(r), strength_.y * std::sin(r),
           strength_.z * sign * Random::Range(0.5f, 1.f)};
    points_.push_back(p * f);
  }
  // The last offset is zero, which brings the value back to its base without a jump.
  points_.push_back(Vec3{});
}

// Writes base_ plus the current offset, so anything else that moves the value meanwhile is
// overwritten. With 5 points, e = 0.3 gives pos 1.5: halfway from points_[0] to points_[1].
void ShakeTween::ApplyEased(float e) {
  if (!setter_) return;
  if (points_.empty() || e >= 1) {
    setter_(base_);
    return;
  }
  float pos = e * float(points_.size());
  int idx = std::min(int(pos), int(points_.size()) - 1);
  float frac = pos - float(idx);
  // The first swing sets out from the base itself, which is not stored as a point.
  Vec3 from = idx == 0 ? Vec3{} : points_[idx - 1];
  setter_(base_ + Lerp(from, points_[idx], frac));
}

// ---- Path ----

PathTween::PathTween(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter,
                     std::vector<Vec3> waypoints, float duration)
    : getter_(std::move(getter)), setter_(std::move(setter)), waypoints_(std::move(waypoints)) {
  duration_ = duration;
}

// The curve is at p1 when t is 0 and at p2 when t is 1; p0 and p3 only bend it, so neighbouring
// segments meet without a corner.
Vec3 PathTween::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 + (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
         0.5f;
}

// The current position becomes point 0. cumulative_[i] is the straight-line distance along the
// points up to point i: points at x = 0, 3 and 4 give 0, 3 and 4.
void PathTween::Startup() {
  points_.clear();
  points_.push_back(getter_ ? getter_() : Vec3{});
  for (auto& w : waypoints_) points_.push_back(w);
  cumulative_.assign(1, 0.f);
  for (size_t i = 1; i < points_.size(); ++i)
    cumulative_.push_back(cumulative_.back() + (points_[i] - points_[i - 1]).Length());
}

void PathTween::ApplyEased(float e) {
  if (!setter_ || points_.empty()) return;
  // With no waypoints, or all points in one place, there is no length to travel along.
  if (points_.size() == 1 || cumulative_.back() <= 0) {
    setter_(points_.back());
    return;
  }
  // Clamped, so an ease that overshoots stays on the path. For distances 0, 3 and 4, e = 0.875
  // gives d = 3.5, which is segment 2 at t = 0.5. Measuring by distance gives long segments more
  // time than short ones.
  float d = std::clamp(e, 0.f, 1.f) * cumulative_.back();
  size_t seg = 1;
  while (seg + 1 < points_.size() && cumulative_[seg] < d) ++seg;
  float segLen = cumulative_[seg] - cumulative_[seg - 1];
  float t = segLen > 0 ? (d - cumulative_[seg - 1]) / segLen : 1.f;
  size_t i1 = seg - 1, i2 = seg;
  // The first and last segments lack an outer neighbour, so their own end point stands in for it.
  Vec3 p0 = i1 > 0 ? points_[i1 - 1] : points_[i1];
  Vec3 p3 = i2 + 1 < points_.size() ? points_[i2 + 1] : points_[i2];
  setter_(CatmullRom(p0, points_[i1], points_[i2], p3, t));
}

// ---- Sequence ----

void Sequence::Adopt(const TweenPtr& t) {
  // From here on the sequence holds and drives the tween: Advance ignores it, and Compact drops it
  // from the engine's list.
  t->inSequence_ = true;
  t->playing_ = false;
}

namespace {
// An endless item takes up one pass, as an infinite length would leave no place for what follows
// it. The item's own delay and speed play no part, because only Advance applies them.
float ItemLength(const TweenPtr& t) {
  float d = t->Duration(true);
  return std::isinf(d) ? t->Duration(false) : d;
}
}  // namespace

Sequence& Sequence::Append(TweenPtr tween) {
  if (!tween) return *this;
  Adopt(tween);
  // Remembered so that a following Join starts together with this tween.
  lastAppendStart_ = duration_;
  items_.push_back(Item{duration_, tween, nullptr});
  duration_ = duration_ + ItemLength(tween);
  return *this;
}

// Starts with the last appended piece and lengthens the sequence only if it outlasts it: a 3
// second tween joined to an appended 1 second one makes the pair last 3.
Sequence& Sequence::Join(TweenPtr tween) {
  if (!tween) return *this;
  Adopt(tween);
  items_.push_back(Item{lastAppendStart_, tween, nullptr});
  duration_ = std::max(duration_, lastAppendStart_ + ItemLength(tween));
  return *this;
}

// lastAppendStart_ is left alone, so a later Join still goes with the last append, not with this
// tween.
Sequence& Sequence::Insert(float at, TweenPtr tween) {
  if (!tween) return *this;
  Adopt(tween);
  items_.push_back(Item{at, tween, nullptr});
  duration_ = std::max(duration_, at + ItemLength(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // A Join after an interval therefore starts with the interval, not after it.
  lastAppendStart_ = duration_;
  duration_ += std::max(0.f, seconds);
  return *this;
}

// Takes no time: it sits at the current end, and whatever is appended next starts at that same
// moment.
Sequence& Sequence::AppendCallback(Callback cb) {
  items_.push_back(Item{duration_, nullptr, std::move(cb)});
  return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback cb) {
  items_.push_back(Item{at, nullptr, std::move(cb)});
  // The sequence is lengthened if needed, or its position would never reach the callback.
  duration_ = std::max(duration_, at);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  seconds = std::max(0.f, seconds);
  // Every start moves, so items counted as passed may lie ahead again. The new shifts_ value tells
  // a ShowLocal that is running right now not to store its old count.
  behind_ = 0;
  ++shifts_;
  for (auto& it : items_) it.start += seconds;
  duration_ += seconds;
  lastAppendStart_ += seconds;
  return *this;
}

// Moves the items from prev to t. Forwards it goes through them in the order they were added,
// firing callbacks and starting tweens as they are reached; backwards it only moves tweens that
// have started, and fires no callback of the sequence.
void Sequence::ShowLocal(float t, float prev) {
  // Whoever shows the sequence holds it (the tween engine's update, or Restart, Complete and
  // Goto), and its items hold theirs: the list only grows, and a tween stays where it is when
  // the list moves.
  if (t >= prev) {
    // The items before behind_ lie wholly behind behindAt_: while the position only moves on
    // from there, a pass skips them (a long timeline of callbacks is not walked every frame).
    size_t i = prev >= behindAt_ ? behind_ : 0;
    size_t behind = i;
    const uint32_t shifts = shifts_;
    bool prefix = true;
    for (; i < items_.size(); ++i) {
      // Copied only when used: a callback may change items_ while it runs, and copying every
      // item's callback each frame costs more than the rest of the pass.
      const Item& ref = items_[i];
      const float start = ref.start;
      // Only an unbroken run of passed items from the front can be skipped. With items ending at
      // 1, 5 and 2 and t = 3, behind stops at 1, and the third is still visited.
      if (prefix) {
        // Behind the next pass: a callback that cannot fire after t, a tween that ended before it.
        if (ref.tween ? start + ItemLength(ref.tween) < t : start <= t) {
          behind = i + 1;
        } else {
          prefix = false;
        }
      }
      if (!ref.tween) {
        if (TimingMath::StepFires(start, prev, t) && ref.callback) {
          // The copy keeps the callback alive if it adds to items_ and the list moves; ref is not
          // used after the call for the same reason.
          Callback cb = ref.callback;
          NoteCallback(*this);
          cb();
          if (killed_) return;
        }
        continue;
      }
      float len = ItemLength(ref.tween);
      // An item that began and ended within one long step still passes this test, and is shown at
      // its end: for one from 1 to 1.5, a step from 0.9 to 2 gives local 0.5.
      if (t < start || start + len < prev) continue;
      Tween& c = *ref.tween;
      // Started when first reached, so that it sets out from where the earlier items left the
      // value.
      if (!c.started_) {
        c.started_ = true;
        c.Startup();
      }
      float local = std::min(t - start, len);
      c.ShowAt(local);
      // complete_ makes OnComplete run once per pass; Rewind and a backward move clear it. The
      // item is not killed, since a later pass may show it again.
      if (!c.complete_ && local >= len) {
        c.complete_ = true;
        if (c.onComplete_) NoteCallback(c), c.onComplete_();
        if (killed_) return;
      }
    }
    // Unless a callback moved the items (PrependInterval).
    if (shifts == shifts_) {
      behind_ = behind;
      behindAt_ = t;
    }
  } else {
    // Last to first, so that where several items drive the same value, the earliest one writes
    // last and wins.
    for (size_t i = items_.size(); i-- > 0;) {
      const Item& ref = items_[i];
      // An item that never started has no start value to return to.
      if (!ref.tween || !ref.tween->started_) continue;
      const float start = ref.start;
      float len = ItemLength(ref.tween);
      if (start > prev || start + len < t) continue;
      Tween& c = *ref.tween;
      float local = std::clamp(t - start, 0.f, len);
      c.ShowAt(local);
      if (local < len) c.complete_ = false;
    }
  }
}

void Sequence::Rewind() {
  // Last to first again, leaving each value at the start of the first item that drove it. started_
  // stays set, so a new pass reuses the start values instead of reading them again.
  for (size_t i = items_.size(); i-- > 0;) {
    auto& t = items_[i].tween;
    if (!t || !t->started_) continue;
    t->Rewind();
    t->ShowAt(0);
    t->lastLocal_ = -1;
    t->lastLoop_ = 0;
    t->complete_ = false;
  }
}

// ---- Engine ----

void TweenEngine::Add(const TweenPtr& tween) { tweens_.push_back(tween); }

bool TweenEngine::Update(float dt, float unscaledDt) {
  // The hook is reachable only while this update runs; callbacks from calls made between updates
  // leave it alone.
  gBeforeCallback = &beforeCallback;
  gCalledBack = false;
  // The list holds every tween in it until Compact, and a KillAll while it runs keeps what it
  // dropped until the end: each tween stays alive while it advances, with no hold of its own.
  updating_ = true;
  // Tweens added by callbacks wait for the next update. The second bound in the loop is for
  // KillAll, which empties the list in the middle of it.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (!t->killed_ && !t->inSequence_) t->Advance(dt, unscaledDt);
  }
  updating_ = false;
  droppedWhileUpdating_.clear();
  gBeforeCallback = nullptr;
  return gCalledBack;
}

// Meant to run between updates: erasing shifts the indexes Update walks by, and could free the
// tween that is advancing.
void TweenEngine::Compact() {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const TweenPtr& t) { return t->killed_ || t->inSequence_; }),
                tweens_.end());
}

// Drops every listed tween without running OnKill. During an update the dropped tweens are kept
// until it ends, because one of them may be the caller.
void TweenEngine::KillAll() {
  auto all = std::move(tweens_);
  tweens_.clear();
  for (auto& t : all) {
    t->onKill_ = nullptr;
    t->killed_ = true;
  }
  if (updating_) droppedWhileUpdating_.insert(droppedWhileUpdating_.end(), all.begin(), all.end());
}

bool TweenEngine::AnyOnTarget(const void* target) const {
  for (auto& t : tweens_)
    if (!t->killed_ && !t->inSequence_ && t->target_ == target) return true;
  return false;
}

int TweenEngine::KillTarget(const void* target, bool complete) {
  // The list is copied only when there is something to kill: a kill may call back.
  if (!AnyOnTarget(target)) return 0;
  int n = 0;
  // A callback may add to or empty the list during the loop. The flags are tested for each tween
  // because an earlier kill may have ended a later one, which is then not counted.
  auto copy = tweens_;
  for (auto& t : copy)
    if (!t->killed_ && !t->inSequence_ && t->target_ == target) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

// An endless tween is counted too, though Complete leaves it as it was.
int TweenEngine::CompleteTarget(const void* target) {
  if (!AnyOnTarget(target)) return 0;
  int n = 0;
  auto copy = tweens_;
  for (auto& t : copy)
    if (!t->killed_ && !t->inSequence_ && t->target_ == target) {
      t->Complete();
      ++n;
    }
  return n;
}

// Pausing runs no callback, so the list can be walked without a copy.
int TweenEngine::PauseTarget(const void* target) {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->killed_ && !t->inSequence_ && t->target_ == target) {
      t->Pause();
      ++n;
    }
  return n;
}

int TweenEngine::PlayTarget(const void* target) {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->killed_ && !t->inSequence_ && t->target_ == target) {
      t->Play();
      ++n;
    }
  return n;
}

// Looks into the items, nested sequences included, whereas AnyOnTarget sees only the tweens the
// engine runs itself.
bool Sequence::Drives(const void* target) const {
  if (target_ == target) return true;
  for (const Item& it : items_)
    if (it.tween && it.tween->Drives(target)) return true;
  return false;
}

bool TweenEngine::AnyDrives(const void* target) const {
  for (auto& t : tweens_)
    if (!t->killed_ && !t->inSequence_ && t->Drives(target)) return true;
  return false;
}

// A paused tween does not count here, though ActiveCount includes it.
bool TweenEngine::IsTweening(const void* target) const {
  for (auto& t : tweens_)
    if (!t->killed_ && !t->inSequence_ && t->target_ == target && t->IsPlaying()) return true;
  return false;
}

int TweenEngine::ActiveCount() const {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->killed_ && !t->inSequence_) ++n;
  return n;
}

// ---- Makers ----

namespace Tweens {
namespace {
template <class T>
std::shared_ptr<T> Register(std::shared_ptr<T> t, Transform* tr) {
  // The target lets KillTarget and its like find the tween by its transform; the link ends it once
  // the object is gone. Without a transform it has neither, unless the caller sets them.
  if (tr) {
    t->SetTarget(tr);
    t->SetLink(tr->object());
  }
  Engine::Get().tweens().Add(t);
  return t;
}

TweenPtr VecTween(Transform& t, std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 end,
                  float duration) {
  return Register(std::make_shared<ValueTween<Vec3>>(std::move(get), std::move(set), end, duration), &t);
}
}  // namespace

TweenPtr Move(Transform& t, Vec3 end, float duration) {
  // The lambdas keep a bare pointer to the transform; the link set in Register stops Advance from
  // using it after the object is destroyed.
  Transform* p = &t;
  return VecTween(t, [p] { return p->position(); }, [p](const Vec3& v) { p->SetPosition(v); }, end, duration);
}
TweenPtr MoveLocal(Transform& t, Vec3 end, float duration) {
  Transform* p = &t;
  return VecTween(t, [p] { return p->localPosition; }, [p](const Vec3& v) { p->localPosition = v; }, end, duration);
}
TweenPtr MoveX(Transform& t, float x, float duration) {
  Transform* p = &t;
  return Register(std::make_shared<ValueTween<float>>([p] { return p->position().x; },
                                                      [p](const float& v) {
                                                        // The position is read afresh at each step and only
                                                        // x replaced, so another tween can move y at the
                                                        // same time.
                                                        Vec3 w = p->position();
                                                        w.x = v;
                                                        p->SetPosition(w);
                                                      },
                                                      x, duration),
                  &t);
}
TweenPtr MoveY(Transform& t, float y, float duration) {
  Transform* p = &t;
  return Register(std::make_shared<ValueTween<float>>([p] { return p->position().y; },
                                                      [p](const float& v) {
                                                        Vec3 w = p->position();
                                                        w.y = v;
                                                        p->SetPosition(w);
                                                      },
                                                      y, duration),
                  &t);
}
TweenPtr MoveLocalX(Transform& t, float x, float duration) {
  Transform* p = &t;
  return Register(std::make_shared<ValueTween<float>>([p] { return p->localPosition.x; },
                                                      [p](const float& v) { p->localPosition.x = v; }, x, duration),
                  &t);
}
TweenPtr MoveLocalY(Transform& t, float y, float duration) {
  Transform* p = &t;
  return Register(std::make_shared<ValueTween<float>>([p] { return p->localPosition.y; },
                                                      [p](const float& v) { p->localPosition.y = v; }, y, duration),
                  &t);
}
TweenPtr Scale(Transform& t, Vec3 end, float duration) {
  Transform* p = &t;
  return VecTween(t, [p] { return p->localScale; }, [p](const Vec3& v) { p->localScale = v; }, end, duration);
}
TweenPtr Scale(Transform& t, float end, float duration) { return Scale(t, Vec3{end, end, end}, duration); }
TweenPtr Rotate(Transform& t, Vec3 endEuler, float duration) {
  Transform* p = &t;
  return VecTween(t, [p] { return p->localEulerAngles; }, [p](const Vec3& v) { p->localEulerAngles = v; }, endEuler,
                  duration);
}
TweenPtr RotateBy(Transform& t, Vec3 deltaEuler, float duration) {
  Transform* p = &t;
  auto tw = std::make_shared<ValueTween<Vec3>>([p] { return p->localEulerAngles; },
                                               [p](const Vec3& v) { p->localEulerAngles = v; }, deltaEuler, duration);
  tw->Relative();
  return Register(tw, &t);
}
// Shakes the local position, so the object still follows its parent; z has no strength and keeps
// its base.
TweenPtr ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  return Register(std::make_shared<ShakeTween>([p] { return p->localPosition; },
                                               [p](const Vec3& v) { p->localPosition = v; }, duration,
                                               Vec3{strength, strength, 0}, vibrato, randomness, fadeOut),
                  &t);
}
TweenPtr ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  return Register(std::make_shared<ShakeTween>([p] { return p->localEulerAngles; },
                                               [p](const Vec3& v) { p->localEulerAngles = v; }, duration, strength,
                                               vibrato, randomness, fadeOut),
                  &t);
}
TweenPtr ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness) {
  Transform* p = &t;
  return Register(std::make_shared<ShakeTween>([p] { return p->localScale; },
                                               [p](const Vec3& v) { p->localScale = v; }, duration,
                                               Vec3{strength, strength, 0}, vibrato, randomness, true),
                  &t);
}
TweenPtr Path(Transform& t, std::vector<Vec3> waypoints, float duration, bool local) {
  Transform* p = &t;
  // Both branches are wrapped in std::function because two lambdas have different types, which ?:
  // cannot join. The waypoints have to be in the same space, local or world, as the getter.
  std::function<Vec3()> get = local ? std::function<Vec3()>([p] { return p->localPosition; })
                                    : std::function<Vec3()>([p] { return p->position(); });
  std::function<void(const Vec3&)> set = local ? std::function<void(const Vec3&)>([p](const Vec3& v) { p->localPosition = v; })
                                               : std::function<void(const Vec3&)>([p](const Vec3& v) { p->SetPosition(v); });
  return Register(std::make_shared<PathTween>(get, set, std::move(waypoints), duration), &t);
}
// No transform means no link, so whatever the getter and setter capture has to outlive the tween.
TweenPtr Float(std::function<float()> getter, std::function<void(const float&)> setter, float end, float duration) {
  return Register(std::make_shared<ValueTween<float>>(std::move(getter), std::move(setter), end, duration), nullptr);
}
TweenPtr Vector(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, Vec3 end, float duration) {
  return Register(std::make_shared<ValueTween<Vec3>>(std::move(getter), std::move(setter), end, duration), nullptr);
}
TweenPtr ColorTo(std::function<::Color()> getter, std::function<void(const ::Color&)> setter, ::Color end,
                 float duration) {
  return Register(std::make_shared<ValueTween<::Color>>(std::move(getter), std::move(setter), end, duration), nullptr);
}
TweenPtr Value(float from, float to, float duration, std::function<void(float)> setter) {
  // No getter is needed, as From supplies the start value.
  auto tw = std::make_shared<ValueTween<float>>(nullptr, [s = std::move(setter)](const float& v) { if (s) s(v); }, to,
                                                duration);
  tw->From(from);
  tw->SetEase(Ease::Linear);
  return Register(tw, nullptr);
}
// Registered while still empty, so it should be filled before the next update: with a length of 0
// it would already be at its end.
SequencePtr NewSequence() {
  auto s = std::make_shared<Sequence>();
  s->SetEase(Ease::Linear);
  return Register(s, nullptr);
}
TweenPtr DelayedCall(float delay, std::function<void()> action, bool realTime) {
  auto s = std::make_shared<Sequence>();
  // The interval goes first, so that the callback lands at its end: a delay of 0.5 puts it at 0.5,
  // which is also the sequence's full length.
  s->AppendInterval(delay).AppendCallback(std::move(action));
  s->SetRealTime(realTime);
  return Register(s, nullptr);
}
}  // namespace Tweens
