/*
 * Draws a frame by collecting the renderers worth drawing once, sorting them, and walking that
 * list for each camera, which skips the layers it does not see. A sprite becomes one backend call;
 * a label is first laid out into placed lines and then drawn item by item. TextBounds runs the
 * same layout, so it agrees with what is drawn. Camera screen points have y growing upward, so
 * both paths flip it against the screen height.
 */
#include "platform/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/RenderBackend.h"
#include "platform/RichText.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"

namespace {
// Draw zeroes this and the two helpers add one for each backend call, so renderers that are
// skipped do not count.
int gLastDraws = 0;

struct Item {
  Renderer* r;
  size_t seq;
};

void DrawSpriteRenderer(const SpriteRenderer& sr, const Camera& cam, RenderBackend& be, int screenH) {
  // Reading the sprite catches up the animator that drives it, so it is read once and the plain
  // pointer is used from here on.
  const Sprite* sp = sr.sprite;
  if (!sp || sp->texture < 0) return;
  float ppu = cam.PixelsPerUnit();
  Vec3 scale = sr.transform().lossyScale();
  float w = sp->WidthUnits() * std::fabs(scale.x) * ppu;
  float h = sp->HeightUnits() * std::fabs(scale.y) * ppu;
  // A zero scale on either axis also ends here.
  if (w < 0.01f || h < 0.01f) return;
  Vec3 s = cam.WorldToScreenPoint(sr.transform().position());
  // Screen y grows downward in the backend.
  float px = s.x, py = float(screenH) - s.y;
  SpriteDraw d;
  d.texture = sp->texture;
  d.source = sp->source;
  // Sprite pivots count up from the bottom, the backend counts down from the top: with h = 64 and
  // pivot.y = 0.25 the pivot lies 48 pixels below the top edge.
  d.pivot = {sp->pivot.x * w, (1 - sp->pivot.y) * h};
  d.dest = {px - d.pivot.x, py - d.pivot.y, w, h};
  d.angle = -sr.transform().WorldRotationZ();
  // The size used the absolute scale, so a negative scale has to show as a mirror here; together
  // with flipX it cancels out.
  d.flipX = sr.flipX != (scale.x < 0);
  d.flipY = sr.flipY != (scale.y < 0);
  d.tint = sr.color;
  be.DrawSprite(d);
  ++gLastDraws;
}

// A piece that is not broken further: one word with its leading space, or an inline sprite with
// empty text. Sizes are screen pixels.
struct LineItem {
  const RichRun* run;
  std::string text;
  float width = 0;
  float height = 0;
};

struct LaidOutLine {
  std::vector<LineItem> items;
  float x = 0, y = 0, width = 0;
};

// A label broken into lines (wrapped at its width) and placed on the screen: what is drawn and
// what its bounds are come from the same layout.
struct LaidOutText {
  std::vector<RichRun> runs;  // the items point into these
  std::vector<LaidOutLine> lines;
  float px = 0;
};

bool LayOut(const TextLabel& tl, const Camera& cam, RenderBackend& be, int screenH, LaidOutText& out) {
  if (tl.text.empty() || tl.maxVisibleCharacters == 0) return false;
  out.runs = RichText::Parse(tl.text);
  // Must come before any item takes a pointer to a run, since replacing the vector would leave
  // those pointers dangling. A negative limit means no limit.
  if (tl.maxVisibleCharacters > 0) out.runs = RichText::Truncate(out.runs, tl.maxVisibleCharacters);
  float ppu = cam.PixelsPerUnit();
  Vec3 scale = tl.transform().lossyScale();
  float px = tl.fontSize * std::fabs(scale.y) * ppu;
  if (px < 1) return false;
  out.px = px;
  float wrap = tl.wrapWidth > 0 ? tl.wrapWidth * std::fabs(scale.x) * ppu : 0;

  // Break the runs into lines of items (words of text runs, inline sprites).
  std::vector<std::vector<LineItem>> lines(1);
  float lineWidth = 0;
  // Starts a new line when the item would pass the wrap width: with wrap 100 and 80 used, a 30
  // wide item moves down. An item wider than the wrap stays whole, and the lineWidth > 0 test
  // keeps it from leaving an empty line above.
  auto push = [&](LineItem it) {
    if (wrap > 0 && lineWidth > 0 && lineWidth + it.width > wrap) {
      lines.emplace_back();
      lineWidth = 0;
      if (it.run->kind == RichRun::Kind::Text && !it.text.empty() && it.text[0] == ' ') {
        it.text = it.text.substr(1);
        // The measured width included the dropped space, so it is taken again; otherwise centred
        // and right-aligned lines would be off.
        it.width = be.MeasureText(it.text, px * it.run->sizeScale, tl.bold || it.run->bold).x;
      }
    }
    lineWidth += it.width;
    lines.back().push_back(std::move(it));
  };
  for (auto& r : out.runs) {
    if (r.kind == RichRun::Kind::LineBreak) {
      lines.emplace_back();
      lineWidth = 0;
    } else if (r.kind == RichRun::Kind::Sprite) {
      const Sprite* sp = Sprites::Get(r.sprite);
      float sh = px * r.sizeScale;
      // Keeps the sprite's proportions: a 32 by 16 source at height 20 becomes 40 wide. Without a
      // usable sprite the slot is square.
      float sw = sp && sp->source.h > 0 ? sh * sp->source.w / sp->source.h : sh;
      push(LineItem{&r, {}, sw, sh});
    } else {
      // Words keep their leading space so that wrapping can drop it.
      size_t i = 0;
      while (i < r.text.size()) {
        // Searching from i + 1 passes over the word's own leading space, so each round moves
        // forward: "go to it" gives "go", " to" and " it".
        size_t j = r.text.find(' ', i + 1);
        if (j == std::string::npos) j = r.text.size();
        std::string word = r.text.substr(i, j - i);
        Vec2 m = be.MeasureText(word, px * r.sizeScale, tl.bold || r.bold);
        push(LineItem{&r, word, m.x, px * r.sizeScale});
        i = j;
      }
    }
  }
  // Each line is px high whatever the size tags in it say, and empty lines count too.
  float totalH = px * float(lines.size());
  Vec3 anchor = cam.WorldToScreenPoint(tl.transform().position());
  float ax = anchor.x, ay = float(screenH) - anchor.y;
  // Three lines of 20 pixels, middle-aligned at ay = 300, start at 270.
  float top = tl.verticalAlignment == TextVAlign::Top ? ay : tl.verticalAlignment == TextVAlign::Middle ? ay - totalH / 2 : ay - totalH;
  for (size_t li = 0; li < lines.size(); ++li) {
    LaidOutLine line;
    for (auto& it : lines[li]) line.width += it.width;
    line.x = tl.alignment == TextAlign::Left ? ax : tl.alignment == TextAlign::Center ? ax - line.width / 2 : ax - line.width;
    line.y = top + px * float(li);
    line.items = std::move(lines[li]);
    out.lines.push_back(std::move(line));
  }
  return true;
}

void DrawTextLabel(const TextLabel& tl, const Camera& cam, RenderBackend& be, int screenH) {
  LaidOutText text;
  if (!LayOut(tl, cam, be, screenH, text)) return;
  const float px = text.px;
  for (const LaidOutLine& line : text.lines) {
    float x = line.x;
    const float y = line.y;
    for (auto& it : line.items) {
      // A tagged colour replaces the label's, but the alphas multiply, so fading the label fades
      // its coloured parts as well.
      Color col = it.run->hasColor ? Color{it.run->color.r, it.run->color.g, it.run->color.b, it.run->color.a * tl.color.a} : tl.color;
      if (it.run->kind == RichRun::Kind::Sprite) {
        const Sprite* sp = Sprites::Get(it.run->sprite);
        if (sp && sp->texture >= 0) {
          SpriteDraw d;
          d.texture = sp->texture;
          d.source = sp->source;
          // Centres the item in its line: with px 40 and height 20 it starts 10 pixels down, and a
          // taller item sticks out equally above and below.
          d.dest = {x, y + (px - it.height) / 2, it.width, it.height};
          // An untagged inline sprite keeps its own colours and takes only the label's alpha.
          d.tint = it.run->hasColor ? col : Color{1, 1, 1, tl.color.a};
          be.DrawSprite(d);
          ++gLastDraws;
        }
      } else if (!it.text.empty()) {
        TextDraw d;
        d.utf8 = it.text;
        d.pixelSize = it.height;
        d.topLeft = {x, y + (px - it.height) / 2};
        d.color = col;
        d.bold = tl.bold || it.run->bold;
        be.DrawText(d);
        ++gLastDraws;
      }
      // Moves on even when the sprite was not drawn, so the text after it stays where the layout
      // put it.
      x += it.width;
    }
  }
}
}  // namespace

