#pragma once
// Every sprite and animation strip the game names, painted by our own procedural painter and
// handed to the engine's sprite registry. A registered picture has its catalogue size at once
// and is painted when its pixels are first read (Textures::AddLazy), frame by frame.
//
// Scale conventions (the painter always aims at 32 screen pixels per world unit once a sprite is
// shown at the scale the game shows it):
// - terrain, cell overlays, markers, fire-free board pictures: shown at scale 1, 32 px per unit;
// - actor bodies, frozen bodies and the effects the game shows at scale 8: 256 px per unit;
//   effects shown at another scale s (floating scores 7.5, snowball 6, exclamation 3) use 32·s;
// - interface sprites: 1 px per unit at their on-screen size.
// Actor bodies have their pivot placed so that, at the kind's sprite offset, the body's ground
// contact falls on the kind's shadow offset; everything else is pivoted at its centre, except the
// cell overlays (power tiles, runes on the board, reflection), whose pivot is the cell's centre.
#include <string>
#include <vector>

#include "content/art/ArtCatalog.h"

class ArtLibrary {
 public:
  // Registers every sprite and strip now.
  static void RegisterAll();
  // Registers nothing now; a name is registered (with the rest of its strip) when first asked for.
  static void InstallLazy();
  // Registers the picture that owns `name` (a sprite, a strip or one of its frames).
  // False when the painter has no such name.
  static bool Register(const std::string& name);

  // The manifest: every sprite name (stills and strip frames) and every strip name.
  static std::vector<std::string> SpriteNames();
  static std::vector<std::string> StripNames();
  static bool Has(const std::string& name);
  // Frames of a strip, in order; empty for a name that is not a strip.
  static std::vector<std::string> StripFrames(const std::string& strip);
  static int StripFrameCount(const std::string& strip);
  // The speed a strip was drawn for (1/60 s ticks per frame), 0 when the name is not a strip.
  static int StripTicksPerFrame(const std::string& strip);
  // Paints one frame without registering it (frame 0 for stills); empty image for unknown names.
  static Image Paint(const std::string& name);
  static const ArtEntry* Entry(const std::string& name);
  // Paints again, in the player's set of mark colours, the marks whose pixels exist already (the
  // ones not painted yet take the set when they first are). Call it when the set changes.
  static void RepaintMarks();

  static const ArtCatalog& Catalog();
};
