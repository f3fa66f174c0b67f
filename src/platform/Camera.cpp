/*
 * Converts between screen pixels, viewport fractions and world units, and picks cameras by depth.
 * The conversions share one scale, PixelsPerUnit, measured from the viewport's height and applied
 * around the viewport's centre, so both directions stay inverses of each other. Main and ForLayer
 * search the sorted list from AllCameras.
 */
#include "platform/Camera.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Object.h"

namespace {
Vec2 ScreenSize() {
  Engine& e = Engine::Get();
  return {float(e.screenWidth), float(e.screenHeight)};
}
}  // namespace

float Camera::PixelsPerUnit() const {
  Vec2 s = ScreenSize();
  // A full viewport on a 720-pixel-high screen with size 5 gives 720 / 10 = 72 pixels per unit.
  // The floor on the size prevents division by zero.
  return s.y * viewport.h / (2 * std::max(orthographicSize, 1e-4f));
}

Vec2 Camera::HalfExtents() const {
  Vec2 s = ScreenSize();
  float aspect = (s.x * viewport.w) / std::max(1.f, s.y * viewport.h);
  return {orthographicSize * aspect, orthographicSize};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 s = ScreenSize();
  Vec3 c = transform().position();
  float ppu = PixelsPerUnit();
  float cx = s.x * (viewport.x + viewport.w / 2), cy = s.y * (viewport.y + viewport.h / 2);
  return {c.x + (screen.x - cx) / ppu, c.y + (screen.y - cy) / ppu, c.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec2 s = ScreenSize();
  Vec3 c = transform().position();
  float ppu = PixelsPerUnit();
  float cx = s.x * (viewport.x + viewport.w / 2), cy = s.y * (viewport.y + viewport.h / 2);
  return {cx + (world.x - c.x) * ppu, cy + (world.y - c.y) * ppu, world.z - c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec2 s = ScreenSize();
  return ScreenToWorldPoint({s.x * (viewport.x + v.x * viewport.w), s.y * (viewport.y + v.y * viewport.h), v.z});
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec2 s = ScreenSize();
  Vec3 p = WorldToScreenPoint(world);
  return {(p.x / s.x - viewport.x) / viewport.w, (p.y / s.y - viewport.y) / viewport.h, p.z};
}

std::vector<Camera*> Camera::AllCameras() {
  auto all = Engine::Get().FindObjectsOfType<Camera>();
  std::erase_if(all, [](Camera* c) { return !c->enabled(); });
  // A stable sort keeps cameras of equal depth in the order the engine listed them, which decides
  // the ties in Main and ForLayer.
  std::stable_sort(all.begin(), all.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return all;
}

Camera* Camera::Main() {
  auto all = AllCameras();
  for (Camera* c : all)
    if (c->isMain) return c;
  return all.empty() ? nullptr : all.front();
}

Camera* Camera::ForLayer(int layer) {
  auto all = AllCameras();
  // Walks from the highest depth down, so of equal depths the later-listed camera wins.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->SeesLayer(layer)) return *it;
  return nullptr;
}
