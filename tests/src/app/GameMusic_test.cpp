// The music sequencing, timed by the frames' clock: the main-menu jingle hands over to the interface
// music after 3.8 s, the level-start jingle to the game music after 3.4 s, and a missing track is
// silence that changes none of the timing.
#include "app/Game.h"

#include "base/GameStates.h"
#include "base/Music.h"
#include "core/ScanCodes.h"
#include "sound/Sound.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

bool Playing(int track) { return gMusic[track] && gMusic[track]->IsState() == 0; }

class GameMusicTest : public testing::Test {
protected:
  void SetUp() override {
    game.AddPlayer("Anna");
    ASSERT_TRUE(game.Start());
    for (int track = 0; track < kMusicCount; ++track) ASSERT_NE(gMusic[track], nullptr) << track;
    game.SetWindow(kStateMainMenu);
    game.SetWindow(kStateMap);
    levelStart = game.SetWindow(kStateLevelStart);
    game.SetWindow(kStateLevelPause);
  }

  // From the level-start window into level play: a covered change.
  void EnterLevelPlay() {
    game.ForceState(kStateLevelStart);
    gRequestedState = kStateLevelPlay;
    ASSERT_TRUE(game.RunUntil([] { return gCurrentState == kStateLevelPlay; }, 20));
  }

  CGameFixture game;
  CTestWindow* levelStart = nullptr;
};

TEST_F(GameMusicTest, TheMainMenuJingleHandsOverToTheInterfaceMusicAfter38Seconds) {
  EXPECT_EQ(gMusicIndex, 4);
  // 3.75 s.
  game.Frames(120);
  EXPECT_EQ(gMusicIndex, 4);
  EXPECT_FALSE(Playing(0));
  game.Frames(2);
  EXPECT_EQ(gMusicIndex, 0);
  EXPECT_EQ(gRequestedMusic, 0);
  EXPECT_TRUE(Playing(0));
}

TEST_F(GameMusicTest, LevelPlayStartsWithTheJingleAndLoopsTheGameMusic34SecondsLater) {
  game.Frames(125);
  ASSERT_TRUE(Playing(0));
  EnterLevelPlay();
  EXPECT_EQ(gMusicIndex, 3);
  EXPECT_TRUE(Playing(3));
  EXPECT_FALSE(Playing(0));
  EXPECT_FLOAT_EQ(gLevelStartTime, 0.0f);

  // 3.375 s of the jingle, then the game music.
  game.Frames(108);
  EXPECT_EQ(gMusicIndex, 3);
  game.Frames(2);
  EXPECT_EQ(gMusicIndex, 1);
  EXPECT_TRUE(Playing(1));

  // Pausing and coming back leaves the game music running.
  game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_EQ(gCurrentState, kStateLevelPause);
  gRequestedState = kStateLevelPlay;
  game.Frame();
  ASSERT_EQ(gCurrentState, kStateLevelPlay);
  EXPECT_EQ(gMusicIndex, 1);
  EXPECT_TRUE(Playing(1));
  // The jingle was not started again.
  EXPECT_GE(gLevelStartTime, 3.4f);
}

TEST_F(GameMusicTest, MissingTracksAreSilentAndKeepTheTiming) {
  for (kyrsound::CSound*& track : gMusic) {
    delete track;
    track = nullptr;
  }
  game.Frames(125);
  EXPECT_EQ(gMusicIndex, 0);
  EnterLevelPlay();
  EXPECT_EQ(gMusicIndex, 3);
  game.Frames(110);
  EXPECT_EQ(gMusicIndex, 1);
  gRequestedState = kStateMap;
  game.Frame();
  EXPECT_EQ(gMusicIndex, 0);
  gRequestedState = kStateQuit;
  EXPECT_TRUE(game.RunUntil([&] { return !game.IsRunning(); }, 30));
}

}  // namespace
