#include "persistence/ErrorHandler.h"

#include <algorithm>

#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/TouchWording.h"
#include "platform/UiItem.h"

const char* LogSeverityName(LogSeverity s) {
  switch (s) {
    case LogSeverity::Error: return "Error";
    case LogSeverity::Assert: return "Assert";
    case LogSeverity::Warning: return "Warning";
    case LogSeverity::Log: return "Log";
    case LogSeverity::Exception: return "Exception";
  }
  // Reached only by a value outside the enum, which is then named as a plain log line.
  return "Log";
}

namespace {
// Log levels have no counterpart for Assert or Exception, so entries made through the subscription
// are Error, Warning or Log.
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
  // The notice: a panel across the top of the screen, over everything; a click on it closes it.
  constexpr float WIDTH = 760, HEIGHT = 120;
  constexpr int ORDER = 30000;
  Object* notice = Object::Create("ErrorNotice", o);
  notice->layer = Layers::UI;
  notice->transform.localPosition = {0, 360 - HEIGHT / 2 - 12, 0};
  Object* back = Object::Create("Back", notice);
  back->layer = Layers::UI;
  back->transform.localScale = {WIDTH / 16.f, HEIGHT / 16.f, 1};
  auto* backSprite = back->AddComponent<SpriteRenderer>();
  backSprite->SetSprite("ui_white");
  backSprite->color = Color{0.35f, 0.06f, 0.08f, 0.96f};
  backSprite->sortingOrder = ORDER;
  auto* box = notice->AddComponent<BoxCollider2D>();
  // Picked over the popups and their blocker.
  box->size = {WIDTH, HEIGHT, 90};
  auto* item = notice->AddComponent<UiItem>();
  Object* labelObj = Object::Create("debugText", notice);
  labelObj->layer = Layers::UI;
  labelObj->transform.localPosition = {0, 8, 0};
  auto* label = labelObj->AddComponent<TextLabel>();
  label->fontSize = 20;
  label->alignment = TextAlign::Center;
  label->wrapWidth = WIDTH - 40;
  label->color = Color::White();
  label->sortingOrder = ORDER + 1;
  Object* hintObj = Object::Create("Hint", notice);
  hintObj->layer = Layers::UI;
  hintObj->transform.localPosition = {0, -HEIGHT / 2 + 16, 0};
  auto* hint = hintObj->AddComponent<TextLabel>();
  hint->text = CloseHint();
  hint->fontSize = 16;
  hint->color = Color{1, 1, 1, 0.75f};
  hint->sortingOrder = ORDER + 1;
  notice->SetActive(false);
  auto* handler = o->AddComponent<ErrorHandler>();
  handler->debugText = label;
  handler->notice = notice;
  handler->hint = hint;
  Ref<ErrorHandler> self(handler);
  item->AddClick([self] {
    if (self) self->DismissNotice();
  });
  return handler;
}

namespace {
// A path too long for the notice keeps only its last two parts, so that a deep data folder does
// not push the reason beside it out of sight (the log keeps it whole). Words are split at
// spaces; a word is taken for a path when it holds a '/'.
std::string ShortenLongPaths(const std::string& text) {
  constexpr size_t LONGEST = 48;
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(i, end - i);
    if (word.size() > LONGEST && word.find('/') != std::string::npos) {
      // Brackets and punctuation around the path stay as they were.
      size_t head = word.find_first_not_of("(\"'");
      size_t tail = word.find_last_not_of(").,;:\"'");
      std::string lead = word.substr(0, head), path = word.substr(head, tail + 1 - head), trail = word.substr(tail + 1);
      size_t last = path.rfind('/');
      size_t before = last == std::string::npos || last == 0 ? std::string::npos : path.rfind('/', last - 1);
      if (before != std::string::npos && before > 0) path = "..." + path.substr(before);
      if (path.size() > LONGEST) path = "..." + path.substr(path.size() - LONGEST);
      word = lead + path + trail;
    }
    out += word;
    if (end < text.size()) out += ' ';
    i = end + 1;
  }
  return out;
}
}  // namespace

