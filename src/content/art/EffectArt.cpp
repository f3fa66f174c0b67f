/*
 * Fills the art catalogue with spell effects, hit and status animations, tile markers, arrows and
 * target marks, all drawn with cairo. Add only records names, canvas sizes and paint functions;
 * the library runs those functions later, one frame at a time, each on a fresh Painter. A strip's
 * look depends solely on its frame number and the constants it captured, so frames can be painted
 * in any order. The helpers above Add draw shapes that several pictures share. Canvas y runs
 * downwards, so a smaller y is higher and a rising angle turns clockwise.
 */
#include "content/art/EffectArt.h"

#include <algorithm>
#include <cmath>

#include "content/art/ArtGeometry.h"
#include "content/art/ArtPalette.h"

using P = ArtPalette;
using G = ArtGeometry;

namespace {
constexpr double TAU = 2 * M_PI;
const Color WHITE = ArtHex(0xFFFFFF);

// Fast start, gentle stop, for t from 0 to 1: 0.25 gives 0.4375, 0.5 gives 0.75 and 1 gives
// exactly 1, so growth driven by it lands on its full size in the last frame.
double Ease(double t) { return 1 - (1 - t) * (1 - t); }

// Chooses the pattern inside a target mark. Plain and Strong are both hatched, Strong adds an
// inner ring, and Chosen swaps the hatch for corner brackets.
enum class TargetKind { Plain, Strong, Chosen };

// One target mark on the hex canvas, centred where the floor's top is.
void TargetMark(Painter& p, TargetKind kind) {
  cairo_t* cr = p.Cr();
  constexpr double CX = 64, CY = 73;
  const Color dark = P::Alpha(P::OUTLINE, 0.8f);
  // A light wash with a hatch across it, clipped to the hex.
  cairo_save(cr);
  // cairo_clip uses up the path, so the same hexagon is built again before the wash is filled.
  p.HexPath(CX, CY, 110, 126);
  cairo_clip(cr);
  p.HexPath(CX, CY, 110, 126);
  p.Fill(P::Alpha(WHITE, kind == TargetKind::Plain ? 0.22f : 0.32f));
  if (kind != TargetKind::Chosen) {
    // The slanted lines start far left of the hex because each one runs 92 px to the right on its
    // way up; starting at the hex's own edge would leave its upper left corner bare. The clip
    // trims whatever falls outside.
    for (double x = -140; x < 140; x += 18) {
      cairo_move_to(cr, CX + x, CY + 80);
      cairo_line_to(cr, CX + x + 92, CY - 80);
    }
    p.Stroke(P::Alpha(WHITE, 0.5f), 4);
  }
  // Lifts the clip before the band is drawn; the band's outer hexagon is larger than the clipped
  // one and would otherwise lose its dark edge.
  cairo_restore(cr);
  // The band: dark outside, bright inside.
  p.HexPath(CX, CY, 118, 135);
  p.Stroke(dark, 7);
  p.HexPath(CX, CY, 108, 124);
  p.Stroke(WHITE, 6);
  if (kind == TargetKind::Strong) {
    // The white stroke is 4 px narrower than the dark one on the same path, which leaves 2 px of
    // dark on either side of the ring.
    p.HexPath(CX, CY, 70, 80);
    p.Stroke(dark, 9);
    p.HexPath(CX, CY, 70, 80);
    p.Stroke(WHITE, 5);
  }
  if (kind == TargetKind::Chosen) {
    // Bold brackets over the six corners.
    const double w = 104, h = 118;
    // The hexagon's corners, clockwise from the top. The order matters, as the brackets find their
    // two neighbouring corners by index, wrapping round at 6.
    const double vx[] = {CX, CX + w / 2, CX + w / 2, CX, CX - w / 2, CX - w / 2};
    const double vy[] = {CY - h / 2, CY - h / 4, CY + h / 4, CY + h / 2, CY + h / 4, CY - h / 4};
    auto brackets = [&] {
      for (int i = 0; i < 6; ++i) {
        const int a = (i + 5) % 6, b = (i + 1) % 6;
        // Each arm covers 30% of its edge, so the middle 40% stays open between two brackets. For
        // the top corner (64, 14) and its left neighbour (12, 43.5), the bracket starts at (48.4,
        // 22.85).
        constexpr double REACH = 0.3;
        cairo_move_to(cr, vx[i] + (vx[a] - vx[i]) * REACH, vy[i] + (vy[a] - vy[i]) * REACH);
        cairo_line_to(cr, vx[i], vy[i]);
        cairo_line_to(cr, vx[i] + (vx[b] - vx[i]) * REACH, vy[i] + (vy[b] - vy[i]) * REACH);
      }
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    brackets();
    p.Stroke(dark, 15);
    brackets();
    p.Stroke(WHITE, 8);
  }
}

// A whirlpool seen from above, squashed into the tile's plane. `grow` scales it, `turn` spins it.
void Vortex(Painter& p, double cx, double cy, double grow, double turn, float alpha) {
  // Besides saving work, this keeps a zero scale away from cairo_scale, which would put the whole
  // context into an error state and stop all later drawing on it.
  if (grow <= 0.01 || alpha <= 0) return;
  cairo_t* cr = p.Cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The squash stays in force until the restore, so the line widths below are flattened along with
  // the shapes and the swirl looks as if it lies on the ground.
  cairo_scale(cr, grow, grow * 0.55);
  cairo_arc(cr, 0, 0, 50, 0, TAU);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 2, 0, 0, 50);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.02, 0.12, 0.35, 0.95 * alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 0.1, 0.45, 0.85, 0.8 * alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.7, 1.0, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so ours can be dropped here; without this,
  // each painted frame would leak one.
  cairo_pattern_destroy(g);
  // Three equal arms, each winding 3.2 radians, about half a turn, while its radius grows from 6
  // to 46. The swirl looks the same after every third of a turn, which the looping strip relies
  // on.
  for (int arm = 0; arm < 3; ++arm) {
    const double a0 = turn + arm * TAU / 3;
    cairo_new_path(cr);
    for (int i = 0; i <= 24; ++i) {
      const double s = i / 24.0;
      const double r = 6 + s * 40;
      const double a = a0 + s * 3.2;
      if (i == 0)
        cairo_move_to(cr, std::cos(a) * r, std::sin(a) * r);
      else
        cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
    }
    cairo_set_source_rgba(cr, 0.92, 0.98, 1, 0.85 * alpha);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
  }
  cairo_arc(cr, 0, 0, 47, 0, TAU);
  cairo_set_source_rgba(cr, 0.9, 0.97, 1, 0.6 * alpha);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A flame on a base point; `h` its height, `phase` its flicker.
void Flame(Painter& p, double cx, double by, double h, double phase, float alpha) {
  // Lets a caller shrink a flame to nothing: the last frame of Fireexit passes height 0 and gets
  // no flame, not even a glow.
  if (h <= 1 || alpha <= 0) return;
  cairo_t* cr = p.Cr();
  // Draws one tongue from half-width w, height hh and a sideways shift of the tip, lean. The base
  // sags a little below by, so canvases need some room under the base point. An outline of 0 means
  // a plain fill, used for the inner layers.
  auto tongue = [&](double w, double hh, double lean, Color c, double outline) {
    cairo_move_to(cr, cx - w, by);
    cairo_curve_to(cr, cx - w * 1.2, by - hh * 0.45, cx - w * 0.3 + lean, by - hh * 0.7, cx + lean, by - hh);
    cairo_curve_to(cr, cx + w * 0.5 + lean * 0.5, by - hh * 0.65, cx + w * 1.25, by - hh * 0.4, cx + w, by);
    cairo_curve_to(cr, cx + w * 0.5, by + w * 0.35, cx - w * 0.5, by + w * 0.35, cx - w, by);
    cairo_close_path(cr);
    if (outline > 0)
      p.FillOutlined(P::Alpha(c, alpha), outline, P::Alpha(P::OUTLINE, 0.85f * alpha));
    else
      p.Fill(P::Alpha(c, alpha));
  };
  p.Glow(cx, by - h * 0.35, h * 0.75, P::Alpha(P::FIRE_MID, 0.35f * alpha));
  // The tip sways by at most 8% of the height, about 7 px for a flame of 88. The side tongues get
  // opposite signs, so they spread and close as a mirrored pair.
  const double l = std::sin(phase) * h * 0.08;
  // Side tongues, then the main body, then the hot core.
  cairo_save(cr);
  cairo_translate(cr, -h * 0.22, 0);
  tongue(h * 0.16, h * (0.55 + 0.08 * std::sin(phase + 2)), -l, P::FIRE_OUT, 2.5);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, h * 0.22, 0);
  tongue(h * 0.16, h * (0.6 + 0.08 * std::sin(phase + 4)), l, P::FIRE_OUT, 2.5);
  cairo_restore(cr);
  tongue(h * 0.28, h, l, P::FIRE_OUT, 2.5);
  tongue(h * 0.2, h * 0.75, l * 0.8, P::FIRE_MID, 0);
  tongue(h * 0.11, h * 0.45, l * 0.5, P::FIRE_CORE, 0);
}

void Sparkle(Painter& p, double x, double y, double r, Color c) {
  p.StarPath(x, y, r, r * 0.3, 4);
  p.Fill(c);
}

// Two stars, one inside the other; the inner one is 60% as large and turned 0.2 radians further,
// so that its points don't line up with the outer ones.
void Burst(Painter& p, double cx, double cy, double r, int rays, Color outer, Color inner, float alpha, double rot) {
  p.StarPath(cx, cy, r, r * 0.5, rays, rot);
  p.FillOutlined(P::Alpha(outer, alpha), 2.5, P::Alpha(P::OUTLINE, 0.8f * alpha));
  p.StarPath(cx, cy, r * 0.6, r * 0.3, rays, rot + 0.2);
  p.Fill(P::Alpha(inner, alpha));
}

// Five overlapping puffs in a ring with a lighter one on top. They are filled one by one, so at
// partial alpha the overlaps come out denser than the rim.
void Smoke(Painter& p, double cx, double cy, double r, Color c, float alpha) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * TAU / 5 + 0.3;
    p.EllipsePath(cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.4, r * 0.55, r * 0.5);
    p.Fill(P::Alpha(c, alpha));
  }
  p.EllipsePath(cx, cy, r * 0.6, r * 0.55);
  p.Fill(P::Alpha(P::Lighter(c, 0.3f), alpha));
}

