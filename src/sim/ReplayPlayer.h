#pragma once
// Plays a replay back: puts the store, the class-wide values of the rules, the rules' generator,
// the clocks, the screen and the held input where the recording started, builds the match scene,
// then steps exactly the recorded frames, each with its recorded events and time step. The
// engine's data folder must be a fresh one (the store starts empty).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "persistence/ReplayFile.h"

class Engine;

class ReplayPlayer {
 public:
  explicit ReplayPlayer(ReplayFile file) : file_(std::move(file)) {}

  // What the file format cannot know: that its spells are this game's, and that its set-up
  // commands are ones a replay may run (the harness's commands must be registered). False with
  // the reason.
  static bool Playable(const ReplayFile& file, std::string& why);

  // Runs a set-up command of the harness (needed when the replay has any).
  std::function<void(const std::string& line)> runCommand;

  // What differs between the state a replay recorded and the one it played to, one line for
  // each top-level key of the summaries (at most `most`, each value shortened): "score:
  // recorded 12, played 9". Both the window and the harness say it when a replay ends differently.
  static std::vector<std::string> Differences(const std::string& recordedSummary, const std::string& playedSummary,
                                              size_t most = 8);
  // The same for the keys `keep` takes only, and no line when none of them differs.
  static std::vector<std::string> DifferencesIn(const std::string& recordedSummary, const std::string& playedSummary,
                                                const std::function<bool(const std::string& key)>& keep,
                                                size_t most = 8);

  // Starts the recorded match on an engine of a fresh Session.
  void Begin(Engine& engine);
  bool Finished() const { return next_ >= file_.frames.size(); }
  // Feeds the next frame's events and steps it; nothing once finished.
  void StepFrame(Engine& engine);

  size_t FrameIndex() const { return next_; }
  size_t FrameCount() const { return file_.frames.size(); }
  // Game seconds played back so far, and in all.
  double Elapsed() const { return elapsed_; }
  double Duration() const;
  const ReplayFile& File() const { return file_; }

 private:
  ReplayFile file_;
  size_t next_ = 0;
  double elapsed_ = 0;
};
