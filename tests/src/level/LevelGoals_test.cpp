// The level's goals, its clock against the medal times, the medal and rewards stored in the profile, and
// the developer's "LevelRez.txt" record.
#include "level/Level.h"

#include "base/AppPaths.h"
#include "base/BasePlayers.h"
#include "base/PlayerInfo.h"
#include "base/Services.h"
#include "characters/BuyerType.h"
#include "core/FileSystem.h"
#include "src/level/FakeHints.h"
#include "src/scene/LogRecorder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Checks how play becomes a level's result. CheckGoal measures money and hearts against two
// targets, UpdateClock advances TimeGame and returns how many medal warnings fell due,
// ComputeRewards turns the time into a medal and sums, and StoreResults puts these into the
// profile and its file. The cases work from the set-up values: 300 money, 5 hearts, gold up to 100
// s and silver up to 200 s. The clock also asks the hint service, which is a fake here.
class LevelGoals : public testing::Test {
protected:
  void SetUp() override {
    gCurrentPlayer = SPlayerInfo();
    gHeartsEarned = 0;
    mLevel.mGoal[0].nKind = 0;
    mLevel.mGoal[0].nTarget = 300;
    mLevel.mGoal[1].nKind = 1;
    mLevel.mGoal[1].nTarget = 5;
    mLevel.TimeGold = 100.0f;
    mLevel.TimeSilver = 200.0f;
    SetHintService(&mHints);
  }
  void TearDown() override {
    // The service points at a member of this fixture, so it is withdrawn before the fixture is
    // destroyed.
    SetHintService(nullptr);
    // Tests that write the record clear this switch; the test that expects no file relies on it
    // being set again.
    gLevelRezOff = 1;
  }

  CLevel mLevel;
  CFakeHints mHints;
};

TEST_F(LevelGoals, MoneyAndHeartGoalsAreReachedAtTheirTargets) {
  struct SCase {
    int goal, money, halfHearts, value;
    bool reached;
  };
  // Hearts are earned in halves and only whole ones count: 9 halves give 4, 10 give 5 and reach
  // the goal, 13 give 6. A target is reached when met exactly.
  for (SCase c : {SCase{0, 299, 0, 299, false},
                  {0, 300, 0, 300, true},
                  {0, 450, 0, 450, true},
                  {1, 0, 9, 4, false},
                  {1, 0, 10, 5, true},
                  {1, 0, 13, 6, true}}) {
    // One level serves all the cases and a reached goal is skipped, so without this the 450 case
    // would still show 300.
    mLevel.mGoal[c.goal].bReached = 0;
    mLevel.nLevelMoney = c.money;
    gHeartsEarned = c.halfHearts;
    mLevel.CheckGoal(c.goal);
    EXPECT_EQ(mLevel.mGoal[c.goal].nValue, c.value) << c.goal << " " << c.money << " " << c.halfHearts;
    EXPECT_EQ(mLevel.mGoal[c.goal].bReached != 0, c.reached) << c.goal << " " << c.money << " " << c.halfHearts;
  }
}

TEST_F(LevelGoals, AReachedGoalStaysReachedAndOtherKindsAreLeftAlone) {
  mLevel.nLevelMoney = 300;
  mLevel.CheckGoal(0);
  mLevel.nLevelMoney = 10;  // money never goes back, but a reached goal is not looked at again
  mLevel.CheckGoal(0);
  EXPECT_TRUE(mLevel.mGoal[0].bReached);
  EXPECT_EQ(mLevel.mGoal[0].nValue, 300);

  // Only kinds 0 and 1 are measured by CheckGoal; the others keep value 0 even with 100 half
  // hearts earned.
  for (int kind : {2, 3, -1}) {
    mLevel.mGoal[1] = SLevelGoal();
    mLevel.mGoal[1].nKind = kind;
    gHeartsEarned = 100;
    mLevel.CheckGoal(1);
    EXPECT_FALSE(mLevel.mGoal[1].bReached) << kind;
    EXPECT_EQ(mLevel.mGoal[1].nValue, 0) << kind;
  }
  mLevel.CheckGoal(2);  // no such goal
  mLevel.CheckGoal(-1);
}

TEST_F(LevelGoals, OnlyTheFirstGoalReachedPlaysTheGoalEffect) {
  gHeartsEarned = 10;
  // Hearts come first here, so the effect must still name them after the money goal is reached
  // too.
  mLevel.CheckGoal(1);
  EXPECT_EQ(mLevel.effectEndGoal.nGoal, CEffectEndGoal::kGoalHearts);
  mLevel.nLevelMoney = 300;
  mLevel.CheckGoal(0);
  EXPECT_TRUE(mLevel.GoalsReached());
  EXPECT_EQ(mLevel.effectEndGoal.nGoal, CEffectEndGoal::kGoalHearts);
}

