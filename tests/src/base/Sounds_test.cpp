/*
 * Checks the game's sound table, first the plain lookups of names and load flags, then loading,
 * stopping and releasing with a real sound system in a headless shell. The loading tests depend on
 * an order: the system is initialised, gSoundSys points to it, a search folder is added, and only
 * then are the sounds loaded. gSounds, gMusic and gSoundSys are global, so the fixture empties
 * them around each test.
 */
#include "base/Sounds.h"

#include "support/HeadlessShell.h"
#include "core/FileSystem.h"
#include "app/Game.h"
#include "core/Log.h"
#include "base/Music.h"
#include "sound/Sound.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// The index identifies a sound, not its name: 24 and 26 share one. The index just past the end
// gives an empty name.
TEST(SoundTable, NamesAndLoadFlags) {
  struct SName {
    int index;
    const char* name;
  };
  for (SName c : {SName{2, "Bonus_Combo"},
                  {8, "Click_Predmet"},
                  {24, "S_Massazh"},
                  {26, "S_Massazh"},
                  {62, "Feierverk"},
                  {63, "SX_WZ_01"},
                  {72, "BI_WZ_01"},
                  {73, "SX_WZ_02"},
                  {83, "SX_W_Hello"},
                  {94, "TO_M_Yes"},
                  {112, "BI_W_No"}}) {
    EXPECT_STREQ(GetSoundName(c.index).c_str(), c.name) << c.index;
  }
  EXPECT_TRUE(GetSoundName(kSoundCount).IsEmpty());
  // Collecting all indices with flag 1 catches an extra flag as well as a missing one.
  std::set<int> flagOne;
  for (int i = 0; i < kSoundCount; ++i)
    if (GetSoundLoadFlag(i) == 1) flagOne.insert(i);
  EXPECT_EQ(flagOne, (std::set<int>{0, 1, 7, 9, 14, 22, 50, 56}));
}

class SoundTableTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(mShell.Sound().Init(3));
    gSoundSys = &mShell.Sound();
    ClearSounds();
    // Only errors on the Core channel are kept, so an empty mErrors means no such error, not a
    // silent log.
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& entry) {
      if (entry.channel == kyrcore::LogChannel::Core && entry.level == kyrcore::LogLevel::Error)
        mErrors.push_back(entry.text);
    });
  }
  void TearDown() override {
    // The capture holds this fixture's pointer and has to go before the fixture does. Sounds and
    // music are then released while the sound system they came from still exists.
    kyrcore::SetLogCapture({});
    ReleaseSounds();
    ReleaseMusic();
    gSoundSys = nullptr;
  }

  SHeadlessShell mShell;
  std::vector<std::string> mErrors;
};

TEST_F(SoundTableTest, EveryEntryAndTrackLoadsFromTheShippedFiles) {
  mShell.Sound().AddPath("Data\\Sound");
  EXPECT_TRUE(LoadSounds());
  for (int i = 0; i < kSoundCount; ++i) EXPECT_NE(gSounds[i], nullptr) << GetSoundName(i).c_str();
  EXPECT_NE(gSounds[24], gSounds[26]);  // one file, two sounds
  EXPECT_TRUE(LoadMusic());
  for (int track = 0; track < kMusicCount; ++track) EXPECT_NE(gMusic[track], nullptr) << GetMusicFile(track);
  EXPECT_TRUE(mErrors.empty());
}

TEST_F(SoundTableTest, AMissingFileNullsOnlyItsEntry) {
  // A sound folder with every shipped file but one, searched instead of the shipped one.
  std::string folder = kyrcore::GetUserDataDir() + "/sound-missing";
  // Leftovers of an interrupted run are removed first, because create_symlink throws when the link
  // already exists. Removing the folder later deletes the links and not the shipped files.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const auto& entry : std::filesystem::directory_iterator(kyrcore::ResolvePath("Data\\Sound")))
    if (entry.path().filename() != "Hint.ogg")
      std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
  mShell.Sound().AddPath(folder.c_str());

  LoadSounds();
  // The comparison works both ways: entry 11 must be null and the others must not be. A missing
  // file therefore does not stop the loading of the entries after it.
  for (int i = 0; i < kSoundCount; ++i) EXPECT_EQ(gSounds[i] == nullptr, i == 11) << GetSoundName(i).c_str();
  EXPECT_EQ(mErrors, std::vector<std::string>{"Load sound Hint."});
  ReleaseSounds();
  std::filesystem::remove_all(folder);
}

// State 0 stands for a playing sound here. Stopping 26 while 24 plays on shows that two entries of
// one file hold separate sounds. After StopAllSounds the state is read with no update in between,
// so the stopped ones must leave 0 at once.
TEST_F(SoundTableTest, StopAllSoundsSparesItsExceptionsAndSoundsOfOneFileAreIndependent) {
  mShell.Sound().AddPath("Data\\Sound");
  LoadSounds();
  for (kyrsound::CSound* sound : gSounds) sound->PlayLoop(0, 0.0f);
  gSounds[26]->Stop(0.0f);
  EXPECT_EQ(gSounds[24]->IsState(), 0);
  EXPECT_NE(gSounds[26]->IsState(), 0);

  StopAllSounds(0.4f);
  const std::set<int> spared = {8, 47, 48, 57, 58, 59};
  for (int i = 0; i < kSoundCount; ++i)
    EXPECT_EQ(gSounds[i]->IsState() == 0, spared.count(i) == 1) << GetSoundName(i).c_str();
}

// TearDown calls ReleaseSounds again after this test, so releasing a table that is already empty
// must work too.
TEST_F(SoundTableTest, ReleaseNullsEveryEntry) {
  mShell.Sound().AddPath("Data\\Sound");
  LoadSounds();
  ReleaseSounds();
  for (kyrsound::CSound* sound : gSounds) EXPECT_EQ(sound, nullptr);
}

}  // namespace
