// The heroine's tasks as the level carries them out, and the salon's mouse: what a click picks and
// where it sends her.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "base/SellerAction.h"
#include "base/Services.h"
#include "characters/BuyerType.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "characters/ManPlace.h"
#include "characters/Seller.h"
#include "characters/Station.h"
#include "characters/StyleStation.h"
#include "characters/VetStation.h"
#include "base/Sounds.h"
#include "scene/CoffeePot.h"
#include "scene/PawOkBubble.h"
#include "sound/Sound.h"
#include "src/scene/LogRecorder.h"
#include "support/HeadlessShell.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct FakeHud : IHudService {
  bool AddMoneyText(const char*, float, float, float, int) override { return true; }
  void AddFlyingCoins(int amount, float, float, bool, float) override { coins += amount; }
  bool AddGoalProgress(float, float, int, int, int) override { return true; }
  int PickClick(const kyrmath::Vec3&) override { return element; }
  int coins = 0;
  int element = -1;
};

// The station minigame windows: they open or refuse as the test says.
struct FakeMinigames : IMinigameService {
  bool Show(int kind, int, int) override {
    shown.push_back(kind);
    return opens;
  }
  bool Update(float) override { return ended; }
  SMinigameOutcome Outcome() const override { return outcome; }
  void Hide() override { ++hides; }
  void Render() override {}
  void ReInit() override {}
  void SetShopGoods(const int*, int) override {}
  bool opens = true;
  bool ended = false;
  SMinigameOutcome outcome;
  int hides = 0;
  std::vector<int> shown;
};

int Bubble(CThinkBubble& b, int kind, int icon) {
  const int kindIcon[2] = {kind, icon};
  b.Set(kindIcon, 0.0f, 0.0f);
  return kind;
}

// A salon of four waypoints, the heroine standing on waypoint 0, three seated customers and two
// haircut stations.
class LevelTasks : public testing::Test {
protected:
  void SetUp() override {
    gCurrentPlayer = SPlayerInfo();
    gSellerFree = 1;
    gSkipMinigames = 0;
    gSellerSpeedX = gSellerSpeedZ = 17.0f;
    gMouseWorld = kyrmath::Vec3(100, 0, -100);  // away from every model: only hovered bubbles are hit
    for (const kyrmath::Vec2& p :
         {kyrmath::Vec2(0, 0), kyrmath::Vec2(5, 5), kyrmath::Vec2(10, 0), kyrmath::Vec2(-5, 3)})
      seller.mPath.AddPoint(&p);
    seller.Reset();
    seller.SetPosition(0.0f, 0.0f);
    gSeller = &seller;
    for (int id = 0; id < 3; ++id) {
      auto* c = new CGroupBuyer;
      c->ID = id;
      c->ID_type = 0;
      c->ptrType = &type;
      c->nPathPoint = 0;
      c->nState = CGroupBuyer::kSit;
      level.vGroups.push_back(c);
      level.vGroupsInSalon.push_back(c);
    }
    for (auto& s : stations) {
      SInitInfoStation desc;
      desc.nKind = CStation::kHaircut;
      s.InitStation(&desc);
      s.nIndex = static_cast<int>(level.vStations.size());
      s.nPathPoint = 2;
      s.Reset();
      level.vStations.push_back(&s);
    }
    level.objTV.bShow = 0;  // not bought
    SetHudService(&hud);
    SetMinigameService(&minigames);
  }
  void TearDown() override {
    SetHudService(nullptr);
    SetMinigameService(nullptr);
    gSeller = nullptr;
    gSkipMinigames = 0;
  }

  CGroupBuyer& Customer(int id) { return *level.vGroups[id]; }
  // The heroine has arrived with this task.
  void Arrive(int task, int target) {
    seller.nTask = task;
    seller.nTarget = target;
    level.ExecuteSellerTask(0.0f);
  }

  CGroupType type;
  CSeller seller;
  CStation stations[2];
  CLevel level;
  FakeHud hud;
  FakeMinigames minigames;
};

}  // namespace

