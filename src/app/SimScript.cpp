// The harness: its JSON value, command registry, dump, run context, built-in commands and the
// welko-sim program itself.
#include "app/SimScript.h"

#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <type_traits>

#include "app/AppCommon.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/SimApi.h"
#include "persistence/SaveManager.h"
#include "platform/AudioClips.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/StoredSettings.h"
#include "platform/UiItem.h"
#include "platform/UiSystem.h"
#include "platform/WallClock.h"
#include "progression/DailyIsland.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/Session.h"

#if defined(WELKO_HAVE_SDL) && __has_include("platform/sdl/SdlScreenshot.h")
#include "platform/sdl/SdlScreenshot.h"
// Set when both the SDL backend and its screenshot header are there. It guards the body of `shot`
// and the release at quitting; without it `shot` still parses but fails with a message.
#define WELKO_SIM_CAN_SHOOT 1
#endif
#if __has_include("content/art/ArtContactSheet.h")
#include "content/art/ArtContactSheet.h"
// Without this header `sheet` is registered as a placeholder further down, so the name stays known
// to the parser either way.
#define WELKO_SIM_HAVE_SHEET 1
#endif

// ---------------------------------------------------------------------------------------------
// SimJson

SimJson SimJson::Seconds(double seconds) { return SimJson(std::round(seconds * 1000.0) / 1000.0); }

// A null value becomes an array with its first element. The returned reference points into the
// vector, so the next Push may leave it dangling.
SimJson& SimJson::Push(SimJson value) {
  if (type_ == Type::Null) type_ = Type::Array;
  items_.push_back(std::move(value));
  return items_.back();
}

// A null value becomes an object with its first member. A key that exists keeps its place and gets
// the new value, so names stay unique and the members are written in the order they were first
// set. The equality below relies on the unique names.
SimJson& SimJson::Set(const std::string& key, SimJson value) {
  if (type_ == Type::Null) type_ = Type::Object;
  for (auto& m : members_)
    if (m.first == key) {
      m.second = std::move(value);
      return m.second;
    }
  members_.emplace_back(key, std::move(value));
  return members_.back().second;
}

// Gives null both for a missing member and for a value that is not an object, so callers can look
// up without testing the type first. The pointer goes stale when members are added.
const SimJson* SimJson::Find(const std::string& key) const {
  if (type_ != Type::Object) return nullptr;
  for (auto& m : members_)
    if (m.first == key) return &m.second;
  return nullptr;
}

// Follows a JSON Pointer one token at a time: "/actors/0/id" goes to the member "actors", its
// first element and that element's "id". An empty pointer is the whole value; any other text must
// begin with a slash. A step that does not exist, or a step into a plain value, gives null.
const SimJson* SimJson::At(const std::string& pointer) const {
  if (pointer.empty()) return this;
  if (pointer[0] != '/') return nullptr;
  const SimJson* at = this;
  size_t pos = 1;
  while (true) {
    size_t end = pointer.find('/', pos);
    std::string raw = pointer.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    std::string token;
    for (size_t i = 0; i < raw.size(); ++i) {
      // Undoes the pointer escapes, ~0 for a tilde and ~1 for a slash, in a single pass. The token
      // is cut at the slashes before this, so "/a~1b" names the one member "a/b". A tilde before
      // any other character stays as it is.
      if (raw[i] == '~' && i + 1 < raw.size() && (raw[i + 1] == '0' || raw[i + 1] == '1')) {
        token += raw[i + 1] == '0' ? '~' : '/';
        ++i;
      } else {
        token += raw[i];
      }
    }
    if (at->type_ == Type::Object) {
      at = at->Find(token);
      if (!at) return nullptr;
    } else if (at->type_ == Type::Array) {
      // Indices are plain decimal numbers without leading zeros.
      if (token.empty() || (token.size() > 1 && token[0] == '0')) return nullptr;
      size_t index = 0;
      // The whole token has to be digits: "1x" leaves text over, "-1" does not parse as an
      // unsigned number, and a number too big for size_t reports an error. All of these count as
      // no such path.
      auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), index);
      if (ec != std::errc() || p != token.data() + token.size() || index >= at->items_.size()) return nullptr;
      at = &at->items_[index];
    } else {
      return nullptr;
    }
    // The end is tested only after the token was used, so the last step is taken too. A trailing
    // slash therefore asks for one more token, an empty one.
    if (end == std::string::npos) return at;
    pos = end + 1;
  }
}

namespace {
void WriteString(std::string& out, const std::string& s) {
  out += '"';
  // The bytes are read as unsigned: with a signed char the bytes of UTF-8 text would be negative,
  // fall below 0x20 and be escaped one by one. As it is they pass through unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
}
}  // namespace

// Appends compact JSON to one shared string, calling itself for elements and members, so that
// nested values need no strings of their own.
void SimJson::WriteTo(std::string& out) const {
  switch (type_) {
    case Type::Null: out += "null"; break;
    case Type::Bool: out += bool_ ? "true" : "false"; break;
    case Type::Int: out += std::to_string(int_); break;
    case Type::Real: {
      // JSON has no spelling for infinity or NaN, so both are written as null.
      if (!std::isfinite(real_)) {
        out += "null";
        break;
      }
      // The shortest text that reads back as the same number: 0.517, not 0.51700000000000002.
      char buf[64];
      // A whole real loses its point here: 2.0 is written as 2 and reads back as an integer. The
      // equality below compares the two kinds by value, so such a round trip still compares equal.
      auto [p, ec] = std::to_chars(buf, buf + sizeof buf, real_);
      out.append(buf, ec == std::errc() ? p : buf);
      break;
    }
    case Type::String: WriteString(out, string_); break;
    case Type::Array:
      out += '[';
      for (size_t i = 0; i < items_.size(); ++i) {
        if (i) out += ',';
        items_[i].WriteTo(out);
      }
      out += ']';
      break;
    case Type::Object:
      out += '{';
      for (size_t i = 0; i < members_.size(); ++i) {
        if (i) out += ',';
        WriteString(out, members_[i].first);
        out += ':';
        members_[i].second.WriteTo(out);
      }
      out += '}';
      break;
  }
}

std::string SimJson::Write() const {
  std::string out;
  WriteTo(out);
  return out;
}

namespace {
// A recursive-descent parser over one text. Each Parse method starts at pos_ and, on success,
// leaves it just behind what it read. It keeps a reference to the text, which must outlive the
// parser; SimJson::Parse uses it within one expression.
class JsonParser {
 public:
  explicit JsonParser(const std::string& text) : s_(text) {}

  std::optional<SimJson> ParseDocument(std::string* error) {
    SkipSpace();
    std::optional<SimJson> v = ParseValue(0);
    if (v) {
      SkipSpace();
      // One document holds one value, so anything but white space behind it is an error: "1 2"
      // fails at offset 2.
      if (pos_ != s_.size()) v = Error("unexpected text after the value");
    }
    if (!v && error) *error = error_ + " at offset " + std::to_string(errorPos_);
    return v;
  }

 private:
  // Deep enough for any dump; bounded so that hostile input cannot exhaust the stack.
  static constexpr int MAX_DEPTH = 256;

  // The first error wins, so the place where parsing really stopped is reported. It returns
  // nullopt so that a value parser can report and leave in one statement; ParseString returns bool
  // and does this in two.
  std::nullopt_t Error(const std::string& what) {
    if (error_.empty()) {
      error_ = what;
      errorPos_ = pos_;
    }
    return std::nullopt;
  }
  void SkipSpace() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
  }
  // Compares without a look at what follows the word: "truex" yields true here, and the caller
  // then trips over the x. A text that ends too early compares unequal. The position moves only on
  // a match.
  bool Literal(const char* word) {
    size_t n = std::strlen(word);
    if (s_.compare(pos_, n, word) != 0) return false;
    pos_ += n;
    return true;
  }

  std::optional<SimJson> ParseValue(int depth) {
    // The outermost value has depth 0 and each array or object adds one, so depth 256 still parses
    // and 257 is refused.
    if (depth > MAX_DEPTH) return Error("nested too deeply");
    if (pos_ >= s_.size()) return Error("missing value");
    char c = s_[pos_];
    if (c == '{') return ParseObject(depth);
    if (c == '[') return ParseArray(depth);
    if (c == '"') {
      std::string str;
      if (!ParseString(str)) return std::nullopt;
      return SimJson(std::move(str));
    }
    if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber();
    if (Literal("true")) return SimJson(true);
    if (Literal("false")) return SimJson(false);
    if (Literal("null")) return SimJson();
    return Error("expected a value");
  }

  // Entered with pos_ on the opening brace. The empty object is dealt with before the loop, which
  // then demands a member after each comma, so {"a":1,} is refused at the closing brace.
  std::optional<SimJson> ParseObject(int depth) {
    ++pos_;
    SimJson obj = SimJson::Object();
    SkipSpace();
    if (pos_ < s_.size() && s_[pos_] == '}') {
      ++pos_;
      return obj;
    }
    while (true) {
      SkipSpace();
      if (pos_ >= s_.size() || s_[pos_] != '"') return Error("expected a member name");
      std::string key;
      if (!ParseString(key)) return std::nullopt;
      SkipSpace();
      if (pos_ >= s_.size() || s_[pos_] != ':') return Error("expected ':'");
      ++pos_;
      SkipSpace();
      auto v = ParseValue(depth + 1);
      if (!v) return std::nullopt;
      // A name given twice keeps its first place and takes the last value, because Set replaces.
      obj.Set(key, std::move(*v));
      SkipSpace();
      if (pos_ < s_.size() && s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < s_.size() && s_[pos_] == '}') {
        ++pos_;
        return obj;
      }
      return Error("expected ',' or '}'");
    }
  }

