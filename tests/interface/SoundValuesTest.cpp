/*
 * Checks how LoadSoundValues turns stored percentages into live volumes, using real settings
 * storage in a temporary folder. Each test starts from an empty folder and from live volumes of
 * -1, so a correct result can only come from the load.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../foundation/EngineFixture.h"
#include "interface/MusicManager.h"
#include "interface/SoundManager.h"
#include "persistence/SaveManager.h"
#include "platform/AudioSource.h"
#include "platform/Files.h"
#include "platform/StoredSettings.h"

namespace {

class SoundValues : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/welko-sound-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    Files::SetDataFolder(dir);
    // Reloading after the folder change drops values read from the previous folder.
    StoredSettings::Reload();
    SaveManager::Reload();
    // Values the stored ones must replace (the fixture's fresh Session drops them afterwards).
    SoundManager::soundVolume() = -1;
    MusicManager::musicVolume() = -1;
  }
  void TearDown() override {
    SaveManager::Reload();
    StoredSettings::Reload();
    Files::SetDataFolder("");
    std::error_code ec;
    // With an error code, a failed removal does not throw out of the tear-down.
    std::filesystem::remove_all(dir, ec);
    EngineFixture::TearDown();
  }
  std::string dir;
};

TEST_F(SoundValues, MissingVolumesAreStoredAsSeventy) {
  AudioListener::SetVolume(1);
  SoundManager::LoadSoundValues();
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 70);
  EXPECT_EQ(SaveManager::GetInt("musicVolume", -1), 70);
  EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 0.7f);
  EXPECT_FLOAT_EQ(MusicManager::musicVolume(), 0.7f);
}

TEST_F(SoundValues, StoredVolumesAreHandedToThePlayers) {
  SaveManager::SetInt("soundVolume", 25);
  // Zero is a valid stored volume and must not be taken for a missing one, which would become 70.
  SaveManager::SetInt("musicVolume", 0);
  SoundManager::LoadSoundValues();
  EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 0.25f);
  EXPECT_FLOAT_EQ(MusicManager::musicVolume(), 0.f);
  EXPECT_EQ(SaveManager::GetInt("soundVolume", -1), 25);
}

}  // namespace