TEST_F(LevelTasks, GoodsAreGivenOnlyWhenTheHandHoldsTheWishedItem) {
  struct Case {
    int held;  // goods id in hand 0
    int bill;
    int sold;
    bool wishKept;
  } cases[] = {{3, 35, 1, false}, {4, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    CGroupBuyer& buyer = Customer(0);
    buyer.nBill = 0;
    level.nGoodsSold[3] = 0;
    Bubble(buyer.mBubble, kThinkGoods, 3);
    seller.mHand[0] = {TASK_TAKE_GOODS, c.held};
    seller.mHand[1] = {-1, -1};
    Arrive(TASK_GIVE_GOODS, 0);
    EXPECT_EQ(buyer.nBill, c.bill);
    EXPECT_EQ(level.nGoodsSold[3], c.sold);
    EXPECT_EQ(buyer.mBubble.nKind == kThinkGoods, c.wishKept);
    EXPECT_EQ(seller.nTask, -1);
  }
}

TEST_F(LevelTasks, CustomerTasksChangeTheirState) {
  struct Case {
    int task;
    int bubble;
    int state;
  } cases[] = {{TASK_TAKE_MONEY, kThinkPayment, CGroupBuyer::kPay},
               {TASK_TAKE_ORDER, kThinkOrder, CGroupBuyer::kRead}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.task);
    CGroupBuyer& buyer = Customer(1);
    buyer.nState = CGroupBuyer::kSit;
    Bubble(buyer.mBubble, c.bubble, -1);
    Arrive(c.task, 1);
    EXPECT_EQ(buyer.nState, c.state);
    EXPECT_EQ(buyer.mBubble.nKind, kThinkNone);
  }
}

// A window that does not open makes the goods order pay and queue the goods; an open window takes the
// order over and nothing is paid yet. Skipped minigames still open these two windows (already solved).
TEST_F(LevelTasks, GoodsOrderPaysDirectlyWhenNoWindowOpens) {
  struct Case {
    bool skip;
    bool opens;
    int topGoods;
    int wish;
    int coins;
    int minigame;
  } cases[] = {
      {true, true, 9, 2, 0, 1},    {false, false, 9, 2, 25, -1}, {false, true, 9, 2, 0, 1},
      {true, true, 9, 15, 0, 5},   {false, false, 9, 15, 75, -1},  // the bag becomes the dearest goods on sale
      {false, false, -1, 15, 0, -1},  // and with nothing on sale there is nothing to hand over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skip << c.opens << c.wish << c.topGoods);
    gSkipMinigames = c.skip;
    minigames.opens = c.opens;
    gSellerFree = 1;
    level.nMinigame = -1;
    level.nTopGoods = c.topGoods;
    hud.coins = 0;
    seller.mActions.clear();
    CGroupBuyer& buyer = Customer(2);
    buyer.bGoodsOrdered = 0;
    Bubble(buyer.mBubble, kThinkGoods, c.wish);
    Arrive(TASK_GOODS_ORDER, 2);
    EXPECT_EQ(hud.coins, c.coins);
    EXPECT_EQ(level.nMinigame, c.minigame);
    EXPECT_EQ(buyer.bGoodsOrdered, c.coins > 0 ? 1 : 0);
    EXPECT_EQ(seller.mActions.size(), c.coins > 0 ? 1u : 0u);
  }
}

// What an ended goods minigame gives its customer: a find or a chosen tag sells the goods (paid now,
// brought by the heroine); giving up lets the wish bubble go and its clock run again.
TEST_F(LevelTasks, AnEndedGoodsMinigameSellsWhatWasFoundOrChosen) {
  struct Case {
    int kind;
    int value;
    int goods;  // sold, -1 none
  } cases[] = {{1, 1, 2}, {1, 0, -1}, {5, 9, 9}, {5, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.value);
    hud.coins = 0;
    seller.mActions.clear();
    CGroupBuyer& buyer = Customer(2);
    buyer.bGoodsOrdered = 0;
    Bubble(buyer.mBubble, kThinkGoods, c.kind == 5 ? 15 : 2);
    buyer.mBubble.Select(true);
    level.nMinigameGroup = 2;
    SMinigameOutcome outcome;
    outcome.nValue = c.value;
    level.PayMinigame(c.kind, outcome);
    EXPECT_EQ(hud.coins, c.goods >= 0 ? CLevel::kGoodsPrice[c.goods] : 0);
    EXPECT_EQ(buyer.bGoodsOrdered, c.goods >= 0 ? 1 : 0);
    ASSERT_EQ(seller.mActions.size(), c.goods >= 0 ? 1u : 0u);
    if (c.goods >= 0) {
      EXPECT_EQ(seller.mActions.front().itemId, c.goods);
      EXPECT_EQ(buyer.mBubble.nIcon, c.goods);
    } else {
      EXPECT_EQ(buyer.mBubble.bSelected, 0);
      EXPECT_EQ(buyer.mBubble.bPaused, 0);
    }
  }
}

