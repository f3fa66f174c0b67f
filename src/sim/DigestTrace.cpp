/*
 * Keeps a sparse record of hashes by frame and turns it into text and back. Note drops a hash
 * equal to the last one kept, so each stored line marks a change and holds until the next. Parse
 * reads what Write produces and insists on strictly rising frames, which the Cursor relies on to
 * walk the lines once, forwards.
 */
#include "sim/DigestTrace.h"

#include <charconv>
#include <cstdio>
#include <sstream>

namespace {
constexpr const char* HEADER =
    "# The rules' digest after each frame of the replay beside this file, where it changed: "
    "frame hash. Made by scripts/record-golden.sh.";
}  // namespace

void DigestTrace::Note(size_t frame, uint64_t hash) {
  // Hash A at frames 0 and 1, then B at frame 2, leaves two lines: 0 A and 2 B.
  if (!lines_.empty() && lines_.back().hash == hash) return;
  lines_.push_back({frame, hash});
}

std::string DigestTrace::Write() const {
  std::string out = std::string(HEADER) + "\n";
  char buf[48];
  for (const Line& l : lines_) {
    std::snprintf(buf, sizeof buf, "%zu %016llx\n", l.frame, static_cast<unsigned long long>(l.hash));
    out += buf;
  }
  return out;
}

std::optional<DigestTrace> DigestTrace::Parse(const std::string& text, std::string& why) {
  DigestTrace trace;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const size_t space = line.find(' ');
    Line l;
    const char* end = line.data() + line.size();
    // The hash field must be exactly 16 characters, the zero-padded width Write gives it, so a
    // truncated line is refused.
    bool ok = space != std::string::npos && space > 0 && line.size() - space - 1 == 16;
    if (ok) {
      auto f = std::from_chars(line.data(), line.data() + space, l.frame);
      auto h = std::from_chars(line.data() + space + 1, end, l.hash, 16);
      // Both numbers must use up their whole field: from_chars would otherwise accept "12x" as 12.
      ok = f.ec == std::errc() && f.ptr == line.data() + space && h.ec == std::errc() && h.ptr == end;
    }
    if (!ok) {
      why = "line " + std::to_string(number) + " is not \"frame hash\"";
      return std::nullopt;
    }
    if (!trace.lines_.empty() && l.frame <= trace.lines_.back().frame) {
      why = "line " + std::to_string(number) + " goes back to frame " + std::to_string(l.frame);
      return std::nullopt;
    }
    trace.lines_.push_back(l);
  }
  return trace;
}

std::optional<uint64_t> DigestTrace::Cursor::At(size_t frame) {
  while (next_ < lines_.size() && lines_[next_].frame <= frame) ++next_;
  // next_ now counts the lines at or before the frame. With lines at 0 and 5, frame 3 leaves it at
  // 1 and gives the first line's hash.
  if (next_ == 0) return std::nullopt;
  return lines_[next_ - 1].hash;
}
