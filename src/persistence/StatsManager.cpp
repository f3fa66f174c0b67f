/*
 * Each public call turns a statistic or actor kind into a store key and reads or writes that one
 * integer through SaveManager, so no count is cached here.
 */
#include "persistence/StatsManager.h"

#include <algorithm>
#include <climits>

#include "persistence/SaveManager.h"

std::string StatsManager::StatTypeName(StatType type) {
  switch (type) {
    case StatType::None: return "None";
    case StatType::FulfillDemand: return "FulfillDemand";
    case StatType::FufillContract: return "FufillContract";
  }
  // A number outside the enum still gets a key of its own, 7 giving "Stat_7".
  return std::to_string(static_cast<int32_t>(type));
}

std::string StatsManager::GetStatString(StatType type) { return "Stat_" + StatTypeName(type); }

std::string StatsManager::GetBuildingStatString(ActorType building) { return "Stat_Building_" + ActorTypeName(building); }

void StatsManager::IncrementStat(StatType type) { IncrementStat(GetStatString(type)); }

void StatsManager::IncrementStat(ActorType building) { IncrementStat(GetBuildingStatString(building)); }

void StatsManager::IncrementStat(const std::string& typeString) {
  // A counter at the largest integer stays there rather than wrapping round.
  const int now = SaveManager::GetInt(typeString, -1);
  // An absent counter reads as -1, steps to 0 and is lifted to 1; a stored 4 becomes 5 and a
  // stored -7 restarts at 1.
  SaveManager::SetInt(typeString, std::max(now < INT_MAX ? now + 1 : INT_MAX, 1));
}

int StatsManager::GetInt(StatType type) { return std::max(SaveManager::GetInt(GetStatString(type), -1), 0); }

int StatsManager::GetInt(ActorType building) {
  return std::max(SaveManager::GetInt(GetBuildingStatString(building), -1), 0);
}
