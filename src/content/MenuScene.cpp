#include "content/MenuScene.h"

#include "content/SceneSetup.h"

#include <algorithm>

#include "content/GameContent.h"
#include "content/InterfaceTemplates.h"
#include "core/Game.h"
#include "core/KeyBindings.h"
#include "foundation/InterfaceScale.h"
#include "interface/Button.h"
#include "interface/ButtonFeedback.h"
#include "interface/LinkButton.h"
#include "interface/MainMenu.h"
#include "interface/MainMenuScreen.h"
#include "interface/PopupManager.h"
#include "interface/ScreenControls.h"
#include "interface/ScreenEdgeAnchor.h"
#include "interface/ScreenPlay.h"
#include "interface/ScreenProgressBar.h"
#include "interface/ScreenSettings.h"
#include "interface/ScreenStats.h"
#include "interface/ScreenToggle.h"
#include "interface/VersionNumText.h"
#include "interface/VolumeControl.h"
#include "persistence/SaveManager.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/TextLabel.h"
#include "platform/UiItem.h"
#include "platform/TouchWording.h"
#include "progression/RankManager.h"

namespace {
constexpr Color PANEL{0.10f, 0.16f, 0.30f, 0.88f};
constexpr Color PANEL_DARK{0.05f, 0.09f, 0.18f, 0.92f};
constexpr Color SOFT_WHITE{1, 1, 1, 0.85f};
// A screen's panel: it fits beside the button column from 960 units across (4:3 at 100 %) and,
// alone, on the smallest room the interface scale leaves (640 by 480 units, 4:3 at 150 %).
constexpr Vec2 SCREEN_SIZE{620, 450};
// The rank panel shown in the match after the end screens: low enough to clear the HUD's top
// corners, whose lowest edge is 154 below the top of the screen.
constexpr float RANK_PANEL_HEIGHT = 390;

// A button's words fade with its picture.
class LabelFollowsPicture : public Component {
 public:
  Ref<SpriteRenderer> picture;
  Ref<TextLabel> label;
  void LateUpdate() override {
    // Only the alpha is copied, so the label keeps its own red, green and blue; an alpha set
    // directly on the label is overwritten here.
    if (SpriteRenderer* p = picture.Get())
      if (TextLabel* l = label.Get()) l->color.a = p->color.a;
  }
};

// The screens and the logo share the room right of the button column, whatever the window's
// shape and the interface scale: centred in it, the logo over the screen in the room left there,
// smaller where that room is small, and away where there is hardly any. Where that room is
// narrower than a screen (4:3 at 125 % and more, 16:9 at 150 %) the column and the screens take
// turns instead, each drawn at the full scale: the column with the logo beside it on the main
// screen, any other screen alone in the middle with a Back button in its top-left corner.
class ScreensArea : public Component {
 public:
  static constexpr float COLUMN_RIGHT = 290;
  static constexpr float RIGHT_MARGIN = 16;
  static constexpr float BOTTOM_MARGIN = 30;
  static constexpr float EDGE_MARGIN = 12;
  static constexpr float LOGO_MARGIN = 8;
  // The logo's centre at most this far below the top edge.
  static constexpr float LOGO_FROM_TOP = 100;
  // Where the Back button sits in a screen's top-left corner, from the corner.
  static constexpr Vec2 BACK_FROM_CORNER{62, 34};
  Ref<Object> screens;
  Ref<Object> logo;
  Ref<Object> column;
  Ref<Object> mainScreen;
  Ref<Object> back;
  Ref<MainMenu> menu;
  float logoScale = 0.72f;

  static bool Narrow() {
    const float left = -InterfaceScale::LayoutHalfWidth() + COLUMN_RIGHT, right = InterfaceScale::HalfWidth() - RIGHT_MARGIN;
    return right - left < SCREEN_SIZE.x;
  }

