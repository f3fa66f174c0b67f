#include "content/MatchHud.h"

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "content/EndScreens.h"
#include "content/InterfaceTemplates.h"
#include "content/MatchScene.h"
#include "content/SceneSetup.h"
#include "content/SpellButtons.h"
#include "core/DirectionButton.h"
#include "core/Game.h"
#include "core/InputManager.h"
#include "actors/Actor.h"
#include "content/EndSequences.h"
#include "core/EnemyMover.h"
#include "core/PowerManager.h"
#include "interface/MusicManager.h"
#include "effects/HealthBar.h"
#include "effects/HealthBarPip.h"
#include "effects/ObjectDisplay.h"
#include "effects/SimpleAnimator.h"
#include "effects/TypeWriterEffect.h"
#include "foundation/Helpers.h"
#include "foundation/InterfaceScale.h"
#include "foundation/LiveMatch.h"
#include "foundation/Temporary.h"
#include "interface/ButtonFeedback.h"
#include "interface/DevicePrompt.h"
#include "platform/Input.h"
#include "interface/ExplainObject.h"
#include "interface/PopupManager.h"
#include "interface/ResourceManager.h"
#include "persistence/ErrorHandler.h"
#include "persistence/SaveManager.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/Templates.h"
#include "platform/TextLabel.h"
#include "platform/Tween.h"
#include "platform/UiItem.h"
#include "progression/DialogueManager.h"
#include "progression/RankManager.h"
#include "interface/ThemeManager.h"

