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

// From the widely used colour-blind-safe set of eight (vermillion, blue, orange, yellow, grey):
// dark vermillion, mid blue, light grey and pale yellow differ in lightness as much as in hue.
constexpr MarkPalette COLOR_BLIND_SAFE{
    .target = Rgb(0xFFFFFF, 0.9f),
    .strongTarget = Rgb(0xFFFFFF, 1),
    .chosenTarget = Rgb(0xE69F00, 1),
    .scoreLow = Rgb(0xC04E00),
    .scoreLowLight = Rgb(0xE07A30),
    .scoreMid = Rgb(0x0072B2),
    .scoreMidLight = Rgb(0x3A9AD6),
    .scoreHigh = Rgb(0xB8B8B8),
    .scoreHighLight = Rgb(0xE6E6E6),
    .scoreTop = Rgb(0xF0E442),
    .scoreTopLight = Rgb(0xFFF7A8),
};
}  // namespace

const MarkPalette& MarkPalette::Standard() { return STANDARD; }
const MarkPalette& MarkPalette::ColorBlindSafe() { return COLOR_BLIND_SAFE; }
const MarkPalette& MarkPalette::For(bool colorBlindSafe) { return colorBlindSafe ? COLOR_BLIND_SAFE : STANDARD; }

const MarkPalette& MarkPalette::Current() {
  return Session::Current() ? For(::ColorBlindSafe::On()) : STANDARD;
}