  void Start() override { LateUpdate(); }
  void LateUpdate() override {
    const float hw = InterfaceScale::HalfWidth(), hh = InterfaceScale::HalfHeight();
    const bool narrow = Narrow();
    const MainMenu* m = menu.Get();
    const ScreenType shown = m ? m->ShownScreen() : ScreenType::Main;
    const bool home = shown == ScreenType::Main || shown == ScreenType::None;
    Show(column.Get(), !narrow || home);
    Show(back.Get(), narrow && !home);
    // The main screen's words give way to the logo where the column has the screen to itself.
    if (Object* main = mainScreen.Get())
      for (Transform* c : main->transform.children()) Show(c->object(), !narrow);

    const float left = narrow ? -hw : -InterfaceScale::LayoutHalfWidth() + COLUMN_RIGHT, right = hw - (narrow ? 0 : RIGHT_MARGIN);
    const float fit = std::min((right - left - (narrow ? 2 * EDGE_MARGIN : 0)) / SCREEN_SIZE.x,
                               (2 * hh - 2 * EDGE_MARGIN) / SCREEN_SIZE.y);
    // Smaller than the full scale only on a window narrower than 4:3, which no layout is made for.
    const float scale = std::clamp(fit, 0.4f, 1.f);
    const float x = (left + right) / 2;
    const float half = SCREEN_SIZE.y * scale / 2;
    const float bottom = -hh + std::clamp(hh - half, 0.f, narrow ? hh - half : BOTTOM_MARGIN);
    const float y = bottom + half;
    if (Object* s = screens.Get()) {
      s->transform.localPosition = {x, y, 0};
      s->transform.localScale = {scale, scale, 1};
    }
    if (Object* b = back.Get()) {
      b->transform.localPosition = {x + (-SCREEN_SIZE.x / 2 + BACK_FROM_CORNER.x) * scale,
                                    y + (SCREEN_SIZE.y / 2 - BACK_FROM_CORNER.y) * scale, 0};
      b->transform.localScale = {scale, scale, 1};
    }
    Object* l = logo.Get();
    if (!l) return;
    const SpriteRenderer* picture = l->GetComponent<SpriteRenderer>();
    const float artHeight = picture && picture->sprite ? picture->sprite->HeightUnits() : 0;
    const float artWidth = picture && picture->sprite ? picture->sprite->WidthUnits() : 0;
    if (narrow) {
      // Beside the column, as large as the room there lets it be, up to its size over a screen.
      const float roomLeft = -InterfaceScale::LayoutHalfWidth() + COLUMN_RIGHT, roomRight = hw - RIGHT_MARGIN;
      float fits = logoScale;
      if (artWidth > 0) fits = std::min(fits, (roomRight - roomLeft - 2 * LOGO_MARGIN) / artWidth);
      if (artHeight > 0) fits = std::min(fits, (2 * hh - 2 * LOGO_MARGIN) / artHeight);
      const bool room = home && fits >= logoScale / 3;
      l->SetActive(room);
      if (!room) return;
      l->transform.localPosition = {(roomLeft + roomRight) / 2, std::max(0.f, hh - LOGO_FROM_TOP - 60), 0};
      l->transform.localScale = {fits, fits, 1};
      return;
    }
    const float top = y + half, room = hh - top - 2 * LOGO_MARGIN;
    const float wanted = logoScale * scale;
    const float fits = artHeight > 0 ? std::min(wanted, room / artHeight) : wanted;
    l->SetActive(fits >= wanted / 2);
    if (fits < wanted / 2) return;
    const float centre = std::max(top + LOGO_MARGIN + room / 2, hh - LOGO_FROM_TOP);
    const float logoY = std::min(centre, hh - LOGO_MARGIN - fits * artHeight / 2);
    l->transform.localPosition = {x, logoY, 0};
    l->transform.localScale = {fits, fits, 1};
  }

