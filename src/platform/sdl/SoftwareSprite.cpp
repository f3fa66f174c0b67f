#include "platform/sdl/SoftwareSprite.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

SoftwareSprite::SoftwareSprite(const uint32_t* argb, int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * size_t(height_)) {
  // Each row becomes at most three runs: soft edges blended, the longest opaque stretch copied.
  // Blended runs are widened to whole groups of four where the row allows (blending a clear
  // pixel leaves the target as it was; blending an opaque one is a copy), so that the four-wide
  // loop does nearly all the work; short opaque stretches are not worth a run of their own.
  constexpr int kMinCopy = 16;
  rowFirst_.reserve(size_t(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    rowFirst_.push_back(int32_t(runs_.size()));
    const uint32_t* row = argb + size_t(y) * width_;
    int left = 0, right = width_;
    while (left < right && (row[left] >> 24) == 0) ++left;
    while (right > left && (row[right - 1] >> 24) == 0) --right;
    if (left == right) continue;
    int bestStart = 0, bestLength = 0;
    for (int x = left; x < right;) {
      if ((row[x] >> 24) != 255) {
        ++x;
        continue;
      }
      int start = x;
      while (x < right && (row[x] >> 24) == 255) ++x;
      if (x - start > bestLength) bestStart = start, bestLength = x - start;
    }
    auto widen = [&](int& a, int& b, bool leftFirst) {
      // Grow [a, b) to a multiple of four, into clear pixels of the row.
      while ((b - a) % 4 && leftFirst && a > 0) --a;
      while ((b - a) % 4 && b < width_) ++b;
      while ((b - a) % 4 && a > 0) --a;
    };
    if (bestLength < kMinCopy) {
      int a = left, b = right;
      widen(a, b, false);
      runs_.push_back(Run{a, b - a, false});
      continue;
    }
    int copyA = bestStart, copyB = bestStart + bestLength;
    if (copyA > left) {
      int a = left;
      while ((copyA - a) % 4 && a > 0) --a;
      // Not enough clear pixels on the left: take the rest from the opaque stretch.
      while ((copyA - a) % 4) ++copyA;
      runs_.push_back(Run{a, copyA - a, false});
    }
    int b = right;
    if (copyB < right) {
      while ((b - copyB) % 4 && b < width_) ++b;
      while ((b - copyB) % 4) --copyB;
    }
    runs_.push_back(Run{copyA, copyB - copyA, true});
    if (copyB < right) runs_.push_back(Run{copyB, b - copyB, false});
  }
  rowFirst_.push_back(int32_t(runs_.size()));
  for (size_t i = 0; i < pixels_.size(); ++i) {
    uint32_t p = argb[i], a = p >> 24;
    uint32_t r = ((p >> 16) & 0xff) * a, g = ((p >> 8) & 0xff) * a, b = (p & 0xff) * a;
    // x / 255 rounded, exactly, for x up to 255 × 255.
    r = (r + 128 + ((r + 128) >> 8)) >> 8;
    g = (g + 128 + ((g + 128) >> 8)) >> 8;
    b = (b + 128 + ((b + 128) >> 8)) >> 8;
    pixels_[i] = (a << 24) | (r << 16) | (g << 8) | b;
  }
}

namespace {
inline uint32_t BlendOne(uint32_t s, uint32_t d) {
  uint32_t inv = 255 - (s >> 24);
  uint32_t rb = (d & 0x00ff00ffu) * inv + 0x00800080u;
  uint32_t ag = ((d >> 8) & 0x00ff00ffu) * inv + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
  return s + (rb | ag);
}

// x / 255 for the 16-bit products of two bytes, rounded.
#if defined(__SSE2__)
inline __m128i Div255(__m128i x) {
  const __m128i k128 = _mm_set1_epi16(128);
  x = _mm_add_epi16(x, k128);
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
#endif

inline uint32_t Modulate(uint32_t s, const uint32_t m[4]) {
  uint32_t b = s & 0xff, g = (s >> 8) & 0xff, r = (s >> 16) & 0xff, a = s >> 24;
  auto mul = [](uint32_t v, uint32_t k) { uint32_t x = v * k + 128; return (x + (x >> 8)) >> 8; };
  return (mul(a, m[3]) << 24) | (mul(r, m[2]) << 16) | (mul(g, m[1]) << 8) | mul(b, m[0]);
}

// Opaque source under an opaque tint: the tinted pixels replace the target's.
void ModulateSpan(const uint32_t* src, uint32_t* dst, int n, const uint32_t* mod) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i m = _mm_set_epi16(short(mod[3]), short(mod[2]), short(mod[1]), short(mod[0]), short(mod[3]),
                                  short(mod[2]), short(mod[1]), short(mod[0]));
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), m));
    __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), m));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) dst[i] = Modulate(src[i], mod);
}

