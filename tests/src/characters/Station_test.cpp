// A station through its states: a pet placed, the work clock, the pay-out, the pet handed back; wear
// and breaking, cleaning and repair, and the dryer or comb asked for at the end.
#include "characters/Station.h"

#include "base/BasePlayers.h"
#include "base/HintIds.h"
#include "base/PlayGlobals.h"
#include "base/Services.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "core/Rand.h"
#include "src/level/FakeHints.h"
#include "src/scene/LogRecorder.h"
#include "support/FreshPlayer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The HUD as the station sees it: what it was asked to show.
struct FakeHud : IHudService {
  bool AddMoneyText(const char* text, float, float, float, int) override {
    texts.push_back(text);
    return true;
  }
  void AddFlyingCoins(int amount, float, float, bool, float) override { coins += amount; }
  bool AddGoalProgress(float, float, int, int, int) override { return true; }
  std::vector<std::string> texts;
  int coins = 0;
};

constexpr float kFrame = 0.02f;

// A station of one kind with the set-up's times (15 s of work, capacity 50 or 65 with the repair
// upgrade) and a customer whose type needs one girl and never leaves litter.
class StationTest : public testing::Test {
protected:
  void SetUp() override {
    kyrcore::SRand(1);
    UseFreshPlayer();
    LevelSpeed = 1.0f;
    gShowThinkBubbles = 1;  // the wishes' clocks run only while the bubbles are shown
    gCleanTime = 3.0f;
    gFenRascheskaProb = 0.0f;
    for (int& count : gProcedureCount) count = 0;
    type.nWorkersNeeded = 1;
    type.fLitterChance = -1.0f;
    group.ID = 4;
    group.ptrType = &type;
  }
  void TearDown() override { SetHudService(nullptr); }

  void Make(int kind, bool remont = false) {
    SInitInfoStation desc;
    desc.nKind = kind;
    ASSERT_TRUE(station.InitStation(&desc));
    station.SetUpgrades(remont, false, 10, 15, 50, 65);
    station.nPlaceKind = 4;
    station.nIndex = 0;
    station.Reset();
    const kyrmath::Vec3 at(0, 20, -7);
    station.SetPosition(&at);
  }
  // One procedure from placing the pet to the end of the work.
  void Serve() {
    int task = 0;
    ASSERT_TRUE(station.PlaceAnimal(&task, &group));
    EXPECT_EQ(task, -1);
    EXPECT_EQ(station.state, CStation::kPlaced);
    ASSERT_TRUE(station.StartWork());
    Run(station.fWorkTime + kFrame);
  }
  void Run(float seconds, float speed = 1.0f) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) station.Update(kFrame * speed, nullptr);
  }

  CGroupType type;
  CGroupBuyer group;
  CStation station;
};

}  // namespace

