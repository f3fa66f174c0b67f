#include "content/EndScreens.h"

#include "content/MenuScene.h"
#include "core/Game.h"
#include "core/MatchLinks.h"
#include "effects/SimpleAnimator.h"
#include "interface/Button.h"
#include "interface/Confetti.h"
#include "interface/DefeatScreen.h"
#include "interface/ReplayShelf.h"
#include "interface/ScreenEdgeAnchor.h"
#include "interface/ScreenPlay.h"
#include "interface/VictoryScreen.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "platform/UiItem.h"

namespace {
// The confetti falls in units of its container: 35 across, gone 40 below the top.
constexpr float CONFETTI_SPAN = 2 * Confetti::HALF_SPREAD;

// The backdrop also keeps the HUD's buttons out of reach while the screen shows.
Object* Backdrop(Object* screen) {
  return MenuScene::MakeBlocker("Fade", screen, Color{1, 1, 1, 0}, EndScreens::END_ORDER);
}

Object* OkButton(const std::string& name, Object* screen, std::function<void()> action) {
  Object* ok = MenuScene::MakeButton(name, screen, {0, -250, 0}, "hud_okbutton", "", {240, 76}, std::move(action),
                                     EndScreens::END_ORDER + 4);
  return ok;
}

// Under the OK button: the match's note (the daily island's result) and, when matches are being
// recorded, "Save replay" to keep this one for good. Both appear with the rest of the screen.
void AddMatchExtras(Object* screen, std::vector<Ref<Object>>& reveal) {
  Object* note = MenuScene::Make("MatchNote", screen, {0, -160, 0});
  MenuScene::AddLabel(note, "", 24, EndScreens::END_ORDER + 2, Color{0.1f, 0.15f, 0.3f, 1});
  reveal.emplace_back(note);
  if (!ReplayShelf::Available()) return;
  Object* save = MenuScene::MakeButton("SaveReplay", screen, {0, -330, 0}, "hud_defaultbutton", "Save replay",
                                       {240, 56}, nullptr, EndScreens::END_ORDER + 4, 22);
  Ref<Object> self(save);
  if (UiItem* item = save->GetComponent<UiItem>())
    item->AddClick([self] {
      Object* button = self.Get();
      if (!button || !ReplayShelf::keepLast) return;
      bool kept = !ReplayShelf::keepLast().empty();
      for (TextLabel* l : button->GetComponentsInChildren<TextLabel>(true)) l->text = kept ? "Replay saved" : "Could not save";
      if (UiItem* i = button->GetComponent<UiItem>()) i->interactable = !kept;
    });
  reveal.emplace_back(save);
}

void ShowMatchNote(Object* screen, const std::string& text) {
  if (!screen) return;
  for (Transform* child : screen->transform.children())
    if (child->object()->name == "MatchNote")
      for (TextLabel* l : child->object()->GetComponentsInChildren<TextLabel>(true)) l->text = text;
}

}  // namespace

VictoryScreen* EndScreens::BuildVictory(Object* root, Object* rankScreen) {
  Object* s = MenuScene::Make("VictoryScreen", root);
  s->SetActive(false);
  auto* v = s->AddComponent<VictoryScreen>();
  v->fadeSprite = Backdrop(s)->GetComponent<SpriteRenderer>();
  // The confetti container spans the top edge; its units are scaled to the screen's width.
  Object* confetti = MenuScene::Make("Confetti", s, {0, ScreenEdgeAnchor::HALF_HEIGHT + 20, 0});
  float scale = 2 * ScreenEdgeAnchor::HalfWidth() / CONFETTI_SPAN;
  confetti->transform.localScale = {scale, scale, 1};
  v->confettiContainer = confetti;
  Object* title = MenuScene::Make("Title", s, {0, 170, 0});
  v->victorySprite = MenuScene::AddSprite(title, "title_victory", EndScreens::END_ORDER + 3, Color{1, 1, 1, 0});
  Object* reveal = MenuScene::Make("Breakdown", s, {0, -20, 0});
  MenuScene::AddPanel(reveal, {520, 230}, Color{0.10f, 0.16f, 0.30f, 0.9f}, EndScreens::END_ORDER + 1);
  Object* heading = MenuScene::Make("Heading", reveal, {0, 80, 0});
  TextLabel* h = MenuScene::AddLabel(heading, "Your kills", 30, EndScreens::END_ORDER + 2);
  h->bold = true;
  v->revealObjects.emplace_back(reveal);
  Object* points = MenuScene::Make("PointText", reveal, {0, -20, 0});
  v->pointText = MenuScene::AddLabel(points, "", 28, EndScreens::END_ORDER + 2);
  Ref<VictoryScreen> self(v);
  Object* ok = OkButton("VictoryOK", s, [self] {
    if (self) self->HandleButtonClicked();
  });
  v->okButton = ok->GetComponent<Button>();
  AddMatchExtras(s, v->revealObjects);
  v->rankUpScreen = rankScreen;
  s->SetLayerRecursively(Layers::UI);
  return v;
}

