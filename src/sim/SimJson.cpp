// The harness's JSON value: writing, strict parsing, pointers and equality.
#include "sim/SimJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/RealText.h"

// Rounds to whole milliseconds, halves away from zero, so 1.23456 is stored as 1.235 and finer
// timing noise does not reach the output.
SimJson SimJson::Seconds(double seconds) { return SimJson(std::round(seconds * 1000.0) / 1000.0); }

// A null value becomes an array on its first push, so callers need not start from Array(). The
// returned reference points into items_, and a later push may invalidate it.
SimJson& SimJson::Push(SimJson value) {
  if (type_ == Type::Null) type_ = Type::Array;
  items_.push_back(std::move(value));
  return items_.back();
}

// A null value becomes an object on its first Set. Setting a name that exists replaces its value
// in place, so the member keeps its first position and names stay unique, which operator== relies
// on.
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

// A linear search that gives null both for a missing name and for a value that is not an object.
// The pointer aims into members_, so adding members may invalidate it.
const SimJson* SimJson::Find(const std::string& key) const {
  if (type_ != Type::Object) return nullptr;
  for (auto& m : members_)
    if (m.first == key) return &m.second;
  return nullptr;
}

// Follows a JSON Pointer one token at a time: "/a/0" finds member "a", then its first item. The
// empty pointer is the value itself, while "/" looks for a member with an empty name. A step that
// cannot be taken gives null.
const SimJson* SimJson::At(const std::string& pointer) const {
  if (pointer.empty()) return this;
  if (pointer[0] != '/') return nullptr;
  const SimJson* at = this;
  size_t pos = 1;
  while (true) {
    size_t end = pointer.find('/', pos);
    std::string raw = pointer.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    // Unescapes in one pass from left to right, so "~01" becomes "~1" and is not unescaped again
    // into "/". A "~" not followed by 0 or 1 is kept as it is.
    std::string token;
    for (size_t i = 0; i < raw.size(); ++i) {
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
      // The whole token has to be a number within the array: "-" and "1x" fail, and so does an
      // index too large for size_t.
      size_t index = 0;
      auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), index);
      if (ec != std::errc() || p != token.data() + token.size() || index >= at->items_.size()) return nullptr;
      at = &at->items_[index];
    } else {
      return nullptr;
    }
    if (end == std::string::npos) return at;
    pos = end + 1;
  }
}

