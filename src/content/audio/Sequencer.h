#pragma once
// Plays a song's patterns through its instruments into interleaved stereo samples.
#include <string>
#include <vector>

#include "content/audio/Song.h"

class Sequencer {
 public:
  struct NoteEvent {
    int step = 0;  // from the start of the sequence
    int length = 1;  // steps until release
    std::vector<int> keys;  // MIDI note numbers; drum hits use their token letters
  };

  // The events of one pattern; an unreadable token is kept as a rest so the bars stay aligned.
  static std::vector<NoteEvent> ParsePattern(const std::string& pattern, int* steps = nullptr);
  // MIDI number of a note name such as "C4" or "F#3"; -1 when it is not a note.
  static int NoteNumber(const std::string& token);
  static std::string NoteName(int midi);
  // Steps of the track's whole sequence and of the song (its longest track).
  static int TrackSteps(const Track& track);
  static int SongSteps(const Song& song);
  static float StepSeconds(const Song& song) { return 60.f / (song.bpm * float(song.stepsPerBeat)); }
  // Frames that Render makes of the song.
  static size_t FrameCount(const Song& song, int sampleRate);
  // Shorter tracks repeat until the song's end. Interleaved stereo, unmastered.
  static std::vector<float> Render(const Song& song, int sampleRate);
};