 private:
  static void Show(Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
  }
};

// Lays its shown children out in one centred row, so the row stays centred whichever buttons
// show (the placement button comes and goes).
class CentreRow : public Component {
 public:
  float gap = 24;
  // The order of adding is the order from left to right. The width is the one the caller states;
  // the row does not measure the object.
  std::vector<std::pair<Ref<Object>, float>> items;  // object and its width, in order
  void Add(Object* o, float width) { items.emplace_back(o, width); }
  void Start() override { LateUpdate(); }
  void LateUpdate() override {
    float total = 0;
    int shown = 0;
    for (auto& [o, w] : items)
      if (o && o->activeSelf()) {
        total += w;
        ++shown;
      }
    // With nothing shown there would be minus one gaps to add, so the row stops before the sum.
    if (shown == 0) return;
    total += gap * float(shown - 1);
    // With widths 240 and 300 and a gap of 24 the total is 564, so x starts at -282. The first
    // centre is -282 + 120 = -162, the next left edge is -18 and the second centre is 132. With
    // the 300 one hidden, the other sits at 0.
    float x = -total / 2;
    for (auto& [o, w] : items) {
      Object* obj = o.Get();
      // Skips the same items as the counting loop above. The two tests have to agree, or the row
      // would be centred for a different set of buttons than it places.
      if (!obj || !obj->activeSelf()) continue;
      Vec3 at = obj->transform.localPosition;
      // Only x belongs to the row; y and z stay as the object was made.
      obj->transform.localPosition = {x + w / 2, at.y, at.z};
      x += w + gap;
    }
  }
};

// Calls a member of a component while it exists.
template <class T>
std::function<void()> Call(T* target, void (T::*member)()) {
  // The closure keeps a Ref instead of the bare pointer, so a click that comes after the component
  // is gone does nothing.
  Ref<T> ref(target);
  return [ref, member] {
    if (T* t = ref.Get()) (t->*member)();
  };
}

// The base shared by the main, statistics, help and studio screens. The play and settings screens
// are built without it, because there ScreenPlay and ScreenSettings carry the screen type and
// stand in the menu's list themselves.
MainMenuScreen* MakeScreen(const std::string& name, Object* parent, ScreenType type) {
  Object* o = MenuScene::Make(name, parent);
  auto* screen = o->AddComponent<MainMenuScreen>();
  screen->screenType = type;
  MenuScene::AddPanel(o, SCREEN_SIZE, PANEL, MenuScene::MENU_ORDER);
  return screen;
}

TextLabel* Title(Object* screen, const std::string& text) {
  Object* o = MenuScene::Make("Title", screen, {0, SCREEN_SIZE.y / 2 - 40, 0});
  TextLabel* l = MenuScene::AddLabel(o, text, 36, MenuScene::MENU_ORDER + 2);
  l->bold = true;
  return l;
}

VolumeSlider* MakeSlider(const std::string& name, Object* parent, Vec3 local, float length, int order) {
  Object* o = MenuScene::Make(name, parent, local);
  auto* slider = o->AddComponent<VolumeSlider>();
  slider->trackLength = length;
  MenuScene::AddPanel(o, {length, 8}, SOFT_WHITE, order);
  auto* box = o->AddComponent<BoxCollider2D>();
  // The clickable box is wider than the bar by 12 on each side and 40 high over a bar of 8, so the
  // thin track is easy to hit. A knob 20 wide, centred on either end of the track, still lies
  // inside it.
  box->size = {length + 24, 40, 1};
  slider->track = o->AddComponent<UiItem>();
  Object* knob = MenuScene::Make("Knob", o);
  MenuScene::AddPanel(knob, {20, 36}, Color{1.f, 0.86f, 0.3f, 1}, order + 1);
  slider->knob = knob;
  return slider;
}

ScreenToggle* MakeToggle(const std::string& name, Object* parent, Vec3 local, const std::string& label, int order) {
  Object* o = MenuScene::Make(name, parent, local);
  MenuScene::AddPanel(o, {36, 36}, SOFT_WHITE, order);
  auto* box = o->AddComponent<BoxCollider2D>();
  // Only the square takes clicks; the words beside it have no collider.
  box->size = {36, 36, 1};
  auto* item = o->AddComponent<UiItem>();
  Object* tick = MenuScene::Make("Check", o);
  MenuScene::AddPanel(tick, {22, 22}, Color{0.1f, 0.55f, 0.2f, 1}, order + 1);
  // The square reaches 18 from its centre, so left-aligned words at 34 start 16 beyond its edge,
  // whatever their length.
  Object* words = MenuScene::Make("Label", o, {34, 0, 0});
  TextLabel* l = MenuScene::AddLabel(words, label, 26, order + 1);
  l->alignment = TextAlign::Left;
  // The toggle's own creation step binds its click, so it is built inactive and filled first.
  o->SetActive(false);
  auto* toggle = o->AddComponent<ScreenToggle>();
  // Both references have to be set before the object is switched on again below, since that is
  // when the creation step can run.
  toggle->item = item;
  toggle->checkmark = tick;
  o->SetActive(true);
  return toggle;
}

void BuildMainScreen(Object* root, MainMenu& menu) {
  MainMenuScreen* screen = MakeScreen("MainScreen", root, ScreenType::Main);
  Object* s = screen->object();
  Title(s, "Welcome, Prince Welko!");
  Object* text = MenuScene::Make("Text", s, {0, 20, 0});
  MenuScene::AddLabel(text,
                      "Monsters have come to the island.\nBump them into the water, the vortices and the fire,\n"
                      "keep your combo up and beat your rival's score\nbefore your barrier breaks.",
                      24, MenuScene::MENU_ORDER + 2, Color::White(), SCREEN_SIZE.x - 30);
  Object* version = MenuScene::Make("Version", s, {SCREEN_SIZE.x / 2 - 50, -SCREEN_SIZE.y / 2 + 24, 0});
  auto* v = version->AddComponent<VersionNumText>();
  v->text = MenuScene::AddLabel(version, "", 20, MenuScene::MENU_ORDER + 2, SOFT_WHITE);
  menu.screens.emplace_back(screen);
}

void BuildStatsScreen(Object* root, MainMenu& menu) {
  MainMenuScreen* screen = MakeScreen("StatsScreen", root, ScreenType::Stats);
  Object* s = screen->object();
  Title(s, "Statistics");
  Object* text = MenuScene::Make("StatsText", s, {0, 10, 0});
  // Switched off so that ScreenStats gets both of its labels before it can wake. The screen is not
  // switched on again here, so it is still off when the menu's root is activated.
  s->SetActive(false);
  auto* stats = s->AddComponent<ScreenStats>();
  stats->statsText = MenuScene::AddLabel(text, "", 28, MenuScene::MENU_ORDER + 2);
  Object* daily = MenuScene::Make("DailyStatsText", s, {0, -116, 0});
  stats->dailyText = MenuScene::AddLabel(daily, "", 20, MenuScene::MENU_ORDER + 2, Color{0.75f, 0.9f, 1, 1});
  MenuScene::MakeButton("StatsReset", s, {0, -SCREEN_SIZE.y / 2 + 56, 0}, "hud_defaultbutton", "Reset Data",
                        {MenuScene::BUTTON_WIDTH, MenuScene::BUTTON_HEIGHT}, Call(stats, &ScreenStats::HandleResetClicked),
                        MenuScene::MENU_ORDER + 2);
  menu.screens.emplace_back(screen);
}

void BuildSettingsScreen(Object* root, MainMenu& menu) {
  // The rows from the top: the two volumes, two rows of switches with the controls button beside
  // them, the interface scale, the rank and the desktop's resolution.
  constexpr float SOUND_Y = 134, MUSIC_Y = 84, TOGGLES_Y = 38, MARKS_Y = -4, SCALE_Y = -52, RANK_Y = -110,
                  RESOLUTION_Y = -176;
  // The volume rows: the slider, its value and the mute button, right of the row's name.
  constexpr float SLIDER_X = -20, SLIDER_LENGTH = 220, VALUE_X = 140, MUTE_X = 240;
  Object* s = MenuScene::Make("SettingsScreen", root);
  MenuScene::AddPanel(s, SCREEN_SIZE, PANEL, MenuScene::MENU_ORDER);
  Title(s, "Settings");
  const int order = MenuScene::MENU_ORDER + 2;
  const float left = -SCREEN_SIZE.x / 2 + 24;
  auto rowLabel = [&](const std::string& text, float y) {
    Object* o = MenuScene::Make(text + "Label", s, {left, y, 0});
    TextLabel* l = MenuScene::AddLabel(o, text, 26, order);
    l->alignment = TextAlign::Left;
  };
  // Filled while inactive: its creation step reads the controls.
  s->SetActive(false);
  auto* settings = s->AddComponent<ScreenSettings>();
  settings->screenType = ScreenType::Settings;

  auto valueLabel = [&](const std::string& name, float y) {
    Object* o = MenuScene::Make(name, s, {VALUE_X, y, 0});
    return MenuScene::AddLabel(o, "", 22, order, SOFT_WHITE);
  };
  auto muteLabel = [](Object* button) {
    TextLabel* l = nullptr;
    if (Object* label = button->FindChild("Label")) l = label->GetComponent<TextLabel>();
    return l;
  };
  rowLabel("Sound", SOUND_Y);
  settings->soundSlider = MakeSlider("SettingsSoundSlider", s, {SLIDER_X, SOUND_Y, 0}, SLIDER_LENGTH, order);
  settings->soundValueLabel = valueLabel("SettingsSoundValue", SOUND_Y);
  Object* muteSound = MenuScene::MakeButton("SettingsMuteSound", s, {MUTE_X, SOUND_Y, 0}, "hud_defaultbutton", "Mute",
                                            {110, 44}, Call(settings, &ScreenSettings::HandleMuteSoundButton), order, 22);
  settings->muteSoundLabel = muteLabel(muteSound);
  rowLabel("Music", MUSIC_Y);
  settings->musicSlider = MakeSlider("SettingsMusicSlider", s, {SLIDER_X, MUSIC_Y, 0}, SLIDER_LENGTH, order);
  settings->musicValueLabel = valueLabel("SettingsMusicValue", MUSIC_Y);
  Object* muteMusic = MenuScene::MakeButton("SettingsMuteMusic", s, {MUTE_X, MUSIC_Y, 0}, "hud_defaultbutton", "Mute",
                                            {110, 44}, Call(settings, &ScreenSettings::HandleMuteMusicButton), order, 22);
  settings->muteMusicLabel = muteLabel(muteMusic);
  settings->quickPlayToggle = MakeToggle("SettingsQuickPlay", s, {left + 18, TOGGLES_Y, 0}, "Quick Play", order);
  settings->reducedMotionToggle = MakeToggle("SettingsReducedMotion", s, {-90, TOGGLES_Y, 0}, "Reduced Motion", order);
  settings->colorBlindSafeToggle =
      MakeToggle("SettingsColorBlindSafe", s, {left + 18, MARKS_Y, 0}, "Colour-blind safe", order);
  settings->onMarksChanged = [] { GameContent::RepaintMarks(); };
  // The keys of the match, on the desktop.
  if (!SaveManager::IsMobileBuild()) {
    Ref<MainMenu> menuRef(&menu);
    MenuScene::MakeButton("SettingsControls", s, {220, (TOGGLES_Y + MARKS_Y) / 2, 0}, "hud_defaultbutton", "Controls", {150, 52},
                          [menuRef] {
                            if (menuRef) menuRef->ShowControlsScreen();
                          },
                          order, 24);
  }
  // The interface scale: three buttons, the chosen one ringed.
  rowLabel("Text Size", SCALE_Y);
  for (size_t i = 0; i < InterfaceScale::CHOICES.size(); ++i) {
    const int percent = InterfaceScale::CHOICES[i];
    const std::string name = "SettingsScale" + std::to_string(percent);
    Ref<ScreenSettings> ref(settings);
    Object* b = MenuScene::MakeButton(name, s, {-40 + 130 * float(i), SCALE_Y, 0}, "hud_defaultbutton",
                                      std::to_string(percent) + "%", {104, 44}, [ref, percent] {
                                        if (ScreenSettings* me = ref.Get()) me->HandleInterfaceScaleChosen(percent);
                                      },
                                      order, 22);
    Object* mark = MenuScene::Make("Chosen", b);
    MenuScene::AddPanel(mark, {112, 52}, Color{1.f, 0.86f, 0.3f, 1}, order - 1);
    mark->SetActive(false);
    settings->scaleChoices.push_back({percent, mark});
  }
  MenuScene::MakeButton("SettingsSetRank", s, {-135, RANK_Y, 0}, "hud_defaultbutton", "Set Rank", {230, 52},
                        Call(settings, &ScreenSettings::HandleSetRankButtonClicked), order, 24);
  MenuScene::MakeButton("SettingsPlacement", s, {135, RANK_Y, 0}, "hud_defaultbutton", "Placement Match", {230, 52},
                        Call(settings, &ScreenSettings::HandlePlacementMatchButtonClicked), order, 22);

  // The resolution block of the desktop.
  Object* block = MenuScene::Make("ResolutionSettings", s, {0, RESOLUTION_Y, 0});
  settings->resolutionSettingsContainer = block;
  Object* prev = MenuScene::MakeButton("SettingsPrevResolution", block, {-280, 0, 0}, "hud_defaultbutton", "<", {48, 44},
                                       nullptr, order, 26);
  settings->previousResolutionButton = prev->GetComponent<UiItem>();
  Object* label = MenuScene::Make("ResolutionLabel", block, {-170, 0, 0});
  settings->resolutionLabel = MenuScene::AddLabel(label, "", 26, order);
  Object* next = MenuScene::MakeButton("SettingsNextResolution", block, {-60, 0, 0}, "hud_defaultbutton", ">", {48, 44},
                                       nullptr, order, 26);
  settings->nextResolutionButton = next->GetComponent<UiItem>();
  settings->fullscreenToggle = MakeToggle("SettingsFullscreen", block, {-12, 0, 0}, "Full Screen", order);
  Object* apply = MenuScene::MakeButton("SettingsApply", block, {250, 0, 0}, "hud_defaultbutton", "Apply", {110, 44},
                                        nullptr, order, 22);
  settings->applyResolutionButton = apply->GetComponent<UiItem>();
  menu.screens.emplace_back(settings);
}

// Every action of the match with its two keys, in two columns, and the reset below.
void BuildControlsScreen(Object* root, MainMenu& menu) {
  Object* s = MenuScene::Make("ControlsScreen", root);
  MenuScene::AddPanel(s, SCREEN_SIZE, PANEL, MenuScene::MENU_ORDER);
  Title(s, "Controls");
  const int order = MenuScene::MENU_ORDER + 2;
  // Filled while inactive: its showing step reads the labels.
  s->SetActive(false);
  auto* controls = s->AddComponent<ScreenControls>();
  controls->screenType = ScreenType::Controls;
  const std::vector<BoundAction> actions = KeyBindings::Actions();
  const size_t perColumn = (actions.size() + 1) / 2;
  constexpr float ROW_STEP = 34;
  constexpr float TOP_ROW = 136;
  constexpr Vec2 KEY_BUTTON{68, 30};
  constexpr float LABEL_WIDTH = 152;
  for (size_t i = 0; i < actions.size(); ++i) {
    const BoundAction action = actions[i];
    // Each column's left edge, with a margin inside the panel's half.
    const float left = (i < perColumn ? -SCREEN_SIZE.x / 2 : 0) + 8;
    const float y = TOP_ROW - ROW_STEP * float(i % perColumn);
    const std::string name = "Controls" + std::to_string(i);
    Object* label = MenuScene::Make(name + "Label", s, {left, y, 0});
    TextLabel* l = MenuScene::AddLabel(label, KeyBindings::ActionLabel(action), 18, order);
    l->alignment = TextAlign::Left;
    for (int place = 0; place < KeyBindings::KEYS_PER_ACTION; ++place) {
      Ref<ScreenControls> ref(controls);
      const float x = left + LABEL_WIDTH + KEY_BUTTON.x / 2 + (KEY_BUTTON.x + 6) * float(place);
      Object* button = MenuScene::MakeButton(
          name + "Key" + std::to_string(place), s, {x, y, 0},
          "hud_defaultbutton", "-", KEY_BUTTON, [ref, action, place] {
            if (ScreenControls* c = ref.Get()) c->HandleKeyClicked(action, place);
          },
          order, 16);
      TextLabel* keyLabel = nullptr;
      if (Object* o = button->FindChild("Label")) keyLabel = o->GetComponent<TextLabel>();
      controls->keyLabels.push_back({action, place, keyLabel});
    }
  }
  Object* message = MenuScene::Make("ControlsMessage", s, {0, -SCREEN_SIZE.y / 2 + 100, 0});
  controls->messageText = MenuScene::AddLabel(message, "", 20, order, SOFT_WHITE, SCREEN_SIZE.x - 60);
  MenuScene::MakeButton("ControlsReset", s, {-130, -SCREEN_SIZE.y / 2 + 42, 0}, "hud_defaultbutton",
                        "Reset to Defaults", {240, 52}, Call(controls, &ScreenControls::HandleResetClicked), order, 22);
  Ref<MainMenu> menuRef(&menu);
  MenuScene::MakeButton("ControlsBack", s, {130, -SCREEN_SIZE.y / 2 + 42, 0}, "hud_defaultbutton", "Back",
                        {240, 52}, [menuRef] {
                          if (menuRef) menuRef->ShowSettingsScreen();
                        },
                        order, 22);
  menu.screens.emplace_back(controls);
}

void BuildHelpScreen(Object* root, MainMenu& menu) {
  MainMenuScreen* screen = MakeScreen("HelpScreen", root, ScreenType::Help);
  Object* s = screen->object();
  Title(s, "How to Play");
  const bool touch = TouchWording::On();
  const std::string verb = touch ? "Tap" : "Click";
  Object* text = MenuScene::Make("Text", s, {0, 6, 0});
  MenuScene::AddLabel(text,
                      verb + " a tile next to Prince Welko to walk, or a monster next to him to bump it.\n" +
                          (touch ? std::string()
                                 : "Keys: " + KeyBindings::MoveKeysOr("numeric keypad 7 9 4 6 1 3, or U I H K N M round J") +
                                       ".\n") +
                          "A bumped monster is pushed one tile away, and on ice it slides on;\n"
                          "in the water, a vortex or the fire it is gone.\n"
                          "Kills fill the combo: the fuller it is, the more a kill is worth.\n"
                          "Spells" + (touch ? std::string() : " (" + KeyBindings::SpellKeys() + ")") +
                          " move monsters too; power tiles recharge them.\n"
                          "Every hit costs a pip of the barrier. Reach the goal before it breaks!\n" +
                          (touch ? "The ? button explains anything you tap."
                                 : "The ? button explains anything you click; Escape opens the options."),
                      20, MenuScene::MENU_ORDER + 2, Color::White(), SCREEN_SIZE.x - 30);
  Ref<MainMenu> menuRef(&menu);
  const float buttonsY = -SCREEN_SIZE.y / 2 + 44;
  const float buttonsApart = MenuScene::BUTTON_WIDTH / 2 + 16;
  MenuScene::MakeButton("HelpMore", s, {-buttonsApart, buttonsY, 0}, "hud_defaultbutton", "More Help",
                        {MenuScene::BUTTON_WIDTH, MenuScene::BUTTON_HEIGHT}, [menuRef] {
                          if (menuRef) menuRef->HandleHelpButton();
                        },
                        MenuScene::MENU_ORDER + 2);
  // The guided first match, again whenever the player wants it.
  MenuScene::MakeButton("HelpGuided", s, {buttonsApart, buttonsY, 0}, "hud_defaultbutton", "Guided Match",
                        {MenuScene::BUTTON_WIDTH, MenuScene::BUTTON_HEIGHT}, [] {
                          Game::Mode() = GameMode::Guided;
                          Engine::Get().LoadScene("game");
                        },
                        MenuScene::MENU_ORDER + 2);
  menu.screens.emplace_back(screen);
}

void BuildStudioScreen(Object* root, MainMenu& menu) {
  MainMenuScreen* screen = MakeScreen("StudioScreen", root, ScreenType::Tenvane);
  Object* s = screen->object();
  Title(s, "The Makers");
  Object* text = MenuScene::Make("Text", s, {0, 20, 0});
  MenuScene::AddLabel(text, "A small island, a brave prince\nand far too many monsters.\n\nThank you for playing!", 30,
                      MenuScene::MENU_ORDER + 2);
  Object* link = MenuScene::MakeButton("StudioLink", s, {0, -SCREEN_SIZE.y / 2 + 56, 0}, "hud_defaultbutton",
                                       "Our Web Page", {MenuScene::BUTTON_WIDTH, MenuScene::BUTTON_HEIGHT}, nullptr,
                                       MenuScene::MENU_ORDER + 2);
  // MakeButton returns an active object, so it is switched off while LinkButton is added and given
  // its item; the component never wakes with that field empty. No click action is passed above for
  // the same button.
  link->SetActive(false);
  auto* lb = link->AddComponent<LinkButton>();
  lb->buttonUiItem = link->GetComponent<UiItem>();
  link->SetActive(true);
  menu.screens.emplace_back(screen);
}
}  // namespace

