/*
 * Draws the actors with cairo and registers them in the art catalog as idle strips, frozen
 * pictures and a few extras. The table from Kinds ties each name to its canvas, placement and
 * paint function; Add walks it and stores lambdas that own a copy of their Kind. When a strip
 * frame is drawn, its number becomes a phase t from 0 up to 1, and PaintBody adds the rim round
 * what PaintBodyOnly draws through the kind's paint function. PaintFrozen starts from that same
 * picture and lays ice over it. Layouts reads the same table, so placement and pictures agree.
 */
#include "content/art/ActorArt.h"

#include <cmath>
#include <functional>

#include "content/art/ArtGeometry.h"
#include "content/art/ArtPalette.h"

using P = ArtPalette;
using G = ArtGeometry;

namespace {
// One full turn per unit of t: sin(t * TAU) has the same value at t = 0 and t = 1, which lets a
// strip loop without a jump. Multiples of the angle must stay whole numbers for this to hold.
constexpr double TAU = 2 * M_PI;
const Color WHITE = ArtHex(0xFFFFFF);
const Color INK = ArtHex(0x1C2A33);

// --- small drawing pieces shared by the bodies; coordinates are relative to the ground point,
// with y growing downwards as in cairo, so a body stands on y = 0 and rises into negative y ---

void Band(Painter& p, Color c, double width) {
  // Strokes the current path three times, widest first, so the narrower strokes leave a border
  // showing. With width 6 the strokes are 13, 11 and 6 wide: 2.5 pixels of outline on either side
  // and 1 pixel of faint halo beyond. The preserve calls keep the path for the next stroke; the
  // last stroke clears it.
  cairo_t* cr = p.Cr();
  p.SetColor(P::Alpha(P::OUTLINE, 0.3f));
  cairo_set_line_width(cr, width + 7);
  cairo_stroke_preserve(cr);
  p.SetColor(P::OUTLINE);
  cairo_set_line_width(cr, width + 5);
  cairo_stroke_preserve(cr);
  p.SetColor(c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Adds a line to the current path and lets Band consume it. No unfinished path may be pending when
// this is called, or Band would stroke that as well.
void Limb(Painter& p, double x0, double y0, double x1, double y1, double width, Color c) {
  cairo_move_to(p.Cr(), x0, y0);
  cairo_line_to(p.Cr(), x1, y1);
  Band(p, c, width);
}

// All sizes follow r, and lookX and lookY are shares of r, not pixels: r 3.6 with lookX 0.3 moves
// the iris by 1.08. The iris is 0.55 r wide to a side, so a lookX above 0.45 would push it past
// the white. The highlight sits up and left of the iris centre and moves with it.
void Eye(Painter& p, double x, double y, double r, double lookX = 0.25, double lookY = 0.1, Color iris = INK) {
  p.EllipsePath(x, y, r, r * 1.1);
  p.FillOutlined(WHITE, 1.6);
  p.EllipsePath(x + lookX * r, y + lookY * r, r * 0.55, r * 0.62);
  p.Fill(iris);
  p.EllipsePath(x + lookX * r - r * 0.2, y + lookY * r - r * 0.25, r * 0.2, r * 0.2);
  p.Fill(WHITE);
}

// The glow is laid down first, at three times the eye's radius, so that the bright core stays
// crisp on top of it.
void GlowEye(Painter& p, double x, double y, double r, Color c) {
  p.Glow(x, y, r * 3, P::Alpha(c, 0.6f));
  p.EllipsePath(x, y, r, r * 0.8);
  p.Fill(P::Lighter(c, 0.6f));
}

// The gradient's centre is shifted up and left, which makes the light seem to come from there. The
// fill and the stroke share one path, so nothing may start another path between them.
void Blob(Painter& p, double cx, double cy, double rx, double ry, Color c, double outline = 2.5) {
  p.EllipsePath(cx, cy, rx, ry);
  p.FillRadial(cx - rx * 0.35, cy - ry * 0.45, std::max(rx, ry) * 1.4, P::Lighter(c, 0.28f), P::Darker(c, 0.12f));
  p.SoftStroke(P::OUTLINE, outline);
}

void Shine(Painter& p, double x, double y, double rx, double ry, float a = 0.55f) {
  p.EllipsePath(x, y, rx, ry);
  p.Fill(P::Alpha(WHITE, a));
}

// Since y grows downwards, a positive depth bends the mouth into a smile. The curve reaches three
// quarters of depth at its middle: depth 4 gives a dip of 3 pixels.
void Smile(Painter& p, double x, double y, double w, double depth, double width = 2.2) {
  cairo_move_to(p.Cr(), x - w / 2, y);
  cairo_curve_to(p.Cr(), x - w / 4, y + depth, x + w / 4, y + depth, x + w / 2, y);
  p.Stroke(INK, width);
}

// --- the bodies ---

void PaintWelko(Painter& p, double t) {
  // Paints from back to front, cape first and face last, as later shapes cover earlier ones.
  // Points with b in them ride on the breath while the hem and boots stay put, so the robe
  // stretches and the feet do not slide. Over the four frames b is 0, 1.6, 0 and -1.6, positive
  // meaning down.
  cairo_t* cr = p.Cr();
  const double b = std::sin(t * TAU) * 1.6;  // breathing bob
  // The cape runs 0.8 radians ahead of the breath, so the two do not reach their ends together.
  const double sway = std::sin(t * TAU + 0.8) * 2;
  const Color robe = ArtHex(0x3E6FE0), robeDark = ArtHex(0x2A4BA8), gold = ArtHex(0xF4C93A);
  // Cape behind.
  cairo_move_to(cr, -14, -58 + b);
  cairo_curve_to(cr, -30 + sway, -34, -30 + sway, -10, -24 + sway, -2);
  cairo_line_to(cr, 22 + sway, -2);
  cairo_curve_to(cr, 28 + sway, -12, 26, -36, 14, -58 + b);
  cairo_close_path(cr);
  p.FillOutlined(ArtHex(0xD8453C));
  // Boots and robe.
  p.EllipsePath(-9, -3, 8, 4.5);
  p.FillOutlined(ArtHex(0x6A4225), 2);
  p.EllipsePath(9, -3, 8, 4.5);
  p.FillOutlined(ArtHex(0x6A4225), 2);
  cairo_move_to(cr, -13, -54 + b);
  cairo_curve_to(cr, -20, -34, -22, -14, -19, -6);
  cairo_curve_to(cr, -6, -3, 6, -3, 19, -6);
  cairo_curve_to(cr, 22, -14, 20, -34, 13, -54 + b);
  cairo_close_path(cr);
  p.FillVertical(robe, robeDark, -54 + b, -4);
  p.SoftStroke(P::OUTLINE, 2.5);
  // Gold trim down the front and a belt.
  cairo_move_to(cr, 0, -50 + b);
  cairo_line_to(cr, 0, -6);
  p.Stroke(gold, 3);
  // The belt takes half the bob, being halfway between the moving shoulders and the still hem.
  cairo_move_to(cr, -17, -26 + b * 0.5);
  cairo_curve_to(cr, -6, -23, 6, -23, 17, -26 + b * 0.5);
  p.Stroke(gold, 4);
  // Wand arm raised to the right, star at its tip.
  Limb(p, 12, -44 + b, 26, -38 + b, 6, robe);
  cairo_move_to(cr, 27, -36 + b);
  cairo_line_to(cr, 33, -62 + b);
  Band(p, ArtHex(0x8A5A32), 2.5);
  p.Glow(33, -64 + b, 12, P::Alpha(ArtHex(0xFFF3A0), 0.7f));
  // The star turns by a fifth of a circle per cycle. With five points it then looks the same as at
  // the start, so the loop shows no jump.
  p.StarPath(33, -64 + b, 7.5, 3.2, 5, t * TAU / 5);
  p.FillOutlined(gold, 1.8);
  p.EllipsePath(24, -37 + b, 4.5, 4.5);
  p.FillOutlined(P::SKIN, 1.8);
  // Head: round face, brown hair, golden crown.
  const double hy = -68 + b;
  // Everything on the head is placed from hy, which already contains the bob; a new part should
  // use it too, or it will slip against the face.
  p.EllipsePath(0, hy, 17, 16);
  p.FillOutlined(P::SKIN);
  cairo_move_to(cr, -17, hy - 1);
  cairo_curve_to(cr, -18, hy - 20, 18, hy - 20, 17, hy - 1);
  cairo_curve_to(cr, 10, hy - 8, -4, hy - 10, -17, hy - 1);
  cairo_close_path(cr);
  p.FillOutlined(ArtHex(0x7A4A24), 2);
  cairo_move_to(cr, -12, hy - 13);
  cairo_line_to(cr, -13, hy - 27);
  cairo_line_to(cr, -6, hy - 20);
  cairo_line_to(cr, 0, hy - 30);
  cairo_line_to(cr, 6, hy - 20);
  cairo_line_to(cr, 13, hy - 27);
  cairo_line_to(cr, 12, hy - 13);
  cairo_close_path(cr);
  p.FillOutlined(gold, 2);
  p.EllipsePath(0, hy - 18, 2.5, 2.5);
  p.Fill(ArtHex(0xE2504A));
  // The eyes at -6 and 7 and the mouth at 1 are off centre to the right, which turns the face
  // slightly towards the wand.
  Eye(p, -6, hy + 2, 3.6, 0.3, 0.1);
  Eye(p, 7, hy + 2, 3.6, 0.3, 0.1);
  Smile(p, 1, hy + 9, 7, 3, 1.8);
  p.EllipsePath(-11, hy + 8, 3, 2);
  p.Fill(P::Alpha(ArtHex(0xFF8A8A), 0.5f));
  p.EllipsePath(13, hy + 8, 3, 2);
  p.Fill(P::Alpha(ArtHex(0xFF8A8A), 0.5f));
}

// One body serves both rats: kissy changes the colours of fur and nose and swaps the tooth for
// lips and a bow. The pose is the same for both, which is why their rows in Kinds can share
// canvas, offsets and ice box.
void PaintRat(Painter& p, double t, bool kissy) {
  cairo_t* cr = p.Cr();
  const double b = std::sin(t * TAU) * 1.2;
  const double tail = std::sin(t * TAU + 1) * 4;
  const Color fur = kissy ? ArtHex(0xEE9CCB) : ArtHex(0x9C8877);
  const Color pink = ArtHex(0xF6A6B2);
  // Tail curling up behind.
  cairo_move_to(cr, -18, -8);
  // The tail's root at (-18, -8) is fixed and the far points move, so it swings from the body.
  // Being drawn before the body, its root is covered.
  cairo_curve_to(cr, -34, -6, -38, -22 + tail, -30, -30 + tail);
  Band(p, pink, 3);
  // Feet and body.
  p.EllipsePath(-10, -2, 6, 3);
  p.FillOutlined(pink, 1.8);
  p.EllipsePath(10, -2, 6, 3);
  p.FillOutlined(pink, 1.8);
  Blob(p, -2, -15 + b * 0.5, 21, 14 + b * 0.3, fur);
  p.EllipsePath(0, -10 + b * 0.5, 11, 7);
  p.Fill(P::Lighter(fur, 0.35f));
  // Head to the right with big round ears.
  const double hx = 15, hy = -26 + b;
  p.EllipsePath(hx - 8, hy - 12, 8, 8);
  p.FillOutlined(fur, 2);
  p.EllipsePath(hx - 8, hy - 12, 4.5, 4.5);
  p.Fill(pink);
  p.EllipsePath(hx + 6, hy - 13, 8, 8);
  p.FillOutlined(fur, 2);
  p.EllipsePath(hx + 6, hy - 13, 4.5, 4.5);
  p.Fill(pink);
  cairo_move_to(cr, hx - 12, hy - 4);
  cairo_curve_to(cr, hx - 12, hy - 14, hx + 10, hy - 12, hx + 16, hy + 2);
  cairo_curve_to(cr, hx + 10, hy + 8, hx - 8, hy + 10, hx - 12, hy - 4);
  cairo_close_path(cr);
  p.FillOutlined(fur);
  p.EllipsePath(hx + 16, hy + 1, 3.2, 2.8);
  p.FillOutlined(kissy ? ArtHex(0xE2384E) : pink, 1.5);
  Eye(p, hx + 3, hy - 3, 3.6, 0.35, 0);
  // Whiskers.
  for (int i = -1; i <= 1; ++i) {
    // The three whiskers are collected in one path and stroked once after the loop. Separate
    // strokes at 0.6 opacity would add up to a darker spot at their common start.
    cairo_move_to(cr, hx + 12, hy + 3);
    cairo_line_to(cr, hx + 22, hy + 3 + i * 3.5);
  }
  p.Stroke(P::Alpha(INK, 0.6f), 1.1);
  if (kissy) {
    // A bow and puckered lips: this one kisses.
    p.HeartPath(hx + 19, hy + 6, 7);
    p.FillOutlined(ArtHex(0xE2384E), 1.5);
    // The bow's two loops are triangles meeting at (hx - 6, hy - 19). They are filled together,
    // and the knot painted afterwards hides the meeting point.
    cairo_move_to(cr, hx - 6, hy - 19);
    cairo_line_to(cr, hx - 14, hy - 25);
    cairo_line_to(cr, hx - 14, hy - 14);
    cairo_close_path(cr);
    cairo_move_to(cr, hx - 6, hy - 19);
    cairo_line_to(cr, hx + 2, hy - 26);
    cairo_line_to(cr, hx + 3, hy - 15);
    cairo_close_path(cr);
    p.FillOutlined(ArtHex(0xE2384E), 1.6);
    p.EllipsePath(hx - 6, hy - 19, 3, 3);
    p.FillOutlined(ArtHex(0xFF6F8A), 1.4);
  } else {
    // A little front tooth.
    cairo_rectangle(cr, hx + 10, hy + 5, 3, 4);
    p.FillOutlined(WHITE, 1);
  }
}

// The weight comes from what stays still: the legs and the torso's lower edge do not use b, the
// belly and fists take half of it, and the shoulders and head take all of it. The body heaves
// while it stands firm.
void PaintBrute(Painter& p, double t) {
  cairo_t* cr = p.Cr();
  const double b = std::sin(t * TAU) * 2;
  const Color skin = ArtHex(0x8E67C0), belly = ArtHex(0xC6A6E6), horn = ArtHex(0xF1E6C8);
  // Stumpy legs planted wide: this one does not budge.
  p.RoundRectPath(-36, -24, 24, 24, 9);
  p.FillOutlined(P::Darker(skin, 0.15f));
  p.RoundRectPath(12, -24, 24, 24, 9);
  p.FillOutlined(P::Darker(skin, 0.15f));
  // Huge torso.
  cairo_move_to(cr, -48, -30);
  cairo_curve_to(cr, -56, -80 + b, -34, -112 + b, 0, -112 + b);
  cairo_curve_to(cr, 34, -112 + b, 56, -80 + b, 48, -30);
  cairo_curve_to(cr, 30, -14, -30, -14, -48, -30);
  cairo_close_path(cr);
  p.FillRadial(-16, -86 + b, 90, P::Lighter(skin, 0.2f), P::Darker(skin, 0.15f));
  p.SoftStroke(P::OUTLINE, 3);
  p.EllipsePath(0, -46 + b * 0.5, 28, 22);
  p.Fill(P::Alpha(belly, 0.8f));
  // Arms hanging to giant fists.
  Limb(p, -44, -80 + b, -54, -40 + b * 0.5, 16, skin);
  Limb(p, 44, -80 + b, 54, -40 + b * 0.5, 16, skin);
  Blob(p, -56, -34 + b * 0.5, 15, 14, P::Darker(skin, 0.05f), 3);
  Blob(p, 56, -34 + b * 0.5, 15, 14, P::Darker(skin, 0.05f), 3);
  // Small head sunk between the shoulders, with horns.
  const double hy = -98 + b;
  // With s as -1 and then 1, multiplying the x values by s mirrors the horn. The other loops of
  // this form draw their left and right parts in the same way, so an x without s would fall on one
  // side twice.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, s * 14, hy - 10);
    cairo_curve_to(cr, s * 26, hy - 16, s * 30, hy - 30, s * 24, hy - 40);
    cairo_curve_to(cr, s * 20, hy - 28, s * 16, hy - 22, s * 6, hy - 18);
    cairo_close_path(cr);
    p.FillOutlined(horn, 2.2);
  }
  p.EllipsePath(0, hy, 20, 16);
  p.FillOutlined(skin, 2.5);
  // The inner ends are 4 pixels lower than the outer ones, which makes the brows a scowl.
  cairo_move_to(cr, -14, hy - 8);
  cairo_line_to(cr, -3, hy - 4);
  cairo_move_to(cr, 14, hy - 8);
  cairo_line_to(cr, 3, hy - 4);
  p.Stroke(INK, 3);
  // The opposite lookX signs turn both eyes inward, towards the viewer's side of the middle.
  Eye(p, -7, hy - 1, 3.5, 0.1, 0.2);
  Eye(p, 7, hy - 1, 3.5, -0.1, 0.2);
  cairo_move_to(cr, -9, hy + 9);
  cairo_line_to(cr, 9, hy + 9);
  p.Stroke(INK, 2.5);
  // Two separate triangles in one path, standing up from the mouth line. They need no closing
  // line, because cairo closes open subpaths when it fills.
  cairo_move_to(cr, -7, hy + 9);
  cairo_line_to(cr, -5, hy + 4);
  cairo_line_to(cr, -3, hy + 9);
  cairo_move_to(cr, 7, hy + 9);
  cairo_line_to(cr, 5, hy + 4);
  cairo_line_to(cr, 3, hy + 9);
  p.Fill(WHITE);
}

// The tail and legs are painted before the tunic, and the arms before the head, so that the joints
// are hidden under the next part.
void PaintFoxy(Painter& p, double t) {
  cairo_t* cr = p.Cr();
  const double b = std::sin(t * TAU) * 1.5;
  const double tw = std::sin(t * TAU + 0.6) * 5;
  const Color fur = ArtHex(0xF08A2E), cream = ArtHex(0xFFF1DC), dark = ArtHex(0x5A3A2A);
  // The big brush of a tail.
  cairo_move_to(cr, -8, -20);
  // Only the outer points carry tw; the two at the hips are fixed, so the brush swings about its
  // root by up to 5 pixels.
  cairo_curve_to(cr, -40 + tw, -20, -48 + tw, -56, -26 + tw, -66);
  cairo_curve_to(cr, -30 + tw, -44, -18, -34, -6, -30);
  cairo_close_path(cr);
  p.FillOutlined(fur);
  // All points of the pale tip carry the full tw, so it moves as one piece with the end of the
  // tail.
  cairo_move_to(cr, -26 + tw, -66);
  cairo_curve_to(cr, -36 + tw, -60, -38 + tw, -54, -36 + tw, -50);
  cairo_curve_to(cr, -30 + tw, -54, -28 + tw, -58, -26 + tw, -66);
  cairo_close_path(cr);
  p.Fill(cream);
  // Legs, body in a little tunic.
  Limb(p, -6, -26, -8, -4, 6, dark);
  Limb(p, 8, -26, 10, -4, 6, dark);
  cairo_move_to(cr, -14, -60 + b);
  cairo_curve_to(cr, -20, -44, -20, -30, -16, -22);
  cairo_line_to(cr, 18, -22);
  cairo_curve_to(cr, 22, -30, 20, -46, 14, -60 + b);
  cairo_close_path(cr);
  p.FillVertical(ArtHex(0x4FA35A), ArtHex(0x2F7A3C), -60, -22);
  p.SoftStroke(P::OUTLINE, 2.5);
  // Arm raised holding a rock, ready to throw.
  Limb(p, 12, -54 + b, 26, -74 + b, 6, fur);
  // The rock is painted over the end of the arm at (26, -74), which lies inside this ellipse, so
  // it hides the place where the line stops.
  p.EllipsePath(28, -82 + b, 11, 9);
  p.FillRadial(24, -86 + b, 14, ArtHex(0xB8B2A6), ArtHex(0x6F6A62));
  p.SoftStroke(P::OUTLINE, 2.2);
  Limb(p, -12, -54 + b, -18, -38 + b, 6, fur);
  // Head: pointed ears, white muzzle.
  const double hy = -74 + b;
  for (int s = -1; s <= 1; s += 2) {
    // The ears come before the head shape, which then covers their lower edges.
    cairo_move_to(cr, s * 4, hy - 12);
    cairo_line_to(cr, s * 16, hy - 32);
    cairo_line_to(cr, s * 18, hy - 8);
    cairo_close_path(cr);
    p.FillOutlined(fur, 2.2);
    cairo_move_to(cr, s * 8, hy - 13);
    cairo_line_to(cr, s * 15, hy - 26);
    cairo_line_to(cr, s * 15, hy - 11);
    cairo_close_path(cr);
    p.Fill(dark);
  }
  cairo_move_to(cr, -19, hy - 4);
  cairo_curve_to(cr, -18, hy - 18, 18, hy - 18, 19, hy - 4);
  cairo_curve_to(cr, 16, hy + 6, 8, hy + 14, 0, hy + 16);
  cairo_curve_to(cr, -8, hy + 14, -16, hy + 6, -19, hy - 4);
  cairo_close_path(cr);
  p.FillOutlined(fur);
  cairo_move_to(cr, -11, hy + 3);
  cairo_curve_to(cr, -6, hy - 1, 6, hy - 1, 11, hy + 3);
  cairo_curve_to(cr, 8, hy + 11, 3, hy + 15, 0, hy + 15);
  cairo_curve_to(cr, -3, hy + 15, -8, hy + 11, -11, hy + 3);
  cairo_close_path(cr);
  p.Fill(cream);
  p.EllipsePath(0, hy + 6, 3, 2.2);
  p.Fill(INK);
  Eye(p, -7, hy - 4, 3.4, 0.3, 0);
  Eye(p, 7, hy - 4, 3.4, 0.3, 0);
}

// Two poses of one creature. The flat one is complete in its own branch and returns; the upright
// one below shares just the colour with it.
void PaintSlime(Painter& p, double t, bool flat) {
  cairo_t* cr = p.Cr();
  const Color goo = ArtHex(0x35CDB8);
  if (flat) {
    // A springy puddle: flattened, eyes still peeking.
    const double w = 40 + std::sin(t * TAU) * 1.5;
    // The width swings between 38.5 and 41.5 while the height stays at 10, so the puddle spreads
    // and gathers without leaving the ground.
    p.EllipsePath(0, -6, w, 10);
    p.FillRadial(-10, -10, 50, P::Lighter(goo, 0.3f), P::Darker(goo, 0.15f));
    p.SoftStroke(P::OUTLINE, 2.5);
    cairo_move_to(cr, -26, -6);
    cairo_curve_to(cr, -10, -1, 10, -1, 26, -6);
    p.Stroke(P::Alpha(P::Darker(goo, 0.35f), 0.6f), 2.5);
    Shine(p, -18, -11, 8, 2.5);
    Eye(p, -7, -10, 3.4, 0, -0.2);
    Eye(p, 8, -10, 3.4, 0, -0.2);
    return;
  }
  const double sq = std::sin(t * TAU);
  // Width and height move against each other so that the body seems to keep its volume: sq 1 gives
  // 32.5 by 35, sq -1 gives 27.5 by 41, both close to the 30 by 38 at rest.
  const double w = 30 + sq * 2.5, h = 38 - sq * 3;
  cairo_move_to(cr, -w, -2);
  cairo_curve_to(cr, -w - 4, -h * 0.7, -w * 0.5, -h, 0, -h);
  cairo_curve_to(cr, w * 0.5, -h, w + 4, -h * 0.7, w, -2);
  cairo_curve_to(cr, w * 0.5, 2, -w * 0.5, 2, -w, -2);
  cairo_close_path(cr);
  p.FillRadial(-w * 0.35, -h * 0.7, h * 1.4, P::Lighter(goo, 0.35f), P::Darker(goo, 0.15f));
  p.SoftStroke(P::OUTLINE, 2.5);
  // Highlights, eyes and mouth take their height as a share of h, so they follow the squash. With
  // fixed heights they would slide over the body.
  Shine(p, -w * 0.45, -h * 0.72, 6, 9);
  Shine(p, -w * 0.2, -h * 0.9, 3, 3);
  // A bubble floating inside.
  p.EllipsePath(w * 0.4, -h * 0.3 - sq * 3, 3.5, 3.5);
  // The bubble moves against the squash: it is at -13.5 when the body is lowest and at about -9.3
  // when it is tallest.
  p.Stroke(P::Alpha(WHITE, 0.6f), 1.5);
  Eye(p, -8, -h * 0.5, 4.5, 0.1, 0.1);
  Eye(p, 10, -h * 0.5, 4.5, 0.1, 0.1);
  Smile(p, 1, -h * 0.3, 10, 4);
}

// Purple and yellow trade sides from part to part: legs against shoes, arms, hat points against
// their bells. Keep the pairs crossed when changing a colour.
void PaintTrickster(Painter& p, double t) {
  cairo_t* cr = p.Cr();
  const double b = std::sin(t * TAU) * 2;
  const double bell = std::sin(t * TAU + 1.2) * 3;
  const Color purple = ArtHex(0x8C52D6), yellow = ArtHex(0xF6C945);
  // Thin legs with curled shoes.
  Limb(p, -6, -34, -8, -6, 5, yellow);
  Limb(p, 6, -34, 8, -6, 5, purple);
  cairo_move_to(cr, -14, -3);
  cairo_curve_to(cr, -12, -8, -4, -8, -3, -3);
  cairo_curve_to(cr, -6, 0, -12, 0, -14, -3);
  p.FillOutlined(purple, 2);
  cairo_move_to(cr, 14, -3);
  cairo_curve_to(cr, 12, -8, 4, -8, 3, -3);
  cairo_curve_to(cr, 6, 0, 12, 0, 14, -3);
  p.FillOutlined(yellow, 2);
  // Diamond-patterned tunic.
  cairo_move_to(cr, -16, -70 + b);
  cairo_line_to(cr, 16, -70 + b);
  cairo_line_to(cr, 20, -32);
  cairo_line_to(cr, -20, -32);
  cairo_close_path(cr);
  p.FillOutlined(purple);
  for (int i = 0; i < 3; ++i) {
    // The diamonds stand at x -12, 0 and 12 and are 10 wide, leaving gaps of 2 pixels. They take
    // half the bob, since the tunic's top moves and its hem does not.
    const double x = -12 + i * 12, y = -50 + b * 0.5;
    cairo_move_to(cr, x, y - 9);
    cairo_line_to(cr, x + 5, y);
    cairo_line_to(cr, x, y + 9);
    cairo_line_to(cr, x - 5, y);
    cairo_close_path(cr);
    p.Fill(yellow);
  }
  // Ruffled collar.
  for (int i = 0; i < 5; ++i) {
    // The centres are 8 apart and the radius is 6, so neighbours overlap and the ruffle covers the
    // tunic's upper edge without gaps.
    p.EllipsePath(-16 + i * 8, -70 + b, 6, 4.5);
    p.FillOutlined(WHITE, 1.6);
  }
  Limb(p, -16, -64 + b, -28, -46 + b, 5, purple);
  Limb(p, 16, -64 + b, 28, -74 + b, 5, yellow);
  // Face with a sly grin and a domino mask.
  const double hy = -86 + b;
  p.EllipsePath(0, hy, 15, 15);
  p.FillOutlined(ArtHex(0xF7E6D4));
  // Two-pointed jester hat with bells: the silhouette that gives him away.
  cairo_move_to(cr, -15, hy - 5);
  // Adding bell on the left and taking it away on the right moves both points inward together: at
  // 3 they stand at -33 and 33. The two bells further down repeat these tip coordinates, so a
  // change here must be made there as well.
  cairo_curve_to(cr, -20, hy - 22, -34, hy - 26, -36 + bell, hy - 14);
  cairo_curve_to(cr, -24, hy - 20, -12, hy - 16, 0, hy - 12);
  cairo_close_path(cr);
  p.FillOutlined(purple, 2.2);
  cairo_move_to(cr, 15, hy - 5);
  cairo_curve_to(cr, 20, hy - 26, 30, hy - 34, 36 - bell, hy - 26);
  cairo_curve_to(cr, 24, hy - 24, 12, hy - 18, 0, hy - 12);
  cairo_close_path(cr);
  p.FillOutlined(yellow, 2.2);
  // The hat's brim goes on after both points to cover the edge where they meet the forehead.
  cairo_move_to(cr, -15, hy - 5);
  cairo_curve_to(cr, -6, hy - 14, 6, hy - 14, 15, hy - 5);
  cairo_curve_to(cr, 6, hy - 10, -6, hy - 10, -15, hy - 5);
  p.FillOutlined(purple, 2);
  p.EllipsePath(-36 + bell, hy - 14, 4, 4);
  p.FillOutlined(yellow, 1.6);
  p.EllipsePath(36 - bell, hy - 26, 4, 4);
  p.FillOutlined(purple, 1.6);
  cairo_move_to(cr, -13, hy - 2);
  cairo_curve_to(cr, -6, hy - 6, 6, hy - 6, 13, hy - 2);
  cairo_curve_to(cr, 10, hy + 4, -10, hy + 4, -13, hy - 2);
  p.Fill(ArtHex(0x2B1E3A));
  p.EllipsePath(-6, hy - 1, 2.2, 2);
  p.Fill(yellow);
  p.EllipsePath(6, hy - 1, 2.2, 2);
  p.Fill(yellow);
  cairo_move_to(cr, -7, hy + 6);
  cairo_curve_to(cr, -3, hy + 11, 5, hy + 11, 9, hy + 4);
  p.Stroke(INK, 2);
}

// The charging pose keeps the shapes and changes the mood: half the bob, a lean of 10 degrees,
// puffs behind and a glowing eye in place of the plain one.
void PaintTroggle(Painter& p, double t, bool charging) {
  cairo_t* cr = p.Cr();
  const double b = std::sin(t * TAU) * (charging ? 1 : 2);
  const double lean = charging ? 10 : 0;
  const Color hide = ArtHex(0x6F8596), dark = ArtHex(0x4A5A68), horn = ArtHex(0xF4EBD3);
  if (charging) {
    // Steam and dust: it is about to run.
    for (int i = 0; i < 3; ++i) {
      // Three puffs share one motion, a third of a cycle apart: at t = 0.5 their phases are 0.5,
      // 0.83 and 0.17. A puff drifts, grows and fades to nothing as its phase nears 1, so its jump
      // back to the start is not seen.
      const double ph = std::fmod(t + i / 3.0, 1.0);
      p.EllipsePath(-50 - ph * 14, -10 - ph * 10, 7 + ph * 6, 6 + ph * 5);
      p.Fill(P::Alpha(ArtHex(0xE8E2D0), 0.7f * float(1 - ph)));
    }
  }
  // Four short legs: a heavy, low animal-troll.
  for (int i = 0; i < 2; ++i) {
    const double x = -30 + i * 44;
    p.RoundRectPath(x, -26, 20, 26, 8);
    p.FillOutlined(dark);
  }
  // The legs are already drawn, so the turn leaves them planted. Body, plates and head turn about
  // (0, -40); with y downwards a positive angle is clockwise, which lowers the head on the right
  // by about 8 pixels when charging. Coordinates from here on are relative to that point, not to
  // the ground.
  cairo_save(cr);
  cairo_translate(cr, 0, -40);
  cairo_rotate(cr, lean * M_PI / 180);
  cairo_move_to(cr, -54, 12);
  cairo_curve_to(cr, -62, -30 + b, -30, -58 + b, 6, -56 + b);
  cairo_curve_to(cr, 44, -54 + b, 60, -26, 56, 6);
  cairo_curve_to(cr, 30, 22, -30, 24, -54, 12);
  cairo_close_path(cr);
  p.FillRadial(-14, -34 + b, 90, P::Lighter(hide, 0.25f), P::Darker(hide, 0.15f));
  p.SoftStroke(P::OUTLINE, 3);
  // Plates along the back.
  for (int i = 0; i < 4; ++i) {
    // The sine lays the plates along the arch of the back: their heights are about -38, -46, -48
    // and -42 before the bob.
    const double x = -40 + i * 16, y = -38 - std::sin(i * 0.9) * 10 + b;
    cairo_move_to(cr, x - 7, y + 6);
    cairo_line_to(cr, x, y - 8);
    cairo_line_to(cr, x + 7, y + 6);
    cairo_close_path(cr);
    p.FillOutlined(dark, 2);
  }
  // Head forward with a great horn and tusks.
  const double hx = 44, hy = -14 + b;
  p.EllipsePath(hx, hy, 22, 18);
  p.FillOutlined(hide, 2.5);
  cairo_move_to(cr, hx + 8, hy - 12);
  cairo_curve_to(cr, hx + 20, hy - 24, hx + 26, hy - 36, hx + 22, hy - 46);
  cairo_curve_to(cr, hx + 32, hy - 34, hx + 30, hy - 16, hx + 20, hy - 6);
  cairo_close_path(cr);
  p.FillOutlined(horn, 2.2);
  cairo_move_to(cr, hx + 14, hy + 8);
  cairo_curve_to(cr, hx + 22, hy + 8, hx + 26, hy + 2, hx + 26, hy - 4);
  cairo_curve_to(cr, hx + 20, hy + 2, hx + 16, hy + 3, hx + 12, hy + 3);
  cairo_close_path(cr);
  p.FillOutlined(horn, 1.8);
  if (charging) {
    GlowEye(p, hx + 6, hy - 6, 3.5, ArtHex(0xFF3A2A));
  } else {
    Eye(p, hx + 6, hy - 6, 3.6, 0.4, 0.1);
  }
  cairo_move_to(cr, hx, hy - 13);
  cairo_line_to(cr, hx + 12, hy - 9);
  p.Stroke(INK, 2.8);
  p.EllipsePath(hx + 17, hy + 1, 2, 2);
  p.Fill(INK);
  // Must match the save above. Without it the restore in PaintBodyOnly would undo this state
  // instead of its own, and the ground translation would leak into what is drawn next.
  cairo_restore(cr);
}

// The cloak hangs from its moving tip to a fixed, ragged hem, so the breath stretches it. The feet
// are painted first and show below the hem.
void PaintCurseKid(Painter& p, double t) {
  cairo_t* cr = p.Cr();
  const double b = std::sin(t * TAU) * 1.5;
  const Color hood = ArtHex(0x4E3C82), hoodDark = ArtHex(0x2C2150);
  const double flick = std::sin(t * TAU * 2) * 1.5;
  p.EllipsePath(-7, -3, 6, 3.5);
  p.FillOutlined(hoodDark, 1.8);
  p.EllipsePath(7, -3, 6, 3.5);
  p.FillOutlined(hoodDark, 1.8);
  // A small cloaked figure with a pointed hood.
  cairo_move_to(cr, 0, -80 + b);
  cairo_curve_to(cr, -14, -70 + b, -26, -40, -24, -6);
  cairo_line_to(cr, -16, -10);
  cairo_line_to(cr, -8, -5);
  cairo_line_to(cr, 0, -10);
  cairo_line_to(cr, 8, -5);
  cairo_line_to(cr, 16, -10);
  cairo_line_to(cr, 24, -6);
  cairo_curve_to(cr, 26, -40, 14, -70 + b, 0, -80 + b);
  cairo_close_path(cr);
  p.FillVertical(hood, hoodDark, -80, -6);
  p.SoftStroke(P::OUTLINE, 2.5);
  // Dark face opening with glowing eyes.
  p.EllipsePath(0, -52 + b, 12, 11);
  // The near-black opening has to be down before the eyes, as their glow is painted onto it.
  p.Fill(ArtHex(0x140E24));
  GlowEye(p, -5, -53 + b, 2.6, ArtHex(0xFFE14A));
  GlowEye(p, 5, -53 + b, 2.6, ArtHex(0xFFE14A));
  // A little cursed lantern with a violet flame.
  Limb(p, 14, -38 + b, 24, -30 + b, 4, hood);
  // Handle, case and flame carry the same b as the end of the arm, which keeps the lantern in the
  // hand.
  cairo_move_to(cr, 26, -30 + b);
  cairo_line_to(cr, 26, -24 + b);
  p.Stroke(INK, 1.6);
  p.RoundRectPath(20, -24 + b, 12, 14, 3);
  p.FillOutlined(ArtHex(0x3A3A4A), 2);
  p.Glow(26, -17 + b, 12, P::Alpha(ArtHex(0xC77CFF), 0.8f));
  p.EllipsePath(26, -17 + b + flick * 0.3, 2.5, 3.5 + flick * 0.5);
  p.Fill(ArtHex(0xF2D8FF));
}

void PaintVargas(Painter& p, double t) {
  cairo_t* cr = p.Cr();
  const double b = std::sin(t * TAU) * 1.6;
  const double flap = std::sin(t * TAU + 0.5) * 3;
  const Color capeOut = ArtHex(0x2D2540), capeIn = ArtHex(0xB62839), skin = ArtHex(0xDCE3EE);
  // The wide cape is the heavy base of his silhouette.
  cairo_move_to(cr, 0, -86 + b);
  // flap is taken off on the left and added on the right, so the cape opens and closes evenly,
  // from 53 to 59 pixels on either side. The inner points of the hem stay where they are.
  cairo_curve_to(cr, -30, -80 + b, -52 - flap, -40, -56 - flap, -4);
  cairo_line_to(cr, -40, -8);
  cairo_line_to(cr, -28, -2);
  cairo_line_to(cr, -14, -8);
  cairo_line_to(cr, 0, -2);
  cairo_line_to(cr, 14, -8);
  cairo_line_to(cr, 28, -2);
  cairo_line_to(cr, 40, -8);
  cairo_line_to(cr, 56 + flap, -4);
  cairo_curve_to(cr, 52 + flap, -40, 30, -80 + b, 0, -86 + b);
  cairo_close_path(cr);
  p.FillOutlined(capeOut, 3);
  // The lining is a narrower copy of the cape inside it, so the dark cape remains as a border
  // round the red.
  cairo_move_to(cr, 0, -78 + b);
  cairo_curve_to(cr, -22, -70 + b, -34, -40, -36, -10);
  cairo_line_to(cr, 36, -10);
  cairo_curve_to(cr, 34, -40, 22, -70 + b, 0, -78 + b);
  cairo_close_path(cr);
  p.FillVertical(capeIn, P::Darker(capeIn, 0.3f), -78, -10);
  // Body in a dark suit with a red vest.
  cairo_move_to(cr, -14, -70 + b);
  cairo_line_to(cr, 14, -70 + b);
  cairo_line_to(cr, 16, -10);
  cairo_line_to(cr, -16, -10);
  cairo_close_path(cr);
  p.FillOutlined(ArtHex(0x1E1A2A), 2.2);
  cairo_move_to(cr, -6, -68 + b);
  cairo_line_to(cr, 6, -68 + b);
  cairo_line_to(cr, 0, -40 + b);
  cairo_close_path(cr);
  p.Fill(WHITE);
  // High collar behind the head.
  for (int s = -1; s <= 1; s += 2) {
    // The collar comes after the suit and before the head: its points stand out beside the face
    // while its inner ends vanish behind it.
    cairo_move_to(cr, s * 6, -72 + b);
    cairo_line_to(cr, s * 30, -102 + b);
    cairo_line_to(cr, s * 16, -76 + b);
    cairo_close_path(cr);
    p.FillOutlined(capeIn, 2.2);
  }
  const double hy = -86 + b;
  p.EllipsePath(0, hy, 13, 15);
  p.FillOutlined(skin);
  // Slicked hair with a widow's peak and a small crown.
  cairo_move_to(cr, -13, hy - 2);
  cairo_curve_to(cr, -14, hy - 18, 14, hy - 18, 13, hy - 2);
  cairo_line_to(cr, 4, hy - 8);
  cairo_line_to(cr, 0, hy - 3);
  cairo_line_to(cr, -4, hy - 8);
  cairo_close_path(cr);
  p.FillOutlined(ArtHex(0x1A1626), 2);
  cairo_move_to(cr, -8, hy - 14);
  cairo_line_to(cr, -9, hy - 24);
  cairo_line_to(cr, -3, hy - 18);
  cairo_line_to(cr, 0, hy - 26);
  cairo_line_to(cr, 3, hy - 18);
  cairo_line_to(cr, 9, hy - 24);
  cairo_line_to(cr, 8, hy - 14);
  cairo_close_path(cr);
  p.FillOutlined(ArtHex(0xF4C93A), 1.8);
  GlowEye(p, -5, hy + 1, 2.4, ArtHex(0xFF3040));
  GlowEye(p, 5, hy + 1, 2.4, ArtHex(0xFF3040));
  cairo_move_to(cr, -5, hy + 8);
  cairo_line_to(cr, 5, hy + 8);
  p.Stroke(INK, 1.8);
  cairo_move_to(cr, -3, hy + 8);
  cairo_line_to(cr, -2, hy + 11);
  cairo_line_to(cr, -1, hy + 8);
  cairo_move_to(cr, 3, hy + 8);
  cairo_line_to(cr, 2, hy + 11);
  cairo_line_to(cr, 1, hy + 8);
  p.Fill(WHITE);
}

void PaintBat(Painter& p, double t) {
  cairo_t* cr = p.Cr();
  // Flapping: the wings sweep up and down; the body bobs against them.
  const double flap = std::sin(t * TAU);
  // The six frames sample flap at 0, 0.87, 0.87, 0, -0.87 and -0.87. At 0.87 the body is at about
  // -61 and the wing tips at -85; at -0.87 they are at about -55 and -39, so the tips travel much
  // further than the body.
  const double y = -58 - flap * 4;
  const Color body = ArtHex(0x5B4A92), wing = ArtHex(0x7A64B8), membrane = ArtHex(0xA58AD8);
  for (int s = -1; s <= 1; s += 2) {
    // The tip is worked out once because the wing's outline and the bone drawn inside it both need
    // it; the bone ends at 0.8 of the way out, within the wing.
    const double tipY = y - 22 * flap - 4, tipX = s * 52;
    cairo_move_to(cr, s * 8, y - 6);
    cairo_curve_to(cr, s * 24, y - 20 - 10 * flap, s * 40, y - 22 - 16 * flap, tipX, tipY);
    cairo_curve_to(cr, s * 44, y + 2 - 6 * flap, s * 40, y + 8, s * 34, y + 6 - 4 * flap);
    cairo_curve_to(cr, s * 30, y + 12, s * 24, y + 10, s * 20, y + 6);
    cairo_curve_to(cr, s * 16, y + 10, s * 12, y + 8, s * 8, y + 4);
    cairo_close_path(cr);
    p.FillVertical(wing, membrane, y - 30, y + 10);
    p.SoftStroke(P::OUTLINE, 2.5);
    cairo_move_to(cr, s * 8, y - 4);
    cairo_line_to(cr, tipX * 0.8, tipY + 4);
    cairo_move_to(cr, s * 8, y - 2);
    cairo_line_to(cr, s * 30, y + 6 - 4 * flap);
    p.Stroke(P::Alpha(P::Darker(wing, 0.4f), 0.7f), 1.6);
  }
  // Painted over the wings, whose roots at 8 pixels from the middle lie inside this body of radius
  // 13.
  Blob(p, 0, y, 13, 14, body);
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, s * 4, y - 10);
    cairo_line_to(cr, s * 11, y - 26);
    cairo_line_to(cr, s * 12, y - 8);
    cairo_close_path(cr);
    p.FillOutlined(body, 2);
  }
  Eye(p, -5, y - 3, 3.6, 0.1, 0.2, ArtHex(0xC2203A));
  Eye(p, 5, y - 3, 3.6, -0.1, 0.2, ArtHex(0xC2203A));
  cairo_move_to(cr, -4, y + 5);
  cairo_line_to(cr, -2, y + 10);
  cairo_line_to(cr, 0, y + 5);
  cairo_line_to(cr, 2, y + 10);
  cairo_line_to(cr, 4, y + 5);
  p.FillOutlined(WHITE, 1.2);
  // Little feet dangling: it is in the air.
  Limb(p, -4, y + 12, -5, y + 18, 2, body);
  // The feet end at y + 18, which is -36 even at the lowest point of the bob. That gap to the
  // ground is what shows the bat as flying.
  Limb(p, 4, y + 12, 5, y + 18, 2, body);
}