// A big letter Z, outlined.
void Zed(Painter& p, double cx, double cy, double s, float alpha) {
  // One path is stroked twice, wide and dark, then 4 px narrower in white, which gives a 2 px
  // outline whatever the size s.
  cairo_t* cr = p.Cr();
  cairo_move_to(cr, cx - s, cy - s);
  cairo_line_to(cr, cx + s, cy - s);
  cairo_line_to(cr, cx - s, cy + s);
  cairo_line_to(cr, cx + s, cy + s);
  p.SetColor(P::Alpha(P::OUTLINE, alpha));
  cairo_set_line_width(cr, s * 0.55 + 4);
  cairo_stroke_preserve(cr);
  p.SetColor(P::Alpha(WHITE, alpha));
  cairo_set_line_width(cr, s * 0.55);
  cairo_stroke(cr);
}

// Maps a score to the colour of its floating number; 0 and any value outside 1 to 5 fall through
// to grey.
Color ScoreColor(int points) {
  switch (points) {
    case 1:
    case 2:
      return P::SCORE_RED;
    case 3:
      return P::SCORE_BLUE;
    case 4:
      return P::Hex(0xB9C6C5);
    case 5:
      return P::Hex(0xF2C81E);
    default:
      return P::Hex(0xA0A0A0);
  }
}

