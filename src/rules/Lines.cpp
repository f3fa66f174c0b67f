/*
 * Gathers the candidate lines of a moment from TextConversations; Pick then draws one of them.
 * ComboDown and Damage first spend a draw on whether anyone speaks. The generator comes in by
 * reference, so an added or dropped draw shifts the results of later draws from it.
 */
#include "rules/Lines.h"

#include "rules/TextConversations.h"
#include "rules/UniformInt.h"

namespace rules {

std::vector<Dialogue> Lines::Intro(LeagueType league, int rankedGamesPlayed) {
  std::vector<Dialogue> options = TextConversations::MatchStartLines(league);
  // "You again?" greets a player who has been here before.
  if (rankedGamesPlayed == 0)
    std::erase_if(options, [](const Dialogue& d) { return d.text == TextConversations::matchStart4_bronze.text; });
  return options;
}

std::vector<Dialogue> Lines::Win(LeagueType league) { return TextConversations::WinQuips(league); }
std::vector<Dialogue> Lines::Loss(LeagueType league) { return TextConversations::LoseQuips(league); }
std::vector<Dialogue> Lines::Cheer(LeagueType league) { return TextConversations::PointQuips(league); }

std::vector<Dialogue> Lines::ComboDown(RulesGenerator& rng, LeagueType league) {
  // Returns before Unit, so these leagues leave the generator where it was.
  if (league == LeagueType::Gold || league == LeagueType::Platinum) return {};
  if (Unit(rng) > COMBO_SCOLD_ABOVE) return TextConversations::ComboScoldLines();
  return {};
}

std::vector<Dialogue> Lines::Damage(RulesGenerator& rng, LeagueType league) {
  const float r = Unit(rng);
  // One draw serves both bounds: 0.6 is silent, 0.8 gives the teacher and 0.9 the rival.
  if (r <= DAMAGE_SILENT_UP_TO) return {};
  if (r <= DAMAGE_TEACHER_UP_TO) return TextConversations::LowHealthLines();
  return TextConversations::DamageQuips(league);
}

bool Lines::PointsToGoDue(int pointsLeft, bool saidAlready) {
  return pointsLeft >= 1 && pointsLeft <= POINTS_TO_GO_FROM && !saidAlready;
}

Dialogue Lines::PointsToGo(int pointsLeft) { return TextConversations::PointsLeftToGo(pointsLeft); }

std::optional<Dialogue> Lines::Pick(RulesGenerator& rng, const std::vector<Dialogue>& options) {
  if (options.empty()) return std::nullopt;
  // The bounds are indices, so three options draw from 0 to 2.
  return options[size_t(UniformInt(rng, 0, int(options.size()) - 1))];
}

float Lines::Unit(RulesGenerator& rng) { return float(rng() >> 8) * (1.0f / 16777216.0f); }

}  // namespace rules
