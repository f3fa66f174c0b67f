#pragma once
// The rival's and the teacher's lines at the moments of a match; each may or may not speak.
class MatchLines {
 public:
  virtual void PlayRandomIntroDialogue() = 0;
  virtual void PlayRandomScoreConversation() = 0;
  virtual void PlayComboDownConversation() = 0;
  virtual void PlayRandomWinConversation() = 0;
  virtual void PlayRandomLossConversation() = 0;
  virtual void PlayPointsLeftToGoDialogue(int ptsLeft) = 0;
  virtual void PlayRandomDamageDialogue() = 0;

 protected:
  ~MatchLines() = default;
};