// ------------------------------------------------------------------ pieces

Object* MenuScene::Make(const std::string& name, Object* parent, Vec3 local) {
  return SceneSetup::UiObject(name, parent, local);
}

SpriteRenderer* MenuScene::AddSprite(Object* o, const std::string& sprite, int order, Color color) {
  return SceneSetup::AddSprite(o, sprite, order, color);
}

TextLabel* MenuScene::AddLabel(Object* o, const std::string& text, float size, int order, Color color, float wrap) {
  auto* l = o->AddComponent<TextLabel>();
  l->text = text;
  l->fontSize = size;
  l->sortingOrder = order;
  l->color = color;
  l->wrapWidth = wrap;
  return l;
}

SpriteRenderer* MenuScene::AddPanel(Object* o, Vec2 size, Color color, int order) {
  Object* back = Make("Back", o);
  // The picture sits on a child of its own, so this scale does not stretch the text and controls
  // under o. The white sprite is taken as 16 units square: a panel of 780 by 470 gets the scale
  // 48.75 by 29.375.
  back->transform.localScale = {size.x / 16.f, size.y / 16.f, 1};
  return AddSprite(back, "ui_white", order, color);
}

Object* MenuScene::MakeBlocker(const std::string& name, Object* parent, Color color, int order) {
  Object* o = Make(name, parent);
  AddSprite(o, "ui_white", order, color);
  auto* anchor = o->AddComponent<ScreenEdgeAnchor>();
  anchor->stretch = true;
  // This matches the 16 units of the sprite and of the box below. Both sit on the same object, so
  // one stretch makes the picture and the clickable area cover the screen together; anything
  // parented to the blocker would be stretched too.
  anchor->stretchUnits = 16;
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {16, 16, 1};
  // Clicks end here and do nothing.
  o->AddComponent<UiItem>();
  // Stretches it at once, so it does not have to wait for its first LateUpdate to cover the
  // screen.
  anchor->LateUpdate();
  return o;
}

