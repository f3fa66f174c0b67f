// One run of a harness script: time steps, output, and what was played and logged.
#include "sim/SimContext.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAudio.h"
#include "sim/SimCommands.h"
#include "sim/SimHooks.h"
#include "sim/SimJson.h"

SimContext::SimContext(Engine& engine, HeadlessAudio* audio, std::ostream& out, std::ostream& err)
    : engine_(engine), audio_(audio), out_(out), err_(err) {
  // Clips started before this run count as already dumped. `audio_` may be null, and then the
  // sound lists stay empty.
  if (audio_) soundsDumped_ = audio_->TotalPlayed();
  // Log lines may come from another thread, hence the lock. Beyond MAX_LOG_LINES the oldest line
  // goes and is counted, so the newest are kept.
  logToken_ = Log::Subscribe([this](LogLevel, const std::string& message, const std::string&) {
    std::lock_guard lock(logMutex_);
    log_.push_back(message);
    if (log_.size() > MAX_LOG_LINES) {
      log_.pop_front();
      ++logDropped_;
    }
  });
}

// The subscribed callback holds `this`, so it must be gone before the members are.
SimContext::~SimContext() { Log::Unsubscribe(logToken_); }

void SimContext::Print(const std::string& line) const { out_ << line << '\n' << std::flush; }

void SimContext::Fail(const std::string& message) const { throw SimFailure(message); }

void SimContext::ReportExpectFailure(const std::string& message) {
  ++expectFailures;
  err_ << "line " << line << ": " << message << '\n' << std::flush;
}

void SimContext::StepFrame() { engine_.Step(frame); }

void SimContext::StepFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) StepFrame();
}

void SimContext::Settle(double maxSeconds) {
  // Rounds up to whole frames. The small subtraction absorbs floating-point noise: 0.5 s at 1/60 s
  // is 30 frames, and a quotient a hair above 30 must not become 31.
  int64_t limit = int64_t(std::ceil(maxSeconds / frame - 1e-6));
  std::string why;
  for (int64_t i = 0;;) {
    // Asked before the limit is tested, so coming to rest on the very last frame still succeeds,
    // and a limit of 0 checks once without stepping.
    if (SimHooks::AtRest(why)) return;
    if (i >= limit) {
      std::ostringstream msg;
      msg << "not at rest after " << SimJson::Seconds(maxSeconds).Write() << " s: " << why;
      Fail(msg.str());
    }
    // Nothing the rest conditions look at changes in a quiet frame, so they need no asking
    // between them.
    if (int64_t quiet = fastForward ? engine_.QuietFramesAhead(frame, limit - i) : 0; quiet > 0) {
      // The request was capped at limit - i, so a bulk run is not asked to pass the time limit.
      // `i` advances by the count the engine returns.
      i += engine_.StepQuietFrames(frame, quiet);
      continue;
    }
    StepFrame();
    ++i;
  }
}

const std::string& SimContext::SceneName() const { return engine_.ActiveSceneName(); }

std::vector<std::string> SimContext::SoundsSinceDump() const {
  std::vector<std::string> names;
  if (!audio_) return names;
  // Both numbers count clips from the start, and played[0] is clip number `forgotten`. With
  // soundsDumped_ 10 and forgotten 14 the list starts at index 0, and SoundsDroppedSinceDump
  // reports the 4 in between.
  const uint64_t first = std::max(soundsDumped_, audio_->forgotten);
  for (size_t i = size_t(first - audio_->forgotten); i < audio_->played.size(); ++i)
    names.push_back(audio_->played[i].name);
  return names;
}

uint64_t SimContext::SoundsDroppedSinceDump() const {
  // The comparison comes first because the counts are unsigned: a plain difference would wrap to a
  // huge number when nothing was dropped.
  return audio_ && audio_->forgotten > soundsDumped_ ? audio_->forgotten - soundsDumped_ : 0;
}

std::vector<std::string> SimContext::LogSinceDump() const {
  std::lock_guard lock(logMutex_);
  return {log_.begin(), log_.end()};
}

uint64_t SimContext::LogDroppedSinceDump() const {
  std::lock_guard lock(logMutex_);
  return logDropped_;
}

// Starts a new window for both lists: sounds by remembering the running total, log lines by
// emptying the buffer and its drop count under the lock.
void SimContext::MarkDumped() {
  if (audio_) {
    soundsDumped_ = audio_->TotalPlayed();
    audio_->ForgetPlayed();
  }
  std::lock_guard lock(logMutex_);
  log_.clear();
  logDropped_ = 0;
}
