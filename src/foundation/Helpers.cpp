#include "foundation/Helpers.h"

#include <memory>

#include "effects/PingPongMover.h"
#include "effects/PingPongTextFader.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/TextLabel.h"
#include "platform/UiItem.h"
#include "platform/UiSystem.h"

// ---- Random numbers ----

int Helpers::RandomIntFromRange(int min, int max) {
  if (min >= max) return min;
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(rng);
}

float Helpers::RandomFloatFromRangeInclusive(float min, float max) {
  // 24 random bits: exactly representable, so u never rounds up to 1.
  Cache().next = float(rng() >> 8) * (1.0f / 16777216.0f);
  return min + (max - min) * next();
}

// ---- Colours ----

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
int HexPair(const std::string& s, size_t at) {
  int hi = HexDigit(s[at]), lo = HexDigit(s[at + 1]);
  return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}
}  // namespace

Color Helpers::HexToColor(const std::string& hex) {
  auto it = colorDict.find(hex);
  if (it != colorDict.end()) return it->second;
  int r = -1, g = -1, b = -1, a = 255;
  if (hex.size() >= 6) {
    r = HexPair(hex, 0);
    g = HexPair(hex, 2);
    b = HexPair(hex, 4);
    if (hex.size() > 6) a = hex.size() >= 8 ? HexPair(hex, 6) : -1;
  }
  if (r < 0 || g < 0 || b < 0 || a < 0) {
    // Only constants come here; a bad one is a content bug, shown in plain white.
    Log::Error("Not a hex colour: '" + hex + "'");
    return Color::White();
  }
  Color c = Color::FromBytes(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a));
  colorDict[hex] = c;
  return c;
}

// ---- Loop guard ----

bool Helpers::WhileLoopTick(bool errorOnInsane) {
  if (++Cache().whileLoopCounter < WHILE_LOOP_INSANITY) return true;
  if (errorOnInsane && !developmentBuild) Log::Error("Insanity in while loop");
  else Log::Warning("Insanity in while loop");
  return false;
}

// ---- Layers and cameras ----

namespace {
// The engine's camera, kept until it goes. Each scene makes one interface camera and one main
// camera, which are also the ones the match and the menu hold.
Camera* CachedCamera(Ref<Camera>& cache, Camera* (*engineCamera)()) {
  if (Camera* c = cache.Get()) return c;
  Camera* c = engineCamera();
  cache = c;
  return c;
}
Camera* EngineUiCamera() { return Camera::ForLayer(Layers::UI); }
Camera* EngineMainCamera() { return Camera::Main(); }
}  // namespace

Helpers::SceneCache& Helpers::Cache() { return Session::Get().State<SceneCache>(); }

Camera* Helpers::uiCamera() {
  SceneCache& c = Cache();
  return CachedCamera(c.uiCamera, EngineUiCamera);
}

Camera* Helpers::mainCamera() {
  SceneCache& c = Cache();
  return CachedCamera(c.mainCamera, EngineMainCamera);
}

Camera* Helpers::CameraForGameLayer(GameLayer layer) { return layer == GameLayer::UI ? uiCamera() : mainCamera(); }

int Helpers::EngineLayer(GameLayer layer) { return layer == GameLayer::UI ? Layers::UI : Layers::Default; }

Vec3 Helpers::TranslateFromMainWorldToUiWorld(Vec3 p) {
  Camera* world = mainCamera();
  Camera* ui = uiCamera();
  if (!world || !ui) return p;
  return ui->ScreenToWorldPoint(world->WorldToScreenPoint(p));
}

Vec3 Helpers::GetCameraCenterPosition(const Camera* camera) {
  if (!camera) return {};
  Engine& e = Engine::Get();
  return camera->ScreenToWorldPoint(Vec3{float(e.screenWidth / 2), float(e.screenHeight / 2), 10});
}

Vec3 Helpers::GetUICameraCenterPosition() { return GetCameraCenterPosition(uiCamera()); }

bool Helpers::IsMouseWithinBounds2d(const Bounds& bounds, GameLayer layer) {
  Camera* cam = CameraForGameLayer(layer);
  if (!cam) return false;
  Vec2 m = Engine::Get().input().mousePosition();
  Vec3 world = cam->ScreenToWorldPoint(Vec3{m.x, m.y, 0});
  Bounds deep{bounds.center, Vec3{bounds.size.x, bounds.size.y, 1000}};
  return deep.Contains(world);
}

UiItem* Helpers::HeldUiItem() { return Engine::Get().ui().HeldItem(); }
UiItem* Helpers::HoveredUiItem() { return Engine::Get().ui().HoveredItem(); }
bool Helpers::IsHoveredOrHeld(const UiItem* item) {
  return item && (item == HoveredUiItem() || item == HeldUiItem());
}

bool Helpers::GameActionsBlocked() { return gameActionsBlockedSource && gameActionsBlockedSource(); }

bool Helpers::IsGameScene() { return Engine::Get().ActiveSceneName().find("game") != std::string::npos; }

// ---- Reminder text ----

TextLabel* Helpers::ShowReminderText(const std::string& text, float scale, Vec3 origin, Color textColor, bool uiText,
                                     bool destroyOld) {
  if (destroyOld)
    if (TextLabel* old = Cache().currentReminderText.Get()) Object::DestroyImmediate(old->object());
  TextLabel* label = CreateInstance<TextLabel>("ReminderText");
  if (!label) return nullptr;
  Object* o = label->object();
  o->transform.localScale = Vec3{scale, scale, scale};
  auto* mover = o->GetComponentInChildren<PingPongMover>(true);
  auto* fader = o->GetComponentInChildren<PingPongTextFader>(true);
  if (mover) mover->SetEnabled(false);
  if (fader) fader->SetEnabled(false);
  if (textColor != Color::Clear()) label->color = textColor;
  if (origin == Vec3::Zero()) {
    Camera* ui = uiCamera();
    origin = (ui ? ui->transform().position() : Vec3{}) + Vec3{0, -7, 0};
  }
  o->transform.SetPosition(origin);
  if (fader) fader->endColor = label->color.WithAlpha(0);
  label->SetText(text);
  if (!uiText) {
    o->SetLayerRecursively(Layers::Default);
    label->sortingOrder = 100;
  }
  if (mover) mover->SetEnabled(true);
  if (fader) fader->SetEnabled(true);
  if (destroyOld) Cache().currentReminderText = label;
  Log::Info("Reminder Text: " + text);
  return label;
}