TEST_F(LevelTasks, CoffeeGivesOneHalfHeartMoreThanTheRightPicksAndTheCombPaysItsCoinsOnTheBill) {
  for (int right : {0, 3}) {
    CGroupBuyer& buyer = Customer(0);
    buyer.nHeartMax = 10;
    buyer.nHearts = 2;
    Bubble(buyer.mBubble, kThinkProcedure, CStation::kHaircut);
    level.nMinigameGroup = 0;
    SMinigameOutcome outcome;
    outcome.nValue = right;
    level.PayMinigame(6, outcome);
    EXPECT_EQ(buyer.nHearts, 2 + right + 1) << right;
    EXPECT_EQ(buyer.nState, CGroupBuyer::kDrink);
  }
  CGroupBuyer& owner = Customer(1);
  owner.nBill = 10;
  stations[0].pGroup = &owner;
  level.nMinigameGroup = 1;
  level.nMinigameStation = 0;
  hud.coins = 0;
  SMinigameOutcome coins;
  coins.nMoney = 25;
  level.PayMinigame(3, coins);
  EXPECT_EQ(owner.nBill, 35);
  EXPECT_EQ(hud.coins, 25);
}

// The styling without its window (skipped by the talisman, or a window that does not open): Lena starts
// on the pet at once and the fixed price is paid. With the window open nothing is paid before it ends,
// and a station that refuses the pet pays nothing.
TEST_F(LevelTasks, StylingWithoutItsWindowStartsLenaAndPaysOnlyForWorkBegun) {
  struct Case {
    bool skip, opens, talent, refuses;
    int coins, state, minigame;
  } cases[] = {
      {true, true, false, false, 25, CStation::kWorking, -1},  {true, true, true, false, 30, CStation::kWorking, -1},
      {false, false, false, false, 25, CStation::kWorking, -1}, {false, true, false, false, 0, CStation::kPlaced, 4},
      {false, false, false, true, 0, CStation::kFree, -1},
  };
  CStyleStation& style = level.mStationSty;
  SInitInfoStation desc;
  desc.nKind = CStation::kStyle;
  style.InitStation(&desc);
  style.pLena = &level.mLena;
  style.nIndex = 0;
  style.nPathPoint = 2;
  level.vStations = {&style};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skip << c.opens << c.talent << c.refuses);
    gSkipMinigames = c.skip;
    gCurrentPlayer.mTalentOwned[15] = c.talent;  // the styling talent
    minigames.opens = c.opens;
    minigames.shown.clear();
    level.nMinigame = -1;
    gSellerFree = 1;
    hud.coins = 0;
    style.Reset();
    style.bNeedClear = c.refuses;  // litter on it: no pet is placed
    level.mLena.SetState(CLena::kStay);
    seller.pGroup = &Customer(0);
    LogRecorder log;
    Arrive(TASK_PUT_ON_STYLE_STATION, 0);
    EXPECT_FALSE(log.Has("Can't start work"));  // no work is asked of a station that refused the pet
    EXPECT_EQ(hud.coins, c.coins);
    EXPECT_EQ(style.state, c.state);
    EXPECT_EQ(level.nMinigame, c.minigame);
    EXPECT_EQ(level.mLena.GetState() == CLena::kWork, c.state == CStation::kWorking);
    EXPECT_EQ(seller.pGroup == nullptr, !c.refuses);
    if (c.coins > 0) {
      EXPECT_EQ(style.nPrice, c.coins);
    }
  }
  level.vStations.clear();
}

TEST_F(LevelTasks, APetPickUpForACustomerWhoLeftDropsTheStationWalk) {
  CStation& s = stations[0];
  s.bTaskQueued = 1;
  level.nKindCounter[CStation::kHaircut] = 1;
  SSellerAction walk;
  walk.task = TASK_PUT_ON_STATION;
  walk.target = 0;
  walk.destPoint = 2;
  seller.mActions.push_back(walk);
  Customer(0).nState = CGroupBuyer::kLeaveAngry;
  Arrive(TASK_TAKE_ANIMAL, 0);
  EXPECT_TRUE(seller.mActions.empty());
  EXPECT_EQ(s.bTaskQueued, 0);
  EXPECT_EQ(level.nKindCounter[CStation::kHaircut], 0);
  EXPECT_EQ(seller.pGroup, nullptr);
}