namespace {
constexpr float DIRECTION_PAD_RADIUS = 60;
constexpr float DIRECTION_ARROW_PIXELS = 52;
constexpr Color PANEL{0.10f, 0.16f, 0.30f, 0.88f};
constexpr float COMBO_PIP_SPACING = 26;
constexpr float BARRIER_PIP_SPACING = 27;

Object* Make(const std::string& name, Object* parent, Vec3 local = {}) {
  return SceneSetup::UiObject(name, parent, local);
}

SpriteRenderer* AddSprite(Object* o, const std::string& sprite, int order, Color color = Color::White()) {
  return SceneSetup::AddSprite(o, sprite, order, color);
}

TextLabel* AddLabel(Object* o, const std::string& text, float size, TextAlign align, int order,
                    Color color = Color::White(), float wrap = 0) {
  auto* l = o->AddComponent<TextLabel>();
  l->text = text;
  l->fontSize = size;
  l->alignment = align;
  l->sortingOrder = order;
  l->color = color;
  l->wrapWidth = wrap;
  return l;
}

// A flat panel: the white square stretched to size and tinted.
SpriteRenderer* AddPanel(Object* o, Vec2 size, Color color, int order) {
  Object* back = Make("Back", o);
  back->transform.localScale = {size.x / 16.f, size.y / 16.f, 1};
  return AddSprite(back, "ui_white", order, color);
}

Object* MakeButton(const std::string& name, Object* parent, const std::string& sprite, const std::string& label,
                   Vec2 size, std::function<void()> action, int order, float labelSize = 24) {
  Object* o = Make(name, parent);
  SpriteRenderer* face = nullptr;
  if (!sprite.empty()) {
    SpriteRenderer* r = AddSprite(o, sprite, order);
    face = r;
    if (const Sprite* s = r->sprite) {
      float w = s->WidthUnits(), h = s->HeightUnits();
      if (w > 0 && h > 0) o->transform.localScale = {size.x / w, size.y / h, 1};
    }
  } else {
    AddPanel(o, size, PANEL, order);
  }
  auto* box = o->AddComponent<BoxCollider2D>();
  Vec3 scale = o->transform.localScale;
  box->size = {size.x / scale.x, size.y / scale.y, 1};
  auto* item = o->AddComponent<UiItem>();
  if (action) item->AddClick(std::move(action));
  auto* feedback = o->AddComponent<ButtonFeedback>();
  feedback->item = item;
  feedback->face = face;
  if (!label.empty()) {
    Object* text = Make("Label", o);
    // The label keeps its own size whatever the button's picture is stretched to.
    text->transform.localScale = {1 / scale.x, 1 / scale.y, 1};
    TextLabel* l = AddLabel(text, label, labelSize, TextAlign::Center, order + 1);
    l->bold = true;
  }
  return o;
}

// A combo pip or a barrier pip: the empty picture below, the fill (animated for the combo) above.
// The bar scales the pip; the pictures undo it so that a pip shows at its drawn size.
Object* BuildPip(Object* parent, const char* name, const std::string& sprite, bool animated, Vec3 barScale) {
  Object* root = Make(name, parent);
  root->SetActive(false);
  auto* pip = root->AddComponent<HealthBarPip>();
  Vec3 undo{barScale.x != 0 ? 1 / barScale.x : 1, barScale.y != 0 ? 1 / barScale.y : 1, 1};
  Object* empty = Make("Empty", root);
  empty->transform.localScale = undo;
  AddSprite(empty, sprite + "_empty", MatchHud::HUD_ORDER + 2);
  Object* fill = Make("Fill", root);
  fill->transform.localScale = undo;
  SpriteRenderer* r = AddSprite(fill, animated ? sprite + "_0" : sprite, MatchHud::HUD_ORDER + 3);
  if (animated) {
    auto* anim = fill->AddComponent<SimpleAnimator>();
    anim->spriteRenderer = r;
    anim->SetAnimName(sprite);
    anim->SetTicksPerFrame(6);
  }
  pip->healthBarFill = fill;
  root->SetActive(true);
  return root;
}

HealthBar* MakeBar(const std::string& name, Object* parent, Vec3 local, float spacing, int cols) {
  Object* o = Make(name, parent, local);
  auto* bar = o->AddComponent<HealthBar>();
  Object* pips = Make("Pips", o);
  auto* display = pips->AddComponent<ObjectDisplay>();
  display->displayType = DisplayAllignment::Grid;
  display->cols = cols;
  display->xOffset = spacing;
  display->yOffset = spacing;
  display->updateSortOrders = false;
  bar->pipDisplay = display;
  return bar;
}

// In help mode a click on a piece of the HUD explains it instead of doing what it does.
std::function<void()> HelpOr(Ref<InputManager> input, Ref<ExplainObject> explain, std::function<void()> action) {
  return [input, explain, action] {
    if (input && input->inputState == InputState::Help) {
      if (ExplainObject* e = explain.Get()) e->HandleExplainClicked();
      return;
    }
    if (action) action();
  };
}

ExplainObject* AddExplain(Object* o, const std::string& title, std::vector<std::string> paragraphs) {
  auto* e = o->AddComponent<ExplainObject>();
  e->titleString = title;
  e->descStrings = std::move(paragraphs);
  return e;
}

// A panel of the HUD that takes its clicks (none reach the board below) and explains itself in
// help mode.
ExplainObject* ExplainPanel(Object* o, Vec2 size, Ref<InputManager> input, const std::string& title,
                            std::vector<std::string> paragraphs) {
  ExplainObject* e = AddExplain(o, title, std::move(paragraphs));
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {size.x, size.y, 1};
  o->AddComponent<UiItem>()->AddClick(HelpOr(input, e, nullptr));
  return e;
}

// Wraps a button's action so that in help mode it explains the button.
void ExplainButton(Object* button, Ref<InputManager> input, const std::string& title,
                   std::vector<std::string> paragraphs) {
  ExplainObject* e = AddExplain(button, title, std::move(paragraphs));
  UiItem* item = button->GetComponent<UiItem>();
  if (!item) return;
  auto actions = item->onClick;
  item->ClearClicks();
  item->AddClick(HelpOr(input, e, [actions] {
    for (auto& a : actions)
      if (a) a();
  }));
}

// Closing the window during a ranked match asks first: leaving counts as a loss. "Quit", or a
// second close once the question has been on screen, ends the program (the loss is recorded as it
// quits). A close in the frame that asked is the same gesture, not an answer.
class LeaveGuard : public Component {
 public:
  void Start() override {
    Ref<LeaveGuard> self(this);
    Engine::Get().closeRequest = [self] { return !self || self->AllowClose(); };
  }
  void OnDestroy() override { Engine::Get().closeRequest = nullptr; }

  bool AllowClose() {
    Game* game = Game::GetPrivateInstance();
    if (!game || game->IsGameOver() || Game::Mode() != GameMode::Ranked) return true;
    const uint64_t frame = Engine::Get().frameCount();
    if (asking_) return frame > askedFrame_;
    PopupManager* popups = PopupManager::GetPrivateInstance();
    if (!popups) return true;
    asking_ = true;
    askedFrame_ = frame;
    // The question comes first: whatever was up is optional next to it.
    popups->ClearQueue();
    popups->DismissPopup();
    Ref<LeaveGuard> self(this);
    popups->ShowPopupTwoButtons(
        "Leave the match?", "Closing the game now counts as a loss for your rank.", "Cancel",
        [self] {
          if (self) self->asking_ = false;
        },
        "Quit", [] { Engine::Get().RequestQuit(); });
    return false;
  }