DefeatScreen* EndScreens::BuildDefeat(Object* root, Object* rankScreen) {
  Object* s = MenuScene::Make("DefeatScreen", root);
  s->SetActive(false);
  auto* d = s->AddComponent<DefeatScreen>();
  d->fadeSprite = Backdrop(s)->GetComponent<SpriteRenderer>();
  Object* title = MenuScene::Make("Title", s, {0, 120, 0});
  d->defeatSprite = MenuScene::AddSprite(title, "title_defeat", EndScreens::END_ORDER + 3, Color{1, 1, 1, 0});
  Object* reveal = MenuScene::Make("Words", s, {0, -40, 0});
  MenuScene::AddLabel(reveal, "The barrier broke. Try again!", 30, EndScreens::END_ORDER + 2);
  d->revealObjects.emplace_back(reveal);
  Ref<DefeatScreen> self(d);
  Object* ok = OkButton("DefeatOK", s, [self] {
    if (self) self->HandleButtonClicked();
  });
  d->okButton = ok->GetComponent<Button>();
  AddMatchExtras(s, d->revealObjects);
  d->rankUpScreen = rankScreen;
  s->SetLayerRecursively(Layers::UI);
  return d;
}

void EndScreens::RegisterTemplates() {
  if (Templates::Has(Confetti::TEMPLATE)) return;
  Templates::Register(Confetti::TEMPLATE, [](Object* parent) {
    Object* o = MenuScene::Make("Confetti", parent);
    if (parent) o->layer = parent->layer;
    o->SetActive(false);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sortingOrder = END_ORDER + 2;
    auto* anim = o->AddComponent<SimpleAnimator>();
    anim->spriteRenderer = r;
    anim->ticksPerFrame = 5;
    auto* piece = o->AddComponent<Confetti>();
    piece->animator = anim;
    o->SetActive(true);
    return o;
  });
}

void EndScreens::Build(Object* root, Game& game) {
  RegisterTemplates();
  Object* holder = MenuScene::Make("EndScreens", root);
  ScreenPlay* rank = MenuScene::BuildPlayScreen(holder, true, END_ORDER);
  Object* rankScreen = rank->object();
  VictoryScreen* victory = BuildVictory(holder, rankScreen);
  DefeatScreen* defeat = BuildDefeat(holder, rankScreen);
  holder->SetLayerRecursively(Layers::UI);
  game.victoryScreen = victory->object();
  game.defeatScreen = defeat->object();
  Ref<VictoryScreen> v(victory);
  Ref<DefeatScreen> d(defeat);
  MatchLinks::victorySequence = [v] {
    if (v) v->GameOverSequence();
  };
  MatchLinks::defeatSequence = [d] {
    if (d) d->GameOverSequence();
  };
  MatchLinks::showMatchNote = [v, d](const std::string& text) {
    if (v) ShowMatchNote(v->object(), text);
    if (d) ShowMatchNote(d->object(), text);
  };
}
