#include "content/art/ArtContactSheet.h"

#include <algorithm>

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
  std::vector<std::string> wanted = names;
  if (wanted.empty()) {
    for (const ArtEntry& e : ArtLibrary::Catalog().Entries()) wanted.push_back(e.name);
  }
  // Rows of items: a strip shown with all its frames starts a row of its own.
  std::vector<std::vector<Item>> rows(1);
  for (const std::string& n : wanted) {
    const std::vector<std::string> frames = ArtLibrary::StripFrames(n);
    if (frames.empty()) {
      if (!ArtLibrary::Has(n)) continue;
      if (int(rows.back().size()) >= columns) rows.emplace_back();
      rows.back().push_back({n, n});
    } else if (allFrames) {
      if (!rows.back().empty()) rows.emplace_back();
      for (int i = 0; i < int(frames.size()); ++i) {
        if (int(rows.back().size()) >= columns) rows.emplace_back();
        rows.back().push_back({i == 0 ? n + " (" + std::to_string(frames.size()) + ")" : "", frames[i]});
      }
      rows.emplace_back();
    } else {
      if (int(rows.back().size()) >= columns) rows.emplace_back();
      rows.back().push_back({n + " x" + std::to_string(frames.size()), frames[0]});
    }
  }
  if (rows.back().empty()) rows.pop_back();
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
        const double s = std::min({1.0, room_w / img.width, room_h / img.height});
        sheet.DrawImage(img, x0 + (CELL_W - img.width * s) / 2, y0 + 4 + (room_h - img.height * s) / 2, s);
      }
      if (!it.label.empty()) {
        double size = 11;
        while (size > 6 && sheet.TextWidth(it.label, size) > CELL_W - 6) size -= 0.5;
        sheet.Text(it.label, x0 + CELL_W / 2.0, y0 + CELL_H - LABEL_H / 2.0 - 2, size, ArtPalette::Hex(0xFFFFFF),
                   ArtPalette::OUTLINE, 0);
      }
    }
  }
  return sheet.WritePng(path);
}
