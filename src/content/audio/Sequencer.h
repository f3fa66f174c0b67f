#pragma once
// Plays a song's patterns through its instruments into interleaved stereo samples.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/audio/Song.h"
#include "content/audio/SvFilter.h"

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

  // The same rendering a piece at a time, for a program with no thread to spare (the browser):
  // each Step does one bounded piece (a few notes, or a block of samples of one pass) and says
  // whether the song is complete; Take then gives exactly what Render gives.
  class Slices {
   public:
    Slices(const Song& song, int sampleRate);
    bool Step();
    std::vector<float> Take() { return std::move(out_); }

   private:
    enum class Stage { TrackStart, Notes, Filter, Pan, EchoStart, Echo, Done };
    const Song& song_;
    int sampleRate_;
    int songSteps_ = 0;
    float stepSec_ = 0;
    size_t frames_ = 0;
    std::vector<float> out_;
    std::vector<float> bus_;
    uint32_t seed_ = 0;
    Stage stage_ = Stage::TrackStart;
    size_t track_ = 0;
    int trackSteps_ = 0;
    std::vector<NoteEvent> sequence_;
    int base_ = 0;
    size_t event_ = 0;
    size_t at_ = 0;  // the pass's next frame
    SvFilter filter_;
    float left_ = 0, right_ = 0;
    size_t delay_ = 0;
    std::vector<float> dl_, dr_;
    int pass_ = 0;
    size_t ring_ = 0;
  };
};
