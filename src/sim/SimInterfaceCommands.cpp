// welko-sim's view of the popups: the popup on screen and the number waiting behind it, and
// `click popup:LABEL` for a button of the popup manager's popup. Until a scene has a popup
// manager, the match's stand-in popup answers instead.
#include <string>

#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "interface/PopupButton.h"
#include "interface/PopupButtons.h"
#include "interface/PopupManager.h"
#include "platform/Object.h"
#include "platform/TextLabel.h"

namespace {
PopupManager* Manager() {
  PopupManager* m = PopupManager::GetPrivateInstance();
  return m && !m->object()->IsDestroyed() ? m : nullptr;
}

SimJson PopupJson(const SimContext&) {
  if (PopupManager* m = Manager()) {
    PopupButtons* popup = m->CurrentPopup();
    if (!popup) return nullptr;
    SimJson j = SimJson::Object();
    j.Set("template", popup->templateName);
    j.Set("title", popup->titleText ? popup->titleText->text : std::string());
    j.Set("text", popup->mainText ? popup->mainText->text : std::string());
    SimJson buttons = SimJson::Array();
    for (PopupButton* b : popup->Buttons()) buttons.Push(b->Label());
    j.Set("buttons", buttons);
    return j;
  }
  return nullptr;
}

SimJson QueueJson(const SimContext&) {
  if (PopupManager* m = Manager()) return m->QueuedCount();
  return nullptr;
}

Object* PopupButtonByLabel(const std::string& name) {
  const std::string prefix = "popup:";
  if (name.rfind(prefix, 0) != 0) return nullptr;
  PopupManager* m = Manager();
  PopupButtons* popup = m ? m->CurrentPopup() : nullptr;
  if (!popup) return nullptr;
  const std::string label = name.substr(prefix.size());
  for (PopupButton* b : popup->Buttons())
    if (b->Label() == label) return b->object();
  return nullptr;
}

}  // namespace

void SimInterfaceCommands::Register() {
  SimDump::RegisterKey("popup", PopupJson);
  SimDump::RegisterKey("popupQueue", QueueJson);
  SimHooks::AddClickResolver(PopupButtonByLabel);
}
