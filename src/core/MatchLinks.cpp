#include "core/MatchLinks.h"

#include "actors/ActorServices.h"

void MatchLinks::PlaySound(const std::string& name) {
  if (auto& f = ActorServices::Get().playSound) f(name);
}

void MatchLinks::Clear() {
  playRandomIntroDialogue = nullptr;
  playRandomScoreConversation = nullptr;
  playComboDownConversation = nullptr;
  playRandomWinConversation = nullptr;
  playRandomLossConversation = nullptr;
  playPointsLeftToGoDialogue = nullptr;
  playRandomDamageDialogue = nullptr;
  powerInit = nullptr;
  currentPowerType = nullptr;
  usePieInput = nullptr;
  tryKeyCode = nullptr;
  showPowerTargets = nullptr;
  powerCellClicked = nullptr;
  finishFloePower = nullptr;
  showFloePattern = nullptr;
  powerName = nullptr;
  powerDesc = nullptr;
  candySprite = nullptr;
  playNextClip = nullptr;
  pauseMusic = nullptr;
  resourceInit = nullptr;
  victorySequence = nullptr;
  showMatchNote = nullptr;
  defeatSequence = nullptr;
  doEnemyMove = nullptr;
}
