/*
 * Paints the flat interface pictures with cairo and registers them in an ArtCatalog under string
 * names. InterfaceArt::Add is the way in: it hands the catalogue a name, a pixel size, a midpoint,
 * a scale and a small lambda, which calls one of the file-local painters with fixed arguments.
 * Those painters work in pixels of the registered size, so a size in Add and the coordinates in
 * its painter must change together. They all draw on one cairo context per picture, whose current
 * path, clip and operator carry over from step to step; several painters therefore clear the path
 * or restore the state before returning.
 */
#include "content/art/InterfaceArt.h"

#include <cctype>
#include <cmath>

#include "content/art/ArtGeometry.h"
#include "content/art/ArtPalette.h"
#include "content/art/SpellGlyphs.h"

using P = ArtPalette;
using G = ArtGeometry;

namespace {
constexpr double TAU = 2 * M_PI;
// The line height of the labels of the plain popup buttons, in pixels of their 200 x 64 face.
constexpr double BUTTON_LABEL_LINE = 24;
const Color WHITE = ArtHex(0xFFFFFF);
const Vec2 MID{0.5f, 0.5f};

// Works byte by byte. The cast to unsigned char is needed because tolower is undefined for
// negative values, which a plain char can hold. Only the "candy_" names go through it; the
// "hud_skillicon_" names keep the spell's own case.
std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Weighted brightness: the weights add up to 1, so white stays white, while a pure red (1, 0, 0)
// becomes 0.3 in all three channels. Alpha is passed through unchanged.
Color Grey(Color c) {
  const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {l, l, l, c.a};
}

// Big display text: outlined, a drop shadow, a vertical gradient in the letters.
void DisplayText(Painter& p, const std::string& text, double cx, double cy, double size, Color top, Color bottom,
                 Color outline, double outlineWidth) {
  // The shadow goes down first, shifted in proportion to the letter size: at size 34 it lies about
  // 1.4 pixels right and 2.4 down.
  cairo_t* cr = p.Cr();
  p.TextPath(text, cx + size * 0.04, cy + size * 0.07, size);
  p.Fill(P::Alpha(P::SHADOW, 0.45f));
  p.TextPath(text, cx, cy, size);
  p.SetColor(outline);
  // A stroke is centred on its path and the fill painted afterwards hides the inner half, so the
  // width is doubled to leave outlineWidth visible outside the letters: 3 gives a stroke of 6. The
  // path is preserved because the fill needs it again.
  cairo_set_line_width(cr, outlineWidth * 2);
  cairo_stroke_preserve(cr);
  p.FillVertical(top, bottom, cy - size * 0.45, cy + size * 0.45);
  // The vertical fill leaves its path in place, as the button faces rely on when they stroke
  // straight after it. Clearing it keeps the letters from joining whatever is drawn next.
  cairo_new_path(cr);
}

// The face of a square button: rounded, bevelled, in `base`; `pressed` sinks it.
void ButtonFace(Painter& p, double size, Color base, bool pressed) {
  // Two rounded plates: a dark one below and the bright face above, with `drop` as the strip of
  // the dark one that shows. At size 96 the raised face covers y 4 to 87 and the dark plate ends
  // at 92. Pressed, the dark plate still ends at 92, but the face starts at 7.
  cairo_t* cr = p.Cr();
  const double m = 4, r = size * 0.22;
  const double drop = pressed ? 2 : 5;
  p.RoundRectPath(m, m + drop, size - m * 2, size - m * 2 - drop, r);
  p.Fill(P::Darker(base, 0.5f));
  const double top = pressed ? m + 3 : m;
  p.RoundRectPath(m, top, size - m * 2, size - m * 2 - drop, r);
  // Pressing swaps the two amounts: the light top falls from 0.25 to 0.05 while the dark bottom
  // rises from 0.05 to 0.25, so the face looks shaded as well as lower.
  p.FillVertical(P::Lighter(base, pressed ? 0.05f : 0.25f), P::Darker(base, pressed ? 0.25f : 0.05f), top,
                 size - m - drop);
  p.SoftStroke(P::OUTLINE, 3);
  // The gloss covers the upper 38 percent of the face, inset by 6 pixels, and follows `top` so
  // that it moves with the face.
  p.RoundRectPath(m + 6, top + 5, size - m * 2 - 12, (size - m * 2) * 0.38, r * 0.7);
  p.Fill(P::Alpha(WHITE, pressed ? 0.08f : 0.18f));
  cairo_new_path(cr);
}

// Puts the spell's glyph on a ButtonFace in the spell's own colour. The three modes share one
// layout, so swapping the pictures at run time changes the shading and the sink but not the
// button's place.
void SpellButton(Painter& p, const std::string& spell, double size, int mode) {
  // mode 0: ready, 1: pressed, 2: dark (cooling down).
  Color base = SpellGlyphs::ColorOf(spell);
  // Grey comes before the darkening, so a cooling button loses its hue entirely and differs from
  // the others by brightness alone.
  if (mode == 2) base = P::Darker(Grey(base), 0.35f);
  ButtonFace(p, size, base, mode == 1);
  // The same 3 pixels by which ButtonFace lowers a pressed face; if one changes, the other must
  // follow or the glyph slides on its button.
  const double sink = mode == 1 ? 3 : 0;
  // The glyph is drawn into a temporary group and then painted as one image. Fading its shapes one
  // by one would let the overlapping parts show through each other.
  cairo_push_group(p.Cr());
  SpellGlyphs::Draw(p, spell, size / 2, size / 2 - 2 + sink, size * 0.62);
  cairo_pattern_t* glyph = cairo_pop_group(p.Cr());
  cairo_set_source(p.Cr(), glyph);
  if (mode == 2) {
    cairo_paint_with_alpha(p.Cr(), 0.45);
  } else {
    cairo_paint(p.Cr());
  }
  // cairo_pop_group hands its pattern to the caller, so it has to be released here. The context
  // holds its own reference while the pattern is its source.
  cairo_pattern_destroy(glyph);
}

// A glow, then a dark hexagon 3 pixels lower as the thickness of the stone, the bright face, an
// inner rim and the glyph, painted back to front. The face is 0.86 of the size tall, so its
// gradient runs from 0.07 to 0.93: about y 7 to 89 at size 96.
void RuneButton(Painter& p, const std::string& spell, double size) {
  cairo_t* cr = p.Cr();
  const Color c = SpellGlyphs::ColorOf(spell);
  p.Glow(size / 2, size / 2, size * 0.5, P::Alpha(P::Lighter(c, 0.5f), 0.6f));
  p.HexPath(size / 2, size / 2 + 3, size * 0.78, size * 0.86);
  p.Fill(P::Darker(c, 0.5f));
  p.HexPath(size / 2, size / 2, size * 0.78, size * 0.86);
  p.FillVertical(P::Lighter(c, 0.35f), P::Darker(c, 0.15f), size * 0.07, size * 0.93);
  p.SoftStroke(P::OUTLINE, 3);
  p.HexPath(size / 2, size / 2, size * 0.6, size * 0.66);
  p.Stroke(P::Alpha(WHITE, 0.4f), 2.5);
  SpellGlyphs::Draw(p, spell, size / 2, size / 2, size * 0.5);
  cairo_new_path(cr);
}

// A red ButtonFace with a cross on it. The cross is raised by 2 pixels because the unpressed face
// is centred a little above the middle of the picture, and it sinks by 3 with the face.
void CancelButton(Painter& p, double size, bool pressed) {
  ButtonFace(p, size, P::Hex(0xD9413C), pressed);
  cairo_t* cr = p.Cr();
  const double c = size / 2, r = size * 0.2, sink = pressed ? 3 : 0;
  cairo_move_to(cr, c - r, c - r - 2 + sink);
  cairo_line_to(cr, c + r, c + r - 2 + sink);
  cairo_move_to(cr, c + r, c - r - 2 + sink);
  cairo_line_to(cr, c - r, c + r - 2 + sink);
  p.SetColor(P::OUTLINE);
  // Both diagonals form one path that is stroked twice. The dark stroke is 5 pixels wider, which
  // leaves a rim of 2.5 on each side of the white: at size 120 the widths are 20.6 and 15.6.
  cairo_set_line_width(cr, size * 0.13 + 5);
  cairo_stroke_preserve(cr);
  p.SetColor(WHITE);
  cairo_set_line_width(cr, size * 0.13);
  cairo_stroke(cr);
}

void PopupButton(Painter& p, const std::string& label, bool pressed) {
  cairo_t* cr = p.Cr();
  // Unlike the square buttons, this one has a fixed size, which must match the 200 x 64 it is
  // registered with. The dark plate ends at y 61 in both states, while the face starts at 3 when
  // raised and at 7 when pressed.
  const double w = 200, h = 64, drop = pressed ? 2 : 6, top = pressed ? 4 : 0;
  p.RoundRectPath(3, 3 + drop, w - 6, h - 6 - drop, 18);
  p.Fill(P::Darker(P::UI_BUTTONS, 0.5f));
  p.RoundRectPath(3, 3 + top, w - 6, h - 6 - drop, 18);
  p.FillVertical(P::Lighter(P::UI_BUTTONS, pressed ? 0.05f : 0.25f), P::Darker(P::UI_BUTTONS, pressed ? 0.2f : 0.0f),
                 3 + top, h - 3 - drop);
  p.SoftStroke(P::UI_BORDER, 3.5);
  p.RoundRectPath(12, 8 + top, w - 24, 18, 9);
  p.Fill(P::Alpha(WHITE, pressed ? 0.1f : 0.22f));
  // In the same letters as the labels of the plain buttons beside it (bold, their size, no outline,
  // centred on the button as they are, on their baseline), so a popup's buttons read as one set.
  // The word sinks with the pressed face.
  if (!label.empty()) p.LabelText(label, w / 2, h / 2 + top, BUTTON_LABEL_LINE, WHITE);
  cairo_new_path(cr);
}

// One glyph for the number strips, at 0.82 of the picture's height: about 36 pixels for 44. The
// shadow offset and the stroke of 6 are fixed pixels, so they do not scale with w and h. The fill
// comes last and hides the inner half of the stroke, which leaves 3 pixels of outline.
void Digit(Painter& p, const std::string& d, double w, double h, Color fill, Color outline) {
  p.TextPath(d, w / 2 + 1.5, h / 2 + 2.5, h * 0.82);
  p.Fill(P::Alpha(P::SHADOW, 0.5f));
  p.TextPath(d, w / 2, h / 2, h * 0.82);
  p.SetColor(outline);
  cairo_set_line_width(p.Cr(), 6);
  cairo_stroke_preserve(p.Cr());
  p.FillVertical(fill, P::Mix(fill, P::Hex(0xB8E6B0), 0.35f), h * 0.1, h * 0.9);
  cairo_new_path(p.Cr());
}

// `frame` matters only for a full pip; the empty one is a smaller translucent disc that returns
// before the glint.
void Pip(Painter& p, Color c, bool full, int frame) {
  const double s = 24;
  if (!full) {
    p.EllipsePath(s / 2, s / 2, 9, 9);
    p.FillOutlined(P::Alpha(P::Darker(c, 0.55f), 0.75f), 2, P::Alpha(P::OUTLINE, 0.8f));
    return;
  }
  // A glint travels across the gem.
  p.EllipsePath(s / 2, s / 2, 10, 10);
  p.FillRadial(s / 2 - 3, s / 2 - 4, 13, P::Lighter(c, 0.55f), P::Darker(c, 0.1f));
  p.SoftStroke(P::OUTLINE, 2);
  // Frames 0 to 3 put the glint at x 6, 10, 14 and 18, inside a gem that spans 2 to 22. A fifth
  // frame would place it at 22, hanging over the edge, so a longer strip needs a smaller step.
  const double gx = 6 + frame * 4;
  p.EllipsePath(gx, 8, 3, 2);
  p.Fill(P::Alpha(WHITE, 0.85f));
}

// Full and empty share one hexagon, 20 x 24 around (12, 14), so the mark does not shift when it
// changes state. Its y range of 2 to 26 is also the range of the gradient.
void BarrierPip(Painter& p, bool full) {
  const Color c = P::Hex(0x52C8FF);
  p.HexPath(12, 14, 20, 24);
  if (!full) {
    p.FillOutlined(P::Alpha(P::Hex(0x1A3A5A), 0.75f), 2, P::Alpha(P::OUTLINE, 0.8f));
    return;
  }
  p.FillVertical(P::Lighter(c, 0.5f), P::Darker(c, 0.15f), 2, 26);
  p.SoftStroke(P::OUTLINE, 2);
  p.HexPath(12, 11, 10, 10);
  p.Fill(P::Alpha(WHITE, 0.45f));
}

// A head-and-shoulders portrait in a round frame.
struct Look {
  // Filled by position at each use, and all the fields have the same type, so reordering them
  // would swap colours without a compile error. PortraitBase takes the disc's gradient from the
  // first two, then the skin and the clothes.
  Color backTop, backBottom, skin, hair, clothes, ring;
};

// Paints what the portraits share: the disc, the shoulders and the head. It returns with a
// circular clip still active, so the features drawn next cannot spill out of the frame;
// PortraitRing lifts the clip and has to come after them.
void PortraitBase(Painter& p, const Look& l) {
  cairo_t* cr = p.Cr();
  p.EllipsePath(64, 64, 60, 60);
  p.FillVertical(l.backTop, l.backBottom, 4, 124);
  cairo_new_path(cr);
  // The clip is 2 pixels smaller than the disc. Its edge stays hidden, because the ring's dark
  // stroke of 9 around radius 60 already starts at 55.5.
  p.EllipsePath(64, 64, 58, 58);
  cairo_clip(cr);
  // Shoulders.
  cairo_move_to(cr, 14, 130);
  // The shoulders start and end at y 130, below the 128-pixel picture, so their bottom outline is
  // not seen.
  cairo_curve_to(cr, 16, 96, 40, 90, 64, 90);
  cairo_curve_to(cr, 88, 90, 112, 96, 114, 130);
  cairo_close_path(cr);
  p.FillOutlined(l.clothes, 3);
  p.EllipsePath(64, 64, 28, 30);
  p.FillOutlined(l.skin, 3);
}

// The clip must go first: at radius 58 it would cut off the outer part of a ring centred on radius
// 60. The dark stroke of 9 under the coloured one of 5 leaves 2 pixels of outline on either side.
void PortraitRing(Painter& p, Color ring) {
  cairo_t* cr = p.Cr();
  cairo_reset_clip(cr);
  p.EllipsePath(64, 64, 60, 60);
  p.SetColor(P::OUTLINE);
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
  p.SetColor(ring);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  p.EllipsePath(64, 64, 60, 60);
  p.Stroke(P::Alpha(WHITE, 0.35f), 1.5);
}

// `y` is the height of the eyes, and the mouth hangs from it. With y 64 the mouth starts at (54,
// 80); a plain smile ends level at (74, 80), while the smirk ends higher, at (75, 76).
void Face(Painter& p, double y, bool smirk) {
  cairo_t* cr = p.Cr();
  for (int s = -1; s <= 1; s += 2) {
    p.EllipsePath(64 + s * 11, y, 4.5, 5.5);
    p.Fill(P::OUTLINE);
    // The glint is moved left on both eyes instead of being mirrored, so the light seems to come
    // from one side.
    p.EllipsePath(64 + s * 11 - 1.5, y - 2, 1.6, 1.6);
    p.Fill(WHITE);
  }
  cairo_move_to(cr, 54, y + 16);
  if (smirk)
    cairo_curve_to(cr, 60, y + 19, 68, y + 19, 75, y + 12);
  else
    cairo_curve_to(cr, 58, y + 22, 70, y + 22, 74, y + 16);
  p.Stroke(P::OUTLINE, 2.5);
}

// Chooses a portrait by exact name. Features are painted over the shared head in back-to-front
// order and PortraitRing closes the picture; a name with no branch gets the silhouette.
void PaintPortrait(Painter& p, const std::string& who) {
  cairo_t* cr = p.Cr();
  if (who == "quillsh") {
    // The teacher: a wise old owl with spectacles and a quill.
    Look l{P::Hex(0x8FD0FF), P::Hex(0x3E8FD8), P::Hex(0xC8A478), P::Hex(0x8A6440), P::Hex(0x5B3FA0), P::GOLD};
    PortraitBase(p, l);
    // The two ear tufts form one path of open corners. Cairo closes an open shape when filling it
    // but not when stroking it, so the edge towards the head gets no line.
    cairo_move_to(cr, 34, 44);
    cairo_line_to(cr, 40, 22);
    cairo_line_to(cr, 52, 38);
    cairo_move_to(cr, 94, 44);
    cairo_line_to(cr, 88, 22);
    cairo_line_to(cr, 76, 38);
    p.FillOutlined(P::Hex(0x8A6440), 2.5);
    p.EllipsePath(64, 76, 20, 16);
    p.Fill(P::Hex(0xF2E4C8));
    for (int s = -1; s <= 1; s += 2) {
      p.EllipsePath(64 + s * 13, 60, 11, 11);
      p.FillOutlined(WHITE, 2.5);
      p.EllipsePath(64 + s * 13, 61, 5, 5);
      p.Fill(P::OUTLINE);
      // The spectacle rims have a radius of 13 and are centred 13 to each side of x 64, so they
      // touch in the middle without a separate bridge.
      p.EllipsePath(64 + s * 13, 60, 13, 13);
      p.Stroke(P::Hex(0xD8B030), 2.5);
    }
    cairo_move_to(cr, 60, 68);
    cairo_line_to(cr, 68, 68);
    cairo_line_to(cr, 64, 78);
    cairo_close_path(cr);
    p.FillOutlined(P::Hex(0xF4B43A), 2);
    cairo_move_to(cr, 90, 120);
    cairo_curve_to(cr, 96, 96, 104, 84, 112, 74);
    cairo_curve_to(cr, 108, 92, 102, 106, 92, 120);
    cairo_close_path(cr);
    p.FillOutlined(WHITE, 2);
  } else if (who == "roderick") {
    Look l{P::Hex(0xFFD9A0), P::Hex(0xD8903A), P::SKIN, P::Hex(0xC8502A), P::Hex(0x8A5A2A), P::BRONZE};
    PortraitBase(p, l);
    // A bronze helmet with horns.
    cairo_move_to(cr, 34, 54);
    cairo_curve_to(cr, 34, 24, 94, 24, 94, 54);
    cairo_close_path(cr);
    p.FillVertical(P::Lighter(P::BRONZE, 0.3f), P::Darker(P::BRONZE, 0.2f), 28, 54);
    p.SoftStroke(P::OUTLINE, 2.5);
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, 64 + s * 28, 46);
      // The tips lie 40 across and 50 up from the centre, about 64 away and so beyond the clip of
      // 58: the round frame cuts them.
      cairo_curve_to(cr, 64 + s * 42, 40, 64 + s * 46, 26, 64 + s * 40, 14);
      cairo_curve_to(cr, 64 + s * 38, 28, 64 + s * 32, 34, 64 + s * 24, 36);
      cairo_close_path(cr);
      p.FillOutlined(P::Hex(0xF4EBD3), 2.2);
    }
    Face(p, 64, false);
    for (int i = 0; i < 3; ++i) {
      // Three freckles on each cheek: x 48, 51 and 54 on the left, 76, 79 and 82 on the right,
      // with the middle one 2 pixels lower.
      p.EllipsePath(48 + i * 3, 74 + (i % 2) * 2, 1.4, 1.4);
      p.Fill(P::Hex(0xC8702A));
      p.EllipsePath(76 + i * 3, 74 + (i % 2) * 2, 1.4, 1.4);
      p.Fill(P::Hex(0xC8702A));
    }
  } else if (who == "kaytin") {
    Look l{P::Hex(0xE8F0F4), P::Hex(0x9AAAB4), P::Hex(0xFFE0C8), P::Hex(0xE8EEF2), P::Hex(0x4A6EA8), P::SILVER};
    // Long silver hair behind the shoulders.
    p.EllipsePath(64, 64, 58, 58);
    p.FillVertical(l.backTop, l.backBottom, 4, 124);
    cairo_new_path(cr);
    p.EllipsePath(64, 64, 58, 58);
    cairo_clip(cr);
    cairo_move_to(cr, 30, 120);
    cairo_curve_to(cr, 26, 60, 36, 26, 64, 26);
    cairo_curve_to(cr, 92, 26, 102, 60, 98, 120);
    cairo_close_path(cr);
    p.FillOutlined(P::Hex(0xDCE4EA), 3);
    cairo_reset_clip(cr);
    PortraitBase(p, l);
    cairo_move_to(cr, 36, 60);
    cairo_curve_to(cr, 36, 30, 92, 30, 92, 60);
    cairo_curve_to(cr, 80, 44, 56, 42, 36, 60);
    cairo_close_path(cr);
    p.FillOutlined(P::Hex(0xE8EEF2), 2.5);
    p.StarPath(64, 38, 8, 3.5, 4);
    p.FillOutlined(P::Hex(0xBFE8FF), 2);
    Face(p, 64, true);
  } else if (who == "alquist") {
    Look l{P::Hex(0xFFF2A8), P::Hex(0xD8B020), P::Hex(0xF0C8A0), P::Hex(0x5A3A20), P::Hex(0xB88A10), P::GOLD};
    PortraitBase(p, l);
    // Alchemist's goggles pushed up, and a big moustache.
    cairo_move_to(cr, 36, 52);
    cairo_curve_to(cr, 36, 30, 92, 30, 92, 52);
    cairo_curve_to(cr, 80, 42, 48, 42, 36, 52);
    cairo_close_path(cr);
    p.FillOutlined(P::Hex(0x5A3A20), 2.5);
    cairo_move_to(cr, 36, 44);
    cairo_line_to(cr, 92, 44);
    p.Stroke(P::Hex(0x3A2A20), 5);
    // The lenses follow the strap, so they cover it where they cross.
    for (int s = -1; s <= 1; s += 2) {
      p.EllipsePath(64 + s * 13, 42, 10, 9);
      p.FillOutlined(P::Hex(0x9BE8FF), 2.5, P::Hex(0x6A4A10));
    }
    Face(p, 62, false);
    // Painted after Face, whose mouth starts at y 78 here, so that the moustache lies over it.
    cairo_move_to(cr, 64, 76);
    cairo_curve_to(cr, 56, 70, 46, 74, 42, 82);
    cairo_curve_to(cr, 50, 78, 58, 80, 64, 80);
    cairo_curve_to(cr, 70, 80, 78, 78, 86, 82);
    cairo_curve_to(cr, 82, 74, 72, 70, 64, 76);
    cairo_close_path(cr);
    p.FillOutlined(P::Hex(0x5A3A20), 2);
  } else if (who == "argo") {
    Look l{P::Hex(0xB8D8FF), P::Hex(0x3A6AC8), P::Hex(0xF0D4B8), P::Hex(0x2A2A3A), P::Hex(0x5D9BEA), P::PLATINUM};
    PortraitBase(p, l);
    // A platinum helm with a visor slit and a plume.
    cairo_move_to(cr, 64, 8);
    cairo_curve_to(cr, 80, 12, 92, 24, 88, 40);
    cairo_curve_to(cr, 80, 30, 72, 26, 64, 26);
    cairo_close_path(cr);
    p.FillOutlined(P::Hex(0xE8405A), 2.2);
    // The helm spans x 34 to 94 and y 30 to 94, which covers the whole head, so this portrait does
    // not call Face; the two lights in the slit stand for the eyes. The plume comes earlier so
    // that the helm hides its root.
    p.RoundRectPath(34, 30, 60, 64, 26);
    p.FillVertical(P::Hex(0xEEF4FF), P::Hex(0x8AA8D0), 30, 94);
    p.SoftStroke(P::OUTLINE, 2.5);
    p.RoundRectPath(42, 56, 44, 10, 5);
    p.Fill(P::Hex(0x1A2A40));
    for (int s = -1; s <= 1; s += 2) {
      p.EllipsePath(64 + s * 10, 61, 3.5, 2.5);
      p.Fill(P::Hex(0x9BF2FF));
    }
    cairo_move_to(cr, 64, 32);
    cairo_line_to(cr, 64, 54);
    p.Stroke(P::Alpha(WHITE, 0.6f), 3);
  } else {
    // An unknown rival: a silhouette with a question mark.
    Look l{P::Hex(0x9AA0AA), P::Hex(0x4A505A), P::Hex(0x2A2E36), P::Hex(0x2A2E36), P::Hex(0x2A2E36), P::Hex(0xCCCCCC)};
    PortraitBase(p, l);
    // Head and clothes share one dark colour, so the base already reads as a silhouette and only
    // the mark is added.
    p.Text("?", 64, 64, 40, WHITE, P::OUTLINE, 2);
  }
  if (who == "roderick" || who == "alquist") {
    // Hair peeking out at the sides.
    cairo_new_path(cr);
  }
  // The rim that is painted is chosen here by name, apart from the portrait's Look. A new portrait
  // needs an entry in this chain too, or it gets the grey rim of the unknown rival.
  Color ring = who == "quillsh" ? P::GOLD
               : who == "roderick" ? P::BRONZE
               : who == "kaytin"   ? P::SILVER
               : who == "alquist"  ? P::GOLD
               : who == "argo"     ? P::PLATINUM
                                   : P::Hex(0xCCCCCC);
  PortraitRing(p, ring);
}

