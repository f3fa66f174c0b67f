#pragma once
// A clip made a piece at a time on the main thread, for a program with no thread to spare (the
// browser build): AudioClips runs a few steps of it each frame, so no frame waits for a whole
// piece of music.
#include "platform/AudioClip.h"

class AudioClipJob {
 public:
  virtual ~AudioClipJob() = default;
  // Does one bounded piece of the work; true once the clip is complete.
  virtual bool Step() = 0;
  // The complete clip (after Step returned true).
  virtual AudioClip Take() = 0;
};