TEST_F(LevelTasks, APetPickUpWithNothingQueuedReportsTheEmptyTask) {
  LogRecorder log;
  Arrive(TASK_TAKE_ANIMAL, 7);  // no such customer
  EXPECT_TRUE(log.Has("Task empty"));
}

TEST_F(LevelTasks, AMinigameTaskWaitsWhileAGroupOrACupIsHeld) {
  CCoffeePot pot;
  level.pCoffeePot = &pot;
  for (int busy = 0; busy < 2; ++busy) {
    SCOPED_TRACE(busy);
    level.nHeldGroup = busy == 0 ? 1 : -1;
    pot.bTaken = busy == 1;
    Bubble(Customer(0).mBubble, kThinkGoods, 2);
    seller.nTask = TASK_GOODS_ORDER;
    seller.nTarget = 0;
    level.ExecuteSellerTask(0.0f);
    EXPECT_EQ(seller.nTask, TASK_GOODS_ORDER);
    level.nHeldGroup = -1;
    pot.bTaken = 0;
    level.ExecuteSellerTask(0.0f);
    EXPECT_EQ(seller.nTask, -1);
    level.nMinigame = -1;
    gSellerFree = 1;
  }
  level.pCoffeePot = nullptr;
}

// Two haircut stations: the first two procedure clicks send pets to each in turn, the third waits
// until one of the pets is placed.
TEST_F(LevelTasks, ProcedureClicksReserveStationsOfTheirKindInOrder) {
  for (int id = 0; id < 3; ++id) {
    Bubble(Customer(id).mBubble, kThinkProcedure, CStation::kHaircut);
    level.mPick = {0.0f, 0, id, 1, 0};
    level.ClickPick();
  }
  ASSERT_EQ(seller.mActions.size(), 2u);
  EXPECT_EQ(seller.mActions.front().target, 0);
  EXPECT_EQ(seller.mActions.back().target, 1);
  EXPECT_EQ(seller.mActions.back().itemKind, TASK_TAKE_ANIMAL);
  EXPECT_EQ(seller.mActions.back().itemId, 1);
  EXPECT_EQ(level.nKindCounter[CStation::kHaircut], 2);
  EXPECT_TRUE(stations[0].bTaskQueued && stations[1].bTaskQueued);
  EXPECT_TRUE(Customer(0).mBubble.bSelected && Customer(1).mBubble.bSelected);
  EXPECT_FALSE(Customer(2).mBubble.bSelected);
}

TEST_F(LevelTasks, ANegativeReservationIsLoggedAndReset) {
  LogRecorder log;
  level.nKindCounter[CStation::kHaircut] = -1;
  Bubble(Customer(0).mBubble, kThinkProcedure, CStation::kHaircut);
  level.mPick = {0.0f, 0, 0, 1, 0};
  level.ClickPick();
  EXPECT_TRUE(log.Has("ClickProcedure < 0"));
  EXPECT_EQ(level.nKindCounter[CStation::kHaircut], 1);
  EXPECT_EQ(seller.mActions.front().target, 0);
}

// The mouse picks the deepest thing under it; the HUD's pick area comes first.
TEST_F(LevelTasks, ThePickIsTheDeepestHitAndTheHudComesFirst) {
  Bubble(Customer(0).mBubble, kThinkOrder, -1);
  Bubble(Customer(1).mBubble, kThinkOrder, -1);
  Customer(0).mPos.y = 20.0f;
  Customer(1).mPos.y = 25.0f;
  Customer(0).mBubble.bHover = Customer(1).mBubble.bHover = 1;
  Bubble(stations[0].bubbleWish, kThinkStationNeed, 0);
  stations[0].bubbleWish.mRect = kyrmath::Rect2(99, -101, 101, -99);  // under the mouse
  struct Case {
    float stationDepth;
    int hudElement;
    int kind;
    int target;
  } cases[] = {{10.0f, -1, 0, 1}, {30.0f, -1, 4, 0}, {30.0f, 2, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stationDepth);
    stations[0].bubbleWish.mPos.y = c.stationDepth;
    hud.element = c.hudElement;
    level.ProcessInput(false, false);
    EXPECT_EQ(level.mPick.kind, c.kind);
    EXPECT_EQ(level.mPick.target, c.target);
  }
  SetHudService(nullptr);
  hud.element = -1;
  level.ProcessInput(false, false);
  EXPECT_EQ(level.mPick.kind, -1);  // no HUD, nothing picked
}

