#pragma once
// A match state drawn in a few lines of text, for rule tests that need no scene.
//
// One line is one row of the grid, the top line the highest row. In the row y (counted from 0 at
// the bottom line) a tile at column c is the point ((c - y) / 2, y), so each row starts one column
// further right than the row below it, as the rows are drawn:
//
//       . . .          the up-right neighbour of a tile is up one line and one column right,
//      . H .           the up-left one up one line and one column left,
//     . . .            the right one two columns right on the same line.
//
// Tiles:  .  floor          ~  water            o  a hole          _  ice on the water
//         @  a vortex       -  a tile out of play (a restored world left it out)
// Actors, on floor unless said:  H the hero   F the frozen hero   V the hero on a vortex
//         r a rat   R a frozen rat
//         T a troggle (heavy)   t a troggle on ice over water   b a bat   B a bat over water
//         S a slime   s a flattened slime   P a pillar
// A blank is no point of the grid.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/hex/Direction.h"
#include "platform/hex/HexPoint.h"
#include "rules/MatchState.h"

namespace rules_test {

struct AsciiBoard {
  rules::MatchState state;
  HexPoint hero;

  explicit AsciiBoard(const std::vector<std::string>& lines) {
    struct Tile {
      HexPoint p;
      char c;
    };
    std::vector<Tile> tiles;
    const int rows = int(lines.size());
    for (int i = 0; i < rows; ++i) {
      const int y = rows - 1 - i;
      for (int col = 0; col < int(lines[size_t(i)].size()); ++col) {
        const char c = lines[size_t(i)][size_t(col)];
        if (c == ' ') continue;
        if ((col - y) % 2 != 0 || col < y)
          throw std::invalid_argument("tile '" + std::string(1, c) + "' off the row's columns in line " +
                                      std::to_string(i + 1));
        tiles.push_back({{(col - y) / 2, y}, c});
      }
    }
    std::vector<HexPoint> points;
    for (const Tile& t : tiles) points.push_back(t.p);
    state.cells = HexGrid<rules::CellState>(points);
    for (const Tile& t : tiles) Put(t.p, t.c);
    state.turn.phase = TurnPhase::Playing;
  }

  // The point reached from the hero by a path of steps: "R", "UL", "R+UR" (a tile two away).
  HexPoint From(const std::string& path) const { return Walk(hero, path); }

  static HexPoint Walk(HexPoint from, const std::string& path) {
    HexPoint p = from;
    size_t at = 0;
    while (at < path.size()) {
      size_t end = path.find('+', at);
      if (end == std::string::npos) end = path.size();
      p = p + HexPoint::Step(DirectionNamed(path.substr(at, end - at)));
      at = end + 1;
    }
    return p;
  }

  // The points of a list of paths from the hero, separated by blanks.
  std::vector<HexPoint> Points(const std::string& paths) const {
    std::vector<HexPoint> out;
    size_t at = 0;
    while (at < paths.size()) {
      size_t end = paths.find(' ', at);
      if (end == std::string::npos) end = paths.size();
      if (end > at) out.push_back(From(paths.substr(at, end - at)));
      at = end + 1;
    }
    return out;
  }

  // The way from the hero to a point, as a path: a step ("R"), two straight ("R+R"), or two
  // along a pair of neighbouring directions in their clockwise order ("R+DR", "UR+R"); any other
  // point as itself.
  std::string PathTo(HexPoint p) const {
    for (Direction d : kNeighbourDirections)
      if (hero + HexPoint::Step(d) == p) return ShortName(d);
    for (size_t i = 0; i < kMainDirections.size(); ++i) {
      const Direction d = kMainDirections[i], e = kMainDirections[(i + 1) % kMainDirections.size()];
      if (hero + HexPoint::Step(d) * 2 == p) return ShortName(d) + "+" + ShortName(d);
      if (hero + HexPoint::Step(d) + HexPoint::Step(e) == p) return ShortName(d) + "+" + ShortName(e);
    }
    return p.ToString();
  }

  rules::ActorState& AddActor(HexPoint p, ActorType kind) {
    rules::ActorState& a = state.actors.emplace_back();
    a.id = state.nextActorId++;
    a.kind = kind;
    a.cell = p;
    state.cells.At(p).occupants.push_back(a.id);
    return a;
  }

  static std::string ShortName(Direction d) {
    switch (d) {
      case Direction::Right: return "R";
      case Direction::UpRight: return "UR";
      case Direction::UpLeft: return "UL";
      case Direction::Left: return "L";
      case Direction::DownLeft: return "DL";
      case Direction::DownRight: return "DR";
      default: return "?";
    }
  }

 private:
  static Direction DirectionNamed(const std::string& name) {
    for (Direction d : kNeighbourDirections)
      if (ShortName(d) == name) return d;
    throw std::invalid_argument("no direction " + name);
  }

  void Frozen(rules::ActorState& a) { a.activeStatuses.emplace_back(StatusType::Frozen, 2); }

  void Put(HexPoint p, char c) {
    rules::CellState& cell = state.cells.At(p);
    switch (c) {
      case '~': cell.terrain = TerrainType::Water; return;
      case 'o': cell.terrain = TerrainType::Hole; return;
      case '_':
        cell.terrain = TerrainType::Water;
        cell.effects.push_back(CellEffect::Of(EffectType::Ice));
        return;
      case '@': cell.effects.push_back(CellEffect::Of(EffectType::Vortex)); return;
      case '-': cell.inPlay = false; return;
      case 'B': cell.terrain = TerrainType::Water; AddActor(p, ActorType::Bat); return;
      case 't':
        cell.terrain = TerrainType::Water;
        cell.effects.push_back(CellEffect::Of(EffectType::Ice));
        AddActor(p, ActorType::Troggle);
        return;
      default: break;
    }
    switch (c) {
      case '.': return;
      case 'H': hero = p; AddActor(p, ActorType::Welko); return;
      case 'F': hero = p; Frozen(AddActor(p, ActorType::Welko)); return;
      case 'V':
        hero = p;
        cell.effects.push_back(CellEffect::Of(EffectType::Vortex));
        AddActor(p, ActorType::Welko);
        return;
      case 'r': AddActor(p, ActorType::Rat); return;
      case 'R': Frozen(AddActor(p, ActorType::Rat)); return;
      case 'T': AddActor(p, ActorType::Troggle); return;
      case 'b': AddActor(p, ActorType::Bat); return;
      case 'S': AddActor(p, ActorType::Slime); return;
      case 's': AddActor(p, ActorType::Slime).slimeFlat = true; return;
      case 'P': AddActor(p, ActorType::Pillar); return;
      default: throw std::invalid_argument("no tile '" + std::string(1, c) + "'");
    }
  }
};

}  // namespace rules_test