void PaintLich(Painter& p, double t) {
  cairo_t* cr = p.Cr();
  // The whole figure hangs from y0, so robe, arms, skull and orb rise and sink together by up to 4
  // pixels; nothing is tied to the ground.
  const double hover = std::sin(t * TAU) * 4;
  const double y0 = -26 + hover;  // bottom of the tattered robe, well above the ground
  const Color robe = ArtHex(0x3A5C78), robeLight = ArtHex(0x5A86A6), bone = ArtHex(0xF0ECDD);
  const Color ice = ArtHex(0x8FF0FF);
  // Robe tapering to ragged wisps: no legs, it floats.
  cairo_move_to(cr, -18, y0 - 72);
  cairo_curve_to(cr, -30, y0 - 50, -30, y0 - 20, -22, y0);
  for (int i = 0; i < 5; ++i) {
    // Five steps of 8.8 cover the hem from -22 to 22. The notches fall at -17.6, -8.8, 0, 8.8 and
    // 17.6, with a tip 4.4 after each, so the last tip is at 22, where the robe's right side
    // begins. Adding i inside the sine moves the notches one after another, and the loop still
    // closes.
    const double x = -22 + (i + 0.5) * 8.8;
    cairo_line_to(cr, x, y0 - 10 + std::sin(t * TAU + i) * 2);
    cairo_line_to(cr, x + 4.4, y0 + (i % 2 ? 4 : 8));
  }
  cairo_curve_to(cr, 30, y0 - 20, 30, y0 - 50, 18, y0 - 72);
  cairo_close_path(cr);
  // The lower colour is slightly see-through, so the robe thins out towards its wisps.
  p.FillVertical(robeLight, P::Alpha(robe, 0.85f), y0 - 72, y0);
  p.SoftStroke(P::OUTLINE, 2.5);
  // Bony arm holding up an icy orb.
  Limb(p, 16, y0 - 60, 30, y0 - 72, 4, bone);
  p.Glow(34, y0 - 80, 18, P::Alpha(ice, 0.7f));
  p.EllipsePath(34, y0 - 80, 8, 8);
  p.FillRadial(31, y0 - 83, 10, WHITE, ice);
  p.SoftStroke(P::OUTLINE, 2);
  Limb(p, -16, y0 - 60, -24, y0 - 44, 4, bone);
  // Hood with a skull inside.
  const double hy = y0 - 82;
  cairo_move_to(cr, 0, hy - 22);
  cairo_curve_to(cr, -22, hy - 20, -24, hy + 6, -16, hy + 14);
  cairo_line_to(cr, 16, hy + 14);
  cairo_curve_to(cr, 24, hy + 6, 22, hy - 20, 0, hy - 22);
  cairo_close_path(cr);
  p.FillOutlined(robe, 2.5);
  p.EllipsePath(0, hy, 11, 12);
  p.FillOutlined(bone, 2);
  p.EllipsePath(-4.5, hy - 1, 3.5, 4);
  p.Fill(ArtHex(0x102030));
  p.EllipsePath(4.5, hy - 1, 3.5, 4);
  p.Fill(ArtHex(0x102030));
  // These glows are small enough to leave a dark ring of the socket visible round them.
  GlowEye(p, -4.5, hy - 1, 1.6, ice);
  GlowEye(p, 4.5, hy - 1, 1.6, ice);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, i * 2.5, hy + 7);
    cairo_line_to(cr, i * 2.5, hy + 10);
  }
  p.Stroke(INK, 1.2);
  // Drifting frost motes.
  for (int i = 0; i < 3; ++i) {
    const double ph = std::fmod(t + i / 3.0, 1.0);
    // A mote climbs 40 pixels during its phase and fades as it goes, reaching full transparency
    // where it would jump back down.
    p.StarPath(-26 + i * 22, y0 - 10 - ph * 40, 3, 1.2, 4);
    p.Fill(P::Alpha(WHITE, float(1 - ph)));
  }
}

