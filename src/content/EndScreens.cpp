#include "content/EndScreens.h"

#include <algorithm>

#include "content/EndSequences.h"
#include "content/MenuScene.h"
#include "core/Game.h"
#include "effects/SimpleAnimator.h"
#include "interface/Button.h"
#include "interface/Confetti.h"
#include "interface/DefeatScreen.h"
#include "interface/ReplayShelf.h"
#include "foundation/InterfaceScale.h"
#include "interface/ScreenEdgeAnchor.h"
#include "interface/ScreenFit.h"
#include "interface/ScreenPlay.h"
#include "interface/VictoryScreen.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/Templates.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "platform/UiItem.h"
#include "rules/LeagueDef.h"

namespace {
// The final score against the rival's goal, and on the defeat screen why the match ended; read
// from the match each time the line shows.
class EndScoreLine : public Component {
 public:
  bool victory = false;
  Ref<TextLabel> score;
  Ref<TextLabel> reason;
  void OnEnable() override {
    Game* game = Game::GetPrivateInstance();
    if (!game) return;
    const std::string rival = LeagueDef::GetLeagueRival(game->Score().league);
    const std::string s = std::to_string(game->Score().score), g = std::to_string(game->Score().goal);
    const GameMode mode = Game::Mode();
    if (TextLabel* t = score.Get())
      t->text = mode == GameMode::Placement ? "Final score " + s + "."
                : victory                   ? "Final score " + s + " of " + g + ": you beat " + rival + "!"
                                            : "Final score " + s + " of the " + g + " needed to beat " + rival + ".";
    if (TextLabel* t = reason.Get()) t->text = game->resigned ? ResignWords(mode) : "The barrier broke. Try again!";
  }

  // What a resign cost, in the words of each mode.
  static std::string ResignWords(GameMode mode) {
    switch (mode) {
      case GameMode::Placement: return "You left the placement match. Nobody was placed: your rank stays as it was.";
      case GameMode::Daily: return "You resigned today's island. It counts as played, with your score.";
      default: return "You resigned. Leaving a ranked match counts as a loss.";
    }
  }
};

// A picture whose alpha follows another's (the victory's colours come in with its backdrop).
class FollowAlpha : public Component {
 public:
  Ref<SpriteRenderer> leader;
  Ref<SpriteRenderer> follower;
  float scale = 1;
  // Writes alpha alone, so the follower keeps its own tint. With a scale of 0.9, a leader at 0.5
  // gives 0.45. If either sprite is gone, nothing is written.
  void LateUpdate() override {
    if (SpriteRenderer* l = leader.Get())
      if (SpriteRenderer* f = follower.Get()) f->color.a = l->color.a * scale;
  }
};

// The confetti falls in units of its container: 35 across, gone 40 below the top.
constexpr float CONFETTI_SPAN = 2 * Confetti::HALF_SPREAD;

// The confetti container spans the screen's top edge, whatever the screen it is on is fitted to.
class ConfettiSpan : public Component {
 public:
  void Start() override { LateUpdate(); }
  // Touches only its own transform; never holds the fast-forward up.
  int64_t QuietFrames(float, float) const override { return QUIET_BUT_STEP; }
  void LateUpdate() override {
    Transform& t = transform();
    const Vec3 parent = t.parent() ? t.parent()->lossyScale() : Vec3{1, 1, 1};
    const float px = parent.x != 0 ? parent.x : 1, py = parent.y != 0 ? parent.y : 1;
    const float scale = 2 * InterfaceScale::HalfWidth() / CONFETTI_SPAN / px;
    t.localPosition = {0, (InterfaceScale::HalfHeight() + 20) / py, 0};
    t.localScale = {scale, scale * px / py, 1};
  }
};

// Lays an end screen out for the screen's height, its words and buttons at the full scale: as
// made on a screen of 720 units or more; lower, the pieces stand one under another from the top,
// "Save replay" goes beside OK, the title's picture takes the room that is left (smaller, or
// away where there is hardly any) and the prince's picture stays away where the panel leaves him
// no room beside it. Texts wrap to the screen's width.
class EndScreenColumn : public Component {
 public:
  static constexpr float GAP = 10, MARGIN = 8, DESIGN_HALF_HEIGHT = 360;
  struct Piece {
    Ref<Object> object;
    float height = 0;
    Vec3 design;
  };
  // From the top down; the title's picture first.
  Ref<Object> title;
  Vec3 titleDesign;
  Vec3 titleScale{1, 1, 1};
  std::vector<Piece> pieces;
  Ref<Object> ok, save;
  Vec3 okDesign, saveDesign;
  float buttonHeight = 76;
  Ref<Object> hero;
  Vec3 heroDesign;
  float heroRoom = 0;  // the half width the panel and the prince need side by side
  Ref<TextLabel> note;
  float noteWrap = 880;