TEST_F(LevelGoals, MedalBoundariesAndRewardSums) {
  mLevel.BonusGold_Money = 100;
  mLevel.BonusGold_Heart = 7;
  mLevel.BonusSilver_Money = 40;
  mLevel.BonusSilver_Heart = 3;
  struct SCase {
    float time;
    int medal, money, hearts;
  };
  // The limits belong to the better medal: 100 s is still gold, 100.01 s is silver. Sums start
  // from the goals' targets, not from money earned: gold gives 300 + 100 and 5 + 7, silver 300 +
  // 40 and 5 + 3, no medal just 300 and 5.
  for (SCase c : {SCase{0.0f, 2, 400, 12},
                  {100.0f, 2, 400, 12},
                  {100.01f, 1, 340, 8},
                  {200.0f, 1, 340, 8},
                  {200.01f, 0, 300, 5},
                  {5000.0f, 0, 300, 5}}) {
    mLevel.TimeGame = c.time;
    mLevel.ComputeRewards();
    EXPECT_EQ(mLevel.nMedal, c.medal) << c.time;
    EXPECT_EQ(mLevel.nRewardMoney, c.money) << c.time;
    EXPECT_EQ(mLevel.nRewardHearts, c.hearts) << c.time;
  }
}

// The won level is written to the profile's file at once, not only when the game ends.
TEST_F(LevelGoals, TheResultGoesIntoTheProfileAndItsFile) {
  // The path is a shared buffer that is about to be overwritten, so its text is copied first and
  // put back before the checks.
  const std::string savedAppData = gAppDataPath;
  const fs::path root = fs::path(kyrcore::GetUserDataDir()) / "LevelGoals";
  std::snprintf(gAppDataPath, sizeof gAppDataPath, "%s", root.c_str());
  gCurrentPlayer.mName = "Rita";
  gCurrentPlayer.mCurLevel = mLevel.nLevel = 3;
  gCurrentPlayer.mMaxLevel = 3;
  gCurrentPlayer.mMoney = 50;
  gCurrentPlayer.mHearts = 2;
  // Results are stored from index 0, so level 3 is entry 2.
  gCurrentPlayer.mLevelResults[2].mMedal = 2;  // an earlier gold is kept
  mLevel.BonusSilver_Money = 40;
  // 150 s lies between the two limits, which makes it silver: 300 + 40 money on top of the 50
  // held.
  mLevel.TimeGame = 150.0f;
  SPlayerInfo saved;
  {
    CBasePlayers players;
    gPlayers = &players;
    mLevel.StoreResults();
    gPlayers = nullptr;
    // A second object reads the profile from disk, which shows that StoreResults wrote the file
    // and did not just change memory.
    CBasePlayers again;
    again.Init();
    EXPECT_GE(again.FindByName("Rita", &saved), 0);
  }
  std::snprintf(gAppDataPath, sizeof gAppDataPath, "%s", savedAppData.c_str());
  fs::remove_all(root);
  EXPECT_EQ(mLevel.nMedal, 1);
  EXPECT_EQ(gCurrentPlayer.mMoney, 50 + 340);
  EXPECT_EQ(gCurrentPlayer.mHearts, 2 + 5);
  // Winning the highest level opened so far opens the next one.
  EXPECT_EQ(gCurrentPlayer.mMaxLevel, 4);
  EXPECT_EQ(gCurrentPlayer.mLevelResults[2].bCompleted, 1);
  EXPECT_EQ(gCurrentPlayer.mLevelResults[2].mMedal, 2);
  EXPECT_EQ(saved.mMoney, 50 + 340);
  EXPECT_EQ(saved.mMaxLevel, 4);
}

TEST_F(LevelGoals, EachTimeWarningSoundsOnce) {
  // Frames of one second from 90 s: gold warns at 97 s, silver at 197 s, each once.
  mLevel.TimeGame = 90.0f;
  int gold = 0, silver = 0;
  for (int frame = 0; frame < 150; ++frame) {
    // bSilverWarned is already set when the silver warning is returned, so that frame is counted
    // as silver; the gold one came 100 frames earlier, while the flag was still clear.
    const int warnings = mLevel.UpdateClock(1.0f, false);
    (mLevel.bSilverWarned ? silver : gold) += warnings;
  }
  EXPECT_EQ(gold, 1);
  EXPECT_EQ(silver, 1);
  EXPECT_FLOAT_EQ(mLevel.TimeGame, 240.0f);
}

TEST_F(LevelGoals, BothWarningsSoundOnTheFirstFrameWhenBothTimesHavePassed) {
  // Warnings come 3 s before a limit, so limits of 1 s and 2 s put both moments before zero and
  // the first frame owes both.
  mLevel.TimeGold = 1.0f;
  mLevel.TimeSilver = 2.0f;
  EXPECT_EQ(mLevel.UpdateClock(0.02f, false), 2);
  EXPECT_EQ(mLevel.UpdateClock(0.02f, false), 0);
}