// Both squids share pose and timing; cinder picks the colours and adds the flame crest and embers
// at the end. Both use canvases of one size in Kinds.
void PaintSquid(Painter& p, double t, bool cinder) {
  cairo_t* cr = p.Cr();
  const double hover = std::sin(t * TAU) * 4;
  const double y = -60 + hover;  // centre of the mantle, high above the ground
  const Color body = cinder ? ArtHex(0xE4532B) : ArtHex(0xA455C8);
  const Color belly = cinder ? ArtHex(0xFFB347) : ArtHex(0xE1A8F2);
  // Tentacles trailing below, waving.
  for (int i = 0; i < 5; ++i) {
    // The 1.3 step in phase makes the wave pass from one tentacle to the next. They end 40 pixels
    // below y, still 16 or more above the ground, and the mantle painted later covers their upper
    // ends.
    const double x = -14 + i * 7;
    const double w = std::sin(t * TAU + i * 1.3) * 5;
    cairo_move_to(cr, x, y + 8);
    cairo_curve_to(cr, x + w, y + 20, x - w, y + 30, x + w * 0.5, y + 40);
    Band(p, i % 2 ? belly : body, 4);
  }
  // Little bat wings: it flies.
  const double f = std::sin(t * TAU * 2) * 6;
  for (int s = -1; s <= 1; s += 2) {
    // f runs at twice the pace of the hover, so the wings beat two times per cycle. The six frames
    // give f about 0, 5.2, -5.2, 0, 5.2 and -5.2.
    cairo_move_to(cr, s * 14, y - 4);
    cairo_line_to(cr, s * 34, y - 16 - f);
    cairo_line_to(cr, s * 30, y - 2 - f * 0.5);
    cairo_line_to(cr, s * 24, y + 2);
    cairo_close_path(cr);
    p.FillOutlined(P::Darker(body, 0.15f), 2);
  }
  // Mantle with demon horns.
  cairo_move_to(cr, -18, y + 8);
  cairo_curve_to(cr, -24, y - 14, -12, y - 36, 0, y - 38);
  cairo_curve_to(cr, 12, y - 36, 24, y - 14, 18, y + 8);
  cairo_curve_to(cr, 8, y + 12, -8, y + 12, -18, y + 8);
  cairo_close_path(cr);
  p.FillRadial(-6, y - 22, 40, P::Lighter(body, 0.3f), P::Darker(body, 0.1f));
  p.SoftStroke(P::OUTLINE, 2.5);
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, s * 8, y - 32);
    cairo_curve_to(cr, s * 12, y - 42, s * 16, y - 46, s * 20, y - 46);
    cairo_curve_to(cr, s * 16, y - 40, s * 15, y - 34, s * 13, y - 28);
    cairo_close_path(cr);
    p.FillOutlined(cinder ? ArtHex(0x3A2020) : ArtHex(0x3C2448), 1.8);
  }
  Eye(p, -7, y - 8, 4, 0.1, 0.2, cinder ? ArtHex(0xB01E10) : INK);
  Eye(p, 7, y - 8, 4, -0.1, 0.2, cinder ? ArtHex(0xB01E10) : INK);
  Shine(p, -9, y - 24, 4, 6, 0.4f);
  if (cinder) {
    // Embers and a flame crest: it trails fire.
    const double fl = std::sin(t * TAU * 2) * 2;
    // The flame's base stays 34 pixels above the mantle's centre and its tip alone flickers. The
    // brighter core is drawn inside it afterwards, with the same fl so that both tips move
    // together.
    cairo_move_to(cr, -7, y - 34);
    cairo_curve_to(cr, -8, y - 46, -2, y - 50 - fl, 0, y - 58 - fl);
    cairo_curve_to(cr, 4, y - 50, 9, y - 44, 7, y - 34);
    cairo_close_path(cr);
    p.FillOutlined(P::FIRE_MID, 2);
    cairo_move_to(cr, -3, y - 35);
    cairo_curve_to(cr, -3, y - 42, 0, y - 46 - fl, 1, y - 50 - fl);
    cairo_curve_to(cr, 3, y - 44, 4, y - 40, 3, y - 35);
    cairo_close_path(cr);
    p.Fill(P::FIRE_CORE);
    for (int i = 0; i < 3; ++i) {
      const double ph = std::fmod(t + i / 3.0, 1.0);
      // The embers use the staggered phase too: they rise 24 pixels and are gone by the time they
      // start again.
      p.EllipsePath(-12 + i * 12, y - 40 - ph * 24, 2, 2);
      p.Fill(P::Alpha(P::FIRE_CORE, float(1 - ph)));
    }
  }
}

