#pragma once
// Class-wide utilities shared by the whole game: the one random generator of the rules and its
// ranges, list helpers, hex colours, text, the loop guard, effect makers, drawing-order
// restacking, cameras, sound values and reminder texts.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "foundation/EnumValues.h"
#include "foundation/GameLayer.h"
#include "foundation/RulesGenerator.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Templates.h"

class Camera;
class Component;
class Cooldown;
class Renderer;
class ScrollwheelHandler;
class SimpleAnimator;
class SpriteEffect;
class TextLabel;
class UiItem;
struct Sprite;

class Helpers {
 public:
  // The one generator behind every draw of the rules (the live Session's).
  static constexpr RulesGeneratorRef rng{};
  // Set while the application is quitting; components skip destruction-time work then.
  static bool& isShuttingDown() { return Cache().isShuttingDown; }

  // The last unit value drawn by RandomFloatFromRangeInclusive.
  static float next() { return Cache().next; }

  static constexpr int WHILE_LOOP_INSANITY = 10000;
  static int whileLoopCounter() { return Cache().whileLoopCounter; }
  // A development build reports a runaway loop as a warning even when asked for an error.
  static constexpr bool developmentBuild = false;

  static inline std::map<std::string, Color> colorDict;

  // ---- Hooks filled in by the managers once they exist ----
  // The match controller's / main menu's interface camera, and the match's world camera. When
  // unset (or answering none) the cameras come from the engine: the one that draws the
  // interface layer and the main camera.
  static inline std::function<Camera*()> uiCameraSource;
  static inline std::function<Camera*()> mainCameraSource;
  // Whether an open popup blocks game actions (the popup manager).
  static inline std::function<bool()> gameActionsBlockedSource;

  // ---- Random numbers and choices (all from rng) ----
  // min when min >= max (no draw); otherwise uniform in [min, max).
  static int RandomIntFromRange(int min, int max);
  static int RandomIntFromRangeInclusive(int min, int max) { return RandomIntFromRange(min, max + 1); }
  static float RandomFloatFromRangeInclusive(float min, float max);

