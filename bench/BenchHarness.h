#pragma once
// The headless harness inside a benchmark: the engine, backends and data folder that welko-sim
// sets up, and a way to run script text against them.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sim/AppCommon.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimContext.h"
#include "sim/SimScript.h"
#include "persistence/SaveManager.h"
#include "platform/AudioClips.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/StoredSettings.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessRenderer.h"

// A fresh data folder for one benchmark's game, with the settings and saves read from it and
// only errors echoed; its path, or "" when none could be made.
inline std::string OpenBenchDataFolder() {
  std::string dir;
  std::string pattern = (std::filesystem::temp_directory_path() / "welko-bench-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (::mkdtemp(buf.data())) dir = buf.data();
  Files::SetDataFolder(dir);
  StoredSettings::Reload();
  SaveManager::Reload();
  Log::SetEchoLevel(LogLevel::Error);
  return dir;
}

// Leaves the data folder and deletes it.
inline void CloseBenchDataFolder(const std::string& dir) {
  Files::SetDataFolder("");
  std::error_code ec;
  if (!dir.empty()) std::filesystem::remove_all(dir, ec);
}

class BenchHarness {
 public:
  BenchHarness() {
    SimCommandGroups::RegisterAll();
    dir_ = OpenBenchDataFolder();
    App::RegisterContent(App::NoReplays());
    App::SeedRules(1);
    Random::SeedVisual(1);
    AudioClips::SetDescribeOnly(true);
    engine_ = std::make_unique<Engine>();
    engine_->renderer = &renderer_;
    engine_->audio = &audio_;
    context_ = std::make_unique<SimContext>(*engine_, &audio_, out_, err_);
  }
  ~BenchHarness() {
    context_.reset();
    engine_->renderer = nullptr;
    engine_->audio = nullptr;
    engine_.reset();
    AudioClips::SetDescribeOnly(false);
    CloseBenchDataFolder(dir_);
  }

  // Runs the lines; false when one failed. What they printed is in Output().
  bool Run(const std::string& text) {
    out_.str("");
    err_.str("");
    SimScript script;
    if (!script.Parse(text)) return false;
    return script.Run(*context_) == SimScript::EXIT_OK;
  }
  std::string Output() const { return out_.str(); }
  // The number after "key": in the last output, or -1.
  long long Number(const std::string& key) const {
    std::string s = out_.str();
    size_t at = s.rfind("\"" + key + "\":");
    return at == std::string::npos ? -1 : std::atoll(s.c_str() + at + key.size() + 3);
  }

  Engine& engine() { return *engine_; }
  SimContext& context() { return *context_; }

 private:
  std::string dir_;
  // A fresh session for every harness; it outlives the engine.
  Session session_;
  std::unique_ptr<Engine> engine_;
  HeadlessRenderer renderer_;
  HeadlessAudio audio_;
  std::ostringstream out_, err_;
  std::unique_ptr<SimContext> context_;
};
