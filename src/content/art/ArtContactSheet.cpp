/*
 * Draws painted pictures onto one large canvas and saves it as a PNG, either as a labelled grid or
 * as a small patch of the board. The grid is planned in full before anything is drawn, because the
 * number of rows sets the canvas height. The board preview works in world units and leaves the
 * conversion to pixels to World and Place. Both get their images from ArtLibrary::Paint, which
 * leaves the engine's sprite registry untouched.
 */
#include "content/art/ArtContactSheet.h"

#include <algorithm>

#include "content/art/ActorArt.h"
#include "content/art/ArtLibrary.h"
#include "content/art/ArtPalette.h"
#include "content/art/Painter.h"

namespace {
constexpr int CELL_W = 176;
constexpr int CELL_H = 200;
constexpr int LABEL_H = 18;

struct Item {
  std::string label;
  std::string sprite;
};
}  // namespace

bool ArtContactSheet::Write(const std::string& path, const std::vector<std::string>& names, bool allFrames,
                            int columns) {
  // The names are copied because an empty list is filled in from the catalogue.
  std::vector<std::string> wanted = names;
  if (wanted.empty()) {
    for (const ArtEntry& e : ArtLibrary::Catalog().Entries()) wanted.push_back(e.name);
  }
  // Rows of items: a strip shown with all its frames starts a row of its own.
  std::vector<std::vector<Item>> rows(1);
  for (const std::string& n : wanted) {
    const std::vector<std::string> frames = ArtLibrary::StripFrames(n);
    if (frames.empty()) {
      // Names the catalogue does not know are skipped and leave no gap in the grid.
      if (!ArtLibrary::Has(n)) continue;
      // A full row is closed just before the next item goes in. This needs columns to be at least
      // 1, as does the canvas width further down.
      if (int(rows.back().size()) >= columns) rows.emplace_back();
      rows.back().push_back({n, n});
    } else if (allFrames) {
      // With 8 columns, a strip of 10 frames takes a row of 8 and a row of 2, and only its first
      // frame carries the label with the count.
      if (!rows.back().empty()) rows.emplace_back();
      for (int i = 0; i < int(frames.size()); ++i) {
        if (int(rows.back().size()) >= columns) rows.emplace_back();
        rows.back().push_back({i == 0 ? n + " (" + std::to_string(frames.size()) + ")" : "", frames[i]});
      }
      // Keeps the next picture out of the strip's last row. If nothing follows, this row stays
      // empty and is dropped after the loop.
      rows.emplace_back();
    } else {
      if (int(rows.back().size()) >= columns) rows.emplace_back();
      rows.back().push_back({n + " x" + std::to_string(frames.size()), frames[0]});
    }
  }
  if (rows.back().empty()) rows.pop_back();
  // When no wanted name was known, the result is false and no file is written.
  if (rows.empty()) return false;

  Painter sheet(columns * CELL_W, int(rows.size()) * CELL_H);
  cairo_t* cr = sheet.Cr();
  sheet.SetColor(ArtPalette::SKY);
  cairo_paint(cr);
  for (int r = 0; r < int(rows.size()); ++r) {
    for (int col = 0; col < int(rows[r].size()); ++col) {
      const Item& it = rows[r][col];
      const double x0 = col * CELL_W, y0 = r * CELL_H;
      cairo_rectangle(cr, x0 + 2, y0 + 2, CELL_W - 4, CELL_H - 4);
      sheet.SetColor(ArtPalette::Alpha(ArtPalette::Hex(0xFFFFFF), 0.08f));
      cairo_fill(cr);
      const Image img = ArtLibrary::Paint(it.sprite);
      if (!img.Empty()) {
        const double room_w = CELL_W - 8, room_h = CELL_H - LABEL_H - 8;
        // The room is 168 by 174 pixels. An image 336 wide is halved, while a small one stays at
        // its own size because 1.0 is among the candidates.
        const double s = std::min({1.0, room_w / img.width, room_h / img.height});
        sheet.DrawImage(img, x0 + (CELL_W - img.width * s) / 2, y0 + 4 + (room_h - img.height * s) / 2, s);
      }
      if (!it.label.empty()) {
        // Long labels shrink in half steps from 11 down to 6; one still too wide at 6 is drawn at
        // that size.
        double size = 11;
        while (size > 6 && sheet.TextWidth(it.label, size) > CELL_W - 6) size -= 0.5;
        sheet.Text(it.label, x0 + CELL_W / 2.0, y0 + CELL_H - LABEL_H / 2.0 - 2, size, ArtPalette::Hex(0xFFFFFF),
                   ArtPalette::OUTLINE, 0);
      }
    }
  }
  return sheet.WritePng(path);
}

