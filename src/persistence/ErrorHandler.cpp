#include "persistence/ErrorHandler.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/TextLabel.h"

const char* LogSeverityName(LogSeverity s) {
  switch (s) {
    case LogSeverity::Error: return "Error";
    case LogSeverity::Assert: return "Assert";
    case LogSeverity::Warning: return "Warning";
    case LogSeverity::Log: return "Log";
    case LogSeverity::Exception: return "Exception";
  }
  return "Log";
}

namespace {
LogSeverity FromLevel(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return LogSeverity::Error;
    case LogLevel::Warning: return LogSeverity::Warning;
    case LogLevel::Info: return LogSeverity::Log;
  }
  return LogSeverity::Log;
}
}  // namespace

ErrorHandler* ErrorHandler::CreateInScene() {
  Object* o = Object::Create("ErrorHandler");
  o->layer = Layers::UI;
  Object* labelObj = Object::Create("debugText", o);
  labelObj->transform.localPosition = {-630, 350, 0};
  auto* label = labelObj->AddComponent<TextLabel>();
  label->fontSize = 14;
  label->alignment = TextAlign::Left;
  label->verticalAlignment = TextVAlign::Top;
  label->wrapWidth = 900;
  label->color = Color::FromBytes(0xFF, 0x40, 0x40);
  label->sortingOrder = 30000;
  auto* handler = o->AddComponent<ErrorHandler>();
  handler->debugText = label;
  return handler;
}

void ErrorHandler::Awake() {
  Singleton<ErrorHandler>::Awake();
  token_ = Log::Subscribe([this](LogLevel level, const std::string& message, const std::string& stack) {
    LogCallback(message, stack, FromLevel(level));
  });
}

// An engine torn down without destruction steps still must not leave a listener behind.
ErrorHandler::~ErrorHandler() {
  if (token_) Log::Unsubscribe(token_);
}

void ErrorHandler::OnDestroy() {
  if (token_) Log::Unsubscribe(token_);
  token_ = 0;
}

void ErrorHandler::LogCallback(const std::string& condition, const std::string& stackTrace, LogSeverity type) {
  std::lock_guard lock(mutex_);
  LogEntry entry;
  entry.logType = type;
  entry.logCondition = std::string(LogSeverityName(type)) + ": " + condition;
  entry.logStack = stackTrace;
  entry.showStack = false;
  bool filtered = condition.rfind("<RI.Hid>", 0) == 0 || condition.find("The profiler has run out of samples") != std::string::npos;
  if (!filtered && entry.IsError() && !errorOccurred) {
    text_ += "\nERROR type: " + std::string(LogSeverityName(type)) + "\n" + condition + "\n\nStack Trace:\n" + stackTrace;
    textChanged_ = true;
    errorOccurred = true;
  }
  auto same = std::find_if(logEntries_.begin(), logEntries_.end(),
                           [&](const LogEntry& e) { return e.logCondition == entry.logCondition; });
  if (same != logEntries_.end()) logEntries_.erase(same);
  logEntries_.push_back(entry);
  while (int(logEntries_.size()) > maxLogQueueSize) logEntries_.erase(logEntries_.begin());
}

void ErrorHandler::Update() {
  std::lock_guard lock(mutex_);
  // The label is touched only here, on the main thread.
  if (textChanged_ && debugText) {
    debugText->text += text_;
    text_.clear();
    textChanged_ = false;
  }
}

std::vector<LogEntry> ErrorHandler::Entries() const {
  std::lock_guard lock(mutex_);
  return logEntries_;
}

std::string ErrorHandler::ShownText() const {
  std::lock_guard lock(mutex_);
  return (debugText ? debugText->text : std::string()) + text_;
}
