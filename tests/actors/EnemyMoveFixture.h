#pragma once
// The match scene's board with a hero on it and a plain stand-in for the push rules' step (an
// actor walks to a free cell), so that a monster's move can be played and looked at alone.
#include <string>

#include "../board/BoardFixture.h"
#include "board/GridHelpers.h"
#include "platform/hex/Direction.h"

class EnemyMoveFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    deps.move = [](Actor& a, HexPoint p) {
      Board* b = Board::GetPrivateInstance();
      Cell* to = b ? b->GetCellIfAvailable(p) : nullptr;
      Cell* from = a.cell.Get();
      if (!to || to == from || !to->HasRoomForActor()) return;
      if (from) from->RemoveActor(&a);
      a.smokeyFlavorTrailCell = from;
      to->AddActor(&a, true, 0);
      a.HandleActorMoved();
    };
    hero = Spawn(heroAt.x, heroAt.y, ActorType::Welko);
  }

  // The hero's last step before he has moved: up and to the right.
  static HexPoint LastStep() { return HexPoint::Step(Direction::UpRight); }
  Actor* SpawnAt(HexPoint p, ActorType type, EnemyState state) {
    Actor* a = Spawn(p.x, p.y, type);
    a->SetEnemyState(state);
    return a;
  }
  HexPoint PointOf(const Actor* a) const { return a->cell->point; }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event;
    return n;
  }

  HexPoint heroAt{9, 12};
  Actor* hero = nullptr;
};