 private:
  bool asking_ = false;
  // The frame count when the question was put: it is drawn at the end of that frame.
  uint64_t askedFrame_ = 0;
};

void HotkeyHint(Game& game, Object* parent, const std::string& text, const std::string& padText, Vec3 local) {
  Object* o = Make("Hotkey " + text, parent, local);
  TextLabel* l = AddLabel(o, text, 18, TextAlign::Center, MatchHud::HUD_ORDER + 6, Color{1, 1, 1, 0.85f});
  l->bold = true;
  auto* prompt = o->AddComponent<DevicePrompt>();
  prompt->label = l;
  prompt->keyText = text;
  prompt->padText = padText;
  game.hotkeys.emplace_back(o);
}

}  // namespace

// ------------------------------------------------------------------ templates

void MatchHud::RegisterTemplates() {
  const std::pair<const char*, const char*> combo[] = {
      {"TwoXPip", "pip_twox"}, {"ThreeXPip", "pip_threex"}, {"FourXPip", "pip_fourx"}, {"FiveXPip", "pip_fivex"}};
  for (auto& [name, sprite] : combo) {
    if (Templates::Has(name)) continue;
    std::string n = name, s = sprite;
    Templates::Register(n, [n, s](Object* parent) { return BuildPip(parent, n.c_str(), s, true, {10, 10, 10}); });
  }
  if (!Templates::Has("HealthBarWelkoPip"))
    Templates::Register("HealthBarWelkoPip", [](Object* parent) {
      return BuildPip(parent, "HealthBarWelkoPip", "pip_barrier", false, {0.034f, 0.0215f, 0});
    });
  SpellButtons::RegisterTemplates();
  if (!Templates::Has("EndFlash"))
    Templates::Register("EndFlash", [](Object* parent) {
      Object* o = Make("EndFlash", parent);
      float hw = HalfWidth();
      o->transform.localScale = {2 * hw / 256.f * 1.4f, 2 * HalfHeight() / 256.f * 1.4f, 1};
      SpriteRenderer* r = AddSprite(o, "effect_endflash", 900, Color{1, 1, 1, 0.9f});
      Ref<SpriteRenderer> ref(r);
      Tweens::Value(0.9f, 0, 0.8f, [ref](float a) {
        if (SpriteRenderer* s = ref.Get()) s->color.a = a;
      })->SetLink(o);
      o->AddComponent<Temporary>()->SetLifespan(0.8f);
      return o;
    });
}

// ------------------------------------------------------------------ the scene

namespace {
// Each monster of the enemy turn makes its own kind's move.
class MonsterMoves : public Component, public EnemyMover {
 public:
  void DoEnemyMove(Actor& actor) override { actor.DoEnemyMove(); }
  int64_t QuietFrames(float, float) const override { return QUIET_FOREVER; }
};

void BuildSceneWith(ReplayShelf& shelf, EnemyMover* monsters) {
  SceneSetup::MakeWorldCamera(SceneSetup::WORLD_HALF_HEIGHT);
  SceneSetup::MakeInterfaceCamera();
  ErrorHandler::CreateInScene();
  MatchScene::BuildBoard();
  MatchHud::Build(shelf, monsters);
}
}  // namespace

void MatchHud::BuildScene(ReplayShelf& shelf) { BuildSceneWith(shelf, nullptr); }

void MatchHud::BuildSceneWithMoves(ReplayShelf& shelf, EnemyMover& monsters) { BuildSceneWith(shelf, &monsters); }

