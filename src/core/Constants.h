/*
 * Compile-time values only; the sort orders run from 97 to 101 without a gap.
 */
#pragma once
// Values several parts of the game share.
class Constants {
 public:
  static constexpr const char* VERSION_NUMBER = "27";
  static constexpr float BOUNCE_DURATION = 0.45f;
  static constexpr int WELKO_HEALTH = 7;
  // Game compares this with the visible combo bar's index plus 2, so only bar 0 matches.
  static constexpr int COMBO_OVERRIDE = 2;
  static constexpr int smokeyFlavorSortOrder = 101;
  static constexpr int actorSortOrder = 100;
  static constexpr int fireSortOrder = 99;
  static constexpr int windSortOrder = 98;
  static constexpr int shadowSortOrder = 97;
  static constexpr int ICE_DURATION = 10;
  static constexpr float delayAfterWin = 3.f;
};
