/*
 * Copies rule state into plain numbers through the Read overloads, which Write then turns into one
 * text in a fixed order. The grid, score, turn and spell overloads replace what they took before,
 * but the actor one appends, so the caller must start with an empty actor list. No Read sets
 * inMatch, the seed and draws, the bags, barrierCheckPending or enemyTurnRunning: the caller fills
 * these in before Write.
 */
#include "rules/Digest.h"

#include <algorithm>
#include <charconv>

namespace rules {
namespace {

// Appends to a string it does not own, so that string must outlive it. Each number and list ends
// in a space, which keeps neighbouring values apart and leaves one before the line break too; that
// space is part of the hashed text.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  Writer& Key(const char* key) {
    out_ += key;
    out_ += '=';
    return *this;
  }
  Writer& Num(int64_t v) {
    // A 64-bit value takes at most 20 characters, sign included, so to_chars always has room.
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    out_.append(buf, end);
    out_ += ' ';
    return *this;
  }
  Writer& UNum(uint64_t v) {
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    out_.append(buf, end);
    out_ += ' ';
    return *this;
  }
  Writer& Flag(bool b) { return Num(b ? 1 : 0); }
  Writer& Point(HexPoint p) { return Num(p.x).Num(p.y); }
  // The values 3 and 7 come out as "[3 7 ] ", and an empty list as "[] ", so a list's end is plain
  // without a count.
  Writer& List(const std::vector<int32_t>& list) {
    out_ += '[';
    for (int32_t v : list) Num(v);
    out_ += "] ";
    return *this;
  }
  Writer& Timed(const std::vector<Digest::Timed>& list) {
    out_ += '[';
    for (const Digest::Timed& t : list) Num(t.type).Num(t.turns);
    out_ += "] ";
    return *this;
  }
  void End() { out_ += '\n'; }

 private:
  std::string& out_;
};

}  // namespace

void Digest::Read(const HexGrid<CellState>& grid) {
  cells.clear();
  cells.reserve(grid.Size());
  // Elements and Points share one index, which pairs each tile with its point. The tile's
  // groundDistance and inPlay are not copied, so a difference in them alone leaves the digest
  // equal.
  for (size_t i = 0; i < grid.Size(); ++i) {
    const CellState& c = grid.Elements()[i];
    Cell cell;
    cell.point = grid.Points()[i];
    cell.terrain = int32_t(c.terrain);
    cell.edge = c.edge;
    cell.powerTile = c.powerTile;
    cell.candy = int32_t(c.candy);
    for (const CellEffect& e : c.effects) cell.effects.push_back({int32_t(e.type), e.turns});
    cell.occupants.assign(c.occupants.begin(), c.occupants.end());
    cells.push_back(std::move(cell));
  }
}

void Digest::Read(const ActorState& a) {
  Actor d;
  d.id = a.id;
  d.type = int32_t(a.kind);
  d.onCell = a.cell.has_value();
  // An actor off the board gets a default point; onCell tells it from one that really stands
  // there. The smoke trail below works the same way.
  d.cell = a.cell.value_or(HexPoint{});
  d.state = int32_t(a.enemyState);
  d.startOfTurnState = int32_t(a.startOfTurnState);
  for (const Status& s : a.activeStatuses) d.statuses.push_back({int32_t(s.statusType), s.turnsRemaining});
  for (StatusType s : a.afterBouncingStatuses) d.afterBounceStatuses.push_back(int32_t(s));
  d.stunned = a.stunned;
  d.slimeFlat = a.slimeFlat;
  d.dying = a.dying;
  d.bouncing = a.bouncing;
  d.cooldown = a.cooldownCounter;
  d.hasTrail = a.smokeTrail.has_value();
  d.trail = a.smokeTrail.value_or(HexPoint{});
  // This is the position of the held alternative in the KindState variant, so reordering the
  // variant would change the text. An alternative without a branch below leaves kindA and kindB at
  // 0.
  d.kind = int32_t(a.kindState.index());
  if (const auto* bat = std::get_if<BatState>(&a.kindState)) d.kindA = bat->move;
  if (const auto* troggle = std::get_if<TroggleState>(&a.kindState)) {
    d.kindA = troggle->chargeDir.x;
    d.kindB = troggle->chargeDir.y;
  }
  if (const auto* slime = std::get_if<SlimeState>(&a.kindState)) d.kindA = slime->flatCounter;
  actors.push_back(std::move(d));
}

void Digest::Read(const ScoreState& state) {
  score = state.score;
  scoreGoal = state.goal;
  combo = state.combo;
  multiplier = state.multiplier;
  league = int32_t(state.league);
  decided = state.decided;
  won = state.won;
  killValues.assign(state.killValues.begin(), state.killValues.end());
}

