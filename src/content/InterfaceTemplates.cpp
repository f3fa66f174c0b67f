/*
 * Registers the builders of the interface's pooled pieces (popups, their buttons, the tooltip,
 * sounds, gained-resource tokens) and makes the popup, sound and music managers of a scene. The
 * button popups start from one shared skeleton of panel, title, text and button row, and those
 * with more on them then add their own pieces and a layout function that places these again for
 * the panel size it is given. Objects that need settings are built inactive, filled in and then
 * switched on, so a step moved past that switch would reach components that are already awake.
 * Draw order and picking depth are separate scales here, and a new piece needs a fitting place on
 * both.
 */
#include "content/InterfaceTemplates.h"
#include "content/SceneSetup.h"

#include <algorithm>
#include <string>

#include "content/audio/SoundLibrary.h"
#include "core/KeyBindings.h"
#include "effects/ObjectDisplay.h"
#include "effects/SimpleAnimator.h"
#include "foundation/Helpers.h"
#include "foundation/Temporary.h"
#include "interface/ButtonFeedback.h"
#include "interface/PadFocus.h"
#include "interface/GainedResourceObject.h"
#include "interface/HelpPages.h"
#include "interface/MusicManager.h"
#include "interface/PopupButton.h"
#include "interface/PopupButtons.h"
#include "interface/PopupFit.h"
#include "interface/PopupManager.h"
#include "interface/PopupOptions.h"
#include "interface/SoundManager.h"
#include "interface/TooltipObject.h"
#include "persistence/SaveManager.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Sprites.h"
#include "platform/Templates.h"
#include "platform/TextLabel.h"
#include "platform/UiItem.h"
#include "platform/TouchWording.h"

