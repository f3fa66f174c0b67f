/*
 * Writes the version constant, in parentheses, into the label once at start, if a label is set.
 */
#include "interface/VersionNumText.h"

#include <string>

#include "core/Constants.h"
#include "platform/TextLabel.h"

void VersionNumText::Start() {
  if (TextLabel* t = text.Get()) t->text = std::string("(") + Constants::VERSION_NUMBER + ")";
}