namespace {
// Converts world units to sheet pixels at 32 per unit. World y points up and canvas y points down,
// so heights are measured down from maxY, the top edge.
struct World {
  double minX = 0, maxY = 0;
  double SX(double wx) const { return (wx - minX) * 32; }
  double SY(double wy) const { return (maxY - wy) * 32; }
};

// Draws a registered-style picture (pivot, pixels per unit) at a world position and scale.
void Place(Painter& sheet, const World& w, const std::string& name, double wx, double wy, double scale,
           float alpha = 1) {
  const ArtEntry* e = ArtLibrary::Entry(name);
  if (!e) return;
  const Image img = ArtLibrary::Paint(name);
  // Sheet pixels per image pixel. An actor body at 256 pixels per unit and scale 8 gives 32 / 256
  // * 8 = 1, so it is copied at its painted size.
  const double k = 32.0 / e->pixelsPerUnit * scale;
  const double left = w.SX(wx) - e->pivot.x * img.width * k;
  // The pivot counts from the bottom of the image, while the top edge is wanted here, hence 1
  // minus it.
  const double top = w.SY(wy) - (1 - e->pivot.y) * img.height * k;
  // Drawing into a group first lets the alpha apply to the finished picture as a whole.
  cairo_push_group(sheet.Cr());
  sheet.DrawImage(img, left, top, k);
  cairo_pop_group_to_source(sheet.Cr());
  cairo_paint_with_alpha(sheet.Cr(), alpha);
}
}  // namespace

bool ArtContactSheet::WriteBoardPreview(const std::string& path) {
  const std::vector<ActorArt::Layout> kinds = ActorArt::Layouts();
  const int cols = 6, rows = 3;
  // Odd rows sit half a hex to the right, as a patch of the board's grid does.
  auto cellX = [](int x, int y) { return 4.0 * (x + (y % 2) / 2.0); };
  // Rows of pointy-top hexes are three quarters of a hex height apart: 4.55 * 0.75 = 3.4125.
  auto cellY = [](int y) { return 3.4125 * y; };
  World w;
  w.minX = cellX(0, 0) - 3;
  w.maxY = cellY(rows - 1) + 5;
  const double maxX = cellX(cols - 1, rows - 1) + 3, minY = cellY(0) - 4;
  Painter sheet(int((maxX - w.minX) * 32), int((w.maxY - minY) * 32));
  sheet.SetColor(ArtPalette::SKY);
  cairo_paint(sheet.Cr());
  // Rows further up the screen are drawn first, as the cells' drawing orders do.
  for (int y = rows - 1; y >= 0; --y) {
    for (int x = 0; x < cols; ++x) {
      const int index = y * cols + x;
      const double cx = cellX(x, y), cy = cellY(y);
      // The squid's place gets no tile, so it sits on the bare sea colour.
      const bool water = index < int(kinds.size()) && kinds[index].anim == "watersquid";
      if (!water) {
        const bool edge = y == 0;
        Place(sheet, w, edge ? "castle_edge_tile" : "castle_floor", cx, cy + (edge ? -0.46 : -0.2), 1);
        if (index == 3) Place(sheet, w, "castle_powertile_active", cx, cy, 1);
      }
    }
    // Bodies wait until the whole row of tiles is down; otherwise the next tile to the right could
    // cover part of a body.
    for (int x = 0; x < cols; ++x) {
      const int index = y * cols + x;
      if (index >= int(kinds.size())) continue;
      const double cx = cellX(x, y), cy = cellY(y);
      const ActorArt::Layout& k = kinds[index];
      if (k.hasShadow) Place(sheet, w, "actor_shadow", cx + k.shadow.x, cy + k.shadow.y, 1);
      // The layout's anim must name a catalogued strip, because StripFrames returns an empty list
      // for other names and front() needs an element.
      Place(sheet, w, ArtLibrary::StripFrames(k.anim).front(), cx + k.offset.x, cy + k.offset.y, 8);
    }
  }
  return sheet.WritePng(path);
}
