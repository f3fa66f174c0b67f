#pragma once
// FNV-1a over the bytes of a text: a stable hash of a name or a text, the same on every run and
// machine (seeds from names, the daily island's seed, a replay's fingerprint).
#include <cstdint>
#include <string_view>

inline uint32_t Fnv1a32(std::string_view text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// Its offset basis, 1469598103934665603, is one digit short of the usual 14695981039346656037.
// Every replay's check line and state fingerprint so far was made with it: it stays as it is.
inline uint64_t Fnv1a64(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}
