#pragma once
// Text through SDL_ttf: fonts opened per pixel size, and a cache of rendered strings keyed by
// (text, size, bold). Strings are rendered once in white and tinted when drawn; the least
// recently used ones are dropped when the cache is full.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Math.h"
#include "platform/sdl/SoftwareSprite.h"

class SdlTextCache {
 public:
  static constexpr const char* REGULAR_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  explicit SdlTextCache(SDL_Renderer* renderer, size_t maxEntries = 1024);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // Size of the string as Draw draws it (the texture's size); zero when no font could be opened.
  Vec2 Measure(const std::string& utf8, float pixelSize, bool bold);
  void Draw(const std::string& utf8, float pixelSize, bool bold, Vec2 topLeft, Color color);
  // The white string prepared for our own blending into a surface (see SoftwareSprite); null
  // for empty strings or when no font could be opened.
  std::shared_ptr<const SoftwareSprite> Software(const std::string& utf8, float pixelSize, bool bold);

  size_t EntryCount() const { return entries_.size(); }
  bool HasFont() const { return fontOk_; }

 private:
  struct Entry {
    std::string key;
    int width = 0;
    int height = 0;
    SDL_Texture* texture = nullptr;
    std::shared_ptr<SoftwareSprite> soft;
    bool rendered = false;  // measured only until first drawn
  };
  using EntryList = std::list<Entry>;

  TTF_Font* Font(int pointSize, bool bold);
  int PointSizeFor(float pixelSize, bool bold);
  Entry* Find(const std::string& utf8, float pixelSize, bool bold);
  void EvictIfFull();

  SDL_Renderer* renderer_ = nullptr;
  size_t maxEntries_ = 1024;
  bool ttfInitialised_ = false;
  bool fontOk_ = true;
  bool warned_ = false;
  // Line height / point size of each face, measured once.
  float heightPerPoint_[2] = {0, 0};
  std::map<int, TTF_Font*> fonts_[2];
  EntryList entries_;  // most recently used first
  std::unordered_map<std::string, EntryList::iterator> index_;
};