TEST_F(LevelTasks, ACustomerWhoseWishIsTakenIsNotPicked) {
  Bubble(Customer(0).mBubble, kThinkOrder, -1);
  Customer(0).mBubble.bHover = 1;
  Customer(0).mBubble.bSelected = 1;
  level.ProcessInput(true, false);
  EXPECT_EQ(level.mPick.kind, -1);
  EXPECT_EQ(level.mPick.refused, 1);
  EXPECT_TRUE(seller.mActions.empty());
}

// A held group over a free armchair is seated on a left click and waits for its order; a right click,
// or a click over no chair, puts it back on its queue place.
TEST_F(LevelTasks, AHeldGroupIsSeatedOnAChairOrReturnsToItsQueuePlace) {
  struct Case {
    bool left;
    float x;  // where the group is dragged
    int state;
    int seated;
  } cases[] = {{true, 0.0f, CGroupBuyer::kSit, 1},
               {false, 0.0f, CGroupBuyer::kQueue, 0},
               {true, 40.0f, CGroupBuyer::kQueue, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " " << c.x);
    CManPlace queue, armchair;
    queue.nPlaceCount = queue.nMaxBuyer = 1;
    queue.nValue = CManPlace::kQueue;
    queue.nId = 0;
    const kyrmath::Vec3 queueAt(-20, 10, -5);
    queue.SetPosition(&queueAt);
    armchair.nPlaceCount = armchair.nMaxBuyer = 1;
    armchair.nValue = CManPlace::kChair;
    armchair.mRect = kyrmath::Rect2(-1, -1, 1, 1);
    level.vQueuePlaces[0] = &queue;
    level.vChairs = {&armchair};
    level.nSeatedByDrag = 0;
    CGroupBuyer& g = Customer(0);
    g.mBubble.Reset();
    g.nPlaceKind = g.nPlaceId = -1;
    ASSERT_TRUE(queue.TakeSeat(&g));
    g.nState = CGroupBuyer::kHeld;
    level.nHeldGroup = 0;
    g.mRect = kyrmath::Rect2(c.x - 1, -1, c.x + 1, 1);
    level.ProcessInput(false, false);
    EXPECT_EQ(armchair.bHighlight, c.x == 0.0f);
    EXPECT_EQ(level.nHeldGroup, 0);  // still held without a click
    level.ProcessInput(c.left, !c.left);
    EXPECT_EQ(level.nHeldGroup, -1);
    EXPECT_EQ(g.nState, c.state);
    EXPECT_EQ(armchair.pSeat[0] == &g, c.seated == 1);
    EXPECT_EQ(level.nSeatedByDrag, c.seated);
    EXPECT_EQ(g.mBubble.nKind, c.seated ? kThinkOrder : kThinkNone);
    EXPECT_EQ(queue.pSeat[0] == &g, c.seated == 0);
    level.vQueuePlaces[0] = nullptr;
    level.vChairs.clear();
  }
}

// The cup goes to the customer clicked (served at once with no coffee window) and back on the machine
// on any other click.
TEST_F(LevelTasks, TheCupInHandIsGivenToACustomerOrPutBack) {
  struct Case {
    bool left;
    bool onCustomer;
    int state;
    bool backOnMachine;
  } cases[] = {{true, true, CGroupBuyer::kDrink, false},
               {true, false, CGroupBuyer::kSit, true},
               {false, true, CGroupBuyer::kSit, true}};
  minigames.opens = false;  // no coffee window
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << c.onCustomer);
    CCoffeePot pot;
    pot.bReady = pot.bTaken = 1;
    level.pCoffeePot = &pot;
    CGroupBuyer& buyer = Customer(0);
    buyer.nState = CGroupBuyer::kSit;
    buyer.nHeartMax = 10;
    buyer.nHearts = 2;
    Bubble(buyer.mBubble, kThinkOrder, -1);
    buyer.mBubble.bSelected = 1;  // a cup is given even while her order is being taken
    buyer.mBubble.bHover = c.onCustomer;
    level.ProcessInput(c.left, !c.left);
    EXPECT_EQ(buyer.nState, c.state);
    EXPECT_EQ(buyer.nHearts, c.state == CGroupBuyer::kDrink ? 6 : 2);
    EXPECT_EQ(pot.bTaken, 0);
    EXPECT_EQ(pot.bReady, c.backOnMachine ? 1 : 0);
    level.pCoffeePot = nullptr;
  }
}

