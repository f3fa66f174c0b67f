#pragma once
// The popups the match shows: one at a time, later ones queued behind the one that is up.
#include <functional>
#include <string>

class MatchPopups {
 public:
  using Callback = std::function<void()>;
  // Title, text, button, its callback (may be empty), popup template, animation, ticks per frame.
  virtual void ShowPopupOneButton(const std::string& title, const std::string& text, const std::string& buttonText,
                                  Callback callback, const std::string& templateName, const std::string& animName,
                                  int ticksPerFrame) = 0;
  virtual void ShowPopupTwoButtons(const std::string& title, const std::string& text, const std::string& firstButton,
                                   Callback firstCallback, const std::string& secondButton, Callback secondCallback,
                                   const std::string& templateName) = 0;
  virtual bool IsShowingPopup() const = 0;
  // True while a popup, its blocker or a decided match keeps the player's actions off the board.
  virtual bool BlockGameActions() const = 0;
  // Forgets the popups still waiting; the one that is up stays.
  virtual void ClearQueue() = 0;
  virtual void DismissPopup() = 0;

 protected:
  ~MatchPopups() = default;
};
