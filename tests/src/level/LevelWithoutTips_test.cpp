// The first level played with the mouse by a player who has the tutorial's tips off: it is won by
// serving the customers in time, a worker girl freed by the station hops back to her place, and under
// the skip-minigames talisman the goods windows open solved and close by themselves, while the talisman's
// clock blinks only over its last seconds.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayGlobals.h"
#include "characters/GroupBuyer.h"
#include "characters/Worker.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "level/Level.h"
#include "scene/ThinkBubble.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

constexpr float kLevelSeconds = 900.0f;
constexpr double kSeatedWithin = 120.0;  // game seconds until the first customers sit
constexpr int kWishBag = 15;

class LevelWithoutTips : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu(1, "", 1234));
    ASSERT_TRUE(Game.StartLevelWithoutTips());
  }
  // The player plays on until a customer sits with her order bubble up, untouched.
  CGroupBuyer* SeatedCustomerWithAnOrder() {
    const double end = Game.Now() + kSeatedWithin;
    while (Game.Now() < end) {
      for (CGroupBuyer* c : gLevel->vGroupsInSalon)
        if (c->ID >= 0 && c->IsSeated() && c->mBubble.nKind == kThinkOrder && !c->mBubble.bSelected)
          return c;
      if (!Player.Step()) return nullptr;
    }
    return nullptr;
  }
  CGameFixture Game;
  CScriptedPlayer Player{Game};
};

// Every customer of the first level is of one kind, and two of a kind on the one sofa cost each other a
// heart: with tips off nothing stops their hearts melting, yet a player who serves them in time wins.
TEST_F(LevelWithoutTips, TheFirstLevelIsWonByAPlayerWhoServesInTime) {
  ASSERT_EQ(gCurrentPlayer.bShowTips, 0);
  ASSERT_TRUE(Player.PlayToResults(kLevelSeconds)) << Player.Describe() << Game.ErrorText();
  EXPECT_TRUE(gLevel->GoalsReached());
  EXPECT_GE(gLevel->mGoal[1].nValue, gLevel->mGoal[1].nTarget);
  EXPECT_EQ(gCurrentPlayer.mLevelResults[0].bCompleted, 1);
}

// The girl done at the station does not jump home: she hops the last step back to her place.
TEST_F(LevelWithoutTips, AWorkerFreedByAStationHopsBackToHerPlace) {
  CWorker* girl = gLevel->pWorkers[0];
  ASSERT_NE(girl, nullptr);
  bool worked = false, freed = false, hopping = false;
  float x = 0.0f;
  // Seen on every frame the player waits through; a click's two frames are seen after it, well inside
  // the hop's 0.2 s.
  Player.mOnFrame = [&] {
    if (freed) return;
    if (girl->bBusy) worked = true;
    if (!worked || girl->bBusy) return;
    freed = true;
    hopping = girl->mJump.IsRunning();
    x = girl->mPos.x;
  };
  while (!freed && Game.Now() < kLevelSeconds) ASSERT_TRUE(Player.Step()) << Player.Describe();
  ASSERT_TRUE(freed) << Player.Describe();
  EXPECT_TRUE(hopping);
  EXPECT_LT(x, girl->mHome.x);
  EXPECT_GE(x, girl->mHome.x - 0.9f);
  ASSERT_TRUE(Game.RunUntil([girl] { return !girl->mJump.IsRunning(); }, 8));
  EXPECT_FLOAT_EQ(girl->mPos.x, girl->mHome.x);
}

// Under the skip talisman a goods wish, and a bag's, still go through their window, opened already
// solved (the dearest goods on sale for the bag): it closes by itself within a second or so without a
// click, and the heroine brings the goods. The salon is not held up.
TEST_F(LevelWithoutTips, UnderTheSkipTalismanTheGoodsWindowsCloseByThemselvesAndTheGoodsAreBrought) {
  constexpr int kOpenAtMostFrames = 48;  // a second and a half
  constexpr int kBroughtWithinFrames = 600;
  struct Case {
    int wish;
  } cases[] = {{0}, {kWishBag}};
  ASSERT_GE(gLevel->nTopGoods, 0);
  // The goods are paid when ordered: the money they bring must not end the level before they come.
  for (SLevelGoal& goal : gLevel->mGoal) goal.nTarget = std::numeric_limits<int>::max();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wish);
    CGroupBuyer* buyer = SeatedCustomerWithAnOrder();
    ASSERT_NE(buyer, nullptr) << Player.Describe();
    gSkipMinigames = 1;
    // She is happy enough to want goods, and does.
    buyer->SetHearts(buyer->nGoodsThreshold);
    const int wish[2] = {kThinkGoods, c.wish};
    buyer->mBubble.Set(wish, 0.0f, 0.0f);
    ASSERT_TRUE(Game.Frames(8));
    const kyrmath::Rect2& r = buyer->mBubble.mRect;
    Game.ClickWorld((r.left + r.right) * 0.5f, (r.top + r.bottom) * 0.5f);
    ASSERT_TRUE(buyer->mBubble.bSelected);
    const int bill = buyer->nBill;
    int open = 0, longestOpen = 0;
    for (int frame = 0; frame < kBroughtWithinFrames && buyer->nBill == bill; ++frame) {
      ASSERT_TRUE(Game.Frame());
      open = gLevel->nMinigame >= 0 ? open + 1 : 0;
      longestOpen = std::max(longestOpen, open);
    }
    EXPECT_LE(longestOpen, kOpenAtMostFrames);
    const int goods = c.wish == kWishBag ? gLevel->nTopGoods : c.wish;
    EXPECT_EQ(buyer->nBill - bill, CLevel::kGoodsPrice[goods]);
    EXPECT_EQ(buyer->mBubble.nKind, kThinkNone);
    gSkipMinigames = 0;
  }
}

// The talisman's clock is plain while the talisman has time; over its last ten seconds it swells and
// reddens with its ticks.
TEST_F(LevelWithoutTips, TheTalismanClockIsPlainUntilItsLastTenSeconds) {
  kyrgame::CStaticObject3D* clock = gLevel->objTalismanClock.pModel;
  ASSERT_NE(clock, nullptr);
  struct Case {
    float time;
    bool plain;
  } cases[] = {{0.0f, true}, {29.9f, true}, {30.05f, false}};
  gComboBonusOn = 1;
  gLevel->fTalismanDuration = 40.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    gLevel->fTalismanTime = c.time;
    gLevel->UpdatePopups(0.0f);
    EXPECT_TRUE(gLevel->objTalismanClock.bVisible);
    kyrcore::CSubMesh sub;
    ASSERT_TRUE(SUCCEEDED(clock->GetMesh().GetSubMesh(0, sub)));
    EXPECT_EQ(sub.Diffuse.y == 1.0f, c.plain);
  }
  gLevel->StopTalisman();
}

}  // namespace
