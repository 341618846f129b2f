// Combos and the talisman: the numbers a run of equal tasks shows, the meter the popups' stars fill, and
// the talisman a full meter sets going.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/PlayGlobals.h"
#include "base/PlayerInfo.h"
#include "base/Trophies.h"
#include "characters/Seller.h"
#include "scene/ParticleManager.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const kyrmath::Vec3 kCustomer(10.0f, 0.0f, 8.0f);

// Each test gets a fresh level, but the combo and talisman switches are globals that outlive it.
// SetUp therefore puts them into a known state and TearDown stops whatever talisman a test left
// running, so its speed does not leak into the next test.
class LevelCombo : public testing::Test {
protected:
  void SetUp() override {
    gCurrentPlayer = SPlayerInfo();
    // Talent 0 is the one that lets combos show at all; the test without popups clears it again.
    gCurrentPlayer.mTalentOwned[0] = 1;
    gComboBonusOn = gSpeedWalkOn = gSkipMinigames = 0;
    gForsageFactor = 1.45f;
  }
  void TearDown() override { mLevel.StopTalisman(); }

  // Plays level 1 with this talisman chosen.
  void Choose(int talisman) {
    // The choice has to be in the profile before OnEnterPlay, since the meter's size is checked
    // right after this call.
    gCurrentPlayer.mComboChoice = talisman;
    mLevel.nLevel = 1;
    mLevel.OnEnterPlay();
  }
  // The numbers of the popups shown by these tasks in a row.
  std::vector<int> Numbers(std::initializer_list<int> kinds) {
    std::vector<int> shown;
    for (int kind : kinds) {
      // A task without a popup leaves the list's size unchanged and is recorded as 0, as the first
      // task of each run is.
      const size_t before = mLevel.lComboPopups.size();
      mLevel.ComboStep(kind, &kCustomer);
      shown.push_back(mLevel.lComboPopups.size() > before ? mLevel.lComboPopups.back().nNumber : 0);
    }
    return shown;
  }
  // Runs the popups frame by frame until every star has reached the meter.
  void LandStars() {
    // At most 600 frames, ten seconds of play. With no popups in the list it returns after a
    // single update.
    for (int frame = 0; frame < 600; ++frame) {
      mLevel.UpdatePopups(kFrame);
      bool pending = false;
      for (const CComboPopup& popup : mLevel.lComboPopups) pending = pending || !popup.bCounted;
      if (!pending) return;
    }
    FAIL() << "the stars never landed";
  }

  CLevel mLevel;
};

TEST_F(LevelCombo, ARunOfEqualTasksShowsOneTwoFourSixEight) {
  EXPECT_EQ(Numbers({17, 17, 17, 17, 17, 17}), (std::vector<int>{0, 1, 2, 4, 6, 8}));
  // Three popups of a run of three and more count towards the combo trophy.
  EXPECT_EQ(gCurrentPlayer.mTrophyCount[kTrophySuperCombo], 3);
  // Another kind starts a new run; only the newest popup keeps its title.
  EXPECT_EQ(Numbers({5, 5, 12, 12, 12}), (std::vector<int>{0, 1, 0, 1, 2}));
  // The loop stops one short of the end to spare the newest popup. std::next needs a list that
  // isn't empty; the two runs above have left eight popups in it.
  for (auto it = mLevel.lComboPopups.begin(); std::next(it) != mLevel.lComboPopups.end(); ++it)
    EXPECT_TRUE(it->bFadingOut);
  EXPECT_EQ(mLevel.mRenderList.mObjects.size(), mLevel.lComboPopups.size());
}

TEST_F(LevelCombo, WithoutTheComboTalentNoPopupAndNoMeter) {
  gCurrentPlayer.mTalentOwned[0] = 0;
  Choose(0);
  EXPECT_EQ(Numbers({1, 1, 1, 1}), (std::vector<int>{0, 0, 0, 0}));
  // LandStars would return at once on an empty list, so five seconds are run by hand to show that
  // nothing trickles in.
  for (int frame = 0; frame < 300; ++frame) mLevel.UpdatePopups(kFrame);
  EXPECT_FLOAT_EQ(mLevel.fComboMeter, 0.0f);
}

TEST_F(LevelCombo, StarsFillTheMeterByThePopupsValue) {
  Choose(3);
  mLevel.ComboKoef_Money = 2.0f;
  Numbers({1, 1, 1});  // popups 1 and 2: values 1.1 and 1.2
  LandStars();
  EXPECT_NEAR(mLevel.fComboMeter, 2.0f * (1.1f + 1.2f), 1e-4f);
}

TEST_F(LevelCombo, WhileATalismanRunsStarsFillSeventyPercent) {
  Choose(3);
  gComboBonusOn = 1;
  // The talisman is switched on by hand with its clock at zero, so it is still running when the
  // star lands and 1.1 counts as 0.77.
  mLevel.fTalismanTime = 0.0f;
  Numbers({1, 1});
  LandStars();
  EXPECT_NEAR(mLevel.fComboMeter, 0.7f * 1.1f, 1e-4f);
}

