// What the game writes when it ends or leaves the options: the save file of a level left unfinished,
// the volumes and the player's name in the settings file.
#include "app/Game.h"

#include "base/BasePlayers.h"
#include "app/GameApp.h"
#include "base/GameStates.h"
#include "base/IniFile.h"
#include "support/GameFixture.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A missing or empty file and one whose size is not a multiple of four bytes all come back as an
// empty vector, so a damaged save can never match an expected list of words.
std::vector<int32_t> ReadWords(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<int32_t> words(bytes.size() / sizeof(int32_t));
  // Only whole words are copied, so stray bytes cannot run past the end of the vector: 14 bytes
  // make 3 words and 12 bytes are copied, after which the size check rejects the result.
  std::copy(bytes.begin(), bytes.begin() + words.size() * sizeof(int32_t), reinterpret_cast<char*>(words.data()));
  return bytes.size() % sizeof(int32_t) == 0 ? words : std::vector<int32_t>{};
}

// The return state matters only where the state is kStateOptions; the other rows leave it 0.
struct SQuitCase {
  int state;
  int optionsReturn;
  bool saved;
};

// Readable ctest names (the raw bytes would show the struct's padding).
void PrintTo(const SQuitCase& c, std::ostream* os) {
  *os << "state " << c.state << " return " << c.optionsReturn << (c.saved ? " saved" : " not saved");
}

class GameQuitSaveTest : public testing::TestWithParam<SQuitCase> {};

// Stop is what ends the game and triggers the save, so the state and the return state must both be
// set before it. The existence check is an ASSERT because the saved rows go on to read the file.
TEST_P(GameQuitSaveTest, OnlyALevelLeftUnfinishedWritesASaveFile) {
  CGameFixture game;
  game.AddPlayer("Anna");
  ASSERT_TRUE(game.Start());
  game.Frames(2);
  game.ForceState(GetParam().state);
  gOptionsReturnState = GetParam().optionsReturn;
  std::string path = game.Folder() + "/Save/Anna.sav";
  game.Stop();
  ASSERT_EQ(std::filesystem::exists(path), GetParam().saved);
  if (!GetParam().saved) return;
  // Its size, the word the player list started it with, and the pause menu over the level.
  EXPECT_EQ(std::filesystem::file_size(path), 12u);
  // Three words of four bytes make the leading 12. The last word is the pause menu for each saved
  // row, also for the one that quits straight from level play.
  EXPECT_EQ(ReadWords(path), (std::vector<int32_t>{12, 0, kStateLevelPause}));
}

// The two kStateOptions rows differ only in their return state, which shows that options opened
// from a paused level count as an unfinished level and options opened from the main menu do not.
INSTANTIATE_TEST_SUITE_P(States, GameQuitSaveTest,
                         testing::Values(SQuitCase{kStateLevelPlay, 0, true},
                                         SQuitCase{kStateLevelPause, 0, true},
                                         SQuitCase{kStateOptions, kStateLevelPause, true},
                                         SQuitCase{kStateOptions, kStateMainMenu, false},
                                         SQuitCase{kStateMainMenu, 0, false}, SQuitCase{kStateMap, 0, false}));

TEST(GameSave, ANullSaveFileIsAFailure) {
  CGame game;
  EXPECT_FALSE(game.WriteSave(nullptr));
}

TEST(GameSave, TheEndWritesTheVolumesAndThePlayerName) {
  CGameFixture game;
  game.AddPlayer("Anna");
  ASSERT_TRUE(game.Start());
  gSoundVolume = 0.25f;
  gMusicVolume = 0.125f;
  game.Stop();
  CIniFile ini;
  // The fallback 0.0f differs from the stored volumes, so a key that was not written fails the
  // check instead of matching by chance.
  EXPECT_FLOAT_EQ(ini.GetFloat("Game", "SoundVolume", 0.0f), 0.25f);
  EXPECT_FLOAT_EQ(ini.GetFloat("Game", "MusikVolume", 0.0f), 0.125f);
  char name[kIniTextSize];
  ini.GetString("Game", "PlayerName", name, "");
  EXPECT_STREQ(name, "Anna");
}

struct SLeaveOptionsCase {
  int returnState;
  int request;
  bool videoKeys;
};

void PrintTo(const SLeaveOptionsCase& c, std::ostream* os) {
  *os << "return " << c.returnState << " request " << c.request << (c.videoKeys ? " video keys" : "");
}

class GameLeaveOptionsTest : public testing::TestWithParam<SLeaveOptionsCase> {};

// The return state and the requested state are set separately, since the request decides where the
// game goes. The volume is expected in each row, the screen mode only where videoKeys is set.
TEST_P(GameLeaveOptionsTest, LeavingTheOptionsSavesTheVolumesAndForTheReturnAlsoTheScreenMode) {
  CGameFixture game;
  game.AddPlayer("Anna");
  ASSERT_TRUE(game.Start());
  game.SetWindow(kStateOptions);
  game.SetWindow(GetParam().request);
  game.ForceState(kStateOptions);
  gOptionsReturnState = GetParam().returnState;
  gSoundVolume = 0.375f;
  gVideo.FullScreen = 0;
  gRequestedState = GetParam().request;
  ASSERT_TRUE(game.RunUntil([] { return gCurrentState != kStateOptions; }, 20));
  CIniFile ini;
  EXPECT_FLOAT_EQ(ini.GetFloat("Game", "SoundVolume", 0.0f), 0.375f);
  // The fallback -1 tells a missing key from a stored 0, which is why FullScreen is set to 0
  // above.
  EXPECT_EQ(ini.GetInt("Video", "FullScreen", -1), GetParam().videoKeys ? 0 : -1);
}

// The second row requests a state other than its return state and still expects the screen mode;
// only the move to the options warning leaves it unwritten.
INSTANTIATE_TEST_SUITE_P(Targets, GameLeaveOptionsTest,
                         testing::Values(SLeaveOptionsCase{kStateLevelPause, kStateLevelPause, true},
                                         SLeaveOptionsCase{kStateMap, kStateMainMenu, true},
                                         SLeaveOptionsCase{kStateMainMenu, kStateOptionsWarning, false}));

}  // namespace
