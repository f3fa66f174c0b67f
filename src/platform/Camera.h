#pragma once
// An orthographic camera. It draws the objects whose layer is in its culling mask; cameras draw
// in ascending depth. Screen points are pixels with the origin at the bottom left; the z of a
// screen point is its distance in front of the camera.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class Camera : public Component {
 public:
  using RegistryBase = Camera;
  static constexpr uint32_t REGISTRY_KIND = ComponentKind::Camera;
  Camera() { AddKind(REGISTRY_KIND); }
  float orthographicSize = 5;  // half the view height in world units
  Color backgroundColor{0.2f, 0.3f, 0.5f, 1};
  bool clearsColor = true;
  int depth = 0;
  uint32_t cullingMask = 0xffffffffu;
  Rect viewport{0, 0, 1, 1};  // fraction of the screen
  bool isMain = false;        // the scene's world camera

  static uint32_t LayerBit(int layer) { return 1u << layer; }
  bool SeesLayer(int layer) const { return (cullingMask & LayerBit(layer)) != 0; }

  float PixelsPerUnit() const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  // Half extents of the view in world units.
  Vec2 HalfExtents() const;

  // Every active camera, lowest depth first.
  static std::vector<Camera*> AllCameras();
  // The active camera marked isMain, else the first camera.
  static Camera* Main();
  // The highest-depth active camera that sees the layer.
  static Camera* ForLayer(int layer);
};
