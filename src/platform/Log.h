#pragma once
// The engine log: three levels, and subscribers that see every message from any thread.
#include <functional>
#include <string>

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string& message, const std::string& stack)>;

  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Write(LogLevel level, const std::string& message);

  // Returns a token for Unsubscribe. Listeners are called on the thread that logged.
  static int Subscribe(Listener listener);
  static void Unsubscribe(int token);

  // Messages also go to stderr at or above this level (default Warning; welko-sim raises it).
  static void SetEchoLevel(LogLevel level);
  static const char* LevelName(LogLevel level);
};