// Paints the frame solid, erases two windows from it and then decorates what is left. The order
// matters: anything painted inside a window before the erasing would be lost.
void HudFrame(Painter& p, Color league) {
  cairo_t* cr = p.Cr();
  const double W = 560, H = 140;
  // Body of the frame in the league's metal.
  p.RoundRectPath(4, 10, W - 8, H - 16, 26);
  p.FillVertical(P::Lighter(league, 0.25f), P::Darker(league, 0.3f), 10, H - 6);
  p.SoftStroke(P::OUTLINE, 3.5);
  // Windows cut through: the portrait circle and the text panel.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  // Under this operator the fill removes what is already there in proportion to its own alpha. The
  // colour has no effect; WHITE serves because it is opaque.
  p.EllipsePath(76, H / 2 + 2, 54, 54);
  p.Fill(WHITE);
  p.RoundRectPath(148, 28, W - 170, H - 52, 16);
  p.Fill(WHITE);
  // Normal painting has to be restored before the next stroke, or the outlines below would erase
  // the frame instead of edging it.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The same two shapes are traced again, because the cut leaves bare edges. The text window runs
  // from x 148 to 538 and y 28 to 116.
  p.EllipsePath(76, H / 2 + 2, 54, 54);
  p.SoftStroke(P::OUTLINE, 3);
  p.RoundRectPath(148, 28, W - 170, H - 52, 16);
  p.SoftStroke(P::OUTLINE, 3);
  // A tinted pane behind the text, and a shine along the top of the frame.
  p.RoundRectPath(150, 30, W - 174, H - 56, 14);
  // Inset by 2 pixels from the window and just over half opaque, so the match behind the frame
  // still shows through the text panel.
  p.Fill(P::Alpha(P::UI_BORDER, 0.55f));
  p.RoundRectPath(20, 14, W - 40, 8, 4);
  p.Fill(P::Alpha(WHITE, 0.35f));
  // Rivets and the league gem.
  for (int i = 0; i < 4; ++i) {
    // Rivets at x 170, 280, 390 and 500. Their y of 126 lies in the strip of metal between the
    // window's bottom at 116 and the frame's at 134.
    p.EllipsePath(170 + i * 110, H - 14, 4, 4);
    p.FillOutlined(P::Lighter(league, 0.5f), 1.5);
  }
  p.HexPath(W / 2 + 60, 14, 28, 30);
  p.FillVertical(P::Lighter(league, 0.6f), league, 0, 30);
  p.SoftStroke(P::OUTLINE, 2.5);
  p.StarPath(W / 2 + 60, 14, 7, 3, 4);
  p.Fill(WHITE);
}