TEST_F(StationTest, EveryKindWorksPaysAndHandsThePetBack) {
  struct Case {
    int kind;
    bool pays;  // styling and the bowl pay in their own way
  } cases[] = {{CStation::kHaircut, true}, {CStation::kMassage, true}, {CStation::kWash, true},
               {CStation::kVet, true},     {CStation::kStyle, false},  {CStation::kBowl, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    FakeHud hud;
    SetHudService(&hud);
    Make(c.kind);
    group.nBill = 0;
    int task = 0;
    ASSERT_TRUE(station.PlaceAnimal(&task, &group));
    EXPECT_EQ(group.mAnimal.nPlaceKind, 4);
    EXPECT_FALSE(station.IsFree());
    EXPECT_EQ(group.bMelting, 1);  // waiting for the girls
    ASSERT_TRUE(station.StartWork());
    EXPECT_EQ(group.bMelting, 0);  // in service
    EXPECT_FLOAT_EQ(station.fWorkTime, 15.0f);
    Run(7.5f);
    EXPECT_EQ(station.state, CStation::kWorking);
    EXPECT_NEAR(station.objClock.mTexMatrix[8], 15 * 0.03125f, 0.0313f);  // half way round the clock
    Run(7.5f + kFrame);
    EXPECT_EQ(station.state, CStation::kFree);
    EXPECT_EQ(station.pGroup, nullptr);
    EXPECT_EQ(group.mAnimal.nPlaceKind, -1);
    EXPECT_EQ(group.bMelting, 1);
    EXPECT_EQ(gProcedureCount[c.kind], 1);
    EXPECT_EQ(group.nBill, c.pays ? 10 : 0);
    EXPECT_EQ(hud.coins, c.pays ? 10 : 0);
    EXPECT_EQ(hud.texts, c.pays ? std::vector<std::string>{"+10$"} : std::vector<std::string>{});
    EXPECT_TRUE(station.IsFree());
  }
}

TEST_F(StationTest, WithoutTheHudTheBillStillGrows) {
  Make(CStation::kHaircut);
  group.nBill = 3;
  Serve();
  EXPECT_EQ(group.nBill, 13);
}

TEST_F(StationTest, HaircutBreaksAfterItsThirdProcedureOrFourthWithRepairUpgrade) {
  for (bool remont : {false, true}) {
    SCOPED_TRACE(remont);
    Make(CStation::kHaircut, remont);
    const int lasts = remont ? 4 : 3;
    for (int n = 1; n <= lasts; ++n) {
      EXPECT_FALSE(station.bNeedRemont) << "before procedure " << n;
      Serve();
    }
    EXPECT_TRUE(station.bNeedRemont);
    EXPECT_FLOAT_EQ(station.fWear, 1.0f);
    EXPECT_FALSE(station.IsFree());
    int task = 0;
    LogRecorder log;
    EXPECT_FALSE(station.PlaceAnimal(&task, &group));
    EXPECT_TRUE(log.Has("CStation::PlaceAnimal!"));
  }
}

TEST_F(StationTest, RepairTakesTwelveSecondsOfWorkOrLessWithTheTalent) {
  for (bool talent : {false, true}) {
    SCOPED_TRACE(talent);
    gCurrentPlayer.mTalentOwned[9] = talent;
    Make(CStation::kMassage);
    for (int n = 0; n < 3; ++n) Serve();
    ASSERT_TRUE(station.StartRemont());
    EXPECT_FALSE(station.StartRemont());
    const float lasts = talent ? 12.0f / 1.35f : 12.0f;
    Run(lasts * 0.5f);
    EXPECT_NEAR(station.fWear, 0.5f, 0.01f);
    Run(lasts * 0.5f - 0.1f);
    EXPECT_EQ(station.state, CStation::kRepair);
    Run(0.2f);
    EXPECT_EQ(station.state, CStation::kFree);
    EXPECT_FALSE(station.bNeedRemont);
    EXPECT_FLOAT_EQ(station.fWear, 0.0f);
  }
}

TEST_F(StationTest, CleaningLastsItsRealSecondsAtAnyLevelSpeed) {
  for (float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    LevelSpeed = speed;
    type.fLitterChance = 1.0f;
    Make(CStation::kHaircut);
    Serve();
    ASSERT_TRUE(station.bNeedClear);
    EXPECT_FALSE(station.IsFree());
    station.Update(0.0f, nullptr);
    EXPECT_TRUE(station.bubbleLitter.bVisible);
    ASSERT_TRUE(station.StartClear());
    Run(2.9f, speed);
    EXPECT_EQ(station.state, CStation::kCleaning);
    Run(0.2f, speed);
    EXPECT_EQ(station.state, CStation::kFree);
    EXPECT_FALSE(station.bNeedClear);
    EXPECT_TRUE(station.IsFree());
  }
}

TEST_F(StationTest, DryerOrCombIsAskedForAndPaysTenMoreWhenBrought) {
  struct Case {
    int kind;
    bool asks;
  } cases[] = {{CStation::kHaircut, true}, {CStation::kWash, true}, {CStation::kVet, false}};
  gCurrentPlayer.mUpgradeActive[56] = 1;  // the hair dryer
  gFenRascheskaProb = 1.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Make(c.kind);
    group.nBill = 0;
    Serve();
    ASSERT_EQ(station.state, c.asks ? CStation::kWaitFinish : CStation::kFree);
    if (!c.asks) continue;
    EXPECT_EQ(station.bubbleWish.nKind, kThinkStationNeed);
    EXPECT_EQ(station.bubbleWish.nIcon, 0);  // the dryer: the comb is not bought
    ASSERT_TRUE(station.ApplyFinish());
    Run(0.2f);
    EXPECT_EQ(station.state, CStation::kFree);
    EXPECT_EQ(group.nBill, 20);
  }
}

