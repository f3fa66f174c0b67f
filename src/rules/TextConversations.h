#pragma once
// Every line the teacher and the four rivals say during a match, as fixed class-wide data, with
// the speaker numbers that pick the portrait shown beside the line.
#include <string>
#include <vector>

#include "rules/Dialogue.h"
#include "rules/LeagueType.h"

class TextConversations {
 public:
  // Speaker numbers: one more than the league whose portrait is shown (the teacher stands for
  // league None).
  static constexpr int QUILLSH = 1;
  static constexpr int RODERICK = 2;
  static constexpr int KAYTIN = 3;
  static constexpr int ALQUIST = 4;
  static constexpr int ARGO = 5;

  static constexpr const char* POINTS_TO_GO = " POINTS TO GO!";

  // ---- Match start, one line each ----
  static const Dialogue matchStart1_bronze;
  static const Dialogue matchStart2_bronze;
  static const Dialogue matchStart3_bronze;
  static const Dialogue matchStart4_bronze;
  static const Dialogue matchStart5_bronze;
  static const Dialogue matchStart1_silver;
  static const Dialogue matchStart2_silver;
  static const Dialogue matchStart3_silver;
  static const Dialogue matchStart4_silver;
  static const Dialogue matchStart5_silver;
  static const Dialogue matchStart1_gold;
  static const Dialogue matchStart2_gold;
  static const Dialogue matchStart3_gold;
  static const Dialogue matchStart4_gold;
  static const Dialogue matchStart1_plat;
  static const Dialogue matchStart2_plat;
  static const Dialogue matchStart3_plat;
  static const Dialogue matchStart4_plat;

  // ---- The player won ----
  static const std::vector<Dialogue> winQuipsBronze;
  static const std::vector<Dialogue> winQuipsSilver;
  static const std::vector<Dialogue> winQuipsGold;
  static const std::vector<Dialogue> winQuipsPlat;

  // ---- The player lost ----
  static const std::vector<Dialogue> loseQuipsBronze;
  static const std::vector<Dialogue> loseQuipsSilver;
  static const std::vector<Dialogue> loseQuipsGold;
  static const std::vector<Dialogue> loseQuipsPlat;

  // ---- A kill worth 4 points or more ----
  static const std::vector<Dialogue> pointQuipsBronze;
  static const std::vector<Dialogue> pointQuipsSilver;
  static const std::vector<Dialogue> pointQuipsGold;
  static const std::vector<Dialogue> pointQuipsPlat;

  // ---- The hero's barrier is down to 1 or 2 pips ----
  static const std::vector<Dialogue> damageQuipsBronze;
  static const std::vector<Dialogue> damageQuipsSilver;
  static const std::vector<Dialogue> damageQuipsGold;
  static const std::vector<Dialogue> damageQuipsPlat;

  // ---- The teacher ----
  static const Dialogue quillsh_combo_scold1;
  static const Dialogue quillsh_combo_scold2;
  static const Dialogue quillsh_combo_scold3;
  static const Dialogue WelkoLowHealth1;
  static const Dialogue WelkoLowHealth2;

  // ---- A league's sets (empty for league None) ----
  static std::vector<Dialogue> MatchStartLines(LeagueType league);
  static const std::vector<Dialogue>& WinQuips(LeagueType league);
  static const std::vector<Dialogue>& LoseQuips(LeagueType league);
  static const std::vector<Dialogue>& PointQuips(LeagueType league);
  static const std::vector<Dialogue>& DamageQuips(LeagueType league);

  // ---- The teacher's sets ----
  static std::vector<Dialogue> ComboScoldLines();
  static std::vector<Dialogue> LowHealthLines();

  // "5 POINTS TO GO!", said by the teacher.
  static Dialogue PointsLeftToGo(int ptsLeft);

  // The speaker of a league's lines; the teacher for league None.
  static int RivalSpeaker(LeagueType league);
};
