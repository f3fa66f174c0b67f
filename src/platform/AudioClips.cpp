/*
 * Keeps one table of clips by name and turns recipes into samples by one of three routes: at once
 * in Find, on a worker thread, or in steps on the calling thread. Prefetch starts one of the two
 * early routes according to the mode flags, and RenderSlices advances the stepped one. Find
 * completes whatever was started, so its caller gets a whole clip on any route. The table has no
 * lock: a worker runs its own copy of the recipe, and its result enters the table only when Find
 * collects it.
 */
#include "platform/AudioClips.h"

#include <chrono>
#include <future>
#include <map>
#include <memory>

namespace {
struct Entry {
  std::unique_ptr<AudioClip> clip;
  std::function<AudioClip()> make;
  std::function<AudioClip()> describe;
  std::unique_ptr<AudioClip> description;
  std::shared_future<AudioClip> pending;  // valid while a worker renders it
  std::function<std::unique_ptr<AudioClipJob>()> slices;
  std::unique_ptr<AudioClipJob> job;  // set while it is made a piece at a time
};
bool gBackground = false;
bool gSliced = false;
bool gDescribeOnly = false;
// Built on first use, so clips can be registered during static initialisation.
std::map<std::string, Entry>& All() {
  static std::map<std::string, Entry> all;
  return all;
}
}  // namespace

void AudioClips::Add(AudioClip clip) {
  // Copied before the move below takes the clip's contents.
  std::string name = clip.name;
  Entry e;
  e.clip = std::make_unique<AudioClip>(std::move(clip));
  All()[name] = std::move(e);
}

void AudioClips::AddLazy(const std::string& name, std::function<AudioClip()> make, std::function<AudioClip()> describe,
                         std::function<std::unique_ptr<AudioClipJob>()> slices) {
  Entry e;
  e.make = std::move(make);
  e.describe = std::move(describe);
  e.slices = std::move(slices);
  // Registering a name again replaces the whole entry, and pointers Find gave out for the old clip
  // go stale.
  All()[name] = std::move(e);
}

void AudioClips::SetDescribeOnly(bool on) { gDescribeOnly = on; }
bool AudioClips::DescribeOnly() { return gDescribeOnly; }

void AudioClips::Release(const std::string& name) {
  auto it = All().find(name);
  // Only a clip that can be made again is let go.
  if (it == All().end() || !it->second.make || it->second.pending.valid()) return;
  it->second.clip.reset();
  // A half-made job is dropped too; the next Prefetch starts it from the beginning.
  it->second.job.reset();
}

const AudioClip* AudioClips::Find(const std::string& name) {
  auto it = All().find(name);
  if (it == All().end()) return nullptr;
  Entry& e = it->second;
  // A clip that already has its samples is preferred to its description.
  if (gDescribeOnly && e.describe && !e.clip) {
    if (!e.description) {
      e.description = std::make_unique<AudioClip>(e.describe());
      e.description->name = name;
    }
    return e.description.get();
  }
  if (!e.clip && e.job) {
    // Wanted now: the rest of it is made at once.
    while (!e.job->Step()) {
    }
    e.clip = std::make_unique<AudioClip>(e.job->Take());
    e.clip->name = name;
    e.job.reset();
  }
  if (!e.clip && e.pending.valid()) {
    e.clip = std::make_unique<AudioClip>(e.pending.get());
    e.clip->name = name;
    // The future still holds the worker's samples after the copy above. Dropping it frees them,
    // and Release, which skips entries with a valid future, can work on this clip again.
    e.pending = {};
  }
  // The recipe is kept, so a released clip can be made again.
  if (!e.clip && e.make) {
    e.clip = std::make_unique<AudioClip>(e.make());
    e.clip->name = name;
  }
  return e.clip.get();
}

bool AudioClips::Has(const std::string& name) { return All().count(name) > 0; }

std::vector<std::string> AudioClips::Names() {
  std::vector<std::string> out;
  for (auto& [n, e] : All()) out.push_back(n);
  return out;
}

void AudioClips::SetBackgroundRendering(bool on) {
#if WELKO_NO_THREADS
  // No worker to render on: every clip is made when first found.
  (void)on;
  gBackground = false;
#else
  gBackground = on;
#endif
}

void AudioClips::SetSlicedRendering(bool on) { gSliced = on; }

void AudioClips::RenderSlices(double seconds) {
  if (!gSliced) return;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  for (auto& [name, e] : All()) {
    if (!e.job) continue;
    bool done = false;
    // The clock is read between steps, so a started job gets at least one step and the budget can
    // be overrun by part of a step. With 4 ms to spend and steps of 3 ms, two steps run and end at
    // 6 ms.
    while (!(done = e.job->Step()) && Clock::now() < until) {
    }
    if (done) {
      e.clip = std::make_unique<AudioClip>(e.job->Take());
      e.clip->name = name;
      e.job.reset();
    }
    // Jobs are served in name order; those not reached wait for a later call.
    if (Clock::now() >= until) return;
  }
}

void AudioClips::Prefetch(const std::string& name) {
  if (gSliced && !gDescribeOnly) {
    auto it = All().find(name);
    if (it == All().end() || it->second.clip || it->second.job || !it->second.slices) return;
    it->second.job = it->second.slices();
    return;
  }
  if (!gBackground || gDescribeOnly) return;
  auto it = All().find(name);
  if (it == All().end() || it->second.clip || it->second.pending.valid() || !it->second.make) return;
  // The recipe is a pure function of the name; the worker touches nothing else.
#if !WELKO_NO_THREADS
  it->second.pending = std::async(std::launch::async, it->second.make).share();
#endif
}

bool AudioClips::IsReady(const std::string& name) {
  if (gSliced && !gDescribeOnly) {
    auto it = All().find(name);
    // Nothing to wait for: the name is unknown, the clip is complete, or it has no job and Find
    // makes it on the spot.
    if (it == All().end() || it->second.clip || !it->second.slices) return true;
    return false;
  }
  if (!gBackground || gDescribeOnly) return true;
  auto it = All().find(name);
  if (it == All().end()) return true;
  if (it->second.clip) return true;
  // Asking does not start the work; a recipe stays unready until Prefetch or Find has been called
  // for it.
  if (!it->second.pending.valid()) return false;
  // A wait of zero seconds only looks at the state and never blocks.
  return it->second.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioClips::Clear() {
  // Pending renders finish before their entries go.
  for (auto& [n, e] : All())
    if (e.pending.valid()) e.pending.wait();
  All().clear();
}
