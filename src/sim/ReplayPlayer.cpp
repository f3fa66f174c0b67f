/*
 * Plays a recorded match back through the engine. Playable vets the file's spells and set-up
 * commands; Begin then puts the recorded starting state in place and loads the game scene, and
 * each StepFrame applies one frame's events before stepping the engine by the recorded time.
 * Differences and DifferencesIn stand apart from playback: they compare two JSON summaries key by
 * key and describe what disagrees.
 */
#include "sim/ReplayPlayer.h"

#include "sim/AppCommon.h"
#include <algorithm>

#include "core/Game.h"
#include "core/Power.h"
#include "foundation/Helpers.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "progression/DailyIsland.h"
#include "sim/SimJson.h"
#include "sim/SimScript.h"

namespace {
// Built with the same test that Playable applies, so the refusal message lists just the commands
// that would pass.
std::string SetUpCommandList() {
  std::string list;
  for (const std::string& name : SimCommands::Names())
    if (SimScript::SetsUpMatch(name)) list += (list.empty() ? "" : ", ") + name;
  return list;
}
}  // namespace

bool ReplayPlayer::Playable(const ReplayFile& file, std::string& why) {
  // The bags hold plain integers that Begin casts to PowerType unchecked, so an unknown number has
  // to be caught here. An empty bag passes.
  auto known = [](const std::vector<int>& bag, const std::vector<PowerType>& all) {
    for (int v : bag)
      if (std::find(all.begin(), all.end(), PowerType(v)) == all.end()) return false;
    return true;
  };
  if (!known(file.basicBag, Power::GetBasicPowers()) || !known(file.ultimateBag, Power::GetUltimatePowers())) {
    why = "this replay cannot be played: it deals a spell this version does not have";
    return false;
  }
  // Replays are shared: of the harness's commands a replay may only run those that set the
  // board and the match up, never one that writes a file, steps frames or leaves the match.
  for (const ReplayFile::Frame& f : file.frames)
    for (const ReplayFile::Event& e : f.before) {
      if (e.kind != ReplayFile::Event::Kind::Command) continue;
      SimScript::Line line;
      std::string error;
      // Keeps a long command from swamping the message: over 80 characters, the first 77 and three
      // dots are shown.
      auto shown = [&] { return e.text.size() > 80 ? e.text.substr(0, 77) + "..." : e.text; };
      // Text that parses but names no command is refused as well.
      if (!SimScript::ParseLine(e.text, 0, line, error) || line.command.empty()) {
        why = "this replay cannot be played: its set-up command '" + shown() + "' is not one this version knows";
        return false;
      }
      if (!SimScript::SetsUpMatch(line.command)) {
        why = "this replay cannot be played: it runs '" + shown() + "', and a replay may only set the board and the "
              "match up (" + SetUpCommandList() + ")";
        return false;
      }
    }
  return true;
}

// Everything is restored before LoadSceneNow, so whatever the scene reads or draws while it is
// built already comes from the recorded state.
void ReplayPlayer::Begin(Engine& engine) {
  SaveManager::ApplyStartValues(file_.store);
  // Any mode text other than these two plays as Ranked.
  Game::Mode() = file_.mode == "Placement" ? GameMode::Placement
                   : file_.mode == "Daily"   ? GameMode::Daily
                                             : GameMode::Ranked;
  DailyIsland::Date() = file_.dailyDate;
  Game::QuickPlay() = file_.quickPlay;
  // The bags outlive a match, so what an earlier one left is cleared before the recorded spells go
  // in, in their recorded order.
  Power::NextPowerTypes().clear();
  for (int t : file_.basicBag) Power::NextPowerTypes().push_back(PowerType(t));
  Power::NextUltimateTypes().clear();
  for (int t : file_.ultimateBag) Power::NextUltimateTypes().push_back(PowerType(t));
  Helpers::rng.Restore(file_.seed, file_.draws);
  engine.SetClock(file_.startTime, file_.startRealtime, file_.startFrame);
  engine.timeScale = file_.timeScale;
  engine.screenWidth = file_.screenWidth;
  engine.screenHeight = file_.screenHeight;
  engine.input().RestoreHeld(file_.held);
  engine.LoadSceneNow("game");
  // Back to the first frame, so the same player can begin its file again.
  next_ = 0;
  elapsed_ = 0;
}

// The length of the whole recording, wherever playback stands; elapsed_ adds up the same frame
// times as they are played.
double ReplayPlayer::Duration() const {
  double total = 0;
  for (const ReplayFile::Frame& f : file_.frames) total += f.dt;
  return total;
}

void ReplayPlayer::StepFrame(Engine& engine) {
  if (Finished()) return;
  const ReplayFile::Frame& frame = file_.frames[next_++];
  for (const ReplayFile::Event& e : frame.before) {
    switch (e.kind) {
      case ReplayFile::Event::Kind::Input: engine.input().Apply(e.input); break;
      case ReplayFile::Event::Kind::Focus: engine.SetFocus(e.a != 0); break;
      case ReplayFile::Event::Kind::Pause: engine.SetPaused(e.a != 0); break;
      case ReplayFile::Event::Kind::Screen:
        engine.screenWidth = e.a;
        engine.screenHeight = e.b;
        break;
      // The game's own answer to a close (a question in a ranked match) is played again; the
      // program ending is the recording's end.
      case ReplayFile::Event::Kind::Close:
        // The hook may be unset, and whatever it returns is ignored: playback goes on with the
        // frame.
        if (engine.closeRequest) engine.closeRequest();
        break;
      case ReplayFile::Event::Kind::Command:
        // With no runCommand set, the command is passed over and the frame still steps.
        if (runCommand) runCommand(e.text);
        break;
    }
  }
  // Counted before the step, so code running inside it sees a time that includes this frame.
  elapsed_ += frame.dt;
  engine.Step(frame.dt);
}

std::vector<std::string> ReplayPlayer::Differences(const std::string& recordedSummary, const std::string& playedSummary,
                                                   size_t most) {
  // A null filter compares every key.
  std::vector<std::string> lines = DifferencesIn(recordedSummary, playedSummary, nullptr, most);
  // The cells only count in the fingerprint.
  if (lines.empty()) lines.push_back("(the difference is in the cells)");
  return lines;
}

std::vector<std::string> ReplayPlayer::DifferencesIn(const std::string& recordedSummary,
                                                     const std::string& playedSummary,
                                                     const std::function<bool(const std::string& key)>& keep,
                                                     size_t most) {
  std::vector<std::string> lines;
  auto recorded = SimJson::Parse(recordedSummary);
  auto played = SimJson::Parse(playedSummary);
  // One unreadable summary is enough to give up, with a line saying so; an empty result would read
  // as no difference.
  if (!recorded || !played) {
    lines.push_back("(the recorded state cannot be read to compare it)");
    return lines;
  }
  auto cut = [](std::string t) { return t.size() > 160 ? t.substr(0, 157) + "..." : t; };
  // Walks the recorded keys only: one missing from the played summary is reported as "nothing",
  // while one found only there gives no line.
  for (const auto& [key, value] : recorded->Members()) {
    if (keep && !keep(key)) continue;
    const SimJson* now = played->Find(key);
    if (now && *now == value) continue;
    // Tested only once a further difference turns up. With most at 3, three differences give three
    // lines, and a fourth adds "(and more)" and ends the search.
    if (lines.size() == most) {
      lines.push_back("(and more)");
      break;
    }
    lines.push_back(key + ": recorded " + cut(value.Write()) + ", played " + cut(now ? now->Write() : "nothing"));
  }
  return lines;
}
