#pragma once
// Shows one popup at a time; requests made while one is up wait in a queue and come in their
// order as each popup is dismissed. While a popup is up the blocker swallows clicks and the
// match refuses game actions.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/MatchPopups.h"
#include "foundation/Singleton.h"
#include "interface/PopupButtons.h"

class PopupButton;


class PopupManager : public Singleton<PopupManager>, public MatchPopups {
 public:
  using Callback = std::function<void()>;
  using ShowAction = std::function<void()>;
  static constexpr const char* DEFAULT_TEMPLATE = "PopupButtons";
  static constexpr const char* DISMISS_SOUND = "Click";
  static constexpr int DEFAULT_TICKS_PER_FRAME = 4;

  Ref<PopupButtons> mCurrentPopup;
  PopupType mCurrentPopupType = PopupType::None;
  std::deque<ShowAction> mPopupsQueue;
  Ref<Object> popupBlocker;

  void ShowPopupOneButton(const std::string& titleString, const std::string& mainString,
                          const std::string& buttonOneText, Callback buttonOneCallback = nullptr,
                          const std::string& templateName = DEFAULT_TEMPLATE, const std::string& animName = "",
                          int ticksPerFrame = DEFAULT_TICKS_PER_FRAME) override;
  void ShowPopupTwoButtons(const std::string& title, const std::string& mainString, const std::string& buttonOneText,
                           Callback buttonOneCallback, const std::string& buttonTwoText, Callback buttonTwoCallback,
                           const std::string& templateName = DEFAULT_TEMPLATE) override;
  void ShowPopupThreeButtons(const std::string& titleString, const std::string& mainString,
                             const std::string& buttonOneText, Callback buttonOneCallback,
                             const std::string& buttonTwoText, Callback buttonTwoCallback,
                             const std::string& buttonThreeText, Callback buttonThreeCallback,
                             const std::string& templateName = DEFAULT_TEMPLATE);
  void ShowPopupButtons(const std::string& titleString, const std::string& mainString,
                        const std::vector<std::string>& buttonTextList, const std::vector<Callback>& buttonCallbackList,
                        const std::string& templateName = DEFAULT_TEMPLATE);
  // Now when no popup is up, else after the ones before it.
  void ShowOrQueue(ShowAction showPopup);
  void DismissPopup() override;
  void ClearQueue() override { mPopupsQueue.clear(); }
  bool IsShowingPopup() const override { return bool(mCurrentPopup); }
  bool BlockGameActions() const override;
  bool DismissablePopup() const { return mCurrentPopupType == PopupType::UseOrSettle; }
  PopupButtons* CurrentPopup() const { return mCurrentPopup.Get(); }
  int QueuedCount() const { return int(mPopupsQueue.size()); }

  // Escape presses the current popup's cancelling button, Return its confirming one.
  void Update() override;
  // It acts only on a key released, so it is quiet while the input is.
  int64_t QuietFrames(float dt, float unscaledDt) const override;
  // The cancelling and the confirming button of the current popup (none when it has no such).
  PopupButton* CancelButton() const;
  PopupButton* ConfirmButton() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The frame the current popup appeared in: a key that opened it does not also close it.
  uint64_t shownFrame_ = 0;
  void Show(const std::string& titleString, const std::string& mainString, const std::vector<std::string>& buttonTexts,
            const std::vector<Callback>& callbacks, const std::string& templateName, const std::string& animName,
            int ticksPerFrame);
};
