#pragma once
// Where the end screens' "Save replay" button keeps the match's replay. The program that
// records matches fills the slot; when it is empty (a replay being watched, a test without a
// recorder) the button does not show.
#include <functional>
#include <string>

class ReplayShelf {
 public:
  // Keeps the replay of the match just played for good; the kept file's path, or the empty
  // text when it could not be kept.
  static inline std::function<std::string()> keepLast;

  static bool Available() { return bool(keepLast); }
};
