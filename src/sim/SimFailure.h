#pragma once
#include <stdexcept>

// Thrown by a handler (usually through SimContext::Fail) when the command cannot be carried out:
// the script stops and welko-sim exits with 1.
class SimFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
