/*
 * Turns matched script tokens into numbers on demand; an index past the end throws.
 */
#include "sim/SimArgs.h"

#include <charconv>
#include <cstdlib>

int64_t SimArgs::Int(size_t i) const {
  const std::string& t = tokens.at(i);
  int64_t v = 0;
  std::from_chars(t.data(), t.data() + t.size(), v);
  return v;
}

double SimArgs::Num(size_t i) const { return std::strtod(tokens.at(i).c_str(), nullptr); }
