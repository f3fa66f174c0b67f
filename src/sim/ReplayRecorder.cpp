/*
 * Turns the engine's observer callbacks into a ReplayFile. Building a match scene notes the
 * starting conditions and opens the store's journal; events then wait in pending_ until the next
 * step, which packs them with its time step into one frame. A step that finds the match decided
 * ends the recording instead, unless a set-up command is still waiting. Ending closes the journal,
 * digests the final state into last_ and, when writing is on, saves it and thins the folder. A
 * match past the limits is dropped whole.
 */
#include "sim/ReplayRecorder.h"

#include <algorithm>
#include <filesystem>

#include "sim/ReplayEnding.h"
#include "core/Game.h"
#include "core/Power.h"
#include "foundation/Helpers.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "progression/DailyIsland.h"
#include "progression/RankManager.h"
#include "rules/RulesVersion.h"

namespace {
const char* ModeText(GameMode mode) {
  switch (mode) {
    case GameMode::Placement: return "Placement";
    case GameMode::Daily: return "Daily";
    default: return "Ranked";
  }
}
}  // namespace

// The lambdas hold this recorder's address, so it must stay in place while they are set; the
// destructor clears all six.
ReplayRecorder::ReplayRecorder(Engine& engine) : engine_(engine) {
  engine_.sceneBuildObserver = [this](const std::string& scene) { Start(scene); };
  engine_.sceneLeaveObserver = [this](const std::string&) {
    if (Recording()) Finish();
  };
  engine_.stepObserver = [this](double dt) { OnStep(dt); };
  engine_.applicationObserver = [this](bool isFocus, bool value) {
    if (!Recording()) return;
    ReplayFile::Event e;
    e.kind = isFocus ? ReplayFile::Event::Kind::Focus : ReplayFile::Event::Kind::Pause;
    e.a = value ? 1 : 0;
    pending_.push_back(e);
  };
  engine_.closeObserver = [this] {
    if (!Recording()) return;
    ReplayFile::Event e;
    e.kind = ReplayFile::Event::Kind::Close;
    pending_.push_back(e);
  };
  engine_.input().observer = [this](const InputEvent& input) {
    if (!Recording()) return;
    ReplayFile::Event e;
    // The kind stays at the Event's default here; the other observers set theirs.
    e.input = input;
    pending_.push_back(e);
  };
}

// Does not write anything: a match still being recorded is lost unless Finish ran first. The
// journal belongs to SaveManager, not to this object, so it has to be ended here or it would
// outlive the recorder.
ReplayRecorder::~ReplayRecorder() {
  engine_.sceneBuildObserver = nullptr;
  engine_.sceneLeaveObserver = nullptr;
  engine_.stepObserver = nullptr;
  engine_.applicationObserver = nullptr;
  engine_.closeObserver = nullptr;
  engine_.input().observer = nullptr;
  if (SaveManager::JournalRunning()) SaveManager::EndJournal();
}

std::string ReplayRecorder::Folder() { return Files::Join(Files::DataFolder(), "replays"); }

void ReplayRecorder::Start(const std::string& scene) {
  if (Recording()) Finish();
  // The guided match is a lesson, not a match worth watching again.
  if (scene != "game" || Game::Mode() == GameMode::Guided) return;
  ReplayFile r;
  r.gameVersion = WELKO_VERSION;
  r.rules = rules::VERSION;
  r.recordedAt = WallClock::UtcIso();
  r.mode = ModeText(Game::Mode());
  if (Game::Mode() == GameMode::Daily) r.dailyDate = DailyIsland::Date();
  r.rank = RankManager::GetRank(Game::Mode());
  r.quickPlay = Game::QuickPlay();
  r.seed = Helpers::rng.Seed();
  r.draws = Helpers::rng.Draws();
  r.startTime = engine_.time();
  r.startRealtime = engine_.realtime();
  r.startFrame = engine_.frameCount();
  r.timeScale = engine_.timeScale;
  // OnStep compares against these, so starting from the recorded size keeps a Screen event out of
  // the first frame unless the size really changed.
  r.screenWidth = lastWidth_ = engine_.screenWidth;
  r.screenHeight = lastHeight_ = engine_.screenHeight;
  r.held = engine_.input().CaptureHeld();
  // The bags are class-wide in Power and may be partly used when a match starts, so the
  // generator's seed and draws alone do not give their contents.
  for (PowerType t : Power::NextPowerTypes()) r.basicBag.push_back(int(t));
  for (PowerType t : Power::NextUltimateTypes()) r.ultimateBag.push_back(int(t));
  recording_ = std::move(r);
  pending_.clear();
  seconds_ = 0;
  commands_ = 0;
  SaveManager::BeginJournal();
}

bool ReplayRecorder::MatchDecided() const {
  Game* game = Game::GetPrivateInstance();
  return game && game->IsGameOver();
}

void ReplayRecorder::NoteCommand(const std::string& line) {
  if (!Recording()) return;
  // Counted before the test, so exactly MAX_COMMANDS are accepted and the next one drops the
  // recording.
  if (++commands_ > ReplayFile::MAX_COMMANDS) {
    Drop("the match has too many set-up commands to record");
    return;
  }
  ReplayFile::Event e;
  e.kind = ReplayFile::Event::Kind::Command;
  e.text = line;
  pending_.push_back(e);
}