Object* MenuScene::MakeButton(const std::string& name, Object* parent, Vec3 local, const std::string& sprite,
                              const std::string& label, Vec2 size, std::function<void()> action, int order,
                              float labelSize) {
  Object* o = Make(name, parent, local);
  SpriteRenderer* picture = nullptr;
  // Only this child is scaled to fit the size. The button object keeps its scale, so the box can
  // take the size directly and the label is not distorted.
  Object* face = Make("Face", o);
  picture = AddSprite(face, sprite, order);
  if (const Sprite* s = picture->sprite) {
    float w = s->WidthUnits(), h = s->HeightUnits();
    // A picture of 100 by 50 units on a button of 240 by 76 is scaled by 2.4 and 1.52. A missing
    // or empty picture leaves the scale as it is and avoids dividing by zero.
    if (w > 0 && h > 0) face->transform.localScale = {size.x / w, size.y / h, 1};
  }
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {size.x, size.y, 1};
  auto* item = o->AddComponent<UiItem>();
  // A null action adds no click, which leaves the caller free to bind the returned object's UiItem
  // in another way.
  if (action) item->AddClick(std::move(action));
  auto* button = o->AddComponent<Button>();
  button->spriteRenderer = picture;
  button->boxCollider = box;
  auto* feedback = o->AddComponent<ButtonFeedback>();
  feedback->item = item;
  feedback->face = picture;
  // An empty label makes neither a text child nor the fading component. The play buttons go
  // without words, and the placement button gets a label from its caller, who needs the TextLabel
  // itself.
  if (!label.empty()) {
    Object* text = Make("Label", o);
    TextLabel* l = AddLabel(text, label, labelSize, order + 1);
    l->bold = true;
    auto* follow = o->AddComponent<LabelFollowsPicture>();
    follow->picture = picture;
    follow->label = l;
  }
  return o;
}

