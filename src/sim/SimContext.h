#pragma once
// One run of a harness script: the engine it drives, where its output goes, and what has been
// played and logged since the last dump. Command handlers get it and use its helpers so that
// every command advances time, reports failure and prints the same way.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <mutex>
#include <random>
#include <string>
#include <vector>

class Engine;
class HeadlessAudio;
class ReplayRecorder;

class SimContext {
 public:
  // Game time of one harness frame, unless `framestep` sets another.
  static constexpr double FRAME = 1.0 / 60.0;
  double frame = FRAME;

  SimContext(Engine& engine, HeadlessAudio* audio, std::ostream& out, std::ostream& err);
  ~SimContext();
  SimContext(const SimContext&) = delete;
  SimContext& operator=(const SimContext&) = delete;

  Engine& engine() const { return engine_; }
  std::ostream& out() const { return out_; }
  std::ostream& err() const { return err_; }

  // Prints one line of output.
  void Print(const std::string& line) const;
  // Stops the script: the command could not be carried out.
  [[noreturn]] void Fail(const std::string& message) const;
  // Reports a failed expectation; the script carries on and ends with exit status 1.
  void ReportExpectFailure(const std::string& message);

  // Frames of `frame` seconds (1/60 s unless set).
  void StepFrame();
  void StepFrames(int64_t frames);
  // Frames until every rest condition holds; fails after maxSeconds of game time. With
  // fastForward the frames in which nothing happens are run in bulk (see Engine::StepQuietFrames);
  // the state reached, frame count and clocks included, is the same.
  void Settle(double maxSeconds);
  bool fastForward = true;

  // The scene shown ("" before the first `scene`).
  const std::string& SceneName() const;

  // Played and logged since the last printed dump, in order. A long stretch without a dump keeps
  // the latest MAX_LOG_LINES log lines (and the latest HeadlessAudio::MAX_PLAYED sounds); the
  // Dropped counts tell how many earlier ones were let go since the dump.
  std::vector<std::string> SoundsSinceDump() const;
  std::vector<std::string> LogSinceDump() const;
  uint64_t SoundsDroppedSinceDump() const;
  uint64_t LogDroppedSinceDump() const;
  static constexpr size_t MAX_LOG_LINES = 4096;
  // A printed dump starts the next window of sounds and log lines, and lets go of the last.
  void MarkDumped();

  // Where the current line is, for messages.
  int line = 0;
  std::string command;
  // The mode the last `scene game` set ("Ranked", "Placement").
  std::string mode;
  int expectFailures = 0;
  // The bot is a player, not a rule: its picks come from a generator of its own (seeded with
  // the run's seed and by `seed`), so that a recorded bot match replays from its input alone.
  std::mt19937 botRng{1u};
  // The recorder of the run's matches (none while a replay plays back).
  ReplayRecorder* recorder = nullptr;

 private:
  Engine& engine_;
  HeadlessAudio* audio_ = nullptr;
  std::ostream& out_;
  std::ostream& err_;
  // The audio's count of clips started when the last dump was printed.
  uint64_t soundsDumped_ = 0;
  mutable std::mutex logMutex_;
  std::deque<std::string> log_;
  uint64_t logDropped_ = 0;
  int logToken_ = 0;
};
