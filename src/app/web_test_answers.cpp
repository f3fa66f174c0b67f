// What the page's tests ask the game in a browser (Module.welkoTest), answered from the harness's
// own view of it, so that a browser test checks the same state a script would:
//   "state" / "state cells"  the harness's dump, without or with the cells
//   "cell X Y"           where the centre of cell (X, Y) is on the canvas, in canvas pixels from
//                        the top left: {"x":..,"y":..}, or null when there is no such cell
//   "control NAME"       the same for an active, interactable control, named as `click` names it
//   "store KEY"          the save store's value of KEY: {"has":..,"int":..,"string":..}
//   "store KEY N"        writes the integer N under KEY (benchmarks set the rank this way)
#include <optional>
#include <sstream>
#include <string>

#include "persistence/SaveManager.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiItem.h"
#include "platform/web/WebTestHook.h"
#include "sim/SimContext.h"
#include "sim/SimDump.h"
#include "sim/SimHooks.h"
#include "sim/SimJson.h"

namespace {
// A screen point (which runs up from the bottom edge) as canvas pixels from the top left.
SimJson CanvasPoint(const Camera* camera, Vec3 world) {
  if (!camera) return nullptr;
  const Vec3 s = camera->WorldToScreenPoint(world);
  SimJson j = SimJson::Object();
  j.Set("x", double(s.x));
  j.Set("y", double(Engine::Get().screenHeight) - double(s.y));
  return j;
}

SimJson CellPoint(int x, int y) {
  const SimHooks::CellCentre& centre = SimHooks::GetCellCentre();
  std::optional<Vec3> world = centre ? centre(x, y) : std::nullopt;
  if (!world) return nullptr;
  return CanvasPoint(Camera::Main() ? Camera::Main() : Camera::ForLayer(Layers::Default), *world);
}

SimJson ControlPoint(const std::string& name) {
  Object* target = SimHooks::ResolveClick(name);
  if (!target) target = Engine::Get().FindObject(name);
  if (!target) return nullptr;
  UiItem* item = target->GetComponent<UiItem>();
  auto* collider = target->GetComponent<Collider2D>();
  if (item ? !item->isActiveAndEnabled() || !item->interactable : !collider || !collider->isActiveAndEnabled())
    return nullptr;
  Vec2 offset;
  if (collider) offset = collider->offset;
  const Vec3 world = target->transform.TransformPoint({offset.x, offset.y, 0});
  Camera* camera = target->layer == Layers::UI ? Camera::ForLayer(target->layer) : Camera::Main();
  return CanvasPoint(camera ? camera : Camera::ForLayer(target->layer), world);
}

SimJson Store(const std::string& key) {
  SimJson j = SimJson::Object();
  j.Set("has", SaveManager::HasKey(key));
  j.Set("int", SaveManager::GetInt(key, 0));
  j.Set("string", SaveManager::GetString(key, ""));
  return j;
}

std::string Answer(const std::string& question) {
  // The harness's view of the running engine, made on the first question.
  static std::ostringstream quiet;
  static SimContext context(Engine::Get(), nullptr, quiet, quiet);
  std::istringstream words(question);
  std::string verb, name;
  words >> verb;
  if (verb == "state") {
    std::string cells;
    words >> cells;
    return SimDump::Build(context, cells == "cells").Write();
  }
  if (verb == "cell") {
    int x = 0, y = 0;
    if (words >> x >> y) return CellPoint(x, y).Write();
  } else if (verb == "control") {
    std::getline(words >> std::ws, name);
    return ControlPoint(name).Write();
  } else if (verb == "store" && words >> name) {
    int value = 0;
    if (words >> value) SaveManager::SetInt(name, value);
    return Store(name).Write();
  }
  return SimJson().Write();
}

// Set before the page's first frame: the program's own objects are built before main runs.
[[maybe_unused]] const bool answering = (WebTestHook::SetAnswerer(Answer), true);
}  // namespace