// The bright spot of the radial fill sits up and to the left of the centre, which makes the flat
// disc look rounded.
void Coin(Painter& p, double s, Color c) {
  p.EllipsePath(s / 2, s / 2, s * 0.4, s * 0.4);
  p.FillRadial(s * 0.4, s * 0.35, s * 0.5, P::Lighter(c, 0.5f), P::Darker(c, 0.1f));
  p.SoftStroke(P::OUTLINE, 2);
  p.EllipsePath(s / 2, s / 2, s * 0.27, s * 0.27);
  p.Stroke(P::Alpha(WHITE, 0.5f), 1.5);
}

// Positions are fractions of `s`, so one drawing serves the 48-pixel and the 32-pixel icons.
// Outline widths are plain pixels and look heavier on the small ones. Some branches answer to two
// names, one from each of the icon sets registered in Add.
void ResourceIcon(Painter& p, const std::string& name, double s) {
  cairo_t* cr = p.Cr();
  const double c = s / 2;
  if (name == "laurel-crown" || name == "victory") {
    for (int side = -1; side <= 1; side += 2)
      for (int i = 0; i < 5; ++i) {
        // Angles start at the bottom, since y grows downwards, and climb both sides: the first
        // leaf is 0.5 radians from the bottom and the fifth 2.18. That is about 29 and 125
        // degrees, so the wreath stays open at the bottom and, wider, at the top.
        const double a = M_PI / 2 + side * (0.5 + i * 0.42);
        p.EllipsePath(c + std::cos(a) * s * 0.32, c + std::sin(a) * s * 0.3, s * 0.08, s * 0.12);
        p.FillOutlined(P::Hex(0x6CC04A), 1.2);
      }
    p.StarPath(c, c, s * 0.16, s * 0.07, 5);
    p.FillOutlined(P::GOLD, 1.2);
  } else if (name == "log" || name == "wood") {
    p.RoundRectPath(s * 0.12, s * 0.32, s * 0.7, s * 0.36, s * 0.18);
    p.FillOutlined(P::Hex(0xA8703A), 2);
    p.EllipsePath(s * 0.78, s * 0.5, s * 0.12, s * 0.18);
    p.FillOutlined(P::Hex(0xE8C08A), 2);
    p.EllipsePath(s * 0.78, s * 0.5, s * 0.05, s * 0.08);
    p.Stroke(P::Hex(0xA8703A), 1.2);
  } else if (name == "crown-coin" || name == "money") {
    Coin(p, s, P::GOLD);
    cairo_move_to(cr, c - s * 0.14, c + s * 0.08);
    cairo_line_to(cr, c - s * 0.16, c - s * 0.1);
    cairo_line_to(cr, c - s * 0.06, c - s * 0.02);
    cairo_line_to(cr, c, c - s * 0.14);
    cairo_line_to(cr, c + s * 0.06, c - s * 0.02);
    cairo_line_to(cr, c + s * 0.16, c - s * 0.1);
    cairo_line_to(cr, c + s * 0.14, c + s * 0.08);
    cairo_close_path(cr);
    p.FillOutlined(P::Lighter(P::GOLD, 0.5f), 1.2);
  } else if (name == "key") {
    p.EllipsePath(s * 0.32, c, s * 0.16, s * 0.16);
    p.FillOutlined(P::GOLD, 2);
    p.EllipsePath(s * 0.32, c, s * 0.06, s * 0.06);
    p.Fill(P::OUTLINE);
    // The key's shank and its tooth are added to one path and painted with a single call.
    cairo_rectangle(cr, s * 0.46, c - s * 0.05, s * 0.42, s * 0.1);
    cairo_rectangle(cr, s * 0.74, c, s * 0.08, s * 0.16);
    p.FillOutlined(P::GOLD, 1.5);
  } else if (name == "flame") {
    cairo_move_to(cr, c, s * 0.88);
    cairo_curve_to(cr, s * 0.2, s * 0.8, s * 0.3, s * 0.4, c, s * 0.1);
    cairo_curve_to(cr, s * 0.6, s * 0.4, s * 0.8, s * 0.6, c, s * 0.88);
    cairo_close_path(cr);
    p.FillOutlined(P::FIRE_MID, 2);
  } else if (name == "drop") {
    cairo_move_to(cr, c, s * 0.1);
    cairo_curve_to(cr, s * 0.7, s * 0.4, s * 0.8, s * 0.6, s * 0.74, s * 0.7);
    cairo_curve_to(cr, s * 0.6, s * 0.95, s * 0.4, s * 0.95, s * 0.26, s * 0.7);
    cairo_curve_to(cr, s * 0.2, s * 0.6, s * 0.3, s * 0.4, c, s * 0.1);
    cairo_close_path(cr);
    p.FillOutlined(P::WATER_LIGHT, 2);
  } else if (name == "fluffy-trefoil") {
    for (int i = 0; i < 3; ++i) {
      // The first lobe points up and the others follow at thirds of a turn. At size 48 each lobe
      // has a radius of 9.6 but sits only 8.6 from the centre, so the three overlap there and
      // leave no hole.
      const double a = -M_PI / 2 + i * TAU / 3;
      p.EllipsePath(c + std::cos(a) * s * 0.18, c + std::sin(a) * s * 0.18, s * 0.2, s * 0.2);
      p.FillOutlined(P::Hex(0xD8F4FF), 2);
    }
  } else if (name == "rock") {
    cairo_move_to(cr, s * 0.15, s * 0.75);
    cairo_line_to(cr, s * 0.25, s * 0.35);
    cairo_line_to(cr, s * 0.55, s * 0.2);
    cairo_line_to(cr, s * 0.85, s * 0.45);
    cairo_line_to(cr, s * 0.8, s * 0.78);
    cairo_close_path(cr);
    p.FillOutlined(P::STONE_DARK, 2);
  } else if (name == "falling-leaf") {
    cairo_move_to(cr, s * 0.2, s * 0.8);
    cairo_curve_to(cr, s * 0.1, s * 0.3, s * 0.5, s * 0.1, s * 0.85, s * 0.15);
    cairo_curve_to(cr, s * 0.85, s * 0.55, s * 0.6, s * 0.85, s * 0.2, s * 0.8);
    cairo_close_path(cr);
    p.FillOutlined(P::Hex(0x7CC84A), 2);
    cairo_move_to(cr, s * 0.2, s * 0.8);
    cairo_line_to(cr, s * 0.7, s * 0.3);
    p.Stroke(P::Hex(0x3A7A2A), 1.5);
  } else if (name == "asterisk") {
    p.StarPath(c, c, s * 0.4, s * 0.18, 6);
    p.FillOutlined(P::MAGIC, 2);
  } else {
    // Reached by "question", which has no branch of its own, and by a name that matches nothing: a
    // misspelt name gives this question mark instead of an error.
    p.EllipsePath(c, c, s * 0.4, s * 0.4);
    p.FillOutlined(P::Hex(0x8A8A9A), 2);
    p.Text("?", c, c, s * 0.55, WHITE, P::OUTLINE, 0);
  }
}
}  // namespace