// The waterline is y = -6. Mantle, tentacles and ripples all meet it there and the bob moves just
// what stands above it, so the body seems to rise and sink in still water.
void PaintWaterSquid(Painter& p, double t) {
  cairo_t* cr = p.Cr();
  const double b = std::sin(t * TAU) * 3;
  const Color body = ArtHex(0x2FC4A4), belly = ArtHex(0xA9F2DE);
  // Below the waterline only a dark, wavering shape shows.
  p.EllipsePath(0, -6, 34, 10);
  p.Fill(P::Alpha(ArtHex(0x0A3C6A), 0.45f));
  // Tentacles rising out of the water on both sides.
  for (int s = -1; s <= 1; s += 2) {
    // Putting s into the angle sets the two tentacles 2 radians apart, so they do not wave as
    // mirror images.
    const double w = std::sin(t * TAU + s) * 4;
    cairo_move_to(cr, s * 20, -6);
    cairo_curve_to(cr, s * 34, -18 + w, s * 36, -34, s * 26 + w, -40);
    Band(p, body, 5);
  }
  // Mantle poking up out of the water.
  cairo_move_to(cr, -18, -6);
  cairo_curve_to(cr, -22, -28 + b, -10, -48 + b, 0, -50 + b);
  cairo_curve_to(cr, 10, -48 + b, 22, -28 + b, 18, -6);
  cairo_close_path(cr);
  p.FillRadial(-6, -34 + b, 40, P::Lighter(body, 0.3f), P::Darker(body, 0.15f));
  p.SoftStroke(P::OUTLINE, 2.5);
  p.EllipsePath(0, -16 + b * 0.5, 10, 6);
  p.Fill(P::Alpha(belly, 0.7f));
  Eye(p, -7, -28 + b, 4, 0, 0.2);
  Eye(p, 7, -28 + b, 4, 0, 0.2);
  Shine(p, -8, -40 + b, 3.5, 5, 0.45f);
  // Ripples round its middle: it lives in the water.
  const double r = std::fmod(t, 1.0);
  // This ring widens from 30 to 40 while it fades out, so it can start again unseen. The steady
  // foam lines after it are painted over the mantle's foot and make the water pass in front of the
  // body.
  p.EllipsePath(0, -6, 30 + r * 10, 7 + r * 3);
  p.Stroke(P::Alpha(P::FOAM, 0.9f * float(1 - r)), 2.5);
  p.EllipsePath(0, -6, 24, 6);
  p.Stroke(P::Alpha(P::FOAM, 0.95f), 3);
  cairo_move_to(cr, -26, -6);
  cairo_curve_to(cr, -10, -2, 10, -2, 26, -6);
  p.Stroke(P::Alpha(P::FOAM, 0.8f), 2);
}