// A straight arrow, ice-blue unless told otherwise.
void Arrow(Painter& p, double cx, double cy, double angle, double len, Color top = WHITE, Color bottom = P::ICE_MID,
           Color outline = P::Hex(0x1F5E86)) {
  // The arrow is built pointing right around the origin and then turned as a whole. With len 80
  // the tail is at -40, the head begins at 9.6 and the tip is at 40. The gradient's ends are given
  // in the same turned frame, so the light side follows the arrow round.
  cairo_t* cr = p.Cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, -len / 2, -9);
  cairo_line_to(cr, len * 0.12, -9);
  cairo_line_to(cr, len * 0.12, -22);
  cairo_line_to(cr, len / 2, 0);
  cairo_line_to(cr, len * 0.12, 22);
  cairo_line_to(cr, len * 0.12, 9);
  cairo_line_to(cr, -len / 2, 9);
  cairo_close_path(cr);
  p.FillVertical(top, bottom, -22, 22);
  p.SoftStroke(outline, 3);
  cairo_move_to(cr, -len / 2 + 6, -4);
  cairo_line_to(cr, len * 0.1, -4);
  p.Stroke(P::Alpha(WHITE, 0.9f), 2.5);
  cairo_restore(cr);
}

// The order of the angles sets the direction: a1 above a0 sweeps clockwise on screen, otherwise
// anticlockwise. From 1.75π to 0.25π it runs back through 1.5π of the circle.
void CurvedArrow(Painter& p, double cx, double cy, double r, double a0, double a1, Color c) {
  cairo_t* cr = p.Cr();
  cairo_new_path(cr);
  if (a1 > a0)
    cairo_arc(cr, cx, cy, r, a0, a1);
  else
    cairo_arc_negative(cr, cx, cy, r, a0, a1);
  p.SetColor(P::OUTLINE);
  cairo_set_line_width(cr, 15);
  cairo_stroke_preserve(cr);
  p.SetColor(c);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  const double dir = a1 > a0 ? 1 : -1;
  const double hx = cx + r * std::cos(a1), hy = cy + r * std::sin(a1);
  // The direction of travel at the arc's end is a quarter turn from the radius, forwards or
  // backwards with the sweep. Ending at 0.25π anticlockwise gives -0.25π, so the head points up
  // and to the right.
  const double tangent = a1 + dir * M_PI / 2;
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, tangent);
  cairo_move_to(cr, 14, 0);
  cairo_line_to(cr, -6, -13);
  cairo_line_to(cr, -6, 13);
  cairo_close_path(cr);
  // Cairo keeps the path outside the saved state, so the triangle built in the turned frame is
  // still there to be filled after the restore.
  cairo_restore(cr);
  p.FillOutlined(c, 3);
}
}  // namespace

