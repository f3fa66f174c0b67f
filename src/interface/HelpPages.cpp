/*
 * Button clicks and arrow keys all end in ShowPage, which wraps the index, fills the labels and
 * lays out the pictures. The picture slots are reused from page to page, so each call also
 * switches off those the page doesn't need.
 */
#include "interface/HelpPages.h"

#include "effects/SimpleAnimator.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "platform/UiItem.h"

void HelpPages::Awake() {
  // AddClick adds a handler, so a second binding would turn two pages per click.
  if (!bound_) {
    bound_ = true;
    Ref<HelpPages> self(this);
    if (UiItem* b = previousButton.Get()) b->AddClick([self] {
        if (self) self->Previous();
      });
    if (UiItem* b = nextButton.Get()) b->AddClick([self] {
        if (self) self->Next();
      });
  }
  ShowPage(0);
}

void HelpPages::Update() {
  const Input& in = Engine::Get().input();
  if (in.GetKeyUp(Key::Right)) Next();
  if (in.GetKeyUp(Key::Left)) Previous();
}

void HelpPages::ShowPage(int index) {
  if (pages.empty()) return;
  // The added n handles a step back from the first page: with 3 pages, -1 becomes 2 and 3 becomes
  // 0.
  const int n = int(pages.size());
  // The last page leads back to the first.
  page_ = ((index % n) + n) % n;
  const HelpPage& p = pages[size_t(page_)];
  if (TextLabel* t = titleText.Get()) t->SetText(p.title);
  if (TextLabel* t = bodyText.Get()) t->SetText(p.text);
  if (TextLabel* t = pageText.Get()) t->SetText(std::to_string(page_ + 1) + " / " + std::to_string(n));
  // The page's pictures, centred in a row.
  const size_t shown = std::min(p.pictures.size(), pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    SimpleAnimator* anim = pictures[i].Get();
    if (!anim) continue;
    // A picture sits in a slot of its own (its frame), which is what moves.
    Transform* slot = anim->transform().parent() ? anim->transform().parent() : &anim->transform();
    slot->object()->SetActive(i < shown);
    if (i >= shown) continue;
    // With a spacing of 200, two pictures land at -100 and 100, three at -200, 0 and 200. With
    // none shown the loop has already moved on, so the unsigned `shown - 1` is not reached at
    // zero.
    float x = (float(i) - float(shown - 1) / 2.f) * pictureSpacing;
    Vec3 at = slot->localPosition;
    slot->localPosition = {x, at.y, at.z};
    anim->LoadNewAnim(p.pictures[i]);
  }
}
