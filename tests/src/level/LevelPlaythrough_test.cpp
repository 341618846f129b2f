// A new player plays whole levels with the mouse, from the level start window to the results: the
// customers arrive, are seated and served, the goals fill, the end effect plays and the result is in
// the profile.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayerInfo.h"
#include "base/PlayGlobals.h"
#include "characters/GroupBuyer.h"
#include "level/Level.h"
#include "menus/MainMenu.h"
#include "scene/ThinkBubble.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr float kLevelSeconds = 900.0f;  // far beyond any level's silver time

class LevelPlaythrough : public ::testing::Test {
protected:
  void SetUp() override {
    mOldDir = fs::current_path();
    mDir = fs::temp_directory_path() / ("quorvale-play-" + std::to_string(::getpid()));
    fs::create_directories(mDir);
    fs::current_path(mDir);  // "LevelRez.txt" goes to the working folder
    ASSERT_TRUE(Game.StartAtMainMenu(1, "", 1234));
  }
  void TearDown() override {
    Game.Stop();
    gLevelRezOff = 1;
    fs::current_path(mOldDir);
    fs::remove_all(mDir);
  }
  // Play on the main menu, then the first comics page by page, up to the first level's start window.
  void ReachFirstLevelStart() {
    ASSERT_TRUE(Game.PlayIntoFirstLevelStart()) << gCurrentState;
  }
  std::string ReadRez() const {
    std::ifstream in(mDir / "LevelRez.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  CGameFixture Game;
  CScriptedPlayer Player{Game};
  fs::path mOldDir, mDir;
};

TEST_F(LevelPlaythrough, TheFirstLevelPlaysFromItsStartToItsResults) {
  gLevelRezOff = 0;
  ReachFirstLevelStart();
  ASSERT_TRUE(Player.PlayFromLevelStart(kLevelSeconds)) << Player.Describe() << Game.ErrorText();
  EXPECT_EQ(gCurrentState, kStateStatistics);
  EXPECT_TRUE(Player.bEndEffectSeen);
  EXPECT_EQ(gLevel->nState, 1);
  EXPECT_TRUE(gLevel->GoalsReached());
  EXPECT_GE(gLevel->nLevelMoney, gLevel->mGoal[0].nTarget);
  EXPECT_GE(gLevel->mGoal[1].nValue, gLevel->mGoal[1].nTarget);
  // Everyone who left was counted, and the statistics add up.
  EXPECT_GT(gGroupsLeft, 0);
  EXPECT_EQ(gGroupsLeftPaying + gGroupsLeftAngry, gGroupsLeft);
  // The medal and the rewards are in the profile, and the next level is open.
  const SLevelResult& result = gCurrentPlayer.mLevelResults[0];
  EXPECT_EQ(result.bCompleted, 1);
  EXPECT_EQ(result.mMedal, gLevel->nMedal);
  EXPECT_EQ(gLevel->nMedal, gLevel->MedalFor(gLevel->TimeGame));
  EXPECT_GE(gLevel->nRewardMoney, gLevel->mGoal[0].nTarget);
  EXPECT_EQ(gCurrentPlayer.mCurLevel, 2);
  EXPECT_EQ(gCurrentPlayer.mMaxLevel, 2);
  const std::string rez = ReadRez();
  EXPECT_NE(rez.find("Player\tAnna\n"), std::string::npos) << rez;
  EXPECT_NE(rez.find("Level\t1\n"), std::string::npos) << rez;
  EXPECT_NE(rez.find("Color\t" + std::to_string(gLevel->nMedal) + "\n"), std::string::npos) << rez;
  EXPECT_EQ(Game.ErrorText(), "");
}

// At a person's pace each page of the first comic waits a reaction (0.6-1.4 s) before its Next is
// clicked, on top of the second the page is looked at.
TEST_F(LevelPlaythrough, AtAPersonsPaceEachClickWaitsAReactionTime) {
  constexpr double kPageSeconds = 1.0, kShortestReaction = 0.6, kLongestReaction = 1.4, kLongestTravel = 1.0;
  const kyrmath::Vec3 play = gMainMenu->GetButtonModel(CMainMenu::BUTTON_PLAY)->GetPosition();
  Game.ClickWorld(play.x, play.z);
  ASSERT_TRUE(Game.RunUntil([] { return IsComicsState(gCurrentState); }, 200));
  Player.PlayAtPersonsPace(29);
  const double start = Game.Now();
  ASSERT_TRUE(Player.ReadComic());
  const double pages = Player.nClicks, seconds = Game.Now() - start;
  ASSERT_GT(pages, 0);
  EXPECT_GE(seconds, pages * (kPageSeconds + kShortestReaction));
  EXPECT_LE(seconds, pages * (kPageSeconds + kLongestReaction) + kLongestTravel);
}

// A new player, every tip shown, reading each and reacting, moving and misclicking as a person does,
// wins the first day in two and a half to four minutes of the level clock.
TEST_F(LevelPlaythrough, AFirstTimePlayerWinsTheFirstLevelAtAPersonsPaceInsideFourMinutes) {
  constexpr float kFirstLevelShortest = 150.0f, kFirstLevelLongest = 240.0f;
  ReachFirstLevelStart();
  Player.PlayAtPersonsPace(29);
  ASSERT_TRUE(Player.PlayFromLevelStart(kFirstLevelLongest)) << Player.Describe() << Game.ErrorText();
  EXPECT_TRUE(gLevel->GoalsReached());
  EXPECT_GE(gLevel->TimeGame, kFirstLevelShortest) << "faster than a person";
  EXPECT_GT(Player.nHintsClosed, 0);
  EXPECT_GT(Player.nWrongClicks, 0);
  EXPECT_EQ(Game.ErrorText(), "");
}

TEST_F(LevelPlaythrough, AFreshPlayerPlaysTheFirstFiveLevelsInARowBuyingNothing) {
  ReachFirstLevelStart();
  for (int level = 1; level <= 5; ++level) {
    ASSERT_EQ(gCurrentPlayer.mCurLevel, level);
    ASSERT_TRUE(Player.PlayFromLevelStart(kLevelSeconds))
        << "level " << level << ": " << Player.Describe() << Game.ErrorText();
    EXPECT_EQ(gCurrentPlayer.mLevelResults[level - 1].bCompleted, 1) << level;
    // The results window is not the player's road: the next level is asked for as the map would.
    gRequestedState = kStateLoadLevel;
  }
  EXPECT_EQ(gCurrentPlayer.mCurLevel, 6);
  EXPECT_EQ(Game.ErrorText(), "");
}

}  // namespace