  void Start() override { LateUpdate(); }
  int64_t QuietFrames(float, float) const override { return QUIET_BUT_STEP; }
  void LateUpdate() override {
    const Vec3 parent = transform().parent() ? transform().parent()->lossyScale() : Vec3{1, 1, 1};
    const float hh = InterfaceScale::HalfHeight() / (parent.y != 0 ? parent.y : 1);
    const float hw = InterfaceScale::HalfWidth() / (parent.x != 0 ? parent.x : 1);
    // The match's note comes after the screen is built; an empty one takes no room.
    TextLabel* noteLabel = note.Get();
    const bool noted = noteLabel && !noteLabel->text.empty();
    if (hh == lastHh_ && hw == lastHw_ && noted == noted_) return;
    lastHh_ = hh;
    lastHw_ = hw;
    noted_ = noted;
    if (TextLabel* n = note.Get()) n->wrapWidth = std::min(noteWrap, 2 * hw - 40);
    if (Object* h = hero.Get()) h->transform.localPosition = heroDesign;
    const bool heroFits = hw >= heroRoom;
    if (Object* h = hero.Get()) h->transform.localScale = heroFits ? heroScale_ : Vec3{0, 0, 1};
    if (hh >= DESIGN_HALF_HEIGHT) {
      Place(title.Get(), titleDesign, titleScale);
      for (const Piece& p : pieces) Place(p.object.Get(), p.design, {});
      Place(ok.Get(), okDesign, {});
      Place(save.Get(), saveDesign, {});
      return;
    }
    // The fixed pieces from the bottom: the buttons side by side, the panels above them.
    float y = -hh + MARGIN + buttonHeight / 2;
    Object* saveObject = save.Get();
    const float apart = saveObject ? 130 : 0;
    Place(ok.Get(), {-apart, y, 0}, {});
    Place(saveObject, {apart, y, 0}, {});
    y += buttonHeight / 2 + GAP;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
      if (noteLabel && it->object == noteLabel->object() && !noted) continue;
      y += it->height / 2;
      Place(it->object.Get(), {it->design.x, y, 0}, {});
      y += it->height / 2 + GAP;
    }
    // The title in what is left above, no larger than made.
    Object* t = title.Get();
    if (!t) return;
    const SpriteRenderer* picture = t->GetComponent<SpriteRenderer>();
    const float art = picture && picture->sprite ? picture->sprite->HeightUnits() * titleScale.y : 0;
    const float room = hh - MARGIN - y;
    const float fit = art > 0 ? std::clamp(room / art, 0.f, 1.f) : 1.f;
    Place(t, {titleDesign.x, y + room / 2, 0}, {titleScale.x * fit, titleScale.y * fit, 1});
  }
  void CaptureHeroScale() {
    if (Object* h = hero.Get()) heroScale_ = h->transform.localScale;
  }

 private:
  static void Place(Object* o, Vec3 at, Vec3 scale) {
    if (!o) return;
    o->transform.localPosition = at;
    if (scale.x != 0 || scale.y != 0) o->transform.localScale = scale;
  }
  Vec3 heroScale_{1, 1, 1};
  float lastHh_ = -1, lastHw_ = -1;
  bool noted_ = false;
};

