#include "platform/web/WebFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
// Whole pixels from 26.6 fixed point, as FreeType's own macros round.
long Floor(long x) { return (x & -64) / 64; }
long Ceil(long x) { return ((x + 63) & -64) / 64; }

// The point size whose line height is measured to pick a size for a height.
constexpr int kReferencePoints = 64;
// Sizes and glyph boxes kept per face; text tweened through many sizes starts again past this.
constexpr size_t kMaxSizes = 48;

struct GlyphBox {
  long advance = 0;  // 26.6
  int left = 0, top = 0, width = 0, rows = 0;
};

struct Sized {
  FT_Size size = nullptr;
  long ascent = 0, height = 0;  // whole pixels
  std::unordered_map<unsigned, GlyphBox> boxes;
};

struct OpenFace {
  FT_Face face = nullptr;
  // cairo sets the sizes of the face it draws with: it gets a face of its own.
  FT_Face drawn = nullptr;
  cairo_font_face_t* cairo = nullptr;
  std::map<int, Sized> sizes;
  double heightPerPoint = 0;
};

// UTF-8 to code points; a malformed byte stands for itself.
std::vector<unsigned> CodePoints(const std::string& s) {
  std::vector<unsigned> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n < 0 || i + size_t(n) >= s.size() + (n == 0 ? 1 : 0)) {
      out.push_back(c);
      ++i;
      continue;
    }
    unsigned cp = n == 0 ? c : c & (0x3F >> n);
    bool good = true;
    for (int k = 1; k <= n; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + size_t(k)]);
      if ((d >> 6) != 2) good = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (!good) {
      out.push_back(c);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += size_t(n) + 1;
  }
  return out;
}
}  // namespace

// The FreeType library, let go of when the last face goes: cairo keeps the faces it draws with
// for as long as its caches hold fonts of them, which may be after the WebFont has gone.
struct Library {
  FT_Library library = nullptr;
  int faces = 1;  // the WebFont's own hold, and one for each face cairo has
  void Drop() {
    if (--faces > 0) return;
    FT_Done_FreeType(library);
    delete this;
  }
};

cairo_user_data_key_t kDrawnFace;
struct DrawnFace {
  FT_Face face;
  Library* library;
};
void ReleaseDrawnFace(void* data) {
  auto* d = static_cast<DrawnFace*>(data);
  FT_Done_Face(d->face);
  d->library->Drop();
  delete d;
}

struct WebFont::Impl {
  Library* shared = nullptr;
  FT_Library library = nullptr;
  OpenFace faces[2];

  OpenFace* FaceFor(bool bold) {
    if (bold && faces[1].face) return &faces[1];
    return faces[0].face ? &faces[0] : nullptr;
  }

  Sized* SizeFor(OpenFace& f, int points) {
    if (auto it = f.sizes.find(points); it != f.sizes.end()) {
      FT_Activate_Size(it->second.size);
      return &it->second;
    }
    if (f.sizes.size() >= kMaxSizes) {
      for (auto& [p, s] : f.sizes) FT_Done_Size(s.size);
      f.sizes.clear();
    }
    Sized s;
    if (FT_New_Size(f.face, &s.size) != 0) return nullptr;
    FT_Activate_Size(s.size);
    if (FT_Set_Char_Size(f.face, 0, FT_F26Dot6(points) * 64, 0, 0) != 0) {
      FT_Done_Size(s.size);
      return nullptr;
    }
    const FT_Fixed scale = f.face->size->metrics.y_scale;
    s.ascent = Ceil(FT_MulFix(f.face->ascender, scale));
    s.height = Ceil(FT_MulFix(f.face->ascender - f.face->descender, scale));
    return &(f.sizes[points] = std::move(s));
  }

  const GlyphBox& Box(OpenFace& f, Sized& s, unsigned index) {
    if (auto it = s.boxes.find(index); it != s.boxes.end()) return it->second;
    GlyphBox b;
    if (FT_Load_Glyph(f.face, index, FT_LOAD_DEFAULT) == 0) {
      const FT_GlyphSlot slot = f.face->glyph;
      b.left = slot->bitmap_left;
      b.top = slot->bitmap_top;
      b.rows = int(slot->bitmap.rows);
      b.width = int(slot->bitmap.width);
      if (b.left == 0 && b.top == 0 && b.rows == 0 && b.width == 0) {
        const FT_Glyph_Metrics& m = slot->metrics;
        const int minx = int(Floor(m.horiBearingX)), maxx = int(Ceil(m.horiBearingX + m.width));
        const int maxy = int(Floor(m.horiBearingY)), miny = maxy - int(Ceil(m.height));
        b.left = minx;
        b.top = maxy;
        b.rows = maxy - miny;
        b.width = maxx - minx;
      }
      b.advance = slot->metrics.horiAdvance;
    }
    return s.boxes[index] = b;
  }
};

