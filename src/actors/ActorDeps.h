#pragma once
// Everything an actor calls outside itself, handed to it when it is made. Leaving one out is a
// compile error; a bare actor in a test gets do-nothing or recording stand-ins.
#include "actors/EnemyTurnHold.h"
#include "actors/HeroControl.h"
#include "actors/MatchScoring.h"
#include "actors/PushRules.h"
#include "actors/SoundCues.h"

struct ActorDeps {
  HeroControl& hero;
  EnemyTurnHold& enemyTurn;
  MatchScoring& scoring;
  SoundCues& sounds;
  PushRules& push;
};