// The stone itself never uses t; the glint at the end is the one thing that differs between
// frames.
void PaintPillar(Painter& p, double t) {
  cairo_t* cr = p.Cr();
  const Color stone = P::STONE, dark = P::STONE_DARK;
  // Base, shaft and capital of a ruined castle column.
  p.RoundRectPath(-30, -18, 60, 18, 4);
  p.FillVertical(stone, dark, -18, 0);
  p.SoftStroke(P::OUTLINE, 2.5);
  cairo_rectangle(cr, -22, -112, 44, 96);
  p.FillVertical(P::Lighter(stone, 0.15f), dark, -112, -16);
  p.SoftStroke(P::OUTLINE, 2.5);
  for (int i = -1; i <= 1; ++i) {
    // The three grooves are one path with one stroke after the loop, and are drawn before the
    // capital and the moss.
    cairo_move_to(cr, i * 11, -108);
    cairo_line_to(cr, i * 11, -20);
  }
  p.Stroke(P::Alpha(P::Darker(dark, 0.3f), 0.45f), 2);
  p.RoundRectPath(-30, -126, 60, 16, 4);
  p.FillVertical(P::Lighter(stone, 0.2f), stone, -126, -110);
  p.SoftStroke(P::OUTLINE, 2.5);
  // A crack and moss.
  cairo_move_to(cr, 8, -90);
  cairo_line_to(cr, 2, -78);
  cairo_line_to(cr, 9, -66);
  cairo_line_to(cr, 4, -56);
  p.Stroke(P::Alpha(INK, 0.6f), 1.8);
  cairo_move_to(cr, -22, -30);
  cairo_curve_to(cr, -16, -40, -8, -36, -6, -18);
  cairo_line_to(cr, -22, -18);
  cairo_close_path(cr);
  p.Fill(P::Alpha(P::GRASS_DARK, 0.85f));
  p.EllipsePath(-14, -120, 10, 4);
  p.Fill(P::Alpha(P::GRASS_DARK, 0.8f));
  // A glint that runs down the stone.
  const double gy = -112 + std::fmod(t, 1.0) * 96;
  // In the four frames the glint starts at -112, -88, -64 and -40, then jumps back to the top.
  cairo_move_to(cr, -16, gy);
  cairo_line_to(cr, -12, gy + 10);
  p.Stroke(P::Alpha(WHITE, 0.5f), 3);
}

