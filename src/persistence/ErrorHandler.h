#pragma once
// Listens to every message written to the log, keeps the last distinct ones and shows an error on
// screen in words a player can read, on a notice that a click closes; the next error shows once
// the notice is closed. So a failure is visible without a debugger and never stays in the way.
#include <mutex>
#include <string>
#include <vector>

#include "foundation/Singleton.h"

class Object;
class TextLabel;

// The platform's log severities, in their order.
enum class LogSeverity { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
const char* LogSeverityName(LogSeverity s);

struct LogEntry {
  LogSeverity logType = LogSeverity::Log;
  std::string logCondition;
  std::string logStack;
  std::string timeStamp;
  bool showStack = false;
  bool IsLog() const { return logType == LogSeverity::Log; }
  bool IsWarning() const { return logType == LogSeverity::Warning; }
  bool IsError() const {
    return logType == LogSeverity::Error || logType == LogSeverity::Assert || logType == LogSeverity::Exception;
  }
};

class ErrorHandler : public Singleton<ErrorHandler> {
 public:
  // The notice's message and the notice itself (shown while it has an error to tell).
  Ref<TextLabel> debugText;
  Ref<Object> notice;
  // The line under the message that tells how to close the notice.
  Ref<TextLabel> hint;
  bool errorOccurred = false;
  bool showLogs = true;
  bool showWarnings = true;
  bool showErrors = true;
  int maxLogQueueSize = 100;

  // Builds the handler with its label in the top-left corner of the interface.
  static ErrorHandler* CreateInScene();

  ~ErrorHandler() override;
  void Awake() override;
  void Update() override;
  int64_t QuietFrames(float, float) const override {
    std::lock_guard lock(mutex_);
    return textChanged_ ? 0 : QUIET_FOREVER;
  }
  void OnDestroy() override;

  // May be called from any thread.
  void LogCallback(const std::string& condition, const std::string& stackTrace, LogSeverity type);
  std::vector<LogEntry> Entries() const;
  // The label text as it stands (including text not yet moved onto the label this frame).
  std::string ShownText() const;
  bool NoticeShown() const;
  // Closes the notice (its click does this).
  void DismissNotice();
  // What the notice says of an error.
  static std::string NoticeText(const std::string& condition);
  // How the notice is closed, in the words of the pointer in use where the build follows it.
  static std::string CloseHint();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> logEntries_;
  std::string text_;
  bool textChanged_ = false;
  int token_ = 0;
};