namespace {
using T = InterfaceTemplates;
// Slightly see-through; the confirmation in the options popup asks for the same colour at full
// alpha, because it lies over other buttons.
constexpr Color PANEL{0.07f, 0.11f, 0.24f, 0.97f};
constexpr Color PANEL_EDGE{0.93f, 0.80f, 0.42f, 1};
constexpr Color DIM{0.f, 0.f, 0.06f, 0.45f};
constexpr Color TOOLTIP{0.05f, 0.07f, 0.14f, 0.94f};
constexpr Vec2 POPUP_SIZE{920, 400};
// The layouts below count on this size: half the width keeps the help buttons inside the panel,
// half the height gives the top of the button row. Buttons sit 240 apart in a row, which leaves 40
// between them.
constexpr Vec2 BUTTON_SIZE{200, 64};
// Wider than any window's interface (a 21:9 screen is 1680 units wide).
constexpr Vec2 BLOCKER_SIZE{2600, 760};
// Picking depths: a button is picked over its panel, a panel over the blocker, and the blocker
// over every other control of the scene.
constexpr float BLOCKER_DEPTH = 50, PANEL_DEPTH = 51, BUTTON_DEPTH = 52, TOOLTIP_DEPTH = 60;

// Keeps a picture at a fixed size in interface pixels whatever the size its sprite is drawn at
// (monster, tile and spell pictures are world sprites of a few units).
class FitPicture : public Component {
 public:
  Ref<SpriteRenderer> picture;
  // The length of the picture's longer side. It has to stay under the size of the frame behind it:
  // 180 in the help popup's 220 frame, 140 in the 170 frames of the help pages.
  float pixels = 180;
  // Worked out again every frame, since the animator on the same object can change to a sprite of
  // another size. It overwrites the picture's own scale, so code that wants the picture smaller
  // must scale the parent object instead, as the layouts below do.
  void LateUpdate() override {
    SpriteRenderer* r = picture.Get();
    const Sprite* s = r ? r->sprite.Get() : nullptr;
    if (!s) return;
    // The longer side decides, so a picture of any shape stays within a square: a sprite of 2 by 1
    // units at 180 pixels gets the scale 90 and shows 180 by 90. A sprite without a size keeps the
    // scale it had, which avoids a division by zero.
    float size = std::max(s->WidthUnits(), s->HeightUnits());
    if (size <= 0) return;
    float scale = pixels / size;
    r->transform().localScale = {scale, scale, 1};
  }
};

// The pages of "More Help", each with pictures of the game's own art.
std::vector<HelpPage> MoreHelpPages() {
  // The wording is chosen when the pages are built, which happens for each help popup made, so the
  // text follows the touch setting and the key bindings of that moment. On touch the keyboard
  // sentence is left empty and the page simply goes on.
  const std::string verb = TouchWording::On() ? "Tap" : "Click";
  const std::string keys = TouchWording::On()
                               ? std::string()
                               : " On the keyboard " +
                                     KeyBindings::MoveKeysOr("the numeric keypad's 7 9 4 6 1 3, or U I H K N M round J") +
                                     ", do the same.";
  // A page is a title, its text and the names of three pictures. The popup makes exactly three
  // picture places, so a page with more names would need more places there.
  return {
      {"Moving and Bumping",
       verb + " a tile next to Prince Welko to walk there, or a monster next to him to bump it." + keys +
           " A bumped monster is pushed one tile away from him (a flying one two), and on ice it slides on until "
           "something stops it. After each of your moves the monsters take their turn.",
       {"welko", "rat", "castle_floor"}},
      {"Water, Vortex, Fire and Ice",
       "A monster that ends its slide in the water, in a vortex or in fire is gone, and the kill scores. Ice lies on "
       "the water for a few turns: monsters and Prince Welko can stand on it until it melts. Watch your own step: "
       "Welko in the water costs a pip of the barrier.",
       {"CurrentActive", "Fireactive", "icefloe_edgetile_notcracked"}},
      {"The Combo Meter",
       "Every kill scores the combo multiplier: 1, 3, 4 or 5 points. Kills fill the meter, and it drains a little "
       "after every turn, so quick kills keep your multiplier high. A kill leaves a score tile showing what it was "
       "worth.",
       {"pip_fivex", "pip_fourx", "monstertile_gold"}},
      {"The Barrier",
       "Prince Welko's barrier has 7 pips. Every bite, rock or burn costs one, and so does a fall into the water. "
       "When the last pip is gone the match is lost. Stuck with no moves? The \"No moves!\" button warps Welko back "
       "for one pip.",
       {"pip_barrier", "brute", "troggle"}},
      {"Spells, Power Tiles and Runes",
       "Your spell buttons" + (TouchWording::On() ? std::string() : " (keys " + KeyBindings::SpellKeys() + ")") +
           " move monsters too: choose one, then " + Helpers::Lower(verb) +
           " a highlighted tile. A used spell recharges on power tiles: each step on one brings every spell a step "
           "nearer, and the tile is spent. A rune picked up on the island is a spell for one use.",
       {"hud_skillicon_Snowball_on", "castle_powertile_active", "candy_jump"}},
      {"Ranks, Leagues and Rivals",
       "Win a match by reaching your rival's score before the barrier breaks. Wins raise your rank and losses lower "
       "it; a streak moves it faster. Ranks make up four leagues, Bronze, Silver, Gold and Platinum, each with its "
       "own rival. A placement match sets your rank from your score.",
       {"portrait_roderick", "portrait_kaytin", "portrait_argo"}},
      {"On a Game Controller",
       "Push the left stick or the D-pad towards a tile next to Prince Welko to light it; A walks there or bumps, "
       "B lets go. The D-pad's Left and Right go sideways, with Up or Down to that diagonal; Up or Down alone keep "
       "to the side you last chose. X, Y, LB, RB and a trigger choose spells 1 to 5; the stick then steps between "
       "the highlighted tiles, A casts and B cancels. Start opens the options, Back turns help mode on and off (the "
       "stick then walks a cursor, and A explains what is under it), and "
       "in menus the D-pad moves between buttons and A presses.",
       {"welko", "hud_skillicon_Dash_on", "rat"}},
  };
}

// Built inactive so that every component sees its settings when it first wakes.
Object* Make(const std::string& name, Object* parent, Vec3 local = {}) {
  return SceneSetup::UiObject(name, parent, local);
}

SpriteRenderer* AddSprite(Object* o, const std::string& sprite, int order, Color color = Color::White()) {
  return SceneSetup::AddSprite(o, sprite, order, color);
}

TextLabel* AddLabel(Object* o, const std::string& text, float size, int order, float wrap = 0) {
  auto* l = o->AddComponent<TextLabel>();
  l->text = text;
  l->fontSize = size;
  l->sortingOrder = order;
  l->wrapWidth = wrap;
  return l;
}

// A flat rectangle: the white square stretched to size and tinted.
SpriteRenderer* AddRect(Object* parent, const std::string& name, Vec2 size, Color color, int order, Vec3 local = {}) {
  // The rectangle gets an object of its own because its scale would stretch anything else put on
  // it; labels and click areas therefore go on the unscaled parent. The white square counts as 16
  // units a side, so a width of 920 becomes a scale of 57.5.
  Object* o = Make(name, parent, local);
  o->transform.localScale = {size.x / 16.f, size.y / 16.f, 1};
  return AddSprite(o, "ui_white", order, color);
}

UiItem* AddClickArea(Object* o, Vec2 size, float depth) {
  auto* box = o->AddComponent<BoxCollider2D>();
  // The box's z size carries the picking depth, not a thickness. Raising the draw order alone does
  // not bring a control in front for clicks; this value has to go up with it.
  box->size = {size.x, size.y, depth};
  return o->AddComponent<UiItem>();
}

// A plain labelled button of the options popup.
UiItem* MakeTextButton(Object* parent, const std::string& name, const std::string& label, Vec3 local, int order) {
  // Made as a child of a popup that is still inactive, so the feedback has its item and face
  // before it wakes. The label is a child named "Label", one order above the face; the options
  // popup looks it up by that name.
  Object* o = Make(name, parent, local);
  SpriteRenderer* face = AddSprite(o, "hud_defaultbutton", order);
  UiItem* item = AddClickArea(o, BUTTON_SIZE, BUTTON_DEPTH);
  auto* feedback = o->AddComponent<ButtonFeedback>();
  feedback->item = item;
  feedback->face = face;
  Object* text = Make("Label", o);
  AddLabel(text, label, 24, order + 1)->bold = true;
  return item;
}

// The panel, title, text and button row every popup of buttons has.
PopupButtons* BuildPopupButtons(const std::string& name, Object* parent, Object*& root, Vec2 size = POPUP_SIZE) {
  // Handed back through the parameter and still inactive: the caller adds its own pieces and must
  // switch it on at the end. Without that last step the popup would stay hidden and its components
  // asleep.
  root = Make(name, parent);
  root->SetActive(false);
  auto* popup = root->AddComponent<PopupButtons>();
  Object* panel = Make("Panel", root);
  // Eight larger than the panel and drawn just below it, so a rim of 4 shows on every side. The
  // click area goes on the common parent, which is not scaled.
  SpriteRenderer* edge = AddRect(panel, "Edge", {size.x + 8, size.y + 8}, PANEL_EDGE, T::POPUP_ORDER);
  SpriteRenderer* back = AddRect(panel, "Back", size, PANEL, T::POPUP_ORDER + 1);
  UiItem* panelItem = AddClickArea(panel, size, PANEL_DEPTH);
  popup->blockingCollider = panel->GetComponent<BoxCollider2D>();
  popup->dragUiItem = panelItem;
  Object* title = Make("Title", root, {0, size.y / 2 - 50, 0});
  popup->titleText = AddLabel(title, "", 34, T::POPUP_ORDER + 2);
  popup->titleText->bold = true;
  Object* text = Make("Text", root, {0, 40, 0});
  popup->mainText = AddLabel(text, "", 24, T::POPUP_ORDER + 2, size.x - 80);
  Object* row = Make("Buttons", root, {0, -size.y / 2 + 70, 0});
  // The panel fits the screen at every interface scale, its words and buttons at the full size.
  auto* fit = root->AddComponent<PopupFit>();
  // The measures given to the fit repeat those used to build the pieces above: 8 more for the
  // edge, 80 less for the text's wrap, 50 from the top for the title and 70 from the bottom for
  // the row. Change one here and its twin above has to change too, or the popup shifts when it is
  // fitted.
  fit->designSize = size;
  fit->rects = {{edge->object(), 8}, {back->object(), 0}};
  fit->clickArea = panel->GetComponent<BoxCollider2D>();
  fit->wraps = {{popup->mainText, 80}};
  fit->edges = {{title, 50, true}, {row, 70, false}};
  // The row is scaled by 30, so its offsets count in units of 30 pixels: 8 across is 240 pixels
  // and 3 down is 90, which leaves 26 between two lines of buttons 64 high.
  row->transform.localScale = {T::BUTTON_ROW_UNIT, T::BUTTON_ROW_UNIT, 1};
  auto* display = row->AddComponent<ObjectDisplay>();
  display->displayType = DisplayAllignment::CenteredRowAndBelow;
  display->cols = 4;
  display->xOffset = T::BUTTON_ROW_SPACING;
  display->yOffset = 3;
  popup->buttonContainer = display;
  // As many buttons to a row as the panel has room for.
  Ref<ObjectDisplay> rowRef(display);
  // The function holds references and not plain pointers, and does nothing once the row is gone.
  fit->layouts.push_back([rowRef](Vec2 shown) {
    ObjectDisplay* d = rowRef.Get();
    if (!d) return;
    // A button takes 240 pixels and the panel keeps 40 for its margins: 920 wide gives 880 / 240,
    // so 3 columns, and 1040 gives 4. The clamp keeps one column on a very narrow panel, where the
    // division would yield zero.
    const int cols = std::clamp(int((shown.x - 40) / (T::BUTTON_ROW_UNIT * T::BUTTON_ROW_SPACING)), 1, 4);
    // With the same number of columns the buttons already stand right, so they are not laid out
    // again.
    if (cols == d->cols) return;
    d->cols = cols;
    d->UpdateObjectPositions(true, 0);
  });
  return popup;
}

// Each template is checked by itself, so one registered earlier under the same name stays in use.
// The builders capture nothing and do not call for one another's templates, so they can be
// registered in any order and run at any later time.
void RegisterPopups() {
  if (!Templates::Has("PopupButton"))
    Templates::Register("PopupButton", [](Object* parent) {
      Object* o = Make("PopupButton", parent);
      o->SetActive(false);
      auto* button = o->AddComponent<PopupButton>();
      button->uiItem = AddClickArea(o, BUTTON_SIZE, BUTTON_DEPTH);
      const int order = T::POPUP_ORDER + 3;
      // Three pictures lie on the same spot with the same order, so only one may be visible at a
      // time; the button starts with the raised one.
      button->up = AddSprite(Make("Up", o), "hud_defaultbutton", order);
      button->down = AddSprite(Make("Down", o), "hud_defaultbutton_depressed", order);
      button->hover = AddSprite(Make("Hover", o), "hud_defaultbutton", order);
      button->down->visible = false;
      button->hover->visible = false;
      // The pictures change with the state; the button also grows under the pointer.
      auto* feedback = o->AddComponent<ButtonFeedback>();
      feedback->item = button->uiItem;
      TextLabel* label = AddLabel(Make("Label", o), "", 24, order + 1);
      label->bold = true;
      button->text = label;
      o->SetActive(true);
      return o;
    });

  if (!Templates::Has("PopupButtons"))
    Templates::Register("PopupButtons", [](Object* parent) {
      Object* root = nullptr;
      BuildPopupButtons("PopupButtons", parent, root);
      root->SetActive(true);
      return root;
    });

  // The help popup: the picture of a monster, a tile or a spell beside its text.
  if (!Templates::Has("PopupHelp"))
    Templates::Register("PopupHelp", [](Object* parent) {
      Object* root = nullptr;
      PopupButtons* popup = BuildPopupButtons("PopupHelp", parent, root);
      Object* picture = Make("Picture", root, {-300, 30, 0});
      // A soft frame behind the picture.
      AddRect(picture, "Frame", {220, 220}, Color{1, 1, 1, 0.08f}, T::POPUP_ORDER + 2);
      Object* art = Make("Art", picture);
      // The animator and the size keeper share one object and one renderer: the first chooses the
      // picture, the second scales whatever was chosen.
      auto* anim = art->AddComponent<SimpleAnimator>();
      anim->spriteRenderer = AddSprite(art, "", T::POPUP_ORDER + 3);
      auto* fit = art->AddComponent<FitPicture>();
      fit->picture = anim->spriteRenderer;
      if (TextLabel* t = popup->mainText.Get()) {
        // The text moves right to make room for the picture. Its centre at 110 with a width of 580
        // covers -180 to 400, the same place the layout function below works out for a panel at
        // full width.
        t->object()->transform.localPosition = {110, 40, 0};
        t->wrapWidth = POPUP_SIZE.x - 340;
      }
      // On a narrower panel the picture grows smaller and the words keep the rest of the width.
      if (auto* fit = root->GetComponent<PopupFit>()) {
        // The shared builder listed this text to wrap at the panel's width less 80. That would run
        // it under the picture, so the entry is dropped and the layout function sets the wrap
        // alone.
        fit->wraps.clear();
        Ref<Object> pictureRef(picture);
        Ref<TextLabel> textRef(popup->mainText);
        fit->layouts.push_back([pictureRef, textRef](Vec2 shown) {
          // At the full 920 the picture lands at -460 + 50 + 110 = -300, where it was made. At 600
          // the frame shrinks to 154 and the picture stands at -193; the text then runs from -106
          // to 270, so it wraps at 376 and is centred on 82.
          const float f = shown.x < POPUP_SIZE.x ? 0.7f : 1.f;
          const float frame = 220 * f;
          const float pictureX = -shown.x / 2 + 50 + frame / 2 - (f < 1 ? 20 : 0);
          if (Object* p = pictureRef.Get()) {
            p->transform.localPosition = {pictureX, 30, 0};
            // The parent is scaled, so frame and picture shrink together; the picture's own scale
            // is set anew each frame by the size keeper.
            p->transform.localScale = {f, f, 1};
          }
          if (TextLabel* t = textRef.Get()) {
            const float left = pictureX + frame / 2 + 10, right = shown.x / 2 - 60 + (f < 1 ? 30 : 0);
            t->wrapWidth = right - left;
            t->object()->transform.localPosition = {(left + right) / 2, 40, 0};
          }
        });
      }
      root->SetActive(true);
      return root;
    });

  // The menu's "More Help": pages of text and pictures.
  if (!Templates::Has("PopupHelpPages"))
    Templates::Register("PopupHelpPages", [](Object* parent) {
      const Vec2 size{1040, 580};
      Object* root = nullptr;
      // Only the skeleton is wanted from the shared builder: the pages bring title and text labels
      // of their own, so the returned popup is not kept. Its panel, fit and button row stay in
      // use.
      BuildPopupButtons("PopupHelpPages", parent, root, size);
      auto* pages = root->AddComponent<HelpPages>();
      pages->pages = MoreHelpPages();
      const int order = T::POPUP_ORDER + 2;
      Object* title = Make("PageTitle", root, {0, size.y / 2 - 50, 0});
      pages->titleText = AddLabel(title, "", 34, order);
      pages->titleText->bold = true;
      Object* count = Make("PageNumber", root, {size.x / 2 - 70, size.y / 2 - 50, 0});
      pages->pageText = AddLabel(count, "", 22, order);
      for (int i = 0; i < 3; ++i) {
        // All three places start on the same spot; the spacing handed to the pages below is what
        // sets them apart. At 210 from centre to centre, frames of 170 leave 40 between them.
        Object* picture = Make("Picture" + std::to_string(i), root, {0, 105, 0});
        AddRect(picture, "Frame", {170, 170}, Color{1, 1, 1, 0.08f}, order);
        Object* art = Make("Art", picture);
        auto* anim = art->AddComponent<SimpleAnimator>();
        anim->SetTicksPerFrame(8);
        anim->spriteRenderer = AddSprite(art, "", order + 1);
        auto* fit = art->AddComponent<FitPicture>();
        fit->picture = anim->spriteRenderer;
        fit->pixels = 140;
        pages->pictures.emplace_back(anim);
      }
      pages->pictureSpacing = 210;
      Object* body = Make("PageText", root, {0, -70, 0});
      pages->bodyText = AddLabel(body, "", 23, order, size.x - 90);
      const float rowY = -size.y / 2 + 70;
      // On the same height as the popup's own button row, one at each side, so that the button in
      // the middle of the row has its place between them.
      pages->previousButton = MakeTextButton(root, "HelpPrevious", "<  Back", {-330, rowY, 0}, T::POPUP_ORDER + 3);
      pages->nextButton = MakeTextButton(root, "HelpNext", "Next  >", {330, rowY, 0}, T::POPUP_ORDER + 3);
      // On a smaller panel the pictures grow smaller and everything closes up to its height.
      if (auto* fit = root->GetComponent<PopupFit>()) {
        std::vector<Ref<Object>> pictures;
        // The animator sits on the inner "Art" object, and its parent holds the frame too. The
        // parent is the one to collect, since a scale set on the inner object would be
        // overwritten.
        for (auto& a : pages->pictures)
          if (a) pictures.emplace_back(a->object()->transform.parent()->object());
        Ref<Object> bodyRef(body), countRef(count), prevRef(pages->previousButton->object()),
            nextRef(pages->nextButton->object());
        // The lists from the shared builder go, because the function below places the button row
        // itself; with both at work the row would be moved twice to different heights.
        fit->wraps.clear();
        fit->edges.clear();
        Ref<Object> titleRef(title), rowRef(root->FindChild("Buttons"));
        Ref<TextLabel> bodyText(pages->bodyText);
        fit->layouts.push_back([size, pictures, bodyRef, bodyText, titleRef, countRef, prevRef, nextRef,
                                rowRef](Vec2 shown) {
          // Lower than made: the pictures smaller under the title, the words wider in the room
          // down to the buttons, which come closer to the bottom edge.
          const bool low = shown.y < size.y;
          // At the full height of 580 the results equal the positions used above: title 240,
          // pictures 105, text -70, buttons -220. At 480 the title goes to 194, the pictures to
          // 120 at 0.6 of their size and the buttons to -190.
          const float top = shown.y / 2, bottom = -shown.y / 2;
          const float titleY = top - (low ? 46 : 50), rowY = bottom + (low ? 50 : 70);
          const float pictureScale = low ? 0.6f : 1.f, pictureY = low ? top - 120 : 105;
          for (const Ref<Object>& p : pictures)
            if (Object* o = p.Get()) {
              // Only the height changes; the sideways place of each picture is left as it is.
              o->transform.localPosition.y = pictureY;
              o->transform.localScale = {pictureScale, pictureScale, 1};
            }
          // 85 is half the frame's 170. The text is centred in the gap between the pictures and
          // the buttons: at a height of 480 that gap runs from 69 down to -158, so the text stands
          // at -44.5.
          const float pictureBottom = pictureY - 85 * pictureScale, rowTop = rowY + BUTTON_SIZE.y / 2;
          if (Object* b = bodyRef.Get()) b->transform.localPosition.y = low ? (pictureBottom + rowTop) / 2 : -70;
          if (TextLabel* t = bodyText.Get()) t->wrapWidth = shown.x - (low ? 40 : 90);
          if (Object* t = titleRef.Get()) t->transform.localPosition.y = titleY;
          if (Object* c = countRef.Get()) c->transform.localPosition = {shown.x / 2 - 70, low ? top - 14 : titleY, 0};
          if (Object* r = rowRef.Get()) r->transform.localPosition.y = rowY;
          // Beside the popup's own OK in the middle.
          const float apart = std::min(330.f, shown.x / 2 - BUTTON_SIZE.x / 2 - 4);
          // The loop goes over the addresses of the two references, so comparing the address tells
          // which button is at hand and on which side it belongs.
          for (const Ref<Object>* b : {&prevRef, &nextRef})
            if (Object* o = b->Get()) o->transform.localPosition = {b == &prevRef ? -apart : apart, rowY, 0};
        });
      }
      root->SetActive(true);
      return root;
    });

  if (!Templates::Has("PopupOptions"))
    Templates::Register("PopupOptions", [](Object* parent) {
      Object* root = nullptr;
      PopupButtons* popup = BuildPopupButtons("PopupOptions", parent, root);
      // The turn controller opens it without a title; the heading is the template's own.
      if (TextLabel* t = popup->titleText.Get()) {
        // Put exactly where the popup's title label is and in the same size. The two would overlap
        // if this popup were opened with a title as well.
        TextLabel* heading = AddLabel(Make("Heading", root, t->object()->transform.localPosition), "Options", t->fontSize,
                                      T::POPUP_ORDER + 2);
        heading->bold = true;
      }
      auto* options = root->AddComponent<PopupOptions>();
      const int order = T::POPUP_ORDER + 3;
      options->quickPlayButton = MakeTextButton(root, "OptionsQuickPlay", "Quick Play", {-240, 50, 0}, order);
      // A box on the button with the tick inside it; the words move over to make room.
      Object* quick = options->quickPlayButton->object();
      if (Object* words = quick->FindChild("Label")) {
        // The words shift left and shrink from 24 to 21, because the box on the right covers 55 to
        // 85 of the button's half width of 100.
        words->transform.localPosition = {-22, 0, 0};
        if (auto* l = words->GetComponent<TextLabel>()) l->fontSize = 21;
      }
      Object* box = Make("QuickPlayBox", quick, {70, 0, 0});
      AddRect(box, "Edge", {30, 30}, PANEL, order + 1);
      AddRect(box, "Inside", {24, 24}, Color{1, 1, 1, 0.9f}, order + 2);
      // The mark hangs under an object of its own, and that object is what the options get, so
      // switching it leaves the box around it in place.
      Object* check = Make("QuickPlayOn", box);
      AddRect(check, "Mark", {16, 16}, Color{0.1f, 0.55f, 0.2f, 1}, order + 3);
      options->quickPlayObject = check;
      options->restartButton = MakeTextButton(root, "OptionsRestart", "Restart", {0, 50, 0}, order);
      options->resignButton = MakeTextButton(root, "OptionsResign", "Resign", {240, 50, 0}, order);

      // The confirmation covers the popup's own buttons while it is up.
      Object* confirm = Make("ConfirmDialog", root, {0, -20, 0});
      // Above everything the popup itself draws, whose highest piece is the tick at 6 over the
      // popup order. The dialog uses 10 to 13, and the tooltip at 20 still comes out on top.
      const int cOrder = T::POPUP_ORDER + 10;
      AddRect(confirm, "Back", {700, 300}, PANEL.WithAlpha(1), cOrder);
      // One deeper than the ordinary buttons, so a click on the dialog's empty parts does not fall
      // through to the buttons it covers.
      AddClickArea(confirm, {700, 300}, BUTTON_DEPTH + 1);
      options->confirmText =
          AddLabel(Make("Text", confirm, {0, 60, 0}), PopupOptions::ConfirmWords(GameMode::Ranked), 24, cOrder + 1, 620);
      options->okButton = MakeTextButton(confirm, "OptionsConfirmOK", "Yes", {-120, -70, 0}, cOrder + 2);
      options->backButton = MakeTextButton(confirm, "OptionsConfirmBack", "No", {120, -70, 0}, cOrder + 2);
      // These two were made at the ordinary button depth of 52, which is below the dialog's own
      // 53: the dialog would take their clicks. At 54 they are picked before it.
      for (UiItem* b : {options->okButton.Get(), options->backButton.Get()})
        b->object()->GetComponent<BoxCollider2D>()->size.z = BUTTON_DEPTH + 2;
      options->confirmDialog = confirm;
      // Narrower than the three buttons side by side, they stand one above another; the
      // confirmation narrows with the panel.
      if (auto* fit = root->GetComponent<PopupFit>()) {
        Ref<Object> quickRef(quick), restartRef(options->restartButton->object()),
            resignRef(options->resignButton->object()), confirmRef(confirm);
        Ref<TextLabel> confirmTextRef(options->confirmText);
        fit->layouts.push_back([quickRef, restartRef, resignRef, confirmRef, confirmTextRef](Vec2 shown) {
          // Three buttons of 200 with four gaps of 30 need 720, so a panel of 700 stacks them and
          // one of 720 does not.
          const bool stacked = shown.x < 3 * BUTTON_SIZE.x + 4 * 30;
          // Without the restart (a placement match) the other two close up round the middle.
          Object* restart = restartRef.Get();
          // The restart button's state is read when the layout runs, so it has to be hidden before
          // that for the other two to close up.
          const bool three = !restart || restart->activeSelf();
          // Side by side, three buttons stand 240 apart, and two stand at -120 and 120 to keep the
          // same distance. Stacked, three are 68 apart, which leaves only 4 between buttons 64
          // high.
          const Vec3 wide[3] = {{three ? -240.f : -120.f, 50, 0}, {0, 50, 0}, {three ? 240.f : 120.f, 50, 0}};
          const Vec3 tall[3] = {{0, three ? 92.f : 80.f, 0}, {0, 24, 0}, {0, three ? -44.f : 10.f, 0}};
          const Ref<Object>* buttons[3] = {&quickRef, &restartRef, &resignRef};
          for (int i = 0; i < 3; ++i)
            if (Object* b = buttons[i]->Get()) b->transform.localPosition = stacked ? tall[i] : wide[i];
          // The dialog keeps 12 free at each side of the panel: a panel of 600 gives 576, and the
          // text wraps at 496. Picture, click area and wrap must all follow this width, or clicks
          // and words would no longer match what is drawn.
          const float width = std::min(700.f, shown.x - 24);
          if (Object* c = confirmRef.Get()) {
            if (Object* back = c->FindChild("Back")) back->transform.localScale = {width / 16.f, 300 / 16.f, 1};
            if (auto* box = c->GetComponent<BoxCollider2D>()) box->size.x = width;
          }
          if (TextLabel* t = confirmTextRef.Get()) t->wrapWidth = width - 80;
        });
      }
      root->SetActive(true);
      return root;
    });

  if (!Templates::Has("TooltipObject"))
    Templates::Register("TooltipObject", [](Object* parent) {
      Object* o = Make("TooltipObject", parent);
      o->SetActive(false);
      const Vec2 size{280, 70};
      auto* tooltip = o->AddComponent<TooltipObject>();
      AddRect(o, "Back", size, TOOLTIP, T::POPUP_ORDER + 20);
      // The deepest picking value here, so the tooltip comes before popup buttons and the
      // confirmation wherever it overlaps them.
      tooltip->uiItem = AddClickArea(o, size, TOOLTIP_DEPTH);
      tooltip->tooltipText = AddLabel(Make("Text", o), "", 20, T::POPUP_ORDER + 21, size.x - 20);
      o->SetActive(true);
      return o;
    });
}

void RegisterSoundAndResources() {
  if (!Templates::Has("Sound"))
    Templates::Register("Sound", [](Object* parent) {
      // A plain object instead of an interface one, as it has nothing to draw. It is inactive
      // while its audio source is added and linked.
      Object* o = Object::Create("Sound", parent);
      o->SetActive(false);
      auto* sound = o->AddComponent<Sound>();
      sound->audioSource = o->AddComponent<AudioSource>();
      o->SetActive(true);
      return o;
    });

  if (!Templates::Has("GainedResourceObject"))
    Templates::Register("GainedResourceObject", [](Object* parent) {
      Object* o = Make("GainedResourceObject", parent);
      o->SetActive(false);
      auto* token = o->AddComponent<GainedResourceObject>();
      // Well below the popup order of 700, so a token passes under an open popup.
      token->sprite = AddSprite(o, "question", 200);
      token->temporary = o->AddComponent<Temporary>();
      o->SetActive(true);
      return o;
    });
}
}  // namespace