TEST_F(LevelCombo, AFullMeterStartsTheChosenTalismanForItsTime) {
  struct SCase {
    int talisman;
    float size, duration;
    bool fast, skip;
  };
  for (SCase c :
       {SCase{0, 20.0f, 35.0f, true, false}, {4, 20.0f, 45.0f, false, false}, {8, 20.0f, 40.0f, false, true}}) {
    Choose(c.talisman);
    EXPECT_FLOAT_EQ(mLevel.fComboMeterMax, c.size);
    // Two equal tasks give one popup worth 1.1, so 19.5 becomes 20.6: the talisman starts and 0.6
    // is left in the meter.
    mLevel.fComboMeter = c.size - 0.5f;
    Numbers({9, 9});
    LandStars();
    ASSERT_TRUE(gComboBonusOn) << c.talisman;
    EXPECT_NEAR(mLevel.fComboMeter, 0.6f, 1e-4f) << c.talisman;  // the overflow stays
    EXPECT_TRUE(mLevel.objTalismanOn.bVisible);
    EXPECT_TRUE(mLevel.objTalismanClock.bVisible);
    EXPECT_TRUE(gParticleManager[PE_LEVEL_SPARKLE].bSpawn);
    EXPECT_EQ(gForsageFactor, c.fast ? 2.0f : 1.45f) << c.talisman;
    EXPECT_EQ(gSpeedWalkOn != 0, c.fast) << c.talisman;
    EXPECT_EQ(gSellerSpeedX, c.fast ? 23.0f : 17.0f) << c.talisman;
    EXPECT_EQ(gSkipMinigames != 0, c.skip) << c.talisman;
    // It runs its duration out, then the salon's pace is back.
    const int frames = static_cast<int>(c.duration / kFrame);
    // A second's margin on each side absorbs rounding and the frames already run: for 35 seconds,
    // about 2100 frames, the talisman must still be on after 2040 and off after 2160.
    for (int frame = 0; frame < frames - 60; ++frame) mLevel.UpdatePopups(kFrame);
    EXPECT_TRUE(gComboBonusOn) << c.talisman;
    for (int frame = 0; frame < 120; ++frame) mLevel.UpdatePopups(kFrame);
    EXPECT_FALSE(gComboBonusOn) << c.talisman;
    EXPECT_FALSE(gSpeedWalkOn || gSkipMinigames);
    EXPECT_FLOAT_EQ(gForsageFactor, 1.45f);
    EXPECT_FLOAT_EQ(gSellerSpeedZ, 17.0f);
    EXPECT_FALSE(gParticleManager[PE_LEVEL_SPARKLE].bSpawn);
    EXPECT_FALSE(mLevel.objTalismanOn.bVisible || mLevel.objTalismanClock.bVisible);
    mLevel.RemoveDeadPopups();
    // Forgetting the last task makes the next case's 9, 9 a new run with a single popup. Carried
    // on, the run would show two and overfill the meter.
    mLevel.nLastProcedure = -1;
  }
}

TEST_F(LevelCombo, AMeterFullAgainRestartsTheRunningTalisman) {
  Choose(1);
  gComboBonusOn = 1;
  // The clock counts up, so a restart shows as a fall from 30 to nearly zero; the bound of 5
  // leaves room for the frames the star takes to land.
  mLevel.fTalismanTime = 30.0f;
  mLevel.fComboMeter = mLevel.fComboMeterMax - 0.1f;
  Numbers({1, 1});
  LandStars();
  EXPECT_TRUE(gComboBonusOn);
  EXPECT_LT(mLevel.fTalismanTime, 5.0f);
}

TEST_F(LevelCombo, WithNoTalismanChosenAFullMeterStartsNothing) {
  Choose(-1);
  Numbers({1, 1, 1});
  LandStars();
  // The stars still count without a talisman, so the meter is truly full here and only the start
  // is missing.
  EXPECT_GE(mLevel.fComboMeter, mLevel.fComboMeterMax);
  EXPECT_FALSE(gComboBonusOn);
}

TEST_F(LevelCombo, DeadPopupsLeaveTheListAndTheRenderList) {
  Numbers({1, 1, 1});
  for (int frame = 0; frame < 1200 && !mLevel.lComboPopups.empty(); ++frame) {
    // Cleared before each update, the flag tells whether this very frame had a popup die, and the
    // removal runs only then.
    mLevel.bListDirty = 0;
    mLevel.UpdatePopups(kFrame);
    if (mLevel.bListDirty) mLevel.RemoveDeadPopups();
  }
  EXPECT_TRUE(mLevel.lComboPopups.empty());
  EXPECT_TRUE(mLevel.mRenderList.mObjects.empty());
}

TEST_F(LevelCombo, PawOkTakesTheFirstIdleBubbleThenTheFirstAgain) {
  for (int k = 0; k < CLevel::kPawOkCount; ++k) {
    const kyrmath::Vec3 at(static_cast<float>(k), 0.0f, 0.0f);
    mLevel.StartPawOk(&at);
    EXPECT_EQ(mLevel.objPawOk[k].vPos.x, at.x);
  }
  const kyrmath::Vec3 fifth(9.0f, 0.0f, 0.0f);
  // No time passes between the calls, so every bubble is still busy and the extra one takes over
  // slot 0, while slot 1 keeps its place.
  mLevel.StartPawOk(&fifth);
  EXPECT_EQ(mLevel.objPawOk[0].vPos.x, 9.0f);
  EXPECT_EQ(mLevel.objPawOk[1].vPos.x, 1.0f);
}

}  // namespace