WebFont::WebFont(const std::string& regularFile, const std::string& boldFile) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) {
    impl_->library = nullptr;
    return;
  }
  impl_->shared = new Library{impl_->library};
  const std::string files[2] = {regularFile, boldFile};
  for (int i = 0; i < 2; ++i) {
    OpenFace& f = impl_->faces[i];
    if (FT_New_Face(impl_->library, files[i].c_str(), 0, &f.face) != 0) {
      f.face = nullptr;
      continue;
    }
    if (FT_New_Face(impl_->library, files[i].c_str(), 0, &f.drawn) != 0) {
      f.drawn = nullptr;
      continue;
    }
    f.cairo = cairo_ft_font_face_create_for_ft_face(f.drawn, FT_LOAD_DEFAULT);
    ++impl_->shared->faces;
    if (cairo_font_face_set_user_data(f.cairo, &kDrawnFace, new DrawnFace{f.drawn, impl_->shared}, ReleaseDrawnFace) !=
        CAIRO_STATUS_SUCCESS) {
      // Nothing would let go of the face: it stays for the program's life.
      --impl_->shared->faces;
    }
  }
}

WebFont::~WebFont() {
  for (OpenFace& f : impl_->faces) {
    for (auto& [points, s] : f.sizes) FT_Done_Size(s.size);
    if (f.face) FT_Done_Face(f.face);
    // The face cairo draws with goes when cairo lets go of it.
    if (f.cairo) cairo_font_face_destroy(f.cairo);
    else if (f.drawn) FT_Done_Face(f.drawn);
  }
  if (impl_->shared) impl_->shared->Drop();
}

bool WebFont::ok() const { return impl_->faces[0].face || impl_->faces[1].face; }

cairo_font_face_t* WebFont::Face(bool bold) {
  OpenFace* f = impl_->FaceFor(bold);
  return f ? f->cairo : nullptr;
}

void WebFont::Draw(cairo_t* cr, const Line& line, bool bold, double left, double top) {
  cairo_font_face_t* face = Face(bold);
  if (!face || line.glyphs.empty()) return;
  std::vector<cairo_glyph_t> glyphs = line.glyphs;
  for (cairo_glyph_t& g : glyphs) {
    g.x += left;
    g.y += top;
  }
  cairo_save(cr);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, line.points);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
  cairo_restore(cr);
}

WebFont::Line WebFont::Layout(const std::string& utf8, float pixelSize, bool bold) {
  Line line;
  OpenFace* f = impl_->FaceFor(bold);
  if (!f) return line;
  if (f->heightPerPoint <= 0) {
    Sized* ref = impl_->SizeFor(*f, kReferencePoints);
    if (!ref) return line;
    f->heightPerPoint = double(ref->height) / double(kReferencePoints);
    if (f->heightPerPoint <= 0) f->heightPerPoint = 1;
  }
  // The requested size is the line height; the point size whose line height is closest.
  line.points = std::max(1, int(std::lround(pixelSize / float(f->heightPerPoint))));
  Sized* s = impl_->SizeFor(*f, line.points);
  if (!s) return line;
  // Pen positions in 26.6 from the hinted advances (the desktop's lines are not kerned), and the
  // box of every glyph's bitmap.
  long x = 0;
  long minx = 0, maxx = 0, miny = 0, maxy = s->height;
  std::vector<std::pair<unsigned, long>> placed;
  for (unsigned cp : CodePoints(utf8)) {
    if (cp == 0xFEFF || cp == 0xFFFE) continue;
    const unsigned index = FT_Get_Char_Index(f->face, cp);
    const GlyphBox& b = impl_->Box(*f, *s, index);
    placed.push_back({index, x});
    const long px = Floor(x) + b.left, py = s->ascent - b.top;
    minx = std::min(minx, px);
    maxx = std::max(maxx, px + b.width);
    miny = std::min(miny, py);
    maxy = std::max(maxy, py + b.rows);
    x += b.advance;
  }
  maxx = std::max(maxx, Floor(x));
  line.width = int(maxx - minx);
  line.height = int(maxy - miny);
  line.baseline = double(s->ascent - miny);
  for (auto& [index, at] : placed) line.glyphs.push_back({index, double(Floor(at) - minx), line.baseline});
  return line;
}
