#include "interface/PopupButtons.h"

#include "effects/ObjectDisplay.h"
#include "foundation/Helpers.h"
#include "interface/PopupButton.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/TextLabel.h"

void PopupButtons::Init(const std::string& title, const std::string& mainString, const std::string& buttonOneText,
                        Callback callback) {
  Init(title, mainString, std::vector<std::string>{buttonOneText}, std::vector<Callback>{std::move(callback)});
}

void PopupButtons::Init(const std::string& titleString, const std::string& mainString,
                        const std::vector<std::string>& buttonTextList, const std::vector<Callback>& buttonCallbackList) {
  Popup::Init();
  if (TextLabel* t = titleText.Get()) t->SetText(titleString);
  if (TextLabel* t = mainText.Get()) t->SetText(mainString);
  ObjectDisplay* container = buttonContainer.Get();
  if (!container) return;
  if (buttonTextList.size() >= size_t(CLOSE_BUTTONS)) container->xOffset = CLOSE_X_OFFSET;
  for (size_t i = 0; i < buttonTextList.size(); ++i) {
    auto* button = Helpers::CreateInstance<PopupButton>(BUTTON_TEMPLATE, container->Container());
    if (!button) continue;
    // A button keeps its drawn size in a container that counts in larger units.
    Vec3 unit = container->Container()->transform.localScale;
    if (unit.x != 0 && unit.y != 0) button->transform().localScale = {1 / unit.x, 1 / unit.y, 1};
    // A shorter callback list is a caller's mistake; its extra buttons only close the popup.
    if (i < buttonCallbackList.size()) button->callback = buttonCallbackList[i];
    if (TextLabel* t = button->text.Get()) t->SetText(buttonTextList[i]);
    container->AddObject(button, true, BUTTON_LAYOUT_SECONDS);
    if (TextLabel* t = button->text.Get()) t->object()->SetActive(false);
    button->PickPictures(buttonTextList[i]);
  }
}

std::vector<PopupButton*> PopupButtons::Buttons() const {
  ObjectDisplay* container = buttonContainer.Get();
  if (!container) return {};
  std::vector<PopupButton*> out;
  for (PopupButton* b : container->GetCastedList<PopupButton>())
    if (b) out.push_back(b);
  return out;
}

// Return and Escape are answered by the popup manager, for the current popup only.
void PopupButtons::Update() { Popup::Update(); }
