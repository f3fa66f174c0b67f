// welko-sim's game controller: a button pressed for one frame, the left stick held where it is
// put, and what the pad has chosen in the dump.
#include <string>

#include "actors/Actor.h"
#include "board/Cell.h"
#include "core/InputManager.h"
#include "core/PadControl.h"
#include "interface/PadFocus.h"
#include "interface/PopupButton.h"
#include "interface/PopupManager.h"
#include "platform/UiItem.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"

namespace {
SimJson PointJson(const Cell* c) {
  if (!c) return nullptr;
  SimJson pair = SimJson::Array();
  pair.Push(c->point.x);
  pair.Push(c->point.y);
  return pair;
}

void PadCommand(SimContext& ctx, const SimArgs& a) {
  ControllerButton b = ControllerButtonFromName(a.Str(0));
  if (b == ControllerButton::Count) ctx.Fail("unknown controller button '" + a.Str(0) + "'");
  Input& in = ctx.engine().input();
  in.FeedControllerButton(b, true);
  ctx.StepFrame();
  in.FeedControllerButton(b, false);
  ctx.StepFrame();
}

void StickCommand(SimContext& ctx, const SimArgs& a) {
  const double x = a.Num(0), y = a.Num(1);
  if (x < -1 || x > 1 || y < -1 || y > 1) ctx.Fail("a stick position is -1 … 1 on each axis");
  Input& in = ctx.engine().input();
  in.FeedControllerAxis(0, float(x));
  in.FeedControllerAxis(1, float(y));
  ctx.StepFrame();
}

SimJson PadJson(const SimContext& ctx) {
  SimJson j = SimJson::Object();
  j.Set("inUse", ctx.engine().input().controllerInUse());
  InputManager* turns = ctx.SceneName() == "game" ? InputManager::GetPrivateInstance() : nullptr;
  Cell* chosen = turns ? turns->pad.ChosenCell() : nullptr;
  j.Set("chosen", PointJson(chosen));
  j.Set("target", PointJson(turns ? turns->pad.Target() : nullptr));
  // The focused control: a popup button by its label, anything else by its object's name.
  SimJson focus;
  if (PopupManager* popups = PopupManager::GetPrivateInstance())
    if (PadFocus* f = popups->object()->GetComponent<PadFocus>())
      if (UiItem* item = f->Focused()) {
        PopupButton* b = item->object()->GetComponent<PopupButton>();
        focus = b ? SimJson(b->Label()) : SimJson(item->object()->name);
      }
  const bool quiet = !ctx.engine().input().controllerInUse() && !chosen && !(turns && turns->pad.Target()) &&
                     focus.IsNull();
  j.Set("focus", std::move(focus));
  // Only there once a controller has been used: replays recorded before it fingerprint without it.
  if (quiet) return nullptr;
  return j;
}
}  // namespace

void SimPadCommands::Register() {
  SimCommands::Register("pad", {"<word:BUTTON>"},
                        "press and release a controller button: A B X Y LB RB LT RT Start Back Up Down Left Right",
                        PadCommand);
  SimCommands::Register("stick", {"<num:X> <num:Y>"},
                        "hold the left stick at (X, Y), -1 … 1, up and right positive, one frame; `stick 0 0` lets go",
                        StickCommand);
  SimDump::RegisterKey("pad", PadJson, SimDump::Scope::WhenSet);
}
