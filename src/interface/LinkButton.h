#pragma once
// A button that opens a web page in the system's browser.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

class UiItem;

class LinkButton : public Component {
 public:
  static constexpr const char* DEFAULT_LINK = "https://welko-game.net";

  std::string linkToFollow = DEFAULT_LINK;
  Ref<UiItem> buttonUiItem;

  void OnEnable() override;
  void OnDisable() override { subscribed_ = false; }
  void FollowLink();

 private:
  bool subscribed_ = false;
  bool bound_ = false;
};
