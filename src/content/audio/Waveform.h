#pragma once
// The oscillator shapes every voice is built from.
#include <cstdint>

enum class Waveform : int32_t { None = 0, Square = 1, Saw = 2, Sine = 3, Triangle = 4, Noise = 5 };