void ReplayRecorder::OnStep(double dt) {
  if (!Recording()) return;
  // The state after the previous frame is the match's end once it is decided. When a set-up
  // command decided it between two frames (a score set by hand), that state is the command's
  // doing, and a replay holds no events after its last frame: the command goes into the stream
  // with this frame, and the state after it is the end.
  if (MatchDecided()) {
    bool commandPending = std::any_of(pending_.begin(), pending_.end(), [](const ReplayFile::Event& e) {
      return e.kind == ReplayFile::Event::Kind::Command;
    });
    if (!commandPending) {
      Finish();
      return;
    }
  }
  if (engine_.screenWidth != lastWidth_ || engine_.screenHeight != lastHeight_) {
    ReplayFile::Event e;
    e.kind = ReplayFile::Event::Kind::Screen;
    e.a = lastWidth_ = engine_.screenWidth;
    e.b = lastHeight_ = engine_.screenHeight;
    pending_.push_back(e);
  }
  // What could not be played back is not recorded.
  seconds_ += dt;
  // Tested before the frame is added: a recording may hold exactly MAX_FRAMES frames and last
  // exactly MAX_SECONDS, and the first step beyond either gives it up.
  if (recording_->frames.size() >= ReplayFile::MAX_FRAMES || seconds_ > ReplayFile::MAX_SECONDS) {
    Drop("the match is too long to record");
    return;
  }
  recording_->frames.push_back(ReplayFile::Frame{std::move(pending_), dt});
  // A moved-from vector has no promised contents; clearing it makes sure the next frame starts
  // with no events.
  pending_.clear();
}

// Leaves last_ and lastPath_ alone, so KeepLast can still save the previous finished match. What
// the journal gathered is thrown away.
void ReplayRecorder::Drop(const std::string& why) {
  Log::Info("Replay: " + why + "; this one will not be kept");
  recording_.reset();
  pending_.clear();
  SaveManager::EndJournal();
}

void ReplayRecorder::Finish() {
  if (!Recording()) return;
  ReplayFile r = std::move(*recording_);
  // Moving the value out leaves the optional engaged; without the reset Recording() would still
  // say true.
  recording_.reset();
  r.store = SaveManager::EndJournal();
  // Events after the last frame changed nothing the rules saw.
  pending_.clear();
  ReplayEnding ending = ReplayEnding::Of(engine_);
  r.finalRules = std::move(ending.rules);
  r.finalShown = std::move(ending.shown);
  r.finalSummary = std::move(ending.summary);
  last_ = std::move(r);
  // Cleared before any attempt to write, so each early return below leaves "" and not the path of
  // an older replay.
  lastPath_.clear();
  if (!writeFiles || last_->frames.empty()) return;
  std::string folder = Folder();
  // A false from MakeDirs is accepted when the folder is there all the same.
  if (!Files::MakeDirs(folder) && !std::filesystem::is_directory(folder)) {
    Log::Warning("Replay: cannot create the folder " + folder);
    return;
  }
  std::string mode = last_->mode;
  // Taken as unsigned char because tolower is undefined for negative values other than EOF.
  std::transform(mode.begin(), mode.end(), mode.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  std::string stamp = WallClock::UtcStamp();
  std::string path;
  // The number separates replays that share a stamp and a mode: the first gets -001-, the second
  // finds that name taken and gets -002-.
  for (int n = 1; n < 1000; ++n) {
    char seq[8];
    std::snprintf(seq, sizeof seq, "%03d", n);
    path = Files::Join(folder, stamp + "-" + seq + "-" + mode + ReplayFile::EXTENSION);
    if (!Files::Exists(path)) break;
  }
  if (!last_->WriteTo(path)) {
    Log::Warning("Replay: could not write " + path);
    return;
  }
  lastPath_ = path;
  Prune();
}

void ReplayRecorder::Prune() const {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // Not recursive, so replays under kept/ are neither counted nor removed. Errors go into ec, and
  // a folder that cannot be read just gives no files.
  for (auto& entry : std::filesystem::directory_iterator(Folder(), ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ReplayFile::EXTENSION) files.push_back(entry.path());
  if (files.size() <= KEEP_RECENT) return;
  // Names start with the UTC time: the smallest are the oldest.
  std::sort(files.begin(), files.end());
  // With 23 files and KEEP_RECENT at 20, i runs over 0, 1 and 2 and the three oldest go. Adding on
  // the left avoids an unsigned subtraction.
  for (size_t i = 0; i + KEEP_RECENT < files.size(); ++i) std::filesystem::remove(files[i], ec);
}

// Writes from last_ in memory, so it works even when the file in replays/ was pruned or never
// written; in the second case the name is made from the present time.
std::string ReplayRecorder::KeepLast() {
  if (Recording()) Finish();
  if (!last_) return "";
  std::string folder = Files::Join(Folder(), "kept");
  if (!Files::MakeDirs(folder) && !std::filesystem::is_directory(folder)) return "";
  std::string name = lastPath_.empty() ? WallClock::UtcStamp() + "-" + last_->mode + ReplayFile::EXTENSION
                                       : std::filesystem::path(lastPath_).filename().string();
  std::string path = Files::Join(folder, name);
  if (!last_->WriteTo(path)) return "";
  Log::Info("Replay kept: " + path);
  return path;
}
