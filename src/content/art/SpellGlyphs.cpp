/*
 * Lists the spells by name, gives each a colour and draws its emblem through Painter. Draw picks a
 * branch by name and works in units where 100 equals the requested size, building each emblem from
 * back to front out of Painter's shapes and the Arrowhead, Band and Flame helpers. The name
 * strings tie it all together: a spell added to a list also needs its case in ColorOf and in Draw,
 * otherwise it gets the placeholder colour and a question mark.
 */
#include "content/art/SpellGlyphs.h"

#include <cmath>

#include "content/art/ArtPalette.h"

using P = ArtPalette;

// Built on the first call and kept until exit, so callers may hold the reference. Comparison
// elsewhere is exact, including case.
const std::vector<std::string>& SpellGlyphs::BasicNames() {
  static const std::vector<std::string> names{"Jump", "Dash", "Snowball", "Floe", "Firebomb", "Rotisserie"};
  return names;
}

const std::vector<std::string>& SpellGlyphs::UltimateNames() {
  static const std::vector<std::string> names{"Blast", "Gale", "Abomination"};
  return names;
}

Color SpellGlyphs::ColorOf(const std::string& s) {
  if (s == "Jump") return P::Hex(0x8E6CF0);
  if (s == "Dash") return P::Hex(0x2FB7C9);
  if (s == "Snowball") return P::Hex(0x4F9BE8);
  if (s == "Floe") return P::Hex(0x3FC0E6);
  if (s == "Firebomb") return P::Hex(0xEE6A2C);
  if (s == "Rotisserie") return P::Hex(0xE8A025);
  if (s == "Blast") return P::Hex(0xE0413A);
  if (s == "Gale") return P::Hex(0x45C07A);
  if (s == "Abomination") return P::Hex(0x3F6FE0);
  return P::PLACEHOLDER;
}

namespace {
// Angle 0 points right and positive angles turn clockwise, since y grows downwards. With s = 15
// the tip lies 15 ahead of (x, y) and the barbs 9 behind and 12 to each side. The path is not
// cleared first, so none may be pending.
void Arrowhead(Painter& p, double x, double y, double angle, double s, Color c) {
  cairo_t* cr = p.Cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, s, 0);
  cairo_line_to(cr, -s * 0.6, -s * 0.8);
  cairo_line_to(cr, -s * 0.25, 0);
  cairo_line_to(cr, -s * 0.6, s * 0.8);
  cairo_close_path(cr);
  cairo_restore(cr);
  p.FillOutlined(c, 3);
}

