#pragma once
// A contact sheet of the painted art: every picture at its native pixel size (or shrunk to fit
// its cell), labelled with its name, on the sea colour, written as a PNG. For looking at the art.
#include <string>
#include <vector>

class ArtContactSheet {
 public:
  // Names may be sprites or strips; a strip shows every frame in a row when `allFrames`, else
  // only its first. An empty list means the whole manifest. Returns false when writing failed.
  static bool Write(const std::string& path, const std::vector<std::string>& names = {},
                    bool allFrames = false, int columns = 8);
  // A small island with every kind standing on a tile, laid out as the game places them (terrain
  // offsets, sprite and shadow offsets, scale 8 bodies), to check that the pieces line up.
  static bool WriteBoardPreview(const std::string& path);
};