namespace {
void WriteString(std::string& out, const std::string& s) {
  out += '"';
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

// Appends to one shared string while recursing through the children, with no spaces or line breaks
// and with members in stored order.
void SimJson::WriteTo(std::string& out) const {
  switch (type_) {
    case Type::Null: out += "null"; break;
    case Type::Bool: out += bool_ ? "true" : "false"; break;
    case Type::Int: out += std::to_string(int_); break;
    case Type::Real: {
      // JSON has no notation for NaN or infinity, so these are written as null and do not read
      // back as numbers.
      if (!std::isfinite(real_)) {
        out += "null";
        break;
      }
      // The shortest text that reads back as the same number: 0.517, not 0.51700000000000002.
      out += RealText::Shortest(real_);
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
// A recursive descent parser. Its methods share the cursor pos_, and each one that succeeds leaves
// it just past what it read. It keeps only a reference to the text, which must outlive the parser.
class JsonParser {
 public:
  explicit JsonParser(const std::string& text) : s_(text) {}

  std::optional<SimJson> ParseDocument(std::string* error) {
    SkipSpace();
    std::optional<SimJson> v = ParseValue(0);
    if (v) {
      SkipSpace();
      if (pos_ != s_.size()) v = Error("unexpected text after the value");
    }
    // The caller's string is touched only on failure, and may be null when no message is wanted.
    if (!v && error) *error = error_ + " at offset " + std::to_string(errorPos_);
    return v;
  }

 private:
  // Deep enough for any dump; bounded so that hostile input cannot exhaust the stack.
  static constexpr int MAX_DEPTH = 256;

  // Keeps the first error only, with the offset where the cursor stood. Returning nullopt lets the
  // optional-returning methods fail in a single statement.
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
  bool Literal(const char* word) {
    size_t n = std::strlen(word);
    if (s_.compare(pos_, n, word) != 0) return false;
    pos_ += n;
    return true;
  }

  // Picks the rule from the first character, and expects the caller to have skipped spaces. The
  // outermost value has depth 0 and each container adds one, so 257 nested arrays still parse and
  // the 258th is refused.
  std::optional<SimJson> ParseValue(int depth) {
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

  std::optional<SimJson> ParseObject(int depth) {
    ++pos_;
    SimJson obj = SimJson::Object();
    SkipSpace();
    // The empty object is accepted only here, before the loop, so a trailing comma as in {"a":1,}
    // fails with "expected a member name".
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
      // A repeated name overwrites the earlier value: {"a":1,"a":2} yields a single "a" holding 2.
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

  std::optional<SimJson> ParseArray(int depth) {
    ++pos_;
    SimJson arr = SimJson::Array();
    SkipSpace();
    // As with objects, "]" directly after a comma is not accepted: "[1,]" fails in ParseValue.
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

  // Encodes one code point in one to four bytes: U+00E9 becomes 0xC3 0xA9. ParseString has already
  // combined or refused surrogates.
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

  // Moves the cursor only when all four digits are good, so an error is reported at the start of
  // the digits.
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

  // Starts on the opening quote and ends past the closing one. Unescaped bytes are copied without
  // checking that they form valid UTF-8.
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
          // The cursor is already past the escape letter; stepping back makes the reported offset
          // point at it.
          --pos_;
          Error("bad escape");
          return false;
      }
    }
  }

  std::optional<SimJson> ParseNumber() {
    size_t start = pos_;
    bool real = false;
    if (s_[pos_] == '-') ++pos_;
    auto digits = [&] {
      size_t d = pos_;
      while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
      return pos_ - d;
    };
    // A leading zero stands alone: "012" stops after the 0, and the caller then refuses the
    // leftover "12".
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
    // Without a fraction or exponent the number stays an exact integer, whereas "1.0" becomes a
    // real. 9223372036854775808 is one past the largest long long, so it falls through to the real
    // parse below.
    if (!real) {
      long long v = 0;
      auto [p, ec] = std::from_chars(b, e, v);
      if (ec == std::errc() && p == e) return SimJson(v);
      // Too big for an integer: keep it as a real.
    }
    double d = 0;
    auto [p, ec] = RealText::Parse(b, e, d);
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

// Two integers compare exactly. Otherwise the tolerance is 1e-9 times the larger magnitude, but at
// least 1e-9: 1000000 equals 1000000.0005, since 0.001 is allowed. This makes equality
// non-transitive.
bool operator==(const SimJson& a, const SimJson& b) {
  if (a.IsNumber() && b.IsNumber()) {
    if (a.type_ == SimJson::Type::Int && b.type_ == SimJson::Type::Int) return a.int_ == b.int_;
    double x = a.AsNumber(), y = b.AsNumber();
    // The x == y test matters for infinities, whose difference is NaN and would fail the tolerance
    // check.
    return x == y || std::fabs(x - y) <= 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)});
  }
  if (a.type_ != b.type_) return false;
  switch (a.type_) {
    case SimJson::Type::Null: return true;
    case SimJson::Type::Bool: return a.bool_ == b.bool_;
    case SimJson::Type::String: return a.string_ == b.string_;
    case SimJson::Type::Array: return a.items_ == b.items_;
    case SimJson::Type::Object:
      // With equal counts and unique names, finding each member of one in the other is enough, so
      // member order does not matter.
      if (a.members_.size() != b.members_.size()) return false;
      for (auto& [key, value] : a.members_) {
        const SimJson* other = b.Find(key);
        if (!other || !(value == *other)) return false;
      }
      return true;
    default: return false;
  }
}
