#pragma once
// Small shared pieces of the monsters' move choice and kind rules: the hero's cell, what a cell
// holds, and the calls into the systems above the actors.
#include <string>

#include "actors/Actor.h"
#include "actors/ActorServices.h"
#include "actors/ActorType.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "platform/hex/HexPoint.h"

namespace EnemyMoveSupport {

inline Cell* WelkoCell() {
  Actor* welko = Board::Welko();
  return welko ? welko->cell.Get() : nullptr;
}

inline bool HoldsWelko(const Cell* c) { return c && c->HasActorType(ActorType::Welko); }

// A walker may step there: walkable ground (or ice over water) with room.
inline bool WalkableWithRoom(const Cell* c) { return c && c->IsTerrainWalkable() && c->HasRoomForActor(); }

inline int DistanceToWelko(const Cell* c) {
  Cell* welkoCell = WelkoCell();
  return c && welkoCell ? HexPoint::Distance(c->point, welkoCell->point) : 0;
}

inline void PlaySound(const std::string& name) {
  if (auto& f = ActorServices::Get().playSound) f(name);
}

inline void DamageWelko(int damage) {
  if (auto& f = ActorServices::Get().damageWelko) f(damage);
}

inline void PauseEnemyTurn() {
  if (auto& f = ActorServices::Get().pauseEnemyTurn) f();
}

inline void UnpauseEnemyTurn() {
  if (auto& f = ActorServices::Get().unpauseEnemyTurn) f();
}

inline void RecenterOnWelko(float duration) {
  if (auto& f = ActorServices::Get().recenterOnWelko) f(duration);
}

// A push started by a monster: the first step of a push with no spell behind it.
inline void PushCell(Cell& c, HexPoint dir, bool pushesHeavies) {
  if (auto& f = ActorServices::Get().push) f(c, dir, false, true, false, false, pushesHeavies);
}

}  // namespace EnemyMoveSupport
