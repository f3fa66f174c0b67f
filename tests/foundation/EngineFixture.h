/*
 * Subscribes to the log in SetUp and unsubscribes in TearDown, because the callback holds this and
 * must not outlive the fixture. A derived fixture that overrides either has to call the base
 * version too.
 */
#pragma once
// A running engine stepped at 1/60 s, and a record of what was logged.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Session.h"
#include "platform/Log.h"

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 60;

  void SetUp() override {
    token = Log::Subscribe([this](LogLevel level, const std::string& message, const std::string&) {
      logged.emplace_back(level, message);
    });
  }
  void TearDown() override { Log::Unsubscribe(token); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(FRAME);
  }
  int LoggedCount(const std::string& message, LogLevel level) const {
    int n = 0;
    for (auto& [l, m] : logged)
      if (l == level && m == message) ++n;
    return n;
  }

  // Declared before the engine, so it is constructed first and destroyed last.
  Session session;
  Engine engine;
  std::vector<std::pair<LogLevel, std::string>> logged;
  int token = 0;
};
