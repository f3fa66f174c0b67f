/*
 * Turns a recorded match into lines of space-separated words and back. Write puts out the start
 * state, the frames with the events before them, the final hashes and a closing check line. Parse
 * asks for the version first, then the check line, and only then reads the body in the order Write
 * used, so a change to one needs the same change in the other. The small readers throw Bad on a
 * wrong word, and Parse turns that into an error text with a line number, so a caller gets either
 * a whole replay or none.
 */
#include "persistence/ReplayFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Hash.h"
#include "platform/WallClock.h"
#include "rules/RulesVersion.h"

namespace {
// Bytes a word of the file may not hold as they are: spaces, control characters, '%' and
// anything beyond ASCII travel as %XX.
std::string Encode(const std::string& s) {
  std::string out;
  // The bytes must be unsigned: as negative chars, those beyond ASCII would print as more than two
  // hex digits.
  for (unsigned char c : s) {
    // "50% up" becomes "50%25%20up", which holds no space and so stays one word when Words splits
    // the line.
    if (c <= 0x20 || c >= 0x7f || c == '%') {
      // Room for '%', two digits and the closing zero.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += char(c);
    }
  }
  return out.empty() ? std::string("%") : out;  // a lone '%' is the empty word
}

// Thrown by the helpers below for content that cannot be read. Parse catches this type alone, so
// other exceptions, such as a failed allocation, pass through to its caller.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Decode(const std::string& s) {
  // Encode writes a real '%' as %25, so a lone one can only stand for the empty word.
  if (s == "%") return "";
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    auto hex = [](char h) -> int {
      if (h >= '0' && h <= '9') return h - '0';
      if (h >= 'A' && h <= 'F') return h - 'A' + 10;
      if (h >= 'a' && h <= 'f') return h - 'a' + 10;
      return -1;
    };
    // Both digits must lie inside the word. In "a%4" the '%' is at 1 and 1 + 2 reaches the size 3,
    // so it is refused; "a%41" has size 4 and gives "aA".
    if (i + 2 >= s.size()) throw Bad("a broken %-escape");
    int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
    if (hi < 0 || lo < 0) throw Bad("a broken %-escape");
    out += char(hi * 16 + lo);
    i += 2;
  }
  return out;
}

// 17 significant digits bring a double back bit for bit, and 9 do the same for a float below.
// Fewer would let a replay drift from the recorded steps and pointer positions.
std::string Num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}
std::string Num(float v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  return buf;
}

// Splits at spaces only and never gives an empty word, however many spaces stand together. That is
// why an empty value needs a written form of its own.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> w;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    size_t b = i;
    while (i < line.size() && line[i] != ' ') ++i;
    w.push_back(line.substr(b, i - b));
  }
  return w;
}

// The whole word must be a number within the range. "12x" fails because reading stops before the
// x, "+5" because from_chars takes no plus sign, and a number too big for 64 bits because of the
// error code. The range check also makes the callers' casts to narrower types lossless.
int64_t Int(const std::string& t, int64_t min, int64_t max, const char* what) {
  int64_t v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || p != t.data() + t.size() || v < min || v > max)
    throw Bad(std::string("a bad ") + what + " '" + t + "'");
  return v;
}

uint64_t Unsigned(const std::string& t, uint64_t max, const char* what) {
  uint64_t v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || p != t.data() + t.size() || v > max)
    throw Bad(std::string("a bad ") + what + " '" + t + "'");
  return v;
}

double Real(const std::string& t, double min, double max, const char* what) {
  if (t.empty()) throw Bad(std::string("a missing ") + what);
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // strtod also accepts "nan" and "inf". They are refused here by name of isfinite, as a NaN would
  // slip through both range comparisons.
  if (end != t.c_str() + t.size() || !std::isfinite(v) || v < min || v > max)
    throw Bad(std::string("a bad ") + what + " '" + t + "'");
  return v;
}

// Screen points and wheel deltas: finite and within any screen.
constexpr double MAX_COORD = 1e6;

// Asks for the exact number of words, the first word included. It has to run before a caller
// indexes into the line, as the readers of single words don't check the index.
void Need(const std::vector<std::string>& w, size_t n, const char* what) {
  if (w.size() != n) throw Bad(std::string("a malformed ") + what + " line");
}

