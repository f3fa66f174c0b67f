// welko-sim's `monkey N [SEED]`: N frames of random input — pointer moves, presses and releases
// anywhere on the screen, clicks on controls found under random points, key presses of every key — in whatever scene is shown, following the
// game through its scene changes. The input comes from a generator of its own, seeded by SEED
// (default 1), so the rules' generator stays the rules' own. It stops early when the game asks to
// quit, and prints {"monkey":{"frames":F,"presses":P,"keys":K,"scenes":S,"quit":B}}.
#include <random>
#include <string>

#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/UiSystem.h"
#include "rules/UniformInt.h"

namespace {

void Monkey(SimContext& ctx, const SimArgs& a) {
  if (a.Int(0) < 0) ctx.Fail("the frame count must not be negative");
  if (a.Has(1) && (a.Int(1) < 0 || a.Int(1) > int64_t(UINT32_MAX))) ctx.Fail("the seed must be 0 … 4294967295");
  std::mt19937 rng(a.Has(1) ? uint32_t(a.Int(1)) : 1u);
  Engine& engine = ctx.engine();
  Input& in = engine.input();
  // UniformInt: the same input on every standard library.
  auto pick = [&rng](int n) { return UniformInt(rng, 0, n - 1); };
  int64_t frames = 0, presses = 0, keys = 0, scenes = 0;
  bool pointerDown = false;
  Key keyDown = Key::None;
  std::string scene = engine.ActiveSceneName();
  for (; frames < a.Int(0) && !engine.QuitRequested(); ++frames) {
    // A key held for one frame is let go on the next.
    if (keyDown != Key::None) {
      in.FeedKey(keyDown, false);
      keyDown = Key::None;
    }
    int roll = pick(100);
    if (roll < 30) {
      in.FeedPointerMove(Vec2{float(pick(engine.screenWidth)), float(pick(engine.screenHeight))});
    } else if (roll < 45 && !pointerDown) {
      in.FeedPointerMove(Vec2{float(pick(engine.screenWidth)), float(pick(engine.screenHeight))});
      in.FeedPointerButton(0, true);
      pointerDown = true;
      ++presses;
    } else if (roll < 60 && pointerDown) {
      in.FeedPointerButton(0, false);
      pointerDown = false;
    } else if (roll < 64) {
      keyDown = static_cast<Key>(1 + pick(static_cast<int>(Key::Count) - 1));
      in.FeedKey(keyDown, true);
      ++keys;
    } else if (roll < 72 && !pointerDown) {
      // A click on whatever control a few random tries find: buttons are small targets.
      for (int attempt = 0; attempt < 40; ++attempt) {
        Vec2 at{float(pick(engine.screenWidth)), float(pick(engine.screenHeight))};
        if (!engine.ui().ItemAt(at)) continue;
        in.FeedPointerMove(at);
        in.FeedPointerButton(0, true);
        ctx.StepFrame();
        in.FeedPointerButton(0, false);
        ++presses;
        break;
      }
    } else if (roll < 74) {
      in.FeedPointerButton(1, true);
      ctx.StepFrame();
      in.FeedPointerButton(1, false);
    }
    ctx.StepFrame();
    if (engine.ActiveSceneName() != scene) {
      scene = engine.ActiveSceneName();
      ++scenes;
    }
  }
  if (keyDown != Key::None) in.FeedKey(keyDown, false);
  if (pointerDown) in.FeedPointerButton(0, false);
  if (!engine.QuitRequested()) ctx.StepFrame();

  SimJson result = SimJson::Object();
  result.Set("frames", frames);
  result.Set("presses", presses);
  result.Set("keys", keys);
  result.Set("scenes", scenes);
  result.Set("quit", engine.QuitRequested());
  SimJson out = SimJson::Object();
  out.Set("monkey", std::move(result));
  ctx.Print(out.Write());
}

}  // namespace

void SimMonkeyCommand::Register() { SimCommands::Register("monkey", {"<int:N> [<int:SEED>]"}, "N frames of random pointer and key input; prints a summary", Monkey); }