// ------------------------------------------------------------------ play screen

ScreenPlay* MenuScene::BuildPlayScreen(Object* root, bool inMatch, int order) {
  Object* s = Make(inMatch ? "RankScreen" : "PlayScreen", root);
  // After a match the HUD and the board below stay out of reach.
  if (inMatch) MakeBlocker("Blocker", s, Color{0, 0, 0, 0.35f}, order - 1);
  // In the match the panel is solid: the board behind it would only be noise. It is lower there,
  // so that it clears the HUD's corners (the league frame, the score and the combo meter).
  const Vec2 size = inMatch ? Vec2{SCREEN_SIZE.x, RANK_PANEL_HEIGHT} : SCREEN_SIZE;
  const float squeeze = inMatch ? 0.8f : 1.f;
  AddPanel(s, size, inMatch ? PANEL_DARK.WithAlpha(1) : PANEL, order);
  // Filled while inactive: its showing step reads the labels.
  s->SetActive(false);
  auto* play = s->AddComponent<ScreenPlay>();
  play->screenType = ScreenType::Play;
  const int top = order + 2;

  // In the menu the rank sits lower, clear of the Daily button in the top-right corner (and of the
  // Back button in the top-left one, where a screen has the room alone).
  Object* rank = Make("RankText", s, {0, inMatch ? 170 * squeeze : 128, 0});
  play->rankText = AddLabel(rank, "", 32, top);
  play->rankText->bold = true;

  const float barWidth = 420;
  Object* barRoot = Make("RankBar", s, {0, inMatch ? 80 * squeeze : 62, 0});
  AddPanel(barRoot, {barWidth + 8, 34}, Color{0, 0, 0, 0.55f}, top);
  auto* bar = barRoot->AddComponent<ScreenProgressBar>();
  bar->width = barWidth;
  bar->height = 26;
  Object* fill = Make("Fill", barRoot);
  play->barSprite = AddSprite(fill, "ui_white", top + 1);
  bar->fill = fill;
  play->progressBar = bar;
  Object* barShadow = Make("RankProgressShadow", barRoot, {1.5f, -1.5f, 0});
  play->progressShadow = AddLabel(barShadow, "", 18, top + 2, Color{0.02f, 0.05f, 0.12f, 0.9f});
  play->progressShadow->bold = true;
  Object* barText = Make("RankProgressText", barRoot);
  play->progressText = AddLabel(barText, "", 18, top + 3);
  play->progressText->bold = true;
  // The floating texts rise from just under the bar's middle.
  play->rankBar = Make("RankTextAnchor", barRoot, {0, -40, 0});

  Object* goal = Make("ScoreGoalText", s, {0, inMatch ? 0.f : -4.f, 0});
  play->scoreGoalText = AddLabel(goal, "", 28, top);
  Object* streak = Make("StreakText", s, {0, -66 * (inMatch ? 0.95f : 1.f), 0});
  play->streakText = AddLabel(streak, "", 26, top, Color{1, 0.9f, 0.45f, 1});

  const float rowY = -size.y / 2 + (inMatch ? 60 : 70);
  Object* row = Make("ButtonRow", s, {0, rowY, 0});
  auto* centre = row->AddComponent<CentreRow>();
  Object* placement = MakeButton(inMatch ? "RankPlacement" : "PlayPlacement", row, {0, 0, 0}, "hud_defaultbutton",
                                 "", {300, inMatch ? 104.f : 96.f}, Call(play, &ScreenPlay::HandlePlacementClicked), top);
  Object* placementText = Make("Label", placement);
  TextLabel* pl = AddLabel(placementText, "", 20, top + 1);
  pl->bold = true;
  play->placmentMatchButtonTexts.emplace_back(pl);
  play->placementMatchButton = placement;

  if (inMatch) {
    // Both words are labels, so that they sit at one height.
    Object* again = MakeButton("RankPlayAgain", row, {0, 0, 0}, "hud_defaultbutton", "Play", {200, 64},
                               Call(play, &ScreenPlay::HandlePlayClicked), top, 24);
    Object* menuButton = MakeButton("RankMainMenu", row, {0, 0, 0}, "hud_defaultbutton", "Main Menu", {200, 64},
                                    Call(play, &ScreenPlay::HandleMainMenuClicked), top, 24);
    centre->Add(again, 200);
    centre->Add(menuButton, 200);
  } else {
    Object* ranked = MakeButton("PlayRanked", row, {0, 0, 0}, "hud_playbutton", "", {240, 76},
                                Call(play, &ScreenPlay::HandlePlayClicked), top);
    centre->Add(ranked, 240);
    MakeButton("PlayDaily", s, {SCREEN_SIZE.x / 2 - 75, SCREEN_SIZE.y / 2 - 30, 0}, "hud_defaultbutton", "Daily",
               {130, 48}, Call(play, &ScreenPlay::HandleDailyClicked), top, 22);
    Object* daily = Make("DailyText", s, {0, -100, 0});
    play->dailyText = AddLabel(daily, "", 20, top, Color{0.75f, 0.9f, 1, 1});
  }
  centre->Add(placement, 300);
  return play;
}

