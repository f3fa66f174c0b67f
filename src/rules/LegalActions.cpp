/*
 * Builds the list in one pass over a const match, adding actions in a fixed order. The turn's
 * phase picks the branch: an ordinary turn or an aimed spell. Nothing is carried out or remembered
 * here, so a caller asks again after each change.
 */
#include "rules/LegalActions.h"

#include "rules/CellRules.h"
#include "rules/HeroMoves.h"

namespace rules {

std::vector<Action> LegalActions(const MatchState& m) {
  std::vector<Action> out;
  if (m.score.decided) return out;
  const TurnPhase phase = m.turn.phase;
  const ActorState* hero = CellRules::Hero(m);
  if (hero && (phase == TurnPhase::Playing || phase == TurnPhase::UsingPower)) {
    const HexPoint at = *hero->cell;
    const bool frozen = CellRules::HasStatus(*hero, StatusType::Frozen);
    if (frozen) {
      out.push_back(Pass{});
    } else if (phase == TurnPhase::Playing) {
      for (HexPoint p : HeroMoves::LegalSteps(m, at)) out.push_back(MoveOrBump{p});
      for (size_t i = 0; i < m.spells.slots.size(); ++i)
        if (m.spells.slots[i].mode == PowerMode::Ready && m.spells.slots[i].pressable) out.push_back(Aim{int(i)});
    } else {
      // A slot outside the list, such as -1, leaves floe false and offers no Cancel, without ever
      // indexing slots.
      const int aimed = m.spells.aimedSlot;
      const bool valid = aimed >= 0 && size_t(aimed) < m.spells.slots.size();
      const bool floe = valid && m.spells.slots[size_t(aimed)].type == PowerType::Floe;
      for (HexPoint p : m.spells.ClickablePoints()) {
        if (floe) out.push_back(FloeRelease{p});
        else out.push_back(Target{p});
      }
      if (valid && m.spells.slots[size_t(aimed)].pressable) out.push_back(Cancel{});
    }
    // Tested outside the chain above, so a frozen hero who is boxed in gets both Pass and Warp.
    if (phase == TurnPhase::Playing && HeroMoves::Stuck(m, at)) out.push_back(Warp{});
  }
  if (phase != TurnPhase::None) out.push_back(Resign{});
  return out;
}

}  // namespace rules
