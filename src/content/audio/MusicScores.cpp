/*
 * Composes the game's six pieces as Song data: tempo, instruments and note patterns written as
 * text. Each piece parses chord names into a progression, and the same chord list feeds the
 * arpeggio, pad and bass builders, so the accompaniment follows one harmony while melody and drums
 * are written out by hand. One chord stands for one bar of 16 steps, which is the unit that keeps
 * the tracks of a piece aligned. The pieces are built together on the first call to
 * MusicScores::All, and Find searches that same list.
 */
#include "content/audio/MusicScores.h"

#include <sstream>

#include "content/audio/Sequencer.h"

namespace {
using W = Waveform;

// ---- Instruments ----------------------------------------------------------------------------

Instrument SquareLead() {
  // Fields not set here keep the defaults of Instrument; that holds for all the instrument
  // functions.
  Instrument i;
  i.wave = W::Square;
  i.duty = 0.25f;
  i.wave2 = W::Square;
  // The second square is slightly out of tune with the first, and the slow beating between them
  // thickens the tone.
  i.detuneCents = 8.f;
  i.mix2 = 0.3f;
  i.attack = 0.01f;
  i.decay = 0.25f;
  i.sustainLevel = 0.6f;
  i.release = 0.12f;
  i.lowpassHz = 2600.f;
  i.filterEnvHz = 2000.f;
  i.vibratoSemitones = 0.15f;
  i.vibratoHz = 5.5f;
  i.vibratoDelay = 0.25f;
  return i;
}

Instrument Brass() {
  Instrument i;
  i.wave = W::Saw;
  i.wave2 = W::Saw;
  i.detuneCents = 10.f;
  i.mix2 = 0.45f;
  i.attack = 0.025f;
  i.decay = 0.3f;
  // Unlike the plucked sounds, this one sustains at 0.7, so long melody notes keep their body.
  i.sustainLevel = 0.7f;
  i.release = 0.15f;
  i.lowpassHz = 1300.f;
  i.filterEnvHz = 2600.f;
  i.resonance = 0.2f;
  i.vibratoSemitones = 0.12f;
  i.vibratoHz = 5.f;
  i.vibratoDelay = 0.3f;
  return i;
}

Instrument Marimba() {
  Instrument i;
  i.wave = W::Sine;
  i.wave2 = W::Sine;
  // The second sine, two octaves up, imitates the strong overtone at four times the base frequency
  // of a real marimba bar.
  i.octave2 = 2;
  i.mix2 = 0.18f;
  i.attack = 0.002f;
  i.decay = 0.28f;
  // With no sustain level a note dies away after its decay however long it is written, as a struck
  // bar does.
  i.sustainLevel = 0.f;
  i.release = 0.25f;
  return i;
}

Instrument Pluck() {
  Instrument i;
  i.wave = W::Square;
  // A narrow pulse gives a thin, nasal tone that stays apart from the lead's wider 0.25 pulse.
  i.duty = 0.125f;
  i.attack = 0.002f;
  i.decay = 0.13f;
  i.sustainLevel = 0.f;
  i.release = 0.06f;
  i.lowpassHz = 1200.f;
  i.filterEnvHz = 3000.f;
  return i;
}

Instrument Pad() {
  Instrument i;
  i.wave = W::Saw;
  i.wave2 = W::Saw;
  i.detuneCents = 12.f;
  i.mix2 = 0.5f;
  // The slow attack and the long release blend neighbouring chords into each other, so one chord
  // per bar does not sound chopped.
  i.attack = 0.4f;
  i.decay = 1.f;
  i.sustainLevel = 0.8f;
  i.release = 0.6f;
  i.lowpassHz = 850.f;
  i.resonance = 0.1f;
  return i;
}

Instrument Bass() {
  Instrument i;
  i.wave = W::Triangle;
  // The square adds overtones to the mellow triangle, which help the low notes to be heard.
  i.wave2 = W::Square;
  i.mix2 = 0.25f;
  i.attack = 0.005f;
  i.decay = 0.15f;
  i.sustainLevel = 0.7f;
  i.release = 0.06f;
  i.lowpassHz = 500.f;
  i.filterEnvHz = 900.f;
  return i;
}

Instrument SoftLead() {
  Instrument i;
  i.wave = W::Triangle;
  i.wave2 = W::Sine;
  i.octave2 = 1;
  i.mix2 = 0.2f;
  i.attack = 0.06f;
  i.decay = 0.5f;
  i.sustainLevel = 0.7f;
  // A long release lets the notes of the slow tune trail into one another.
  i.release = 0.45f;
  i.vibratoSemitones = 0.2f;
  i.vibratoHz = 4.5f;
  i.vibratoDelay = 0.3f;
  return i;
}

Instrument Kit() {
  Instrument i;
  i.drums = true;
  return i;
}

// ---- Harmony: chords turned into bass, arpeggio and pad patterns -----------------------------

struct Chord {
  int root = 0;  // pitch class, C = 0
  std::vector<int> intervals;
  // Chord tone n counted upwards through the octaves.
  int Tone(int n) const {
    // Past the last interval it starts again an octave higher: for {0, 4, 7}, tone 3 is 12 and
    // tone 4 is 16. It needs a non-empty interval list and n of at least 0; ParseChord and the
    // digits in Arpeggio ensure both.
    int size = int(intervals.size());
    return intervals[size_t(n % size)] + 12 * (n / size);
  }
};

Chord ParseChord(const std::string& name) {
  Chord c;
  // The root takes two characters if a sharp or flat follows the letter, otherwise one: "Bb" gives
  // "Bb" and "Am" gives "A". The "4" only completes the note name; the octave is dropped again by
  // the modulo.
  int midi = Sequencer::NoteNumber(name.substr(0, name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1) + "4");
  c.root = midi % 12;
  std::string q = name.substr(name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1);
  // Whatever follows the root selects the intervals. Any suffix not listed, including none,
  // becomes a major triad, so a mistyped quality raises no error. The pieces below use only plain
  // major and "m" chords.
  if (q == "m") c.intervals = {0, 3, 7};
  else if (q == "7") c.intervals = {0, 4, 7, 10};
  else if (q == "m7") c.intervals = {0, 3, 7, 10};
  else if (q == "maj7") c.intervals = {0, 4, 7, 11};
  else if (q == "sus4") c.intervals = {0, 5, 7};
  else c.intervals = {0, 4, 7};
  return c;
}

// Splits on whitespace, one chord per word, so the number of words is the number of bars.
std::vector<Chord> Progression(const std::string& chords) {
  std::vector<Chord> out;
  std::istringstream in(chords);
  std::string name;
  while (in >> name) out.push_back(ParseChord(name));
  return out;
}

// The chord's root in the octave that starts at low (a MIDI number).
int RootFrom(const Chord& c, int low) { return low + ((c.root - low) % 12 + 12) % 12; }

// One bar per chord from a 16-character rhythm: R root, T third, F fifth, O octave,
// '.' hold, '-' rest.
std::string BassLine(const std::vector<Chord>& chords, const std::string& rhythm, int low = 40) {
  std::string out;
  for (const Chord& c : chords) {
    // RootFrom picks the one note of that pitch class between low and low + 11. With low = 40, E
    // stays at 40, A becomes 45, but D lands at 50, because 38 would be below the limit.
    int root = RootFrom(c, low);
    for (char r : rhythm) {
      int n = -1;
      switch (r) {
        case 'R': n = root; break;
        // The third comes from the chord, so it is 4 semitones in a major chord and 3 in a minor
        // one, whereas the fifth is a fixed 7.
        case 'T': n = root + c.intervals[1]; break;
        case 'F': n = root + 7; break;
        case 'O': n = root + 12; break;
        // Here `continue` moves on to the next rhythm character, so holds and rests skip the note
        // name appended after the switch.
        case '.': out += ". "; continue;
        default: out += "- "; continue;
      }
      out += Sequencer::NoteName(n) + " ";
    }
    out += "| ";
  }
  return out;
}

// Arpeggios: digits pick chord tones upwards from the root, '.' holds, '-' rests.
std::string Arpeggio(const std::vector<Chord>& chords, const std::string& shape, int low = 60) {
  std::string out;
  for (const Chord& c : chords) {
    int root = RootFrom(c, low);
    for (char s : shape) {
      // Digits may go beyond the chord's own tones: in a triad 3 is the root an octave up. C major
      // with low = 60 and shape "0213" gives notes 60, 67, 64 and 72.
      if (s >= '0' && s <= '9') out += Sequencer::NoteName(root + c.Tone(s - '0')) + " ";
      else if (s == '.') out += ". ";
      else out += "- ";
    }
    out += "| ";
  }
  return out;
}

// A held chord per bar, voiced close above low.
std::string PadChords(const std::vector<Chord>& chords, int low = 55, int steps = 16) {
  std::string out;
  for (const Chord& c : chords) {
    int root = RootFrom(c, low);
    std::string chord;
    // At most three tones are used, so a seventh chord loses its seventh in the pad. C major with
    // low = 55 becomes notes 60, 64 and 67, joined by '+' to sound together.
    for (size_t i = 0; i < c.intervals.size() && i < 3; ++i) {
      if (i) chord += "+";
      chord += Sequencer::NoteName(root + c.intervals[i]);
    }
    // `steps` is the length of the chord; it has to stay 16 for the pad to keep pace with the
    // one-bar rhythms of the other tracks.
    out += chord + ":" + std::to_string(steps) + " | ";
  }
  return out;
}

// Writes the bar out `times` times in a row, each followed by a bar line.
std::string Repeat(const std::string& bar, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += bar + " | ";
  return out;
}

// Patterns and order are taken by value and moved into the track. `order` lists indices into
// `patterns`, so both must be changed together.
Track MakeTrack(Instrument ins, float gain, float pan, std::vector<std::string> patterns, std::vector<int> order = {}) {
  Track t;
  t.instrument = ins;
  t.gain = gain;
  t.pan = pan;
  t.patterns = std::move(patterns);
  t.order = std::move(order);
  return t;
}

// ---- The pieces -------------------------------------------------------------------------------

// A calm island morning: C major, unhurried arpeggios under a gentle square-wave tune.
Song MenuTheme() {
  Song s;
  s.name = "menu_theme";
  s.bpm = 96.f;
  auto a = Progression("C Am F G");
  auto b = Progression("F G Em Am");
  auto c = Progression("F G C C");
  std::vector<Chord> all;
  // The sections are joined as a, b, a, c: 16 chords and so 16 bars, matching the four melody
  // patterns of four bars each. Adding a section here calls for four more bars of tune and drums.
  for (auto* p : {&a, &b, &a, &c}) all.insert(all.end(), p->begin(), p->end());
  s.tracks.push_back(MakeTrack(SquareLead(), 0.45f, 0.1f,
                               {"E5:4 G5:4 C6:6 B5:2 | A5:6 G5:2 E5:8 | F5:4 A5:4 C6:4 A5:4 | G5:12 -:4",
                                "A5:4 G5:4 F5:4 E5:4 | D5:4 E5:4 F5:4 G5:4 | E5:6 D5:2 B4:8 | C5:4 A4:4 -:8",
                                "E5:4 G5:4 C6:6 B5:2 | A5:6 G5:2 E5:8 | F5:4 A5:4 C6:4 A5:4 | G5:4 A5:4 B5:8",
                                "A5:4 C6:4 F6:4 E6:4 | D6:6 B5:2 G5:8 | C6:16 | -:16"}));
  s.tracks.push_back(MakeTrack(Pluck(), 0.2f, -0.35f, {Arpeggio(all, "0213021302130213")}));
  s.tracks.push_back(MakeTrack(Pad(), 0.16f, 0.f, {PadChords(all)}));
  s.tracks.push_back(MakeTrack(Bass(), 0.32f, 0.f, {BassLine(all, "R.......F...O...")}));
  // The drums wait for four bars: pattern 0 is four bars of rests, pattern 1 a single bar played
  // twelve times, 16 bars in all.
  s.tracks.push_back(MakeTrack(Kit(), 0.35f, 0.15f,
                               {Repeat("- - - - - - - - - - - - - - - -", 4),
                                Repeat("k - h - - - h - k - h - - - h -", 1)},
                               {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  return s;
}

// A brisk skirmish in A minor.
Song MatchTheme1() {
  Song s;
  s.name = "match_theme_1";
  s.bpm = 132.f;
  auto intro = Progression("Am Am F G");
  auto a = Progression("Am F C G");
  // The section ends on E major, whose G sharp leads back to A minor; the melody plays that G# in
  // the same bar.
  auto b = Progression("Dm Am Bb E");
  auto end = Progression("Am F G Am");
  std::vector<Chord> all;
  // Five sections of four bars make 20 bars. Section a comes twice, and the melody has a different
  // pattern for each pass.
  for (auto* p : {&intro, &a, &a, &b, &end}) all.insert(all.end(), p->begin(), p->end());
  s.tracks.push_back(MakeTrack(SquareLead(), 0.45f, 0.1f,
                               {"-:64",
                                "A4:2 C5:2 E5:4 D5:2 C5:2 B4:2 C5:2 | F5:6 E5:2 C5:4 A4:4 | "
                                "G4:2 C5:2 E5:2 G5:2 F5:2 E5:2 D5:2 C5:2 | D5:8 B4:4 G4:4",
                                "E5:2 A5:2 C6:4 B5:2 A5:2 G5:2 E5:2 | F5:4 A5:4 C6:4 A5:2 F5:2 | "
                                "E5:4 G5:4 C6:4 E6:4 | D6:6 C6:2 B5:8",
                                "D5:4 F5:4 A5:6 G5:2 | E5:4 C5:4 A4:8 | Bb4:4 D5:4 F5:4 D5:4 | E5:4 G#5:4 B5:8",
                                "A5:4 G5:2 E5:2 C5:4 E5:4 | F5:4 E5:2 D5:2 C5:4 A4:4 | B4:4 D5:4 G5:4 B5:4 | A5:12 -:4"}));
  // Starting at 57 lets the A minor chord begin on the low A; the default of 60 would push it up
  // to 69.
  s.tracks.push_back(MakeTrack(Pluck(), 0.18f, -0.4f, {Arpeggio(all, "0-2-3-2-0-2-3-2-", 57)}));
  s.tracks.push_back(MakeTrack(Pad(), 0.12f, 0.f, {PadChords(all)}));
  s.tracks.push_back(MakeTrack(Bass(), 0.35f, 0.f, {BassLine(all, "R.R.O.R.R.R.O.F.")}));
  // Both patterns last four bars and end in a run of `s` that leads into the next section. They
  // differ in the added `c` on the first step, so it marks the start of every section after the
  // intro.
  s.tracks.push_back(MakeTrack(Kit(), 0.45f, 0.1f,
                               {"k - h - s - h - k - h k s - h h | k - h - s - h - k - h k s - h h | "
                                "k - h - s - h - k - h k s - h h | k - h - s - h - k - s - s s s s",
                                "c+k - h - s - h - k - h k s - h h | k - h - s - h - k - h k s - h h | "
                                "k - h - s - h - k - h k s - h h | k - h - s - h - k - s - s s s s"},
                               {0, 1, 1, 1, 1}));
  return s;
}

// A rolling tide in D dorian, with a wooden mallet tune.
Song MatchTheme2() {
  Song s;
  s.name = "match_theme_2";
  s.bpm = 112.f;
  // The major G chord contains B natural, the raised sixth that sets D dorian apart from D minor.
  auto a = Progression("Dm G Dm G");
  auto b = Progression("F C G A");
  auto c = Progression("Bb C Dm Dm");
  std::vector<Chord> all;
  // Section a is played twice, first under four bars of melody rest and then under the tune,
  // giving 16 bars.
  for (auto* p : {&a, &a, &b, &c}) all.insert(all.end(), p->begin(), p->end());
  s.tracks.push_back(MakeTrack(Marimba(), 0.55f, 0.15f,
                               {"-:64",
                                "D5:3 F5:3 A5:2 G5:4 F5:4 | B4:3 D5:3 G5:2 F5:4 E5:4 | "
                                "D5:3 F5:3 A5:2 C6:4 A5:4 | B5:4 A5:2 G5:2 D5:8",
                                "A5:3 G5:3 F5:2 C5:8 | E5:3 G5:3 C6:2 G5:8 | D5:3 G5:3 B5:2 D6:8 | C#6:4 A5:4 E5:4 C#5:4",
                                "D5:4 F5:4 Bb5:8 | C5:4 E5:4 G5:8 | F5:3 E5:3 D5:2 A4:8 | D5:8 -:8"}));
  s.tracks.push_back(MakeTrack(Pluck(), 0.16f, -0.4f, {Arpeggio(all, "0.2.31.20.2.31.2", 57)}));
  s.tracks.push_back(MakeTrack(Pad(), 0.15f, 0.f, {PadChords(all)}));
  // With low = 38 the home note D sounds at 38; the default of 40 would lift it to 50, above the
  // other roots.
  s.tracks.push_back(MakeTrack(Bass(), 0.35f, 0.f, {BassLine(all, "R..R..O.R..F.O..", 38)}));
  s.tracks.push_back(MakeTrack(Kit(), 0.42f, 0.1f,
                               {"k - h h - h k h s h - h k h h - | k - h h - h k h s h - h k h s s"}));
  return s;
}

// A charge in E minor: fast gallop under a brassy lead.
Song MatchTheme3() {
  Song s;
  s.name = "match_theme_3";
  s.bpm = 144.f;
  auto intro = Progression("Em Em C D");
  auto a = Progression("Em C G D");
  auto b = Progression("C D Bm Em");
  // The B chords are major, so their third is D sharp; the melody uses D#6 over the first of them.
  auto c = Progression("Am B Em B");
  auto end = Progression("Em C D Em");
  std::vector<Chord> all;
  // Six sections of four bars give 24 bars, one melody pattern for each, the first being silence.
  for (auto* p : {&intro, &a, &a, &b, &c, &end}) all.insert(all.end(), p->begin(), p->end());
  s.tracks.push_back(MakeTrack(Brass(), 0.55f, 0.1f,
                               {"-:64",
                                "E5:2 G5:2 B5:4 A5:2 G5:2 F#5:2 G5:2 | E5:4 C5:4 E5:4 G5:4 | D5:2 G5:2 B5:4 D6:4 B5:4 | A5:8 F#5:8",
                                "B5:2 E6:2 D6:2 B5:2 G5:4 B5:4 | C6:4 B5:2 A5:2 G5:4 E5:4 | D5:4 G5:4 B5:4 D6:4 | F#6:8 D6:4 A5:4",
                                "G5:4 E5:4 C5:4 E5:4 | F#5:4 A5:4 D6:8 | D6:4 B5:2 A5:2 F#5:8 | G5:4 F#5:2 E5:2 B4:8",
                                "A5:2 C6:2 E6:4 D6:2 C6:2 B5:2 A5:2 | B5:4 D#6:4 F#6:8 | E6:4 B5:4 G5:4 E5:4 | F#5:4 A5:4 B5:8",
                                "E5:2 G5:2 B5:4 A5:2 G5:2 F#5:2 G5:2 | E5:4 G5:4 C6:8 | D6:4 C6:2 B5:2 A5:4 F#5:4 | E5:12 -:4"}));
  // B is the lowest possible root at 59, so the B chords stay below the E ones, which start at 64.
  s.tracks.push_back(MakeTrack(Pluck(), 0.17f, -0.4f, {Arpeggio(all, "0231023102310231", 59)}));
  s.tracks.push_back(MakeTrack(Pad(), 0.12f, 0.f, {PadChords(all)}));
  s.tracks.push_back(MakeTrack(Bass(), 0.35f, 0.f, {BassLine(all, "R.RRO.RRR.RRF.O.")}));
  // These patterns are two bars long, so the order needs twelve entries for 24 bars. The intro is
  // 0, 0; each later section is 1, 0, which puts the `c` on its first step and the run of `s` in
  // its last bar.
  s.tracks.push_back(MakeTrack(Kit(), 0.45f, 0.1f,
                               {"k - h - s - h k - k h - s - h - | k - h - s - h k - k h - s s s s",
                                "c+k - h - s - h k - k h - s - h - | k - h - s - h k - k h - s - h -"},
                               {0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
  return s;
}

// The match is won: a bright fanfare in C major.
Song Victory() {
  Song s;
  s.name = "victory";
  s.bpm = 120.f;
  auto p1 = Progression("C F G C");
  auto p2 = Progression("Am F G C");
  auto p3 = Progression("F G Em Am");
  auto p4 = Progression("F G C C");
  std::vector<Chord> all;
  // The melody is one long pattern here instead of one per section, so its 16 bars have to be
  // counted against these 16 chords by hand.
  for (auto* p : {&p1, &p2, &p3, &p4}) all.insert(all.end(), p->begin(), p->end());
  s.tracks.push_back(MakeTrack(Brass(), 0.55f, 0.1f,
                               {"C5:2 E5:2 G5:4 C6:8 | A5:4 F5:4 C6:8 | B5:4 D6:4 G5:8 | C6:12 -:4 | "
                                "E6:4 C6:4 A5:8 | F5:2 A5:2 C6:4 F6:8 | D6:4 B5:4 G5:4 D6:4 | C6:8 G5:4 E5:4 | "
                                "F5:4 A5:4 C6:4 A5:4 | G5:4 B5:4 D6:4 B5:4 | E5:4 G5:4 B5:4 G5:4 | A5:4 C6:4 E6:8 | "
                                "F6:6 E6:2 D6:4 C6:4 | D6:8 B5:8 | C6:16 | -:16"}));
  // The shape climbs through five chord tones and comes down again: over C major 60, 64, 67, 72,
  // 76 and back.
  s.tracks.push_back(MakeTrack(Pluck(), 0.18f, -0.4f, {Arpeggio(all, "0.1.2.3.4.3.2.1.")}));
  s.tracks.push_back(MakeTrack(Pad(), 0.15f, 0.f, {PadChords(all)}));
  s.tracks.push_back(MakeTrack(Bass(), 0.32f, 0.f, {BassLine(all, "R...F...R...F.O.")}));
  s.tracks.push_back(MakeTrack(Kit(), 0.42f, 0.1f,
                               {"c+k - h - s - h - k - k - s - h h | k - h - s - h - k - k - s - h h | "
                                "k - h - s - h - k - k - s - h h | k - h - s - h - k - s s s s s s"}));
  return s;
}

// The match is lost: a slow, sighing lament in D minor.
Song Lose() {
  Song s;
  s.name = "lose";
  s.bpm = 72.f;
  // The only piece that sets its own echo values; the others keep the defaults of Song.
  s.echoSend = 0.3f;
  s.echoFeedback = 0.4f;
  // Ten chords give ten bars. The melody holds D4 through the ninth and rests in the tenth, while
  // the accompaniment goes on over the second D minor bar. There is no drum track.
  auto all = Progression("Dm Bb Gm A Dm Gm Bb A Dm Dm");
  s.tracks.push_back(MakeTrack(SoftLead(), 0.5f, 0.1f,
                               {"A4:8 F4:4 D4:4 | F4:8 D4:4 Bb3:4 | G4:6 A4:2 Bb4:4 G4:4 | A4:8 C#5:4 E5:4 | "
                                "F5:8 E5:4 D5:4 | D5:6 C5:2 Bb4:4 G4:4 | F4:6 G4:2 F4:4 D4:4 | E4:8 C#4:4 E4:4 | "
                                "D4:16 | -:16"},
                               {}));
  s.tracks.push_back(MakeTrack(Marimba(), 0.2f, -0.4f, {Arpeggio(all, "0...2...3...2...", 57)}));
  s.tracks.push_back(MakeTrack(Pad(), 0.2f, 0.f, {PadChords(all, 53)}));
  // As in MatchTheme2, 38 keeps the D of the home chord at the bottom of the bass range.
  s.tracks.push_back(MakeTrack(Bass(), 0.28f, 0.f, {BassLine(all, "R.......F.......", 38)}));
  return s;
}

std::vector<Song> Build() { return {MenuTheme(), MatchTheme1(), MatchTheme2(), MatchTheme3(), Victory(), Lose()}; }
}  // namespace

const std::vector<Song>& MusicScores::All() {
  // Built once, on the first call, and never changed afterwards, so references to it and pointers
  // into it stay valid until the program ends. Since C++11 this initialisation is also safe when
  // several threads make the first call.
  static const std::vector<Song> all = Build();
  return all;
}

const Song* MusicScores::Find(const std::string& name) {
  // Names are compared exactly, including case. The result points into the shared list, so the
  // caller must not delete it, and an unknown name gives null, which the caller has to check.
  for (const Song& s : All())
    if (s.name == name) return &s;
  return nullptr;
}
