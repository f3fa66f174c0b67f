#pragma once
// How a recorded match ended, as its replay keeps it and as a playback is held to it. Two
// digests of the state after the last frame: the rules' digest (board, actors, score, spells,
// turn, bags, the generator's draws), which a playback must reach, and a digest of the rest, what
// is only shown or kept beside the rules (the frame and clocks, the shown pips and bar, the info
// and tip texts, popups and end screens, the tiles' sprites and fog, the rank record), which is
// reported when it differs and fails nothing. A JSON summary names the keys that differ.
// Replays of format 1 keep a single fingerprint of the whole harness dump instead.
#include <string>
#include <vector>

class Engine;
class ReplayFile;

class ReplayEnding {
 public:
  // Each 16 hexadecimal digits.
  std::string rules;
  std::string shown;
  // The harness dump without the cells and without what the backends played, logged or missed.
  std::string summary;

  // The ending of the state the engine holds now.
  static ReplayEnding Of(Engine& engine);
  // The one fingerprint of format 1: the whole harness dump, cells included, less the backends'.
  static std::string Format1Fingerprint(Engine& engine);
  // Whether a key of the summary shows what the rules decide; any other shows the rest.
  static bool RulesKey(const std::string& key);

  struct Verdict {
    // --verify fails when the rules disagree; a shown difference is only told.
    bool rulesAgree = false;
    bool shownAgrees = false;
    // The played and the recorded digest that disagree ("" when they agree).
    std::string played;
    std::string recorded;
    // One line for each key of the summary that differs, rules keys first; a line that says so
    // when none does (the difference is then in what the summary leaves out).
    std::vector<std::string> differences;
  };
  // The ending the file recorded against the state the engine played it to.
  static Verdict Check(const ReplayFile& file, Engine& engine);
};