std::string ErrorHandler::NoticeText(const std::string& condition) {
  // The first line of the message is what a player can act on; the rest is for the log.
  std::string first = ShortenLongPaths(condition.substr(0, condition.find('\n')));
  constexpr size_t MAX = 220;
  if (first.size() > MAX) first = first.substr(0, MAX) + "...";
  return "Something went wrong: " + first;
}

bool ErrorHandler::NoticeShown() const {
  Object* n = notice.Get();
  return n && n->activeSelf();
}

void ErrorHandler::DismissNotice() {
  // The flag and the text are shared with LogCallback, so they are changed under the same lock.
  std::lock_guard lock(mutex_);
  if (Object* n = notice.Get()) n->SetActive(false);
  if (debugText) debugText->text.clear();
  // The next error may show.
  errorOccurred = false;
}

void ErrorHandler::Awake() {
  Singleton<ErrorHandler>::Awake();
  // The listener captures a raw this, so it must be unsubscribed before the handler dies; the
  // token is what makes that possible.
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
  // Zeroed so that the destructor, which runs afterwards, does not unsubscribe a second time.
  token_ = 0;
}

void ErrorHandler::LogCallback(const std::string& condition, const std::string& stackTrace, LogSeverity type) {
  std::lock_guard lock(mutex_);
  LogEntry entry;
  entry.logType = type;
  entry.logCondition = std::string(LogSeverityName(type)) + ": " + condition;
  entry.logStack = stackTrace;
  entry.showStack = false;
  // The first test matches only at the start of the message, the second anywhere in it. Filtered
  // messages raise no notice but are still added to the entries.
  bool filtered = condition.rfind("<RI.Hid>", 0) == 0 || condition.find("The profiler has run out of samples") != std::string::npos;
  if (!filtered && entry.IsError() && !errorOccurred) {
    // Said in words; the stack stays in the entries.
    text_ = NoticeText(condition);
    textChanged_ = true;
    errorOccurred = true;
  }
  // A repeated message replaces its older entry and moves to the end with its latest stack. The
  // severity name is part of the comparison, so the same words as a warning and as an error stay
  // two entries.
  auto same = std::find_if(logEntries_.begin(), logEntries_.end(),
                           [&](const LogEntry& e) { return e.logCondition == entry.logCondition; });
  if (same != logEntries_.end()) logEntries_.erase(same);
  // New entries go to the back, so trimming from the front drops the oldest first.
  logEntries_.push_back(entry);
  while (int(logEntries_.size()) > maxLogQueueSize) logEntries_.erase(logEntries_.begin());
}

void ErrorHandler::Update() {
  std::lock_guard lock(mutex_);
  // The label is touched only here, on the main thread.
  if (textChanged_ && debugText) {
    debugText->text = text_;
    text_.clear();
    textChanged_ = false;
    // The pointer in use may have changed since the notice was made.
    if (hint) hint->text = CloseHint();
    if (Object* n = notice.Get()) n->SetActive(true);
  }
}

std::string ErrorHandler::CloseHint() {
#if WELKO_WORDING_FOLLOWS_POINTER && !WELKO_TOUCH_BUILD
  // The browser serves phones and desktops: the words follow the pointer in use.
  return TouchWording::On() ? "(tap to close)" : "(click to close)";
#else
  return "(click to close)";
#endif
}

std::vector<LogEntry> ErrorHandler::Entries() const {
  std::lock_guard lock(mutex_);
  // Returns a copy made under the lock, so the caller can read it while new messages arrive.
  return logEntries_;
}

std::string ErrorHandler::ShownText() const {
  std::lock_guard lock(mutex_);
  // Includes text that Update has not yet moved to the label, so an error can be read here before
  // the next frame.
  return (debugText ? debugText->text : std::string()) + text_;
}