// Must run once per catalogue being built; it only appends entries. Paint functions that need its
// local values capture them by copy, because they run after it has returned and a reference would
// dangle.
void EffectArt::Add(ArtCatalog& c) {
  // Pixels per unit for pictures shown at scale 8, which brings 256 back to 32 on screen. Pictures
  // shown at other scales pass their own density below.
  const float A = G::ACTOR_PPU;
  const Vec2 mid{0.5f, 0.5f};

  // Vortex: lifted 0.4 units by the cell, so its swirl is drawn 0.6 units below the pivot to lie
  // on the tile's face.
  const int VW = 112, VH = 96;
  // The shift is 19.2 px, putting the centre at y 67.2. The full-grown swirl reaches 27.5 px below
  // that, to 94.7 on a canvas 96 high, so a larger swirl needs a taller canvas.
  const double vcx = VW / 2.0, vcy = VH / 2.0 + 0.6 * G::PPU;
  c.AddStrip("CurrentSpawn", 4, 6, VW, VH, mid, A, [=](Painter& p, int f) {
    Vortex(p, vcx, vcy, 0.25 + 0.75 * Ease((f + 1) / 4.0), f * 0.6, 0.5f + 0.5f * (f + 1) / 4.0f);
  });
  // Each frame turns 20 degrees, so six frames make 120 degrees, exactly one arm's spacing, and
  // the loop closes without a jump. A different frame count needs a matching step.
  c.AddStrip("CurrentActive", 6, 6, VW, VH, mid, A,
             [=](Painter& p, int f) { Vortex(p, vcx, vcy, 1, -f * TAU / 6 / 3, 1); });
  c.AddStrip("CurrentExit", 4, 6, VW, VH, mid, A, [=](Painter& p, int f) {
    Vortex(p, vcx, vcy, 1 - 0.8 * (f + 1) / 4.0, f * 0.8, 1 - 0.8f * (f + 1) / 4.0f);
    // Four drops of foam thrown outwards: each frame they move 8 px further out sideways, rise 4
    // px and lose 0.2 of their alpha.
    for (int i = 0; i < 4; ++i) {
      const double a = i * TAU / 4 + f;
      p.EllipsePath(vcx + std::cos(a) * (20 + f * 8), vcy + std::sin(a) * (10 + f * 4) - f * 4, 4, 3);
      p.Fill(P::Alpha(P::FOAM, 0.9f - 0.2f * f));
    }
  });

  // Fire: lifted 1.5 units by the cell, so its base sits 1.7 units below the pivot.
  const int FW = 104, FH = 128;
  // The base lands at y 118.4 on a canvas of 128; the rest is room for the sagging bottom of the
  // flame and the scorch mark.
  const double fcx = FW / 2.0, fby = FH / 2.0 + 1.7 * G::PPU;
  c.AddStrip("Firespawn", 4, 4, FW, FH, mid, A, [=](Painter& p, int f) {
    // The heights are 38.5, 66, 82.5 and 88, so the last frame is close to the size of the burning
    // loop that starts at 84.
    Flame(p, fcx, fby, 88 * Ease((f + 1) / 4.0), f * 1.7, 1);
    p.EllipsePath(fcx, fby, 20, 6);
    p.Fill(P::Alpha(P::Hex(0x5A2A10), 0.5f));
  });
  c.AddStrip("Fireactive", 6, 7, FW, FH, mid, A, [=](Painter& p, int f) {
    p.EllipsePath(fcx, fby, 26, 7);
    p.Fill(P::Alpha(P::Hex(0x5A2A10), 0.5f));
    Flame(p, fcx, fby, 84 + 6 * std::sin(f * TAU / 6), f * TAU / 6, 1);
    for (int i = 0; i < 3; ++i) {
      // Three sparks a third of a cycle apart. Each climbs 40 px and fades out as ph nears 1, so
      // its return to the bottom goes unnoticed.
      const double ph = std::fmod(f / 6.0 + i / 3.0, 1.0);
      p.EllipsePath(fcx - 22 + i * 22 + std::sin(ph * 6) * 4, fby - 60 - ph * 40, 2.5, 2.5);
      p.Fill(P::Alpha(P::FIRE_CORE, float(1 - ph)));
    }
  });
  c.AddStrip("Fireexit", 5, 4, FW, FH, mid, A, [=](Painter& p, int f) {
    // Falls from 0.8 to 0 in steps of 0.2. In the last frame the flame is gone and just the thin
    // smoke remains.
    const double s = 1 - (f + 1) / 5.0;
    Flame(p, fcx, fby, 84 * s, f * 1.3, float(0.3 + 0.7 * s));
    Smoke(p, fcx, fby - 40 - f * 10, 14 + f * 4, P::Hex(0x8A8078), 0.7f * float(1 - f / 5.0));
  });

  c.AddStrip("effect_explosion", 7, 4, 128, 128, mid, A, [](Painter& p, int f) {
    const double t = (f + 1) / 7.0;
    const double r = 18 + Ease(t) * 44;
    // Full strength for four frames, then 0.75, 0.5 and 0.25. The strip ends while still faintly
    // visible; removing it is left to whoever plays it.
    const float fade = float(f < 4 ? 1.0 : 1.0 - (f - 3) / 4.0);
    Smoke(p, 64, 64, r * 0.9, P::Hex(0x7A6C64), 0.5f * fade);
    p.Glow(64, 64, r * 1.2, P::Alpha(P::FIRE_MID, 0.6f * fade));
    Burst(p, 64, 64, r, 9, P::FIRE_OUT, P::FIRE_MID, fade, f * 0.35);
    p.EllipsePath(64, 64, r * 0.35, r * 0.35);
    p.Fill(P::Alpha(P::FIRE_CORE, fade));
    for (int i = 0; i < 6; ++i) {
      const double a = i * TAU / 6 + 0.4;
      p.EllipsePath(64 + std::cos(a) * r * 1.05, 64 + std::sin(a) * r * 1.05, 4, 4);
      p.FillOutlined(P::Alpha(P::FIRE_CORE, fade), 1.5, P::Alpha(P::OUTLINE, 0.6f * fade));
    }
  });

  c.AddStrip("attack", 5, 4, 96, 96, mid, A, [](Painter& p, int f) {
    const double t = (f + 1) / 5.0;
    const float fade = float(f < 3 ? 1.0 : 1.0 - (f - 2) / 3.0);
    Burst(p, 48, 48, 14 + Ease(t) * 30, 8, P::Hex(0xFFF6C8), WHITE, fade, 0.2);
    for (int i = 0; i < 8; ++i) {
      const double a = i * TAU / 8;
      const double r0 = 18 + t * 20, r1 = r0 + 10;
      cairo_move_to(p.Cr(), 48 + std::cos(a) * r0, 48 + std::sin(a) * r0);
      cairo_line_to(p.Cr(), 48 + std::cos(a) * r1, 48 + std::sin(a) * r1);
      p.Stroke(P::Alpha(P::Hex(0xFFE066), fade), 3);
    }
  });

  c.AddStrip("damage", 5, 4, 96, 96, mid, A, [](Painter& p, int f) {
    const double t = (f + 1) / 5.0;
    const float fade = float(f < 3 ? 1.0 : 1.0 - (f - 2) / 3.0);
    p.Glow(48, 48, 40, P::Alpha(P::Hex(0xFF3030), 0.45f * fade));
    Burst(p, 48, 48, 12 + Ease(t) * 26, 7, P::Hex(0xE8343A), P::Hex(0xFF9A8A), fade, 0.5);
    // Shards of the hero's barrier flying off.
    for (int i = 0; i < 5; ++i) {
      const double a = i * TAU / 5 + 0.7;
      const double r = 16 + t * 28;
      p.HexPath(48 + std::cos(a) * r, 48 + std::sin(a) * r, 9, 10);
      p.FillOutlined(P::Alpha(P::Hex(0x8FD8FF), fade), 1.8, P::Alpha(P::OUTLINE, 0.8f * fade));
    }
  });

  c.AddStrip("Teleport", 6, 6, 80, 128, mid, A, [](Painter& p, int f) {
    const double t = f / 5.0;
    // The column is 14 px to each side in the first and last frames and about 27 in the middle
    // two, while its brightness falls steadily.
    const double w = 14 + std::sin(t * M_PI) * 14;
    cairo_t* cr = p.Cr();
    p.RoundRectPath(40 - w, 8, w * 2, 112, w);
    cairo_pattern_t* g = cairo_pattern_create_linear(40 - w, 0, 40 + w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.7, 0.45, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.95, 0.9, 1, 0.85 * (1 - t * 0.6));
    cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 0.45, 1, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 6; ++i) {
      const double a = i * TAU / 6 + f * 0.9;
      // Sparkles climb 14 px a frame and wrap within a band of 100 px: the sixth is at y 15 in
      // frame 0, then 95 + 14 = 109 wraps to 9 and puts it at y 101.
      const double y = 110 - std::fmod(i * 19 + f * 14, 100);
      Sparkle(p, 40 + std::cos(a) * (w + 6), y, 6, P::Alpha(P::MAGIC_LIGHT, 0.95f));
    }
  });

  c.AddStrip("splash", 6, 3, 112, 112, mid, A, [](Painter& p, int f) {
    const double t = (f + 1) / 6.0;
    const double base = 80;
    const float fade = float(f < 4 ? 1.0 : 1.0 - (f - 3) / 3.0);
    p.EllipsePath(56, base, 20 + t * 30, 6 + t * 8);
    p.Stroke(P::Alpha(P::FOAM, 0.9f * fade), 3);
    // Half a sine wave: 25 px in the first frame, 50 in the third and back to practically nothing
    // in the last, so the crown rises and collapses.
    const double h = std::sin(t * M_PI) * 50;
    // The crown of water thrown up.
    for (int i = 0; i < 7; ++i) {
      const double x = 56 + (i - 3) * 9 * (0.6 + t);
      const double hh = h * (1 - std::abs(i - 3) * 0.18);
      cairo_move_to(p.Cr(), x - 4, base);
      cairo_curve_to(p.Cr(), x - 3, base - hh * 0.6, x + (i - 3) * 2, base - hh, x + (i - 3) * 3, base - hh);
      cairo_curve_to(p.Cr(), x + 3, base - hh * 0.6, x + 4, base - hh * 0.3, x + 4, base);
      cairo_close_path(p.Cr());
      p.FillOutlined(P::Alpha(P::Mix(P::WATER_LIGHT, WHITE, 0.4f), fade), 2, P::Alpha(P::Hex(0x0A4A8A), fade));
    }
    for (int i = 0; i < 6; ++i) {
      const double a = M_PI + i * M_PI / 5;
      const double r = 20 + t * 34;
      // The angles cover the upper half circle, and the t * t term pulls the drops down ever
      // faster, by 30 px in the last frame.
      p.EllipsePath(56 + std::cos(a) * r, base - 10 + std::sin(a) * r * 0.9 + t * t * 30, 4, 4);
      p.FillOutlined(P::Alpha(P::FOAM, fade), 1.5, P::Alpha(P::Hex(0x0A4A8A), fade));
    }
  });

  // Floating scores: pop in, hang, fade; 15 frames, a second at 4 ticks a frame.
  for (int points = 0; points <= 5; ++points) {
    c.AddStrip("float_" + std::to_string(points), 15, 4, 72, 56, mid, G::PPU * 7.5f, [points](Painter& p, int f) {
      // The size goes 0.6, 0.8, 1.0, overshoots to 1.1, then settles through 1.05 to 1.0 from the
      // sixth frame on.
      const double pop = f < 3 ? 0.6 + 0.2 * f : (f < 5 ? 1.1 - 0.05 * (f - 3) : 1.0);
      const float alpha = float(f < 10 ? 1.0 : 1.0 - (f - 9) / 6.0);
      const std::string text = points > 0 ? "+" + std::to_string(points) : "0";
      // Text and outline are drawn opaque into a group and faded together; fading each by itself
      // would let the outline show through the digits.
      cairo_push_group(p.Cr());
      p.Text(text, 36, 28, 34 * pop, ScoreColor(points), P::OUTLINE, 3.2);
      cairo_pop_group_to_source(p.Cr());
      cairo_paint_with_alpha(p.Cr(), alpha);
    });
  }

  // Sleeping Zs. The game shows them turned half round (180° about x and y), so they are drawn
  // upside down here and read upright on the board.
  c.AddStrip("sleepyZs", 8, 4, 80, 80, mid, A, [](Painter& p, int f) {
    cairo_t* cr = p.Cr();
    // Half a turn about the canvas centre, sending (x, y) to (80 - x, 80 - y). It needs no
    // restore, since each frame has a Painter of its own.
    cairo_translate(cr, 80, 80);
    cairo_rotate(cr, M_PI);
    for (int i = 0; i < 3; ++i) {
      const double ph = std::fmod(f / 8.0 + i / 3.0, 1.0);
      // Fades in over the first fifth of the climb and out over the rest. It is 0 at both ends,
      // which hides the jump when a Z starts again.
      const float a = float(ph < 0.2 ? ph / 0.2 : 1 - (ph - 0.2) / 0.8);
      Zed(p, 28 + ph * 30, 66 - ph * 52, 5 + ph * 7, a);
    }
  });

  c.AddStrip("stunneda", 6, 6, 88, 48, mid, A, [](Painter& p, int f) {
    for (int i = 0; i < 3; ++i) {
      const double a = f * TAU / 6 + i * TAU / 3;
      const double x = 44 + std::cos(a) * 30, y = 24 + std::sin(a) * 9;
      // Stars on the lower, nearer side of the orbit grow to 9 px and those at the back shrink to
      // 5, which gives the flat ring its depth.
      const double s = 7 + std::sin(a) * 2;
      p.StarPath(x, y, s, s * 0.45, 5, a);
      p.FillOutlined(P::Hex(0xFFE04A), 2);
    }
  });

  c.AddStrip("effect_cooldown_flash", 5, 6, 80, 80, mid, A, [](Painter& p, int f) {
    const double t = (f + 1) / 5.0;
    const float fade = float(1 - t * 0.8);
    p.Glow(40, 40, 18 + t * 20, P::Alpha(P::Hex(0xFFFFFF), 0.7f * fade));
    p.EllipsePath(40, 40, 10 + t * 26, 10 + t * 26);
    p.Stroke(P::Alpha(P::Hex(0x9BF2FF), fade), 4);
    Sparkle(p, 40, 40, 12 * (1 - t) + 4, P::Alpha(WHITE, fade));
  });

  c.AddStrip("effect_teleportpuff", 6, 4, 96, 96, mid, A, [](Painter& p, int f) {
    const double t = (f + 1) / 6.0;
    const float fade = float(f < 3 ? 1.0 : 1.0 - (f - 2) / 4.0);
    Smoke(p, 48, 52 - t * 8, 14 + Ease(t) * 22, P::Hex(0xB98AE8), 0.85f * fade);
    for (int i = 0; i < 5; ++i) {
      const double a = i * TAU / 5 + f * 0.5;
      Sparkle(p, 48 + std::cos(a) * (20 + t * 24), 48 + std::sin(a) * (20 + t * 24), 5, P::Alpha(WHITE, fade));
    }
  });

  c.AddStrip("Icedust", 5, 4, 96, 96, mid, A, [](Painter& p, int f) {
    const double t = (f + 1) / 5.0;
    const float fade = float(1 - (f / 5.0) * 0.9);
    p.Glow(48, 48, 20 + t * 24, P::Alpha(P::ICE, 0.6f * fade));
    for (int i = 0; i < 8; ++i) {
      const double a = i * TAU / 8 + 0.2;
      const double r = 10 + Ease(t) * 32;
      const double x = 48 + std::cos(a) * r, y = 48 + std::sin(a) * r;
      p.HexPath(x, y, 8, 9);
      p.FillOutlined(P::Alpha(P::ICE, fade), 1.6, P::Alpha(P::Hex(0x2F7FB0), fade));
    }
    Sparkle(p, 48, 48, 14 * (1 - t) + 5, P::Alpha(WHITE, fade));
  });

  // The abomination's swirl while it is aimed; the game tints it blue, so it is drawn pale.
  c.AddStrip("abomination", 6, 6, 128, 128, mid, A, [](Painter& p, int f) {
    // Twenty degrees a frame, 120 over the strip. That is two of the gaps between the six arms, so
    // the arms meet their starting position when the strip loops.
    const double rot = f * TAU / 18;
    p.Glow(64, 64, 60, P::Alpha(WHITE, 0.5f));
    cairo_t* cr = p.Cr();
    for (int i = 0; i < 6; ++i) {
      const double a = rot + i * TAU / 6;
      cairo_move_to(cr, 64 + std::cos(a) * 10, 64 + std::sin(a) * 10);
      cairo_line_to(cr, 64 + std::cos(a) * 52, 64 + std::sin(a) * 52);
      p.SetColor(P::Alpha(P::OUTLINE, 0.6f));
      cairo_set_line_width(cr, 11);
      cairo_stroke_preserve(cr);
      p.SetColor(WHITE);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      for (int s = -1; s <= 1; s += 2) {
        const double bx = 64 + std::cos(a) * 34, by = 64 + std::sin(a) * 34;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + std::cos(a + s * 0.8) * 14, by + std::sin(a + s * 0.8) * 14);
        p.Stroke(WHITE, 5);
      }
    }
    p.HexPath(64, 64, 30, 33);
    p.FillOutlined(P::Hex(0xEAF8FF), 2.5);
    for (int i = 0; i < 4; ++i) {
      const double a = -rot * 2 + i * TAU / 4;
      Sparkle(p, 64 + std::cos(a) * 58, 64 + std::sin(a) * 58, 6, WHITE);
    }
  });

  // A confetti flake turning over as it falls; the victory screen tints it.
  c.AddStrip("confetti_b_", 6, 5, 24, 24, mid, G::PPU, [](Painter& p, int f) {
    const double squash = std::abs(std::cos(f * M_PI / 6));
    cairo_t* cr = p.Cr();
    cairo_translate(cr, 12, 12);
    cairo_rotate(cr, f * 0.5);
    // Edge-on, in frame 3, the cosine is practically 0; the floor of 0.15 keeps a thin sliver
    // visible. Scaling after the rotation squashes the flake across its own length, not the
    // screen's.
    cairo_scale(cr, 1, std::max(0.15, squash));
    p.RoundRectPath(-8, -5, 16, 10, 2);
    p.FillOutlined(P::Mix(WHITE, P::Hex(0xB0B0B0), float(1 - squash) * 0.6f), 1.2, P::Alpha(P::OUTLINE, 0.5f));
  });

  // Still signs that the game moves and fades itself.
  c.AddSprite("effect_snowball", 36, 36, mid, G::PPU * 6, [](Painter& p) {
    p.EllipsePath(18, 18, 14, 14);
    p.FillRadial(13, 13, 18, WHITE, P::ICE_MID);
    p.SoftStroke(P::Hex(0x2F7FB0), 2.2);
    p.EllipsePath(13, 12, 4, 3);
    p.Fill(P::Alpha(WHITE, 0.9f));
  });
  c.AddSprite("exclamation", 40, 52, mid, G::PPU * 3, [](Painter& p) {
    p.RoundRectPath(4, 4, 32, 40, 12);
    cairo_t* cr = p.Cr();
    cairo_move_to(cr, 14, 43);
    cairo_line_to(cr, 20, 50);
    cairo_line_to(cr, 26, 43);
    p.FillOutlined(WHITE, 2.5);
    p.Text("!", 20, 24, 30, P::Hex(0xE8343A), P::OUTLINE, 0);
  });
  c.AddSprite("floating_heart", 44, 40, mid, G::ACTOR_PPU, [](Painter& p) {
    p.HeartPath(22, 22, 22);
    p.FillRadial(16, 14, 26, P::Lighter(P::HEART, 0.4f), P::Hex(0xE8346A));
    p.SoftStroke(P::OUTLINE, 2.5);
    p.EllipsePath(14, 14, 4, 3);
    p.Fill(P::Alpha(WHITE, 0.8f));
  });

  // Spell markers on tiles (shown at scale 1 by the cell visuals).
  struct Dir {
    // Completes the sprite names, as in overlay_arrow_ice_upright, so changing one renames two
    // sprites.
    const char* name;
    double degrees;  // on screen, anticlockwise from right
  };
  const Dir dirs[] = {{"right", 0}, {"upright", 60}, {"upleft", 120}, {"left", 180}, {"downleft", 240}, {"downright", 300}};
  for (const Dir& d : dirs) {
    c.AddSprite(std::string("overlay_arrow_ice_") + d.name, 100, 100, mid, G::PPU, [d](Painter& p) {
      p.Glow(50, 50, 44, P::Alpha(P::ICE, 0.35f));
      // The minus sign turns anticlockwise degrees into the canvas's clockwise angles: upright, at
      // 60, becomes -60 and points up and to the right.
      Arrow(p, 50, 50, -d.degrees * M_PI / 180, 80);
    });
  }
  // Where each monster round the hero goes when Rotisserie turns them: the flame's colours.
  for (const Dir& d : dirs) {
    c.AddSprite(std::string("overlay_arrow_turn_") + d.name, 100, 100, mid, G::PPU, [d](Painter& p) {
      Arrow(p, 50, 50, -d.degrees * M_PI / 180, 70, P::Hex(0xFFF1B8), P::Hex(0xF09A28), P::Hex(0x7A3A0C));
    });
  }
  c.AddSprite("hud_overlay_gale", G::HEX_W, G::HEX_H, mid, G::PPU, [](Painter& p) {
    cairo_t* cr = p.Cr();
    p.HexPath(64, 73, 116, 132);
    p.Fill(P::Alpha(P::Hex(0xC8FFD8), 0.25f));
    p.HexPath(64, 73, 116, 132);
    p.Stroke(P::Alpha(WHITE, 0.8f), 3);
    for (int i = 0; i < 3; ++i) {
      const double r = 14 + i * 12;
      // Without a fresh path cairo would join the new arc to any current point with a straight
      // line.
      cairo_new_path(cr);
      cairo_arc(cr, 64, 73, r, i * 2.1, i * 2.1 + 4.2);
      p.SetColor(P::Alpha(P::OUTLINE, 0.5f));
      cairo_set_line_width(cr, 9);
      cairo_stroke_preserve(cr);
      p.SetColor(WHITE);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
    }
  });
  // The two rotisserie icons, each the way a click on its side turns the monsters round the
  // hero: the left side anticlockwise, the right side clockwise (the screen is y-down here, so
  // a rising angle runs clockwise).
  c.AddSprite("hud_overlay_rotisserie_l", 96, 96, mid, G::PPU, [](Painter& p) {
    p.Glow(48, 48, 44, P::Alpha(P::Hex(0xFFB43A), 0.3f));
    // The arc leaves its gap on the right and ends at the lower right; its twin below mirrors it,
    // with the gap on the left and the head at the lower left.
    CurvedArrow(p, 48, 48, 28, M_PI * 1.75, M_PI * 0.25, P::Hex(0xFFD36A));
    Flame(p, 48, 62, 24, 0.5, 1);
  });
  c.AddSprite("hud_overlay_rotisserie_r", 96, 96, mid, G::PPU, [](Painter& p) {
    p.Glow(48, 48, 44, P::Alpha(P::Hex(0xFFB43A), 0.3f));
    CurvedArrow(p, 48, 48, 28, -M_PI * 0.75, M_PI * 0.75, P::Hex(0xFFD36A));
    Flame(p, 48, 62, 24, 2.0, 1);
  });
  // The spell target marks, white and tinted by the caller. A dark band inside the hex's edge
  // and a bright one within it read on light grass, on dark grass and on water alike, and a
  // pattern inside says which kind of mark it is without its colour: a plain target is hatched,
  // the strong mark of a final landing has a second ring, and the controller's chosen tile wears
  // bold corners.
  c.AddSprite("hex_target", G::HEX_W, G::HEX_H, mid, G::PPU, [](Painter& p) { TargetMark(p, TargetKind::Plain); });
  c.AddSprite("hex_target_strong", G::HEX_W, G::HEX_H, mid, G::PPU,
              [](Painter& p) { TargetMark(p, TargetKind::Strong); });
  c.AddSprite("hex_target_chosen", G::HEX_W, G::HEX_H, mid, G::PPU,
              [](Painter& p) { TargetMark(p, TargetKind::Chosen); });
  // Our cell highlight: a pulsing white rim, tinted by the caller.
  c.AddStrip("hex_highlight", 4, 8, G::HEX_W, G::HEX_H, mid, G::PPU, [](Painter& p, int f) {
    // The four frames give 0.55, 0.9, 0.55 and 0.2, one full pulse that loops evenly; the wash
    // inside follows the rim at 22% of its strength.
    const float a = 0.55f + 0.35f * float(std::sin(f * TAU / 4));
    p.HexPath(64, 73, 120, 137);
    p.Fill(P::Alpha(WHITE, 0.22f * a));
    p.HexPath(64, 73, 116, 132);
    p.Stroke(P::Alpha(WHITE, a), 5);
  });
}
