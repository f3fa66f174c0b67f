/*
 * Builds the table of the game's sound effects once and looks them up by name. A recipe stacks
 * short oscillator layers with their own start time, pitch, filter and envelope, and may add an
 * echo and a loudness trim. Build fills the list in one long run of add calls, All keeps it in a
 * static, and Find walks through it and hands out pointers into it. No samples are made here: the
 * recipes are plain numbers.
 */
#include "content/audio/SfxRecipes.h"

#include <cmath>

namespace {
using W = Waveform;
// Starts a layer from the defaults of SfxLayer, so a setter left out keeps its default, such as an
// open filter. The setters change this temporary, which lives until the end of the full
// expression, long enough for SfxRecipe::Add to copy it.
SfxLayer L(W w) { return SfxLayer::Of(w); }

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float N(int midi) { return 440.f * std::exp2(float(midi - 69) / 12.f); }

SfxRecipe R(const char* name) {
  SfxRecipe r;
  r.name = name;
  return r;
}

// Pitches and filter cutoffs are in Hz, times in seconds, arpeggio steps in semitones and trims in
// dB. Env takes attack, sustain, decay and then the optional punch.
std::vector<SfxRecipe> Build() {
  std::vector<SfxRecipe> all;
  // The chained calls return a reference to the temporary from R, so the by-value parameter takes
  // a copy before that temporary dies, and the copy is then moved into the list.
  auto add = [&](SfxRecipe r) { all.push_back(std::move(r)); };

  // --- The hero and monsters touching each other -------------------------------------------
  // A soft, round thud with a little grit: the most frequent sound of a match must not tire.
  add(R("Bump")
          .Add(L(W::Sine).Pitch(210, 80, 0.09f).Env(0.001f, 0.02f, 0.11f, 0.6f))
          .Add(L(W::Noise).Hz(900).LowPass(1400, 300).Env(0.001f, 0.01f, 0.05f).Gain(0.35f)));
  // The hero is hurt: a harsher, falling buzz.
  add(R("Attack")
          .Add(L(W::Square).Pitch(320, 110, 0.2f).Duty(0.35f, 0.6f).LowPass(2600, 700).Env(0.001f, 0.04f, 0.2f, 0.5f))
          .Add(L(W::Noise).Hz(2000).LowPass(3000, 500).Env(0.001f, 0.02f, 0.08f).Gain(0.5f)));
  // Damage bounces off the abomination's hide: a metallic, inharmonic ping.
  add(R("abomination_nodamage")
          .Add(L(W::Sine).Hz(1240).Env(0.001f, 0.01f, 0.45f).Gain(0.6f))
          .Add(L(W::Sine).Hz(1870).Env(0.001f, 0.01f, 0.3f).Gain(0.4f))
          .Add(L(W::Sine).Hz(2710).Env(0.001f, 0.005f, 0.18f).Gain(0.25f))
          .Add(L(W::Noise).Hz(3000).HighPass(2500).Env(0.001f, 0.005f, 0.03f).Gain(0.3f))
          .Trim(-1.f));
  // Two chirps with a tiny smack between them. The first lasts 0.005 + 0.03 + 0.06 = 0.095 s, so
  // the parts at 0.085 and 0.09 start just before it ends and leave no gap.
  add(R("Kiss")
          .Add(L(W::Sine).Pitch(700, 1500, 0.07f).Env(0.005f, 0.03f, 0.06f))
          .Add(L(W::Noise).Hz(1500).LowPass(1800).Env(0.001f, 0.005f, 0.02f).At(0.085f).Gain(0.5f))
          .Add(L(W::Sine).Pitch(1100, 800).Env(0.003f, 0.02f, 0.08f).At(0.09f).Gain(0.6f)));
  // Two snaps: the second starts at 0.07 s, while the first, 0.086 s long, is still fading, and is
  // lower and quieter so that it sounds like the jaw closing again.
  add(R("Bite")
          .Add(L(W::Square).Pitch(600, 160, 0.06f).Duty(0.3f).LowPass(3500, 900).Env(0.001f, 0.015f, 0.07f, 0.8f))
          .Add(L(W::Noise).Hz(2500).HighPass(800).Env(0.001f, 0.005f, 0.04f).Gain(0.6f))
          .Add(L(W::Square).Pitch(500, 150, 0.05f).Duty(0.3f).LowPass(3000, 800).Env(0.001f, 0.01f, 0.06f).At(0.07f).Gain(0.7f)));
  // A squid's wet slap: resonant sweep down over a saw.
  add(R("squidattack")
          .Add(L(W::Saw).Pitch(260, 110, 0.2f).Vibrato(0.6f, 18).LowPass(2400, 250, 0.7f).Env(0.005f, 0.06f, 0.18f))
          .Add(L(W::Noise).Hz(600).LowPass(1200, 300, 0.4f).Env(0.002f, 0.02f, 0.1f).Gain(0.4f)));
  // The duty sweep is per second: over the 0.271 s of the layer, -1.2 takes the duty from 0.5 to
  // about 0.175, which stays above the 0.05 where Oscillator clamps it.
  add(R("troggleattack")
          .Add(L(W::Square).Pitch(200, 55, 0.22f).Duty(0.5f, -1.2f).LowPass(1800, 300).Env(0.001f, 0.05f, 0.22f, 0.7f))
          .Add(L(W::Noise).Hz(1200).LowPass(2500, 250).Env(0.001f, 0.03f, 0.15f, 0.5f).Gain(0.7f)));
  // The sine carries the weight. The square adds overtones at 285 and 475 Hz, which small speakers
  // can play, until its filter closes towards 200 Hz.
  add(R("brutebump")
          .Add(L(W::Sine).Pitch(140, 45, 0.2f).Env(0.001f, 0.04f, 0.24f, 0.8f))
          .Add(L(W::Square).Pitch(95, 60, 0.2f).Duty(0.4f).LowPass(700, 200).Env(0.001f, 0.03f, 0.18f).Gain(0.5f))
          .Add(L(W::Noise).Hz(700).LowPass(900, 200).Env(0.001f, 0.02f, 0.1f).Gain(0.4f)));
  add(R("Walk")
          .Add(L(W::Noise).Hz(800).LowPass(1100, 500).HighPass(120).Env(0.002f, 0.01f, 0.05f))
          .Add(L(W::Sine).Pitch(180, 110).Env(0.001f, 0.008f, 0.04f).Gain(0.5f))
          .Trim(-3.f));
  // The glide ends after 0.25 s but the layer lasts 0.351 s, so the tone rests at 38 Hz for the
  // final tenth of a second.
  add(R("heavy_land")
          .Add(L(W::Sine).Pitch(110, 38, 0.25f).Env(0.001f, 0.05f, 0.3f, 1.f))
          .Add(L(W::Noise).Hz(500).LowPass(600, 120).Env(0.001f, 0.03f, 0.2f, 0.5f).Gain(0.7f)));

  // --- Spells ------------------------------------------------------------------------------
  // The jump and the slime's launch: a springy boing.
  add(R("SlimeLaunch")
          .Add(L(W::Sine).Pitch(180, 820, 0.22f).Vibrato(0.5f, 14).Env(0.003f, 0.12f, 0.2f))
          .Add(L(W::Triangle).Pitch(90, 410, 0.22f).Env(0.003f, 0.1f, 0.15f).Gain(0.4f)));
  // The dash: a whoosh sweeping up through a resonant filter.
  add(R("Rush")
          .Add(L(W::Noise).Hz(4000).LowPass(400, 6000, 0.5f).Env(0.04f, 0.1f, 0.18f))
          .Add(L(W::Saw).Pitch(120, 480).LowPass(1500).Env(0.03f, 0.06f, 0.12f).Gain(0.25f)));
  // The three notes are two Cs and the G between them, started at 0.01, 0.02 and 0.04 s so that
  // they splinter instead of sounding as one chord.
  add(R("Ice_Wall")
          .Add(L(W::Noise).Hz(5000).HighPass(1800).Env(0.001f, 0.01f, 0.06f, 0.5f).Gain(0.6f))
          .Add(L(W::Sine).Hz(N(91)).Env(0.002f, 0.02f, 0.5f).At(0.01f).Gain(0.5f))
          .Add(L(W::Sine).Hz(N(96)).Env(0.002f, 0.02f, 0.4f).At(0.04f).Gain(0.4f))
          .Add(L(W::Triangle).Hz(N(84)).Env(0.002f, 0.02f, 0.45f).At(0.02f).Gain(0.4f))
          .Echo(0.09f, 0.3f));
  // The floe: a glassy rising arpeggio.
  add(R("Ice")
          .Add(L(W::Triangle).Hz(N(84)).Arp({0, 4, 7, 12, 16}, 0.05f).Env(0.002f, 0.22f, 0.35f))
          .Add(L(W::Sine).Hz(N(96)).Arp({0, 4, 7, 12, 16}, 0.05f).Env(0.002f, 0.22f, 0.3f).Gain(0.35f))
          .Add(L(W::Noise).Hz(6000).HighPass(4000).Env(0.05f, 0.1f, 0.3f).Gain(0.15f))
          .Echo(0.11f, 0.25f));
  add(R("Bomb")
          .Add(L(W::Noise).Hz(1500).LowPass(3500, 150, 0.2f).Env(0.001f, 0.08f, 0.65f, 0.8f))
          .Add(L(W::Sine).Pitch(95, 30, 0.4f).Env(0.001f, 0.08f, 0.45f, 0.6f).Gain(0.9f)));
  // The arpeggio has to loop: its four steps take 4 * 0.045 = 0.18 s, while the layer lasts 0.51
  // s, so the figure runs almost three times.
  add(R("Rotisserie")
          .Add(L(W::Square).Hz(N(64)).Duty(0.25f).Arp({0, 7, 12, 7}, 0.045f, true).Vibrato(0.2f, 8)
                   .LowPass(2500).Env(0.01f, 0.35f, 0.15f))
          .Add(L(W::Noise).Hz(1000).LowPass(300, 2500, 0.6f).Env(0.08f, 0.25f, 0.2f).Gain(0.35f)));
  // The blast: a fiery roar.
  add(R("Blazing")
          .Add(L(W::Noise).Hz(1800).LowPass(5000, 400, 0.3f).Env(0.005f, 0.12f, 0.5f, 0.6f))
          .Add(L(W::Saw).Pitch(220, 55, 0.5f).LowPass(1200, 200).Env(0.005f, 0.1f, 0.4f).Gain(0.5f)));
  // The gale: wind through a slowly moving resonant band.
  add(R("Gale")
          .Add(L(W::Noise).Hz(4000).LowPass(500, 2200, 0.75f).Env(0.15f, 0.35f, 0.45f))
          .Add(L(W::Noise).Hz(4000).LowPass(1400, 700, 0.7f).Env(0.25f, 0.25f, 0.45f).At(0.1f).Gain(0.6f)));
  // The two saws are slightly out of tune, 110 against 111.5 Hz, and beat slowly at about 1.5 Hz
  // at first. Their vibrato rates, 7 and 6 Hz, also differ, so they do not move in step.
  add(R("Abomination")
          .Add(L(W::Saw).Pitch(110, 52, 0.7f).Vibrato(0.8f, 7).LowPass(300, 2000, 0.6f).Env(0.04f, 0.45f, 0.45f))
          .Add(L(W::Saw).Pitch(111.5f, 52.7f, 0.7f).Vibrato(0.8f, 6).LowPass(300, 2000, 0.6f).Env(0.04f, 0.45f, 0.45f).Gain(0.7f))
          .Add(L(W::Noise).Hz(300).LowPass(500, 150).Env(0.05f, 0.3f, 0.4f).Gain(0.5f)));

  // --- Spell buttons and pickups -----------------------------------------------------------
  add(R("Select")
          .Add(L(W::Square).Hz(N(79)).Duty(0.25f).Arp({0, 5}, 0.035f).LowPass(6000).Env(0.001f, 0.05f, 0.05f))
          .Trim(-2.f));
  // Falls by four semitones, where "Select" rises by five, so refusal and choice are told apart by
  // ear. The second square is 1 percent sharp, which makes the tone rough.
  add(R("cantcast")
          .Add(L(W::Square).Hz(N(55)).Duty(0.5f).Arp({0, -4}, 0.08f).LowPass(1800).Env(0.002f, 0.13f, 0.08f))
          .Add(L(W::Square).Hz(N(55) * 1.01f).Duty(0.3f).Arp({0, -4}, 0.08f).LowPass(1800).Env(0.002f, 0.13f, 0.08f).Gain(0.5f)));
  add(R("Cooldown")
          .Add(L(W::Sine).Pitch(N(76), N(83), 0.05f).Env(0.002f, 0.03f, 0.12f))
          .Add(L(W::Triangle).Hz(N(88)).Env(0.002f, 0.02f, 0.1f).At(0.04f).Gain(0.5f)));
  // Both layers play the same six steps an octave apart, so their step lists and times must be
  // changed together. The last step starts at 5 * 0.04 = 0.2 s, just before the sustain ends, and
  // rings through the decay.
  add(R("OrbCollect")
          .Add(L(W::Square).Hz(N(72)).Duty(0.125f).Arp({0, 4, 7, 12, 16, 19}, 0.04f).LowPass(7000).Env(0.002f, 0.22f, 0.2f))
          .Add(L(W::Sine).Hz(N(84)).Arp({0, 4, 7, 12, 16, 19}, 0.04f).Env(0.002f, 0.22f, 0.25f).Gain(0.5f))
          .Echo(0.08f, 0.3f)
          .Trim(-1.f));
  // The classic two-step coin.
  add(R("Pickup")
          .Add(L(W::Square).Hz(N(83)).Duty(0.5f).Arp({0, 5}, 0.06f).LowPass(6000).Env(0.001f, 0.1f, 0.22f))
          .Trim(-2.f));

  // --- Cells: fire, vortices, water --------------------------------------------------------
  add(R("Set Flame")
          .Add(L(W::Noise).Hz(3000).LowPass(600, 3500, 0.3f).Env(0.04f, 0.08f, 0.3f))
          .Add(L(W::Noise).Hz(200).LowPass(400).Env(0.02f, 0.05f, 0.25f).Gain(0.5f)));
  // A unit cooked in fire: a pop and a sizzle.
  add(R("Blazing_On")
          .Add(L(W::Sine).Pitch(420, 90, 0.08f).Env(0.001f, 0.02f, 0.1f, 0.8f))
          .Add(L(W::Noise).Hz(7000).HighPass(2500).Env(0.01f, 0.1f, 0.35f).Gain(0.45f))
          .Add(L(W::Noise).Hz(900).LowPass(2000, 300).Env(0.001f, 0.04f, 0.2f).Gain(0.5f)));
  // A vortex appears: a swirling, wobbling tone over water noise.
  add(R("current")
          .Add(L(W::Sine).Pitch(260, 420).Vibrato(2.5f, 6).Env(0.05f, 0.25f, 0.3f))
          .Add(L(W::Noise).Hz(1000).LowPass(400, 1200, 0.6f).Env(0.08f, 0.2f, 0.3f).Gain(0.5f)));
  // A flyer is sucked under.
  add(R("current_walk")
          .Add(L(W::Sine).Pitch(620, 180, 0.35f).Vibrato(2.f, 9).Env(0.02f, 0.15f, 0.22f))
          .Add(L(W::Noise).Hz(1000).LowPass(1500, 300, 0.6f).Env(0.02f, 0.15f, 0.2f).Gain(0.45f)));
  add(R("effect_splash")
          .Add(L(W::Noise).Hz(3000).LowPass(3500, 500, 0.2f).Env(0.002f, 0.05f, 0.38f, 0.5f))
          .Add(L(W::Sine).Pitch(700, 160, 0.12f).Env(0.002f, 0.03f, 0.12f).Gain(0.7f))
          .Add(L(W::Sine).Pitch(900, 400, 0.06f).Env(0.002f, 0.02f, 0.06f).At(0.13f).Gain(0.35f)));
  // The 2.76 is not a whole multiple, so that partial sounds like struck metal and not like a
  // brighter tone. It fades after about 0.2 s and leaves the purer notes ringing.
  add(R("chime")
          .Add(L(W::Sine).Hz(N(88)).Env(0.001f, 0.01f, 0.55f))
          .Add(L(W::Sine).Hz(N(88) * 2.76f).Env(0.001f, 0.005f, 0.2f).Gain(0.25f))
          .Add(L(W::Sine).Hz(N(95)).Env(0.001f, 0.01f, 0.45f).At(0.05f).Gain(0.5f))
          .Trim(-2.f));

  // --- Monster behaviours ------------------------------------------------------------------
  // A squid rises from the water: an eerie minor figure.
  add(R("bat_summon")
          .Add(L(W::Square).Hz(N(57)).Duty(0.3f, 0.5f).Arp({0, 3, 7, 10, 15}, 0.07f).Vibrato(0.3f, 9)
                   .LowPass(1200, 3500, 0.4f).Env(0.01f, 0.3f, 0.25f))
          .Add(L(W::Sine).Hz(N(45)).Arp({0, 3, 7, 10, 15}, 0.07f).Env(0.02f, 0.3f, 0.25f).Gain(0.5f))
          .Echo(0.12f, 0.3f));
  // A goblin's "ha-ha-ha".
  {
    SfxRecipe laugh = R("Laugh");
    // Each burst lasts 0.01 + 0.05 + 0.07 = 0.13 s, the same as the spacing, so one starts as the
    // previous ends. Each also starts a semitone lower and is quieter, with gains of 1, 0.88, 0.76
    // and 0.64.
    for (int i = 0; i < 4; ++i)
      laugh.Add(L(W::Square).Pitch(N(67 - i), N(62 - i)).Duty(0.4f).Vibrato(0.4f, 25).LowPass(2200, 900, 0.3f)
                    .Env(0.01f, 0.05f, 0.07f).At(0.13f * float(i)).Gain(1.f - 0.12f * float(i)));
    add(laugh);
  }
  // Both layers share one envelope of 0.75 s, and the saw names no slide time, so its pitch climbs
  // for as long as the noise filter opens.
  add(R("Rocket")
          .Add(L(W::Noise).Hz(2500).LowPass(300, 4000, 0.5f).Env(0.05f, 0.4f, 0.3f))
          .Add(L(W::Saw).Pitch(90, 420).LowPass(900, 2500).Env(0.05f, 0.4f, 0.3f).Gain(0.35f)));
  // A troggle winds up: a revving growl.
  add(R("Troggle")
          .Add(L(W::Saw).Pitch(75, 150, 0.45f).Vibrato(1.2f, 16).LowPass(500, 1800, 0.5f).Env(0.03f, 0.35f, 0.2f))
          .Add(L(W::Square).Pitch(76, 152, 0.45f).Duty(0.3f).LowPass(600, 1500).Env(0.03f, 0.35f, 0.2f).Gain(0.5f)));
  // The lich drains the hero's warmth: a falling, shivering tone.
  add(R("LichSap")
          .Add(L(W::Sine).Pitch(1300, 260, 0.6f).Vibrato(0.7f, 11).Env(0.02f, 0.3f, 0.35f))
          .Add(L(W::Triangle).Pitch(650, 130, 0.6f).Vibrato(0.7f, 11).Env(0.02f, 0.3f, 0.35f).Gain(0.4f))
          .Add(L(W::Noise).Hz(8000).HighPass(5000).Env(0.05f, 0.3f, 0.3f).Gain(0.2f))
          .Echo(0.13f, 0.3f));
  add(R("Monster_Throw_Stone")
          .Add(L(W::Noise).Hz(3000).LowPass(500, 2500, 0.6f).Env(0.03f, 0.06f, 0.16f))
          .Add(L(W::Sine).Pitch(300, 600).Env(0.02f, 0.05f, 0.12f).Gain(0.3f)));
  add(R("SlimeFlatten")
          .Add(L(W::Saw).Pitch(320, 75, 0.2f).LowPass(1800, 250, 0.6f).Env(0.002f, 0.05f, 0.2f, 0.5f))
          .Add(L(W::Noise).Hz(500).LowPass(800, 200).Env(0.002f, 0.03f, 0.1f).Gain(0.5f)));

  // --- Score and the end -------------------------------------------------------------------
  // Played once per point in quick succession: short and bright, never piercing.
  add(R("combobeep")
          .Add(L(W::Square).Hz(N(84)).Duty(0.25f).LowPass(5000).Env(0.001f, 0.03f, 0.06f))
          .Add(L(W::Sine).Hz(N(96)).Env(0.001f, 0.02f, 0.05f).Gain(0.3f))
          .Trim(-2.f));
  // The seven steps take 7 * 0.06 = 0.42 s, which is when the last sine enters, on the pitch the
  // run has just reached (60 + 24 = 84). Changing the steps or their time means moving that start
  // as well.
  add(R("levelend")
          .Add(L(W::Square).Hz(N(60)).Duty(0.25f).Arp({0, 4, 7, 12, 16, 19, 24}, 0.06f).LowPass(6000)
                   .Env(0.002f, 0.45f, 0.6f))
          .Add(L(W::Saw).Hz(N(48)).LowPass(800, 3000).Env(0.01f, 0.45f, 0.6f).Gain(0.4f))
          .Add(L(W::Sine).Hz(N(84)).Env(0.002f, 0.05f, 0.8f).At(0.42f).Gain(0.6f))
          .Echo(0.15f, 0.35f));

  // --- Interface ---------------------------------------------------------------------------
  add(R("Click")
          .Add(L(W::Sine).Hz(1900).Env(0.0005f, 0.006f, 0.025f))
          .Add(L(W::Noise).Hz(6000).HighPass(2000).Env(0.0005f, 0.003f, 0.01f).Gain(0.5f))
          .Trim(-3.f));
  // A popup slides in: a soft swish ending on a small pop.
  add(R("draw")
          .Add(L(W::Noise).Hz(4000).LowPass(800, 4000, 0.4f).Env(0.03f, 0.03f, 0.08f).Gain(0.7f))
          .Add(L(W::Sine).Pitch(500, 900).Env(0.003f, 0.02f, 0.07f).At(0.08f))
          .Trim(-2.f));
  return all;
}
}  // namespace

// Built on the first call and kept until the program ends. Nothing changes the list afterwards, so
// references and pointers into it stay valid.
const std::vector<SfxRecipe>& SfxRecipes::All() {
  static const std::vector<SfxRecipe> all = Build();
  return all;
}

// The match is exact, including case, spaces and underscores: "Set Flame" and "Ice_Wall" must be
// written just so. If a name were added twice, the earlier recipe would win.
const SfxRecipe* SfxRecipes::Find(const std::string& name) {
  for (const SfxRecipe& r : All())
    if (r.name == name) return &r;
  // An unknown name is not an error here, so the caller has to test the pointer before using it.
  return nullptr;
}