Object* FindIn(Object* screen, const std::string& name) {
  for (Transform* c : screen->transform.children())
    if (c->object()->name == name) return c->object();
  return nullptr;
}

// The backdrop also keeps the HUD's buttons out of reach while the screen shows.
Object* Backdrop(Object* screen) {
  // Starts at alpha 0, and the screen fades it in through fadeSprite.
  return MenuScene::MakeBlocker("Fade", screen, Color{1, 1, 1, 0}, EndScreens::END_ORDER);
}

Object* OkButton(const std::string& name, Object* screen, std::function<void()> action) {
  // Order +4 puts the button above the panels (+1), the texts (+2) and the title (+3).
  Object* ok = MenuScene::MakeButton(name, screen, {0, -250, 0}, "hud_okbutton", "", {240, 76}, std::move(action),
                                     EndScreens::END_ORDER + 4);
  return ok;
}

// Under the OK button: the match's note (the daily island's result) and, when matches are being
// recorded, "Save replay" to keep this one for good. Both appear with the rest of the screen.
void AddMatchExtras(Object* screen, std::vector<Ref<Object>>& reveal, Color noteColor, ReplayShelf& shelf) {
  Object* note = MenuScene::Make("MatchNote", screen, {0, -160, 0});
  MenuScene::AddLabel(note, "", 26, EndScreens::END_ORDER + 2, noteColor, 880);
  reveal.emplace_back(note);
  if (!shelf.Records()) return;
  Object* save = MenuScene::MakeButton("SaveReplay", screen, {0, -330, 0}, "hud_defaultbutton", "Save replay",
                                       {240, 56}, nullptr, EndScreens::END_ORDER + 4, 22);
  Ref<Object> self(save);
  if (UiItem* item = save->GetComponent<UiItem>())
    item->AddClick([self, &shelf] {
      Object* button = self.Get();
      if (!button) return;
      bool kept = !shelf.KeepLast().empty();
      for (TextLabel* l : button->GetComponentsInChildren<TextLabel>(true)) l->text = kept ? "Replay saved" : "Could not save";
      if (UiItem* i = button->GetComponent<UiItem>()) i->interactable = !kept;
    });
  reveal.emplace_back(save);
}

// The screen's column: its title, the panel of the given height, then the match's extras and
// the buttons, each remembered where it was made.
EndScreenColumn* AddColumn(Object* screen, Object* title, Object* panel, float panelHeight, Object* ok) {
  auto* column = screen->AddComponent<EndScreenColumn>();
  column->title = title;
  column->titleDesign = title->transform.localPosition;
  column->pieces = {{panel, panelHeight, panel->transform.localPosition}};
  if (Object* note = FindIn(screen, "MatchNote")) {
    column->pieces.push_back({note, 34, note->transform.localPosition});
    column->note = note->GetComponent<TextLabel>();
  }
  column->ok = ok;
  column->okDesign = ok->transform.localPosition;
  if (Object* save = FindIn(screen, "SaveReplay")) {
    column->save = save;
    column->saveDesign = save->transform.localPosition;
  }
  return column;
}

// Looks at direct children only, and does nothing if no note is found.
void ShowMatchNote(Object* screen, const std::string& text) {
  if (!screen) return;
  for (Transform* child : screen->transform.children())
    if (child->object()->name == "MatchNote")
      for (TextLabel* l : child->object()->GetComponentsInChildren<TextLabel>(true)) l->text = text;
}

}  // namespace

