#pragma once
// The match scene's voice of the rival and the teacher: picks a line for the start, a good kill,
// a drained combo, a low barrier, a goal in sight and the end, and hands it to the match
// controller's info line. A new line replaces the one being shown.
#include <vector>

#include "core/MatchLines.h"
#include "foundation/Singleton.h"
#include "platform/Handle.h"
#include "rules/Dialogue.h"
#include "rules/LeagueType.h"

class DialogueManager : public Singleton<DialogueManager>, public MatchLines {
 public:
  // The combo scold is heard only on draws above this (about one time in three).
  static constexpr float COMBO_SCOLD_ABOVE = 0.65f;
  // A hit at a low barrier: draws up to the first bound say nothing, up to the second the
  // teacher speaks, above it the rival.
  static constexpr float DAMAGE_SILENT_UP_TO = 0.7f;
  static constexpr float DAMAGE_TEACHER_UP_TO = 0.85f;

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
  // One uniform draw among the options, played; nothing (and no draw) when there are none.
  void PlayRandomOption();
};