void MatchHud::Build(ReplayShelf& shelf, EnemyMover* monsters) {
  RegisterTemplates();
  // The scene's managers first: they fill the match's links (popups, sound, music, lines,
  // resource counters) as they are made, before the match starts.
  InterfaceTemplates::Register();
  if (!PopupManager::HasPrivateInstance()) InterfaceTemplates::BuildManagers(true);
  ResourceManager::EnsureExists(nullptr);
  DialogueManager::EnsureExists(nullptr);
  RankManager::EnsureExists(nullptr);
  ThemeManager::EnsureExists(nullptr);

  Object* root = Make("MatchHud", nullptr);
  auto* hud = root->AddComponent<MatchHud>();
  root->AddComponent<LeaveGuard>();

  // The scene's match starts from a fresh state; the match controller and the turn controller
  // read and write it from here on.
  LiveMatch::Begin();
  Object* gameObject = Object::Create("Game");
  Game* game = gameObject->AddComponent<Game>();
  Game::SetInstance(game);
  Object* inputObject = Object::Create("InputManager");
  InputManager* input = inputObject->AddComponent<InputManager>();
  InputManager::SetInstance(input);
  game->mainCamera = Camera::Main();
  game->uiCamera = Camera::ForLayer(Layers::UI);

  // Top left: the league's frame with the speaker's portrait and the info line.
  Object* frame = Make("HudFrame", root);
  game->hudSprite = AddSprite(frame, "hudfront_pc_none", HUD_ORDER);
  hud->Anchor(frame, {-1, 1}, {288, -78});
  Object* portrait = Make("Portrait", frame, {-196, 0, 0});
  portrait->transform.localScale = {0.82f, 0.82f, 1};
  game->rivalSprite = AddSprite(portrait, "portrait_quillsh", HUD_ORDER + 1);
  Object* info = Make("InfoText", frame, {-122, 0, 0});
  TextLabel* infoLabel = AddLabel(info, "", 21, TextAlign::Left, HUD_ORDER + 2, Color::White(), 370);
  game->infoText = infoLabel;
  auto* writer = info->AddComponent<TypeWriterEffect>();
  writer->textLabel = infoLabel;
  game->infoTextTypeWriterEffect = writer;
  Ref<InputManager> inputRef(input);
  ExplainPanel(frame, {540, 130}, inputRef, "Rival and Teacher",
               {"Your league's rival and your teacher Quillsh speak here, and the game's hints show here too.",
                "Beat your rival's score to win the match and climb the ranks."});

  // Top right: score over goal, then the combo bar with its multiplier. A placement match has no
  // goal: its score stands beside words that say what to do instead.
  const GameMode mode = Game::Mode();
  Object* score = Make("Score", root);
  hud->Anchor(score, {1, 1}, {-190, -52}, {-190, -195});
  AddPanel(score, {340, 76}, PANEL, HUD_ORDER - 1);
  if (mode == GameMode::Placement || mode == GameMode::Guided) {
    Object* current = Make("CurrentScore", score, {-50, 0, 0});
    game->currentScoreText = AddLabel(current, "", 46, TextAlign::Right, HUD_ORDER + 1);
    Object* goal = Make("ScoreGoal", score, {-30, 0, 0});
    game->scoreGoalText = AddLabel(goal, "", 22, TextAlign::Left, HUD_ORDER + 1, Color::White(), 150);
    if (mode == GameMode::Guided)
      ExplainPanel(score, {340, 76}, inputRef, "Score",
                   {"Your score in this lesson. The guided match has no goal to reach and records nothing.",
                    "In a ranked match you beat your rival's score to win."});
    else
      ExplainPanel(score, {340, 76}, inputRef, "Score",
                   {"Your score. A placement match has no goal to reach: score as much as you can before your "
                    "barrier breaks.",
                    "The final score sets your rank."});
  } else {
    Object* current = Make("CurrentScore", score, {18, 0, 0});
    game->currentScoreText = AddLabel(current, "", 46, TextAlign::Right, HUD_ORDER + 1);
    Object* goal = Make("ScoreGoal", score, {18, 0, 0});
    game->scoreGoalText = AddLabel(goal, "", 46, TextAlign::Left, HUD_ORDER + 1);
    if (mode == GameMode::Daily)
      ExplainPanel(score, {340, 76}, inputRef, "Score",
                   {"Your score, and after the slash today's goal.",
                    "Reach it before your barrier breaks to win today's island."});
    else
      ExplainPanel(score, {340, 76}, inputRef, "Score",
                   {"Your score, and after the slash the goal: your rival's score.",
                    "Reach it before your barrier breaks to win the match."});
  }

  Object* combo = Make("Combo", root);
  hud->Anchor(combo, {1, 1}, {-190, -126}, {-190, -269});
  AddPanel(combo, {340, 56}, PANEL, HUD_ORDER - 1);
  Object* mult = Make("ComboMultiplier", combo, {-122, 0, 0});
  game->comboMultSprite = AddSprite(mult, "pip_number_0", HUD_ORDER + 1);
  const char* barNames[] = {"ComboBar1x", "ComboBar3x", "ComboBar4x", "ComboBar5x"};
  for (int i = 0; i < 4; ++i) {
    int pips = i <= 1 ? 8 : 4;
    HealthBar* bar = MakeBar(barNames[i], combo, {-70, 0, 0}, COMBO_PIP_SPACING, pips);
    game->comboBars.emplace_back(bar);
  }
  ExplainPanel(combo, {340, 56}, inputRef, "Combo",
               {"Every kill scores the multiplier shown here: 1, 3, 4 or 5 points.",
                "Kills fill the combo meter and every turn drains it a little, so quick kills keep it high."});

  // Bottom left: the barrier and its number.
  Object* barrier = Make("Barrier", root);
  hud->Anchor(barrier, {-1, -1}, {150, 48}, {150, 156}, true);
  AddPanel(barrier, {270, 60}, PANEL, HUD_ORDER - 1);
  Object* hp = Make("BarrierNumber", barrier, {-108, 0, 0});
  input->hudHpNumSpriteRenderer = AddSprite(hp, "hud_hp_7", HUD_ORDER + 1);
  for (const Sprite* s : Sprites::GetStrip("hud_hp")) input->hudHpSprites.push_back(s->name);
  input->welkoHealthBar = MakeBar("BarrierBar", barrier, {-70, 0, 0}, BARRIER_PIP_SPACING, 7);
  ExplainPanel(barrier, {270, 60}, inputRef, "Barrier",
               {"Prince Welko's barrier: every bite, rock or burn costs a pip, and so does falling into the water.",
                "When the last pip is gone the match is lost."});

  // Controls: help and options at the top right corner, panic above the barrier.
  Object* controls = Make("Controls", root);
  hud->Anchor(controls, {1, 1}, {-40, -210}, {-40, -40});
  Object* help = MakeButton("help", controls, "question", "", {56, 56}, [inputRef] {
    if (inputRef) inputRef->HandleHelpClicked();
  }, HUD_ORDER + 4);
  help->transform.localPosition = {0, 0, 0};
  AddExplain(help, "Help", {"Turns help mode on and off. In help mode a click on a monster, a tile or a part of the "
                            "screen explains it; click ? again or press Escape to play on."});
  // A bright ring round the button while help mode is on.
  Object* marker = Make("HelpModeOn", help);
  marker->transform.localScale = {1 / help->transform.localScale.x, 1 / help->transform.localScale.y, 1};
  Object* ring = Make("Ring", marker);
  ring->transform.localScale = {70 / 16.f, 70 / 16.f, 1};
  AddSprite(ring, "ui_white", HUD_ORDER + 3, Color{1.f, 0.86f, 0.3f, 0.95f});
  Object* onLabel = Make("On", marker, {0, -46, 0});
  AddLabel(onLabel, "Help on", 18, TextAlign::Center, HUD_ORDER + 6, Color{1.f, 0.86f, 0.3f, 1})->bold = true;
  marker->SetActive(false);
  input->helpModeMarker = marker;
  // With options under help there is no room for the words: the ring says it alone.
  hud->wideOnly.emplace_back(onLabel);
  Object* options = MakeButton("options", controls, "", "\u2630", {56, 56}, [inputRef] {
    if (inputRef) inputRef->HandleOptionsClicked();
  }, HUD_ORDER + 4, 30);
  options->transform.localPosition = {-66, 0, 0};
  hud->narrowPlaces.push_back({options, {-66, 0, 0}, {0, -66, 0}});
  const char* leaving = mode == GameMode::Placement ? "Leaving a placement match early places nobody: your rank stays as it is."
                       : mode == GameMode::Daily   ? "Leaving today's island early counts it as played, with your score."
                       : mode == GameMode::Guided  ? "Leaving the lesson costs nothing."
                                                   : "Leaving a ranked match early counts as a loss.";
  ExplainButton(options, inputRef, "Options",
                {mode == GameMode::Placement ? "Opens the options (Escape does too): quick play or resign."
                                             : "Opens the options (Escape does too): quick play, restart or resign.",
                 leaving});
  // The daily island says what it is under the controls: unranked, with a goal to reach. It keeps
  // to the right edge, clear of the rank panel shown after the match.
  if (mode == GameMode::Daily) {
    Object* tag = Make("DailyTag", root);
    hud->Anchor(tag, {1, 1}, {-125, -300});
    AddPanel(tag, {210, 78}, PANEL, HUD_ORDER - 1);
    TextLabel* name = AddLabel(Make("Name", tag, {0, 22, 0}), "Daily island", 19, TextAlign::Center, HUD_ORDER + 1,
                               Color{1.f, 0.86f, 0.3f, 1}, 200);
    name->bold = true;
    AddLabel(Make("Unranked", tag, {0, 0, 0}), "unranked", 17, TextAlign::Center, HUD_ORDER + 1, Color::White(), 200);
    AddLabel(Make("Goal", tag, {0, -21, 0}), "reach the goal to win", 17, TextAlign::Center, HUD_ORDER + 1,
             Color::White(), 200);
    ExplainPanel(tag, {210, 78}, inputRef, "Daily island",
                 {"Today's island: every player gets the same island, monsters and spells on this date.",
                  "It is unranked: win or lose, your rank stays as it is. Reach the goal after the slash before "
                  "your barrier breaks to win; your best score of the day is kept on the play screen."});
  }
  Object* panic = MakeButton("panic", root, "hud_defaultbutton", "No moves!", {220, 64}, [inputRef] {
    if (inputRef) inputRef->HandlePanicButtonClicked();
  }, HUD_ORDER + 4);
  hud->Anchor(panic, {-1, -1}, {150, 130}, {150, 232}, true);
  input->panicButton = panic;
  // Under the rival panel while the island is zoomed in: back to the whole island, as Home does.
  Object* whole = MakeButton("WholeIsland", root, "hud_defaultbutton", "Whole island", {160, 44}, [] {
    if (Board* board = Board::GetPrivateInstance()) board->ResetView();
  }, HUD_ORDER + 4, 20);
  hud->Anchor(whole, {-1, 1}, {96, -180});
  ExplainButton(whole, inputRef, "Whole island",
                {"Shows while the island is zoomed in: frames the whole island again, as the Home key does."});
  whole->SetActive(false);
  hud->wholeIslandButton = whole;
  ExplainButton(panic, inputRef, "No moves!",
                {"Shows when Prince Welko has nowhere to go: warp him back to the start for one pip of his barrier."});

  // Bottom right: six arrows round a hex; a press on one means the hero's neighbour that way
  // (they are plain colliders, not controls, so the turn controller reads them itself).
  Object* pad = Make("DirectionPad", root);
  hud->Anchor(pad, {1, -1}, {-100, 100});
  const struct {
    Direction dir;
    const char* art;
    float degrees;
  } arrows[] = {{Direction::Right, "right", 0},        {Direction::UpRight, "upright", 60},
                {Direction::UpLeft, "upleft", 120},    {Direction::Left, "left", 180},
                {Direction::DownLeft, "downleft", 240}, {Direction::DownRight, "downright", 300}};
  for (const auto& a : arrows) {
    float r = a.degrees * kPi / 180.f;
    Object* arrow = Make(std::string("Direction") + a.art, pad, {DIRECTION_PAD_RADIUS * std::cos(r),
                                                                DIRECTION_PAD_RADIUS * std::sin(r), 0});
    SpriteRenderer* picture = AddSprite(arrow, std::string("overlay_arrow_ice_") + a.art, HUD_ORDER + 2);
    // The arrows are world pictures; size them to the pad in interface pixels.
    float width = picture && picture->sprite ? picture->sprite->WidthUnits() : 1.f;
    float scale = DIRECTION_ARROW_PIXELS / width;
    arrow->transform.localScale = {scale, scale, 1};
    auto* box = arrow->AddComponent<BoxCollider2D>();
    box->size = {width, width, 1};
    arrow->AddComponent<DirectionButton>()->direction = a.dir;
  }

  // Keyboard hints (dropped on touch builds by the match controller).
  HotkeyHint(*game, controls, "Esc", ControllerButtonLabel(ControllerButton::Start), {-66, -40, 0});
  // Under the options button wherever it stands.
  if (Object* esc = controls->FindChild("Hotkey Esc")) hud->narrowPlaces.push_back({esc, {-66, -40, 0}, {0, -104, 0}});

  // The five spell buttons along the bottom, each with its key under it.
  SpellButtons::Build(root, *hud, *game);

  // The tip pane: placed and sized every frame it shows (PlaceTipPane).
  Object* tip = Make("TipPane", root);
  SpriteRenderer* tipBack = AddPanel(tip, {TIP_WIDTH, 70}, PANEL, HUD_ORDER + 6);
  Object* tipText = Make("TipText", tip);
  game->tipText = AddLabel(tipText, "", 24, TextAlign::Center, HUD_ORDER + 7, Color::White(), TIP_WIDTH - 2 * TIP_PADDING_X);
  game->tipPane = tip;
  hud->tipPane = tip;
  hud->tipBack = tipBack ? tipBack->object() : nullptr;
  hud->tipLabel = game->tipText;

  // The help dimmer, over the board and under the HUD.
  Object* fade = Make("HelpFade", root);
  SpriteRenderer* fadeSprite = AddSprite(fade, "ui_white", HUD_ORDER - 5, Color{0, 0, 0.1f, 0.35f});
  hud->fullScreen.emplace_back(fadeSprite);
  input->helpFade = fadeSprite;
  fade->SetActive(false);

  // The end sequences and the rank screen their OK leads to.
  EndSequences& endings = EndScreens::Build(root, *game, shelf);

  // The resource counters' row, top middle (the match counts no resources yet, so it stays empty).
  Object* resources = Make("Resources", root);
  hud->Anchor(resources, {0, 1}, {0, -40});
  auto* resourceRow = resources->AddComponent<ObjectDisplay>();
  resourceRow->displayType = DisplayAllignment::FixedWidth;
  resourceRow->xOffset = 300;
  resourceRow->cols = 4;
  ResourceManager::Instance().objectDisplay = resourceRow;

  // Everything the match controller and the turn controller call outside the rules exists now.
  EnemyMover& moves = monsters ? *monsters : *gameObject->AddComponent<MonsterMoves>();
  const MatchDeps deps{PopupManager::Instance(), DialogueManager::Instance(), PowerManager::Instance(),
                       MusicManager::Instance(), ResourceManager::Instance(), endings, moves};
  game->Connect(deps);
  input->Connect(deps);

  root->SetLayerRecursively(Layers::UI);
  hud->LateUpdate();
}


