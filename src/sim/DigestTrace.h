#pragma once
// The rules' digest of a replay, frame by frame: one line for frame 0 (the match as it starts)
// and one for every frame after which the digest changed, "frame hash" (the hash in 16 hex
// digits). Golden replays keep theirs next to them, so that a change in how the rules are held
// shows the first frame where the state went another way.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class DigestTrace {
 public:
  struct Line {
    size_t frame = 0;
    uint64_t hash = 0;
  };

  // Notes the digest after a frame; kept only when it differs from the one in force.
  void Note(size_t frame, uint64_t hash);
  const std::vector<Line>& Lines() const { return lines_; }
  std::string Write() const;
  // Nothing, with the reason, for a text that is not a trace (lines out of order included).
  static std::optional<DigestTrace> Parse(const std::string& text, std::string& why);

  // Walks a trace frame by frame, in order: the hash in force after each frame.
  class Cursor {
   public:
    explicit Cursor(const DigestTrace& trace) : lines_(trace.lines_) {}
    // The frames must come in increasing order. Nothing before the first line.
    std::optional<uint64_t> At(size_t frame);
    // Whether the trace has a line for a frame after `frame`.
    bool HasLinesAfter(size_t frame) const { return !lines_.empty() && lines_.back().frame > frame; }

   private:
    const std::vector<Line>& lines_;
    size_t next_ = 0;
  };

 private:
  std::vector<Line> lines_;
};