VictoryScreen* EndScreens::BuildVictory(Object* root, Object* rankScreen, ReplayShelf& shelf) {
  Object* s = MenuScene::Make("VictoryScreen", root);
  s->SetActive(false);
  auto* v = s->AddComponent<VictoryScreen>();
  v->fadeSprite = Backdrop(s)->GetComponent<SpriteRenderer>();
  // The confetti container spans the top edge; its units are scaled to the screen's width.
  Object* confetti = MenuScene::Make("Confetti", s);
  confetti->AddComponent<ConfettiSpan>()->LateUpdate();
  v->confettiContainer = confetti;
  // Over the white backdrop: a warm sky and a glow behind the title, coming in with it.
  Object* sky = MenuScene::MakeBlocker("Sky", s, Color{1.f, 0.9f, 0.62f, 0}, EndScreens::END_ORDER + 1);
  Object* glow = MenuScene::Make("Glow", s, {0, 170, 0});
  glow->transform.localScale = {4.2f, 2.2f, 1};
  SpriteRenderer* glowSprite = MenuScene::AddSprite(glow, "effect_endflash", EndScreens::END_ORDER + 1, Color{1, 1, 1, 0});
  for (auto [follower, share] : {std::pair{sky->GetComponent<SpriteRenderer>(), 1.f}, std::pair{glowSprite, 0.9f}}) {
    auto* follow = s->AddComponent<FollowAlpha>();
    follow->leader = v->fadeSprite;
    follow->follower = follower;
    follow->scale = share;
  }
  Object* title = MenuScene::Make("Title", s, {0, 200, 0});
  v->victorySprite = MenuScene::AddSprite(title, "title_victory", EndScreens::END_ORDER + 3, Color{1, 1, 1, 0});
  Object* reveal = MenuScene::Make("Breakdown", s, {0, -10, 0});
  MenuScene::AddPanel(reveal, {560, 290}, Color{0.10f, 0.16f, 0.30f, 1}, EndScreens::END_ORDER + 1);
  Object* final = MenuScene::Make("FinalScore", reveal, {0, 112, 0});
  TextLabel* finalLabel = MenuScene::AddLabel(final, "", 26, EndScreens::END_ORDER + 2, Color{1, 0.9f, 0.45f, 1}, 520);
  finalLabel->bold = true;
  auto* line = reveal->AddComponent<EndScoreLine>();
  line->victory = true;
  line->score = finalLabel;
  Object* heading = MenuScene::Make("Heading", reveal, {0, 60, 0});
  TextLabel* h = MenuScene::AddLabel(heading, "Your kills", 26, EndScreens::END_ORDER + 2);
  h->bold = true;
  v->revealObjects.emplace_back(reveal);
  Object* points = MenuScene::Make("PointText", reveal, {0, -40, 0});
  v->pointText = MenuScene::AddLabel(points, "", 26, EndScreens::END_ORDER + 2);
  // The prince, proud, beside it.
  Object* hero = MenuScene::Make("Hero", s, {-420, -10, 0});
  // A world picture, sized to about 200 interface pixels.
  auto heroFrames = Sprites::GetStrip("welko");
  float heroUnits = heroFrames.empty() || !heroFrames.front() ? 1.f : std::max(heroFrames.front()->HeightUnits(), 0.01f);
  hero->transform.localScale = {220 / heroUnits, 220 / heroUnits, 1};
  auto* heroAnim = hero->AddComponent<SimpleAnimator>();
  heroAnim->spriteRenderer = MenuScene::AddSprite(hero, "", EndScreens::END_ORDER + 2);
  heroAnim->SetAnimName("welko");
  heroAnim->SetTicksPerFrame(10);
  v->revealObjects.emplace_back(hero);
  Ref<VictoryScreen> self(v);
  Object* ok = OkButton("VictoryOK", s, [self] {
    if (self) self->HandleButtonClicked();
  });
  v->okButton = ok->GetComponent<Button>();
  // Dark words on the victory's white backdrop, light ones on the defeat's dark one.
  AddMatchExtras(s, v->revealObjects, Color{0.1f, 0.15f, 0.3f, 1}, shelf);
  v->rankUpScreen = rankScreen;
  auto* column = AddColumn(s, title, reveal, 290, ok);
  column->hero = hero;
  column->heroDesign = hero->transform.localPosition;
  column->heroRoom = 520;
  column->CaptureHeroScale();
  s->SetLayerRecursively(Layers::UI);
  return v;
}