float MatchHud::HalfWidth() { return InterfaceScale::HalfWidth(); }

float MatchHud::HalfHeight() { return InterfaceScale::HalfHeight(); }

void MatchHud::FreeViewport(float hw, float hh, Vec2& min, Vec2& max) {
  const float width = 2 * hw, height = 2 * hh;
  // The corner pieces stand no closer than at 4:3.
  const float right = FreeRight(std::max(hw, hh * 4.f / 3.f));
  min = {FREE_LEFT / width, FreeBottom(std::max(hw, hh * 4.f / 3.f)) / height};
  max = {1 - right / width, 1 - FREE_TOP / height};
}

void MatchHud::Anchor(Object* o, Vec2 anchor, Vec2 offset) {
  anchors.push_back(HudAnchor{o, anchor, offset, false, {}, false});
}

void MatchHud::Anchor(Object* o, Vec2 anchor, Vec2 offset, Vec2 narrowOffset, bool bottom) {
  anchors.push_back(HudAnchor{o, anchor, offset, true, narrowOffset, bottom});
}

float MatchHud::BarrierRightFromEdge(float layoutHw) { return BottomNarrow(layoutHw) ? 0.f : SpellButtons::BARRIER_RIGHT_FROM_EDGE; }

int MatchHud::EstimateLines(const std::string& text, float fontSize, float wrap) {
  const float letter = 0.6f * fontSize;
  int lines = 1;
  float width = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\n') {
      ++lines;
      width = 0;
      ++i;
      continue;
    }
    // A word with its leading space, as the label measures them.
    size_t j = text.find_first_of(" \n", i + 1);
    if (j == std::string::npos) j = text.size();
    float w = 0;
    for (size_t k = i; k < j; ++k)
      if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) w += letter;
    if (width > 0 && width + w > wrap) {
      ++lines;
      width = w - letter;  // the space that broke the line is dropped
    } else {
      width += w;
    }
    i = j;
  }
  return lines;
}

