/*
 * PickPictures sets the sprites from the label's wording, and Update then shows one of the three
 * renderers according to the mouse. A click runs the callback, if there is one, and dismisses the
 * popup through the manager either way.
 */
#include "interface/PopupButton.h"

#include "interface/PopupManager.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/UiItem.h"

namespace {
// A label that contains `word` anywhere, in the same case, gets `picture`.
struct Pictures {
  const char* word;
  const char* picture;
};
// First match wins.
constexpr Pictures NAMED[] = {{"OK", "hud_okbutton"}, {"Play", "hud_playbutton"}, {"Back", "hud_backbutton"}};
constexpr const char* DEFAULT_PICTURE = "hud_defaultbutton";
constexpr const char* PRESSED_SUFFIX = "_depressed";
}  // namespace

void PopupButton::Awake() {
  // Bound once; a button can only be clicked while it is active.
  if (UiItem* item = uiItem.Get(); item && !bound_) {
    bound_ = true;
    Ref<PopupButton> self(this);
    item->AddClick([self] {
      if (self && self->isActiveAndEnabled()) self->HandleClicked();
    });
  }
}

void PopupButton::HandleClicked() {
  if (callback) callback();
  if (PopupManager* manager = PopupManager::GetPrivateInstance()) manager->DismissPopup();
}

std::string PopupButton::Label() const {
  TextLabel* t = text.Get();
  return t ? t->text : std::string();
}

// "Play again" contains "Play", so it gets hud_playbutton, hud_playbutton_depressed when pressed,
// and a hidden text label. "Cancel" matches no word and keeps the default picture with its text
// showing.
void PopupButton::PickPictures(const std::string& label) {
  std::string picture = DEFAULT_PICTURE;
  bool showLabel = true;
  for (const Pictures& p : NAMED)
    if (label.find(p.word) != std::string::npos) {
      picture = p.picture;
      showLabel = false;
      break;
    }
  if (SpriteRenderer* r = up.Get()) r->SetSprite(picture);
  if (SpriteRenderer* r = hover.Get()) r->SetSprite(picture);
  if (SpriteRenderer* r = down.Get()) r->SetSprite(picture + PRESSED_SUFFIX);
  if (TextLabel* t = text.Get()) t->object()->SetActive(showLabel);
}

void PopupButton::Update() {
  UiItem* item = uiItem.Get();
  // Pressing and then sliding off the button clears both flags, so the idle picture returns while
  // the mouse is still down. `hovered` excludes `held`, which keeps the three pictures from
  // overlapping.
  bool held = item && item->IsHeld() && item->IsHovered();
  bool hovered = item && item->IsHovered() && !held;
  if (SpriteRenderer* r = down.Get()) r->visible = held;
  if (SpriteRenderer* r = hover.Get()) r->visible = hovered;
  if (SpriteRenderer* r = up.Get()) r->visible = !held && !hovered;
}
