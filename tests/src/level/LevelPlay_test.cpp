// The level's frame: worker girls sent to the stations that wait for them, customers arriving on the
// ready rugs, wishes greyed out while no station can take them, stations frozen under hints, and the end
// of the level once both goals are met.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/HintIds.h"
#include "base/PlayGlobals.h"
#include "base/Services.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupComing.h"
#include "characters/ManPlace.h"
#include "characters/Station.h"
#include "characters/Worker.h"
#include "core/Rand.h"
#include "src/characters/CharactersKit.h"
#include "src/level/FakeHints.h"
#include "src/scene/LogRecorder.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 32.0f;

// A bare salon: three haircut stations in play, two worker girls, the heroine on a short path.
class LevelPlay : public testing::Test {
protected:
  void SetUp() override {
    charkit::ResetBuyerTypes();
    // The level deletes the customer types it holds when it goes.
    gGroupTypes[0] = charkit::LoadShippedType(0).release();
    gCurrentPlayer = SPlayerInfo();
    gCurrentPlayer.bStationBreakSeen = 1;
    gLevelEnded = 0;
    gSellerFree = 1;
    kyrcore::SRand(3);
    for (const kyrmath::Vec2& p : {kyrmath::Vec2(0, 0), kyrmath::Vec2(5, 5)}) level.mSeller.mPath.AddPoint(&p);
    level.mSeller.Reset();
    gSeller = &level.mSeller;
    level.nWorkerCount = 2;
    for (int w = 0; w < 2; ++w) {
      level.pWorkers[w] = new CWorker;
      level.pWorkers[w]->bVisible = 1;
    }
    for (CStation& s : stations) {
      SInitInfoStation desc;
      desc.nKind = CStation::kHaircut;
      s.InitStation(&desc);
      s.nIndex = static_cast<int>(level.vStations.size());
      s.Reset();
      level.vStations.push_back(&s);
    }
    SetHintService(&hints);
  }
  void TearDown() override {
    SetHintService(nullptr);
    level.ClearDynamic();
    level.vStations.clear();
    gSeller = nullptr;
    gLevelEnded = gMeltFrozen = 0;
    gShowThinkBubbles = 1;  // the level's end hid the wish bubbles, and stopped their clocks
    charkit::ResetBuyerTypes();
  }
  // A customer whose pet waits on station s for `workers` girls.
  CGroupBuyer& PetWaitingOn(CStation& s, int workers) {
    auto* c = new CGroupBuyer;
    c->ID = static_cast<int>(level.vGroups.size());
    c->ID_type = 0;
    c->ptrType = &type;
    type.nWorkersNeeded = workers;
    level.vGroups.push_back(c);
    EXPECT_TRUE(s.PlaceAnimal(nullptr, c));
    level.qWaitWorkers.push_back(s.nIndex);
    return *c;
  }
  void Episode(const char* xml) {
    charkit::SXml doc(xml);
    auto* episode = new CGroupComing();
    ASSERT_TRUE(episode->Load(doc.root));
    level.vEpisodes.push_back(episode);
  }

  CStation stations[3];
  CGroupType type;
  CFakeHints hints;
  CLevel level;
};

TEST_F(LevelPlay, WorkerGirlsGoToTheWaitingStationsInTheirOrder) {
  PetWaitingOn(stations[0], 1);
  PetWaitingOn(stations[1], 1);
  PetWaitingOn(stations[2], 1);
  level.Update(kFrame);
  EXPECT_EQ(stations[0].state, CStation::kWorking);
  EXPECT_EQ(stations[1].state, CStation::kWorking);
  EXPECT_EQ(stations[0].nWorker[0], 0);
  EXPECT_EQ(stations[1].nWorker[0], 1);
  // No girl is left for the third: it keeps its place in the line.
  EXPECT_EQ(stations[2].state, CStation::kPlaced);
  ASSERT_EQ(level.qWaitWorkers.size(), 1u);
  EXPECT_EQ(level.qWaitWorkers.front(), 2);
}

