#pragma once
// A replay: everything that decides a match (the game version, the mode, the rules' generator,
// the clocks, the store values the match read, what was held at its start) and then, frame by
// frame, what was fed to the input and the frame's time step, closed by the state the match
// ended in. A small line-based text format, described in docs/replay-format.md; reading checks
// every value for meaning and refuses a damaged, cut-short, foreign or incompatible file with a
// message a player can read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveManager.h"
#include "platform/Input.h"

class ReplayFile {
 public:
  static constexpr int FORMAT_VERSION = 1;
  static constexpr const char* MAGIC = "welko-replay";
  static constexpr const char* EXTENSION = ".replay";
  // Bounds of a sound file, which also bound what reading one may cost: matches longer than
  // this (over nine hours at 60 frames a second) are not recorded or played, bigger files not read.
  static constexpr uint64_t MAX_FRAMES = 2'000'000;
  static constexpr size_t MAX_BYTES = 32u << 20;
  static constexpr uint64_t MAX_DRAWS = 100'000'000;
  static constexpr double MAX_STEP_SECONDS = 60.0;
  // The game time of all frames together, ten hours: frames of the largest step would otherwise
  // keep a player busy for days, as a match of long frames costs more than its frame count says.
  static constexpr double MAX_SECONDS = 10 * 3600.0;
  // Set-up commands of the harness in one replay.
  static constexpr size_t MAX_COMMANDS = 10'000;

  // Something that happens between two frames.
  struct Event {
    enum class Kind { Input, Focus, Pause, Screen, Command, Close };
    Kind kind = Kind::Input;
    InputEvent input;
    // Focus / Pause: the new value; Screen: the width and height.
    int a = 0;
    int b = 0;
    // Command: a line of the harness script that set something up by hand.
    std::string text;
  };
  struct Frame {
    std::vector<Event> before;
    double dt = 0;
  };

  // ---- Header ----
  std::string gameVersion;
  // "Ranked", "Placement" or "Daily"; the daily island's UTC date (YYYY-MM-DD) for "Daily".
  std::string mode;
  std::string dailyDate;
  int rank = 0;
  bool quickPlay = false;
  uint32_t seed = 0;
  uint64_t draws = 0;
  double startTime = 0;
  double startRealtime = 0;
  uint64_t startFrame = 0;
  float timeScale = 1;
  int screenWidth = 1280;
  int screenHeight = 720;
  // When the match was played (UTC, informational).
  std::string recordedAt;
  Input::Held held;
  // The spells still to be dealt (the bags outlive a match), as the enumerators' numbers.
  std::vector<int> basicBag;
  std::vector<int> ultimateBag;
  std::vector<SaveManager::StartValue> store;

  // ---- Body ----
  std::vector<Frame> frames;

  // ---- Ending ----
  // The fingerprint of the state after the last frame, and that state in short (one JSON line).
  std::string finalHash;
  std::string finalSummary;

  bool HasCommands() const;

  std::string Write() const;
  // False with a message for the player ("this replay is cut short", "made by a newer
  // version") when the text is not a replay this game can play.
  static std::optional<ReplayFile> Parse(const std::string& text, std::string& error);
  static std::optional<ReplayFile> Read(const std::string& path, std::string& error);
  bool WriteTo(const std::string& path) const;

  // A 64-bit FNV-1a fingerprint in 16 hexadecimal digits.
  static std::string Fingerprint(const std::string& text);
};
