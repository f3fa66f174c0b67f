/*
 * Parsing turns tagged text into a flat list of runs in one pass from left to right, with stacks
 * for nested colours and sizes and a counter for bold. Counting, cutting and stripping then work
 * on such runs. Counting and cutting share one measure, where a code point or an inline sprite is
 * one and a line break nothing, so a count from one fits the other.
 */
#include "platform/RichText.h"

#include <cstdlib>

#include "platform/Sprites.h"

namespace {
RichRun LineBreakRun() {
  RichRun r;
  r.kind = RichRun::Kind::LineBreak;
  return r;
}

// Accepts six or eight hex digits after an optional '#', and writes out only on success. The
// digits are checked first because strtol would silently stop at a bad one. "FF8000" gives the
// bytes 255, 128, 0 with alpha 255.
bool ParseHexColor(const std::string& hex, Color& out) {
  std::string h = hex;
  if (!h.empty() && h[0] == '#') h = h.substr(1);
  if (h.size() != 6 && h.size() != 8) return false;
  for (char c : h)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  auto byte = [&](int i) { return uint8_t(std::strtol(h.substr(i * 2, 2).c_str(), nullptr, 16)); };
  out = Color::FromBytes(byte(0), byte(1), byte(2), h.size() == 8 ? byte(3) : 255);
  return true;
}

// Value of attr="v" or attr=v inside a tag body.
std::string Attr(const std::string& body, const std::string& attr) {
  size_t p = body.find(attr + "=");
  if (p == std::string::npos) return {};
  p += attr.size() + 1;
  // A quoted value may hold spaces, and without its closing quote it runs to the end of the body.
  if (p < body.size() && (body[p] == '"' || body[p] == '\'')) {
    char q = body[p];
    size_t e = body.find(q, p + 1);
    return body.substr(p + 1, e == std::string::npos ? std::string::npos : e - p - 1);
  }
  size_t e = body.find_first_of(" \t", p);
  return body.substr(p, e == std::string::npos ? std::string::npos : e - p);
}
}  // namespace

std::string RichText::InlineSpriteName(const std::string& set, const std::string& name) {
  for (const std::string& candidate : {set + "_" + name, set + "/" + name, name})
    if (Sprites::Find(candidate)) return candidate;
  return set + "_" + name;
}

std::vector<RichRun> RichText::Parse(const std::string& text) {
  std::vector<RichRun> runs;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0;
  std::string current;
  // Closes the pending text with the style in force so far, so it has to run before a tag changes
  // the stacks or adds a run of its own.
  auto flush = [&] {
    if (current.empty()) return;
    RichRun r;
    r.text = current;
    r.hasColor = !colors.empty();
    if (r.hasColor) r.color = colors.back();
    r.bold = bold > 0;
    r.sizeScale = sizes.empty() ? 1.f : sizes.back();
    runs.push_back(r);
    current.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n') {
      flush();
      runs.push_back(LineBreakRun());
      ++i;
      continue;
    }
    if (c == '<') {
      size_t close = text.find('>', i);
      if (close != std::string::npos) {
        std::string body = text.substr(i + 1, close - i - 1);
        bool handled = true;
        if (body.rfind("sprite", 0) == 0) {
          flush();
          RichRun r;
          r.kind = RichRun::Kind::Sprite;
          r.sprite = InlineSpriteName(Attr(body, "sprite"), Attr(body, "name"));
          r.hasColor = !colors.empty();
          if (r.hasColor) r.color = colors.back();
          r.sizeScale = sizes.empty() ? 1.f : sizes.back();
          runs.push_back(r);
        } else if (body.rfind("color=", 0) == 0) {
          Color col;
          // Flushing waits until the colour has parsed, so a bad tag stays inside the surrounding
          // text run.
          if (ParseHexColor(body.substr(6), col)) {
            flush();
            colors.push_back(col);
          } else {
            handled = false;
          }
        } else if (body == "/color") {
          flush();
          // A closing tag with nothing open is swallowed and changes nothing.
          if (!colors.empty()) colors.pop_back();
        } else if (body == "b") {
          flush();
          ++bold;
        } else if (body == "/b") {
          flush();
          if (bold > 0) --bold;
        } else if (body.rfind("size=", 0) == 0) {
          flush();
          float v = std::strtof(body.substr(5).c_str(), nullptr);
          // Sizes replace the enclosing one and do not multiply with it: "50%" gives 0.5 and a
          // plain "72" gives 72 / 36 = 2.
          sizes.push_back(body.back() == '%' ? v / 100.f : (v > 0 ? v / 36.f : 1.f));
        } else if (body == "/size") {
          flush();
          if (!sizes.empty()) sizes.pop_back();
        } else if (body == "br") {
          flush();
          runs.push_back(LineBreakRun());
        } else {
          handled = false;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    // For an unknown tag only the '<' is taken here and scanning goes on right behind it, so in
    // "<x<b>" the "<x" is shown and the <b> still works.
    current += c;
    ++i;
  }
  flush();
  return runs;
}

int RichText::Utf8Length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string RichText::Utf8Prefix(const std::string& s, int count) {
  int n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Stops at the lead byte of the first code point too many, so a multi-byte character is
      // never split.
      if (n == count) return s.substr(0, i);
      ++n;
    }
  }
  return s;
}

int RichText::CountCharacters(const std::vector<RichRun>& runs) {
  int n = 0;
  for (auto& r : runs) {
    if (r.kind == RichRun::Kind::Text) n += Utf8Length(r.text);
    else if (r.kind == RichRun::Kind::Sprite) n += 1;
  }
  return n;
}

std::vector<RichRun> RichText::Truncate(const std::vector<RichRun>& runs, int count) {
  std::vector<RichRun> out;
  int left = count;
  for (auto& r : runs) {
    // Testing before each run also drops a line break right after the last visible character:
    // "ab<br>cd" cut to 2 is "ab", cut to 3 it is "ab", the break and "c".
    if (left <= 0) break;
    if (r.kind == RichRun::Kind::Text) {
      int len = Utf8Length(r.text);
      RichRun cut = r;
      if (len > left) cut.text = Utf8Prefix(r.text, left);
      left -= std::min(len, left);
      out.push_back(cut);
    } else if (r.kind == RichRun::Kind::Sprite) {
      out.push_back(r);
      --left;
    } else {
      out.push_back(r);
    }
  }
  return out;
}

std::string RichText::StripTags(const std::string& text) {
  std::string out;
  for (auto& r : Parse(text)) {
    if (r.kind == RichRun::Kind::Text) out += r.text;
    else if (r.kind == RichRun::Kind::LineBreak) out += '\n';
  }
  return out;
}
