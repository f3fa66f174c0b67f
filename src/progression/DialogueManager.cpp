#include "progression/DialogueManager.h"

#include "progression/RankManager.h"

#include "core/Game.h"
#include "foundation/Helpers.h"
#include "rules/TextConversations.h"

LeagueType DialogueManager::CurrentLeague() const { return Game::Instance().Score().league; }

void DialogueManager::PlayRandomIntroDialogue() {
  options = TextConversations::MatchStartLines(CurrentLeague());
  // "You again?" greets a player who has been here before.
  if (RankManager::GetGames(GameMode::Ranked) == 0)
    std::erase_if(options, [](const Dialogue& d) { return d.text == TextConversations::matchStart4_bronze.text; });
  PlayRandomOption();
}

void DialogueManager::PlayRandomWinConversation() {
  options = TextConversations::WinQuips(CurrentLeague());
  PlayRandomOption();
}

void DialogueManager::PlayRandomLossConversation() {
  options = TextConversations::LoseQuips(CurrentLeague());
  PlayRandomOption();
}

void DialogueManager::PlayRandomScoreConversation() {
  options = TextConversations::PointQuips(CurrentLeague());
  PlayRandomOption();
}

void DialogueManager::PlayComboDownConversation() {
  options.clear();
  // The upper leagues are left to find out about the combo on their own.
  LeagueType league = CurrentLeague();
  if (league == LeagueType::Gold || league == LeagueType::Platinum) return;
  float r = Helpers::RandomFloatFromRangeInclusive(0, 1);
  if (r > COMBO_SCOLD_ABOVE) options = TextConversations::ComboScoldLines();
  PlayRandomOption();
}

void DialogueManager::PlayRandomDamageDialogue() {
  options.clear();
  float r = Helpers::RandomFloatFromRangeInclusive(0, 1);
  if (r <= DAMAGE_SILENT_UP_TO) return;
  if (r <= DAMAGE_TEACHER_UP_TO) options = TextConversations::LowHealthLines();
  else options = TextConversations::DamageQuips(CurrentLeague());
  PlayRandomOption();
}

void DialogueManager::PlayPointsLeftToGoDialogue(int ptsLeft) {
  options.clear();
  PlayDialogue(TextConversations::PointsLeftToGo(ptsLeft));
}

void DialogueManager::PlayDialogue(const Dialogue& d) { Game::Instance().SetDialogue(d); }

void DialogueManager::PlayRandomOption() {
  if (options.empty()) return;
  int i = Helpers::RandomIntFromRange(0, int(options.size()));
  PlayDialogue(options[size_t(i)]);
}