float MatchHud::IslandRightEdge(float hw) {
  Board* board = Board::GetPrivateInstance();
  if (!board) return hw;
  const Board::WorldRect island = board->IslandWorldBounds();
  if (island.empty) return hw;
  const float aspect = hw / HalfHeight();
  float halfHeight = 1;
  Vec2 centre;
  board->FramingFor(island, aspect, halfHeight, centre);
  // Half a cell past the outermost centre: the tiles' own width.
  const float edge = island.max.x + 0.5f * std::abs(board->GetCellWidth());
  return (edge - centre.x) / (halfHeight * aspect) * hw;
}

void MatchHud::PlaceTipPane(float hw) {
  Object* pane = tipPane.Get();
  Object* back = tipBack.Get();
  TextLabel* label = tipLabel.Get();
  if (!pane || !back || !label) return;
  if (!pane->activeSelf()) {
    tipPlacedAt = -1;
    return;
  }
  if (tipPlacedAt == hw && tipPlacedFor == label->text) return;
  tipPlacedAt = hw;
  tipPlacedFor = label->text;
  const float roomRight = hw - FreeRight(InterfaceScale::LayoutHalfWidth());
  const float islandRight = IslandRightEdge(hw);
  const float band = roomRight - islandRight;
  const bool beside = band >= TIP_SIDE_MIN;
  const float widest = beside ? std::min(band - 2 * TIP_MARGIN, TIP_SIDE_MAX) : std::min(TIP_WIDTH, 2 * hw - 2 * TIP_MARGIN);
  // A pane taller than the room between the HUD's panels (a large interface scale on a low
  // screen) is drawn smaller, and so wider in its own units, until it fits that room.
  const float freeBottom = FreeBottom(InterfaceScale::LayoutHalfWidth());
  const float room = 2 * HalfHeight() - FREE_TOP - freeBottom - 2 * TIP_MARGIN;
  float fit = 1, width = widest, wrap = 0, height = 0;
  for (;; fit -= 0.05f) {
    width = fit < 1 ? widest / fit : widest;
    wrap = width - 2 * TIP_PADDING_X;
    height = float(EstimateLines(label->text, label->fontSize, wrap)) * label->fontSize + 2 * TIP_PADDING_Y;
    if (height * fit <= room || fit - 0.05f < TIP_MIN_FIT) break;
  }
  const float x = beside ? islandRight + band / 2 : std::clamp((FREE_LEFT - FreeRight(InterfaceScale::LayoutHalfWidth())) / 2, -hw + TIP_MARGIN + width * fit / 2, hw - TIP_MARGIN - width * fit / 2);
  const float y = beside ? (freeBottom - FREE_TOP) / 2 : HalfHeight() - FREE_TOP - TIP_MARGIN - height * fit / 2;
  pane->transform.localPosition = {x, y, 0};
  pane->transform.localScale = {fit, fit, 1};
  back->transform.localScale = {width / 16.f, height / 16.f, 1};
  label->wrapWidth = wrap;
}

