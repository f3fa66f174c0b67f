#pragma once
// The match scene's voice of the rival and the teacher: at the start, a good kill, a drained
// combo, a low barrier, a goal in sight and the end, it has the rules pick the line (rules::Lines,
// drawing from the live match's generator) and hands it to the match controller's info line. A
// new line replaces the one being shown.
#include <vector>

#include "core/MatchLines.h"
#include "foundation/Singleton.h"
#include "platform/Handle.h"
#include "rules/Dialogue.h"
#include "rules/LeagueType.h"
#include "rules/Lines.h"

class DialogueManager : public Singleton<DialogueManager>, public MatchLines {
 public:
  static constexpr float COMBO_SCOLD_ABOVE = rules::Lines::COMBO_SCOLD_ABOVE;
  static constexpr float DAMAGE_SILENT_UP_TO = rules::Lines::DAMAGE_SILENT_UP_TO;
  static constexpr float DAMAGE_TEACHER_UP_TO = rules::Lines::DAMAGE_TEACHER_UP_TO;

  // The candidates of the current pick; a copy, so the line sets themselves never change.
  std::vector<Dialogue> options;

  void PlayRandomIntroDialogue() override;
  void PlayRandomWinConversation() override;
  void PlayRandomLossConversation() override;
  void PlayRandomScoreConversation() override;
  void PlayComboDownConversation() override;
  void PlayRandomDamageDialogue() override;
  void PlayPointsLeftToGoDialogue(int ptsLeft) override;
  void PlayDialogue(const Dialogue& d);

 private:
  LeagueType CurrentLeague() const;
  // The rules' pick among the options, played; nothing (and no draw) when there are none.
  void PlayRandomOption();
};
