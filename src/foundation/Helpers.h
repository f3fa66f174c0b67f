#pragma once
// Class-wide utilities shared by the whole game. (Grows with the utilities; this is its start.)
#include <random>

class Helpers {
 public:
  // The one generator behind every draw of the rules.
  static inline std::mt19937 rng{12345u};
  // Set while the application is quitting; components skip destruction-time work then.
  static inline bool isShuttingDown = false;
};