  // Works like ParseObject: "[]" is accepted up front, and after a comma a value must follow, so
  // "[1,]" fails with "expected a value".
  std::optional<SimJson> ParseArray(int depth) {
    ++pos_;
    SimJson arr = SimJson::Array();
    SkipSpace();
    if (pos_ < s_.size() && s_[pos_] == ']') {
      ++pos_;
      return arr;
    }
    while (true) {
      SkipSpace();
      auto v = ParseValue(depth + 1);
      if (!v) return std::nullopt;
      arr.Push(std::move(*v));
      SkipSpace();
      if (pos_ < s_.size() && s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < s_.size() && s_[pos_] == ']') {
        ++pos_;
        return arr;
      }
      return Error("expected ',' or ']'");
    }
  }

  // Writes one code point as one to four UTF-8 bytes, six bits in each continuation byte. For
  // example 0xE9 becomes C3 A9, and 0x1F600 becomes F0 9F 98 80. The caller has already joined or
  // refused surrogates.
  static void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }

  // Reads exactly four hex digits of either case. The length is tested first, which keeps the loop
  // inside the text, and pos_ moves on only when all four are good.
  bool Hex4(uint32_t& out) {
    if (pos_ + 4 > s_.size()) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      char h = s_[pos_ + i];
      out <<= 4;
      if (h >= '0' && h <= '9') out |= uint32_t(h - '0');
      else if (h >= 'a' && h <= 'f') out |= uint32_t(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') out |= uint32_t(h - 'A' + 10);
      else return false;
    }
    pos_ += 4;
    return true;
  }

  // Entered with pos_ on the opening quote, left behind the closing one. The text is built up in
  // `out` as it goes, so on failure `out` may hold a part and must not be used.
  bool ParseString(std::string& out) {
    ++pos_;
    while (true) {
      if (pos_ >= s_.size()) {
        Error("unterminated string");
        return false;
      }
      unsigned char c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      // JSON wants control characters escaped; a raw tab or line break inside a string is an
      // error.
      if (c < 0x20) {
        Error("control character in string");
        return false;
      }
      if (c != '\\') {
        out += char(c);
        ++pos_;
        continue;
      }
      ++pos_;
      if (pos_ >= s_.size()) {
        Error("unterminated string");
        return false;
      }
      char e = s_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          uint32_t cp = 0;
          if (!Hex4(cp)) {
            Error("bad \\u escape");
            return false;
          }
          // A character beyond 0xFFFF is written as two escapes, a high and then a low surrogate.
          // The second must follow at once and lie in 0xDC00 to 0xDFFF, else the first has no
          // meaning of its own.
          if (cp >= 0xD800 && cp < 0xDC00) {
            uint32_t low = 0;
            if (s_.compare(pos_, 2, "\\u") != 0) {
              Error("lone surrogate");
              return false;
            }
            pos_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low >= 0xE000) {
              Error("lone surrogate");
              return false;
            }
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp < 0xE000) {
            Error("lone surrogate");
            return false;
          }
          AppendUtf8(out, cp);
          break;
        }
        default:
          // The escape letter has been consumed already; stepping back makes the reported offset
          // point at it.
          --pos_;
          Error("bad escape");
          return false;
      }
    }
  }

  // First walks over the text by JSON's grammar, then converts exactly that stretch. A point or an
  // exponent makes the number a real even when it is whole, so 1e2 is the real 100.
  std::optional<SimJson> ParseNumber() {
    size_t start = pos_;
    bool real = false;
    if (s_[pos_] == '-') ++pos_;
    auto digits = [&] {
      size_t d = pos_;
      while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
      return pos_ - d;
    };
    // A leading zero stands alone. In "01" the number ends after the 0 and the caller finds the 1
    // where it wants a comma, a bracket or the end.
    if (pos_ < s_.size() && s_[pos_] == '0') {
      ++pos_;
    } else if (digits() == 0) {
      return Error("bad number");
    }
    if (pos_ < s_.size() && s_[pos_] == '.') {
      real = true;
      ++pos_;
      if (digits() == 0) return Error("bad number");
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      real = true;
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      if (digits() == 0) return Error("bad number");
    }
    const char* b = s_.data() + start;
    const char* e = s_.data() + pos_;
    if (!real) {
      long long v = 0;
      auto [p, ec] = std::from_chars(b, e, v);
      if (ec == std::errc() && p == e) return SimJson(v);
      // Too big for an integer: keep it as a real.
    }
    double d = 0;
    // A number beyond the range of a double, such as 1e999, is reported as an error and does not
    // become infinity.
    auto [p, ec] = std::from_chars(b, e, d);
    if (ec != std::errc() || p != e) return Error("bad number");
    return SimJson(d);
  }

  const std::string& s_;
  size_t pos_ = 0;
  std::string error_;
  size_t errorPos_ = 0;
};
}  // namespace

std::optional<SimJson> SimJson::Parse(const std::string& text, std::string* error) {
  return JsonParser(text).ParseDocument(error);
}