TEST_F(StationTest, UnansweredFinishWishReleasesThePetWithoutTheExtra) {
  gCurrentPlayer.mUpgradeActive[56] = 1;
  gFenRascheskaProb = 1.0f;
  Make(CStation::kHaircut);
  group.nBill = 0;
  Serve();
  ASSERT_EQ(station.state, CStation::kWaitFinish);
  Run(12.5f);
  EXPECT_EQ(station.state, CStation::kFree);
  EXPECT_EQ(station.pGroup, nullptr);
  EXPECT_EQ(group.nBill, 10);
}

TEST_F(StationTest, AFinishWishIsShownAfterTheSalonHidTheBubbleAndRunsOut) {
  gCurrentPlayer.mUpgradeActive[56] = 1;
  gFenRascheskaProb = 1.0f;
  Make(CStation::kHaircut);
  station.bubbleWish.bVisible = 0;  // as the salon leaves a station it freed
  Serve();
  ASSERT_EQ(station.state, CStation::kWaitFinish);
  EXPECT_TRUE(station.bubbleWish.bVisible);
  Run(12.5f);
  EXPECT_EQ(station.state, CStation::kFree);
}

// While the tutorial explains the dryer or comb wish (tips on, its hint the one on screen), the wish
// starts a third of the way through its time and at its full size, without popping in.
TEST_F(StationTest, UnderItsTutorialHintAFinishWishStartsPartWayWithoutPoppingIn) {
  struct Case {
    bool tips, hint, partWay;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  gCurrentPlayer.mUpgradeActive[56] = 1;
  gFenRascheskaProb = 1.0f;
  CFakeHints hints;
  SetHintService(&hints);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tips << c.hint);
    gCurrentPlayer.bShowTips = c.tips;
    hints.nShown = c.hint ? kHintMinigameBubble : -1;
    Make(CStation::kHaircut);
    int task = 0;
    ASSERT_TRUE(station.PlaceAnimal(&task, &group));
    ASSERT_TRUE(station.StartWork());
    while (station.state == CStation::kWorking) station.Update(kFrame, nullptr);
    ASSERT_EQ(station.state, CStation::kWaitFinish);
    const CThinkBubble& wish = station.bubbleWish;
    EXPECT_FLOAT_EQ(wish.fRatio, c.partWay ? 0.35f : 0.0f);
    EXPECT_FLOAT_EQ(wish.fTimer, c.partWay ? 0.35f * 12.0f : 0.0f);
    EXPECT_FLOAT_EQ(wish.PopScale(), c.partWay ? 1.0f : 1.5f);
  }
  SetHintService(nullptr);
}

TEST_F(StationTest, CustomerRemovedFreesTheStationAtOnce) {
  Make(CStation::kMassage);
  int task = 0;
  ASSERT_TRUE(station.PlaceAnimal(&task, &group));
  ASSERT_TRUE(station.StartWork());
  group.ID = -1;
  station.Update(kFrame, nullptr);
  EXPECT_EQ(station.state, CStation::kFree);
  EXPECT_EQ(station.pGroup, nullptr);
}

TEST_F(StationTest, WorkNeedsAPlacedPet) {
  LogRecorder log;
  Make(CStation::kHaircut);
  EXPECT_FALSE(station.StartWork());
  EXPECT_TRUE(log.Has("Can't start work"));
  EXPECT_FALSE(station.ApplyFinish());
  EXPECT_FALSE(station.StartClear());
  EXPECT_EQ(station.ReleaseAnimal(), -1);
}
