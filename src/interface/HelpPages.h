#pragma once
// The pages of the menu's "More Help": a title, a text and up to three pictures of the game's own
// art a page, leafed through with the arrow buttons or the Left and Right keys. The popup's own
// button closes it on any page.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

class SimpleAnimator;
class TextLabel;
class UiItem;

struct HelpPage {
  std::string title;
  std::string text;
  // Sprite or animation names.
  std::vector<std::string> pictures;
};

class HelpPages : public Component {
 public:
  std::vector<HelpPage> pages;
  Ref<TextLabel> titleText;
  Ref<TextLabel> bodyText;
  Ref<TextLabel> pageText;
  std::vector<Ref<SimpleAnimator>> pictures;
  // The spacing of the pictures in a row, in interface units.
  float pictureSpacing = 200;
  Ref<UiItem> previousButton;
  Ref<UiItem> nextButton;

  int PageIndex() const { return page_; }
  void ShowPage(int index);
  void Next() { ShowPage(page_ + 1); }
  void Previous() { ShowPage(page_ - 1); }

  void Awake() override;
  void Update() override;

 private:
  int page_ = 0;
  bool bound_ = false;
};