// The phase is unnamed because the marker does not move. It is reached through the frozen pictures
// registered at the end of Add.
void PaintReference(Painter& p, double) {
  // A marker, not a creature: a hex ring with a cross on the ground point.
  p.HexPath(0, -20, 40, 46);
  p.Stroke(ArtHex(0xFF3CC8), 3);
  cairo_move_to(p.Cr(), -10, -20);
  cairo_line_to(p.Cr(), 10, -20);
  cairo_move_to(p.Cr(), 0, -30);
  cairo_line_to(p.Cr(), 0, -10);
  p.Stroke(ArtHex(0xFF3CC8), 2);
}

// --- the kinds and their layout ---

struct Kind {
  // Kinds fills this struct by position, so the order of the fields is part of the table: a field
  // put in before paint would shift the values of the rows. The fields after paint keep their
  // defaults in the rows and are set by name afterwards.
  std::string anim;     // idle strip
  std::string frozen;   // the name after "frozen_" / "frozen_cracked_", empty for none
  int frames = 4;
  int ticks = 7;
  int w = 96, h = 96;   // canvas
  // Offset and shadow count y upwards, unlike the drawing coordinates; PivotOf turns the sign
  // round.
  Vec2 offset;          // the kind's sprite offset, world units
  Vec2 shadow{-0.036f, -0.216f};
  // The body's extent above its ground point (for the ice block), in pixels: x, y, w, h.
  double bx = -30, by = -80, bw = 60, bh = 80;
  std::function<void(Painter&, double t)> paint;
  bool hasShadow = true;
  // The ice box above is given at scale 1, and PaintFrozen multiplies it by this value.
  double scale = 1;  // drawing scale about the ground point
};