int RenderSystem::LastDrawCount() { return gLastDraws; }

bool RenderSystem::TextBounds(const TextLabel& label, const Camera& camera, RenderBackend& backend, int screenHeight,
                              Rect& out) {
  LaidOutText text;
  if (!LayOut(label, camera, backend, screenHeight, text) || text.lines.empty()) return false;
  // Centred and right-aligned lines start at different x, so both edges are searched over all
  // lines.
  float left = text.lines.front().x, right = left + text.lines.front().width;
  for (const LaidOutLine& line : text.lines) {
    left = std::min(left, line.x);
    right = std::max(right, line.x + line.width);
  }
  const float top = text.lines.front().y;
  out = Rect{left, top, right - left, text.lines.back().y + text.px - top};
  return true;
}

void RenderSystem::Draw(Engine& engine, RenderBackend& backend) {
  gLastDraws = 0;
  auto cams = Camera::AllCameras();
  Color clear = Color::Black();
  // The frame is cleared once, by the first camera in the list that asks for it, and to black when
  // none does.
  for (Camera* c : cams)
    if (c->clearsColor) {
      clear = c->backgroundColor;
      break;
    }
  backend.BeginFrame(clear);
  auto renderers = engine.FindObjectsOfType<Renderer>();
  std::vector<Item> items;
  items.reserve(renderers.size());
  for (size_t i = 0; i < renderers.size(); ++i)
    if (renderers[i]->enabled() && renderers[i]->visible && renderers[i]->color.a > 0.001f)
      items.push_back(Item{renderers[i], i});
  // Stability keeps renderers with equal layer and order in the engine's listing order; an
  // unstable sort could swap them.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.r->sortingLayer != b.r->sortingLayer) return a.r->sortingLayer < b.r->sortingLayer;
    return a.r->sortingOrder < b.r->sortingOrder;
  });
  for (Camera* cam : cams) {
    for (auto& it : items) {
      if (!cam->SeesLayer(it.r->object()->layer)) continue;
      // The shape decides the static_cast, so it must match the renderer's real class. Shape Other
      // draws nothing.
      if (it.r->shape == RenderShape::Sprite)
        DrawSpriteRenderer(static_cast<const SpriteRenderer&>(*it.r), *cam, backend, engine.screenHeight);
      else if (it.r->shape == RenderShape::Text)
        DrawTextLabel(static_cast<const TextLabel&>(*it.r), *cam, backend, engine.screenHeight);
    }
  }
  backend.EndFrame();
}
