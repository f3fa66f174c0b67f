/*
 * Echoes messages to stderr and hands them to the subscribed listeners. One mutex guards the
 * listener table, the token counter and the echo level, while listeners run outside it on a copy
 * of the table.
 */
#include "platform/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace {
std::recursive_mutex& LogMutex() {
  static std::recursive_mutex m;
  return m;
}
std::map<int, Log::Listener>& Listeners() {
  static std::map<int, Log::Listener> l;
  return l;
}
int gNextToken = 1;
LogLevel gEchoLevel = LogLevel::Warning;
}  // namespace

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
  std::map<int, Listener> copy;
  {
    std::lock_guard lock(LogMutex());
    if (level >= gEchoLevel) std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
    copy = Listeners();
  }
  // The lock is released by now, so a slow listener does not hold up other threads. A listener
  // unsubscribed after the copy was taken can still receive this message.
  for (auto& [token, listener] : copy) listener(level, message, std::string());
}

int Log::Subscribe(Listener listener) {
  std::lock_guard lock(LogMutex());
  // Tokens count up instead of reusing freed numbers, so a second Unsubscribe with an old token
  // erases nothing.
  int token = gNextToken++;
  Listeners()[token] = std::move(listener);
  return token;
}

void Log::Unsubscribe(int token) {
  std::lock_guard lock(LogMutex());
  Listeners().erase(token);
}

void Log::SetEchoLevel(LogLevel level) {
  std::lock_guard lock(LogMutex());
  gEchoLevel = level;
}

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
