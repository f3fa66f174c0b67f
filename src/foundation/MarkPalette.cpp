#include "foundation/MarkPalette.h"

#include <cstdint>

#include "foundation/ColorBlindSafe.h"
#include "platform/Session.h"

namespace {
constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}

// The standard marks keep the look the island has always had.
constexpr MarkPalette STANDARD{
    .target = Rgb(0xFFFFFF, 0.9f),
    .strongTarget = Rgb(0xFFFFFF, 1),
    .chosenTarget = Rgb(0xFFEB73, 1),
    .scoreLow = Rgb(0xE2504A),
    .scoreLowLight = Rgb(0xEC8D89),
    .scoreMid = Rgb(0x3E8FEE),
    .scoreMidLight = Rgb(0x82B6F4),
    .scoreHigh = Rgb(0xA9B5B4),
    .scoreHighLight = Rgb(0xE0E6E6),
    .scoreTop = Rgb(0xE0B41C),
    .scoreTopLight = Rgb(0xFFE870),
};

// Chosen so that under protanopia, deuteranopia and tritanopia (as simulated by the usual
// matrices) every two score tiles, and each of them and the grey stone of a worthless kill, stay
// far apart: dark red, dark blue, pale silver and amber gold differ in lightness as much as in
// hue, so they still read as red, blue, silver and gold.
constexpr MarkPalette COLOR_BLIND_SAFE{
    .target = Rgb(0xFFFFFF, 0.9f),
    .strongTarget = Rgb(0xFFFFFF, 1),
    .chosenTarget = Rgb(0xE69F00, 1),
    .scoreLow = Rgb(0x992602),
    .scoreLowLight = Rgb(0xBD725B),
    .scoreMid = Rgb(0x21348F),
    .scoreMidLight = Rgb(0x6F7BB6),
    .scoreHigh = Rgb(0xE0E0E5),
    .scoreHighLight = Rgb(0xF2F2F5),
    .scoreTop = Rgb(0xF5BE01),
    .scoreTopLight = Rgb(0xFFE066),
};
}  // namespace

const MarkPalette& MarkPalette::Standard() { return STANDARD; }
const MarkPalette& MarkPalette::ColorBlindSafe() { return COLOR_BLIND_SAFE; }
const MarkPalette& MarkPalette::For(bool colorBlindSafe) { return colorBlindSafe ? COLOR_BLIND_SAFE : STANDARD; }

const MarkPalette& MarkPalette::Current() {
  return Session::Current() ? For(::ColorBlindSafe::On()) : STANDARD;
}
