/*
 * Checks that statistic counters are kept in the save store as integers, under keys made of a
 * prefix and the enumerator's name, with the fixture's fresh data folder letting each test count
 * from zero.
 */
#include "persistence/StatsManager.h"

#include <gtest/gtest.h>

#include "SaveStoreFixture.h"

namespace {
class Stats : public SaveStoreFixture {};

TEST_F(Stats, KeysNameTheStatisticOrTheActorKind) {
  EXPECT_EQ(StatsManager::GetStatString(StatType::FulfillDemand), "Stat_FulfillDemand");
  EXPECT_EQ(StatsManager::GetStatString(StatType::FufillContract), "Stat_FufillContract");
  EXPECT_EQ(StatsManager::GetBuildingStatString(ActorType::Rat), "Stat_Building_Rat");
  EXPECT_EQ(StatsManager::GetBuildingStatString(ActorType::LordVargas), "Stat_Building_LordVargas");
}

TEST_F(Stats, CountersStartAtOneAndNeverReadNegative) {
  EXPECT_EQ(StatsManager::GetInt(StatType::FulfillDemand), 0);
  StatsManager::IncrementStat(StatType::FulfillDemand);
  // Read straight from the store with -1 as the default, so a counter saved under another key
  // would show as -1.
  EXPECT_EQ(SaveManager::GetInt("Stat_FulfillDemand", -1), 1);
  StatsManager::IncrementStat(StatType::FulfillDemand);
  EXPECT_EQ(StatsManager::GetInt(StatType::FulfillDemand), 2);

  StatsManager::IncrementStat(ActorType::Bat);
  EXPECT_EQ(StatsManager::GetInt(ActorType::Bat), 1);

  // A damaged counter is raised, not carried on from below zero.
  SaveManager::SetInt("Stat_FufillContract", -5);
  EXPECT_EQ(StatsManager::GetInt(StatType::FufillContract), 0);
  StatsManager::IncrementStat(StatType::FufillContract);
  // The stored -5 counts as 0, so one increment gives 1 rather than -4.
  EXPECT_EQ(StatsManager::GetInt(StatType::FufillContract), 1);
}
}  // namespace