// Equality as `expect` needs it: numbers match by value whatever their kind, objects match
// whatever the order of their members, and arrays need the same order.
bool operator==(const SimJson& a, const SimJson& b) {
  if (a.IsNumber() && b.IsNumber()) {
    // Two integers are compared exactly; turned into doubles, large neighbours could look the
    // same.
    if (a.type_ == SimJson::Type::Int && b.type_ == SimJson::Type::Int) return a.int_ == b.int_;
    double x = a.AsNumber(), y = b.AsNumber();
    // The tolerance grows with the larger number but is at least 1e-9: around 1000 a difference of
    // up to 0.000001 counts as equal, around 0 one of up to 0.000000001.
    return x == y || std::fabs(x - y) <= 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)});
  }
  if (a.type_ != b.type_) return false;
  switch (a.type_) {
    case SimJson::Type::Null: return true;
    case SimJson::Type::Bool: return a.bool_ == b.bool_;
    case SimJson::Type::String: return a.string_ == b.string_;
    case SimJson::Type::Array: return a.items_ == b.items_;
    case SimJson::Type::Object:
      // Names are unique within an object, so equal sizes and a match for each of a's members
      // leave b no member of its own.
      if (a.members_.size() != b.members_.size()) return false;
      for (auto& [key, value] : a.members_) {
        const SimJson* other = b.Find(key);
        if (!other || !(value == *other)) return false;
      }
      return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------------------------
// SimArgs and SimCommands

int64_t SimArgs::Int(size_t i) const {
  // The shape has checked the token before a handler sees it, so the result of the conversion is
  // not tested; a word would come out as 0. Asking for a token that was not given throws, which
  // RunLine reports as an unexpected error. Optional ones need Has first.
  const std::string& t = tokens.at(i);
  int64_t v = 0;
  std::from_chars(t.data(), t.data() + t.size(), v);
  return v;
}

double SimArgs::Num(size_t i) const { return std::strtod(tokens.at(i).c_str(), nullptr); }

namespace {
std::map<std::string, SimCommands::Command>& Registry();
// Declared ahead because Registry calls it on first use, while its definition needs the handlers
// further down.
void RegisterBuiltins();

std::map<std::string, SimCommands::Command>& Registry() {
  static std::map<std::string, SimCommands::Command> registry;
  static bool builtins = false;
  // The harness's own commands and placeholders go in first, so that the game's registrations
  // (which may run at static initialisation, in any order) always land on top of them.
  if (!builtins) {
    // Set before the call, because RegisterBuiltins asks for the registry itself; the other way
    // round the two would call each other without end.
    builtins = true;
    RegisterBuiltins();
  }
  return registry;
}

// One part of a shape.
struct ShapePart {
  // Text and Json take the rest of the line, blanks included. The others take one token each; Word
  // accepts any token, Path one that starts with a slash, and Literal one of the listed words.
  enum Kind { Int, Num, Word, Path, Text, Json, Literal } kind = Word;
  std::vector<std::string> literals;
  // Opens an optional group: the line may end before this part.
  bool optionalStart = false;
  // The part as written, without its brackets, for error messages.
  std::string label;
};

// Turns a shape into its parts. "<word> [<int> <int>]" gives three: a word, an int that opens an
// optional group, and an int inside that group. Groups may nest but must all close at the end of
// the shape. On failure `parts` holds what was read so far.
bool ParseShape(const std::string& shape, std::vector<ShapePart>& parts, std::string* error) {
  std::istringstream in(shape);
  std::string raw;
  int open = 0;
  bool closed = false;
  auto fail = [&](const std::string& why) {
    if (error) *error = "bad shape '" + shape + "': " + why;
    return false;
  };
  while (in >> raw) {
    if (closed) return fail("an optional group must end the shape");
    ShapePart part;
    while (!raw.empty() && raw.front() == '[') {
      part.optionalStart = true;
      ++open;
      raw.erase(0, 1);
    }
    int closing = 0;
    // Closing brackets are counted here but settled only after the part is checked, so that "[x]"
    // can open and close its group within one part.
    while (!raw.empty() && raw.back() == ']') {
      ++closing;
      raw.pop_back();
    }
    if (raw.empty()) return fail("empty part");
    part.label = raw;
    if (raw == "<int>") part.kind = ShapePart::Int;
    else if (raw == "<num>") part.kind = ShapePart::Num;
    else if (raw == "<word>") part.kind = ShapePart::Word;
    else if (raw == "<path>") part.kind = ShapePart::Path;
    else if (raw == "<text>") part.kind = ShapePart::Text;
    else if (raw == "<json>") part.kind = ShapePart::Json;
    else if (raw.front() == '<') return fail("unknown type " + raw);
    else {
      // Alternatives are separated by bars: "ranked|placement" matches either word. A part without
      // a bar is a list of one.
      part.kind = ShapePart::Literal;
      std::string lit;
      std::istringstream alts(raw);
      while (std::getline(alts, lit, '|')) {
        if (lit.empty()) return fail("empty alternative in " + raw);
        part.literals.push_back(lit);
      }
    }
    if ((part.kind == ShapePart::Text || part.kind == ShapePart::Json) && !parts.empty() &&
        (parts.back().kind == ShapePart::Text || parts.back().kind == ShapePart::Json))
      return fail("two rest-of-line parts");
    if (!parts.empty() && (parts.back().kind == ShapePart::Text || parts.back().kind == ShapePart::Json))
      return fail("a rest-of-line part must be last");
    parts.push_back(part);
    if (closing > open) return fail("unbalanced ']'");
    open -= closing;
    // Groups only close at the end of the shape: after the first ']' nothing may follow.
    if (closing > 0) closed = true;
  }
  if (open != 0) return fail("unbalanced '['");
  return true;
}

// True for a whole token that fits 64 bits. A leading plus sign, trailing text or an overflow
// makes it false, so SimArgs::Int can convert without a check of its own.
bool IsInt(const std::string& t) {
  int64_t v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return !t.empty() && ec == std::errc() && p == t.data() + t.size();
}

bool IsNum(const std::string& t) {
  if (t.empty()) return false;
  char* end = nullptr;
  double d = std::strtod(t.c_str(), &end);
  // strtod also understands "inf" and "nan"; the test for a finite value keeps them out of waiting
  // times and frame counts.
  return end == t.c_str() + t.size() && std::isfinite(d);
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Matches one shape; `progressed` tells whether the line got past the shape's first part, so
// that the most telling error can be shown when a command has several shapes.
bool MatchShape(const std::vector<ShapePart>& parts, const std::string& argText, SimArgs& out, std::string& error,
                bool& progressed) {
  // Starting afresh matters because nothing is undone on failure: a shape that fails late leaves
  // the tokens it had already taken.
  out = SimArgs();
  progressed = false;
  size_t pos = 0;
  // Cuts the next run of non-blank characters and moves pos behind it. It returns false at the end
  // of the line, which the loop reads as a missing part and the final check as a complete match.
  auto nextToken = [&](std::string& tok) {
    while (pos < argText.size() && std::isspace(static_cast<unsigned char>(argText[pos]))) ++pos;
    if (pos >= argText.size()) return false;
    size_t b = pos;
    while (pos < argText.size() && !std::isspace(static_cast<unsigned char>(argText[pos]))) ++pos;
    tok = argText.substr(b, pos - b);
    return true;
  };
  for (size_t i = 0; i < parts.size(); ++i) {
    const ShapePart& part = parts[i];
    if (part.kind == ShapePart::Text || part.kind == ShapePart::Json) {
      std::string rest = Trim(argText.substr(std::min(pos, argText.size())));
      pos = argText.size();
      if (part.kind == ShapePart::Json) {
        // An empty JSON part is an error outside an optional group. An empty Text part is accepted
        // and passed on as an empty token, so a command that needs the text has to test it, as
        // `click` does.
        if (rest.empty()) {
          if (part.optionalStart) return true;
          error = "missing a JSON value";
          return false;
        }
        std::string why;
        auto v = SimJson::Parse(rest, &why);
        if (!v) {
          error = "not a JSON value: " + rest + " (" + why + "; write strings in double quotes)";
          return false;
        }
        // The parsed value goes to `json`, and the raw text still becomes a token, so that
        // positions in the token list follow those in the shape.
        out.json = std::move(*v);
      }
      out.tokens.push_back(rest);
      if (i > 0) progressed = true;
      return true;
    }
    std::string tok;
    if (!nextToken(tok)) {
      // The line may end only in front of a group, not inside it: for "[<int> <int>]" no number is
      // fine, while a single one fails with "missing <int>".
      if (part.optionalStart) return true;
      error = "missing " + part.label;
      return false;
    }
    bool ok = true;
    switch (part.kind) {
      case ShapePart::Int: ok = IsInt(tok); break;
      case ShapePart::Num: ok = IsNum(tok); break;
      case ShapePart::Path: ok = tok[0] == '/'; break;
      case ShapePart::Literal:
        ok = std::find(part.literals.begin(), part.literals.end(), tok) != part.literals.end();
        break;
      default: break;
    }
    if (!ok) {
      error = part.kind == ShapePart::Literal && part.literals.size() > 1
                  ? "expected one of " + part.label + ", got '" + tok + "'"
                  : "expected " + part.label + ", got '" + tok + "'";
      return false;
    }
    out.tokens.push_back(tok);
    // At the first place only a literal counts as progress, because a word there picks one shape
    // among several. A number or a free word fits too easily to tell anything.
    if (i == 0 && part.kind == ShapePart::Literal) progressed = true;
    if (i > 0) progressed = true;
  }
  std::string extra;
  // All parts matched, yet a line with text left over does not fit; a longer shape of the same
  // command may still take it.
  if (nextToken(extra)) {
    error = "unexpected '" + extra + "'";
    return false;
  }
  return true;
}
}  // namespace

// A later registration replaces an earlier one of the same name, placeholder or not. All shapes
// are checked before the registry is touched, so a bad one leaves the old command as it was and
// logs an error.
void SimCommands::Register(const std::string& name, std::vector<std::string> shapes, Handler handler) {
  for (auto& s : shapes) {
    std::string why;
    if (!ValidShape(s, &why)) {
      Log::Error("welko-sim: command '" + name + "' not registered: " + why);
      return;
    }
  }
  Command& c = Registry()[name];
  c.name = name;
  c.shapes = std::move(shapes);
  c.handler = std::move(handler);
  c.placeholder = false;
  c.needs.clear();
}

void SimCommands::RegisterPlaceholder(const std::string& name, std::vector<std::string> shapes,
                                      const std::string& needs) {
  auto& reg = Registry();
  auto it = reg.find(name);
  // A placeholder gives way to a real command whatever the order of registration; it may only fill
  // a gap or replace another placeholder.
  if (it != reg.end() && !it->second.placeholder) return;
  for (auto& s : shapes)
    if (!ValidShape(s, nullptr)) return;
  Command& c = reg[name];
  c.name = name;
  c.shapes = std::move(shapes);
  c.placeholder = true;
  c.needs = needs;
  c.handler = [needs](SimContext& ctx, const SimArgs&) { ctx.Fail("not built yet (needs " + needs + ")"); };
}

// The pointer stays good while commands are added, since map entries do not move and none is
// erased. Registering the same name again changes the entry in place, which is why RunLine copies
// the handler before calling it.
const SimCommands::Command* SimCommands::Find(const std::string& name) {
  auto& reg = Registry();
  auto it = reg.find(name);
  return it == reg.end() ? nullptr : &it->second;
}

std::vector<std::string> SimCommands::Names() {
  std::vector<std::string> names;
  for (auto& [name, c] : Registry()) names.push_back(name);
  return names;
}

bool SimCommands::ValidShape(const std::string& shape, std::string* error) {
  std::vector<ShapePart> parts;
  return ParseShape(shape, parts, error);
}

// Tries the shapes in the order they were registered and takes the first that fits, storing its
// index in `shape`. Handlers such as StoreCommand branch on that index, so the order of a
// command's shapes is part of its meaning.
bool SimCommands::ParseArgs(const Command& command, const std::string& argText, SimArgs& out, std::string& error) {
  std::string firstError;
  std::string progressedError;
  for (size_t i = 0; i < command.shapes.size(); ++i) {
    std::vector<ShapePart> parts;
    ParseShape(command.shapes[i], parts, nullptr);
    SimArgs args;
    std::string why;
    bool progressed = false;
    if (MatchShape(parts, argText, args, why, progressed)) {
      args.shape = int(i);
      out = std::move(args);
      return true;
    }
    if (firstError.empty()) firstError = why;
    // Of several shapes, the error of the first one that got past its opening tells the most. For
    // `store int a b` the "int" shape complains about 'b', while the other two only say that "int"
    // is not their word.
    if (progressed && progressedError.empty()) progressedError = why;
  }
  if (command.shapes.size() == 1) {
    error = firstError;
  } else if (!progressedError.empty()) {
    error = progressedError;
  } else {
    // No shape even began to fit, so all of them are listed: `store foo` gives "'foo' does not
    // fit; expected store int <word> <int> | store str <word> <text> | store clear".
    std::string first = Trim(argText).substr(0, Trim(argText).find_first_of(" \t"));
    error = (first.empty() ? std::string("missing arguments") : "'" + first + "' does not fit") + "; expected";
    for (size_t i = 0; i < command.shapes.size(); ++i)
      error += (i ? " | " : " ") + command.name + (command.shapes[i].empty() ? "" : " " + command.shapes[i]);
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// SimHooks

namespace {
// The hook lists live inside functions so that they exist as soon as a registrar of another file
// asks for them during static initialisation, whatever order the files come in.
std::vector<SimHooks::ClickResolver>& ClickResolvers() {
  static std::vector<SimHooks::ClickResolver> resolvers;
  return resolvers;
}
// Conditions are asked in this order, and the first that refuses gives the reason shown. Both
// built-in ones count as at rest when there is no current engine.
std::vector<std::pair<std::string, SimHooks::RestCondition>>& RestConditions() {
  static std::vector<std::pair<std::string, SimHooks::RestCondition>> conditions = {
      {"scene",
       [](std::string& whyNot) {
         if (!Engine::Current() || !Engine::Current()->SceneLoadPending()) return true;
         whyNot = "a scene load is pending";
         return false;
       }},
      {"delays",
       [](std::string& whyNot) {
         int n = Engine::Current() ? Engine::Current()->PendingDelayCount() : 0;
         if (n == 0) return true;
         whyNot = std::to_string(n) + " delayed call(s) pending";
         return false;
       }},
  };
  return conditions;
}
}  // namespace

namespace {
// Starts out empty, and both users test for that: `scene` skips an empty mode setter, while
// commands that take a cell fail when no centre function is set.
SimHooks::ModeSetter& ModeSetterStore() {
  static SimHooks::ModeSetter setter;
  return setter;
}
SimHooks::CellCentre& CellCentreStore() {
  static SimHooks::CellCentre centre;
  return centre;
}
}  // namespace

void SimHooks::SetModeSetter(ModeSetter setter) { ModeSetterStore() = std::move(setter); }
const SimHooks::ModeSetter& SimHooks::GetModeSetter() { return ModeSetterStore(); }
void SimHooks::SetCellCentre(CellCentre centre) { CellCentreStore() = std::move(centre); }
const SimHooks::CellCentre& SimHooks::GetCellCentre() { return CellCentreStore(); }

void SimHooks::AddClickResolver(ClickResolver resolver) { ClickResolvers().push_back(std::move(resolver)); }

// Setting a known name replaces its condition and keeps its place in the order; a new name goes to
// the end.
void SimHooks::SetRestCondition(const std::string& name, RestCondition condition) {
  for (auto& [n, c] : RestConditions())
    if (n == name) {
      c = std::move(condition);
      return;
    }
  RestConditions().emplace_back(name, std::move(condition));
}

void SimHooks::RemoveRestCondition(const std::string& name) {
  auto& all = RestConditions();
  all.erase(std::remove_if(all.begin(), all.end(), [&](auto& p) { return p.first == name; }), all.end());
}

// Resolvers are asked in the order they were added, and the first object wins. Null from all of
// them is no error: `click` then searches by object name.
Object* SimHooks::ResolveClick(const std::string& name) {
  for (auto& r : ClickResolvers())
    if (Object* o = r(name)) return o;
  return nullptr;
}

bool SimHooks::AtRest(std::string& whyNot) {
  for (auto& [name, condition] : RestConditions()) {
    std::string why;
    // The text is fresh for each condition, so one condition's words cannot show up as another's
    // reason. An empty condition counts as at rest, and one that refuses without a word is
    // reported by its name.
    if (condition && !condition(why)) {
      whyNot = why.empty() ? name + " not at rest" : why;
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// SimDump

std::vector<SimDump::Key>& SimDump::Keys() {
  using S = Scope;
  // Stands in for a provider that is still to be registered: the key is printed as null at its
  // fixed place, and the order of the dump does not depend on who registers first.
  auto none = [](const SimContext&) { return SimJson(); };
  static std::vector<Key> keys = {
      {"frame", S::Any, [](const SimContext& c) { return SimJson(c.engine().frameCount()); }},
      {"time", S::Any, [](const SimContext& c) { return SimJson::Seconds(c.engine().time()); }},
      {"scene", S::Any,
       [](const SimContext& c) { return c.SceneName().empty() ? SimJson() : SimJson(c.SceneName()); }},
      {"screen", S::Menu, none},
      {"mode", S::Match, none},
      {"inputState", S::Match, none},
      {"score", S::Match, none},
      {"scoreGoal", S::Match, none},
      {"combo", S::Match, none},
      {"multiplier", S::Match, none},
      {"displayedPips", S::Match, none},
      {"visibleBar", S::Match, none},
      {"barrier", S::Match, none},
      {"gameOver", S::Match, none},
      {"playerWon", S::Match, none},
      {"league", S::Match, none},
      {"killValues", S::Match, none},
      {"info", S::Match, none},
      {"tip", S::Match, none},
      {"hero", S::Match, none},
      {"actors", S::Match, none},
      {"powers", S::Match, none},
      {"targets", S::Match, none},
      {"popup", S::Any, none},
      {"popupQueue", S::Any, none},
      {"enemyTurn", S::Match, none},
      {"rank", S::Any, none},
      {"sounds", S::Any,
       [](const SimContext& c) {
         // Reads the window of sounds without ending it; MarkDumped does that, so `expect` can
         // look at the same sounds again and again.
         SimJson a = SimJson::Array();
         for (auto& s : c.SoundsSinceDump()) a.Push(s);
         return a;
       }},
      {"log", S::Any,
       [](const SimContext& c) {
         SimJson a = SimJson::Array();
         for (auto& s : c.LogSinceDump()) a.Push(s);
         return a;
       }},
      {"cells", S::Match, none},
  };
  return keys;
}

// For a key that is in the list already only the provider changes; its place and its scope stay as
// listed, and the scope passed in counts for new keys alone.
void SimDump::RegisterKey(const std::string& key, Provider provider, Scope scope) {
  auto& keys = Keys();
  for (auto& k : keys)
    if (k.name == key) {
      k.provider = std::move(provider);
      return;
    }
  // New keys go before "cells", which stays last.
  keys.insert(keys.end() - 1, Key{key, scope, std::move(provider)});
}

bool SimDump::HasProvider(const std::string& key) {
  for (auto& k : Keys())
    if (k.name == key) return bool(k.provider);
  return false;
}

// Builds the dump in key order, asking each provider at the moment of the call. It changes no mark
// itself: the caller decides whether the window of sounds and log lines ends.
SimJson SimDump::Build(const SimContext& context, bool withCells) {
  const std::string& scene = context.SceneName();
  SimJson dump = SimJson::Object();
  for (auto& k : Keys()) {
    if (k.name == "cells" && !withCells) continue;
    // The scopes are treated differently outside their scene: a menu key is left out altogether,
    // while a match key stays with the value null. `expect /score null` thus holds in the menu,
    // but `expect /screen null` fails during a match because there is no such path.
    if (k.scope == Scope::Menu && scene != "mainmenu") continue;
    if (k.scope == Scope::Match && scene != "game") {
      dump.Set(k.name, SimJson());
      continue;
    }
    dump.Set(k.name, k.provider ? k.provider(context) : SimJson());
  }
  return dump;
}

std::vector<std::string> SimDump::KeyOrder() {
  std::vector<std::string> names;
  for (auto& k : Keys()) names.push_back(k.name);
  return names;
}

// ---------------------------------------------------------------------------------------------
// SimContext

SimContext::SimContext(Engine& engine, HeadlessAudio* audio, std::ostream& out, std::ostream& err)
    : engine_(engine), audio_(audio), out_(out), err_(err) {
  // Sounds played before this context existed belong to no dump, so the mark starts at the present
  // end of the list.
  if (audio_) soundsDumped_ = audio_->played.size();
  // The callback keeps `this`, which ties the subscription to the object's life; the lock guards
  // the list should a message come from another thread while it is read.
  logToken_ = Log::Subscribe([this](LogLevel, const std::string& message, const std::string&) {
    std::lock_guard lock(logMutex_);
    log_.push_back(message);
  });
}

// Without this a message logged later would call into a destroyed object.
SimContext::~SimContext() { Log::Unsubscribe(logToken_); }

// Flushed line by line, so that a program at the other end of a pipe sees each answer before it
// sends its next command.
void SimContext::Print(const std::string& line) const { out_ << line << '\n' << std::flush; }

// Leaves the running command by an exception that RunLine catches and prints with line and name.
// Code behind a call of Fail is not reached, so handlers can use it as a guard.
void SimContext::Fail(const std::string& message) const { throw SimFailure(message); }

// Unlike Fail it lets the script go on, so one run can show several failed expectations; the count
// turns the exit status into 1 at the end.
void SimContext::ReportExpectFailure(const std::string& message) {
  ++expectFailures;
  err_ << "line " << line << ": " << message << '\n' << std::flush;
}

// Each frame lasts the same fixed time, so the game time that passes depends on the number of
// frames and not on how fast the machine runs.
void SimContext::StepFrame() { engine_.Step(FRAME); }

void SimContext::StepFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) StepFrame();
}

void SimContext::Settle(double maxSeconds) {
  // Rounds up to whole frames; the small amount taken off keeps a division that ends a hair above
  // a whole number from adding one. With 0 seconds the limit is 0: the game must already be at
  // rest.
  int64_t limit = int64_t(std::ceil(maxSeconds / FRAME - 1e-6));
  std::string why;
  for (int64_t i = 0;;) {
    // Rest is tested before the limit, so a game that comes to rest exactly with the last allowed
    // frame still counts as settled.
    if (SimHooks::AtRest(why)) return;
    if (i >= limit) {
      std::ostringstream msg;
      msg << "not at rest after " << SimJson::Seconds(maxSeconds).Write() << " s: " << why;
      Fail(msg.str());
    }
    // Nothing the rest conditions look at changes in a quiet frame, so they need no asking
    // between them.
    if (int64_t quiet = fastForward ? engine_.QuietFramesAhead(FRAME, limit - i) : 0; quiet > 0) {
      // The bulk step is asked for no more frames than the limit leaves, and the count it returns
      // is added, so the time allowed is the same with and without the fast way.
      i += engine_.StepQuietFrames(FRAME, quiet);
      continue;
    }
    StepFrame();
    ++i;
  }
}

const std::string& SimContext::SceneName() const { return engine_.ActiveSceneName(); }

std::vector<std::string> SimContext::SoundsSinceDump() const {
  std::vector<std::string> names;
  if (!audio_) return names;
  // The smaller of the two guards against a list of played sounds that has become shorter than the
  // mark; the result is then empty.
  for (size_t i = std::min(soundsDumped_, audio_->played.size()); i < audio_->played.size(); ++i)
    names.push_back(audio_->played[i].name);
  return names;
}

std::vector<std::string> SimContext::LogSinceDump() const {
  std::lock_guard lock(logMutex_);
  return log_;
}

// Ends the window for sounds and log lines together. A printed dump calls it after the text is
// built, since the other way round the dump would show both lists empty.
void SimContext::MarkDumped() {
  if (audio_) soundsDumped_ = audio_->played.size();
  std::lock_guard lock(logMutex_);
  log_.clear();
}

// ---------------------------------------------------------------------------------------------
// Built-in commands

namespace {
// Picks the camera that shows the layer: the UI layer has its own, other layers go through the
// main camera and fall back on one for their layer. With neither there is no screen point, and the
// command fails.
Vec2 ScreenOfWorld(Vec3 world, int layer) {
  Camera* cam = layer == Layers::UI ? Camera::ForLayer(layer) : Camera::Main();
  if (!cam) cam = Camera::ForLayer(layer);
  if (!cam) throw SimFailure("no camera shows that point");
  Vec3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Vec2 CellScreenPoint(SimContext& ctx, int64_t x, int64_t y) {
  const SimHooks::CellCentre& centre = SimHooks::GetCellCentre();
  // Two failures are kept apart: no one has supplied the function for cell positions, or the board
  // has no such cell.
  if (!centre) ctx.Fail("not built yet (needs the board's cell positions)");
  auto world = centre(int(x), int(y));
  if (!world) ctx.Fail("no cell (" + std::to_string(x) + ", " + std::to_string(y) + ")");
  return ScreenOfWorld(*world, Layers::Default);
}

void PointerPress(SimContext& ctx, Vec2 at) {
  Input& in = ctx.engine().input();
  // The move comes before the button, so the press happens at the new place. The frame then lets
  // the game see the button down before anything else is fed.
  in.FeedPointerMove(at);
  in.FeedPointerButton(0, true);
  ctx.StepFrame();
}

void PointerRelease(SimContext& ctx) {
  // The pointer stays where it was; a caller that wants to let go elsewhere feeds a move first, as
  // `release X Y` does.
  ctx.engine().input().FeedPointerButton(0, false);
  ctx.StepFrame();
}

void SceneCommand(SimContext& ctx, const SimArgs& a) {
  const std::string& scene = a.Str(0);
  if (scene == "game") {
    // Both game shapes put the mode into the second token, so the shape's index is not needed
    // here. A plain `scene game` is a ranked match.
    ctx.mode = a.Has(1) && a.Str(1) == "placement" ? "Placement" : a.Has(1) && a.Str(1) == "daily" ? "Daily" : "Ranked";
    if (ctx.mode == "Daily") {
      // The island of the date given, else of today (UTC).
      std::string date = a.Has(2) ? a.Str(2) : WallClock::UtcDate();
      if (!DailyIsland::ValidDate(date)) ctx.Fail("the date must be YYYY-MM-DD, got '" + date + "'");
      DailyIsland::Date() = date;
    }
    // Mode and date are handed over before the scene is loaded, so that whatever reads them while
    // the match is set up finds the new values.
    if (const auto& setter = SimHooks::GetModeSetter()) setter(ctx.mode);
  }
  if (!Engine::HasScene(scene)) ctx.Fail("no scene named '" + scene + "'");
  ctx.engine().LoadSceneNow(scene);
  // One frame runs at once, so the next command meets a scene that has already been stepped.
  ctx.StepFrame();
}

void StoreCommand(SimContext&, const SimArgs& a) {
  // The cases follow the order of the shapes given at registration: 0 is "int", 1 is "str" and the
  // rest is "clear". The registered handler has checked the range of the number, so narrowing it
  // to int loses nothing.
  switch (a.shape) {
    case 0: SaveManager::SetInt(a.Str(1), int(a.Int(2))); break;
    case 1: SaveManager::SetString(a.Str(1), a.Has(2) ? a.Str(2) : ""); break;
    default: SaveManager::DeleteAll(); break;
  }
}

void DumpCommand(SimContext& ctx, const SimArgs& a) {
  ctx.Print(SimDump::Build(ctx, a.Has(0)).Write());
  ctx.MarkDumped();
}

// "/cell/X,Y/…" and "/actor/ID/…" name a cell by its point and an actor by its id; the result is
// the plain pointer into "cells" or "actors" (unchanged when nothing matches).
std::string ResolveNamedPath(const SimJson& dump, const std::string& path) {
  // Rewrites one kind of name. If the cell at 3,4 is element 17, "/cell/3,4/x" becomes
  // "/cells/17/x"; what follows the name is carried over with its slash.
  auto rewrite = [&](const std::string& prefix, const char* list, auto matches) -> std::optional<std::string> {
    if (path.rfind(prefix, 0) != 0) return std::nullopt;
    size_t end = path.find('/', prefix.size());
    std::string name = path.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size());
    std::string rest = end == std::string::npos ? "" : path.substr(end);
    const SimJson* items = dump.Find(list);
    // Outside a match the list is null. The path then stays as it was, finds nothing in the dump
    // and makes the expectation fail with "no such path".
    if (!items || !items->IsArray()) return std::nullopt;
    for (size_t i = 0; i < items->Items().size(); ++i)
      if (matches(items->Items()[i], name)) return "/" + std::string(list) + "/" + std::to_string(i) + rest;
    return std::nullopt;
  };
  auto cellMatches = [](const SimJson& c, const std::string& name) {
    const SimJson* x = c.Find("x");
    const SimJson* y = c.Find("y");
    return x && y && name == std::to_string(x->AsInt()) + "," + std::to_string(y->AsInt());
  };
  auto actorMatches = [](const SimJson& actor, const std::string& name) {
    const SimJson* id = actor.Find("id");
    return id && name == std::to_string(id->AsInt());
  };
  if (auto p = rewrite("/cell/", "cells", cellMatches)) return *p;
  if (auto p = rewrite("/actor/", "actors", actorMatches)) return *p;
  return path;
}

void ExpectCommand(SimContext& ctx, const SimArgs& a) {
  const std::string& path = a.Str(0);
  // Looking does not end the window of sounds and log lines: only a printed dump does.
  bool cells = path == "/cells" || path.rfind("/cells/", 0) == 0 || path.rfind("/cell/", 0) == 0;
  // The cells are built only when the path leads into them.
  SimJson dump = SimDump::Build(ctx, cells);
  const SimJson* got = dump.At(ResolveNamedPath(dump, path));
  const SimJson& want = a.Json();
  // A path that does not exist does not count as null: `expect /foo null` fails when the dump has
  // no "foo".
  if (got && *got == want) return;
  ctx.ReportExpectFailure("expect " + path + ": expected " + want.Write() + ", got " +
                          (got ? got->Write() : std::string("nothing (no such path)")));
}

void KeyCommand(SimContext& ctx, const SimArgs& a) {
  Key key = KeyFromName(a.Str(0));
  if (key == Key::None) ctx.Fail("unknown key '" + a.Str(0) + "'");
  Input& in = ctx.engine().input();
  // Down in one frame and up in the next, so the game sees the key held for a whole frame; the
  // command takes two frames.
  in.FeedKey(key, true);
  ctx.StepFrame();
  in.FeedKey(key, false);
  ctx.StepFrame();
}

void ClickCommand(SimContext& ctx, const SimArgs& a) {
  const std::string& name = a.Str(0);
  if (name.empty()) ctx.Fail("missing the control's name");
  // Registered resolvers come before object names, so a special name such as "popup:OK" is settled
  // by its owner. The lookup by name also serves controls that nobody registered.
  Object* target = SimHooks::ResolveClick(name);
  if (!target) target = ctx.engine().FindObject(name);
  if (!target) ctx.Fail("no active control named '" + name + "'");
  UiItem* item = target->GetComponent<UiItem>();
  auto* collider = target->GetComponent<Collider2D>();
  // A control is a clickable item; a plain collider that the game reads itself (the direction
  // pad's arrows) is pressed the same way.
  if (item) {
    if (!item->isActiveAndEnabled()) ctx.Fail("'" + name + "' is not an active button");
    if (!item->interactable) ctx.Fail("'" + name + "' is not interactable");
  } else if (!collider || !collider->isActiveAndEnabled()) {
    ctx.Fail("'" + name + "' is not an active button");
  }
  // The centre of the button's collider: its offset is in the object's own coordinates.
  Vec2 offset;
  // Without a collider the offset stays zero and the click goes to the object's own origin.
  if (collider) offset = collider->offset;
  Vec3 world = target->transform.TransformPoint({offset.x, offset.y, 0});
  Vec2 at = ScreenOfWorld(world, target->layer);
  // The click goes through the pointer, so something drawn over the button takes it instead.
  UiItem* top = ctx.engine().ui().ItemAt(at);
  // A plain collider has no item, so here both sides must be null: no interface item may lie over
  // it. For a button the topmost item must be the button itself.
  if (top != item)
    ctx.Fail("'" + name + "' is covered" + (top ? " by '" + top->object()->name + "'" : std::string(" (nothing under it)")));
  PointerPress(ctx, at);
  PointerRelease(ctx);
}

void ShotCommand([[maybe_unused]] SimContext& ctx, [[maybe_unused]] const SimArgs& a) {
#ifdef WELKO_SIM_CAN_SHOOT
  std::string why;
  // 1280x720 unless a size is given (`shot FILE W H`, for the shape of a `window`).
  int w = a.Has(1) ? int(a.Int(1)) : 1280, h = a.Has(2) ? int(a.Int(2)) : 720;
  // The two sizes come as a group, so a single number does not get this far: the shape already
  // refuses it with "missing <int>".
  if (w < 320 || h < 200 || w > 8192 || h > 8192) {
    ctx.Fail("shot: a size from 320x200 to 8192x8192");
    return;
  }
  if (!SdlScreenshot::Capture(ctx.engine(), a.Str(0), w, h, &why))
    ctx.Fail(why.empty() ? "could not write '" + a.Str(0) + "'" : why);
#else
  ctx.Fail("needs a build with the SDL backend and its offscreen screenshot");
#endif
}

#ifdef WELKO_SIM_HAVE_SHEET
void SheetCommand(SimContext& ctx, const SimArgs& a) {
  if (!ArtContactSheet::Write(a.Str(0))) ctx.Fail("could not write '" + a.Str(0) + "'");
}
#endif

// Longer waits are surely typing mistakes, and would overflow the frame count.
constexpr double MAX_SECONDS = 1e6;

void RegisterBuiltins() {
  // This runs inside the first call of Registry, whose flag is already set, so the map is returned
  // directly. Entries are written straight into it and skip the check of Register, so the shapes
  // below must be well formed.
  auto& reg = Registry();
  auto add = [&](const std::string& name, std::vector<std::string> shapes, SimCommands::Handler h) {
    reg[name] = SimCommands::Command{name, std::move(shapes), std::move(h), false, ""};
  };
  // Makes a name known before its owner has registered it: a script line with it parses, and
  // running it fails with the reason. A real registration later replaces the entry.
  auto later = [&](const std::string& name, std::vector<std::string> shapes, const std::string& needs) {
    reg[name] = SimCommands::Command{
        name, std::move(shapes),
        [needs](SimContext& ctx, const SimArgs&) { ctx.Fail("not built yet (needs " + needs + ")"); }, true, needs};
  };

  add("seed", {"<int>"}, [](SimContext& ctx, const SimArgs& a) {
    // Checked before the narrowing, which would otherwise wrap around: 4294967296 would quietly
    // become seed 0.
    if (a.Int(0) < 0 || a.Int(0) > int64_t(UINT32_MAX)) ctx.Fail("the seed must be 0 … 4294967295");
    App::SeedRules(uint32_t(a.Int(0)));
    // The bot draws from a generator of its own, so its choices do not use up numbers of the
    // rules; both start from the same seed.
    ctx.botRng.seed(uint32_t(a.Int(0)));
  });
  add("store", {"int <word> <int>", "str <word> <text>", "clear"}, [](SimContext& ctx, const SimArgs& a) {
    // The token is only known to fit 64 bits, and the stored value is an int.
    if (a.shape == 0 && (a.Int(2) < INT32_MIN || a.Int(2) > INT32_MAX)) ctx.Fail("the value must fit 32 bits");
    StoreCommand(ctx, a);
  });
  add("scene", {"game daily [<word>]", "game [ranked|placement]", "mainmenu"}, SceneCommand);
  add("frames", {"<int>"}, [](SimContext& ctx, const SimArgs& a) {
    if (a.Int(0) < 0) ctx.Fail("the frame count must not be negative");
    ctx.StepFrames(a.Int(0));
  });
  add("wait", {"<num>"}, [](SimContext& ctx, const SimArgs& a) {
    double s = a.Num(0);
    if (s < 0 || s > MAX_SECONDS) ctx.Fail("the time must be 0 … " + std::to_string(int64_t(MAX_SECONDS)) + " s");
    // Whole frames covering at least S seconds; 1e-6 keeps 0.5 from becoming 31 frames.
    ctx.StepFrames(int64_t(std::ceil(s / SimContext::FRAME - 1e-6)));
  });
  add("settle", {"[<num>]"}, [](SimContext& ctx, const SimArgs& a) {
    // Sixty seconds is a limit and not a wait: the command ends as soon as the game is at rest.
    double s = a.Has(0) ? a.Num(0) : 60.0;
    if (s < 0 || s > MAX_SECONDS) ctx.Fail("the time must be 0 … " + std::to_string(int64_t(MAX_SECONDS)) + " s");
    ctx.Settle(s);
  });
  // Press and release fall into separate frames, so a tap takes two.
  add("tap", {"<int> <int>"}, [](SimContext& ctx, const SimArgs& a) {
    Vec2 at = CellScreenPoint(ctx, a.Int(0), a.Int(1));
    PointerPress(ctx, at);
    PointerRelease(ctx);
  });
  // Leaves the button down. Together with `drag`, which moves the pointer for one frame, and
  // `release` it makes a gesture with as many stops as the script wants.
  add("press", {"<int> <int>"}, [](SimContext& ctx, const SimArgs& a) {
    PointerPress(ctx, CellScreenPoint(ctx, a.Int(0), a.Int(1)));
  });
  add("drag", {"<int> <int>"}, [](SimContext& ctx, const SimArgs& a) {
    ctx.engine().input().FeedPointerMove(CellScreenPoint(ctx, a.Int(0), a.Int(1)));
    ctx.StepFrame();
  });
  add("release", {"[<int> <int>]"}, [](SimContext& ctx, const SimArgs& a) {
    // The move is fed without a frame of its own, so the game sees the new place and the lifted
    // button in the same frame.
    if (a.Has(0)) ctx.engine().input().FeedPointerMove(CellScreenPoint(ctx, a.Int(0), a.Int(1)));
    PointerRelease(ctx);
  });
  add("key", {"<word>"}, KeyCommand);
  add("click", {"<text>"}, ClickCommand);
  add("dump", {"[cells]"}, DumpCommand);
  add("expect", {"<path> <json>"}, ExpectCommand);
  add("shot", {"<word> [<int> <int>]"}, ShotCommand);
  add("echo", {"<text>"}, [](SimContext& ctx, const SimArgs& a) { ctx.Print(a.Str(0)); });
  add("record", {"<word>"}, [](SimContext& ctx, const SimArgs& a) {
    if (!ctx.recorder) ctx.Fail("no match is being recorded");
    // Asking for the file ends a recording that is still running; what is played after that in the
    // same match is not part of it.
    if (ctx.recorder->Recording()) ctx.recorder->Finish();
    if (!ctx.recorder->Last()) ctx.Fail("no match has been recorded yet");
    if (!ctx.recorder->Last()->WriteTo(a.Str(0))) ctx.Fail("could not write '" + a.Str(0) + "'");
  });

  // From here on the names belong to other parts of the game. They are listed so that a script
  // using one fails with what is lacking instead of "unknown command".
  later("board", {"<text>"}, "the quick-save loader");
  later("terrain", {"<int> <int> <word>"}, "the board");
  later("effect", {"<int> <int> Vortex|Fire|Ice"}, "the board");
  later("powertile", {"<int> <int>"}, "the board");
  later("candy", {"<int> <int> <word>"}, "the board");
  later("spawn", {"<int> <int> <word> [<word>]"}, "the actors");
  later("remove", {"<int>"}, "the actors");
  later("status", {"<int> <word> <int>"}, "the actors");
  later("state", {"<int> <word>"}, "the actors");
  later("stun", {"<int>"}, "the actors");
  later("flat", {"<int>"}, "the actors");
  later("combo", {"<int>"}, "the match");
  later("score", {"<int>"}, "the match");
  later("barrier", {"<int>"}, "the turn controller");
  later("bot", {"<int>"}, "the turn controller");
#ifdef WELKO_SIM_HAVE_SHEET
  add("sheet", {"<word>"}, SheetCommand);
#else
  later("sheet", {"<word>"}, "the art manifest");
#endif
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// SimScript

namespace {
// Parses one line into `out`; false with an error for a bad line, true with an empty command for
// a blank line or a comment.
bool ParseLine(const std::string& rawLine, int number, SimScript::Line& out, std::string& error) {
  std::string line = rawLine;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::string trimmed = Trim(line);
  out = SimScript::Line();
  out.number = number;
  // A # starts a comment only as the first character of a line; further on it belongs to the
  // arguments, as in `echo # 1`.
  if (trimmed.empty() || trimmed[0] == '#') return true;
  size_t sp = trimmed.find_first_of(" \t");
  std::string name = trimmed.substr(0, sp);
  std::string rest = sp == std::string::npos ? "" : trimmed.substr(sp + 1);
  // Unknown names are caught while parsing, so in a script file a misspelt command near the end
  // stops the run before its first line is carried out.
  const SimCommands::Command* command = SimCommands::Find(name);
  if (!command) {
    error = "line " + std::to_string(number) + ": unknown command '" + name + "'";
    return false;
  }
  std::string why;
  if (!SimCommands::ParseArgs(*command, rest, out.args, why)) {
    error = "line " + std::to_string(number) + ": " + name + ": " + why;
    return false;
  }
  // Set only once the arguments fit: an empty name is the mark of a line to skip, which RunLine
  // and SimScript::Parse both rely on.
  out.command = name;
  out.text = trimmed;
  return true;
}

// Commands that only feed input, step frames or look (a close and a window size reach the
// recorder as the window's own would): a replay's input stream holds what they
// did. Any other command sets the match up by hand, and is kept in the stream as it is.
bool FeedsOrLooks(const std::string& command) {
  // A new command that merely feeds input or looks has to be added here. Otherwise it is noted in
  // the recording as set-up and is run again on playback, on top of the input it fed.
  static const char* const names[] = {"frames", "wait", "settle", "tap", "press", "drag", "release", "key", "click",
                                      "bot", "dump", "expect", "shot", "sheet", "echo", "scene", "record",
                                      "monkey", "window", "close"};
  for (const char* n : names)
    if (command == n) return true;
  return false;
}

// Runs one parsed line; false when the command failed (the message is printed).
bool RunLine(const SimScript::Line& line, SimContext& ctx) {
  if (line.command.empty()) return true;
  // Kept in the context because a failed expectation prints the line number from there.
  ctx.line = line.number;
  ctx.command = line.command;
  // Looked up again by name, so the handler that runs is the one registered now, not the one known
  // when the line was parsed.
  const SimCommands::Command* command = SimCommands::Find(line.command);
  try {
    if (!command || !command->handler) throw SimFailure("no longer registered");
    // A copy, so that a handler may re-register its own command while it runs.
    SimCommands::Handler handler = command->handler;
    // Noted before the handler runs, so the command stands in the stream ahead of any frames that
    // the handler itself steps.
    if (ctx.recorder && ctx.recorder->Recording() && !FeedsOrLooks(line.command)) ctx.recorder->NoteCommand(line.text);
    handler(ctx, line.args);
    return true;
  } catch (const SimFailure& f) {
    // A refusal by the command itself shows only its message. Other exceptions are caught too,
    // marked as unexpected, so that one command's error ends the script with a status and not the
    // whole process.
    ctx.err() << "line " << line.number << ": " << line.command << ": " << f.what() << '\n' << std::flush;
  } catch (const std::exception& e) {
    ctx.err() << "line " << line.number << ": " << line.command << ": unexpected error: " << e.what() << '\n'
              << std::flush;
  }
  return false;
}

// Goes to the output for --help, and to the error stream behind the message for a wrong call.
const char* USAGE =
    "usage: welko-sim [--seed N] [--data-dir DIR] [SCRIPT | -]\n"
    "       welko-sim --replay FILE [--verify]\n"
    "       welko-sim --help | --version\n"
    "\n"
    "Runs the game headless, driven by a script (a file, or standard input for '-' or none),\n"
    "and prints the state as JSON lines.\n"
    "  --seed N        seed of the rules' generator (default 1)\n"
    "  --data-dir DIR  data folder to use (default: a fresh temporary folder, removed at exit)\n"
    "  --step-every-frame  settle and bot step every frame instead of running quiet frames in bulk\n"
    "                  (the same results, slower; for checking the fast-forward)\n"
    "  --replay FILE   play a recorded match headless and print its final dump\n"
    "  --verify        with --replay: exit 1 when the final state differs from the recording\n"
    "Exit status: 0 when the script ran and every expect held, 1 when an expect failed or a\n"
    "command could not be carried out, 2 for a usage error or an unreadable script.\n"
    "With --replay: 0 when it played (and, with --verify, ended as recorded), 1 when it ended\n"
    "differently, 2 when the file is not a replay this version can play.\n"
    "\n"
    "Spells and small test boards:\n"
    "  deal SLOT TYPE    make spell button SLOT (0-2 basic, 3 ultimate, 4 rune; a rune slot is\n"
    "                    made when empty) a ready spell of TYPE (Jump, Dash, ... Abomination)\n"
    "  cooldown SLOT N   put button SLOT (0-3) on cooldown with N power tiles still needed\n"
    "  arrivals off|on   stop or resume the monsters that arrive after each hero turn\n"
    "  clear monsters    remove every actor but the hero and pillars, without scoring\n"
    "  click power0..4   press a spell button; `key Q` ... `key T` are its hotkeys\n"
    "  bot N             also casts: before some moves it presses a random ready spell and\n"
    "                    clicks random targets (or cancels when there are none)\n"
    "The dump's \"powers\" lists the buttons in slot order; \"targets\" the clickable tiles of\n"
    "the spell being aimed, [[x,y], ...] sorted by y then x.\n"
    "\n"
    "Replays and the daily island (every match of a run is recorded):\n"
    "  scene game daily [YYYY-MM-DD]  the daily island of that UTC date (default today)\n"
    "  record FILE       end the match being recorded (or take the last one) and write its\n"
    "                    replay to FILE; other set-up commands run during a match are kept in\n"
    "                    its replay and run again when welko-sim plays it\n";

// Chooses and clears up the data folder of a run.
class DataFolderScope {
 public:
  // Chooses the folder, then points the file layer, the settings and the saves at it. The path is
  // stored only when the folder can be used, so after a failure the destructor has nothing to
  // undo.
  bool Open(const std::string& given, std::string& error) {
    if (!given.empty()) {
      std::error_code ec;
      if (!Files::MakeDirs(given) && !std::filesystem::is_directory(given, ec)) {
        error = "cannot create the data folder '" + given + "'" + (ec ? ": " + ec.message() : std::string());
        return false;
      }
      // A folder that exists but cannot be read is refused here, not half-way through the script.
      if (::access(given.c_str(), R_OK | W_OK | X_OK) != 0) {
        error = "cannot use the data folder '" + given + "': " + std::strerror(errno);
        return false;
      }
      path_ = given;
    } else {
      const char* tmp = std::getenv("TMPDIR");
      std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/welko-sim-XXXXXX";
      // mkdtemp writes the generated name over the X's in place, so it needs a writable buffer
      // with a closing zero instead of the string.
      std::vector<char> buf(pattern.begin(), pattern.end());
      buf.push_back('\0');
      if (!::mkdtemp(buf.data())) {
        error = "cannot create a temporary data folder under " + pattern;
        return false;
      }
      path_ = buf.data();
      temporary_ = true;
    }
    // The folder is set before the two reloads, which drop what was held in memory from an earlier
    // folder.
    Files::SetDataFolder(path_);
    StoredSettings::Reload();
    SaveManager::Reload();
    return true;
  }
  // Both stores are reloaded before a temporary folder is deleted, so they do not keep its
  // contents. A folder named by the caller stays. Errors go into the code and are ignored, because
  // a destructor must not throw.
  ~DataFolderScope() {
    if (path_.empty()) return;
    Files::SetDataFolder("");
    StoredSettings::Reload();
    SaveManager::Reload();
    if (temporary_) {
      std::error_code ec;
      std::filesystem::remove_all(path_, ec);
    }
  }

 private:
  std::string path_;
  bool temporary_ = false;
};

// Standard input: each line is parsed and run as soon as it is read.
int RunStream(std::istream& in, SimContext& context) {
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    SimScript::Line line;
    std::string error;
    if (!ParseLine(raw, number, line, error)) {
      context.err() << error << "\n" << std::flush;
      // A line that does not parse ends the run with the usage status, as in a script file, but
      // here the lines before it have already been carried out.
      return SimScript::EXIT_USAGE;
    }
    if (!RunLine(line, context)) return SimScript::EXIT_FAILED;
  }
  // The end of the input also stops the loop and is the normal way out; only a real read error
  // sets this flag.
  if (in.bad()) {
    context.err() << "welko-sim: cannot read the script from standard input\n";
    return SimScript::EXIT_USAGE;
  }
  return context.expectFailures > 0 ? SimScript::EXIT_FAILED : SimScript::EXIT_OK;
}
}  // namespace

namespace {
// The application quitting at the end of a run: held-back saves are written, and the engine lets
// go of its backends before they go away.
void QuitHarnessEngine(Engine& engine) {
  // The game shuts down first, since it may still change saved values, and then the held-back
  // saves are written.
  engine.Quit();
  SaveManager::OnQuit();
  // The backends are declared after the engine in both callers and so are destroyed before it.
  // Cleared pointers keep the engine's destructor from reaching them.
  engine.renderer = nullptr;
  engine.audio = nullptr;
#ifdef WELKO_SIM_CAN_SHOOT
  SdlScreenshot::Release();
#endif
}

// Plays a replay on a fresh engine in a fresh data folder; prints the final dump.
int RunReplay(const std::string& path, bool verify, std::ostream& out, std::ostream& err) {
  std::string why;
  std::optional<ReplayFile> file = ReplayFile::Read(path, why);
  // A file can be well formed and still not be playable here; both cases end with the same message
  // and their own reason.
  if (file && !ReplayPlayer::Playable(*file, why)) file.reset();
  if (!file) {
    err << "welko-sim: cannot play '" << path << "': " << why << "\n";
    return SimScript::EXIT_USAGE;
  }
  DataFolderScope folder;
  if (!folder.Open("", why)) {
    err << "welko-sim: " << why << "\n";
    return SimScript::EXIT_USAGE;
  }
  Log::SetEchoLevel(LogLevel::Error);
  App::RegisterContent();
  // A fresh session: nothing of an earlier run in this process carries over.
  Session session;
  // Visuals and music take the recording's seed as well, so their random choices repeat too.
  Random::SeedVisual(file->seed);
  Random::Music().seed(file->seed);
  int status = SimScript::EXIT_OK;
  {
    // The inner block ends the engine before the session and the data folder, which were made
    // first and are still there while it shuts down.
    Engine engine;
    HeadlessRenderer renderer;
    HeadlessAudio audio;
    engine.renderer = &renderer;
    engine.audio = &audio;
    // The set-up commands' own output is not the replay's.
    std::ostream quiet(nullptr);
    SimContext context(engine, &audio, quiet, err);
    // The file is moved into the player, so from here on it is read through player.File().
    ReplayPlayer player(std::move(*file));
    bool commandFailed = false;
    // Set before Begin, so that it is in place for the first set-up command. Commands run through
    // the same ParseLine and RunLine as a script, with line number 0. A failure is only noted
    // here; the loop below stops on it.
    player.runCommand = [&](const std::string& text) {
      SimScript::Line line;
      std::string error;
      if (!ParseLine(text, 0, line, error) || !RunLine(line, context)) {
        err << "welko-sim: the replay's set-up command '" << text << "' failed" << (error.empty() ? "" : ": " + error)
            << "\n";
        commandFailed = true;
      }
    };
    player.Begin(engine);
    while (!player.Finished() && !commandFailed) player.StepFrame(engine);
    std::string summary;
    // Fingerprint and dump are taken before the engine quits, since quitting changes the state
    // that is compared.
    std::string hash = ReplayRecorder::StateFingerprint(engine, &summary);
    out << SimDump::Build(context, false).Write() << "\n" << std::flush;
    // A failed set-up command decides the status with or without --verify, and the comparison is
    // skipped: the match did not run to its end.
    if (commandFailed) {
      status = SimScript::EXIT_FAILED;
    } else if (verify && hash != player.File().finalHash) {
      err << "welko-sim: the replay ended differently from the recording (fingerprint " << hash << ", recorded "
          << player.File().finalHash << ")\n";
      // The keys that differ, each shortened; the cells only count in the fingerprint.
      auto recorded = SimJson::Parse(player.File().finalSummary);
      auto played = SimJson::Parse(summary);
      int shown = 0;
      if (recorded && played)
        for (const auto& [key, value] : recorded->Members()) {
          // A key missing from the played state counts as a difference and is shown as "nothing".
          const SimJson* now = played->Find(key);
          if (now && *now == value) continue;
          // Texts of up to 160 characters stay whole; longer ones keep 157 and get three dots,
          // which makes 160 again.
          auto cut = [](std::string t) { return t.size() > 160 ? t.substr(0, 157) + "..." : t; };
          err << "  " << key << ": recorded " << cut(value.Write()) << ", played " << cut(now ? now->Write() : "nothing")
              << "\n";
          // Eight differing keys are enough to see what went apart.
          if (++shown == 8) break;
        }
      if (shown == 0) err << "  (the difference is in the cells)\n";
      status = SimScript::EXIT_FAILED;
    }
    QuitHarnessEngine(engine);
  }
  Log::SetEchoLevel(LogLevel::Warning);
  return status;
}
}  // namespace

// Reads the whole text and collects each bad line's error, so that a script can be corrected in
// one go. Blank lines and comments are dropped, and the kept lines know their own numbers.
bool SimScript::Parse(const std::string& text) {
  lines_.clear();
  errors_.clear();
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    Line line;
    std::string error;
    if (!ParseLine(raw, number, line, error)) errors_.push_back(error);
    else if (!line.command.empty()) lines_.push_back(std::move(line));
  }
  return errors_.empty();
}

// Stops at the first command that fails. Failed expectations do not stop it but make the final
// status 1.
int SimScript::Run(SimContext& context) const {
  for (const Line& line : lines_)
    if (!RunLine(line, context)) return EXIT_FAILED;
  return context.expectFailures > 0 ? EXIT_FAILED : EXIT_OK;
}

int SimScript::Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  uint32_t seed = 1;
  std::string dataDir;
  std::string scriptPath;
  bool haveScript = false;
  bool stepEveryFrame = false;
  std::string replayPath;
  bool verify = false;
  // Prints the message and the usage text and hands back the status, so that the checks below can
  // return in one statement.
  auto usageError = [&](const std::string& message) {
    err << "welko-sim: " << message << "\n" << USAGE;
    return EXIT_USAGE;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Help and version act as soon as they are reached, so options behind them are not looked at;
    // a wrong option in front of them still ends the run first.
    if (a == "--help" || a == "-h") {
      out << USAGE;
      return EXIT_OK;
    }
    if (a == "--version") {
      out << "welko-sim " << WELKO_VERSION << "\n";
      return EXIT_OK;
    }
    if (a == "--verify") {
      verify = true;
      continue;
    }
    if (a == "--replay") {
      // An empty name is refused here because an empty replayPath stands for "no replay asked for"
      // further down.
      if (i + 1 >= args.size() || args[i + 1].empty()) return usageError("--replay needs a file");
      replayPath = args[++i];
      continue;
    }
    if (a == "--seed" || a == "--data-dir") {
      if (i + 1 >= args.size()) return usageError(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--seed") {
        unsigned long long s = 0;
        // Converting to an unsigned type refuses a minus sign, and the wide type lets a number
        // just above the 32-bit range be read and then rejected by the comparison.
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
        if (v.empty() || ec != std::errc() || p != v.data() + v.size() || s > UINT32_MAX)
          return usageError("--seed needs a number 0 … 4294967295, got '" + v + "'");
        seed = uint32_t(s);
      } else {
        if (v.empty()) return usageError("--data-dir needs a folder");
        dataDir = v;
      }
      continue;
    }
    if (a == "--step-every-frame") {
      stepEveryFrame = true;
      continue;
    }
    // A lone "-" is let through: it names standard input as the script.
    if (a.size() > 1 && a[0] == '-') return usageError("unknown option '" + a + "'");
    if (haveScript) return usageError("one script only (got '" + scriptPath + "' and '" + a + "')");
    scriptPath = a;
    haveScript = true;
  }

  if (!replayPath.empty()) {
    if (haveScript) return usageError("--replay plays a replay, not a script");
    // A replay brings its own seed and gets a temporary folder, so --seed and --data-dir are not
    // passed on.
    return RunReplay(replayPath, verify, out, err);
  }
  if (verify) return usageError("--verify goes with --replay");

  // A file is parsed as a whole before anything runs; standard input runs line by line as it
  // arrives, so that a program (a bot) can talk to the harness through a pipe.
  bool streaming = !haveScript || scriptPath == "-";
  SimScript script;
  if (!streaming) {
    std::ifstream file(scriptPath, std::ios::binary);
    // Opening a folder for reading can succeed on some systems and fail only at the first read, so
    // this is tested separately and gets its own message.
    if (!file || std::filesystem::is_directory(scriptPath)) {
      err << "welko-sim: cannot read script '" << scriptPath << "': "
          << (file ? "it is a folder" : std::strerror(errno)) << "\n";
      return EXIT_USAGE;
    }
    std::ostringstream buf;
    buf << file.rdbuf();
    if (file.bad()) {
      err << "welko-sim: cannot read script '" << scriptPath << "'\n";
      return EXIT_USAGE;
    }
    // Parsing comes before the data folder and the content are set up, so a bad script leaves
    // nothing behind. It also means that commands must be registered by then, as registrars do
    // during static initialisation.
    if (!script.Parse(buf.str())) {
      for (auto& e : script.Errors()) err << e << "\n";
      return EXIT_USAGE;
    }
  }

  DataFolderScope folder;
  std::string folderError;
  if (!folder.Open(dataDir, folderError)) {
    err << "welko-sim: " << folderError << "\n";
    return EXIT_USAGE;
  }

  // Warnings of the game would interleave with the dumps of a terminal run; errors still show.
  Log::SetEchoLevel(LogLevel::Error);
  App::RegisterContent();
  // A fresh session: nothing of an earlier run in this process carries over.
  Session session;
  // Nothing here is heard: music keeps its length and is never synthesised.
  const bool describedBefore = AudioClips::DescribeOnly();
  // The previous setting is put back at the end, so a caller in the same process finds it
  // unchanged.
  AudioClips::SetDescribeOnly(true);
  // Rules, visuals and music each have their own generator. All start from the one seed, so the
  // same seed and script repeat the whole run.
  App::SeedRules(seed);
  Random::SeedVisual(seed);
  Random::Music().seed(seed);

  int status = EXIT_OK;
  {
    // The engine lives in this inner block, so it is gone before the echo level and the audio
    // setting are put back and before the data folder is cleared away.
    Engine engine;
    HeadlessRenderer renderer;
    HeadlessAudio audio;
    engine.renderer = &renderer;
    engine.audio = &audio;
    // A fixed screen size makes the points computed from cells and buttons the same on each
    // machine.
    engine.screenWidth = 1280;
    engine.screenHeight = 720;
    SimContext context(engine, &audio, out, err);
    context.botRng.seed(seed);
    ReplayRecorder recorder(engine);
    // The recorder is made after the context and destroyed before it; the context merely borrows
    // the pointer. RunLine uses it to note set-up commands, and `record` to write the file.
    context.recorder = &recorder;
    context.fastForward = !stepEveryFrame;
    if (streaming)
      status = RunStream(in, context);
    else
      status = script.Run(context);
    // The end of the script ends the match being recorded, before quitting changes anything.
    recorder.Finish();
    // The end of the script is the application quitting: held-back saves are written.
    QuitHarnessEngine(engine);
  }
  // From here on warnings are echoed again, for whatever follows in the same process.
  Log::SetEchoLevel(LogLevel::Warning);
  AudioClips::SetDescribeOnly(describedBefore);
  return status;
}
