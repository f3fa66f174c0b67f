// The harness's own commands: seeding, the store, scenes, time, the pointer and keys, clicks,
// dumps and expectations, screenshots, echo and recording.
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveManager.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/UiItem.h"
#include "platform/UiSystem.h"
#include "platform/WallClock.h"
#include "progression/DailyIsland.h"
#include "sim/AppCommon.h"
#include "sim/ReplayRecorder.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"

#if defined(WELKO_HAVE_SDL) && __has_include("platform/sdl/SdlScreenshot.h")
#include "platform/sdl/SdlScreenshot.h"
#define WELKO_SIM_CAN_SHOOT 1
#endif
#if __has_include("content/art/ArtContactSheet.h")
#include "content/art/ArtContactSheet.h"
#define WELKO_SIM_HAVE_SHEET 1
#endif

namespace {
Vec2 ScreenOfWorld(Vec3 world, int layer) {
  Camera* cam = layer == Layers::UI ? Camera::ForLayer(layer) : Camera::Main();
  if (!cam) cam = Camera::ForLayer(layer);
  if (!cam) throw SimFailure("no camera shows that point");
  Vec3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Vec2 CellScreenPoint(SimContext& ctx, int64_t x, int64_t y) {
  const SimHooks::CellCentre& centre = SimHooks::GetCellCentre();
  if (!centre) ctx.Fail("not built yet (needs the board's cell positions)");
  auto world = centre(int(x), int(y));
  if (!world) ctx.Fail("no cell (" + std::to_string(x) + ", " + std::to_string(y) + ")");
  return ScreenOfWorld(*world, Layers::Default);
}

void PointerPress(SimContext& ctx, Vec2 at) {
  Input& in = ctx.engine().input();
  in.FeedPointerMove(at);
  in.FeedPointerButton(0, true);
  ctx.StepFrame();
}

void PointerRelease(SimContext& ctx) {
  ctx.engine().input().FeedPointerButton(0, false);
  ctx.StepFrame();
}

void SceneCommand(SimContext& ctx, const SimArgs& a) {
  const std::string& scene = a.Str(0);
  if (scene == "game") {
    const std::string kind = a.Has(1) ? a.Str(1) : "ranked";
    ctx.mode = kind == "placement" ? "Placement" : kind == "daily" ? "Daily" : kind == "guided" ? "Guided" : "Ranked";
    if (ctx.mode == "Daily") {
      // The island of the date given, else of today (UTC).
      std::string date = a.Has(2) ? a.Str(2) : WallClock::UtcDate();
      if (!DailyIsland::ValidDate(date)) ctx.Fail("the date must be YYYY-MM-DD, got '" + date + "'");
      DailyIsland::Date() = date;
    }
    if (const auto& setter = SimHooks::GetModeSetter()) setter(ctx.mode);
  }
  if (!Engine::HasScene(scene)) ctx.Fail("no scene named '" + scene + "'");
  ctx.engine().LoadSceneNow(scene);
  ctx.StepFrame();
}

void StoreCommand(SimContext&, const SimArgs& a) {
  switch (a.shape) {
    case 0: SaveManager::SetInt(a.Str(1), int(a.Int(2))); break;
    case 1: SaveManager::SetString(a.Str(1), a.Has(2) ? a.Str(2) : ""); break;
    default: SaveManager::DeleteAll(); break;
  }
}

void DumpCommand(SimContext& ctx, const SimArgs& a) {
  ctx.Print(SimDump::Build(ctx, a.Has(0)).Write());
  ctx.MarkDumped();
}

// "/cell/X,Y/…" and "/actor/ID/…" name a cell by its point and an actor by its id: the plain
// pointer into "cells" or "actors" (any other path is left as it is). `absent` tells that the
// list has no item of that name.
struct NamedPath {
  std::string pointer;
  bool absent = false;
  // What follows the name ("" when the path names the whole item).
  std::string rest;
};

NamedPath ResolveNamedPath(const SimJson& dump, const std::string& path) {
  auto resolve = [&](const std::string& prefix, const char* list, auto matches) -> std::optional<NamedPath> {
    if (path.rfind(prefix, 0) != 0) return std::nullopt;
    size_t end = path.find('/', prefix.size());
    std::string name = path.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size());
    NamedPath named{path, false, end == std::string::npos ? "" : path.substr(end)};
    const SimJson* items = dump.Find(list);
    if (!items || !items->IsArray()) return named;
    for (size_t i = 0; i < items->Items().size(); ++i)
      if (matches(items->Items()[i], name)) {
        named.pointer = "/" + std::string(list) + "/" + std::to_string(i) + named.rest;
        return named;
      }
    named.absent = true;
    return named;
  };
  auto cellMatches = [](const SimJson& c, const std::string& name) {
    const SimJson* x = c.Find("x");
    const SimJson* y = c.Find("y");
    return x && y && name == std::to_string(x->AsInt()) + "," + std::to_string(y->AsInt());
  };
  auto actorMatches = [](const SimJson& actor, const std::string& name) {
    const SimJson* id = actor.Find("id");
    return id && name == std::to_string(id->AsInt());
  };
  if (auto p = resolve("/cell/", "cells", cellMatches)) return *p;
  if (auto p = resolve("/actor/", "actors", actorMatches)) return *p;
  return NamedPath{path, false, ""};
}

// The dump key a path of `expect` starts in ("/actor/7/state" is in "actors"); none for a path
// that names no single key (the whole dump, or an escaped name).
std::optional<std::string> TopKeyOf(const std::string& path) {
  if (path.rfind("/cell/", 0) == 0) return "cells";
  if (path.rfind("/actor/", 0) == 0) return "actors";
  if (path.size() < 2 || path[0] != '/') return std::nullopt;
  const size_t end = path.find('/', 1);
  std::string key = path.substr(1, end == std::string::npos ? std::string::npos : end - 1);
  if (key.empty() || key.find('~') != std::string::npos) return std::nullopt;
  return key;
}

void ExpectCommand(SimContext& ctx, const SimArgs& a) {
  const std::string& path = a.Str(0);
  // Looking does not end the window of sounds and log lines: only a printed dump does. Only the
  // key the path starts in is asked for.
  const std::optional<std::string> key = TopKeyOf(path);
  SimJson dump = key ? SimDump::BuildKey(ctx, *key) : SimDump::Build(ctx, false);
  NamedPath named = ResolveNamedPath(dump, path);
  // An actor that is not on the board (or a cell the board does not have) reads as null, so that
  // `expect /actor/7 null` says that actor 7 is gone.
  const SimJson none;
  const SimJson* got = named.absent && named.rest.empty() ? &none : dump.At(named.pointer);
  const SimJson& want = a.Json();
  if (got && *got == want) return;
  std::string nothing = named.absent ? "nothing (no such " + std::string(path.rfind("/cell/", 0) == 0 ? "cell" : "actor") + ")"
                                     : "nothing (no such path)";
  ctx.ReportExpectFailure("expect " + path + ": expected " + want.Write() + ", got " + (got ? got->Write() : nothing));
}

void KeyCommand(SimContext& ctx, const SimArgs& a) {
  Key key = KeyFromName(a.Str(0));
  if (key == Key::None) ctx.Fail("unknown key '" + a.Str(0) + "'");
  Input& in = ctx.engine().input();
  in.FeedKey(key, true);
  ctx.StepFrame();
  in.FeedKey(key, false);
  ctx.StepFrame();
}

void ClickCommand(SimContext& ctx, const SimArgs& a) {
  const std::string& name = a.Str(0);
  if (name.empty()) ctx.Fail("missing the control's name");
  Object* target = SimHooks::ResolveClick(name);
  if (!target) target = ctx.engine().FindObject(name);
  if (!target) ctx.Fail("no active control named '" + name + "'");
  UiItem* item = target->GetComponent<UiItem>();
  auto* collider = target->GetComponent<Collider2D>();
  // A control is a clickable item; a plain collider that the game reads itself (the direction
  // pad's arrows) is pressed the same way.
  if (item) {
    if (!item->isActiveAndEnabled()) ctx.Fail("'" + name + "' is not an active button");
    if (!item->interactable) ctx.Fail("'" + name + "' is not interactable");
  } else if (!collider || !collider->isActiveAndEnabled()) {
    ctx.Fail("'" + name + "' is not an active button");
  }
  // The centre of the button's collider: its offset is in the object's own coordinates.
  Vec2 offset;
  if (collider) offset = collider->offset;
  Vec3 world = target->transform.TransformPoint({offset.x, offset.y, 0});
  Vec2 at = ScreenOfWorld(world, target->layer);
  // A player can only click what is on the screen.
  const Engine& e = ctx.engine();
  if (at.x < 0 || at.y < 0 || at.x >= float(e.screenWidth) || at.y >= float(e.screenHeight))
    ctx.Fail("'" + name + "' is off the screen");
  // The click goes through the pointer, so something drawn over the button takes it instead.
  UiItem* top = ctx.engine().ui().ItemAt(at);
  if (top != item)
    ctx.Fail("'" + name + "' is covered" + (top ? " by '" + top->object()->name + "'" : std::string(" (nothing under it)")));
  PointerPress(ctx, at);
  PointerRelease(ctx);
}

void ShotCommand([[maybe_unused]] SimContext& ctx, [[maybe_unused]] const SimArgs& a) {
#ifdef WELKO_SIM_CAN_SHOOT
  std::string why;
  // 1280x720 unless a size is given (`shot FILE W H`, for the shape of a `window`).
  int w = a.Has(1) ? int(a.Int(1)) : 1280, h = a.Has(2) ? int(a.Int(2)) : 720;
  if (w < 320 || h < 200 || w > 8192 || h > 8192) {
    ctx.Fail("shot: a size from 320x200 to 8192x8192");
    return;
  }
  if (!SdlScreenshot::Capture(ctx.engine(), a.Str(0), w, h, &why))
    ctx.Fail(why.empty() ? "could not write '" + a.Str(0) + "'" : why);
#else
  ctx.Fail("needs a build with the SDL backend and its offscreen screenshot");
#endif
}

#ifdef WELKO_SIM_HAVE_SHEET
void SheetCommand(SimContext& ctx, const SimArgs& a) {
  if (!ArtContactSheet::Write(a.Str(0))) ctx.Fail("could not write '" + a.Str(0) + "'");
}
#endif

// Longer waits are surely typing mistakes, and would overflow the frame count.
constexpr double MAX_SECONDS = 1e6;

}  // namespace

