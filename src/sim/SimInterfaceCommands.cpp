// welko-sim's view of the popups: the popup on screen and the number waiting behind it, and
// `click popup:LABEL` for a button of the popup manager's popup. Until a scene has a popup
// manager, the match's stand-in popup answers instead. `fits` fails, naming them, when shown
// interface texts run past the panel they sit on (or past the screen), or when two shown texts or
// buttons overlap (what a panel or a shade drawn between them covers aside).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "interface/ButtonFeedback.h"
#include "platform/Collider2D.h"
#include "interface/PopupButton.h"
#include "interface/PopupButtons.h"
#include "interface/PopupManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/RenderSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/TextLabel.h"
#include "platform/headless/HeadlessRenderer.h"

namespace {
PopupManager* Manager() {
  PopupManager* m = PopupManager::GetPrivateInstance();
  return m && !m->object()->IsDestroyed() ? m : nullptr;
}

SimJson PopupJson(const SimContext&) {
  if (PopupManager* m = Manager()) {
    PopupButtons* popup = m->CurrentPopup();
    if (!popup) return nullptr;
    SimJson j = SimJson::Object();
    j.Set("template", popup->templateName);
    j.Set("title", popup->titleText ? popup->titleText->text : std::string());
    j.Set("text", popup->mainText ? popup->mainText->text : std::string());
    SimJson buttons = SimJson::Array();
    for (PopupButton* b : popup->Buttons()) buttons.Push(b->Label());
    j.Set("buttons", buttons);
    return j;
  }
  return nullptr;
}

SimJson QueueJson(const SimContext&) {
  if (PopupManager* m = Manager()) return m->QueuedCount();
  return nullptr;
}

Object* PopupButtonByLabel(const std::string& name) {
  const std::string prefix = "popup:";
  if (name.rfind(prefix, 0) != 0) return nullptr;
  PopupManager* m = Manager();
  PopupButtons* popup = m ? m->CurrentPopup() : nullptr;
  if (!popup) return nullptr;
  const std::string label = name.substr(prefix.size());
  for (PopupButton* b : popup->Buttons())
    if (b->Label() == label) return b->object();
  return nullptr;
}

// Where a sprite lands on the screen: pixels, origin top left.
bool SpriteRect(const SpriteRenderer& r, const Camera& cam, int screenH, Rect& out) {
  const Sprite* sp = r.sprite;
  if (!sp || !r.enabled() || !r.object()->activeInHierarchy()) return false;
  const float ppu = cam.PixelsPerUnit();
  const Vec3 scale = r.transform().lossyScale();
  const float w = sp->WidthUnits() * std::fabs(scale.x) * ppu, h = sp->HeightUnits() * std::fabs(scale.y) * ppu;
  const Vec3 s = cam.WorldToScreenPoint(r.transform().position());
  out = Rect{s.x - sp->pivot.x * w, float(screenH) - s.y - (1 - sp->pivot.y) * h, w, h};
  return true;
}

// The panel a label sits on: the backing ("Back", or a "Panel" holding one) under the label's
// anchor point of the nearest object from the label's own upwards that has one. (A box beside a
// label, as a checkbox's, is not its panel.)
bool PanelRect(const TextLabel& label, const Camera& cam, int screenH, Rect& out) {
  const Vec3 a = cam.WorldToScreenPoint(label.transform().position());
  const Vec2 anchor{a.x, float(screenH) - a.y};
  std::function<bool(Object*)> back = [&](Object* holder) -> bool {
    for (Transform* c : holder->transform.children()) {
      Object* child = c->object();
      if (!child->activeInHierarchy()) continue;
      Rect r;
      if (child->name == "Back")
        if (auto* sr = child->GetComponent<SpriteRenderer>(); sr && SpriteRect(*sr, cam, screenH, r) && r.Contains(anchor)) {
          out = r;
          return true;
        }
      if (child->name == "Panel" && back(child)) return true;
    }
    return false;
  };
  for (Transform* t = &label.object()->transform; t; t = t->parent())
    if (back(t->object())) return true;
  return false;
}

// The shown interface texts that run past their panels.
std::vector<std::string> OverflowingTexts(Engine& engine) {
  std::vector<std::string> out;
  Camera* cam = Camera::ForLayer(Layers::UI);
  if (!cam) return out;
  // Measured as the headless backend measures: a little wider than the window's letters, so what
  // fits here fits there.
  HeadlessRenderer measure;
  const Rect screen{0, 0, float(engine.screenWidth), float(engine.screenHeight)};
  for (TextLabel* l : engine.FindObjectsOfType<TextLabel>()) {
    if (!l->enabled() || !l->visible || l->color.a <= 0.001f || !cam->SeesLayer(l->object()->layer)) continue;
    Rect text;
    if (!RenderSystem::TextBounds(*l, *cam, measure, engine.screenHeight, text)) continue;
    Rect panel = screen;
    PanelRect(*l, *cam, engine.screenHeight, panel);
    const float slack = 1;
    auto outside = [&](const Rect& r) {
      return text.x < r.x - slack || text.y < r.y - slack || text.x + text.w > r.x + r.w + slack ||
             text.y + text.h > r.y + r.h + slack;
    };
    // On its panel, and on the screen however large the panel is.
    if (outside(panel) || outside(screen)) out.push_back(l->PlainText());
  }
  return out;
}

// A shown text or button face on the interface, where it is on the screen, and what it covers.
struct Piece {
  Object* object = nullptr;
  std::string name;
  Rect rect;
  int order = 0;
  bool text = false;
};

bool Overlap(const Rect& a, const Rect& b, float slack) {
  return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h && b.y + slack < a.y + a.h;
}

bool Inside(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.x + inner.w <= outer.x + outer.w + 1 &&
         inner.y + inner.h <= outer.y + outer.h + 1;
}

bool Within(const Object* o, const Object* root) {
  for (const Transform* t = &o->transform; t; t = t->parent())
    if (t->object() == root) return true;
  return false;
}

// The shown texts and buttons that overlap one another, as "A / B". A pair is left out where one
// lies under a panel or a full-screen shade drawn between the two (a popup over the HUD), where
// one is the other's own (a button's words), and where one is the other's drop shadow.
std::vector<std::string> OverlappingPieces(Engine& engine) {
  std::vector<std::string> out;
  Camera* cam = Camera::ForLayer(Layers::UI);
  if (!cam) return out;
  HeadlessRenderer measure;
  const int sh = engine.screenHeight;
  const Rect screen{0, 0, float(engine.screenWidth), float(sh)};
  std::vector<Piece> pieces;
  for (TextLabel* l : engine.FindObjectsOfType<TextLabel>()) {
    if (!l->enabled() || !l->visible || l->color.a <= 0.001f || !cam->SeesLayer(l->object()->layer)) continue;
    if (l->PlainText().find_first_not_of(" \n") == std::string::npos) continue;
    Piece p{l->object(), "\"" + l->PlainText() + "\"", {}, l->sortingOrder, true};
    if (RenderSystem::TextBounds(*l, *cam, measure, sh, p.rect)) pieces.push_back(p);
  }
  // Every button that answers the pointer (the menus', the popups', the HUD's): its click box.
  for (ButtonFeedback* f : engine.FindObjectsOfType<ButtonFeedback>()) {
    Object* o = f->object();
    auto* box = o->GetComponent<BoxCollider2D>();
    if (!f->enabled() || !box || !box->enabled() || !cam->SeesLayer(o->layer)) continue;
    int order = 0;
    bool shown = false;
    for (SpriteRenderer* r : o->GetComponentsInChildren<SpriteRenderer>(false))
      if (r->visible && r->color.a > 0.001f && r->sprite) {
        order = std::max(order, r->sortingOrder);
        shown = true;
      }
    if (!shown) continue;
    const Vec3 scale = o->transform.lossyScale();
    const float ppu = cam->PixelsPerUnit();
    const float w = box->size.x * std::fabs(scale.x) * ppu, h = box->size.y * std::fabs(scale.y) * ppu;
    const Vec3 c = cam->WorldToScreenPoint(o->transform.position());
    Piece p{o, "button " + o->name, {c.x - w / 2, float(sh) - c.y - h / 2, w, h}, order, false};
    pieces.push_back(p);
  }
  // What may cover them: the panels, and the shades that cover the whole screen.
  struct Cover {
    Rect rect;
    int order;
    bool shade;
  };
  std::vector<Cover> covers;
  for (SpriteRenderer* r : engine.FindObjectsOfType<SpriteRenderer>()) {
    if (!cam->SeesLayer(r->object()->layer) || r->color.a < 0.3f) continue;
    Rect rect;
    if (!SpriteRect(*r, *cam, sh, rect)) continue;
    const bool shade = Inside(rect, screen);
    if (shade || r->object()->name == "Back") covers.push_back({rect, r->sortingOrder, shade});
  }
  auto covered = [&](const Piece& low, const Piece& high) {
    for (const Cover& c : covers)
      if (c.order > low.order && c.order <= high.order && (c.shade || Inside(c.rect, low.rect) || Inside(c.rect, high.rect)))
        if (c.shade || Overlap(c.rect, low.rect, 0)) return true;
    return false;
  };
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece& a = pieces[i];
      const Piece& b = pieces[j];
      if (!Overlap(a.rect, b.rect, 1)) continue;
      if (Within(a.object, b.object) || Within(b.object, a.object)) continue;
      if (a.text && b.text && a.name == b.name && std::fabs(a.rect.x - b.rect.x) < 4 && std::fabs(a.rect.y - b.rect.y) < 4)
        continue;
      const Piece& low = a.order <= b.order ? a : b;
      const Piece& high = a.order <= b.order ? b : a;
      if (low.order != high.order && covered(low, high)) continue;
      out.push_back(a.name + " / " + b.name);
    }
  return out;
}

}  // namespace

void SimInterfaceCommands::Register() {
  SimCommands::Register("fits", {""}, "fail, naming them, when shown interface texts run past their panels or the screen, or shown texts and buttons overlap",
                        [](SimContext& ctx, const SimArgs&) {
    std::vector<std::string> over = OverflowingTexts(ctx.engine());
    if (!over.empty()) {
      std::string list;
      for (const std::string& t : over) list += (list.empty() ? "\"" : ", \"") + t + "\"";
      ctx.Fail("text runs past its panel: " + list);
    }
    std::vector<std::string> overlaps = OverlappingPieces(ctx.engine());
    if (!overlaps.empty()) {
      std::string list;
      for (const std::string& t : overlaps) list += (list.empty() ? "" : ", ") + t;
      ctx.Fail("these overlap: " + list);
    }
  });
  SimDump::RegisterKey("popup", PopupJson);
  SimDump::RegisterKey("popupQueue", QueueJson);
  SimHooks::AddClickResolver(PopupButtonByLabel);
}
