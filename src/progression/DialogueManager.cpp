/*
 * Each match event gathers candidate lines from the rules for the current league into `options`,
 * and PlayRandomOption then has the rules pick one with the live match's generator. The
 * points-to-go event skips the pick because it has just one line. Both ways end in PlayDialogue,
 * which passes the line to Game.
 */
#include "progression/DialogueManager.h"

#include "progression/RankManager.h"

#include "core/Game.h"
#include "foundation/LiveMatch.h"

namespace {
RulesGenerator& Rng() { return LiveMatch::State().rng; }
}  // namespace

LeagueType DialogueManager::CurrentLeague() const { return Game::Instance().Score().league; }

void DialogueManager::PlayRandomIntroDialogue() {
  options = rules::Lines::Intro(CurrentLeague(), RankManager::GetGames(GameMode::Ranked));
  PlayRandomOption();
}

void DialogueManager::PlayRandomWinConversation() {
  options = rules::Lines::Win(CurrentLeague());
  PlayRandomOption();
}

void DialogueManager::PlayRandomLossConversation() {
  options = rules::Lines::Loss(CurrentLeague());
  PlayRandomOption();
}

void DialogueManager::PlayRandomScoreConversation() {
  options = rules::Lines::Cheer(CurrentLeague());
  PlayRandomOption();
}

void DialogueManager::PlayComboDownConversation() {
  options.clear();
  // Any draw made here comes before the pick's draw from the same generator, so the order of the
  // two calls matters to the match's random sequence.
  options = rules::Lines::ComboDown(Rng(), CurrentLeague());
  PlayRandomOption();
}

void DialogueManager::PlayRandomDamageDialogue() {
  options.clear();
  options = rules::Lines::Damage(Rng(), CurrentLeague());
  PlayRandomOption();
}

void DialogueManager::PlayPointsLeftToGoDialogue(int ptsLeft) {
  options.clear();
  PlayDialogue(rules::Lines::PointsToGo(ptsLeft));
}

void DialogueManager::PlayDialogue(const Dialogue& d) { Game::Instance().SetDialogue(d); }

void DialogueManager::PlayRandomOption() {
  // With no pick, SetDialogue is not called.
  if (std::optional<Dialogue> line = rules::Lines::Pick(Rng(), options)) PlayDialogue(*line);
}
