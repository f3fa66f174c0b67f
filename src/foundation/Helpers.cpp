#include "foundation/Helpers.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "effects/PingPongMover.h"
#include "effects/PingPongTextFader.h"
#include "effects/ScrollwheelHandler.h"
#include "effects/SimpleAnimator.h"
#include "effects/SpriteEffect.h"
#include "foundation/Cooldown.h"
#include "foundation/SortingOrderObject.h"
#include "foundation/Temporary.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Sprites.h"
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

// ---- Lists ----

std::vector<float> Helpers::GetElementPositions(int n, float spacing) {
  std::vector<float> out;
  if (n <= 0) return out;
  if (n % 2 == 1) {
    out.push_back(0);
    for (int i = 1; i <= n / 2; ++i) {
      out.insert(out.begin(), -float(i) * spacing);
      out.push_back(float(i) * spacing);
    }
  } else {
    for (int i = 1; i <= n / 2; ++i) {
      float a = float(i) * spacing - spacing / 2;
      out.insert(out.begin(), -a);
      out.push_back(a);
    }
  }
  return out;
}

Vec3 Helpers::CirclePoint(float percent, float radius, Vec3 center) {
  float a = 2 * kPi * percent;
  return center + Vec3{std::sin(a) * radius, std::cos(a) * radius, 0};
}

// ---- Text ----

std::string Helpers::Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Helpers::SplitCamelCase(const std::string& input) {
  std::string out;
  out.reserve(input.size() + 8);
  for (size_t i = 0; i < input.size(); ++i) {
    char c = input[i];
    if (i > 0 && c >= 'A' && c <= 'Z' && input[i - 1] >= 'a' && input[i - 1] <= 'z') out.push_back(' ');
    out.push_back(c);
  }
  return out;
}

namespace {
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
  return s;
}
}  // namespace

std::string Helpers::AddIcons(const std::string& input) {
  std::string s = ReplaceAll(input, "{M}", "<sprite=\"icons\" name=money>");
  s = ReplaceAll(s, "{W}", "<sprite=\"icons\" name=wood>");
  return ReplaceAll(s, "{VP}", "<sprite=\"icons\" name=victory>");
}

