#pragma once
// Named counters kept in the save store, one integer per statistic.
#include <cstdint>
#include <string>

#include "rules/ActorType.h"

enum class StatType : int32_t {
  None = 0,
  FulfillDemand = 1,
  FufillContract = 2,
};

class StatsManager {
 public:
  static void IncrementStat(StatType type);
  static void IncrementStat(ActorType building);
  // An absent counter becomes 1, a present one grows by 1.
  static void IncrementStat(const std::string& typeString);

  // "Stat_" + the statistic's name, "Stat_Building_" + the actor kind's name.
  static std::string GetStatString(StatType type);
  static std::string GetBuildingStatString(ActorType building);

  // The counter, 0 when absent.
  static int GetInt(StatType type);
  static int GetInt(ActorType building);

  static void CheckAchivements() {}

  static std::string StatTypeName(StatType type);
};