void SimBuiltinCommands::Register() {
  auto add = [](const std::string& name, std::vector<std::string> shapes, const std::string& summary,
                SimCommands::Handler h) { SimCommands::Register(name, std::move(shapes), summary, std::move(h)); };
  // Commands the game's groups provide: a group registered later replaces these.
  auto later = [](const std::string& name, std::vector<std::string> shapes, const std::string& summary,
                  const std::string& needs) {
    SimCommands::RegisterPlaceholder(name, std::move(shapes), summary, needs);
  };

  add("seed", {"<int:N>"}, "reseed the rules' generator (and the bot's) now", [](SimContext& ctx, const SimArgs& a) {
    if (a.Int(0) < 0 || a.Int(0) > int64_t(UINT32_MAX)) ctx.Fail("the seed must be 0 … 4294967295");
    App::SeedRules(uint32_t(a.Int(0)));
    ctx.botRng.seed(uint32_t(a.Int(0)));
  });
  add("store", {"int <word:KEY> <int:V>", "str <word:KEY> <text:TEXT>", "clear"},
      "write a number or a text to the save store, or empty it", [](SimContext& ctx, const SimArgs& a) {
    if (a.shape == 0 && (a.Int(2) < INT32_MIN || a.Int(2) > INT32_MAX)) ctx.Fail("the value must fit 32 bits");
    StoreCommand(ctx, a);
  });
  add("scene", {"game daily [<word:YYYY-MM-DD>]", "game [ranked|placement|guided]", "mainmenu"},
      "load a match (the daily island of a UTC date, default today) or the menu", SceneCommand);
  add("frames", {"<int:N>"}, "advance N frames (of 1/60 s unless framestep sets another)", [](SimContext& ctx, const SimArgs& a) {
    if (a.Int(0) < 0) ctx.Fail("the frame count must not be negative");
    ctx.StepFrames(a.Int(0));
  });
  add("wait", {"<num:S>"}, "advance S seconds of game time, frame by frame", [](SimContext& ctx, const SimArgs& a) {
    double s = a.Num(0);
    if (s < 0 || s > MAX_SECONDS) ctx.Fail("the time must be 0 … " + std::to_string(int64_t(MAX_SECONDS)) + " s");
    // Whole frames covering at least S seconds; 1e-6 keeps 0.5 from becoming 31 frames.
    ctx.StepFrames(int64_t(std::ceil(s / ctx.frame - 1e-6)));
  });
  add("framestep", {"<int:HZ>"}, "step every later frame by 1/HZ s of game time (10 … 1000; 60 by default)",
      [](SimContext& ctx, const SimArgs& a) {
        if (a.Int(0) < 10 || a.Int(0) > 1000) ctx.Fail("the frame rate must be 10 … 1000 frames a second");
        ctx.frame = 1.0 / double(a.Int(0));
      });
  add("settle", {"[<num:S>]"}, "advance until the game is at rest; fail after S s (default 60)", [](SimContext& ctx, const SimArgs& a) {
    double s = a.Has(0) ? a.Num(0) : 60.0;
    if (s < 0 || s > MAX_SECONDS) ctx.Fail("the time must be 0 … " + std::to_string(int64_t(MAX_SECONDS)) + " s");
    ctx.Settle(s);
  });
  add("tap", {"<int:X> <int:Y>"}, "press and release the pointer on cell (X, Y)", [](SimContext& ctx, const SimArgs& a) {
    Vec2 at = CellScreenPoint(ctx, a.Int(0), a.Int(1));
    PointerPress(ctx, at);
    PointerRelease(ctx);
  });
  add("press", {"<int:X> <int:Y>"}, "press the pointer on cell (X, Y), one frame", [](SimContext& ctx, const SimArgs& a) {
    PointerPress(ctx, CellScreenPoint(ctx, a.Int(0), a.Int(1)));
  });
  add("drag", {"<int:X> <int:Y>"}, "move the pressed pointer to cell (X, Y), one frame", [](SimContext& ctx, const SimArgs& a) {
    ctx.engine().input().FeedPointerMove(CellScreenPoint(ctx, a.Int(0), a.Int(1)));
    ctx.StepFrame();
  });
  add("release", {"[<int:X> <int:Y>]"}, "release the pointer (on cell (X, Y) if given)", [](SimContext& ctx, const SimArgs& a) {
    if (a.Has(0)) ctx.engine().input().FeedPointerMove(CellScreenPoint(ctx, a.Int(0), a.Int(1)));
    PointerRelease(ctx);
  });
  add("key", {"<word:NAME>"}, "press and release a key: a letter, Escape, Return, F11, Left ...", KeyCommand);
  add("click", {"<text:NAME>"}, "click a control: power0..4, help, panic, options, popup:LABEL, an object", ClickCommand);
  add("dump", {"[cells]"}, "print the state as one JSON line (with every cell when asked)", DumpCommand);
  add("expect", {"<path:PATH> <json:VALUE>"}, "check a part of the state against a JSON value (see below)", ExpectCommand);
  add("shot", {"<word:FILE.png> [<int:W> <int:H>]"}, "render the frame offscreen to a PNG (1280x720 unless given)", ShotCommand);
  add("echo", {"<text:TEXT>"}, "print the text", [](SimContext& ctx, const SimArgs& a) { ctx.Print(a.Str(0)); });
  add("record", {"<word:FILE>"}, "end the match being recorded (or take the last) and write its replay", [](SimContext& ctx, const SimArgs& a) {
    if (!ctx.recorder) ctx.Fail("no match is being recorded");
    if (ctx.recorder->Recording()) ctx.recorder->Finish();
    if (!ctx.recorder->Last()) ctx.Fail("no match has been recorded yet");
    if (!ctx.recorder->Last()->WriteTo(a.Str(0))) ctx.Fail("could not write '" + a.Str(0) + "'");
  });

  later("board", {"<text:WORLD>"}, "rebuild the board from a world string", "the quick-save loader");
  later("terrain", {"<int:X> <int:Y> <word:TYPE>"}, "set the terrain of a cell", "the board");
  later("effect", {"<int:X> <int:Y> Vortex|Fire|Ice"}, "add an effect to a cell", "the board");
  later("powertile", {"<int:X> <int:Y>"}, "put a power tile on a cell", "the board");
  later("candy", {"<int:X> <int:Y> <word:SPELL>"}, "put a rune on a cell", "the board");
  later("spawn", {"<int:X> <int:Y> <word:KIND> [<word:STATE>]"}, "put an actor on a cell", "the actors");
  later("remove", {"<int:ID>"}, "take an actor off the board", "the actors");
  later("status", {"<int:ID> <word:STATUS> <int:TURNS>"}, "give an actor a status", "the actors");
  later("state", {"<int:ID> <word:STATE>"}, "set an actor's enemy state", "the actors");
  later("stun", {"<int:ID>"}, "stun an actor", "the actors");
  later("flat", {"<int:ID>"}, "flatten a slime", "the actors");
  later("combo", {"<int:N>"}, "set the combo value", "the match");
  later("score", {"<int:N>"}, "set the score", "the match");
  later("barrier", {"<int:N>"}, "set the barrier's pips", "the turn controller");
  later("bot", {"<int:N>"}, "play N random hero turns", "the turn controller");
#ifdef WELKO_SIM_HAVE_SHEET
  add("sheet", {"<word:FILE.png>"}, "paint every sprite and animation of the art in a labelled grid", SheetCommand);
#else
  later("sheet", {"<word:FILE.png>"}, "paint every sprite in a labelled grid", "the art manifest");
#endif
}