// Writes one event as the line that ParseEvent reads back; the words and their order must agree
// between the two. Window events and commands return from the first switch, and only Input goes on
// to the second.
std::string EventLine(const ReplayFile::Event& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case ReplayFile::Event::Kind::Focus: return "e focus " + std::to_string(e.a);
    case ReplayFile::Event::Kind::Pause: return "e pause " + std::to_string(e.a);
    case ReplayFile::Event::Kind::Screen: return "e screen " + std::to_string(e.a) + " " + std::to_string(e.b);
    case ReplayFile::Event::Kind::Command: return "e cmd " + Encode(e.text);
    case ReplayFile::Event::Kind::Close: return "e close";
    case ReplayFile::Event::Kind::Input: break;
  }
  const InputEvent& i = e.input;
  switch (i.kind) {
    case K::PointerMove: return "e move " + Num(i.at.x) + " " + Num(i.at.y);
    case K::PointerButton: return "e button " + std::to_string(i.code) + " " + std::to_string(i.down);
    // Keys in events travel by name, while the held keys in the header travel as code numbers.
    case K::Key: return "e key " + KeyName(Key(i.code)) + " " + std::to_string(i.down);
    case K::Wheel: return "e wheel " + Num(i.at.x) + " " + Num(i.at.y);
    case K::Touch:
      return "e touch " + std::to_string(i.code) + " " + Num(i.at.x) + " " + Num(i.at.y) + " " + std::to_string(i.down);
    case K::ControllerButton: return "e pad " + std::to_string(i.code) + " " + std::to_string(i.down);
    case K::ControllerAxis: return "e axis " + std::to_string(i.code) + " " + Num(i.value);
    case K::ReleaseAll: return "e release";
  }
  return "e release";
}

// Takes the words of a line whose first word is "e"; the second names the event. Every branch
// checks the word count before it reads further, and each value has a range, so an event that
// comes out of here holds only codes, flags and points within those limits.
ReplayFile::Event ParseEvent(const std::vector<std::string>& w) {
  using K = InputEvent::Kind;
  ReplayFile::Event e;
  // The conditional yields a copy, whose life the reference extends to the end of the method. A
  // line of just "e" gives an empty name and ends as an unknown event.
  const std::string& k = w.size() > 1 ? w[1] : std::string();
  auto coord = [&](size_t i) { return float(Real(w[i], -MAX_COORD, MAX_COORD, "screen point")); };
  if (k == "focus" || k == "pause") {
    Need(w, 3, "focus");
    e.kind = k == "focus" ? ReplayFile::Event::Kind::Focus : ReplayFile::Event::Kind::Pause;
    e.a = int(Int(w[2], 0, 1, "flag"));
  } else if (k == "screen") {
    Need(w, 4, "screen");
    e.kind = ReplayFile::Event::Kind::Screen;
    e.a = int(Int(w[2], 1, 16384, "screen width"));
    e.b = int(Int(w[3], 1, 16384, "screen height"));
  } else if (k == "close") {
    Need(w, 2, "close");
    e.kind = ReplayFile::Event::Kind::Close;
  } else if (k == "cmd") {
    Need(w, 3, "command");
    e.kind = ReplayFile::Event::Kind::Command;
    e.text = Decode(w[2]);
    // Checked after decoding, because an escaped line feed, %0A, is harmless to the file's lines
    // but would put a second line into the command.
    if (e.text.empty() || e.text.size() > 100000 || e.text.find('\n') != std::string::npos)
      throw Bad("a bad set-up command");
  } else if (k == "move" || k == "wheel") {
    Need(w, 4, "pointer");
    e.input.kind = k == "move" ? K::PointerMove : K::Wheel;
    e.input.at = {coord(2), coord(3)};
  } else if (k == "button") {
    Need(w, 4, "button");
    e.input.kind = K::PointerButton;
    e.input.code = int(Int(w[2], 0, 2, "button"));
    e.input.down = int(Int(w[3], 0, 1, "flag"));
  } else if (k == "key") {
    Need(w, 4, "key");
    e.input.kind = K::Key;
    Key key = KeyFromName(w[2]);
    if (key == Key::None) throw Bad("an unknown key '" + w[2] + "'");
    e.input.code = int(key);
    e.input.down = int(Int(w[3], 0, 1, "flag"));
  } else if (k == "touch") {
    Need(w, 6, "touch");
    e.input.kind = K::Touch;
    e.input.code = int(Int(w[2], INT32_MIN, INT32_MAX, "finger"));
    e.input.at = {coord(3), coord(4)};
    e.input.down = int(Int(w[5], int(TouchPhase::Began), int(TouchPhase::Canceled), "touch phase"));
  } else if (k == "pad") {
    Need(w, 4, "controller");
    e.input.kind = K::ControllerButton;
    e.input.code = int(Int(w[2], 0, int(ControllerButton::Count) - 1, "controller button"));
    e.input.down = int(Int(w[3], 0, 1, "flag"));
  } else if (k == "axis") {
    Need(w, 4, "axis");
    e.input.kind = K::ControllerAxis;
    e.input.code = int(Int(w[2], 0, 3, "axis"));
    e.input.value = float(Real(w[3], -1.0, 1.0, "axis value"));
  } else if (k == "release") {
    Need(w, 2, "release");
    e.input.kind = K::ReleaseAll;
  } else {
    throw Bad("an unknown event '" + k + "'");
  }
  return e;
}
}  // namespace