// The rim reaches 6 pixels beyond the body, so feet standing on the ground point need this room
// below them or the canvas edge would cut the rim off.
constexpr double GROUND_MARGIN = 8;  // pixels kept under the ground point

// Finds the pivot for which the ground point lies at shadow minus offset from it, so a picture
// moved by offset has its feet on the shadow. For welko, cx is 48 and gy is 112, so px is 48 +
// 0.226 PPU and py is 112 - 1.416 PPU. The result is a share of the canvas, with y counted from
// the bottom edge.
Vec2 PivotOf(const Kind& k) {
  const double cx = k.w / 2.0, gy = k.h - GROUND_MARGIN;
  const double px = cx + (k.offset.x - k.shadow.x) * G::PPU;
  const double py = gy + (k.shadow.y - k.offset.y) * G::PPU;
  return {float(px / k.w), float((k.h - py) / k.h)};
}

// Moves the origin to the ground point for the paint functions. The translation comes before the
// scale, so a smaller body shrinks towards its feet: at 0.85 the brute's top goes from 112 to
// about 95 pixels up, while y = 0 stays on the ground line.
void PaintBodyOnly(Painter& p, const Kind& k, double t) {
  cairo_save(p.Cr());
  cairo_translate(p.Cr(), k.w / 2.0, k.h - GROUND_MARGIN);
  cairo_scale(p.Cr(), k.scale, k.scale);
  k.paint(p, t);
  cairo_restore(p.Cr());
}

// At 720p an actor is a couple of dozen pixels tall on green grass or blue water: a light rim
// round its dark outline keeps it apart from both. The hero's rim is gold, with a gold ring at
// his feet, so that he is found at a glance among the monsters. Pillars are scenery: no rim.
constexpr double RIM_PIXELS = 6;
// Both opacities are applied once to the finished rim, not to the single stamps, so overlapping
// stamps do not grow brighter.
constexpr double RIM_ALPHA = 0.6;
constexpr double HERO_RIM_ALPHA = 0.9;

