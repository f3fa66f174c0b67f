/*
 * Holds typed settings in memory for the live Session and mirrors them to settings.txt in the data
 * folder. The first access loads the file, later reads use the map, and a change rewrites the
 * whole file unless auto-save is off. Each line of the file is a type letter, the escaped key and
 * the value, separated by tabs. A file that may exist but cannot be read turns saving off, while
 * settings still work in memory. A Session must be live for any of this, as it owns the records.
 */
#include "platform/StoredSettings.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <type_traits>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/RealText.h"
#include "platform/Session.h"

namespace {

// Tabs split fields and newlines split settings, so neither may appear raw in a key or string. The
// backslash is doubled so that a real one is not taken for the start of an escape.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Both characters of an escape are consumed together, so a doubled backslash followed by n
    // gives a backslash and an n, not a newline. A lone backslash at the end is kept.
    if (s[i] == '\\' && i + 1 < s.size()) {
      char n = s[++i];
      out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Succeeds only if the number uses up the whole text: "12x" stops at the x, and empty text fails.
// The value may already have been set to 12 by then, so callers drop it on false.
template <class T>
bool ReadWhole(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  std::from_chars_result read;
  if constexpr (std::is_floating_point_v<T>) {
    read = RealText::Parse(text.data(), end, value);
  } else {
    read = std::from_chars(text.data(), end, value);
  }
  return read.ec == std::errc{} && read.ptr == end;
}

// What interrupted writes of the settings file left behind.
void RemoveStaleTempFiles(const std::string& folder) {
  const std::string prefix = "settings.txt.tmp";
  for (const std::string& name : Files::List(folder)) {
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) continue;
    std::string digits = name.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
    long pid = std::strtol(digits.c_str(), nullptr, 10);
    // Signal 0 sends nothing and only tests whether the process exists; EPERM means it does but
    // belongs to someone else. So settings.txt.tmp412 stays while another process 412 runs, and a
    // file with this process's own number is removed.
    if (pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) continue;
    Files::Remove(Files::Join(folder, name));
  }
}

std::string SettingsPath() { return Files::Join(Files::DataFolder(), "settings.txt"); }
}  // namespace

namespace {
// Whether the settings were read from the data folder, and whether a change writes them at once;
// kept by the live Session like the values themselves.
struct Settings {
  bool loaded = false;
  bool autoSave = true;
  // The file is there (or may be) but could not be read: nothing is written over it this run.
  bool unreadable = false;
};
// The record is made on first use, so a fresh Session starts unloaded and reads the file again.
Settings& Current() { return Session::Get().State<Settings>(); }
}  // namespace

std::map<std::string, StoredSettings::Value>& StoredSettings::Values() {
  return Session::Get().State<std::map<std::string, Value>>();
}

void StoredSettings::EnsureLoaded() {
  if (Current().loaded) return;
  // Set before anything can fail, so that a missing or unreadable file is not tried again on every
  // access.
  Current().loaded = true;
  Current().unreadable = false;
  Values().clear();
  RemoveStaleTempFiles(Files::DataFolder());
  const std::string path = SettingsPath();
  std::string why;
  std::optional<bool> there = Files::Probe(path, why);
  // Only a definite "not there" counts as having no settings, which leaves saving allowed. An
  // unknown answer goes on to the error below.
  if (there && !*there) return;
  std::optional<std::vector<uint8_t>> data;
  if (there) data = Files::ReadAll(path, Files::READ_LIMIT, why);
  if (data && data->size() > Files::READ_LIMIT) {
    data.reset();
    why = "it is bigger than any settings file";
  }
  if (!data) {
    // Not "no settings": settings that may well be there, which a write would replace.
    Current().unreadable = true;
    Log::Error("The stored settings could not be read: " + why + " (" + path +
               "). This run saves no settings, so they stay as they are.");
    return;
  }
  std::string text(data->begin(), data->end());
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    auto t1 = line.find('\t');
    auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    // The first tab must follow a single type letter and a second tab must end the key; other
    // lines are skipped.
    if (t1 != 1 || t2 == std::string::npos) continue;
    Value v;
    // For i, tab, volume, tab, 7 the tabs are at 1 and 8, so the key is the 6 characters from 2
    // and the value starts at 9.
    std::string key = Unescape(line.substr(2, t2 - 2));
    std::string raw = line.substr(t2 + 1);
    switch (line[0]) {
      // A number that does not read whole, or lies outside its type, is dropped with a warning
      // rather than read as something else.
      case 'i':
        v.kind = Kind::Int;
        if (!ReadWhole(raw, v.i)) {
          Log::Warning("Stored setting '" + key + "' is not an integer: " + raw);
          continue;
        }
        break;
      case 'f':
        v.kind = Kind::Float;
        if (!ReadWhole(raw, v.f)) {
          Log::Warning("Stored setting '" + key + "' is not a number: " + raw);
          continue;
        }
        break;
      case 's': v.kind = Kind::String; v.s = Unescape(raw); break;
      default: continue;
    }
    // If a key appears twice, the later line wins.
    Values()[key] = v;
  }
}

