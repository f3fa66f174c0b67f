/*
 * Runs LoadSoundValues on a temporary data folder and captures the volumes it hands to two
 * replaceable callbacks. The stores are reloaded after the folder changes, so values from
 * elsewhere do not count.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "foundation/Helpers.h"
#include "persistence/SaveManager.h"
#include "platform/AudioSource.h"
#include "platform/Files.h"
#include "platform/StoredSettings.h"

namespace {

class SoundValues : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // mkdtemp writes the final name into this buffer, so it has to be a writable array.
    char pattern[] = "/tmp/welko-sound-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    Files::SetDataFolder(dir);
    StoredSettings::Reload();
    SaveManager::Reload();
    Helpers::setSoundVolume = [this](float v) { sound = v; };
    Helpers::setMusicVolume = [this](float v) { music = v; };
  }
  void TearDown() override {
    // The callbacks hold this and are static, so they have to be dropped before the fixture dies.
    Helpers::setSoundVolume = nullptr;
    Helpers::setMusicVolume = nullptr;
    SaveManager::Reload();
    StoredSettings::Reload();
    Files::SetDataFolder("");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    EngineFixture::TearDown();
  }
  std::string dir;
  // No volume is negative, so -1 means that the callback has not run.
  float sound = -1, music = -1;
};

TEST_F(SoundValues, MissingVolumesAreStoredAsSeventy) {
  AudioListener::SetVolume(1);
  Helpers::LoadSoundValues();
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 70);
  EXPECT_EQ(SaveManager::GetInt("musicVolume", -1), 70);
  EXPECT_FLOAT_EQ(sound, 0.7f);
  EXPECT_FLOAT_EQ(music, 0.7f);
}

TEST_F(SoundValues, StoredVolumesAreHandedToThePlayers) {
  SaveManager::SetInt("soundVolume", 25);
  // A stored 0 counts as a volume and is not replaced by 70.
  SaveManager::SetInt("musicVolume", 0);
  Helpers::LoadSoundValues();
  EXPECT_FLOAT_EQ(sound, 0.25f);
  EXPECT_FLOAT_EQ(music, 0.f);
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 25);
}

}  // namespace
