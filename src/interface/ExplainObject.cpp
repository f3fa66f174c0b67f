/*
 * Joins the paragraphs into one text and shows it through the popup manager.
 */
#include "interface/ExplainObject.h"

#include "interface/PopupManager.h"

std::string ExplainObject::ExplainText() const {
  std::string text;
  for (const std::string& s : descStrings) text += s + "\n\n";
  // Cuts the trailing break: "A" and "B" give "A\n\nB\n\n", then "A\n\nB". Text that is all
  // whitespace becomes empty.
  size_t end = text.find_last_not_of(" \t\r\n");
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

void ExplainObject::HandleExplainClicked() {
  PopupManager& popups = PopupManager::Instance();
  if (popups.IsShowingPopup()) return;
  popups.ShowPopupOneButton(titleString, ExplainText(), "OK", nullptr, "PopupButtons");
}
