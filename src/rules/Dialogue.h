#pragma once
// One line of dialogue: its text and who says it (1 the teacher, 2–5 the rivals of Bronze to
// Platinum).
#include <string>

struct Dialogue {
  std::string text;
  int character = 1;
};
