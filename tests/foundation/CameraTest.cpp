/*
 * Tests how Helpers finds the UI and main cameras, holds on to them and uses them to turn the
 * pointer into world coordinates. Each test creates its own cameras, told apart by the layer they
 * draw and the main flag.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "foundation/Helpers.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Object.h"

namespace {

class Cameras : public EngineFixture {
 protected:
  Camera* MakeCamera(const char* name, int layer, bool isMain) {
    Camera* c = Object::Create(name)->AddComponent<Camera>();
    // The mask holds a single layer, so a camera matches that layer and no other.
    c->cullingMask = Camera::LayerBit(layer);
    c->isMain = isMain;
    c->depth = isMain ? 0 : 1;
    return c;
  }
};

TEST_F(Cameras, TheEnginesCamerasAreFoundOnceAndKept) {
  Camera* world = MakeCamera("world", Layers::Default, true);
  Camera* ui = MakeCamera("ui", Layers::UI, false);
  EXPECT_EQ(Helpers::uiCamera(), ui);
  EXPECT_EQ(Helpers::mainCamera(), world);
  EXPECT_EQ(Helpers::CameraForGameLayer(GameLayer::UI), ui);
  EXPECT_EQ(Helpers::CameraForGameLayer(GameLayer::Default), world);

  // A later camera of the same layer does not replace the one found.
  MakeCamera("second ui", Layers::UI, false);
  EXPECT_EQ(Helpers::uiCamera(), ui);
}

TEST_F(Cameras, AGoneCameraIsFetchedAgain) {
  Camera* first = MakeCamera("world", Layers::Default, true);
  EXPECT_EQ(Helpers::mainCamera(), first);
  // The camera found above is now destroyed, so the helper has to search again instead of handing
  // it back.
  Object::DestroyImmediate(first->object());
  Camera* second = MakeCamera("world 2", Layers::Default, true);
  EXPECT_EQ(Helpers::mainCamera(), second);
}

TEST_F(Cameras, MouseInBoundsIsTestedInTheLayersWorld) {
  Camera* ui = MakeCamera("ui", Layers::UI, false);
  ui->orthographicSize = 360;  // one unit per pixel of a 720-pixel screen
  MakeCamera("world", Layers::Default, true);
  // The screen's centre is (640, 360), so the pointer is at (30, -20) in the UI world. The first
  // box spans x from 15 to 35 and y from -25 to -5 and contains it; moved to x from 40 to 60, it
  // doesn't.
  engine.input().FeedPointerMove(Vec2{640 + 30, 360 - 20});
  Frames(1);
  Bounds box{Vec3{25, -15, 0}, Vec3{20, 20, 0}};
  EXPECT_TRUE(Helpers::IsMouseWithinBounds2d(box, GameLayer::UI));
  box.center = Vec3{50, -15, 0};
  EXPECT_FALSE(Helpers::IsMouseWithinBounds2d(box, GameLayer::UI));
  EXPECT_EQ(Helpers::GetUICameraCenterPosition().x, ui->transform().position().x);
}

}  // namespace