int64_t MatchHud::QuietFrames(float, float) const {
  // Re-anchoring touches only the HUD's own pieces' transforms, so it may always run, and running
  // it costs less than finding out whether a tween moves one of them.
  return QUIET_BUT_STEP;
}

void MatchHud::LateUpdate() {
  const float hw = HalfWidth(), hh = HalfHeight();
  // Narrower than 4:3 the corner pieces would meet; keep them apart by the 4:3 width.
  const float layoutHw = InterfaceScale::LayoutHalfWidth();
  const bool narrow = Narrow(layoutHw), bottomNarrow = BottomNarrow(layoutHw);
  for (const HudAnchor& a : anchors)
    if (Object* o = a.object.Get()) {
      const Vec2 offset = (a.bottom ? bottomNarrow : narrow) && a.hasNarrow ? a.narrowOffset : a.offset;
      o->transform.localPosition = {a.anchor.x * layoutHw + offset.x, a.anchor.y * hh + offset.y, 0};
    }
  for (const NarrowPlace& p : narrowPlaces)
    if (Object* o = p.object.Get()) o->transform.localPosition = narrow ? p.narrow : p.wide;
  for (const Ref<Object>& r : wideOnly)
    if (Object* o = r.Get(); o && o->activeSelf() == narrow) o->SetActive(!narrow);
  if (Object* whole = wholeIslandButton.Get()) {
    const Board* board = Board::GetPrivateInstance();
    const bool zoomed = board && board->viewZoom > 1.001f;
    if (whole->activeSelf() != zoomed) whole->SetActive(zoomed);
  }
  PlaceTipPane(hw);
  if (hw == lastHalfWidth && hh == lastHalfHeight) return;
  lastHalfWidth = hw;
  lastHalfHeight = hh;
  // A new window shape or interface scale: the island is framed again in the room the HUD leaves.
  if (Board* board = Board::GetPrivateInstance()) {
    FreeViewport(hw, hh, board->freeViewportMin, board->freeViewportMax);
    // The smaller the room the HUD leaves (a larger scale, a narrow screen), the farther out the
    // camera may go to hold the island in it: by the share of the screen's height the room has
    // against its share at 100 % on 16:9.
    const float shareNow = (board->freeViewportMax.y - board->freeViewportMin.y);
    const float shareMade = 1 - (FREE_TOP + FREE_BOTTOM) / (2 * InterfaceScale::BASE_HALF_HEIGHT);
    const float roomFactor = shareNow > 0 ? std::max(1.f, shareMade / shareNow) : 1.f;
    board->maxViewHalfHeight = Board::MAX_VIEW_HALF_HEIGHT * roomFactor;
    board->FrameIsland(0);
  }
  for (const auto& r : fullScreen)
    if (SpriteRenderer* s = r.Get()) s->transform().localScale = {2 * hw / 16.f, 2 * hh / 16.f, 1};
}
