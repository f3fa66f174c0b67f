#pragma once
// A replay: everything that decides a match (the rules' version, the mode, the rules' generator,
// the clocks, the store values the match read, what was held at its start) and then, frame by
// frame, what was fed to the input and the frame's time step, closed by the state the match
// ended in. A small line-based text format, described in docs/replay-format.md; reading checks
// every value for meaning and refuses a damaged, cut-short, foreign or incompatible file with a
// message a player can read. A replay plays on any version of the game whose rules are the ones
// it was played by.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveManager.h"
#include "platform/Input.h"

class ReplayFile {
 public:
  // The format written. Format 1, which named no rules and kept one fingerprint of the whole
  // state, is still read, and written back as it was.
  static constexpr int FORMAT_VERSION = 2;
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
  int format = FORMAT_VERSION;
  // The version of the game that recorded it, for people.
  std::string gameVersion;
  // The rules it was played by (rules::VERSION then); a file of format 1 has the number of the
  // rules of the game version that wrote it.
  int rules = 0;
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
  // The state after the last frame. Format 2: the hash of the rules' digest of it, which a
  // playback must reach, and the hash of what is only shown (frame, clocks, shown pips, texts,
  // sprite names), which it reports when it differs. Format 1: one fingerprint of all of it.
  // Each 16 hexadecimal digits.
  std::string finalRules;
  std::string finalShown;
  std::string finalHash;
  // That state in short (one JSON line), to name what differs.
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
  static std::string Hex(uint64_t hash);
  // The rules of the game versions that wrote format 1, which did not name them; 0 for a version
  // that never wrote it.
  static int RulesOfFormat1(const std::string& gameVersion);
};