void StoredSettings::Changed() {
  if (Current().autoSave) Save();
}

int StoredSettings::GetInt(const std::string& key, int defaultValue) {
  EnsureLoaded();
  auto it = Values().find(key);
  // A value stored as another kind is not converted; the caller gets the default, which is not
  // stored either.
  if (it == Values().end() || it->second.kind != Kind::Int) return defaultValue;
  return it->second.i;
}

void StoredSettings::SetInt(const std::string& key, int value) {
  EnsureLoaded();
  Value v;
  v.kind = Kind::Int;
  v.i = value;
  // Replaces the whole value, so a key that held another kind becomes an integer.
  Values()[key] = v;
  Changed();
}

float StoredSettings::GetFloat(const std::string& key, float defaultValue) {
  EnsureLoaded();
  auto it = Values().find(key);
  if (it == Values().end() || it->second.kind != Kind::Float) return defaultValue;
  return it->second.f;
}

void StoredSettings::SetFloat(const std::string& key, float value) {
  EnsureLoaded();
  Value v;
  v.kind = Kind::Float;
  v.f = value;
  Values()[key] = v;
  Changed();
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) {
  EnsureLoaded();
  auto it = Values().find(key);
  if (it == Values().end() || it->second.kind != Kind::String) return defaultValue;
  return it->second.s;
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
  EnsureLoaded();
  Value v;
  v.kind = Kind::String;
  v.s = value;
  Values()[key] = v;
  Changed();
}

bool StoredSettings::HasKey(const std::string& key) {
  EnsureLoaded();
  // True for a value of any kind, so GetInt can still return its default for a key that exists.
  return Values().count(key) > 0;
}

void StoredSettings::DeleteKey(const std::string& key) {
  EnsureLoaded();
  Values().erase(key);
  Changed();
}

void StoredSettings::DeleteAll() {
  // Loading first matters: otherwise the next access would read the old file back into the emptied
  // map.
  EnsureLoaded();
  Values().clear();
  Changed();
}

void StoredSettings::Save() {
  // Without this, a Save before any other access would replace the file with an empty one.
  EnsureLoaded();
  if (Current().unreadable) return;
  std::ostringstream out;
  for (auto& [key, v] : Values()) {
    switch (v.kind) {
      case Kind::Int: out << "i\t" << Escape(key) << '\t' << v.i << '\n'; break;
      case Kind::Float: out << "f\t" << Escape(key) << '\t' << RealText::Shortest(v.f) << '\n'; break;
      case Kind::String: out << "s\t" << Escape(key) << '\t' << Escape(v.s) << '\n'; break;
    }
  }
  // The text is complete before the write starts. If the write fails, the values stay in memory
  // and the next Save tries again.
  if (!Files::WriteAtomic(SettingsPath(), out.str())) Log::Error("Could not write the stored settings");
}

// Only marks the settings; the next access clears the map and reads the file, dropping changes
// that were not saved.
void StoredSettings::Reload() { Current().loaded = false; }

// Turning it on writes nothing by itself; earlier unsaved changes go out with the next change or
// Save.
void StoredSettings::SetAutoSave(bool on) { Current().autoSave = on; }