// Always 16 lower-case digits with leading zeros, so 255 gives "00000000000000ff". Parse accepts a
// final hash in just this form.
std::string ReplayFile::Hex(uint64_t hash) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
  return buf;
}

std::string ReplayFile::Fingerprint(const std::string& text) { return Hex(Fnv1a64(text)); }

int ReplayFile::RulesOfFormat1(const std::string& gameVersion) {
  // Every replay of format 1 was written by 0.1.0, under the first rules.
  return gameVersion == "0.1.0" ? 1 : 0;
}

bool ReplayFile::HasCommands() const {
  for (const Frame& f : frames)
    for (const Event& e : f.before)
      if (e.kind == Event::Kind::Command) return true;
  return false;
}

// The lines up to "screen" have fixed places, while those for held input, bags and store values
// may vary in number. Free text goes through Encode, so that it cannot add words or lines of its
// own.
std::string ReplayFile::Write() const {
  std::ostringstream o;
  o << MAGIC << ' ' << format << '\n';
  o << "game " << Encode(gameVersion) << '\n';
  if (format >= 2) o << "rules " << rules << '\n';
  o << "recorded " << Encode(recordedAt) << '\n';
  // The "-" keeps the line at three words when there is no daily date.
  o << "mode " << mode << ' ' << (dailyDate.empty() ? "-" : dailyDate) << '\n';
  o << "rank " << rank << '\n';
  o << "quickplay " << (quickPlay ? 1 : 0) << '\n';
  o << "seed " << seed << ' ' << draws << '\n';
  o << "clock " << Num(startTime) << ' ' << Num(startRealtime) << ' ' << startFrame << ' ' << Num(timeScale) << '\n';
  o << "screen " << screenWidth << ' ' << screenHeight << '\n';
  o << "held pointer " << Num(held.pointer.x) << ' ' << Num(held.pointer.y) << ' ' << (held.pointerIsTouch ? 1 : 0)
    << '\n';
  // An empty list still gets its line, with nothing after the name, which Parse reads back as an
  // empty list.
  auto list = [&](const char* name, const std::vector<int>& v) {
    o << "held " << name;
    for (int x : v) o << ' ' << x;
    o << '\n';
  };
  list("buttons", held.buttons);
  list("keys", held.keys);
  list("pads", held.controllerButtons);
  o << "held axes";
  for (float a : held.axes) o << ' ' << Num(a);
  o << '\n';
  for (const Touch& t : held.touches)
    o << "held touch " << t.fingerId << ' ' << Num(t.position.x) << ' ' << Num(t.position.y) << ' ' << int(t.phase)
      << '\n';
  auto bag = [&](const char* name, const std::vector<int>& v) {
    o << "bag " << name;
    for (int x : v) o << ' ' << x;
    o << '\n';
  };
  bag("basic", basicBag);
  bag("ultimate", ultimateBag);
  for (const SaveManager::StartValue& v : store) {
    // A key that had no value at the start is recorded too, with its type, so that it can be told
    // from a stored 0 or an empty text.
    if (!v.present) o << "store absent " << (v.isText ? "str " : "int ") << Encode(v.key) << '\n';
    else if (v.isText) o << "store str " << Encode(v.key) << ' ' << Encode(v.text) << '\n';
    else o << "store int " << Encode(v.key) << ' ' << v.number << '\n';
  }
  o << "frames " << frames.size() << '\n';
  // Runs of frames alike (no events, the same step) take one line.
  for (size_t i = 0; i < frames.size();) {
    const Frame& f = frames[i];
    for (const Event& e : f.before) o << EventLine(e) << '\n';
    // Only the first frame of a run may have events, since they must come before the step they
    // belong to. Four frames with the steps 0.25, 0.25, 0.25 and 0.5 and one event before the
    // first give the event's line, "f 0.25 x3" and "f 0.5". The steps are compared exactly, so
    // joining them loses nothing.
    size_t run = 1;
    while (i + run < frames.size() && frames[i + run].before.empty() && frames[i + run].dt == f.dt) ++run;
    o << "f " << Num(f.dt);
    if (run > 1) o << " x" << run;
    o << '\n';
    i += run;
  }
  o << "end\n";
  // From format 2 on there are two hashes, one for the rules and one for what was shown; format 1
  // has a single one.
  if (format >= 2) o << "final " << finalRules << ' ' << finalShown << '\n';
  else o << "final " << finalHash << '\n';
  o << "summary " << Encode(finalSummary) << '\n';
  std::string body = o.str();
  // The fingerprint covers the body with its last line feed, but not the check line itself.
  return body + "check " + Fingerprint(body) + "\n";
}