TEST_F(LevelPlay, AStationThatNeedsMoreGirlsThanAreFreeHoldsTheFrontOfTheLine) {
  level.pWorkers[1]->bBusy = 1;
  PetWaitingOn(stations[0], 2);
  PetWaitingOn(stations[1], 1);
  level.Update(kFrame);
  EXPECT_EQ(stations[0].state, CStation::kPlaced);
  EXPECT_EQ(stations[0].nWorkersNeeded, 1);
  EXPECT_EQ(stations[1].state, CStation::kPlaced) << "waits behind the first";
  ASSERT_EQ(level.qWaitWorkers.size(), 2u);
  level.pWorkers[1]->bBusy = 0;
  level.Update(kFrame);
  EXPECT_EQ(stations[0].state, CStation::kWorking);
  EXPECT_EQ(level.qWaitWorkers.front(), 1);
}

TEST_F(LevelPlay, AWishIsGreyWhileNoStationOfItsKindIsFree) {
  CManPlace chair;
  chair.nPlaceCount = chair.nMaxBuyer = 1;
  chair.nValue = CManPlace::kChair;
  auto* c = new CGroupBuyer;
  c->ID = 0;
  c->ID_type = 0;
  c->ptrType = &type;
  level.vGroups.push_back(c);
  level.vGroupsInSalon.push_back(c);
  c->nState = CGroupBuyer::kSit;
  c->nPlaceKind = CManPlace::kChair;
  c->nHearts = c->nHeartMax = 10;
  c->nWishCount = 1;
  c->vWishes = {CStation::kHaircut};
  const int wish[2] = {kThinkProcedure, CStation::kHaircut};
  c->mBubble.Set(wish, 0.0f, 0.0f);
  c->mBubble.bVisible = 1;
  level.UpdateBlocking();
  EXPECT_FALSE(c->mBubble.bAlt);
  for (CStation& s : stations) {
    s.state = CStation::kWorking;
    s.fWorkTime = 100.0f;
  }
  level.UpdateBlocking();
  EXPECT_TRUE(c->mBubble.bAlt);
  stations[2].state = CStation::kFree;
  c->mAnimal.LeaveOwner();
  level.UpdateBlocking();
  EXPECT_TRUE(c->mBubble.bAlt) << "its pet is away";
}

TEST_F(LevelPlay, StationsStandUnderAHintButTheOneTheHeroineCleans) {
  stations[0].state = CStation::kWorking;
  stations[0].fWorkTime = 100.0f;
  stations[1].state = CStation::kCleaning;
  stations[1].fWorkTime = 100.0f;
  hints.nShown = 2;
  level.Update(kFrame);
  EXPECT_EQ(stations[0].fElapsed, 0.0f);
  EXPECT_GT(stations[1].fElapsed, 0.0f);
  EXPECT_EQ(level.TimeGame, 0.0f) << "the clock stands too";
}

// A hint box that shows what it is asked for while it is free, and remembers where.
class CShowingHints : public CFakeHints {
public:
  void ShowHintAt(int id, float x, float y, float z) override {
    if (nShown >= 0) return;
    nShown = id;
    mAt = kyrmath::Vec3(x, y, z);
  }
  kyrmath::Vec3 mAt{0, 0, 0};
};

TEST_F(LevelPlay, TheFirstBreakOfAStationShowsTheRepairTipThere) {
  CShowingHints showing;
  SetHintService(&showing);
  stations[2].mPos = kyrmath::Vec3(4.0f, 0.0f, -3.0f);
  stations[2].fWear = 1.0f;
  stations[2].CheckBreak();
  ASSERT_TRUE(stations[2].bNeedRemont);
  level.Update(kFrame);
  EXPECT_EQ(showing.nShown, kHintRemont);
  EXPECT_FLOAT_EQ(showing.mAt.x, 4.0f);
  EXPECT_FLOAT_EQ(showing.mAt.z, -3.0f);
}

