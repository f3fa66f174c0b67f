#pragma once
// The full screens of the menu scene.
#include <cstdint>

enum class ScreenType : int32_t {
  None = 0,
  Main = 1,
  Tenvane = 2,
  Stats = 3,
  Play = 4,
  Settings = 5,
  Help = 6,
  Controls = 7,
};

inline const char* ScreenTypeName(ScreenType type) {
  switch (type) {
    case ScreenType::Main: return "Main";
    case ScreenType::Tenvane: return "Tenvane";
    case ScreenType::Stats: return "Stats";
    case ScreenType::Play: return "Play";
    case ScreenType::Settings: return "Settings";
    case ScreenType::Help: return "Help";
    case ScreenType::Controls: return "Controls";
    default: return "None";
  }
}
