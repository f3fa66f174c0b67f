#pragma once
// A scene with the interface cameras and the popup, sound and music managers, a fresh save
// store, a silent recording audio device and a record of what was logged. Clicks go through the
// pointer, so whatever covers a button takes the click instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/GameContent.h"
#include "content/InterfaceTemplates.h"
#include "content/SceneSetup.h"
#include "sim/AppCommon.h"
#include "interface/MusicManager.h"
#include "interface/PopupManager.h"
#include "persistence/SaveManager.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/StoredSettings.h"
#include "platform/UiItem.h"
#include "platform/headless/HeadlessAudio.h"

class PopupFixture : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 60;

  void SetUp() override {
    char pattern[] = "/tmp/welko-popups-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    Files::SetDataFolder(dir);
    StoredSettings::Reload();
    SaveManager::Reload();
    GameContent::RegisterAll(App::NoReplays());
    token = Log::Subscribe([this](LogLevel level, const std::string& message, const std::string&) {
      logged.emplace_back(level, message);
    });
    Engine::RegisterScene("popup-test", [] {
      SceneSetup::MakeWorldCamera(SceneSetup::WORLD_HALF_HEIGHT);
      SceneSetup::MakeInterfaceCamera();
      InterfaceTemplates::BuildManagers(false);
    });
    engine = std::make_unique<Engine>();
    engine->audio = &audio;
    engine->LoadSceneNow("popup-test");
    // No music unless a test asks for it: rendering the menu's theme is slow.
    MusicManager::Instance().theClips.clear();
    Frames(1);
  }

  void TearDown() override {
    engine.reset();
    Log::Unsubscribe(token);
    SaveManager::Reload();
    StoredSettings::Reload();
    Files::SetDataFolder("");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step(FRAME);
  }
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

  PopupManager& Popups() { return PopupManager::Instance(); }

  Vec2 ScreenOf(Object* o) {
    Vec2 offset;
    if (auto* col = o->GetComponent<Collider2D>()) offset = col->offset;
    Vec3 world = o->transform.TransformPoint({offset.x, offset.y, 0});
    Vec3 s = Camera::ForLayer(o->layer)->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Presses and releases the pointer at a screen point, a frame each.
  void ClickAt(Vec2 at) {
    Input& in = engine->input();
    in.FeedPointerMove(at);
    in.FeedPointerButton(0, true);
    Frames(1);
    in.FeedPointerButton(0, false);
    Frames(1);
  }
  void Click(Object* o) { ClickAt(ScreenOf(o)); }
  void PressKey(Key key) {
    engine->input().FeedKey(key, true);
    Frames(1);
    engine->input().FeedKey(key, false);
    Frames(1);
  }

  int LoggedCount(const std::string& message) const {
    int n = 0;
    for (auto& [l, m] : logged)
      if (m == message) ++n;
    return n;
  }
  std::vector<std::string> PlayedNames() const {
    std::vector<std::string> out;
    for (auto& p : audio.played) out.push_back(p.name);
    return out;
  }

  std::string dir;
  HeadlessAudio audio;
  Session session;
  std::unique_ptr<Engine> engine;
  std::vector<std::pair<LogLevel, std::string>> logged;
  int token = 0;
};
