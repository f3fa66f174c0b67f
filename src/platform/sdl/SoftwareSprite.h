#pragma once
// A picture prepared for fast blending into a 32-bit ARGB8888 surface on the CPU: premultiplied
// pixels and, per row, the runs that are opaque (copied) or partly transparent (blended, four
// pixels at a time); fully transparent runs are skipped. SDL's own blitters blend one pixel at a
// time, which is most of the cost of a busy frame in the software renderer.
#include <cstddef>
#include <cstdint>
#include <vector>

class SoftwareSprite {
 public:
  SoftwareSprite() = default;
  // From straight-alpha ARGB8888 words, width × height, rows packed.
  SoftwareSprite(const uint32_t* argb, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  size_t bytes() const { return pixels_.size() * 4 + runs_.size() * sizeof(Run); }

  // Blends the picture with its top left at (x, y) into the ARGB8888 pixels of a target of
  // targetW × targetH with `pitch` bytes a row, clipped to the target:
  // dst = src + dst × (1 − src alpha), alpha included. The tint (straight RGBA bytes) multiplies
  // the picture as it is drawn, so a fade or a colour flash needs no picture of its own.
  // Only the target rows in [rowBegin, rowEnd) are touched, so that a frame can be blended one
  // band of rows at a time while the band stays in cache.
  void BlendInto(uint32_t* target, int pitch, int targetW, int targetH, int x, int y,
                 const uint8_t tint[4] = nullptr, int rowBegin = 0, int rowEnd = 1 << 30) const;

 private:
  struct Run {
    int32_t start = 0;
    int32_t length = 0;
    bool opaque = false;
  };
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;  // premultiplied
  std::vector<Run> runs_;         // by row, left to right
  std::vector<int32_t> rowFirst_; // index of each row's first run; one past the end last
};
