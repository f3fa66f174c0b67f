#include "interface/LinkButton.h"

#include "platform/Display.h"
#include "platform/UiItem.h"

void LinkButton::OnEnable() {
  subscribed_ = true;
  UiItem* item = buttonUiItem.Get();
  if (!item || bound_) return;
  // The click list has no removal: the click is bound once and heard only while subscribed.
  bound_ = true;
  Ref<LinkButton> self(this);
  item->AddClick([self] {
    if (LinkButton* b = self.Get(); b && b->subscribed_) b->FollowLink();
  });
}

void LinkButton::FollowLink() { Display::Get().OpenURL(linkToFollow); }
