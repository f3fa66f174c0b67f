#pragma once
// Where the end screens' "Save replay" button keeps the match's replay: the program that
// records matches is the shelf. Where nothing records (a replay being watched, a test, a
// benchmark) the program hands over a NoReplayShelf and the button does not show.
#include <string>

class ReplayShelf {
 public:
  // Whether matches are being recorded, so that there is one to keep.
  virtual bool Records() const = 0;
  // Keeps the replay of the match just played for good; the kept file's path, or the empty
  // text when it could not be kept.
  virtual std::string KeepLast() = 0;

 protected:
  ~ReplayShelf() = default;
};