// A cup given while the skip talisman runs, or with no coffee window, is drunk at once: the customer is
// pleased (the paw-OK thought over her bubble, her "Yes"). With the window open she waits for its end.
TEST_F(LevelTasks, ACupServedWithoutTheCoffeeWindowPleasesTheCustomerAtOnce) {
  SHeadlessShell shell;
  ASSERT_TRUE(shell.Sound().Init(3));
  shell.Sound().AddPath("Data\\Sound");
  kyrsound::CSound yes(0, 0);
  ASSERT_EQ(shell.Sound().LoadSound("SX_W_Yes.ogg", yes, 0), 1);
  gSounds[kSoundTypeYes] = &yes;
  struct Case {
    bool skip, opens;
    bool served;  // at once, without the window
  } cases[] = {{true, true, true}, {false, false, true}, {false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skip << c.opens);
    gSkipMinigames = c.skip;
    minigames.opens = c.opens;
    minigames.shown.clear();
    level.nMinigame = -1;
    gSellerFree = 1;
    yes.Stop(0.0f);
    for (CPawOkBubble& paw : level.objPawOk) paw.bVisible = 0;
    CCoffeePot pot;
    pot.bReady = pot.bTaken = 1;
    level.pCoffeePot = &pot;
    CGroupBuyer& buyer = Customer(0);
    buyer.nState = CGroupBuyer::kSit;
    buyer.nHeartMax = 10;
    buyer.nHearts = 2;
    Bubble(buyer.mBubble, kThinkProcedure, CStation::kHaircut);
    buyer.mBubble.mPos = kyrmath::Vec3(3.0f, 30.0f, 4.0f);
    buyer.mBubble.bHover = 1;
    level.ProcessInput(true, false);
    EXPECT_EQ(minigames.shown.empty(), c.skip);  // the talisman does not even ask for the window
    EXPECT_EQ(level.nMinigame, c.served ? -1 : 6);
    EXPECT_EQ(buyer.nState, c.served ? CGroupBuyer::kDrink : CGroupBuyer::kSit);
    EXPECT_EQ(buyer.nHearts, c.served ? 6 : 2);
    EXPECT_EQ(level.objPawOk[0].bVisible, c.served ? 1 : 0);
    if (c.served) {
      const kyrmath::Vec3 paw = level.objPawOk[0].vPos;
      EXPECT_FLOAT_EQ(paw.x, 3.0f);
      EXPECT_FLOAT_EQ(paw.y, 30.032f);
      EXPECT_FLOAT_EQ(paw.z, 5.0f);
    }
    EXPECT_EQ(yes.IsState() == 0, c.served);
    level.pCoffeePot = nullptr;
  }
  gSounds[kSoundTypeYes] = nullptr;
}

TEST_F(LevelTasks, ServingAnotherCustomerFirstSendsTheWaitingRichCustomerAway) {
  CGroupBuyer& rich = Customer(1);
  rich.ID_type = 9;
  rich.bRichWaiting = 1;
  gRichSeated = {&rich};
  Bubble(Customer(0).mBubble, kThinkOrder, -1);
  level.mPick = {0.0f, 0, 0, 1, 0};
  level.ClickPick();
  EXPECT_EQ(seller.mActions.size(), 1u);
  EXPECT_EQ(rich.nState, CGroupBuyer::kLeaveAngry);
  EXPECT_TRUE(gRichSeated.empty());
}