// Names built here are the keys of the pictures, so prefixes and suffixes are part of the contract
// with whoever looks them up. The lambdas capture copies, so they do not depend on the local
// tables and loop variables of this function.
void InterfaceArt::Add(ArtCatalog& c) {
  const float U = G::UI_PPU;

  // The inline digit set of the score and cooldown labels: "scorenumbers_0" … "_9" and "_slash".
  std::vector<std::string> digits;
  // The order of the list is the order of the frames: 0 to 9 for the digits and 10 for the slash.
  // The painter below turns the frame index back into its character by the same rule.
  for (int d = 0; d <= 9; ++d) digits.push_back("scorenumbers_" + std::to_string(d));
  digits.push_back("scorenumbers_slash");
  c.AddNamedStrip("scorenumbers", digits, 1, 32, 44, MID, U, [](Painter& p, int f) {
    Digit(p, f < 10 ? std::to_string(f) : "/", 32, 44, WHITE, P::UI_BORDER);
  });

  // The barrier's number sprites, indexed by hit points 0 … 7.
  c.AddStrip("hud_hp", 8, 1, 32, 44, MID, U, [](Painter& p, int f) {
    Digit(p, std::to_string(f), 32, 44, WHITE, P::Hex(0x1A4A80));
  });

  // Multiplier labels: index 2(m − 1) is the label of multiplier m, the index after it the same
  // label dimmed; so 1× sits at 0, 3× at 4, 4× at 6 and 5× at 8 as the combo display expects.
  c.AddStrip("pip_number", 10, 1, 72, 44, MID, U, [](Painter& p, int f) {
    const int mult = f / 2 + 1;
    const bool dim = f % 2 == 1;
    // One colour for each multiplier: frames 0 and 1 take the first entry, frames 8 and 9 the
    // fifth. Adding frames to the strip means adding colours too, or the index runs past the
    // array.
    const Color cols[] = {P::SCORE_RED, P::Hex(0xF08A2E), P::SCORE_BLUE, P::Hex(0xB9C6C5), P::Hex(0xF2C81E)};
    Color fill = cols[mult - 1];
    // Hue is removed first and the grey is then moved 30 percent towards the border colour, so
    // dimmed labels differ only in brightness before that tint.
    if (dim) fill = P::Mix(Grey(fill), P::UI_BORDER, 0.3f);
    DisplayText(p, "\u00D7" + std::to_string(mult), 36, 22, 34, P::Lighter(fill, 0.35f), fill, P::OUTLINE, 3);
  });

  // Combo pips of the four bars, full (a gleaming gem, animated) and empty.
  struct Bar {
    const char* name;
    Color color;
  };
  const Bar bars[] = {{"pip_twox", P::SCORE_RED},
                      {"pip_threex", P::SCORE_BLUE},
                      {"pip_fourx", P::Hex(0xC4D0CF)},
                      {"pip_fivex", P::Hex(0xF2C81E)}};
  for (const Bar& b : bars) {
    const Color col = b.color;
    // The four frames match the four places of the glint in Pip. The empty pip is a single
    // picture, and its frame argument of 0 has no effect.
    c.AddStrip(b.name, 4, 6, 24, 24, MID, U, [col](Painter& p, int f) { Pip(p, col, true, f); });
    c.AddSprite(std::string(b.name) + "_empty", 24, 24, MID, U, [col](Painter& p) { Pip(p, col, false, 0); });
  }
  c.AddSprite("pip_barrier", 24, 28, MID, U, [](Painter& p) { BarrierPip(p, true); });
  c.AddSprite("pip_barrier_empty", 24, 28, MID, U, [](Painter& p) { BarrierPip(p, false); });

  // Spell buttons: ready, pressed and dark faces; ultimates are a size larger.
  for (const std::string& s : SpellGlyphs::BasicNames()) {
    // The painter gets the button's size as a separate argument, so the 96 inside the lambda must
    // agree with the registered width and height. The same holds for the 120 of the ultimates.
    c.AddSprite("hud_skillicon_" + s + "_on", 96, 96, MID, U, [s](Painter& p) { SpellButton(p, s, 96, 0); });
    c.AddSprite("hud_skillicon_" + s + "_press", 96, 96, MID, U, [s](Painter& p) { SpellButton(p, s, 96, 1); });
    c.AddSprite("hud_skillicon_" + s + "_dark", 96, 96, MID, U, [s](Painter& p) { SpellButton(p, s, 96, 2); });
    // The rune button, and the picture of the rune in the help popup.
    c.AddSprite("candy_" + Lower(s), 96, 96, MID, U, [s](Painter& p) { RuneButton(p, s, 96); });
  }
  for (const std::string& s : SpellGlyphs::UltimateNames()) {
    c.AddSprite("hud_skillicon_" + s + "_on", 120, 120, MID, U, [s](Painter& p) { SpellButton(p, s, 120, 0); });
    c.AddSprite("hud_skillicon_" + s + "_press", 120, 120, MID, U, [s](Painter& p) { SpellButton(p, s, 120, 1); });
    c.AddSprite("hud_skillicon_" + s + "_dark", 120, 120, MID, U, [s](Painter& p) { SpellButton(p, s, 120, 2); });
  }
  c.AddSprite("hud_cancel", 120, 120, MID, U, [](Painter& p) { CancelButton(p, 120, false); });
  c.AddSprite("hud_cancel_small", 96, 96, MID, U, [](Painter& p) { CancelButton(p, 96, false); });

  // Popup buttons: the named ones carry their word; the default one is blank for its label.
  const std::pair<const char*, const char*> buttons[] = {
      {"hud_okbutton", "OK"}, {"hud_playbutton", "Play"}, {"hud_backbutton", "Back"}, {"hud_defaultbutton", ""}};
  for (const auto& [name, label] : buttons) {
    // A lambda cannot capture a structured binding before C++20, so the label is copied into an
    // ordinary local first; the league colours below are handled in the same way.
    const std::string text = label;
    c.AddSprite(name, 200, 64, MID, U, [text](Painter& p) { PopupButton(p, text, false); });
    // Pressed popup buttons end in "_depressed", while pressed spell buttons end in "_press"; code
    // that builds these names has to keep the two apart.
    c.AddSprite(std::string(name) + "_depressed", 200, 64, MID, U, [text](Painter& p) { PopupButton(p, text, true); });
  }

  // The HUD frame in each league's colour ("none" for a match outside the ladder).
  const std::pair<const char*, Color> leagues[] = {{"bronze", P::BRONZE},
                                                   {"silver", P::SILVER},
                                                   {"gold", P::GOLD},
                                                   {"platinum", P::PLATINUM},
                                                   {"none", P::UI_BUTTONS}};
  for (const auto& [name, col] : leagues) {
    const Color lc = col;
    c.AddSprite(std::string("hudfront_pc_") + name, 560, 140, MID, U, [lc](Painter& p) { HudFrame(p, lc); });
  }

  // "rival_name" has no branch in PaintPortrait, which is how the silhouette with the question
  // mark gets registered.
  for (const char* who : {"quillsh", "roderick", "kaytin", "alquist", "argo", "rival_name"}) {
    const std::string w = who;
    c.AddSprite("portrait_" + w, 128, 128, MID, U, [w](Painter& p) { PaintPortrait(p, w); });
  }

  // Titles of the end screens and the logo of the menu.
  c.AddSprite("title_victory", 640, 160, MID, U, [](Painter& p) {
    for (int i = 0; i < 7; ++i) {
      // Half a turn in seven steps, from the left over the top to the right: the centres go from
      // (30, 96) through (320, 26) to (610, 96). The outer radius is 12 in the middle and shrinks
      // by 1.5 a step to 7.5 at the ends. The word is painted afterwards, over the stars.
      const double a = M_PI + i * M_PI / 6;
      p.StarPath(320 + std::cos(a) * 290, 96 + std::sin(a) * 70, 12 - std::abs(i - 3) * 1.5, 5, 5);
      p.FillOutlined(P::Hex(0xFFE870), 2);
    }
    DisplayText(p, "VICTORY!", 320, 90, 96, P::Hex(0xFFF3A0), P::Hex(0xE8A010), P::OUTLINE, 5);
  });
  c.AddSprite("title_defeat", 640, 160, MID, U, [](Painter& p) {
    // Plain letters: a mark across one of them reads as a fault in the picture.
    DisplayText(p, "DEFEAT", 320, 86, 96, P::Hex(0xD8E0EA), P::Hex(0x7A8AA0), P::Hex(0x5A1A24), 5);
  });
  c.AddSprite("logo", 640, 260, MID, U, [](Painter& p) {
    cairo_t* cr = p.Cr();
    // A little island of hexes behind the name.
    const double hx[] = {200, 264, 328, 392, 456, 232, 296, 360, 424};
    // Five hexes in the upper row and four in the lower, which is shifted by 32, half the spacing
    // of 64. With a width of 62 that leaves a gap of 2 between neighbours.
    const double hy[] = {150, 150, 150, 150, 150, 200, 200, 200, 200};
    // Each hex is an earth-coloured copy 8 pixels lower with the grass on top. The upper row comes
    // first, so the lower row covers the earth where the two overlap.
    for (int i = 0; i < 9; ++i) {
      p.HexPath(hx[i], hy[i] + 8, 62, 70);
      p.Fill(P::Darker(P::EARTH, 0.2f));
      p.HexPath(hx[i], hy[i], 62, 70);
      p.FillVertical(P::GRASS_LIGHT, P::CELL, hy[i] - 35, hy[i] + 35);
      p.SoftStroke(P::UI_BORDER, 2.5);
    }
    DisplayText(p, "Welko", 320, 118, 150, WHITE, P::Hex(0xD8F4FF), P::UI_BORDER, 7);
    // A crown tipped on the W.
    cairo_move_to(cr, 88, 58);
    cairo_line_to(cr, 84, 18);
    cairo_line_to(cr, 104, 38);
    cairo_line_to(cr, 118, 8);
    cairo_line_to(cr, 132, 38);
    cairo_line_to(cr, 152, 18);
    cairo_line_to(cr, 148, 58);
    cairo_close_path(cr);
    p.FillVertical(P::Hex(0xFFE870), P::Hex(0xE8A010), 8, 58);
    p.SoftStroke(P::OUTLINE, 3);
    p.EllipsePath(118, 46, 6, 6);
    p.FillOutlined(P::SCORE_RED, 1.5);
  });

  // The program's icon: a grass hex on the sea with the prince's crown.
  c.AddSprite("app_icon", 256, 256, MID, U, [](Painter& p) {
    cairo_t* cr = p.Cr();
    p.HexPath(128, 146, 220, 236);
    p.Fill(P::Darker(P::EARTH, 0.2f));
    p.HexPath(128, 128, 220, 236);
    // The gradient spans exactly the grass hex: 236 tall around y 128 gives 10 to 246.
    p.FillVertical(P::GRASS_LIGHT, P::CELL, 10, 246);
    p.SoftStroke(P::UI_BORDER, 7);
    cairo_move_to(cr, 64, 176);
    cairo_line_to(cr, 52, 72);
    cairo_line_to(cr, 98, 118);
    cairo_line_to(cr, 128, 52);
    cairo_line_to(cr, 158, 118);
    cairo_line_to(cr, 204, 72);
    cairo_line_to(cr, 192, 176);
    cairo_close_path(cr);
    p.FillVertical(P::Hex(0xFFE870), P::Hex(0xE8A010), 52, 176);
    p.SoftStroke(P::OUTLINE, 7);
    p.EllipsePath(128, 148, 14, 14);
    p.FillOutlined(P::SCORE_RED, 3);
  });

  // Flashes and plain fills the screens stretch: the end-of-match flash, and a white square
  // for backdrops and the help dimmer.
  c.AddSprite("effect_endflash", 256, 256, MID, U, [](Painter& p) {
    // The wide glow reaches the edges of the picture; the second, of radius 80, strengthens the
    // middle where the first is already fading.
    p.Glow(128, 128, 128, P::Alpha(WHITE, 1));
    p.Glow(128, 128, 80, P::Alpha(WHITE, 1));
  });
  c.AddSprite("ui_white", 16, 16, MID, U, [](Painter& p) {
    p.SetColor(WHITE);
    // Paints the whole surface without a path, so no softened edge appears when the square is
    // stretched.
    cairo_paint(p.Cr());
  });

  // Icons of the resource counters and the inline "icons" set of the rich text.
  for (const char* name : {"laurel-crown", "log", "crown-coin", "key", "question", "flame", "drop", "fluffy-trefoil",
                           "rock", "falling-leaf", "asterisk"}) {
    const std::string n = name;
    c.AddSprite(n, 48, 48, MID, U, [n](Painter& p) { ResourceIcon(p, n, 48); });
  }
  for (const char* name : {"money", "wood", "victory"}) {
    const std::string n = name;
    // The catalogue name has the prefix but ResourceIcon gets the bare word, since that is what
    // its branches compare: "money" draws the same crown coin as "crown-coin".
    c.AddSprite("icons_" + n, 32, 32, MID, U, [n](Painter& p) { ResourceIcon(p, n, 32); });
  }
}
