/*
 * Turns a turn state into fixed text; a value outside the enum falls past the switch and reads
 * "None".
 */
#include "core/InputState.h"

const char* InputStateName(InputState s) {
  switch (s) {
    case InputState::None: return "None";
    case InputState::Playing: return "Playing";
    case InputState::EnemyTurn: return "EnemyTurn";
    case InputState::UsingPower: return "UsingPower";
    case InputState::GameOver: return "GameOver";
    case InputState::Help: return "Help";
  }
  return "None";
}