std::string Helpers::FormatTimeMinutesSeconds(float time) {
  int total = int(std::floor(time));
  int minutes = int(std::floor(time / 60));
  int seconds = mod(total, 60);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d", minutes, seconds);
  return buf;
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

// ---- Making objects ----

Object* Helpers::Create(const std::string& resourceName) { return Templates::Instantiate(resourceName); }

const Sprite* Helpers::GetSprite(const std::string& spriteName) { return Sprites::Get(spriteName); }

SimpleAnimator* Helpers::MakeAnimSpriteEffect(const std::string& animationName, Object* parent, int ticksPerFrame,
                                              float scale, bool permanent, int sortingOrder, Vec3 offset) {
  SimpleAnimator* anim = CreateInstance<SimpleAnimator>("TempAnim", parent, true);
  if (!anim) return nullptr;
  Object* o = anim->object();
  o->name = animationName;
  o->transform.localScale = Vec3{scale, scale, scale};
  o->transform.localPosition = offset;
  for (Renderer* r : o->GetComponentsInChildren<Renderer>(true)) r->sortingOrder = sortingOrder;
  anim->ticksPerFrame = ticksPerFrame;
  anim->LoadNewAnim(animationName, false);
  if (!permanent) o->AddComponent<Temporary>()->SetLifespan(anim->GetTotalAnimTime());
  return anim;
}

SpriteEffect* Helpers::MakeSpriteEffect(const std::string& spriteName, Color color, float duration, Vec3 origin,
                                        int sortingOrder, Vec3 scale) {
  if (scale == Vec3::Zero()) scale = Vec3::One();
  SpriteEffect* effect = CreateInstance<SpriteEffect>("SpriteEffect");
  if (!effect) return nullptr;
  effect->Init(spriteName, color, duration, origin, sortingOrder);
  effect->transform().localScale = scale;
  return effect;
}

Cooldown* Helpers::MakeCooldown(float duration, Object* parent, bool startImmediately) {
  Object* o = Object::Create(TypeNameOf<Cooldown>(), parent);
  Cooldown* c = o->AddComponent<Cooldown>(Cooldown::MakeKey{});
  c->timespan = c->timer = c->currTick = duration;
  c->paused = !startImmediately;
  return c;
}

ScrollwheelHandler* Helpers::MakeScrollWheelHandler(Object* object, std::function<void()> rightScroll,
                                                    std::function<void()> leftScroll) {
  if (!object) return nullptr;
  ScrollwheelHandler* h = object->AddComponent<ScrollwheelHandler>();
  h->rightScrollAction = std::move(rightScroll);
  h->leftScrollAction = std::move(leftScroll);
  return h;
}

// ---- Drawing order ----

namespace {
bool Listed(const std::vector<Renderer*>& list, const Renderer* r) {
  return std::find(list.begin(), list.end(), r) != list.end();
}
}  // namespace

void Helpers::SetSortingOrders(Component* component, int baseValue, const std::vector<Renderer*>& dontAdjust) {
  if (!component) return;
  // Hidden parts are restacked too, so that they come back in the right place.
  auto renderers = component->object()->GetComponentsInChildren<Renderer>(true);
  std::erase_if(renderers, [&](Renderer* r) { return Listed(dontAdjust, r); });
  if (renderers.empty()) {
    Log::Error("No renderers to restack on " + component->object()->name);
    return;
  }
  std::stable_sort(renderers.begin(), renderers.end(),
                   [](Renderer* a, Renderer* b) { return a->sortingOrder < b->sortingOrder; });
  int lowest = renderers.front()->sortingOrder;
  for (Renderer* r : renderers) r->sortingOrder = baseValue + r->sortingOrder - lowest;
  if (auto* s = dynamic_cast<SortingOrderObject*>(component)) s->CacheSortingOrders();
}

void Helpers::AdjustSortingOrders(Object* object, int amount, const std::vector<Renderer*>& dontAdjust) {
  if (!object) return;
  for (Renderer* r : object->GetComponentsInChildren<Renderer>(true))
    if (!Listed(dontAdjust, r)) r->sortingOrder += amount;
}

void Helpers::UpdateSortingOrderObjects(const std::vector<Component*>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (dynamic_cast<SortingOrderObject*>(list[i])) UpdateSortingOrderObject(list[i], int(i));
}

void Helpers::UpdateSortingOrderObject(Component* item, int index) {
  auto* s = dynamic_cast<SortingOrderObject*>(item);
  if (!s) return;
  s->ResetSortingOrders();
  AdjustSortingOrders(item->object(), index * 20);
  if (auto* box = item->object()->GetComponent<BoxCollider2D>())
    box->size = Vec3{box->size.x, box->size.y, float(index) * 0.5f + 1};
}

// ---- Layers and cameras ----

namespace {
// The manager's camera when it has one; otherwise the engine's, until the manager comes.
Camera* CachedCamera(Ref<Camera>& cache, bool& fromEngine, const std::function<Camera*()>& source,
                     Camera* (*engineCamera)()) {
  Camera* c = cache.Get();
  if (c && !(fromEngine && source)) return c;
  if (Camera* s = source ? source() : nullptr) {
    cache = s;
    fromEngine = false;
    return s;
  }
  if (c) return c;
  c = engineCamera();
  cache = c;
  fromEngine = true;
  return c;
}
Camera* EngineUiCamera() { return Camera::ForLayer(Layers::UI); }
Camera* EngineMainCamera() { return Camera::Main(); }
}  // namespace

Helpers::SceneCache& Helpers::Cache() { return Session::Get().State<SceneCache>(); }

Camera* Helpers::uiCamera() {
  SceneCache& c = Cache();
  return CachedCamera(c.uiCamera, c.uiCameraFromEngine, uiCameraSource, EngineUiCamera);
}

Camera* Helpers::mainCamera() {
  SceneCache& c = Cache();
  return CachedCamera(c.mainCamera, c.mainCameraFromEngine, mainCameraSource, EngineMainCamera);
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

std::string Helpers::DemangledName(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && d ? std::string(d.get()) : std::string(mangled);
}

Object* Helpers::ObjectOf(const Component* c) { return c ? c->object() : nullptr; }
