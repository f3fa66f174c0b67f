#pragma once
// The places where the game plugs into the harness's own commands: the match mode that
// `scene game` sets, where a cell's centre is (for the pointer commands), which interface item
// a `click` name means, and what "at rest" means for `settle`.
#include <functional>
#include <optional>
#include <string>

#include "platform/Math.h"

class Object;

class SimHooks {
 public:
  // `scene game [ranked|placement]` calls this with "Ranked" or "Placement" before loading.
  using ModeSetter = std::function<void(const std::string& mode)>;
  // The world position of the centre of cell (x, y), or nothing when there is no such cell.
  using CellCentre = std::function<std::optional<Vec3>(int x, int y)>;
  // The object a `click` name stands for ("power0", "popup:OK"), or null to let the next
  // resolver (and finally the lookup by object name) try.
  using ClickResolver = std::function<Object*(const std::string& name)>;
  // True when this part of the game is at rest; the reason it is not, when it is not.
  using RestCondition = std::function<bool(std::string& whyNot)>;

  // The command groups set the hooks when they register (SimCommandGroups::RegisterAll).
  static void SetModeSetter(ModeSetter setter);
  static const ModeSetter& GetModeSetter();
  static void SetCellCentre(CellCentre centre);
  static const CellCentre& GetCellCentre();
  static void AddClickResolver(ClickResolver resolver);
  // Conditions are named so that one can be replaced ("delays" is the engine's own: no delayed
  // call pending; the rules may replace it with a check of their own delayed calls).
  static void SetRestCondition(const std::string& name, RestCondition condition);
  static void RemoveRestCondition(const std::string& name);

  static Object* ResolveClick(const std::string& name);
  // True when every condition holds; otherwise the first reason.
  static bool AtRest(std::string& whyNot);
};
