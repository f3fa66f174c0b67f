/*
 * Turns a string into glyph positions and a bounding box, then into a size or a picture. Measure
 * and Render both go from PointsFor to Font to Lay, so for the same arguments they agree on the
 * size. Fonts are opened on first use from file bytes held in memory and kept per point size, and
 * measured sizes are cached by text, size and weight.
 */
#include "platform/web/WebText.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/Log.h"

namespace {
// Fonts are cheap to keep, but text tweened through many sizes would keep one per size forever.
constexpr size_t kMaxSizesPerFace = 48;
constexpr int kReferencePoints = 64;
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// Whole pixels of a 1/64-pixel value, rounded down and up.
int Floor64(long v) { return int((v & -64) / 64); }
// Adding 63 carries any fraction into the next pixel: 65 becomes 128, which is 2, while an exact
// 64 becomes 127, which stays 1.
int Ceil64(long v) { return Floor64(v + 63); }

// The zero byte keeps text and size apart: without it "a1" at size 2 and "a" at size 12 would
// share a key.
std::string Key(const std::string& utf8, float pixelSize, bool bold) {
  std::string key = utf8;
  key += '\0';
  key += std::to_string(pixelSize);
  key += bold ? 'b' : 'r';
  return key;
}
}  // namespace

WebText::WebText(std::string regularFont, std::string boldFont) {
  paths_[0] = std::move(regularFont);
  paths_[1] = std::move(boldFont);
}

// Faces belong to the library, so they go first.
WebText::~WebText() {
  for (auto& sizes : sizes_) Forget(sizes);
  if (library_) FT_Done_FreeType(library_);
}

// Destroys each HarfBuzz font before the face it reads from. Any Sized pointer handed out for this
// weight is dead afterwards.
void WebText::Forget(std::map<int, Sized>& sizes) {
  for (auto& [points, s] : sizes) {
    if (s.hb) hb_font_destroy(s.hb);
    if (s.face) FT_Done_Face(s.face);
  }
  sizes.clear();
}

bool WebText::Open() {
  // The files are tried once; a failure is remembered and not retried on each call.
  if (opened_) return ok_;
  opened_ = true;
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    Log::Error("Text unavailable: FreeType did not start");
    return false;
  }
  for (int i = 0; i < 2; ++i) {
    std::ifstream in(paths_[i], std::ios::binary);
    bytes_[i].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Without the bold face, bold text is drawn in the regular one.
  if (bytes_[1].empty()) bytes_[1] = bytes_[0];
  ok_ = !bytes_[0].empty();
  if (!ok_) Log::Error("Couldn't open the font: " + paths_[0]);
  return ok_;
}

bool WebText::HasFont() { return Open(); }

// The pointer stays good while other sizes are added, since map entries don't move, but a call
// that finds the cache full empties it first. Callers therefore finish with one size before asking
// for another.
WebText::Sized* WebText::Font(int points, bool bold) {
  if (!Open()) return nullptr;
  auto& sizes = sizes_[bold ? 1 : 0];
  if (auto it = sizes.find(points); it != sizes.end()) return &it->second;
  if (sizes.size() >= kMaxSizesPerFace) Forget(sizes);
  // FreeType reads from these bytes for as long as the face lives and makes no copy, so they must
  // not change or move after Open.
  const std::vector<uint8_t>& bytes = bytes_[bold ? 1 : 0];
  Sized s;
  if (FT_New_Memory_Face(library_, bytes.data(), FT_Long(bytes.size()), 0, &s.face) != 0) return nullptr;
  // Points at 72 dots an inch: a point is a pixel.
  if (FT_Set_Char_Size(s.face, 0, FT_F26Dot6(points) * 64, 0, 0) != 0) {
    FT_Done_Face(s.face);
    return nullptr;
  }
  const FT_Fixed scale = s.face->size->metrics.y_scale;
  s.ascent = Ceil64(FT_MulFix(s.face->ascender, scale));
  // The descender is negative below the baseline, so subtracting it adds its depth to the line.
  s.height = Ceil64(FT_MulFix(s.face->ascender - s.face->descender, scale));
  // With no destroy callback the face stays ours to free, which Forget does.
  s.hb = hb_ft_font_create(s.face, nullptr);
  // Shaped with the advances the glyphs are drawn with (hinted).
  hb_ft_font_set_load_flags(s.hb, kLoadFlags);
  return &(sizes[points] = s);
}

