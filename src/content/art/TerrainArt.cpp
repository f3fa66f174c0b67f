#include "content/art/TerrainArt.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "content/art/ArtGeometry.h"
#include "content/art/ArtPalette.h"
#include "content/art/SpellGlyphs.h"
#include "foundation/MarkPalette.h"

using P = ArtPalette;
using G = ArtGeometry;

namespace {
constexpr double W = G::HEX_W, H = G::HEX_H;
// Tops are drawn a little inside the hex so neighbouring tiles read as separate stones.
constexpr double INSET = 3;

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The cliff below the two lower sides of a hex whose top is centred on (cx, cy).
void CliffPath(Painter& p, double cx, double cy, double w, double h, double depth) {
  // The outline follows the hex's two lower sides from left to right, then returns along the same
  // line moved down by `depth`, so the wall is equally tall at every x. The side corners of a
  // pointy hex lie h / 4 below its centre and the lowest corner h / 2 below.
  cairo_t* cr = p.Cr();
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - w / 2, cy + h / 4);
  cairo_line_to(cr, cx, cy + h / 2);
  cairo_line_to(cr, cx + w / 2, cy + h / 4);
  cairo_line_to(cr, cx + w / 2, cy + h / 4 + depth);
  cairo_line_to(cr, cx, cy + h / 2 + depth);
  cairo_line_to(cr, cx - w / 2, cy + h / 4 + depth);
  cairo_close_path(cr);
}

// Tries seven tufts and then four pale dots. A candidate outside its diamond is dropped rather
// than moved, so the number drawn can be lower.
void GrassTufts(Painter& p, double cx, double cy, uint32_t seed) {
  cairo_t* cr = p.Cr();
  for (int i = 0; i < 7; ++i) {
    // Each coordinate uses its own range of noise indices (0-6, 50-56, and 90-93, 120-123 for the
    // dots), so x and y never share a sample.
    const double x = cx + (G::Noise(i, seed) - 0.5) * 80;
    const double y = cy + (G::Noise(i + 50, seed) - 0.5) * 80;
    // Diamond test that keeps tufts away from the slanted sides: an offset of (40, 40) gives 0.73
    // + 0.65 = 1.38 and is skipped, while (20, 20) gives 0.69 and stays.
    if (std::fabs(x - cx) / 55 + std::fabs(y - cy) / 62 > 1) continue;
    cairo_move_to(cr, x - 4, y + 2);
    cairo_line_to(cr, x - 2, y - 4);
    cairo_move_to(cr, x, y + 2);
    cairo_line_to(cr, x + 1, y - 6);
    cairo_move_to(cr, x + 4, y + 2);
    cairo_line_to(cr, x + 4, y - 3);
    p.Stroke(P::Alpha(P::GRASS_DARK, 0.55f), 1.6);
  }
  for (int i = 0; i < 4; ++i) {
    const double x = cx + (G::Noise(i + 90, seed) - 0.5) * 70;
    const double y = cy + (G::Noise(i + 120, seed) - 0.5) * 70;
    if (std::fabs(x - cx) / 50 + std::fabs(y - cy) / 58 > 1) continue;
    p.EllipsePath(x, y, 2.2, 2.2);
    p.Fill(P::Alpha(P::Hex(0xFFF6C0), 0.85f));
  }
}

// A power tile: a small cyan crystal standing in a gold-rimmed hex inlay. No rings and no round
// glow (those read as ripples on the water round the island), and small, since four floor tiles
// in ten carry one.
void PowerCrystal(Painter& p, double cx, double topY, int frame, int frames, float strength, bool edge) {
  const double phase = 2 * M_PI * frame / frames;
  const double bob = std::sin(phase) * 2;
  const Color cyan = P::Hex(0x6FF3FF);
  const Color gold = P::Hex(0xF2C14E);
  cairo_t* cr = p.Cr();
  if (edge) {
    // The glow spills down the cliff face of an edge tile.
    p.RoundRectPath(cx - 18, topY + 66, 36, 10, 5);
    p.Fill(P::Alpha(cyan, 0.22f * strength));
  }
  // The inlay, seen at the tile's slant.
  p.HexPath(cx, topY + 2, 30, 22);
  p.Fill(P::Alpha(P::Hex(0x14453D), 0.55f * strength));
  p.HexPath(cx, topY + 2, 30, 22);
  p.SetColor(P::Alpha(gold, 0.9f * strength));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The crystal, a little above it.
  const double y = topY - 10 + bob;
  p.Glow(cx, y, 18, P::Alpha(cyan, (0.35f + 0.15f * float(std::sin(phase))) * strength));
  cairo_new_path(cr);
  cairo_move_to(cr, cx, y - 15);
  cairo_line_to(cr, cx + 8, y - 3);
  cairo_line_to(cr, cx, y + 9);
  cairo_line_to(cr, cx - 8, y - 3);
  cairo_close_path(cr);
  p.FillVertical(P::Alpha(P::Hex(0xE8FFFF), strength), P::Alpha(P::Hex(0x1FA8C4), strength), y - 15, y + 9);
  p.SoftStroke(P::Alpha(P::OUTLINE, 0.85f * strength), 2);
  // One facet catching the light.
  cairo_new_path(cr);
  cairo_move_to(cr, cx, y - 13);
  cairo_line_to(cr, cx - 5, y - 3);
  cairo_line_to(cr, cx, y - 1);
  cairo_close_path(cr);
  p.Fill(P::Alpha(P::Hex(0xFFFFFF), (0.6f + 0.3f * float(std::sin(phase))) * strength));
}