TEST_F(LevelGoals, TheClockStandsUnderAHint) {
  mHints.nShown = 1;
  // 120 s would carry the clock past the gold warning at 97 s; under a hint neither the time nor
  // the warning comes.
  EXPECT_EQ(mLevel.UpdateClock(120.0f, false), 0);
  EXPECT_FLOAT_EQ(mLevel.TimeGame, 0.0f);
  mHints.Close();
  // The second argument holds the clock by itself, with no hint open.
  EXPECT_EQ(mLevel.UpdateClock(1.0f, true), 0);
  EXPECT_FLOAT_EQ(mLevel.TimeGame, 0.0f);
  mLevel.UpdateClock(1.0f, false);
  EXPECT_FLOAT_EQ(mLevel.TimeGame, 1.0f);
  SetHintService(nullptr);  // no hint manager at all: the clock runs
  mLevel.UpdateClock(1.0f, false);
  EXPECT_FLOAT_EQ(mLevel.TimeGame, 2.0f);
}

TEST_F(LevelGoals, TheDevelopersFinishFillsBothGoalsAndClosesTheHint) {
  mHints.nShown = 4;
  mLevel.CompleteGoalsForDeveloper();
  EXPECT_TRUE(mLevel.GoalsReached());
  EXPECT_EQ(mLevel.mGoal[0].nValue, 300);
  EXPECT_EQ(mLevel.mGoal[1].nValue, 5);
  EXPECT_FALSE(mHints.IsActive());
}

// Gives each test its own working folder, since the record is opened by a relative name. The
// process ID in the folder's name keeps parallel runs apart.
class LevelRez : public LevelGoals {
protected:
  void SetUp() override {
    LevelGoals::SetUp();
    mOldDir = fs::current_path();
    mDir = fs::temp_directory_path() / ("quorvale-rez-" + std::to_string(::getpid()));
    fs::create_directories(mDir);
    fs::current_path(mDir);
  }
  void TearDown() override {
    // The old folder is restored first, so that the temporary one is no longer the working folder
    // when it is removed.
    fs::current_path(mOldDir);
    fs::remove_all(mDir);
    LevelGoals::TearDown();
  }
  // A missing file reads as an empty string.
  std::string ReadRez() const {
    std::ifstream in(mDir / "LevelRez.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path mOldDir, mDir;
};

TEST_F(LevelRez, NothingIsWrittenWhileTheRecordIsOff) {
  EXPECT_FALSE(mLevel.WriteLevelRez());
  EXPECT_FALSE(fs::exists(mDir / "LevelRez.txt"));
}

TEST_F(LevelRez, RecordsAreAppendedWithTheLevelAndTheUpgrades) {
  gLevelRezOff = 0;
  gCurrentPlayer.mName = "Anna";
  gCurrentPlayer.mCurLevel = mLevel.nLevel = 2;
  gCurrentPlayer.SelectRoomUpgrades();
  gCurrentPlayer.mUpgradeActive[5] = 1;  // active but not owned
  // The record keeps whole seconds and cuts the rest: 95.7 is written as 95.
  mLevel.TimeGame = 95.7f;
  mLevel.nMedal = 2;
  mLevel.mGoal[0].nValue = 310;
  mLevel.mGoal[1].nValue = 5;
  ASSERT_TRUE(mLevel.WriteLevelRez());
  ASSERT_TRUE(mLevel.WriteLevelRez());
  const std::string text = ReadRez();
  const std::string body =
      "Player\tAnna\nLevel\t2\nTimeGame\t95\nTimeGold\t100\nTimeSilver\t200\nColor\t2\n"
      "Goal1 Value\t310\nGoal1 Goal\t300\nGoal2 Value\t5\nGoal2 Goal\t5\nUpgrades\n"
      "upgrade_strijka_1\t1 (1)\n";
  // Searching backwards from position 0 can only match there, so this asks whether the text begins
  // with the separator.
  ASSERT_EQ(text.rfind("\n-----\n", 0), 0u);
  // The date: "Www Mmm dd hh:mm:ss yyyy", then its own line feed and the record's.
  EXPECT_EQ(text.substr(7 + 24, 2), "\n\n");
  EXPECT_NE(text.find(body), std::string::npos);
  // The first number says owned, the bracketed one active, so this is the upgrade switched on
  // above without being owned.
  EXPECT_NE(text.find("upgrade_strijka_2\t0 (1)\n"), std::string::npos);
  EXPECT_NE(text.find("\n-----\n", 1), std::string::npos);  // the second record follows the first
  // An upgrade that is not active gets no line.
  EXPECT_EQ(text.find("upgrade_worker_2"), std::string::npos);
}

TEST_F(LevelRez, ARecordThatCannotBeOpenedIsReported) {
  gLevelRezOff = 0;
  fs::create_directory(mDir / "LevelRez.txt");  // a folder in the file's place: no one can append to it
  LogRecorder log;
  EXPECT_FALSE(mLevel.WriteLevelRez());
  EXPECT_TRUE(log.Has("Can't create LevelRez.txt"));
}

}  // namespace
