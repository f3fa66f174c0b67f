// welko-sim's view of the popups: the popup on screen and the number waiting behind it, and
// `click popup:LABEL` for a button of the popup manager's popup. Until a scene has a popup
// manager, the match's stand-in popup answers instead. `fits` fails, naming them, when shown
// interface texts run past the panel they sit on (or past the screen).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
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
    if (text.x < panel.x - slack || text.y < panel.y - slack || text.x + text.w > panel.x + panel.w + slack ||
        text.y + text.h > panel.y + panel.h + slack)
      out.push_back(l->PlainText());
  }
  return out;
}

}  // namespace

void SimInterfaceCommands::Register() {
  SimCommands::Register("fits", {""}, "fail, naming them, when shown interface texts run past their panels or the screen",
                        [](SimContext& ctx, const SimArgs&) {
    std::vector<std::string> over = OverflowingTexts(ctx.engine());
    if (over.empty()) return;
    std::string list;
    for (const std::string& t : over) list += (list.empty() ? "\"" : ", \"") + t + "\"";
    ctx.Fail("text runs past its panel: " + list);
  });
  SimDump::RegisterKey("popup", PopupJson);
  SimDump::RegisterKey("popupQueue", QueueJson);
  SimHooks::AddClickResolver(PopupButtonByLabel);
}