// The ratio is measured once per weight, at the reference size. If 64 points gave a line of 75
// pixels, the ratio would be about 1.17, and an asked size of 24 would give 20.48, so 20 points.
// Returns 0 when there is no font.
int WebText::PointsFor(float pixelSize, bool bold) {
  float& ratio = heightPerPoint_[bold ? 1 : 0];
  if (ratio <= 0) {
    Sized* ref = Font(kReferencePoints, bold);
    if (!ref) return 0;
    ratio = float(ref->height) / float(kReferencePoints);
    if (ratio <= 0) ratio = 1;
  }
  // The asked size is the line height; the point size whose line height is closest.
  return std::max(1, int(std::lround(pixelSize / ratio)));
}

bool WebText::Lay(Sized& font, const std::string& utf8, Layout& out) {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
  hb_buffer_add_utf8(buffer, utf8.c_str(), -1, 0, -1);
  hb_shape(font.hb, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  // The picture's box: the glyphs' pixels, the line from its top down, and the pen's travel.
  int minX = 0, maxX = 0, minY = 0, maxY = font.height;
  long x = 0, y = 0;
  out.glyphs.clear();
  bool ok = true;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds a glyph index in this face, not a character.
    if (FT_Load_Glyph(font.face, info[i].codepoint, kLoadFlags) != 0) {
      ok = false;
      break;
    }
    const FT_GlyphSlot slot = font.face->glyph;
    Placed p;
    p.glyph = info[i].codepoint;
    p.x = int(x + pos[i].x_offset);
    // Picture rows count downwards from the line's top, so the baseline sits at the ascent, and
    // HarfBuzz's upward offset is subtracted.
    p.y = int(y + long(font.ascent) * 64 - pos[i].y_offset);
    x += pos[i].x_advance;
    y += pos[i].y_advance;
    out.glyphs.push_back(p);
    const int left = Floor64(p.x) + slot->bitmap_left;
    const int top = Floor64(p.y) - slot->bitmap_top;
    minX = std::min(minX, left);
    maxX = std::max(maxX, left + int(slot->bitmap.width));
    minY = std::min(minY, top);
    maxY = std::max(maxY, top + int(slot->bitmap.rows));
  }
  hb_buffer_destroy(buffer);
  if (!ok) return false;
  // A string of spaces still spans its advance.
  maxX = std::max(maxX, Floor64(x));
  out.width = maxX - minX;
  out.height = maxY - minY;
  // Ink left of the pen's start widens the picture and shifts the pen: a leftmost pixel at -2 with
  // maxX 30 gives width 32 and xstart 2, putting that pixel in column 0.
  out.xstart = minX < 0 ? -minX : 0;
  out.ystart = minY < 0 ? -minY : 0;
  return true;
}

Vec2 WebText::Measure(const std::string& utf8, float pixelSize, bool bold) {
  const std::string key = Key(utf8, pixelSize, bold);
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  Vec2 size{};
  const int points = PointsFor(pixelSize, bold);
  if (Sized* font = points > 0 ? Font(points, bold) : nullptr) {
    Layout layout;
    if (utf8.empty())
      size = {0, float(font->height)};
    else if (Lay(*font, utf8, layout))
      size = {float(layout.width), float(layout.height)};
  }
  // The cache is dropped whole at its limit, which bounds its memory; later calls measure again.
  if (measured_.size() >= 8192) measured_.clear();
  measured_[key] = size;
  return size;
}

Image WebText::Render(const std::string& utf8, float pixelSize, bool bold) {
  if (utf8.empty()) return {};
  const int points = PointsFor(pixelSize, bold);
  Sized* font = points > 0 ? Font(points, bold) : nullptr;
  Layout layout;
  if (!font || !Lay(*font, utf8, layout) || layout.width <= 0 || layout.height <= 0) return {};
  Image out(layout.width, layout.height);
  for (size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
  for (const Placed& p : layout.glyphs) {
    // The face's slot holds one glyph at a time, so each is loaded again, with the flags Lay used
    // so that its pixels fit the box.
    if (FT_Load_Glyph(font->face, p.glyph, kLoadFlags) != 0) continue;
    const FT_GlyphSlot slot = font->face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
    const int gx = layout.xstart + Floor64(p.x) + slot->bitmap_left;
    const int gy = layout.ystart + Floor64(p.y) - slot->bitmap_top;
    for (int row = 0; row < int(bitmap.rows); ++row) {
      const int ty = gy + row;
      if (ty < 0 || ty >= out.height) continue;
      // Rows are pitch bytes apart, which need not equal the width.
      const uint8_t* src = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
      for (int col = 0; col < int(bitmap.width); ++col) {
        const int tx = gx + col;
        // Where glyphs overlap, their coverages are or-ed, as the desktop's text does.
        if (tx >= 0 && tx < out.width) out.Pixel(tx, ty)[3] |= src[col];
      }
    }
  }
  return out;
}