// One frame of a rune. `rise` lifts the stone off the tile and `strength` scales its opacity; the
// fading strip changes both, the active strip leaves them at 0 and 1.
void RuneStone(Painter& p, const std::string& spell, double cx, double topY, int frame, int frames,
               float strength, double rise, bool edge) {
  const double phase = 2 * M_PI * frame / frames;
  const double y = topY - 22 + std::sin(phase) * 3 - rise;
  const Color c = SpellGlyphs::ColorOf(spell);
  // The shadow is anchored to topY rather than y, so it stays on the tile while the stone bobs and
  // rises.
  p.SoftShadow(cx, topY + 4, 26 - std::sin(phase) * 2, 10, strength);
  if (edge) {
    p.RoundRectPath(cx - 26, topY + 67, 52, 12, 6);
    p.Fill(P::Alpha(c, 0.3f * strength));
  }
  p.Glow(cx, y, 38, P::Alpha(P::Lighter(c, 0.5f), 0.5f * strength));
  // A rounded hex gem in the spell's colour.
  p.HexPath(cx, y, 46, 52);
  // The gradient spans y - 26 to y + 26, the full height of the 52-pixel gem; the two numbers must
  // change together.
  p.FillVertical(P::Alpha(P::Lighter(c, 0.35f), strength), P::Alpha(P::Darker(c, 0.2f), strength), y - 26, y + 26);
  p.SoftStroke(P::Alpha(P::OUTLINE, strength), 2.5);
  p.HexPath(cx, y, 34, 38);
  p.SetColor(P::Alpha(P::Hex(0xFFFFFF), 0.35f * strength));
  cairo_set_line_width(p.Cr(), 2);
  cairo_stroke(p.Cr());
  // SpellGlyphs::Draw takes no opacity, so the glyph is drawn into a group and the finished
  // picture is painted with `strength`. Fading it as one image also keeps overlapping parts from
  // showing through each other. The push and the pop must stay paired.
  cairo_push_group(p.Cr());
  SpellGlyphs::Draw(p, spell, cx, y, 30);
  cairo_pop_group_to_source(p.Cr());
  cairo_paint_with_alpha(p.Cr(), strength);
  // A travelling sparkle.
  const double sx = cx + std::cos(phase) * 20, sy = y - 18 + std::sin(phase * 2) * 4;
  // With x following cos(phase) and y following sin(2 * phase), the sparkle runs along a flat
  // figure of eight, 40 pixels wide and 8 high, once per loop.
  p.StarPath(sx, sy, 6, 2, 4);
  p.Fill(P::Alpha(P::Hex(0xFFFFFF), 0.9f * strength));
}
}  // namespace

void TerrainArt::PaintFloorTop(Painter& p, double cx, double cy, uint32_t seed) {
  p.HexPath(cx, cy, W - INSET * 2, H - INSET * 2);
  p.FillVertical(P::GRASS_LIGHT, P::CELL, cy - H / 2, cy + H / 2);
  p.SoftStroke(P::Alpha(P::UI_BORDER, 0.9f), 2.5);
  // A soft inner rim gives the slab some thickness.
  p.HexPath(cx, cy + 3, W - INSET * 2 - 16, H - INSET * 2 - 18);
  p.SetColor(P::Alpha(P::Hex(0xFFFFFF), 0.12f));
  cairo_set_line_width(p.Cr(), 6);
  cairo_stroke(p.Cr());
  // Tufts come last so that the pale rim does not run across them.
  GrassTufts(p, cx, cy, seed);
}

