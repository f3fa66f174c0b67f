#pragma once
// The popup of a title, a text and a row of buttons (the root of "PopupButtons", "PopupOptions"
// and "PopupHelp").
#include <functional>
#include <string>
#include <vector>

#include "interface/Popup.h"

class ObjectDisplay;
class PopupButton;

class PopupButtons : public Popup {
 public:
  using Callback = std::function<void()>;
  // Four buttons and more sit closer together.
  static constexpr int CLOSE_BUTTONS = 4;
  static constexpr float CLOSE_X_OFFSET = 7.25f;
  static constexpr float BUTTON_LAYOUT_SECONDS = 0.3f;
  static constexpr const char* BUTTON_TEMPLATE = "PopupButton";

  Ref<TextLabel> titleText;
  Ref<TextLabel> mainText;
  Ref<ObjectDisplay> buttonContainer;

  // The base's Init stays callable beside these.
  using Popup::Init;
  void Init(const std::string& title, const std::string& mainString, const std::string& buttonOneText,
            Callback callback);
  void Init(const std::string& titleString, const std::string& mainString, const std::vector<std::string>& buttonTextList,
            const std::vector<Callback>& buttonCallbackList);
  // The buttons in their order.
  std::vector<PopupButton*> Buttons() const;

  void Update() override;
};