// mod: per-channel multipliers for the premultiplied source in byte order B, G, R, A, or null.
void BlendSpan(const uint32_t* src, uint32_t* dst, int n, const uint32_t* mod) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k255 = _mm_set1_epi16(255);
  const __m128i m = mod ? _mm_set_epi16(short(mod[3]), short(mod[2]), short(mod[1]), short(mod[0]), short(mod[3]),
                                        short(mod[2]), short(mod[1]), short(mod[0]))
                        : k255;
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    if (mod) {
      slo = Div255(_mm_mullo_epi16(slo, m));
      shi = Div255(_mm_mullo_epi16(shi, m));
      s = _mm_packus_epi16(slo, shi);
    }
    __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
    // Each pixel's alpha (the top word of its four) copied to all four of its words.
    __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xff), 0xff);
    __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xff), 0xff);
    __m128i plo = Div255(_mm_mullo_epi16(dlo, _mm_sub_epi16(k255, alo)));
    __m128i phi = Div255(_mm_mullo_epi16(dhi, _mm_sub_epi16(k255, ahi)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(_mm_packus_epi16(plo, phi), s));
  }
#endif
  for (; i < n; ++i) dst[i] = BlendOne(mod ? Modulate(src[i], mod) : src[i], dst[i]);
}
}  // namespace

void SoftwareSprite::BlendInto(uint32_t* target, int pitch, int targetW, int targetH, int x, int y,
                               const uint8_t tint[4], int rowBegin, int rowEnd) const {
  rowBegin = std::max(rowBegin, 0);
  rowEnd = std::min(rowEnd, targetH);
  if (x >= targetW || y >= rowEnd || x + width_ <= 0 || y + height_ <= rowBegin) return;
  // A premultiplied pixel tinted by (r, g, b, a) is its colour times r·a, g·a, b·a and its alpha
  // times a.
  uint32_t modStore[4] = {255, 255, 255, 255};
  const uint32_t* mod = nullptr;
  if (tint && (tint[0] & tint[1] & tint[2] & tint[3]) != 255) {
    if (tint[3] == 0) return;
    auto times = [](uint32_t c, uint32_t a) { uint32_t v = c * a + 128; return (v + (v >> 8)) >> 8; };
    modStore[0] = times(tint[2], tint[3]);
    modStore[1] = times(tint[1], tint[3]);
    modStore[2] = times(tint[0], tint[3]);
    modStore[3] = tint[3];
    mod = modStore;
  }
  // With a see-through tint even the opaque runs must be blended.
  const bool copyOpaque = !mod || tint[3] == 255;
  const int y0 = std::max(0, rowBegin - y), y1 = std::min(height_, rowEnd - y);
  const int clipL = std::max(0, -x), clipR = std::min(width_, targetW - x);
  constexpr int kAhead = 3;
  auto rowStart = [&](int row) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target) + size_t(y + row) * size_t(pitch)) + x;
  };
  // Prime the first rows too.
#if defined(__SSE2__)
  for (int row = y0; row < std::min(y1, y0 + kAhead); ++row)
    for (int c = clipL; c < clipR; c += 16) _mm_prefetch(reinterpret_cast<const char*>(rowStart(row) + c), _MM_HINT_T0);
#endif
  for (int row = y0; row < y1; ++row) {
    uint32_t* out = rowStart(row);
#if defined(__SSE2__)
    // The target rows are far apart in memory and mostly not in cache: fetching a few rows ahead
    // hides most of the wait, which otherwise dominates the blending.
    if (row + kAhead < y1) {
      const char* p = reinterpret_cast<const char*>(rowStart(row + kAhead) + clipL);
      const char* end = reinterpret_cast<const char*>(rowStart(row + kAhead) + clipR);
      for (; p < end; p += 64) _mm_prefetch(p, _MM_HINT_T0);
      _mm_prefetch(end - 1, _MM_HINT_T0);
    }
#endif
    const uint32_t* in = pixels_.data() + size_t(row) * width_;
    for (int r = rowFirst_[size_t(row)]; r < rowFirst_[size_t(row) + 1]; ++r) {
      const Run& run = runs_[size_t(r)];
      int a = std::max(run.start, clipL), b = std::min(run.start + run.length, clipR);
      if (a >= b) continue;
      if (run.opaque && copyOpaque) {
        if (!mod) {
          std::memcpy(out + a, in + a, size_t(b - a) * 4);
        } else {
          ModulateSpan(in + a, out + a, b - a, mod);
        }
      } else {
        BlendSpan(in + a, out + a, b - a, mod);
      }
    }
  }
}