// Every colour is scaled by `alpha`, including the outlines, so a translucent slab has no solid
// edges left.
void TerrainArt::PaintSlab(Painter& p, double cx, double cy, Color top, Color topLight, Color side,
                           Color sideDark, float alpha) {
  const double w = W - INSET * 2, h = H - INSET * 2;
  CliffPath(p, cx, cy, w, h, G::CLIFF);
  // The gradient starts at the cliff's highest points, the side corners, and ends at its lowest
  // tip, so both walls are shaded alike at the same height.
  p.FillVertical(P::Alpha(side, alpha), P::Alpha(sideDark, alpha), cy + h / 4, cy + h / 2 + G::CLIFF);
  p.SoftStroke(P::Alpha(P::OUTLINE, 0.85f * alpha), 2.5);
  // Layers in the cliff face.
  cairo_t* cr = p.Cr();
  // The line runs parallel to the cliff's edges at 55% of its depth and stops 4 pixels short of
  // both ends, inside the outline.
  cairo_move_to(cr, cx - w / 2 + 4, cy + h / 4 + G::CLIFF * 0.55);
  cairo_line_to(cr, cx, cy + h / 2 + G::CLIFF * 0.55);
  cairo_line_to(cr, cx + w / 2 - 4, cy + h / 4 + G::CLIFF * 0.55);
  p.Stroke(P::Alpha(sideDark, 0.55f * alpha), 2);
  // The top is painted after the cliff so that its outline covers the seam between them.
  p.HexPath(cx, cy, w, h);
  p.FillVertical(P::Alpha(topLight, alpha), P::Alpha(top, alpha), cy - h / 2, cy + h / 2);
  p.SoftStroke(P::Alpha(P::OUTLINE, 0.85f * alpha), 2.5);
}

