#pragma once
// Audio clips by name. A clip may be registered ready-made or as a recipe that is rendered the
// first time the clip is asked for (long music need not be synthesised at start-up).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioClipJob.h"

class AudioClips {
 public:
  static void Add(AudioClip clip);
  // describe, when given, makes the clip's length and format without its samples.
  // slices, when given, starts the same rendering as a job done a piece at a time (below).
  static void AddLazy(const std::string& name, std::function<AudioClip()> make,
                      std::function<AudioClip()> describe = nullptr,
                      std::function<std::unique_ptr<AudioClipJob>()> slices = nullptr);
  // nullptr when there is no clip of that name. Never logs.
  static const AudioClip* Find(const std::string& name);
  static bool Has(const std::string& name);
  // With background rendering on (the windowed game), Prefetch renders a recipe on a worker
  // thread and IsReady tells whether Find would return without waiting. Off (the default, and in
  // the harness), every clip counts as ready and is rendered when first found, so runs stay
  // deterministic. A build without threads (WELKO_NO_THREADS) keeps it off whatever is asked.
  static void SetBackgroundRendering(bool on);
  static void Prefetch(const std::string& name);
  static bool IsReady(const std::string& name);
  // With sliced rendering on (the browser build, which has no worker threads), Prefetch starts a
  // recipe's job instead, and RenderSlices, called once a frame, runs steps of the started jobs
  // for about `seconds` of wall time; IsReady tells whether the clip is complete. A recipe without
  // a job is rendered when first found, as with both off.
  static void SetSlicedRendering(bool on);
  static void RenderSlices(double seconds);
  // With describing on (the harness, which plays no sound aloud), Find returns the description of
  // a clip that has one instead of rendering it.
  static void SetDescribeOnly(bool on);
  static bool DescribeOnly();
  // Frees a rendered clip's samples; the next Find renders it again. Pointers to it go stale.
  static void Release(const std::string& name);
  static std::vector<std::string> Names();
  static void Clear();
};