// The look depends on the anim name: renaming the hero or the pillar in Kinds without changing
// these tests would alter how they are drawn. Copies made for other poses keep the name of their
// base kind and are treated like it.
void PaintBody(Painter& p, const Kind& k, double t) {
  if (k.anim == "castle_pillar") {
    PaintBodyOnly(p, k, t);
    return;
  }
  const bool hero = k.anim == "welko";
  cairo_t* cr = p.Cr();
  if (hero) {
    // The ring is drawn outside PaintBodyOnly, so it needs canvas coordinates. It is stroked
    // twice, dark at 7 and gold at 3.5, which leaves 1.75 pixels of dark edge on both sides. The
    // stroke clears the path, hence the second EllipsePath.
    p.EllipsePath(k.w / 2.0, k.h - GROUND_MARGIN - 2, 38, 12);
    p.SetColor(ArtHex(0x5A3A00, 0.55f));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    p.EllipsePath(k.w / 2.0, k.h - GROUND_MARGIN - 2, 38, 12);
    p.SetColor(ArtHex(0xFFD54A, 0.95f));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  // The body is caught as a picture first, because it is needed twice: as the stamp for the rim
  // and then as itself on top. Drawn straight to the canvas, it would end up underneath the rim.
  cairo_push_group(cr);
  PaintBodyOnly(p, k, t);
  cairo_pattern_t* body = cairo_pop_group(cr);
  // The rim: the body's silhouette stamped round it, painted under the body.
  cairo_push_group(cr);
  p.SetColor(hero ? ArtHex(0xFFE27A, 1) : ArtHex(0xFFFFFF, 1));
  for (int i = 0; i < 12; ++i) {
    // Twelve steps of 30 degrees at 6 pixels put neighbouring stamps about 3 pixels apart, close
    // enough to merge into one even border.
    const double a = i * M_PI / 6;
    cairo_save(cr);
    cairo_translate(cr, RIM_PIXELS * std::cos(a), RIM_PIXELS * std::sin(a));
    // The mask uses the body's opacity alone and takes the colour from the current source, which
    // turns the body into a flat silhouette. The translation before it shifts the stamp.
    cairo_mask(cr, body);
    cairo_restore(cr);
  }
  cairo_pattern_t* rim = cairo_pop_group(cr);
  cairo_set_source(cr, rim);
  cairo_paint_with_alpha(cr, hero ? HERO_RIM_ALPHA : RIM_ALPHA);
  cairo_set_source(cr, body);
  cairo_paint(cr);
  // cairo_pop_group gives its pattern to the caller, so both must be released here or each drawn
  // frame would leak two pictures.
  cairo_pattern_destroy(rim);
  cairo_pattern_destroy(body);
}

// A body caught in a block of ice: tinted cold, wrapped in a faceted translucent crystal.
void PaintFrozen(Painter& p, const Kind& k, bool cracked) {
  // Uses phase 0, so the frozen pose equals the first idle frame, rim included. The ice comes
  // after the body and is translucent, so the body shows through.
  cairo_t* cr = p.Cr();
  cairo_push_group(cr);
  PaintBody(p, k, 0);
  cairo_pattern_t* body = cairo_pop_group(cr);
  cairo_set_source(cr, body);
  cairo_paint(cr);
  // Masking with the body limits the blue tint to the figure; painting it plainly would colour the
  // whole canvas.
  p.SetColor(ArtHex(0x7FD4FF, 0.45f));
  cairo_mask(cr, body);
  cairo_pattern_destroy(body);

  cairo_save(cr);
  // The origin moves to the ground point but the scale is not applied. The box is multiplied by
  // hand instead, so the padding and line widths are the same for large and small kinds.
  cairo_translate(cr, k.w / 2.0, k.h - GROUND_MARGIN);
  const double pad = 7;
  // For welko the block runs from -37 to 43 across and starts at -107. For brute, at scale 0.85,
  // the left side is -72 * 0.85 - 7, which is -68.2.
  const double x0 = k.bx * k.scale - pad, x1 = (k.bx + k.bw) * k.scale + pad, y0 = k.by * k.scale - pad;
  // The bottom follows the box but goes no lower than 3 pixels under the ground point. A grounded
  // box that ends at 0 gives 3; the bat's ends at -32 and gives -29, so its block hangs in the
  // air.
  const double y1 = std::min((k.by + k.bh) * k.scale + 3, 3.0);
  // A quarter of the width takes over for blocks narrower than 56, so that the two cut corners
  // cannot meet.
  const double cut = std::min(14.0, (x1 - x0) / 4);
  // An octagon whose upper corners are cut by the full amount and the lower ones by half, which
  // gives the block a broader foot.
  cairo_move_to(cr, x0 + cut, y0);
  cairo_line_to(cr, x1 - cut, y0);
  cairo_line_to(cr, x1, y0 + cut);
  cairo_line_to(cr, x1, y1 - cut * 0.5);
  cairo_line_to(cr, x1 - cut * 0.5, y1);
  cairo_line_to(cr, x0 + cut * 0.5, y1);
  cairo_line_to(cr, x0, y1 - cut * 0.5);
  cairo_line_to(cr, x0, y0 + cut);
  cairo_close_path(cr);
  p.FillVertical(ArtHex(0xE8FAFF, 0.34f), ArtHex(0x9BDDF5, 0.24f), y0, y1);
  p.SoftStroke(ArtHex(0x2F7FB0, 0.9f), 2.5);
  // Facet lines and glints.
  cairo_move_to(cr, x0 + cut, y0);
  cairo_line_to(cr, x0 + cut * 1.6, y0 + cut);
  cairo_line_to(cr, x1 - cut * 1.6, y0 + cut);
  cairo_line_to(cr, x1 - cut, y0);
  cairo_move_to(cr, x0 + cut * 1.6, y0 + cut);
  cairo_line_to(cr, x0, y0 + cut);
  cairo_move_to(cr, x1 - cut * 1.6, y0 + cut);
  cairo_line_to(cr, x1, y0 + cut);
  p.Stroke(ArtHex(0xFFFFFF, 0.65f), 1.6);
  cairo_move_to(cr, x0 + 6, y0 + cut + 8);
  cairo_line_to(cr, x0 + 6, y0 + cut + 8 + (y1 - y0) * 0.3);
  p.Stroke(ArtHex(0xFFFFFF, 0.8f), 3.5);
  if (cracked) {
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    // The crack runs from side to side through the centre, and three branches start from its inner
    // corners. Measuring from the block's own edges and centre fits it to each kind's size.
    cairo_move_to(cr, x0 + 2, my - 6);
    cairo_line_to(cr, mx - 10, my - 2);
    cairo_line_to(cr, mx, my + 8);
    cairo_line_to(cr, mx + 12, my + 2);
    cairo_line_to(cr, x1 - 2, my + 10);
    cairo_move_to(cr, mx - 10, my - 2);
    cairo_line_to(cr, mx - 4, y0 + 4);
    cairo_move_to(cr, mx, my + 8);
    cairo_line_to(cr, mx - 6, y1 - 2);
    cairo_move_to(cr, mx + 12, my + 2);
    cairo_line_to(cr, mx + 20, y0 + cut + 2);
    p.Stroke(ArtHex(0x164A70, 0.9f), 2.2);
    // A chipped-off corner.
    cairo_move_to(cr, x1 - cut, y0);
    cairo_line_to(cr, x1, y0 + cut);
    cairo_line_to(cr, x1 - cut * 0.8, y0 + cut * 0.9);
    cairo_close_path(cr);
    // This operator erases by the source's opacity and ignores its colour, so the black never
    // shows: 0.8 leaves a fifth of what was there. The normal operator has to come back
    // afterwards, or later drawing would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    p.Fill(ArtHex(0x000000, 0.8f));
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_restore(cr);
}

// Builds a fresh table on every call, so callers may keep or change their copy. Drawing scale and
// shadow are filled in by name after the rows, which means that a new kind gets scale 1 and a
// shadow unless it is listed there.
std::vector<Kind> Kinds() {
  std::vector<Kind> k;
  auto add = [&](Kind kind) { k.push_back(std::move(kind)); };
  // Read a row as: strip name, frozen name, frames, ticks, canvas width and height, offset,
  // shadow, the four ice box values, painter. This one has 4 frames of 96 by 120 and a box from
  // (-30, -100), 66 wide and 100 high.
  add({"welko", "Welko", 4, 7, 96, 120, {0.19f, 1.2f}, {-0.036f, -0.216f}, -30, -100, 66, 100,
       [](Painter& p, double t) { PaintWelko(p, t); }});
  add({"kissyrat", "", 4, 10, 112, 80, {0.01f, 0.39f}, {-0.036f, -0.216f}, -40, -48, 80, 48,
       [](Painter& p, double t) { PaintRat(p, t, true); }});
  add({"rat", "Rat", 4, 10, 112, 80, {0.01f, 0.39f}, {-0.036f, -0.216f}, -40, -48, 80, 48,
       [](Painter& p, double t) { PaintRat(p, t, false); }});
  add({"brute", "Brute", 4, 8, 160, 140, {-0.55f, 2.34f}, {0.06f, -0.301f}, -72, -140, 144, 140,
       [](Painter& p, double t) { PaintBrute(p, t); }});
  add({"foxy", "Foxy", 4, 6, 120, 124, {-0.44f, 2.2f}, {0.034f, -0.265f}, -40, -106, 80, 106,
       [](Painter& p, double t) { PaintFoxy(p, t); }});
  add({"Slime_not_flat", "Slime", 4, 10, 96, 72, {0.05f, -0.01f}, {-0.036f, -0.216f}, -36, -44, 72, 44,
       [](Painter& p, double t) { PaintSlime(p, t, false); }});
  add({"trickster", "Trickster", 4, 8, 104, 128, {0.0f, 2.34f}, {0.008f, -0.284f}, -40, -116, 80, 116,
       [](Painter& p, double t) { PaintTrickster(p, t); }});
  add({"troggle", "Troggle", 4, 8, 176, 120, {-0.84f, 2.43f}, {0.149f, -0.331f}, -66, -104, 148, 104,
       [](Painter& p, double t) { PaintTroggle(p, t, false); }});
  add({"cursekid", "CurseKid", 4, 8, 88, 100, {0.0f, 2.0f}, {0.0f, -0.25f}, -28, -84, 62, 84,
       [](Painter& p, double t) { PaintCurseKid(p, t); }});
  add({"lordvargas", "LordVargas", 4, 6, 136, 140, {0.03f, 1.71f}, {0.008f, -0.216f}, -58, -120, 116, 120,
       [](Painter& p, double t) { PaintVargas(p, t); }});
  // The box starts at -96 and is 64 high, so it ends 32 pixels above the ground; the ice then
  // surrounds the flying body instead of reaching the floor.
  add({"bat", "Bat", 6, 6, 128, 112, {0.91f, 1.91f}, {-0.11f, -0.216f}, -52, -96, 104, 64,
       [](Painter& p, double t) { PaintBat(p, t); }});
  add({"lich", "Lich", 6, 8, 104, 144, {0.0f, 2.0f}, {0.006f, -0.216f}, -34, -134, 84, 110,
       [](Painter& p, double t) { PaintLich(p, t); }});
  add({"squid", "demonsquid", 6, 6, 96, 132, {0.22f, 1.85f}, {-0.036f, -0.216f}, -36, -112, 72, 92,
       [](Painter& p, double t) { PaintSquid(p, t, false); }});
  add({"cindersquid", "", 6, 6, 96, 132, {0.22f, 1.85f}, {-0.036f, -0.216f}, -36, -112, 72, 92,
       [](Painter& p, double t) { PaintSquid(p, t, true); }});
  add({"watersquid", "WaterSquid", 4, 8, 96, 80, {0.04f, 0.59f}, {-0.036f, -0.216f}, -38, -54, 76, 54,
       [](Painter& p, double t) { PaintWaterSquid(p, t); }});
  add({"castle_pillar", "Pillar", 4, 7, 80, 144, {0.0f, 0.39f}, {-0.036f, -0.216f}, -32, -128, 64, 128,
       [](Painter& p, double t) { PaintPillar(p, t); }});
  // The two big heavies are drawn a little smaller so that they keep to about one tile.
  for (Kind& kind : k)
    if (kind.anim == "brute" || kind.anim == "troggle") kind.scale = 0.85;
  // The small ground kinds, the slime, the water squid and the pillar cast no shadow of their own.
  for (Kind& kind : k)
    kind.hasShadow = !(kind.anim == "kissyrat" || kind.anim == "rat" || kind.anim == "Slime_not_flat" ||
                       kind.anim == "watersquid" || kind.anim == "castle_pillar");
  return k;
}
}  // namespace

// Gives one entry per row of Kinds, keyed by the idle strip's name. The flat slime, the charging
// troggle and the reference marker are made in Add and have no entry here.
std::vector<ActorArt::Layout> ActorArt::Layouts() {
  std::vector<Layout> out;
  for (const Kind& k : Kinds()) out.push_back({k.anim, k.offset, k.shadow, k.hasShadow});
  return out;
}

// The lambdas capture their Kind by value because the table is a temporary that is gone after the
// loop; a reference would be left dangling if the catalog draws later.
void ActorArt::Add(ArtCatalog& c) {
  for (const Kind& k : Kinds()) {
    const Vec2 pivot = PivotOf(k);
    // Frame f becomes f / frames, so four frames give 0, 0.25, 0.5 and 0.75. Phase 1 is left out
    // as it equals phase 0 and would show one pose twice. The cast matters: dividing whole numbers
    // would give 0 for every frame.
    c.AddStrip(k.anim, k.frames, k.ticks, k.w, k.h, pivot, G::ACTOR_PPU,
               [k](Painter& p, int f) { PaintBody(p, k, double(f) / k.frames); });
    // The ice pictures take the same canvas and pivot as the strip, so swapping one for the other
    // does not move the actor.
    if (!k.frozen.empty()) {
      c.AddSprite("frozen_" + k.frozen, k.w, k.h, pivot, G::ACTOR_PPU, [k](Painter& p) { PaintFrozen(p, k, false); });
      c.AddSprite("frozen_cracked_" + k.frozen, k.w, k.h, pivot, G::ACTOR_PPU,
                  [k](Painter& p) { PaintFrozen(p, k, true); });
    }
    if (k.anim == "Slime_not_flat") {
      // A copy with another painter keeps the canvas, scale and name of its base, so the same
      // pivot fits. The 4 in AddStrip and the 4.0 in the lambda belong together; change both or
      // the cycle will not close.
      Kind flat = k;
      flat.paint = [](Painter& p, double t) { PaintSlime(p, t, true); };
      c.AddStrip("Slime_flat", 4, 10, k.w, k.h, pivot, G::ACTOR_PPU,
                 [flat](Painter& p, int f) { PaintBody(p, flat, f / 4.0); });
    }
    if (k.anim == "troggle") {
      // Made like the flat slime, and the copy brings the 0.85 scale along. The strip has 4 ticks
      // where the idle one has 8.
      Kind charge = k;
      charge.paint = [](Painter& p, double t) { PaintTroggle(p, t, true); };
      c.AddStrip("troggleCharge", 4, 4, k.w, k.h, pivot, G::ACTOR_PPU,
                 [charge](Painter& p, int f) { PaintBody(p, charge, f / 4.0); });
    }
  }

  // The reference marker's body and its frozen pictures, for completeness of the kind table.
  Kind ref{"", "Reference", 1, 7, 96, 96, {0, 0}, {-0.036f, -0.216f}, -24, -48, 48, 48,
           [](Painter& p, double t) { PaintReference(p, t); }};
  // The marker is not in Kinds, so it gets these two ice pictures but no strip of its own.
  c.AddSprite("frozen_Reference", ref.w, ref.h, PivotOf(ref), G::ACTOR_PPU,
              [ref](Painter& p) { PaintFrozen(p, ref, false); });
  c.AddSprite("frozen_cracked_Reference", ref.w, ref.h, PivotOf(ref), G::ACTOR_PPU,
              [ref](Painter& p) { PaintFrozen(p, ref, true); });

  // The ground shadow under every actor that has one, shown at scale 1.
  c.AddSprite("actor_shadow", 96, 40, {0.5f, 0.5f}, G::PPU, [](Painter& p) { p.SoftShadow(48, 20, 44, 16, 1.2f); });
  // Smokey flavour: savoury puffs curling up round the actor, shown at scale 1.
  c.AddSprite("smokey_flavor", 96, 112, {0.5f, 0.3f}, G::PPU, [](Painter& p) {
    // Seven puffs go from y 98 up to 20, swaying up to 22 pixels to either side. The radius cycles
    // in threes while shrinking slowly: 8, 10.6, 13.2, then 6.8, 9.4, 12, and 5.6 at the top.
    // Higher puffs are painted over lower ones.
    for (int i = 0; i < 7; ++i) {
      const double x = 48 + std::sin(i * 1.7) * 22, y = 98 - i * 13;
      const double r = 8 + (i % 3) * 3 - i * 0.4;
      p.EllipsePath(x, y, r, r * 0.9);
      p.FillRadial(x - r * 0.3, y - r * 0.4, r * 1.4, ArtHex(0xEDE4D8, 0.85f), ArtHex(0xA89888, 0.7f));
      p.SoftStroke(ArtHex(0x5A4A40, 0.45f), 1.8);
    }
  });
}