// The TV makes one seated customer want goods, two when more than three are seated.
TEST_F(LevelTasks, TheTVMakesOneOrTwoSeatedCustomersWishGoods) {
  gCurrentPlayer.bShowTips = 0;
  const bool bags = PaketEnable;
  const SBuyerType first = gBuyerTypes[0];
  PaketEnable = false;
  gBuyerTypes[0] = SBuyerType();
  gBuyerTypes[0].goodsWeights[4] = gBuyerTypes[0].goodsTotal = 1;
  for (int extra = 3; extra < 5; ++extra) {
    auto* c = new CGroupBuyer;
    c->ID = extra;
    c->ID_type = 0;
    c->ptrType = &type;
    c->nState = CGroupBuyer::kRead;
    level.vGroups.push_back(c);
  }
  struct Case {
    size_t seated;
    int wishing;
  } cases[] = {{1, 1}, {3, 1}, {4, 2}, {5, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seated);
    level.vGroupsInSalon.assign(level.vGroups.begin(), level.vGroups.begin() + static_cast<long>(c.seated));
    for (CGroupBuyer* g : level.vGroups) {
      g->mBubble.Reset();
      g->bResumeWish = 0;
    }
    level.objTV.nCount = 1;
    level.objTV.bVertelkaTurning = level.objTV.bDiskFlying = 0;
    level.objTV.nRecPlaying = -1;
    level.mPick = {0.0f, 8, 0, 1, 0};
    level.ClickPick();
    int wishing = 0;
    for (CGroupBuyer* g : level.vGroupsInSalon)
      wishing += g->mBubble.nKind == kThinkGoods && g->mBubble.nIcon == 4;
    EXPECT_EQ(wishing, c.wishing);
  }
  PaketEnable = bags;
  gBuyerTypes[0] = first;
}

