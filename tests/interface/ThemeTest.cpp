/*
 * Checks the colours of the theme: the palette lookup, the shades a button derives from its base,
 * and the components that paint sprites and the camera. The lookup needs no engine, while the
 * component tests build a session and an engine first and create their objects in it.
 */
#include <gtest/gtest.h>

#include "interface/ColorDef.h"
#include "interface/ThemeManager.h"
#include "interface/ThemeSetters.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Session.h"

namespace {
// The tolerance absorbs float error but still tells neighbouring byte colours apart, as one step
// of 1/255 is about 0.0039.
void ExpectColor(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-4);
  EXPECT_NEAR(got.g, want.g, 1e-4);
  EXPECT_NEAR(got.b, want.b, 1e-4);
  EXPECT_NEAR(got.a, want.a, 1e-4);
}
}  // namespace

// MISSING is expected both for an element that a palette does not define and for any lookup tried
// here in the None palette.
TEST(ColorDef, PaletteTable) {
  struct Case {
    PaletteID palette;
    ColorElementType element;
    Color want;
  } cases[] = {
      {PaletteID::SunnySkies, ColorElementType::BackgroundAndHighlights, Color::FromBytes(0x00, 0x65, 0xBD)},
      {PaletteID::SunnySkies, ColorElementType::UiText, Color::White()},
      {PaletteID::SunnySkies, ColorElementType::CellColor, Color::FromBytes(0x4C, 0xB8, 0x4C)},
      {PaletteID::Corvel, ColorElementType::UiText, Color::FromBytes(0xFF, 0xBC, 0x4F)},
      {PaletteID::Dungeon, ColorElementType::UiButtonsDark, Color::FromBytes(0x66, 0x46, 0x25)},
      {PaletteID::SunnySkies, ColorElementType::DefaultCellHighlightColor, ColorDef::MISSING},
      {PaletteID::BeamWorld, ColorElementType::DefaultCellVisualColor, ColorDef::MISSING},
      {PaletteID::None, ColorElementType::UiText, ColorDef::MISSING},
  };
  for (auto& c : cases) ExpectColor(ColorDef::GetColorForElementType(c.palette, c.element), c.want);
}

TEST(ButtonColorSetter, HoverAndDownShadesOfTheBase) {
  Session session;
  Engine engine;
  ButtonColorSetter* b = Object::Create("button")->AddComponent<ButtonColorSetter>();
  // Hover and down lie 0.05 and 0.1 below a middle grey of 0.5, or the same distances above it
  // once darken is off. Alpha stays 1.
  ExpectColor(b->GetHoverColor(), {0.45f, 0.45f, 0.45f, 1});
  ExpectColor(b->GetDownColor(), {0.4f, 0.4f, 0.4f, 1});
  b->darken = false;
  ExpectColor(b->GetHoverColor(), {0.55f, 0.55f, 0.55f, 1});
  ExpectColor(b->GetDownColor(), {0.6f, 0.6f, 0.6f, 1});
}

TEST(ThemeSetters, SettersColourBeforeTheirFirstFrameAndNoneLeavesAlone) {
  Session session;
  Engine engine;
  Object* o = Object::Create("o");
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->color = {0.1f, 0.2f, 0.3f, 1};
  // Its element type is left at the default, so the sprite must keep its unusual colour; any write
  // would show.
  auto* none = o->AddComponent<ColorSetter>();
  none->sprite = sr;
  Object* o2 = Object::Create("o2");
  auto* sr2 = o2->AddComponent<SpriteRenderer>();
  auto* border = o2->AddComponent<ColorSetter>();
  border->sprite = sr2;
  border->colorElementType = ColorElementType::UiBorder;
  Camera* cam = Object::Create("cam")->AddComponent<Camera>();
  cam->isMain = true;
  engine.Step(1.0 / 60);
  ExpectColor(sr->color, {0.1f, 0.2f, 0.3f, 1});
  ExpectColor(sr2->color, Color::FromBytes(0x20, 0x69, 0x20));
  ThemeManager::EnsureExists(nullptr);
  ThemeManager::Instance().Init();
  // The same colour the palette table gives for the SunnySkies background.
  ExpectColor(cam->backgroundColor, Color::FromBytes(0x00, 0x65, 0xBD));
}
