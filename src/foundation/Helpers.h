#pragma once
// The names the whole game calls its helpers by. Helpers keeps the state-holding topics itself
// (the rules' generator and its draws, colours, the loop guard, cameras and the pointer, the
// reminder text) and takes the others from their own pieces: lists, numbers, text, making
// objects and drawing order, so Helpers::X reaches each of them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "foundation/DrawingOrder.h"
#include "foundation/GameLayer.h"
#include "foundation/ListHelpers.h"
#include "foundation/NumberHelpers.h"
#include "foundation/ObjectFactory.h"
#include "foundation/RulesGenerator.h"
#include "foundation/TextHelpers.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Templates.h"

class Camera;
class Component;
class TextLabel;
class UiItem;

class Helpers : public ListHelpers,
                public NumberHelpers,
                public TextHelpers,
                public ObjectFactory,
                public DrawingOrder {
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

  // ---- Colours ----
  // "RRGGBB" or "RRGGBBAA"; parsed once per text.
  static Color HexToColor(const std::string& hex);
  static Color AlphaAdjustedColor(Color c, float newAlpha) { return c.WithAlpha(newAlpha); }

  // ---- Loop guard ----
  static void StartWhileLoopCounter() { Cache().whileLoopCounter = 0; }
  // False once the loop has run WHILE_LOOP_INSANITY rounds; the caller must then give up.
  static bool WhileLoopTick(bool errorOnInsane = true);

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

 private:
  // The cameras found last, the reminder text shown and the few values above, kept by the live
  // Session.
  struct SceneCache {
    bool isShuttingDown = false;
    float next = 0;
    int whileLoopCounter = 0;
    Ref<Camera> uiCamera;
    Ref<Camera> mainCamera;
    Ref<TextLabel> currentReminderText;
  };
  static SceneCache& Cache();
};
