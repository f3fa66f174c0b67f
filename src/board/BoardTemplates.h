#pragma once
// The board's templates: "Cell" (one hexagon with its sprites and displays), "Effect" (a vortex,
// fire or ice on a cell) and "CellVisual" (a marker, highlight or fog overlay).
class BoardTemplates {
 public:
  static void Register();
};