  // The list must not be empty.
  template <class T>
  static T RandomElement(std::vector<T>& list, bool remove = false) {
    int i = RandomIntFromRange(0, int(list.size()));
    T element = list[size_t(i)];
    if (remove) {
      auto it = std::find(list.begin(), list.end(), element);
      if (it != list.end()) list.erase(it);
    }
    return element;
  }
  template <class T>
  static T PopRandom(std::vector<T>& list) {
    return RandomElement(list, true);
  }
  // The list must not be empty.
  template <class T>
  static T PopFirst(std::vector<T>& list, bool shuffle = false) {
    if (shuffle) Shuffle(list);
    T element = list.front();
    list.erase(list.begin());
    return element;
  }
  // One draw per step, from the back of the list to the front.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    int i = int(list.size());
    while (i > 1) {
      int j = RandomIntFromRange(0, i);
      --i;
      std::swap(list[size_t(j)], list[size_t(i)]);
    }
  }

  // ---- Lists ----
  // Ascending numeric order; without the lowest value when removeNone.
  template <class T>
  static std::vector<T> GetAllEnumTypes(bool removeNone) {
    std::vector<T> out(std::begin(EnumValues<T>::all), std::end(EnumValues<T>::all));
    std::sort(out.begin(), out.end(), [](T a, T b) {
      using U = std::underlying_type_t<T>;
      return static_cast<U>(a) < static_cast<U>(b);
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    if (removeNone && !out.empty()) out.erase(out.begin());
    return out;
  }

  // Cyclic steps through a list; the first element when current is not in it.
  template <class T>
  static T GetNextElement(const std::vector<T>& list, const T& current) {
    return StepElement(list, current, 1);
  }
  template <class T>
  static T GetPrevElement(const std::vector<T>& list, const T& current) {
    return StepElement(list, current, -1);
  }
  template <class T>
  static bool HasIndex(const std::vector<T>& list, int i) {
    // A negative index is not in the list either; callers index with it right after asking.
    return i >= 0 && i < int(list.size());
  }
  // Destroys the scene object of every element that still exists, then empties the list.
  template <class T>
  static void ClearAndDestroyList(std::vector<Ref<T>>& list) {
    for (auto& r : list)
      if (T* t = r.Get()) Object::Destroy(ObjectOf(t));
    list.clear();
  }
  // Offsets that centre n elements on 0.
  static std::vector<float> GetElementPositions(int n, float spacing);

  // ---- Numbers and geometry ----
  template <class N>
  static N AtLeast(N num, N atLeast) {
    return num < atLeast ? atLeast : num;
  }
  template <class N>
  static N AtMost(N num, N atMost) {
    return num > atMost ? atMost : num;
  }
  // The remainder made non-negative (for m > 0).
  static int mod(int x, int m) { return ((x % m) + m) % m; }
  static Vec3 CirclePoint(float percent, float radius, Vec3 center);

  // ---- Text ----
  static std::string SplitCamelCase(const std::string& input);
  static std::string AddIcons(const std::string& input);
  static std::string FormatTimeMinutesSeconds(float time);
  // The text in lower case (ASCII letters only), as sprite names and running text want it.
  static std::string Lower(std::string s);

  // ---- Colours ----
  // "RRGGBB" or "RRGGBBAA"; parsed once per text.
  static Color HexToColor(const std::string& hex);
  static Color AlphaAdjustedColor(Color c, float newAlpha) { return c.WithAlpha(newAlpha); }

  // ---- Loop guard ----
  static void StartWhileLoopCounter() { Cache().whileLoopCounter = 0; }
  // False once the loop has run WHILE_LOOP_INSANITY rounds; the caller must then give up.
  static bool WhileLoopTick(bool errorOnInsane = true);

  // ---- Making objects ----
  static Object* Create(const std::string& resourceName);
  template <class T>
  static T* CreateInstance(const std::string& templateName, Object* parent = nullptr, bool zeroPosition = false) {
    Object* o = Templates::Instantiate(templateName, parent);
    if (!o) return nullptr;
    if (zeroPosition) o->transform.localPosition = Vec3::Zero();
    if (T* t = o->GetComponent<T>()) return t;
    return o->GetComponentInChildren<T>(true);
  }
  template <class T>
  static T* MakeObjectWithComponent(Object* parent) {
    Object* o = Object::Create(TypeNameOf<T>(), parent);
    return o->AddComponent<T>();
  }
  static const Sprite* GetSprite(const std::string& spriteName);
  // An animation that plays once and removes itself (unless permanent).
  static SimpleAnimator* MakeAnimSpriteEffect(const std::string& animationName, Object* parent, int ticksPerFrame,
                                              float scale = 1, bool permanent = false, int sortingOrder = 0,
                                              Vec3 offset = {});
  // A still sprite that removes itself after duration; a scale of zero means one.
  static SpriteEffect* MakeSpriteEffect(const std::string& spriteName, Color color, float duration, Vec3 origin,
                                        int sortingOrder, Vec3 scale = {});
  static Cooldown* MakeCooldown(float duration, Object* parent, bool startImmediately);
  static ScrollwheelHandler* MakeScrollWheelHandler(Object* object, std::function<void()> rightScroll,
                                                    std::function<void()> leftScroll);

  // ---- Drawing order ----
  // The lowest order under the component's object becomes baseValue, the others keep their
  // distance to it.
  static void SetSortingOrders(Component* component, int baseValue, const std::vector<Renderer*>& dontAdjust = {});
  static void AdjustSortingOrders(Object* object, int amount, const std::vector<Renderer*>& dontAdjust = {});
  // Objects shown side by side are drawn in list order, 20 orders apart; later ones pick first.
  static void UpdateSortingOrderObjects(const std::vector<Component*>& list);
  static void UpdateSortingOrderObject(Component* item, int index);

  // ---- Layers and cameras ----
  static Camera* uiCamera();
  static Camera* mainCamera();
  static Camera* CameraForGameLayer(GameLayer layer);
  static Vec3 TranslateFromMainWorldToUiWorld(Vec3 p);
  static Vec3 GetCameraCenterPosition(const Camera* camera);
  static Vec3 GetUICameraCenterPosition();
  static bool IsMouseWithinBounds2d(const Bounds& bounds, GameLayer layer);
  static UiItem* HeldUiItem();
  static UiItem* HoveredUiItem();
  static bool IsHoveredOrHeld(const UiItem* item);
  static bool GameActionsBlocked();
  static bool IsGameScene();
  // The engine layer a game layer draws on.
  static int EngineLayer(GameLayer layer);

  // ---- Reminder text ----
  // A zero origin means 7 units below the interface camera; a clear colour keeps the label's own.
  static TextLabel* ShowReminderText(const std::string& text, float scale = 1, Vec3 origin = {},
                                     Color textColor = Color::Clear(), bool uiText = true, bool destroyOld = true);

  // Readable name of a type ("Cooldown").
  template <class T>
  static std::string TypeNameOf() {
    return DemangledName(typeid(T).name());
  }

 private:
  static std::string DemangledName(const char* mangled);
  static Object* ObjectOf(Object* o) { return o; }
  static Object* ObjectOf(const Component* c);

  template <class T>
  static T StepElement(const std::vector<T>& list, const T& current, int step) {
    if (list.empty() || list.size() == 1) return current;
    auto it = std::find(list.begin(), list.end(), current);
    if (it == list.end()) return list.front();
    int i = int(it - list.begin());
    return list[size_t(mod(i + step, int(list.size())))];
  }

  // The cameras found last, the reminder text shown and the few values above, kept by the live
  // Session.
  struct SceneCache {
    bool isShuttingDown = false;
    float next = 0;
    int whileLoopCounter = 0;
    Ref<Camera> uiCamera;
    Ref<Camera> mainCamera;
    bool uiCameraFromEngine = false;
    bool mainCameraFromEngine = false;
    Ref<TextLabel> currentReminderText;
  };
  static SceneCache& Cache();
};