DefeatScreen* EndScreens::BuildDefeat(Object* root, Object* rankScreen, ReplayShelf& shelf) {
  Object* s = MenuScene::Make("DefeatScreen", root);
  s->SetActive(false);
  auto* d = s->AddComponent<DefeatScreen>();
  d->fadeSprite = Backdrop(s)->GetComponent<SpriteRenderer>();
  Object* title = MenuScene::Make("Title", s, {0, 120, 0});
  d->defeatSprite = MenuScene::AddSprite(title, "title_defeat", EndScreens::END_ORDER + 3, Color{1, 1, 1, 0});
  // The panel holds two lines of the reason (a resign says what it cost) over the final score.
  Object* reveal = MenuScene::Make("Words", s, {0, -20, 0});
  MenuScene::AddPanel(reveal, {640, 170}, Color{0.10f, 0.16f, 0.30f, 0.92f}, EndScreens::END_ORDER + 1);
  Object* why = MenuScene::Make("Reason", reveal, {0, 25, 0});
  TextLabel* reason =
      MenuScene::AddLabel(why, "The barrier broke. Try again!", 28, EndScreens::END_ORDER + 2, Color::White(), 600);
  Object* final = MenuScene::Make("FinalScore", reveal, {0, -45, 0});
  TextLabel* finalLabel = MenuScene::AddLabel(final, "", 24, EndScreens::END_ORDER + 2, Color{1, 0.9f, 0.45f, 1}, 600);
  auto* line = reveal->AddComponent<EndScoreLine>();
  line->score = finalLabel;
  line->reason = reason;
  d->revealObjects.emplace_back(reveal);
  Ref<DefeatScreen> self(d);
  Object* ok = OkButton("DefeatOK", s, [self] {
    if (self) self->HandleButtonClicked();
  });
  d->okButton = ok->GetComponent<Button>();
  AddMatchExtras(s, d->revealObjects, Color{1, 0.9f, 0.45f, 1}, shelf);
  d->rankUpScreen = rankScreen;
  AddColumn(s, title, reveal, 170, ok);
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
    anim->SetTicksPerFrame(5);
    auto* piece = o->AddComponent<Confetti>();
    piece->animator = anim;
    o->SetActive(true);
    return o;
  });
}

void EndSequences::VictorySequence() {
  if (VictoryScreen* v = victory.Get()) v->GameOverSequence();
}

void EndSequences::DefeatSequence() {
  if (DefeatScreen* d = defeat.Get()) d->GameOverSequence();
}

void EndSequences::ShowMatchNote(const std::string& text) {
  // The leading :: picks the free function above over this member of the same name. Both screens
  // get the text, so it does not matter which one is shown.
  if (VictoryScreen* v = victory.Get()) ::ShowMatchNote(v->object(), text);
  if (DefeatScreen* d = defeat.Get()) ::ShowMatchNote(d->object(), text);
}

EndSequences& EndScreens::Build(Object* root, Game& game, ReplayShelf& shelf) {
  RegisterTemplates();
  Object* holder = MenuScene::Make("EndScreens", root);
  // Smaller only on a window narrower than 4:3 at 150 %; the screens lay themselves out for the rest.
  holder->AddComponent<ScreenFit>()->designHalf = {320, 240};
  ScreenPlay* rank = MenuScene::BuildPlayScreen(holder, true, END_ORDER);
  Object* rankScreen = rank->object();
  VictoryScreen* victory = BuildVictory(holder, rankScreen, shelf);
  DefeatScreen* defeat = BuildDefeat(holder, rankScreen, shelf);
  // The screens are fitted to the screen; their backdrops still cover all of it.
  for (ScreenEdgeAnchor* a : holder->GetComponentsInChildren<ScreenEdgeAnchor>(true)) a->unscaled = true;
  holder->SetLayerRecursively(Layers::UI);
  game.victoryScreen = victory->object();
  game.defeatScreen = defeat->object();
  auto* sequences = holder->AddComponent<EndSequences>();
  sequences->victory = victory;
  sequences->defeat = defeat;
  return *sequences;
}
