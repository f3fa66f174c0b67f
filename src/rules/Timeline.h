#pragma once
// The rule steps a match still owes, as data: each one waits on the rules' clock for its time and
// then goes on with what its step names (a kill after the flames, a landing after the flight).
// A step holds ids and grid points only, so a copy of the match holds the same steps. When a
// step is due follows the engine's own arithmetic (TimingMath): never in the frame it was set,
// and in the first frame whose clock reaches its end; the steps due in one frame go in the order
// they were set, whatever their ends.
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/TimingMath.h"
#include "platform/hex/HexPoint.h"
#include "rules/ActorType.h"

namespace rules {

// The rules' clock: game time, real time (which a pause of the game does not stop) and frames.
struct RuleClock {
  double time = 0;
  double realtime = 0;
  uint64_t frame = 0;
};

// Game time, real time, or a beat of the monsters' turn.
enum class Lane : uint8_t { Wait, RealWait, Beat };

// What a step dies with: the board, a cell, an actor, the turn controller or the match
// controller. Gone, it takes its steps with it.
struct Owner {
  enum class Kind : uint8_t { Board, Cell, Actor, Turn, Match };
  Kind kind = Kind::Board;
  HexPoint cell;
  int actor = 0;
  constexpr bool operator==(const Owner&) const = default;
  static constexpr Owner OfBoard() { return {Kind::Board, {}, 0}; }
  static constexpr Owner OfCell(HexPoint p) { return {Kind::Cell, p, 0}; }
  static constexpr Owner OfActor(int id) { return {Kind::Actor, {}, id}; }
  static constexpr Owner OfTurn() { return {Kind::Turn, {}, 0}; }
  static constexpr Owner OfMatch() { return {Kind::Match, {}, 0}; }
};

// ---- The steps ----
// A burning cell's kill: the monster pushed into the flames dies.
struct CookKill {
  HexPoint cell;
  int actor = 0;
};
// The same flames go up; a curse kid's squid rises from the embers a moment later.
struct CookBlast {
  HexPoint cell;
  bool curseKid = false;
};
// The embers take the squid the curse kid left.
struct CurseKidEmbers {
  HexPoint cell;
};
// A dead curse kid's squid rises, unless the cell is taken; burning, it dies at once.
struct CurseKidSpawn {
  HexPoint cell;
  bool burning = false;
};
// A flyer swept into a vortex dies.
struct VortexKill {
  HexPoint cell;
  int actor = 0;
};
// The hero has walked into fire.
struct FireWalk {
  HexPoint cell;
};
// A heavy actor that still stands on thin ice breaks it.
struct IceFallCheck {
  HexPoint cell;
  int actor = 0;
};
// The foxy's rock has flown: her hold on the monsters' turn lets go.
struct RockFlown {
  int actor = 0;
};
// The rock comes down on a cell, freezing or hurting what it hits and shoving it on.
struct RockHit {
  HexPoint cell;
  HexPoint dir;
};
// A bounce takes off from a cell.
struct TakeOff {
  int actor = 0;
  HexPoint from;
  HexPoint dir;
  int cells = 0;
};
// A bounce comes down.
struct Land {
  int actor = 0;
  HexPoint at;
  HexPoint dir;
};
// A drowning ends in the splash: the floor, the score tile, and the body gone.
struct Splash {
  int actor = 0;
  HexPoint at;
  bool hero = false;
  int points = 0;
  ActorType type = ActorType::None;
};
// The drowned hero comes back at the start.
struct HeroRespawn {
  int actor = 0;
};
// A bat's second step of the turn.
struct BatStep {
  int actor = 0;
};
// The respawned hero is shown again and lets go of the monsters' turn.
struct ShowHero {};
// Whether the barrier has run out, a second of real time after it was asked.
struct BarrierCheck {};
// The second hop of a jump.
struct JumpHop {};
// The snowball spell's freeze, just before its rock lands.
struct SnowballFreeze {};
// The decided match shows its end and records its result.
struct ShowEnd {};
// A beat of the monsters' turn: one monster moves.
struct MonsterMove {
  int actor = 0;
};
// The last beat of the monsters' turn: the hero's turn begins.
struct TurnOver {};

using Step = std::variant<CookKill, CookBlast, CurseKidEmbers, CurseKidSpawn, VortexKill, FireWalk, IceFallCheck,
                          RockFlown, RockHit, TakeOff, Land, Splash, HeroRespawn, BatStep, ShowHero, BarrierCheck,
                          JumpHop, SnowballFreeze, ShowEnd, MonsterMove, TurnOver>;

using EntryId = uint64_t;

struct Entry {
  EntryId id = 0;
  Lane lane = Lane::Wait;
  // When it is due, on the lane's clock; a beat, where it lies on its turn's timeline.
  double end = 0;
  uint64_t startFrame = 0;
  Owner owner;
  Step step;
};

class Timeline {
 public:
  // Sets a step `seconds` from now on the lane's clock; a negative wait is none.
  EntryId Add(const RuleClock& now, Lane lane, double seconds, const Owner& owner, Step step) {
    Entry e;
    e.id = nextId_++;
    e.lane = lane;
    e.end = TimingMath::WaitEnd(lane == Lane::RealWait ? now.realtime : now.time, seconds);
    e.startFrame = now.frame;
    e.owner = owner;
    e.step = std::move(step);
    entries_.push_back(std::move(e));
    return entries_.back().id;
  }
  // A beat at `at` seconds into the monsters' turn, whose timeline the turn itself moves on.
  EntryId AddBeat(const RuleClock& now, float at, const Owner& owner, Step step) {
    Entry e;
    e.id = nextId_++;
    e.lane = Lane::Beat;
    e.end = at;
    e.startFrame = now.frame;
    e.owner = owner;
    e.step = std::move(step);
    entries_.push_back(std::move(e));
    return entries_.back().id;
  }
  // The beats that fire as the turn's position moves from `prev` to `now`, in the order set.
  std::vector<EntryId> BeatsFiring(float prev, float now) const {
    std::vector<EntryId> firing;
    for (const Entry& e : entries_)
      if (e.lane == Lane::Beat && TimingMath::StepFires(float(e.end), prev, now)) firing.push_back(e.id);
    return firing;
  }
  // Takes the step out to run it; none if it has gone.
  std::optional<Entry> Take(EntryId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->id == id) {
        Entry e = std::move(*it);
        entries_.erase(it);
        return e;
      }
    return std::nullopt;
  }
  void Remove(EntryId id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
  // Everything `owner` held goes with it.
  void DropOwner(const Owner& owner) {
    std::erase_if(entries_, [&owner](const Entry& e) { return e.owner == owner; });
  }
  void DropLane(Lane lane) {
    std::erase_if(entries_, [lane](const Entry& e) { return e.lane == lane; });
  }
  // The waits that run in the frame whose clock reads `now`, in the order they run.
  std::vector<EntryId> Due(const RuleClock& now) const {
    std::vector<EntryId> due;
    for (const Entry& e : entries_)
      if (e.lane != Lane::Beat &&
          TimingMath::WaitRuns(e.startFrame, e.end, now.frame, e.lane == Lane::RealWait ? now.realtime : now.time))
        due.push_back(e.id);
    return due;
  }
  const Entry* Find(EntryId id) const {
    for (const Entry& e : entries_)
      if (e.id == id) return &e;
    return nullptr;
  }
  bool Empty() const { return entries_.empty(); }
  size_t Size() const { return entries_.size(); }
  // In the order they were set.
  const std::vector<Entry>& Entries() const { return entries_; }
  // A new match's timeline numbers on from the last one's, so a stale id never names a new step.
  void ContinueNumbering(const Timeline& from) { nextId_ = from.nextId_; }

 private:
  std::vector<Entry> entries_;
  EntryId nextId_ = 1;
};

}  // namespace rules