// A thick stroke with the style's outline: the dark line first, the colour on top.
void Band(Painter& p, Color c, double width) {
  cairo_t* cr = p.Cr();
  p.SetColor(P::OUTLINE);
  // Six extra units leave a dark edge 3 wide on each side of the colour.
  cairo_set_line_width(cr, width + 6);
  cairo_stroke_preserve(cr);
  p.SetColor(c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The base sits at (cx, by) and the tip h above it. The two sides use different curves, so the
// flame leans; the bright core spans 10% to 62% of the height.
void Flame(Painter& p, double cx, double by, double h) {
  cairo_t* cr = p.Cr();
  cairo_move_to(cr, cx, by);
  cairo_curve_to(cr, cx - h * 0.55, by - h * 0.1, cx - h * 0.35, by - h * 0.6, cx, by - h);
  cairo_curve_to(cr, cx + h * 0.1, by - h * 0.6, cx + h * 0.55, by - h * 0.45, cx, by);
  cairo_close_path(cr);
  p.FillOutlined(P::FIRE_MID, 2.5);
  cairo_move_to(cr, cx, by - h * 0.1);
  cairo_curve_to(cr, cx - h * 0.25, by - h * 0.2, cx - h * 0.15, by - h * 0.45, cx, by - h * 0.62);
  cairo_curve_to(cr, cx + h * 0.08, by - h * 0.42, cx + h * 0.25, by - h * 0.3, cx, by - h * 0.1);
  cairo_close_path(cr);
  p.Fill(P::FIRE_CORE);
}
}  // namespace

// Expects an empty current path, as several branches start with a bare move_to. Nothing is
// clipped: the Firebomb's flame tip reaches about y = -51, just past the nominal edge at -50.
void SpellGlyphs::Draw(Painter& p, const std::string& s, double cx, double cy, double size) {
  cairo_t* cr = p.Cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Line widths scale too: at size 50 a 3-unit outline comes out 1.5 wide.
  cairo_scale(cr, size / 100.0, size / 100.0);
  const Color white = P::Hex(0xFFFFFF);
  if (s == "Jump") {
    p.HexPath(-22, 26, 30, 34);
    p.FillOutlined(P::Lighter(ColorOf(s), 0.5f), 3);
    p.HexPath(26, 26, 30, 34);
    p.FillOutlined(P::Lighter(ColorOf(s), 0.5f), 3);
    cairo_new_path(cr);
    cairo_arc(cr, 2, 18, 30, M_PI * 1.08, M_PI * 1.82);
    Band(p, white, 9);
    // The head sits just past the arc's end, near (29, 5), and points steeply down so its tip
    // lands on the right-hand tile.
    Arrowhead(p, 2 + 30 * std::cos(M_PI * 1.86), 18 + 30 * std::sin(M_PI * 1.86), M_PI * 0.42, 15, white);
  } else if (s == "Dash") {
    for (int i = 0; i < 2; ++i) {
      const double x = -14 + i * 26;
      cairo_move_to(cr, x - 12, -26);
      cairo_line_to(cr, x + 14, 0);
      cairo_line_to(cr, x - 12, 26);
      Band(p, white, 11);
    }
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, -44, -14 + i * 14);
      cairo_line_to(cr, -32, -14 + i * 14);
      Band(p, P::Lighter(ColorOf(s), 0.6f), 4);
    }
  } else if (s == "Snowball") {
    p.EllipsePath(0, 2, 30, 30);
    // The gradient's centre is up and left of the ball's, which places the light there. The path
    // survives for the outline below.
    p.FillRadial(-10, -8, 40, white, P::ICE_MID);
    p.SoftStroke(P::OUTLINE, 3);
    p.EllipsePath(-10, -9, 8, 6);
    p.Fill(P::Alpha(white, 0.9f));
    for (int i = 0; i < 4; ++i) {
      const double a = i * M_PI / 2 + 0.4;
      p.EllipsePath(std::cos(a) * 16 + 3, std::sin(a) * 14 + 6, 3, 3);
      p.Fill(P::Alpha(P::ICE_DEEP, 0.6f));
    }
  } else if (s == "Floe") {
    const double pos[3][2] = {{-20, 12}, {20, 12}, {0, -20}};
    for (auto& q : pos) {
      p.HexPath(q[0], q[1], 36, 40);
      // The gradient ends at half the tile's height of 40 either way, so the two must change
      // together.
      p.FillVertical(white, P::ICE_MID, q[1] - 20, q[1] + 20);
      p.SoftStroke(P::OUTLINE, 3);
      cairo_move_to(cr, q[0] - 8, q[1] - 6);
      cairo_line_to(cr, q[0] + 2, q[1] - 12);
      p.Stroke(P::Alpha(white, 0.9f), 3);
    }
  } else if (s == "Firebomb") {
    p.EllipsePath(-4, 10, 28, 28);
    p.FillRadial(-14, 0, 40, P::Hex(0x5A5F6E), P::Hex(0x1E2230));
    p.SoftStroke(P::OUTLINE, 3);
    p.EllipsePath(-14, 0, 7, 5);
    p.Fill(P::Alpha(white, 0.5f));
    p.RoundRectPath(8, -26, 14, 12, 3);
    p.FillOutlined(P::Hex(0x8A8F9C), 2.5);
    cairo_move_to(cr, 16, -26);
    cairo_curve_to(cr, 18, -36, 26, -38, 30, -34);
    Band(p, P::Hex(0xC8A06A), 4);
    cairo_save(cr);
    cairo_translate(cr, 32, -32);
    // Scaling the context rather than passing a smaller height also thins the flame's outline,
    // from 2.5 to 2.
    cairo_scale(cr, 0.8, 0.8);
    Flame(p, 0, 6, 30);
    cairo_restore(cr);
  } else if (s == "Rotisserie") {
    for (int i = 0; i < 2; ++i) {
      // Each arc stops 0.35 radians short of the half circle at both ends, leaving gaps of 0.7 for
      // the arrowheads.
      const double a0 = i * M_PI + 0.35, a1 = a0 + M_PI - 0.7;
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 34, a0, a1);
      Band(p, white, 9);
      Arrowhead(p, 34 * std::cos(a1 + 0.12), 34 * std::sin(a1 + 0.12), a1 + M_PI / 2 + 0.1, 14, white);
    }
    Flame(p, 0, 16, 34);
  } else if (s == "Blast") {
    cairo_move_to(cr, -40, 8);
    cairo_line_to(cr, 30, 8);
    Band(p, P::FIRE_MID, 18);
    // Band consumed the beam's path, so it is built again for the hot core.
    cairo_move_to(cr, -40, 8);
    cairo_line_to(cr, 30, 8);
    p.Stroke(P::FIRE_CORE, 7);
    p.StarPath(30, 8, 24, 11, 8, 0.2);
    p.FillOutlined(P::FIRE_MID, 3);
    p.StarPath(30, 8, 13, 6, 8, 0.5);
    p.Fill(P::FIRE_CORE);
    for (int i = 0; i < 3; ++i) {
      // The sparks zigzag: x runs -30, -12, 6 while y runs -14, -20, -14.
      p.EllipsePath(-30 + i * 18, -14 - (i % 2) * 6, 4, 4);
      p.FillOutlined(P::FIRE_CORE, 2);
    }
  } else if (s == "Gale") {
    for (int i = 0; i < 3; ++i) {
      // The lengths come to 60, 62 and 40, so the middle gust reaches furthest.
      const double y = -22 + i * 22, len = 60 - i * 10 + (i == 1 ? 12 : 0);
      cairo_move_to(cr, -40, y);
      cairo_line_to(cr, -40 + len, y);
      // The arc begins exactly at the line's end, 9 below its centre, and runs anticlockwise, so
      // the gust curls up and back without a kink.
      cairo_arc_negative(cr, -40 + len, y - 9, 9, M_PI / 2, -M_PI * 0.9);
      Band(p, white, 7);
    }
  } else if (s == "Abomination") {
    for (int i = 0; i < 6; ++i) {
      const double a = i * M_PI / 3 - M_PI / 2;
      const double ex = std::cos(a) * 40, ey = std::sin(a) * 40;
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, ex, ey);
      Band(p, white, 8);
      for (int side = -1; side <= 1; side += 2) {
        const double bx = std::cos(a) * 24, by = std::sin(a) * 24;
        // Side twigs leave the arm 24 units out, about 43 degrees to either side of it.
        const double ba = a + side * 0.75;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + std::cos(ba) * 13, by + std::sin(ba) * 13);
        Band(p, white, 5);
      }
    }
    // Drawn after the arms to cover the centre, where their outlines cross one another.
    p.HexPath(0, 0, 30, 32);
    p.FillOutlined(P::ICE_MID, 3);
    // The angry eyes that make the ice a monster.
    for (int side = -1; side <= 1; side += 2) {
      // Multiplying x by side mirrors the eye; the inner corner sits lower than the outer one,
      // which gives the scowl.
      cairo_move_to(cr, side * 10, -5);
      cairo_line_to(cr, side * 3, -1);
      cairo_line_to(cr, side * 7, 4);
      cairo_close_path(cr);
      p.Fill(P::OUTLINE);
    }
  } else {
    p.Text("?", 0, 0, 60, white, P::OUTLINE, 3);
  }
  // Each branch must reach this restore, or the caller's context would stay moved and scaled.
  cairo_restore(cr);
}
