#pragma once
// Small shared pieces of the monsters' move choice and kind rules: the hero's cell, what a cell
// holds.
#include <string>

#include "actors/Actor.h"
#include "actors/ActorDeps.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "platform/hex/HexPoint.h"
#include "rules/ActorType.h"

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

}  // namespace EnemyMoveSupport
