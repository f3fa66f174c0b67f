// welko-sim's commands and dump keys of the spells: dealing a spell into a slot, putting a button
// on cooldown, the spell buttons and the aimed spell's targets in the dump, the buttons as
// `click power0` … `power4`, and two aids for small test boards (no arrivals, no monsters).
#include <algorithm>
#include <string>
#include <vector>

#include "actors/Actor.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "core/InputManager.h"
#include "core/Power.h"
#include "core/PowerManager.h"
#include "core/TargetMarks.h"
#include "foundation/LiveMatch.h"
#include "platform/Object.h"

namespace {
bool InMatch(const SimContext& ctx) { return ctx.SceneName() == "game"; }

// Fail has to leave by an exception, which RunLine turns into a message, since the return
// dereferences the pointer. The same holds for the other Need helpers and the checks in the
// handlers below.
PowerManager& NeedPowers(SimContext& ctx) {
  PowerManager* m = InMatch(ctx) ? PowerManager::GetPrivateInstance() : nullptr;
  if (!m) ctx.Fail("no match is running (needs `scene game`)");
  return *m;
}

Board& NeedBoard(SimContext& ctx) {
  Board* board = InMatch(ctx) ? Board::GetPrivateInstance() : nullptr;
  if (!board) ctx.Fail("no board (load the match scene first)");
  return *board;
}

int NeedSlot(SimContext& ctx, int64_t slot) {
  // Compared at 64 bits before narrowing: cast first to a 32-bit int, 4294967296 would become 0
  // and pass as a slot.
  if (slot < 0 || slot >= PowerManager::NUM_SLOTS) ctx.Fail("a slot is 0 … 4");
  return int(slot);
}

void RefuseWhileAiming(SimContext& ctx, const PowerManager& m) {
  if (m.CurrentPower()) ctx.Fail("a spell is being aimed; cancel or cast it first");
}

// The slot, the spell name and the aiming state are all checked before the manager is asked to
// change anything. A false from its Deal is reported as a missing button.
void Deal(SimContext& ctx, const SimArgs& a) {
  PowerManager& m = NeedPowers(ctx);
  int slot = NeedSlot(ctx, a.Int(0));
  auto type = PowerTypeFromName(a.Str(1));
  // None is refused even when the name lookup accepts it, so this command can't be used to empty a
  // slot.
  if (!type || *type == PowerType::None) ctx.Fail("unknown spell '" + a.Str(1) + "'");
  RefuseWhileAiming(ctx, m);
  if (!m.Deal(slot, *type)) ctx.Fail("there is no button in slot " + std::to_string(slot));
}

void SetCooldown(SimContext& ctx, const SimArgs& a) {
  PowerManager& m = NeedPowers(ctx);
  int slot = NeedSlot(ctx, a.Int(0));
  if (slot == PowerManager::RUNE_SLOT) ctx.Fail("a rune is never on cooldown");
  // Zero is refused, so the command can't be used to make a button ready. The upper limit also
  // keeps the later cast to int from losing anything.
  if (a.Int(1) < 1 || a.Int(1) > 100) ctx.Fail("the power tiles still needed must be 1 … 100");
  RefuseWhileAiming(ctx, m);
  Power* p = m.PowerInSlot(slot);
  if (!p) ctx.Fail("there is no button in slot " + std::to_string(slot));
  p->SetCooldown(int(a.Int(1)));
}

// Works in two passes, because removing actors while walking actorsOnBoard could invalidate the
// loop's iterator. The first pass gathers references to everything but the hero and pillars, and
// the second removes them.
void ClearMonsters(SimContext& ctx, const SimArgs&) {
  Board& board = NeedBoard(ctx);
  std::vector<Ref<Actor>> doomed;
  for (const auto& r : board.actorsOnBoard)
    if (Actor* x = r.Get(); x && x->type != ActorType::Welko && x->type != ActorType::Pillar) doomed.push_back(r);
  for (auto& r : doomed) {
    Actor* x = r.Get();
    // The reference is resolved again, since an earlier removal may have taken this actor along.
    if (!x) continue;
    if (Cell* c = x->cell.Get()) {
      c->DestroyActor(x, DeathAnimation::None, HexPoint::Zero(), false);
    } else {
      // An actor without a cell has no cell to remove it, so it is taken off the board by hand
      // before its object is destroyed.
      board.TakeOffBoard(x);
      Object::Destroy(x->object());
    }
  }
}

// Gives null outside a match, but an array, possibly empty, inside one.
SimJson PowersJson(const SimContext& ctx) {
  PowerManager* m = InMatch(ctx) ? PowerManager::GetPrivateInstance() : nullptr;
  if (!m) return nullptr;
  SimJson list = SimJson::Array();
  for (size_t i = 0; i < m->powers.size(); ++i) {
    Power* p = m->powers[i].Get();
    // Empty slots are skipped, so a reader must go by "slot" and not by array position: with slot
    // 1 empty, the second entry can be slot 2.
    if (!p) continue;
    SimJson j = SimJson::Object();
    j.Set("slot", int(i));
    j.Set("type", PowerTypeName(p->Type()));
    j.Set("class", PowerClassName(p->Class()));
    j.Set("mode", PowerModeName(p->Mode()));
    // Outside cooldown mode this is 0, whatever count the power itself still holds.
    j.Set("cooldown", p->Mode() == PowerMode::Cooldown ? p->Cooldown() : 0);
    list.Push(std::move(j));
  }
  return list;
}

SimJson TargetsJson(const SimContext& ctx) {
  InputManager* in = InMatch(ctx) ? InputManager::GetPrivateInstance() : nullptr;
  Board* board = InMatch(ctx) ? Board::GetPrivateInstance() : nullptr;
  if (!in || !board) return nullptr;
  std::vector<HexPoint> points;
  // With no spell being aimed, points stays empty and the dump shows an empty array; null is kept
  // for having no match.
  if (in->inputState == InputState::UsingPower) points = LiveMatch::State().spells.ClickablePoints();
  // Sorted by y, then x, so the dump doesn't depend on the order the points come in: (0,2), (3,1),
  // (1,2) becomes (3,1), (0,2), (1,2).
  std::sort(points.begin(), points.end(), [](HexPoint a, HexPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  SimJson list = SimJson::Array();
  for (HexPoint p : points) {
    SimJson pair = SimJson::Array();
    pair.Push(p.x);
    pair.Push(p.y);
    list.Push(std::move(pair));
  }
  return list;
}

// Returns null for a name that isn't a spell button's, as well as for a slot without a button.
Object* PowerButton(const std::string& name) {
  if (name.size() != 6 || name.rfind("power", 0) != 0) return nullptr;
  // "power3" gives 3, while "powerx" gives 72, which the range check below rejects; a character
  // below '0' gives a negative number.
  int slot = name[5] - '0';
  PowerManager* m = PowerManager::GetPrivateInstance();
  Power* p = m && slot >= 0 && slot < PowerManager::NUM_SLOTS ? m->PowerInSlot(slot) : nullptr;
  return p ? p->object() : nullptr;
}

}  // namespace

void SimSpellCommands::Register() {
  SimCommands::Register("deal", {"<int:SLOT> <word:SPELL>"}, "make spell button SLOT (0-2 basic, 3 ultimate, 4 rune) a ready SPELL", Deal);
  SimCommands::Register("cooldown", {"<int:SLOT> <int:N>"}, "put button SLOT on cooldown, N power tiles to go", SetCooldown);
  // a.shape is the index of the form that matched, so "off" is 0 and "on" is 1. Reordering the two
  // forms would reverse the command.
  SimCommands::Register("arrivals", {"off", "on"}, "stop or resume the monsters that arrive after each turn", [](SimContext& ctx, const SimArgs& a) {
    NeedBoard(ctx).monsterArrivals = a.shape == 1;
  });
  SimCommands::Register("clear", {"monsters"}, "remove every actor but the hero and pillars, without scoring", ClearMonsters);
  SimDump::RegisterKey("powers", PowersJson);
  SimDump::RegisterKey("targets", TargetsJson);
  SimHooks::AddClickResolver(PowerButton);
}