// ------------------------------------------------------------------ the scene

void MenuScene::Build() {
  // The scene's own managers: popups, sounds and the menu's music.
  if (!PopupManager::HasPrivateInstance()) InterfaceTemplates::BuildManagers(false);
  // The play and settings screens read and set the rank.
  RankManager::EnsureExists(nullptr);

  Object* root = Make("MainMenu", nullptr);
  // The menu's creation step replays the entrance, so everything is in place before it runs.
  root->SetActive(false);
  auto* menu = root->AddComponent<MainMenu>();
  menu->uiCamera = Camera::ForLayer(Layers::UI);

  Object* logo = Make("Logo", root);
  menu->logoSprite = AddSprite(logo, "logo", MENU_ORDER + 5);

  // The main buttons down the left edge, in reveal order.
  Object* column = Make("MainButtons", root);
  auto* columnAnchor = column->AddComponent<ScreenEdgeAnchor>();
  columnAnchor->anchor = {-1, 0};
  columnAnchor->offset = {150, 0};
  struct Entry {
    const char* name;
    const char* label;
    void (MainMenu::*action)();
  };
  const Entry entries[] = {{"MenuPlay", "Play", &MainMenu::ShowPlayScreen},
                           {"MenuStats", "Statistics", &MainMenu::ShowStatsScreen},
                           {"MenuSettings", "Settings", &MainMenu::ShowSettingsScreen},
                           {"MenuHelp", "How to Play", &MainMenu::ShowHelpScreen},
                           {"MenuStudio", "The Makers", &MainMenu::ShowTenvaneScreen},
                           {"MenuQuit", "Quit", &MainMenu::HandleExitClicked}};
  float y = 190;
  for (const Entry& e : entries) {
    Object* b = MakeButton(e.name, column, {0, y, 0}, "hud_defaultbutton", e.label, {BUTTON_WIDTH, BUTTON_HEIGHT},
                           Call(menu, e.action), MENU_ORDER + 5);
    menu->mainButtons.emplace_back(b->GetComponent<Button>());
    y -= 78;
  }
  // A touch device has no desktop to quit to.
  menu->mobileDisableObjects.emplace_back(column->FindChild("MenuQuit"));

  // The screens, right of the buttons and under the logo.
  Object* screens = Make("Screens", root);
  auto* area = root->AddComponent<ScreensArea>();
  area->screens = screens;
  area->logo = logo;
  area->column = column;
  area->menu = menu;
  // Back to the main screen (from the controls, to the settings) where a screen has the room alone.
  Ref<MainMenu> backTo(menu);
  area->back = MakeButton("MenuBack", root, {0, 0, 0}, "hud_defaultbutton", "Back", {110, 48}, [backTo] {
    if (MainMenu* m = backTo.Get()) {
      if (m->ShownScreen() == ScreenType::Controls)
        m->ShowSettingsScreen();
      else
        m->ShowMainScreen();
    }
  }, MENU_ORDER + 6, 22);
  menu->backButton = area->back->GetComponent<UiItem>();
  BuildMainScreen(screens, *menu);
  area->mainScreen = screens->FindChild("MainScreen");
  menu->screens.emplace_back(BuildPlayScreen(screens, false, MENU_ORDER));
  BuildStatsScreen(screens, *menu);
  BuildSettingsScreen(screens, *menu);
  BuildHelpScreen(screens, *menu);
  BuildControlsScreen(screens, *menu);
  BuildStudioScreen(screens, *menu);

  root->SetLayerRecursively(Layers::UI);
  MainMenu::SetInstance(menu);
  root->SetActive(true);
}
