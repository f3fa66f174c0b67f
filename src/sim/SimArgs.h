#pragma once
// The arguments of one harness script line, as the command's argument shapes matched them.
#include <cstdint>
#include <string>
#include <vector>

#include "sim/SimJson.h"

// The arguments of one parsed line: every token matched, literals included, in order.
class SimArgs {
 public:
  size_t size() const { return tokens.size(); }
  bool Has(size_t i) const { return i < tokens.size(); }
  const std::string& Str(size_t i) const { return tokens.at(i); }
  int64_t Int(size_t i) const;
  double Num(size_t i) const;
  // The parsed value of a <json> argument.
  const SimJson& Json() const { return json; }

  std::vector<std::string> tokens;
  SimJson json;
  // Which of the command's shapes matched (0 for the first).
  int shape = 0;
};
