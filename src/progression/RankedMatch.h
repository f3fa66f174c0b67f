#pragma once
// What the rank manager's welcome and movement tip need of the match they are shown in.
#include <functional>
#include <string>

class RankedMatch {
 public:
  // The match's score goal.
  virtual int ScoreGoal() const = 0;
  // The tip pane of the match scene.
  virtual void ShowTipText(const std::string& text) = 0;
  // The verb of the tips ("Tap" or "Click").
  virtual std::string TapOrClick() const = 0;
  // A popup of one button: title, text, button, button callback, template, animation, ticks.
  virtual void ShowPopupOneButton(const std::string& title, const std::string& text, const std::string& buttonText,
                                  std::function<void()> callback, const std::string& templateName,
                                  const std::string& animName, int ticksPerFrame) = 0;

 protected:
  ~RankedMatch() = default;
};