std::optional<ReplayFile> ReplayFile::Parse(const std::string& raw, std::string& error) {
  // Line ends turned into CR LF on the way (by an editor, a mail program, a checkout on another
  // system) are read as the LF they were written as: a word never holds a raw CR, and the check
  // line checks the text as it was written.
  std::string lf;
  if (raw.find("\r\n") != std::string::npos) {
    lf.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
      if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) lf += raw[i];
  }
  // An empty lf means that raw held no CR LF and can be used without a copy: had there been a
  // pair, at least its LF would be in lf.
  const std::string& text = lf.empty() ? raw : lf;
  // Version first: a newer format may check itself differently.
  size_t firstEnd = text.find('\n');
  // Without any line end only the first 200 bytes are looked at, enough to refuse some other big
  // file without splitting all of it into words.
  std::vector<std::string> first = Words(text.substr(0, firstEnd == std::string::npos ? std::min<size_t>(text.size(), 200) : firstEnd));
  if (first.size() != 2 || first[0] != MAGIC) {
    error = "this is not a replay file";
    return std::nullopt;
  }
  int64_t version = 0;
  auto [vp, vec] = std::from_chars(first[1].data(), first[1].data() + first[1].size(), version);
  if (vec != std::errc() || vp != first[1].data() + first[1].size() || version < 1) {
    error = "this is not a replay file (its format version is unreadable)";
    return std::nullopt;
  }
  if (version > FORMAT_VERSION) {
    error = "this replay was made by a newer version of the game (replay format " + std::to_string(version) +
            "; this version reads formats 1 to " + std::to_string(FORMAT_VERSION) + ")";
    return std::nullopt;
  }

  // The last line checks everything before it.
  size_t checkAt = text.rfind("\ncheck ");
  if (checkAt == std::string::npos || text.back() != '\n') {
    error = "this replay is cut short (it has no closing check line)";
    return std::nullopt;
  }
  std::string body = text.substr(0, checkAt + 1);
  // "\ncheck " has 7 characters, and the closing line feed makes 8 to leave out. For "x\ncheck
  // ab\n" the match is at 1 and the size is 11, so the body is "x\n" and the check is the 2
  // characters from 8, "ab". The line feed asked for above keeps this length from falling below
  // zero.
  std::string check = text.substr(checkAt + 7, text.size() - checkAt - 8);
  if (check != Fingerprint(body)) {
    error = "this replay is damaged (its contents do not match its check line)";
    return std::nullopt;
  }

  ReplayFile r;
  r.format = int(version);
  std::istringstream in(body);
  std::string line;
  int number = 0;
  // Reads the next line into w and counts it for the error text. Blank lines are refused, so w[0]
  // may be used right after each call.
  auto next = [&](std::vector<std::string>& w) {
    if (!std::getline(in, line)) throw Bad("it ends too early");
    ++number;
    w = Words(line);
    if (w.empty()) throw Bad("an empty line");
  };
  try {
    std::vector<std::string> w;
    next(w);  // the magic line, read above
    next(w);
    Need(w, 2, "game version");
    if (w[0] != "game") throw Bad("no game version");
    r.gameVersion = Decode(w[1]);
    // Any game plays a replay of its own rules, whichever version recorded it.
    if (r.format >= 2) {
      next(w);
      Need(w, 2, "rules");
      if (w[0] != "rules") throw Bad("no rules version");
      r.rules = int(Int(w[1], 1, 1'000'000, "rules version"));
    } else {
      // The version named in a format 1 file stands in for the missing rules line.
      r.rules = RulesOfFormat1(r.gameVersion);
      if (r.rules == 0)
        throw Bad("it was recorded with Welko " + r.gameVersion + ", whose rules this version does not know");
    }
    // Only a replay of exactly the current rules goes on; the two checks differ just in what they
    // tell the player.
    if (r.rules > rules::VERSION)
      throw Bad("it was played by newer rules (rules " + std::to_string(r.rules) + ", recorded with Welko " +
                r.gameVersion + ") than this version's (rules " + std::to_string(rules::VERSION) + ")");
    if (r.rules < rules::VERSION)
      throw Bad("it was played by older rules (rules " + std::to_string(r.rules) + ", recorded with Welko " +
                r.gameVersion + ") than this version's (rules " + std::to_string(rules::VERSION) + ")");
    next(w);
    Need(w, 2, "recorded");
    if (w[0] != "recorded") throw Bad("no recording time");
    r.recordedAt = Decode(w[1]);
    next(w);
    Need(w, 3, "mode");
    if (w[0] != "mode") throw Bad("no mode");
    r.mode = w[1];
    if (r.mode != "Ranked" && r.mode != "Placement" && r.mode != "Daily") throw Bad("an unknown mode '" + r.mode + "'");
    if (r.mode == "Daily") {
      const std::string& d = w[2];
      // A real day, as the harness and the game ask of a daily date.
      if (!WallClock::IsDate(d)) throw Bad("a bad daily date '" + d + "'");
      r.dailyDate = d;
    } else if (w[2] != "-") {
      throw Bad("a daily date on a match that is not the daily island");
    }
    next(w);
    Need(w, 2, "rank");
    if (w[0] != "rank") throw Bad("no rank");
    r.rank = int(Int(w[1], 0, 1000, "rank"));
    next(w);
    Need(w, 2, "quick play");
    if (w[0] != "quickplay") throw Bad("no quick play flag");
    r.quickPlay = Int(w[1], 0, 1, "flag") != 0;
    next(w);
    Need(w, 3, "seed");
    if (w[0] != "seed") throw Bad("no seed");
    r.seed = uint32_t(Unsigned(w[1], UINT32_MAX, "seed"));
    r.draws = Unsigned(w[2], MAX_DRAWS, "draw count");
    next(w);
    Need(w, 5, "clock");
    if (w[0] != "clock") throw Bad("no clock");
    r.startTime = Real(w[1], 0, 1e9, "start time");
    r.startRealtime = Real(w[2], 0, 1e9, "start time");
    r.startFrame = Unsigned(w[3], 1ull << 40, "start frame");
    r.timeScale = float(Real(w[4], 0, 100, "time scale"));
    next(w);
    Need(w, 3, "screen");
    if (w[0] != "screen") throw Bad("no screen size");
    r.screenWidth = int(Int(w[1], 1, 16384, "screen width"));
    r.screenHeight = int(Int(w[2], 1, 16384, "screen height"));

    // What was held, then the store values, then the frames.
    next(w);
    // Each of the three loops below starts with a line already read and reads one more at its end,
    // so the first line of another kind is left in w for the next step. The groups may be missing
    // altogether, but their order is fixed.
    while (w[0] == "held") {
      const std::string& what = w.size() > 1 ? w[1] : std::string();
      if (what == "pointer") {
        Need(w, 5, "held pointer");
        r.held.pointer = {float(Real(w[2], -MAX_COORD, MAX_COORD, "screen point")),
                          float(Real(w[3], -MAX_COORD, MAX_COORD, "screen point"))};
        r.held.pointerIsTouch = Int(w[4], 0, 1, "flag") != 0;
      } else if (what == "buttons" || what == "keys" || what == "pads") {
        int max = what == "buttons" ? 2 : what == "keys" ? int(Key::Count) - 1 : int(ControllerButton::Count) - 1;
        int min = what == "keys" ? 1 : 0;
        std::vector<int>& list = what == "buttons" ? r.held.buttons : what == "keys" ? r.held.keys : r.held.controllerButtons;
        // Codes are appended, so a second line of the same name adds to the list instead of
        // replacing it.
        for (size_t i = 2; i < w.size(); ++i) list.push_back(int(Int(w[i], min, max, "held code")));
      } else if (what == "axes") {
        Need(w, 6, "held axes");
        for (size_t i = 0; i < 4; ++i) r.held.axes[i] = float(Real(w[2 + i], -1, 1, "axis value"));
      } else if (what == "touch") {
        Need(w, 6, "held touch");
        if (r.held.touches.size() >= 16) throw Bad("too many held touches");
        Touch t;
        t.fingerId = int(Int(w[2], INT32_MIN, INT32_MAX, "finger"));
        t.position = {float(Real(w[3], -MAX_COORD, MAX_COORD, "screen point")),
                      float(Real(w[4], -MAX_COORD, MAX_COORD, "screen point"))};
        t.phase = TouchPhase(Int(w[5], 0, int(TouchPhase::Canceled), "touch phase"));
        r.held.touches.push_back(t);
      } else {
        throw Bad("an unknown held line");
      }
      next(w);
    }
    while (w[0] == "bag") {
      if (w.size() < 2 || (w[1] != "basic" && w[1] != "ultimate")) throw Bad("a malformed bag line");
      std::vector<int>& bag = w[1] == "basic" ? r.basicBag : r.ultimateBag;
      // 66 words are "bag", the bag's name and at most 64 spells.
      if (w.size() > 66) throw Bad("too many spells in a bag");
      for (size_t i = 2; i < w.size(); ++i) bag.push_back(int(Int(w[i], 1, 1000, "spell")));
      next(w);
    }
    while (w[0] == "store") {
      if (r.store.size() >= 100000) throw Bad("too many store values");
      SaveManager::StartValue v;
      if (w.size() == 4 && w[1] == "absent" && (w[2] == "int" || w[2] == "str")) {
        v.isText = w[2] == "str";
        v.key = Decode(w[3]);
      } else if (w.size() == 4 && w[1] == "int") {
        v.key = Decode(w[2]);
        v.present = true;
        v.number = int32_t(Int(w[3], INT32_MIN, INT32_MAX, "stored number"));
      } else if (w.size() == 4 && w[1] == "str") {
        v.key = Decode(w[2]);
        v.present = true;
        v.isText = true;
        v.text = Decode(w[3]);
      } else {
        throw Bad("a malformed store line");
      }
      // Asked once for all three forms of the line, after decoding, so the limit counts the key's
      // real bytes and not its escapes.
      if (v.key.empty() || v.key.size() > 1000) throw Bad("a bad store key");
      r.store.push_back(std::move(v));
      next(w);
    }
    Need(w, 2, "frames");
    if (w[0] != "frames") throw Bad("no frame count");
    const uint64_t count = Unsigned(w[1], MAX_FRAMES, "frame count");
    // The stated count alone reserves no more than 1,048,576 frames; a longer replay grows the
    // list as its frames really arrive.
    r.frames.reserve(size_t(std::min<uint64_t>(count, 1u << 20)));
    // Gathers the events until an "f" line gives the step, and then becomes a frame.
    Frame pending;
    double seconds = 0;
    size_t commands = 0;
    while (true) {
      next(w);
      if (w[0] == "end") {
        Need(w, 1, "end");
        break;
      }
      if (w[0] == "e") {
        if (pending.before.size() >= 100000) throw Bad("too many events before one frame");
        pending.before.push_back(ParseEvent(w));
        // Counted over the whole replay, unlike the limit above, which holds for the events before
        // one frame.
        if (pending.before.back().kind == Event::Kind::Command && ++commands > MAX_COMMANDS)
          throw Bad("more than " + std::to_string(MAX_COMMANDS) + " set-up commands");
        continue;
      }
      if (w[0] != "f" || (w.size() != 2 && w.size() != 3)) throw Bad("a malformed frame line");
      pending.dt = Real(w[1], 0, MAX_STEP_SECONDS, "time step");
      // Real lets 0 through as the lower end of its range, but every frame has to move the clock
      // on.
      if (!(pending.dt > 0)) throw Bad("a frame of no time");
      uint64_t run = 1;
      if (w.size() == 3) {
        if (w[2].size() < 2 || w[2][0] != 'x') throw Bad("a malformed frame line");
        run = Unsigned(w[2].substr(1), MAX_FRAMES, "frame run");
        // Write marks only runs of two frames or more, so "x0" and "x1" are not its words.
        if (run < 2) throw Bad("a malformed frame line");
      }
      // Asked before the run is unfolded, so a short line with a huge run cannot fill the list
      // beyond the stated count.
      if (r.frames.size() + run > count) throw Bad("more frames than it says it has");
      seconds += pending.dt * double(run);
      // A step times its run rounds differently from adding the step again and again. The slack of
      // one part in a billion lets in a recording that stopped right at the limit.
      if (seconds > MAX_SECONDS * (1 + 1e-9))  // the recorder sums frame by frame
        throw Bad("its frames last more than " + std::to_string(int(MAX_SECONDS / 3600)) + " hours of game time");
      r.frames.push_back(std::move(pending));
      // The first frame of the run took the events, and the others get only its step. The new
      // frame is built before push_back can move the list, so reading back() here is sound.
      for (uint64_t i = 1; i < run; ++i) r.frames.push_back(Frame{{}, r.frames.back().dt});
      // The old value was moved from, so the next frame starts from a fresh one.
      pending = Frame();
    }
    // Events belong to the frame after them; with none left to come they could not be played.
    if (!pending.before.empty()) throw Bad("events after the last frame");
    if (r.frames.size() != count) throw Bad("fewer frames than it says it has");
    next(w);
    auto hash = [](const std::string& t) {
      return t.size() == 16 && t.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    if (r.format >= 2) {
      Need(w, 3, "final");
      if (w[0] != "final" || !hash(w[1]) || !hash(w[2])) throw Bad("no final state");
      r.finalRules = w[1];
      r.finalShown = w[2];
    } else {
      Need(w, 2, "final");
      if (w[0] != "final" || !hash(w[1])) throw Bad("no final state");
      r.finalHash = w[1];
    }
    next(w);
    Need(w, 2, "summary");
    if (w[0] != "summary") throw Bad("no summary");
    r.finalSummary = Decode(w[1]);
    // The body ends with the summary's line feed, so a further line can only be something Write
    // did not put there.
    if (std::getline(in, line)) throw Bad("text after the summary");
  } catch (const Bad& b) {
    // The number is that of the last line read, counted from 1 at the magic line.
    error = std::string("this replay cannot be played: ") + b.what() + " (line " + std::to_string(number) + ")";
    return std::nullopt;
  }
  return r;
}

std::optional<ReplayFile> ReplayFile::Read(const std::string& path, std::string& error) {
  std::string why;
  auto bytes = Files::ReadAll(path, MAX_BYTES, why);
  if (!bytes) {
    error = "cannot read '" + path + "': " + why;
    return std::nullopt;
  }
  // The size is checked here as well, so Parse gets at most MAX_BYTES from this method however
  // ReadAll treats its limit.
  if (bytes->size() > MAX_BYTES) {
    error = "'" + path + "' is too big to be a replay";
    return std::nullopt;
  }
  return Parse(std::string(bytes->begin(), bytes->end()), error);
}

bool ReplayFile::WriteTo(const std::string& path) const { return Files::WriteAtomic(path, Write()); }