TEST_F(LevelPlay, ACustomerArrivesOnEachReadyRugAndNoOtherUnlessOneIsHeldOrTheGoalsAreMet) {
  Episode("<Episode><Group Type='0' ComeStart='0' ComeDiv='1'/></Episode>");
  CManPlace queue[3];
  for (int i = 0; i < 3; ++i) {
    queue[i].nPlaceCount = queue[i].nMaxBuyer = 1;
    queue[i].nValue = CManPlace::kQueue;
    queue[i].nId = i;
    level.vQueuePlaces[i] = &queue[i];
    level.objKovrik[i].bVisible = i < 2;
    level.objKovrik[i].nState = CKovrik::kReady;
  }
  level.mGoal[0].nKind = level.mGoal[1].nKind = 0;
  level.mGoal[0].nTarget = level.mGoal[1].nTarget = 100;
  level.nHeldGroup = 7;
  level.UpdateGroups(kFrame);
  EXPECT_TRUE(level.vGroupsInSalon.empty()) << "not while a group is held";
  level.nHeldGroup = -1;
  level.UpdateGroups(kFrame);
  ASSERT_EQ(level.vGroupsInSalon.size(), 2u) << "both bought rugs at once";
  EXPECT_EQ(queue[0].pSeat[0], level.vGroupsInSalon[0]);
  EXPECT_EQ(queue[1].pSeat[0], level.vGroupsInSalon[1]);
  EXPECT_EQ(level.objKovrik[0].nState, CKovrik::kOccupied);
  EXPECT_EQ(level.objKovrik[2].nState, CKovrik::kReady) << "not bought";
  EXPECT_EQ(level.nGroupsInSalon, 2);
  // With their queue places free again, a dirty rug and a taken one still take nobody.
  level.objKovrik[0].nState = CKovrik::kDirty;
  queue[0].ClearOccupants();
  queue[1].ClearOccupants();
  level.UpdateGroups(kFrame);
  EXPECT_EQ(level.vGroups.size(), 2u) << "only a ready rug takes an arrival";
  level.objKovrik[0].nState = CKovrik::kReady;
  level.mGoal[0].bReached = level.mGoal[1].bReached = 1;
  level.UpdateGroups(kFrame);
  EXPECT_EQ(level.vGroups.size(), 2u) << "nobody comes once both goals are met";
}

TEST_F(LevelPlay, BothGoalsEndTheLevelAndSendThePetsHome) {
  CGroupBuyer& owner = PetWaitingOn(stations[0], 1);
  level.vGroupsInSalon.push_back(&owner);
  owner.mAnimal.LeaveOwner();
  level.nLevel = 1;
  level.TimeGold = 100.0f;
  level.TimeSilver = 200.0f;
  level.mGoal[0] = SLevelGoal{50, 50, 0, -1, 1};
  level.mGoal[1] = SLevelGoal{4, 4, 1, -1, 1};
  EXPECT_EQ(level.Update(kFrame), 0);
  EXPECT_EQ(level.nState, 1);
  EXPECT_EQ(level.nMedal, 2);
  EXPECT_TRUE(gLevelEnded);
  EXPECT_EQ(stations[0].pGroup, nullptr);
  EXPECT_EQ(stations[0].state, CStation::kFree);
  EXPECT_EQ(gCurrentPlayer.mLevelResults[0].bCompleted, 1);
  EXPECT_EQ(gCurrentPlayer.mLevelResults[0].mMedal, 2);
  EXPECT_EQ(gCurrentPlayer.mCurLevel, 2);
  // The salon is left standing until the end effect has played through.
  const int before = level.nRewardMoney;
  EXPECT_EQ(level.Update(kFrame), 0);
  EXPECT_EQ(level.nRewardMoney, before);
}

}  // namespace
