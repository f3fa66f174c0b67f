#pragma once
// Records every match the engine plays: when the match scene is built it notes what decides the
// match (the generator's seed and draws, the clocks, the mode, what is held), then every input
// event with the frame it arrived before and every frame's time step, and the store values the
// match reads before writing them. The recording ends when the match is decided, when the scene
// goes or when the program ends; its ending is digested (ReplayEnding) and it is written to
// replays/ in the data folder, where the newest KEEP_RECENT are kept (and any kept for good under
// replays/kept/).
#include <optional>
#include <string>
#include <vector>

#include "interface/ReplayShelf.h"
#include "persistence/ReplayFile.h"

class Engine;

class ReplayRecorder : public ReplayShelf {
 public:
  static constexpr size_t KEEP_RECENT = 20;

  explicit ReplayRecorder(Engine& engine);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  bool Recording() const { return recording_.has_value(); }
  // A line of the harness script that set the match up by hand while it was recorded: kept
  // in the stream so that the harness can play it back at the same moment.
  void NoteCommand(const std::string& line);
  // Ends the recording now (the program is ending) and writes it.
  void Finish();

  // The last finished replay and where it was written ("" when it could not be).
  const std::optional<ReplayFile>& Last() const { return last_; }
  const std::string& LastPath() const { return lastPath_; }
  // The end screens' "Save replay": keeps the last replay for good (replays/kept/); its path, or
  // "" when there is none or the write failed.
  bool Records() const override { return true; }
  std::string KeepLast() override;

  // Write finished replays to the data folder (off: only Last() holds them).
  bool writeFiles = true;

  // replays/ in the data folder.
  static std::string Folder();

 private:
  void Start(const std::string& scene);
  bool MatchDecided() const;
  void OnStep(double dt);
  void Prune() const;
  // Gives up the match being recorded (it could not be played back), saying why in the log.
  void Drop(const std::string& why);

  Engine& engine_;
  std::optional<ReplayFile> recording_;
  std::vector<ReplayFile::Event> pending_;
  int lastWidth_ = 0;
  int lastHeight_ = 0;
  // Game time and set-up commands recorded so far.
  double seconds_ = 0;
  size_t commands_ = 0;
  std::optional<ReplayFile> last_;
  std::string lastPath_;
};