namespace {

// Taking orders, pets, payments and handing goods over count towards a combo run of equal tasks.
TEST_F(LevelTasks, EqualTasksInARowMakeACombo) {
  gCurrentPlayer.mTalentOwned[0] = 1;
  for (int id = 0; id < 3; ++id) Bubble(Customer(id).mBubble, kThinkOrder, -1);
  for (int id = 0; id < 3; ++id) Arrive(TASK_TAKE_ORDER, id);
  EXPECT_EQ(level.nLastProcedure, TASK_TAKE_ORDER);
  EXPECT_EQ(level.nComboCount, 2);
  EXPECT_EQ(level.lComboPopups.size(), 2u);
  Bubble(Customer(0).mBubble, kThinkPayment, 0);
  Arrive(TASK_TAKE_MONEY, 0);
  EXPECT_EQ(level.nLastProcedure, TASK_TAKE_MONEY);
  EXPECT_EQ(level.nComboCount, 0);
}

// A pet placed on a station that needs worker girls puts the station in their waiting line.
TEST_F(LevelTasks, APetOnAStationThatNeedsWorkersJoinsTheirLine) {
  type.nWorkersNeeded = 1;
  seller.TakeGroup(&Customer(1));
  Arrive(TASK_PUT_ON_STATION, 1);
  EXPECT_EQ(stations[1].pGroup, &Customer(1));
  ASSERT_EQ(level.qWaitWorkers.size(), 1u);
  EXPECT_EQ(level.qWaitWorkers.front(), 1);
}

// A click on a working station becomes help only once a station's work has asked for it.
TEST_F(LevelTasks, HelpAtAWorkingStationWaitsUntilAStationOffersIt) {
  CStation& s = stations[0];
  s.mRect = kyrmath::Rect2(-1, -1, 1, 1);
  s.state = CStation::kWorking;
  level.bHelpAllowed = 1;
  const kyrmath::Vec3 over(0, 0, 0);
  level.PickAt(over);
  EXPECT_NE(level.mPick.kind, 16);
  level.AllowForsage();
  level.PickAt(over);
  EXPECT_EQ(level.mPick.kind, 16);
  EXPECT_EQ(level.mPick.category, 1);
}

// The brush over a messy station and the bottle over an empty wash are clicked where they show.
TEST_F(LevelTasks, TheLitterAndShampooBubblesAreHitWhereTheyShow) {
  CStation& s = stations[0];
  s.state = CStation::kFree;
  const kyrmath::Vec3 over(6, 0, 6);
  const struct {
    CThinkBubble CStation::*bubble;
    int kind;
    int category;
  } cases[] = {{&CStation::bubbleLitter, CStation::kHaircut, 3}, {&CStation::bubbleShampoo, CStation::kWash, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    s.ID_procedure = c.kind;
    s.bNeedClear = c.category == 3;
    s.bNeedShampoo = c.category == 4;
    CThinkBubble& bubble = s.*c.bubble;
    bubble.bVisible = 1;
    bubble.mRect = kyrmath::Rect2(5, 5, 7, 7);
    level.PickAt(over);
    EXPECT_EQ(level.mPick.kind, 4);
    EXPECT_EQ(level.mPick.target, 0);
    EXPECT_EQ(level.mPick.category, c.category);
    bubble.bVisible = 0;
  }
}

// The doctor asleep at the vet station is woken by the heroine; Lena on the phone is clicked on herself,
// which ends her call without sending the heroine anywhere.
TEST_F(LevelTasks, AClickWakesTheSleepingDoctorAndEndsLenasCall) {
  const kyrmath::Vec3 over(0, 0, 0);
  auto place = [this](CStation& s, int kind) {
    SInitInfoStation desc;
    desc.nKind = kind;
    s.InitStation(&desc);
    s.nIndex = static_cast<int>(level.vStations.size());
    s.nPathPoint = 2;
    s.Reset();
    s.mRect = kyrmath::Rect2(-1, -1, 1, 1);
    level.vStations = {&s};
  };
  place(level.mStationVet, CStation::kVet);
  level.mStationVet.pDoctor = &level.mDoctor;
  level.mDoctor.SetState(CDoctor::kSleep);
  level.PickAt(over);
  ASSERT_EQ(level.mPick.kind, 4);
  EXPECT_EQ(level.mPick.category, 1);
  level.ClickPick();
  ASSERT_EQ(seller.mActions.size(), 1u);
  EXPECT_EQ(seller.mActions.front().task, TASK_WAKE_DOCTOR);

  seller.mActions.clear();
  CStyleStation& style = level.mStationSty;
  place(style, CStation::kStyle);
  style.pLena = &level.mLena;
  level.mLena.SetState(CLena::kTalk);
  style.fTalkTimer = style.fNextTalk = 30.0f;
  level.PickAt(over);
  ASSERT_EQ(level.mPick.kind, 4);
  EXPECT_EQ(level.mPick.category, 1);
  level.ClickPick();
  EXPECT_TRUE(seller.mActions.empty());
  EXPECT_NE(level.mLena.GetState(), CLena::kTalk);
  EXPECT_EQ(style.fTalkTimer, 0.0f);
  level.vStations.clear();
}

}  // namespace

namespace {

struct FakeHints : IHintService {
  void ShowHint(int) override {}
  void ShowHintAt(int, float, float, float) override {}
  void ShowLevelHint(int) override {}
  void ShowLevelHintAt(int, float, float, float) override {}
  bool IsActive() const override { return shown >= 0; }
  bool IsHint(int id) const override { return id == shown; }
  void Close() override { shown = -1; }
  int shown = -1;
};

// While a tutorial hint is up a click on a customer acts only when the hint is about that wish.
TEST_F(LevelTasks, UnderAHintOnlyTheWishItTalksAboutIsTaken) {
  FakeHints hints;
  SetHintService(&hints);
  struct Case {
    int hint;
    bool taken;
  } cases[] = {{6, false}, {3, true}, {20, true}, {-1, true}};  // "remont", "buyer_zakaz", the big animal, none
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    hints.shown = c.hint;
    Bubble(Customer(0).mBubble, kThinkOrder, -1);
    seller.mActions.clear();
    level.mPick = CLevel::SPick();
    level.mPick.kind = 0;
    level.mPick.target = 0;
    level.mPick.category = 1;
    level.ClickPick();
    EXPECT_EQ(Customer(0).mBubble.bSelected != 0, c.taken);
  }
  SetHintService(nullptr);
}

// While a tutorial hint is up a click on a station's litter, repair or shampoo acts only under the hint
// about it, and a click on its work under the minigame-bubble or big-animal hint.
TEST_F(LevelTasks, UnderAHintOnlyTheStationChoreItTalksAboutIsQueued) {
  FakeHints hints;
  SetHintService(&hints);
  struct Case {
    int category, hint;
    bool queued;
  } cases[] = {
      {3, 2, true},  {3, 6, false}, {3, 20, false}, {3, -1, true},  // litter: "musor"
      {2, 6, true},  {2, 2, false}, {2, 20, false},                 // repair: "remont"
      {4, 8, true},  {4, 20, false},                                // shampoo
      {1, 45, true}, {1, 20, true}, {1, 2, false},                  // the station's work
  };
  CStation& s = stations[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << " under " << c.hint);
    hints.shown = c.hint;
    s.bTaskQueued = 0;
    seller.mActions.clear();
    level.qWaitWorkers.clear();
    level.mPick = CLevel::SPick();
    level.mPick.kind = 4;
    level.mPick.target = 0;
    level.mPick.category = c.category;
    level.ClickPick();
    EXPECT_EQ(!seller.mActions.empty() || !level.qWaitWorkers.empty(), c.queued);
  }
  SetHintService(nullptr);
}

}  // namespace