void TerrainArt::Add(ArtCatalog& c) {
  const Vec2 centre{0.5f, 0.5f};
  const Vec2 overlayPivot{0.5f, G::OVERLAY_PIVOT_Y};

  // The plain cell shape behind everything, and the fog and flash overlay: solid white, tinted.
  c.AddSprite("512hex", G::HEX_W, G::HEX_H, centre, G::PPU, [](Painter& p) {
    p.HexPath(W / 2, H / 2, W, H);
    p.Fill(P::Hex(0xFFFFFF));
  });

  // The visible stand-in for a missing name: loud magenta and black checks with a question mark.
  c.AddSprite("tenvane", 64, 64, centre, G::PPU, [](Painter& p) {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        cairo_rectangle(p.Cr(), x * 16, y * 16, 16, 16);
        p.Fill((x + y) % 2 ? P::Hex(0x000000) : P::PLACEHOLDER);
      }
    p.Text("?", 32, 32, 40, P::Hex(0xFFFFFF), P::Hex(0x000000), 3);
  });

  // The reference marker's body: a cell-sized hex outline with a cross, shown at scale 8.
  c.AddSprite("PointyHexRef", G::HEX_W, G::HEX_H, centre, G::ACTOR_PPU, [](Painter& p) {
    p.HexPath(W / 2, H / 2, W - 4, H - 4);
    p.Fill(P::Alpha(P::PLACEHOLDER, 0.15f));
    p.HexPath(W / 2, H / 2, W - 4, H - 4);
    p.Stroke(P::PLACEHOLDER, 4);
    cairo_move_to(p.Cr(), W / 2 - 16, H / 2);
    cairo_line_to(p.Cr(), W / 2 + 16, H / 2);
    cairo_move_to(p.Cr(), W / 2, H / 2 - 16);
    cairo_line_to(p.Cr(), W / 2, H / 2 + 16);
    p.Stroke(P::PLACEHOLDER, 3);
  });

  c.AddSprite("castle_floor", G::HEX_W, G::HEX_H, centre, G::PPU,
              [](Painter& p) { PaintFloorTop(p, W / 2, H / 2, 17); });

  c.AddSprite("castle_edge_tile", G::HEX_W, G::EDGE_H, centre, G::PPU, [](Painter& p) {
    PaintSlab(p, W / 2, H / 2, P::CELL, P::GRASS_LIGHT, P::EARTH, P::EARTH_DARK);
    PaintFloorTop(p, W / 2, H / 2, 29);
    // Grass hanging over the lip of the cliff.
    cairo_t* cr = p.Cr();
    for (int i = 0; i < 9; ++i) {
      const double t = (i + 0.5) / 9.0;
      const double x = INSET + t * (W - INSET * 2);
      const double y = (x < W / 2 ? H * 0.75 + (x - INSET) / (W / 2 - INSET) * H * 0.25
                                  : H - (x - W / 2) / (W / 2 - INSET) * H * 0.25) - INSET;
      cairo_move_to(cr, x - 4, y - 1);
      cairo_line_to(cr, x, y + 5 + G::Noise(i, 3) * 3);
      cairo_line_to(cr, x + 4, y - 1);
      cairo_close_path(cr);
      p.Fill(P::GRASS_DARK);
    }
  });

  // The shore's reflection in the water under an edge tile.
  c.AddSprite("reflection-normal", G::OVERLAY_W, G::OVERLAY_H, overlayPivot, G::PPU, [](Painter& p) {
    cairo_t* cr = p.Cr();
    const double top = G::OVERLAY_TOP_Y;
    const double y0 = top + H / 2 + G::CLIFF - 4;
    cairo_move_to(cr, INSET, top + H / 4 + G::CLIFF - 2);
    cairo_line_to(cr, W / 2, y0);
    cairo_line_to(cr, W - INSET, top + H / 4 + G::CLIFF - 2);
    cairo_line_to(cr, W - INSET, top + H / 4 + G::CLIFF + 22);
    cairo_line_to(cr, W / 2, y0 + 30);
    cairo_line_to(cr, INSET, top + H / 4 + G::CLIFF + 22);
    cairo_close_path(cr);
    p.FillVertical(P::Alpha(P::EARTH_DARK, 0.45f), P::Alpha(P::EARTH_DARK, 0), y0 - 30, y0 + 30);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
      const double y = y0 + 2 + i * 7, half = 34 - i * 7;
      cairo_move_to(cr, W / 2 - half + (i % 2) * 8, y);
      cairo_line_to(cr, W / 2 + half - (i % 2) * 4, y);
      p.Stroke(P::Alpha(P::FOAM, 0.55f - i * 0.1f), 2.2);
    }
  });

  // Score tiles: where a monster died the water turns into a slab coloured by the kill's points,
  // and marked with one star more for each step up in points, so the colour is never all that
  // tells them apart. The colours are the player's set of marks, read when the slab is painted.
  struct ScoreTile {
    const char* name;
    int stars;  // 0: the cross of a kill worth nothing
    Color MarkPalette::*top;
    Color MarkPalette::*light;
  };
  static const ScoreTile tiles[] = {{"monstertile_x", 0, nullptr, nullptr},
                                    {"monstertile_red", 1, &MarkPalette::scoreLow, &MarkPalette::scoreLowLight},
                                    {"monstertile_blue", 2, &MarkPalette::scoreMid, &MarkPalette::scoreMidLight},
                                    {"monstertile_silver", 3, &MarkPalette::scoreHigh, &MarkPalette::scoreHighLight},
                                    {"monstertile_gold", 4, &MarkPalette::scoreTop, &MarkPalette::scoreTopLight}};
  for (const ScoreTile& t : tiles) {
    c.AddSprite(t.name, G::HEX_W, G::EDGE_H, centre, G::PPU, [&t](Painter& p) {
      const MarkPalette& marks = MarkPalette::Current();
      const Color top = t.top ? marks.*t.top : P::STONE_DARK;
      const Color light = t.light ? marks.*t.light : P::STONE;
      PaintSlab(p, W / 2, H / 2, top, light, P::STONE, P::STONE_DARK);
      cairo_t* cr = p.Cr();
      p.HexPath(W / 2, H / 2, W - 34, H - 38);
      p.SetColor(P::Alpha(P::Hex(0xFFFFFF), 0.3f));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      if (t.stars == 0) {
        cairo_move_to(cr, W / 2 - 18, H / 2 - 18);
        cairo_line_to(cr, W / 2 + 18, H / 2 + 18);
        cairo_move_to(cr, W / 2 + 18, H / 2 - 18);
        cairo_line_to(cr, W / 2 - 18, H / 2 + 18);
        p.SoftStroke(P::Alpha(P::OUTLINE, 0.6f), 7);
        return;
      }
      // One star in the middle, then two side by side, a triangle of three, a diamond of four.
      struct Spot {
        double x, y;
      };
      static const Spot one[] = {{0, 0}};
      static const Spot two[] = {{-17, 0}, {17, 0}};
      static const Spot three[] = {{0, -15}, {-17, 13}, {17, 13}};
      static const Spot four[] = {{0, -20}, {-20, 0}, {20, 0}, {0, 20}};
      const Spot* spots[] = {one, two, three, four};
      const double radius[] = {24, 17, 15, 13};
      for (int i = 0; i < t.stars; ++i) {
        const Spot s = spots[t.stars - 1][i];
        const double r = radius[t.stars - 1];
        p.StarPath(W / 2 + s.x, H / 2 + 2 + s.y, r, r * 0.42, 5);
        p.FillOutlined(P::Lighter(light, 0.45f), 2.5, P::Alpha(P::OUTLINE, 0.75f));
      }
    });
  }

  // Ice floes sit at the edge offset like score tiles, so they cover the cliff too.
  for (int cracked = 0; cracked < 2; ++cracked) {
    const std::string name = cracked ? "icefloe_edgetile_cracked" : "icefloe_edgetile_notcracked";
    c.AddSprite(name, G::HEX_W, G::EDGE_H, centre, G::PPU, [cracked](Painter& p) {
      PaintSlab(p, W / 2, H / 2, P::ICE_MID, P::ICE, P::ICE_DEEP, P::Darker(P::ICE_DEEP, 0.25f), 0.95f);
      cairo_t* cr = p.Cr();
      // Glints across the ice.
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 30 + i * 22, 52 + i * 6);
        cairo_line_to(cr, 48 + i * 22, 40 + i * 6);
        p.Stroke(P::Alpha(P::Hex(0xFFFFFF), 0.85f), 4 - i);
      }
      if (cracked) {
        cairo_move_to(cr, 20, 60);
        cairo_line_to(cr, 44, 70);
        cairo_line_to(cr, 58, 92);
        cairo_line_to(cr, 80, 98);
        cairo_line_to(cr, 110, 88);
        cairo_move_to(cr, 58, 92);
        cairo_line_to(cr, 60, 118);
        cairo_move_to(cr, 44, 70);
        cairo_line_to(cr, 52, 40);
        cairo_line_to(cr, 70, 26);
        cairo_move_to(cr, 80, 98);
        cairo_line_to(cr, 96, 120);
        p.Stroke(P::Alpha(P::Hex(0x1F5E86), 0.85f), 2.2);
        cairo_move_to(cr, 21, 62);
        cairo_line_to(cr, 45, 72);
        cairo_line_to(cr, 59, 94);
        p.Stroke(P::Alpha(P::Hex(0xFFFFFF), 0.7f), 1.2);
      }
    });
  }

  // Power tiles: a crystal in an inlay. They fade out when collected; the last faded
  // frame is empty so the tile looks plain once the strip has run.
  for (int edge = 0; edge < 2; ++edge) {
    const std::string base = edge ? "castle_powertile_edge_" : "castle_powertile_";
    c.AddStrip(base + "active", 8, 8, G::OVERLAY_W, G::OVERLAY_H, overlayPivot, G::PPU,
               [edge](Painter& p, int f) { PowerCrystal(p, W / 2, G::OVERLAY_TOP_Y, f, 8, 1, edge); });
    c.AddStrip(base + "fading", 6, 4, G::OVERLAY_W, G::OVERLAY_H, overlayPivot, G::PPU, [edge](Painter& p, int f) {
      const float s = 1.0f - f / 5.0f;
      if (s <= 0) return;
      p.Glow(W / 2, G::OVERLAY_TOP_Y - 14 - f * 8, 20 + f * 10, P::Alpha(P::Hex(0xBFFFFF), 0.6f * s));
      PowerCrystal(p, W / 2, G::OVERLAY_TOP_Y, 0, 8, s, edge);
    });
  }

  // Runes on the board, one pair of strips per basic spell and tile kind.
  for (const std::string& spell : SpellGlyphs::BasicNames()) {
    for (int edge = 0; edge < 2; ++edge) {
      const std::string base = "candy_" + Lower(spell) + (edge ? "_edgetile" : "");
      c.AddStrip(base + "_active_", 8, 4, G::OVERLAY_W, G::OVERLAY_H, overlayPivot, G::PPU,
                 [spell, edge](Painter& p, int f) { RuneStone(p, spell, W / 2, G::OVERLAY_TOP_Y, f, 8, 1, 0, edge); });
      c.AddStrip(base + "_fading_", 6, 4, G::OVERLAY_W, G::OVERLAY_H, overlayPivot, G::PPU,
                 [spell, edge](Painter& p, int f) {
                   const float s = 1.0f - f / 5.0f;
                   if (s > 0) RuneStone(p, spell, W / 2, G::OVERLAY_TOP_Y, 0, 8, s, f * 9, edge);
                 });
    }
  }
}
