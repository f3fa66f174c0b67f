#pragma once
// The list of every picture the painter knows: still sprites and animation strips, each with its
// canvas, pivot, scale and the function that paints one frame. The art families fill it; the
// library paints from it, eagerly or on first request.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/art/Painter.h"
#include "platform/Math.h"

struct ArtEntry {
  std::string name;
  // 0 for a still sprite; otherwise the number of frames of the strip `name`.
  int frames = 0;
  // The speed the strip was drawn for, in 1/60 s ticks (0 for stills).
  int ticksPerFrame = 0;
  int width = 0;
  int height = 0;
  Vec2 pivot{0.5f, 0.5f};  // 0..1, origin bottom-left, as the engine's sprites take it
  float pixelsPerUnit = 32;
  std::function<void(Painter&, int frame)> paint;
};

class ArtCatalog {
 public:
  // The name of frame i of a strip: "rat" → "rat_0"; a strip whose name already ends with an
  // underscore takes the number directly ("confetti_b_" → "confetti_b_0").
  static std::string FrameName(const std::string& strip, int frame);

  void AddSprite(const std::string& name, int w, int h, Vec2 pivot, float ppu,
                 std::function<void(Painter&)> paint);
  void AddStrip(const std::string& name, int frames, int ticks, int w, int h, Vec2 pivot, float ppu,
                std::function<void(Painter&, int frame)> paint);
  // A strip whose frames carry names of their own (the digit sheets).
  void AddNamedStrip(const std::string& name, const std::vector<std::string>& frameNames, int ticks,
                     int w, int h, Vec2 pivot, float ppu, std::function<void(Painter&, int frame)> paint);

  const std::vector<ArtEntry>& Entries() const { return mEntries; }
  // The entry that owns a sprite, frame or strip name; -1 when none does.
  int IndexOf(const std::string& name) const;
  std::vector<std::string> FrameNames(const ArtEntry& entry) const;
  bool IsStrip(const std::string& name) const;

 private:
  void Index(const std::string& name, int entry);
  std::vector<ArtEntry> mEntries;
  std::map<std::string, int> mByName;
  std::map<int, std::vector<std::string>> mCustomFrames;
};