void InterfaceTemplates::Register() {
  RegisterPopups();
  RegisterSoundAndResources();
}

PopupManager* InterfaceTemplates::BuildPopupManager() {
  // Makes sure the popup templates exist before there is a manager to open them; a repeated call
  // changes nothing, since each registration checks first.
  Register();
  Object* o = Make("PopupManager", nullptr);
  o->SetActive(false);
  auto* manager = o->AddComponent<PopupManager>();
  o->AddComponent<PadFocus>();
  // The blocker dims the screen and takes every click that misses the popup.
  Object* blocker = Make("PopupBlocker", o);
  // One order below the popups' lowest piece, so the dimming covers the scene but not the popup.
  AddRect(blocker, "Dim", BLOCKER_SIZE, DIM, POPUP_ORDER - 1);
  AddClickArea(blocker, BLOCKER_SIZE, BLOCKER_DEPTH);
  manager->popupBlocker = blocker;
  // Hidden from the start: the scene's first frame is not the manager's to wait for.
  blocker->SetActive(false);
  o->SetActive(true);
  return manager;
}

// The sound manager needs no settings and is created awake. The music manager is held inactive
// until its clips are set, so that it does not wake with an empty list.
void InterfaceTemplates::BuildManagers(bool matchScene) {
  BuildPopupManager();
  Object::Create("SoundManager")->AddComponent<SoundManager>();
  Object* music = Object::Create("MusicManager");
  music->SetActive(false);
  auto* manager = music->AddComponent<MusicManager>();
  manager->theClips = matchScene ? SoundLibrary::MatchMusic() : SoundLibrary::MenuMusic();
  music->SetActive(true);
}
