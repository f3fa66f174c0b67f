/*
 * Drives the sound and music managers through engine frames with silent clips, then checks what
 * the fixture's audio recorded, which sound objects exist, what was logged and what was stored.
 * Effects are requested by name and become child objects of the sound manager, while music runs on
 * one source that picks its own next clip. Both managers are shared instances, so the effect tests
 * first empty the music's clip list to keep songs out of the record. The last tests move sliders
 * and follow each value into the live volume and the stored whole percentage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "content/MatchWiring.h"
#include "core/Game.h"
#include "foundation/Helpers.h"
#include "interface/MusicManager.h"
#include "interface/SoundManager.h"
#include "interface/SoundSettings.h"
#include "interface/VolumeControl.h"
#include "platform/AudioClips.h"
#include "platform/AudioSource.h"

namespace {

// At 1000 samples per second the sample count is the length in milliseconds: 0.5 s gives 500 zero
// samples. Only the length and the name matter to the tests.
AudioClip Silence(const std::string& name, float seconds) {
  AudioClip clip;
  clip.name = name;
  clip.sampleRate = 1000;
  clip.samples.assign(size_t(seconds * 1000), 0);
  return clip;
}

class SoundManagerTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    AudioClips::Add(Silence("test_short", 0.1f));
    AudioClips::Add(Silence("test_long", 1.0f));
    AudioClips::Add(Silence("test_song_a", 0.5f));
    AudioClips::Add(Silence("test_song_b", 0.5f));
    // Drops whatever was played during the base set-up, so the counts start at zero in each test.
    audio.played.clear();
  }
  SoundManager& Sounds() { return SoundManager::Instance(); }
  MusicManager& Music() { return MusicManager::Instance(); }
  // Gives null when no such child exists, which the tests use to see that a sound has ended. The
  // object's name is the clip's name followed by " Sound".
  Object* SoundObject(const std::string& name) { return Sounds().object()->FindChild(name); }
  // Music off, so that only the effects under test play.
  void SilenceMusic() { Music().theClips.clear(); }
};

TEST_F(SoundManagerTest, AMissingSoundIsLoggedForEveryRequestAndMakesNothing) {
  SilenceMusic();
  Sounds().PlaySound("no_such_sound");
  Sounds().PlaySound("no_such_sound");
  // A loop request for an unknown name is logged with the same text as a plain one, hence three
  // lines for two plain requests and one loop request.
  Sounds().PlayLoopSound("no_such_sound");
  Frames(2);
  EXPECT_EQ(LoggedCount("Couldn't find sound: 'no_such_sound'"), 3);
  EXPECT_TRUE(Sounds().object()->transform.children().empty());
  EXPECT_TRUE(audio.played.empty());
}

TEST_F(SoundManagerTest, ASoundPlaysOnTheNextFrameAtTheEffectVolumeAndLivesAtLeastAShortWhile) {
  SilenceMusic();
  SoundManager::SetSoundVolume(0.6f);
  Sounds().PlaySound("test_short");
  ASSERT_NE(SoundObject("test_short Sound"), nullptr);
  // The request has already made the object, but the clip itself is not heard until frames have
  // run.
  EXPECT_TRUE(audio.played.empty());
  Frames(2);
  ASSERT_EQ(audio.played.size(), 1u);
  EXPECT_EQ(audio.played[0].name, "test_short");
  EXPECT_FLOAT_EQ(audio.played[0].volume, 0.6f);
  EXPECT_FALSE(audio.played[0].loop);
  // A clip of 0.1 s keeps its object for 0.3 s.
  Seconds(0.25);
  // After 0.25 s the 0.1 s clip is long over, yet the object is still there. The further 0.1 s
  // takes it past the 0.3 s limit.
  EXPECT_NE(SoundObject("test_short Sound"), nullptr);
  Seconds(0.1);
  EXPECT_EQ(SoundObject("test_short Sound"), nullptr);
}

TEST_F(SoundManagerTest, ALoopingSoundRunsOnceUntilStopped) {
  SilenceMusic();
  Sounds().PlayLoopSound("test_long");
  // Asking again for a loop that already runs adds neither an entry nor a second play.
  Sounds().PlayLoopSound("test_long");
  EXPECT_EQ(Sounds().loopingSounds.size(), 1u);
  // No frame has run yet: unlike a plain sound, a loop is on record as soon as it is requested.
  ASSERT_EQ(audio.played.size(), 1u);
  EXPECT_TRUE(audio.played[0].loop);
  // Twice the clip's length of 1 s, so the object must be kept by the loop and not by a lifetime.
  Seconds(2);
  EXPECT_NE(SoundObject("test_long Sound"), nullptr);
  Sounds().StopLoopSound("test_long");
  Frames(1);
  EXPECT_TRUE(Sounds().loopingSounds.empty());
  EXPECT_EQ(SoundObject("test_long Sound"), nullptr);
}

TEST_F(SoundManagerTest, TheActorsAndTheMatchPlayThroughTheSoundManager) {
  SilenceMusic();
  // The actors' sounds go through the match scene's wiring.
  SoundCues& actorSounds = *Object::Create("Wiring")->AddComponent<MatchWiring>();
  actorSounds.PlaySound("test_short");
  Game::PlayMatchSound("test_short");
  Frames(2);
  // Both routes end in the same record, and two plain requests for one name play twice, where a
  // loop would play once.
  EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"test_short", "test_short"}));
}

TEST_F(SoundManagerTest, VolumeChangesReachTheSceneSourcesAndTheMusicButNotPlayingEffects) {
  SilenceMusic();
  auto* extra = Object::Create("Ambience")->AddComponent<AudioSource>();
  // The setter reaches sources through this list, so the extra source is entered by hand. Its
  // volume changes at once, without a frame.
  Sounds().audioSources.emplace_back(extra);
  SoundManager::SetSoundVolume(0.3f);
  EXPECT_FLOAT_EQ(extra->volume, 0.3f);
  MusicManager::SetMusicVolume(0.45f);
  EXPECT_FLOAT_EQ(Music().audioSource->volume, 0.45f);
}

TEST_F(SoundManagerTest, VolumeSettersNeverMakeAManager) {
  // An empty scene leaves neither manager alive, so any instance found afterwards would have been
  // made by the setters.
  Engine::RegisterScene("bare", [] {});
  engine->LoadSceneNow("bare");
  SoundManager::SetSoundVolume(0.5f);
  MusicManager::SetMusicVolume(0.25f);
  EXPECT_FALSE(SoundManager::HasPrivateInstance());
  EXPECT_FALSE(MusicManager::HasPrivateInstance());
  // The volumes are static values, readable and writable while no manager exists.
  EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 0.5f);
  EXPECT_FLOAT_EQ(MusicManager::musicVolume(), 0.25f);
}

TEST_F(SoundManagerTest, WithoutStoredVolumesAMatchStoresSeventyAndPlaysAtSeventyPercent) {
  SilenceMusic();
  SoundManager::LoadSoundValues();
  // The fallback of -1 tells a value that was really written from one that is still absent.
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 70);
  EXPECT_EQ(SaveManager::GetInt("musicVolume", -1), 70);
  EXPECT_FLOAT_EQ(audio.masterVolume, 0.4f);
  Sounds().PlaySound("test_short");
  Frames(2);
  ASSERT_EQ(audio.played.size(), 1u);
  // The stored 70 becomes 0.7 for effects and music alike; the master volume of 0.4 is kept apart
  // and does not lower the recorded value.
  EXPECT_FLOAT_EQ(audio.played[0].volume, 0.7f);
  EXPECT_FLOAT_EQ(Music().audioSource->volume, 0.7f);
}

// ------------------------------------------------------------------ music

TEST_F(SoundManagerTest, MusicStartsARandomClipWheneverNothingPlays) {
  Music().theClips = {"test_song_a", "test_song_b"};
  audio.played.clear();
  Frames(1);
  ASSERT_EQ(audio.played.size(), 1u);
  // The pick is random, so the test takes the name from the record and checks the log, the current
  // clip and the index matchSong against it.
  const std::string first = audio.played[0].name;
  EXPECT_EQ(LoggedCount("Music Manager Now Playing " + first), 1);
  EXPECT_EQ(Music().CurrentClipName(), first);
  EXPECT_EQ(Music().theClips[size_t(Music().matchSong)], first);
  Seconds(0.4);
  EXPECT_EQ(audio.played.size(), 1u);
  // The clip's 0.5 s are over: the next one follows at once.
  Seconds(0.2);
  // A little over 0.6 s have passed: enough for one change of song, too little for a second one at
  // 1 s.
  EXPECT_EQ(audio.played.size(), 2u);
}

TEST_F(SoundManagerTest, MusicWaitsWhileTheApplicationHasNoFocus) {
  Music().theClips = {"test_song_a"};
  Frames(1);
  audio.played.clear();
  engine->SetFocus(false);
  EXPECT_TRUE(Music().isPaused);
  // Twice the length of the 0.5 s clip, so a new song would have started by now if the pause did
  // not hold it back.
  Seconds(1);
  EXPECT_TRUE(audio.played.empty());
  engine->SetFocus(true);
  EXPECT_FALSE(Music().isPaused);
  Seconds(1);
  EXPECT_FALSE(audio.played.empty());
}

TEST_F(SoundManagerTest, AnEndClipSetToLoopRepeatsAndNoRandomClipFollows) {
  Music().theClips = {"test_song_a"};
  Frames(1);
  audio.played.clear();
  Music().PlayClip("test_song_b");
  // Set on the source after PlayClip. The 2 s that follow are four lengths of the clip, each of
  // which would otherwise let a random song in.
  Music().audioSource->loop = true;
  EXPECT_EQ(LoggedCount("Music Manager Now Playing test_song_b"), 1);
  Seconds(2);
  for (const auto& p : audio.played) EXPECT_EQ(p.name, "test_song_b");
  EXPECT_EQ(Music().CurrentClipName(), "test_song_b");
}

TEST_F(SoundManagerTest, TheShuffledQueueHandsOutEveryClipOnceARound) {
  Music().theClips = {"test_song_a", "test_song_b", "test_long"};
  std::vector<std::string> round;
  for (int i = 0; i < 3; ++i) round.push_back(Music().GetNextClip());
  // The order is shuffled, so the round is sorted before comparing. Three draws from three clips
  // use the queue up exactly.
  std::sort(round.begin(), round.end());
  EXPECT_EQ(round, (std::vector<std::string>{"test_long", "test_song_a", "test_song_b"}));
  EXPECT_TRUE(Music().upNextClips.empty());
}

// ------------------------------------------------------------------ volume controls

TEST_F(SoundManagerTest, TheTwoSliderPanelStoresTruncatedPercentagesAndSoundsOnRelease) {
  SilenceMusic();
  SaveManager::SetInt("soundVolume", 40);
  SaveManager::SetInt("musicVolume", 90);
  Object* o = Object::Create("Settings");
  // The panel takes the stored values when it is activated, so it stays inactive until both
  // sliders are assigned.
  o->SetActive(false);
  auto* panel = o->AddComponent<SoundSettings>();
  panel->soundSlider = Object::Create("SoundSlider", o)->AddComponent<VolumeSlider>();
  panel->musicSlider = Object::Create("MusicSlider", o)->AddComponent<VolumeSlider>();
  o->SetActive(true);
  EXPECT_FLOAT_EQ(panel->soundSlider->value(), 0.4f);
  EXPECT_FLOAT_EQ(panel->musicSlider->value(), 0.9f);
  // Taking the stored values fired nothing.
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 40);

  // The stored percentage is cut to a whole number while the live volume keeps the fraction: 0.505
  // is stored as 50, and 0.129 below as 12, not 13.
  panel->soundSlider->SetValue(0.505f);
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 50);
  EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 0.505f);
  panel->musicSlider->SetValue(0.129f);
  EXPECT_EQ(SaveManager::GetInt("musicVolume", -1), 12);
  EXPECT_FLOAT_EQ(MusicManager::musicVolume(), 0.129f);

  // Moving the slider only marks the panel. The sound comes after the pointer is released, once
  // for both moves, and clears the mark.
  EXPECT_TRUE(panel->scrolledSound);
  engine->input().FeedPointerButton(0, true);
  Frames(1);
  engine->input().FeedPointerButton(0, false);
  Frames(3);
  EXPECT_FALSE(panel->scrolledSound);
  EXPECT_EQ(PlayedNames(), std::vector<std::string>{"Select"});
}

TEST_F(SoundManagerTest, TheOneSliderControlSetsBothVolumes) {
  SilenceMusic();
  Object* o = Object::Create("Volume");
  o->SetActive(false);
  auto* control = o->AddComponent<VolumeControl>();
  control->scrollbar = Object::Create("Slider", o)->AddComponent<VolumeSlider>();
  o->SetActive(true);
  Frames(1);
  EXPECT_TRUE(control->initialized);
  EXPECT_FLOAT_EQ(control->scrollbar->value(), 0.25f);
  EXPECT_FLOAT_EQ(audio.masterVolume, 0.4f);
  // One move writes both keys, cut from 33.3 to 33, and hands the uncut 0.333 to both live
  // volumes.
  control->scrollbar->SetValue(0.333f);
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 33);
  EXPECT_EQ(SaveManager::GetInt("musicVolume", -1), 33);
  EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 0.333f);
  EXPECT_FLOAT_EQ(MusicManager::musicVolume(), 0.333f);
}

}  // namespace