void Digest::Read(const TurnState& state) {
  phase = int32_t(state.phase);
  barrier = state.barrier.Pips();
  heroLastStep = state.heroLastStep;
  enemyTurnTriggered = state.enemy.triggered;
  enemyTurnPaused = state.enemy.paused;
}

void Digest::Read(const SpellState& state, bool aiming) {
  spells.clear();
  for (size_t i = 0; i < state.slots.size(); ++i) {
    const SpellSlot& s = state.slots[i];
    spells.push_back({int32_t(i), int32_t(s.type), int32_t(s.powerClass), int32_t(s.mode), s.cooldown, s.pressable});
  }
  // An index outside the slots is folded to -1: with three slots, both 3 and -5 become -1, so they
  // give the same text.
  aimedSlot = state.aimedSlot >= 0 && size_t(state.aimedSlot) < state.slots.size() ? state.aimedSlot : -1;
  aimStep = state.aimStep;
  hasJumpCell = state.jumpCell.has_value();
  jumpCell = state.jumpCell.value_or(HexPoint{});
  // Cleared even when nothing is being aimed, so marks from an earlier Read can't linger.
  targets.clear();
  if (aiming) {
    targets = state.ClickablePoints();
    // Sorting by y, then x, makes the text independent of the order the marks were found in:
    // (1,1), (2,0), (0,1) becomes (2,0), (0,1), (1,1).
    std::sort(targets.begin(), targets.end(),
              [](HexPoint a, HexPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  }
}

void Digest::Write(std::string& out) const {
  out.clear();
  Writer w(out);
  w.Key("match").Flag(inMatch).Key("rng").UNum(seed).UNum(draws).End();
  // Outside a match the text is the first line alone, whatever the other fields hold.
  if (!inMatch) return;
  // The board's terrain and edges a character a cell, in the cells' order; then a line for each
  // cell that holds anything. Most cells hold nothing, and this runs after every frame.
  out += "cells=";
  out += std::to_string(cells.size());
  out += "\nt=";
  for (const Cell& c : cells) {
    // Terrains 1, 1, 2 and 7 give "ffw(7)": the brackets keep a number without a letter from
    // running into its neighbours. The cases are the stored TerrainType numbers, so they must stay
    // in step with that enumeration.
    switch (c.terrain) {
      case 0: out += 'n'; break;
      case 1: out += 'f'; break;
      case 2: out += 'w'; break;
      case 100: out += 'h'; break;
      default: out += '(' + std::to_string(c.terrain) + ')';
    }
  }
  out += "\ne=";
  for (const Cell& c : cells) out += c.edge ? '1' : '0';
  out += '\n';
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    // The index and point written below say which cell a line belongs to, so leaving out empty
    // cells loses nothing.
    if (!c.powerTile && c.candy == 0 && c.effects.empty() && c.occupants.empty()) continue;
    w.Key("c").UNum(i).Point(c.point).Flag(c.powerTile).Num(c.candy).Timed(c.effects).List(c.occupants).End();
  }
  // Actors come out in the order they were read, so the same actors read in another order give a
  // different text.
  for (const Actor& a : actors) {
    w.Key("a").Num(a.id).Num(a.type).Flag(a.onCell).Point(a.cell).Num(a.state).Num(a.startOfTurnState);
    w.Timed(a.statuses).List(a.afterBounceStatuses);
    w.Flag(a.stunned).Flag(a.slimeFlat).Flag(a.dying).Flag(a.bouncing).Num(a.cooldown);
    w.Flag(a.hasTrail).Point(a.trail).Num(a.kind).Num(a.kindA).Num(a.kindB).End();
  }
  w.Key("score").Num(score).Num(scoreGoal).Key("combo").Num(combo).Num(multiplier);
  w.Key("league").Num(league).Key("decided").Flag(decided).Flag(won).Key("kills");
  for (auto [points, count] : killValues) w.Num(points).Num(count);
  w.End();
  for (const Spell& s : spells)
    w.Key("s").Num(s.slot).Num(s.type).Num(s.powerClass).Num(s.mode).Num(s.cooldown).Flag(s.pressable).End();
  w.Key("aim").Num(aimedSlot).Num(aimStep).Flag(hasJumpCell).Point(jumpCell).Key("targets");
  for (HexPoint p : targets) w.Point(p);
  w.End();
  w.Key("turn").Num(phase).Key("barrier").Num(barrier).Flag(barrierCheckPending).Key("step").Point(heroLastStep);
  w.Key("enemy").Flag(enemyTurnTriggered).Flag(enemyTurnRunning).Num(enemyTurnPaused).End();
  w.Key("bags").List(monsterSetupBag).List(monsterTripletBag).List(basicSpellBag).List(ultimateSpellBag).End();
}

}  // namespace rules
