#pragma once
// A help button's texts: a click opens them as a one-button popup, unless a popup is up.
#include <string>
#include <vector>

#include "platform/Component.h"

class ExplainObject : public Component {
 public:
  std::string titleString;
  std::vector<std::string> descStrings;

  // The paragraphs joined by blank lines.
  std::string ExplainText() const;
  void HandleExplainClicked();
};
