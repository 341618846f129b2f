// The heroine's queue, walk, hands, idles and look.
#include "characters/Seller.h"

#include "CharactersKit.h"
#include "base/BasePlayers.h"
#include "base/PlayGlobals.h"
#include "core/Rand.h"
#include "game/StaticObject3D.h"
#include "render/Mesh.h"
#include "scene/PositionObject.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kyrmath::Vec2;

// Waypoints: 0 (0, 0), 1 (5, 5), 2 (10, 0), 3 (-5, 3); no routes are stored, so she walks straight.
class SellerTest : public ::testing::Test {
protected:
  // The speed and bonus globals are shared by all tests, so they are set again each time. At speed
  // 17 a frame of 0.01 s moves her 0.17, the step that the frame counts below rest on.
  void SetUp() override {
    gSellerFree = 1;
    gComboBonusOn = 0;
    gSpeedWalkOn = 0;
    gSellerSpeedX = gSellerSpeedZ = 17.0f;
    kyrcore::SRand(5);
    // A waypoint's number is its place in this list, so changing the order would change the
    // meaning of every point number in the tests.
    for (const Vec2& p : {Vec2(0, 0), Vec2(5, 5), Vec2(10, 0), Vec2(-5, 3)})
      ASSERT_TRUE(seller.mPath.AddPoint(&p));
    seller.Reset();
    seller.SetPosition(0.0f, 0.0f);
  }

  // The item fields keep their defaults, so the action has a single leg: walk to the point and
  // hand over the task.
  static SSellerAction Walk(int dest, int task = -1) {
    SSellerAction a;
    a.task = task;
    a.destPoint = dest;
    return a;
  }
  // An action with two legs: first to the pick-up point, where the item is taken, then to the
  // destination, where it is given to the target.
  static SSellerAction Fetch(int goods, int pick, int dest, int target) {
    SSellerAction a;
    a.itemKind = TASK_TAKE_GOODS;
    a.itemId = goods;
    a.task = TASK_GIVE_GOODS;
    a.target = target;
    a.pickPoint = pick;
    a.destPoint = dest;
    return a;
  }
  // Frames until she hands a task over or runs out of actions (at most `limit`).
  int WalkUntilTask(int limit = 1000) {
    // Returns the number of frames used, or -1 at the limit, so callers check for a result above
    // 0. If nTask is still set from before, it returns after a single frame.
    for (int n = 1; n <= limit; ++n) {
      seller.Update(0.01f);
      if (seller.nTask != -1 || seller.mActions.empty()) return n;
    }
    return -1;
  }
  std::vector<int> QueuedTasks() const {
    std::vector<int> tasks;
    for (const SSellerAction& a : seller.mActions) tasks.push_back(a.task);
    return tasks;
  }

  CSeller seller;
};

// The graph has four waypoints, so 4 is the first number out of range. The pick-up point counts
// only when there is an item: 99 passes without one, while 4 is refused with one.
TEST_F(SellerTest, AddActionChecksOnlyThePointsItUses) {
  struct Case {
    int itemKind, pick, dest;
    bool accepted;
  } const cases[] = {
      {-1, 99, 1, true},  // no item: the pick-up point is not looked at
      {-1, 0, 4, false},  // the destination equal to the waypoint count
      {-1, 0, -1, false},
      {TASK_TAKE_GOODS, 4, 1, false},  // an item with a pick-up point off the graph
      {TASK_TAKE_SHAMPOO, 2, 3, true},
  };
  for (const Case& c : cases) {
    seller.Reset();
    SSellerAction a = Walk(c.dest);
    a.itemKind = c.itemKind;
    a.itemId = 0;
    a.pickPoint = c.pick;
    EXPECT_EQ(seller.AddAction(a), c.accepted) << c.itemKind << " " << c.pick << " " << c.dest;
    EXPECT_EQ(seller.mActions.size(), c.accepted ? 1u : 0u);
    // The urgent way in makes the same checks. After an accepted case it gets a walk to the
    // missing point 9, otherwise the very action that was just refused.
    EXPECT_FALSE(seller.AddActionUrgent(c.accepted ? Walk(9) : a));
  }
}

TEST_F(SellerTest, UrgentActionsGoBehindTheGoodsOrdersAndStopTheWalk) {
  for (int task : {TASK_GOODS_ORDER, TASK_GOODS_ORDER, TASK_PUT_ON_STATION})
    ASSERT_TRUE(seller.AddAction(Walk(1, task)));
  // Ten frames cover about 1.7 along z, which leaves her between waypoints when the urgent action
  // arrives.
  for (int n = 0; n < 10; ++n) seller.Update(0.01f);
  const float z = seller.mPos.z;
  ASSERT_GT(z, 0.5f);
  ASSERT_TRUE(seller.AddActionUrgent(Walk(2, TASK_TAKE_MONEY)));
  EXPECT_EQ(QueuedTasks(),
            (std::vector<int>{TASK_GOODS_ORDER, TASK_GOODS_ORDER, TASK_TAKE_MONEY, TASK_PUT_ON_STATION}));
  // The route is planned again from where she last arrived, to the front action's point.
  ASSERT_EQ(seller.mRoute.size(), 1u);
  EXPECT_FLOAT_EQ(seller.mRoute.back().x, 5.0f);
  // Planning again changes the route only; she carries on from where she stands and does not jump
  // back to the waypoint.
  EXPECT_EQ(seller.mPos.z, z);

  seller.Reset();
  // With nothing but goods orders in the queue, the urgent action ends up last.
  for (int n = 0; n < 2; ++n) ASSERT_TRUE(seller.AddAction(Walk(1, TASK_GOODS_ORDER)));
  ASSERT_TRUE(seller.AddActionUrgent(Walk(2, TASK_TAKE_MONEY)));
  EXPECT_EQ(QueuedTasks(), (std::vector<int>{TASK_GOODS_ORDER, TASK_GOODS_ORDER, TASK_TAKE_MONEY}));
}

// The way is 5 along each axis at 0.17 a frame. After 29 steps z is 4.93, and the 30th frame puts
// z on 5 and makes the first x step. Another 28 steps bring x to 4.93, and one more lands on the
// point, 59 frames in all.
TEST_F(SellerTest, WalksOneAxisPerFrameAlongZThenX) {
  ASSERT_TRUE(seller.AddAction(Walk(1, TASK_TAKE_MONEY)));
  std::vector<char> moves;  // 'z', 'x' or 'b' (both: the first x step snaps z onto the point)
  std::vector<int> facings;
  // The route is empty once she stands on the point. The limit of 100 ends the loop if she should
  // not get there.
  while (!seller.mRoute.empty() && moves.size() < 100) {
    const kyrmath::Vec3 before = seller.mPos;
    seller.Update(0.01f);
    const bool dx = seller.mPos.x != before.x;
    const bool dz = seller.mPos.z != before.z;
    moves.push_back(dx && dz ? 'b' : dx ? 'x' : 'z');
    facings.push_back(seller.nFacing);
  }
  std::vector<char> expected(29, 'z');
  expected.push_back('b');
  expected.insert(expected.end(), 28, 'x');
  expected.push_back('x');  // the last step lands on the point
  EXPECT_EQ(moves, expected);
  // Walking towards larger z shows her back, and towards larger x her right side.
  EXPECT_EQ(facings.front(), CSeller::kBack);
  EXPECT_EQ(facings.back(), CSeller::kRight);
  EXPECT_FLOAT_EQ(seller.mPos.y, FloorDepth(5.0f));
  // The next frame is the arrival: the task goes to the level and she turns to the viewer.
  seller.Update(0.01f);
  EXPECT_EQ(seller.nTask, TASK_TAKE_MONEY);
  EXPECT_EQ(seller.nPoint, 1);
  EXPECT_EQ(seller.nFacing, CSeller::kStanding);
  EXPECT_TRUE(seller.mActions.empty());
}

TEST_F(SellerTest, AnActionAtHerOwnPointIsHandedOverWithoutWalking) {
  ASSERT_TRUE(seller.AddAction(Walk(0, TASK_TAKE_ORDER)));
  EXPECT_TRUE(seller.mRoute.empty());
  // Arrival needs no time to pass: with an empty route, even a frame of zero length hands the task
  // over.
  seller.Update(0.0f);
  EXPECT_EQ(seller.nTask, TASK_TAKE_ORDER);
}

TEST_F(SellerTest, FetchesTwoGoodsInOneTripAndDeliversThem) {
  // Both goods wait at point 2 but go to different customers: goods 3 to target 7 at point 1,
  // goods 5 to target 8 at point 3.
  ASSERT_TRUE(seller.AddAction(Fetch(3, 2, 1, 7)));
  ASSERT_TRUE(seller.AddAction(Fetch(5, 2, 3, 8)));
  ASSERT_GT(WalkUntilTask(), 0);
  EXPECT_EQ(seller.nPoint, 2);
  EXPECT_EQ(seller.nTask, TASK_TAKE_GOODS);
  EXPECT_EQ(seller.nTarget, 3);
  // What the level does with the fetch task.
  ASSERT_TRUE(seller.TakeInHand(seller.nTask, seller.nTarget));
  // The level clears the task once it has dealt with it. If it stayed set, the next WalkUntilTask
  // would return before she had walked to the customer.
  seller.nTask = seller.nTarget = -1;
  EXPECT_EQ(seller.mHand[0].id, 3);
  EXPECT_EQ(seller.mHand[1].id, 5);
  // Taking the first item also put the second into her other hand and marked its action as
  // started, so she need not return to point 2 for it.
  EXPECT_TRUE(seller.mActions.back().started);
  ASSERT_TRUE(seller.StartNextAction());
  ASSERT_GT(WalkUntilTask(), 0);
  EXPECT_EQ(seller.nPoint, 1);
  EXPECT_EQ(seller.nTask, TASK_GIVE_GOODS);
  EXPECT_EQ(seller.nTarget, 7);
  // The second delivery is planned at once, straight to its customer.
  EXPECT_EQ(seller.mAction.target, 8);
  // The route ends at x -5, which is waypoint 3, the second customer's point, and not at the
  // pick-up point, x 10.
  EXPECT_FLOAT_EQ(seller.mRoute.back().x, -5.0f);
}

TEST_F(SellerTest, TheSecondItemIsTakenOnlyIntoAnEmptyHand) {
  ASSERT_TRUE(seller.AddAction(Fetch(3, 2, 1, 7)));
  ASSERT_TRUE(seller.AddAction(Fetch(5, 2, 3, 8)));
  // The other hand is filled beforehand, so the second order cannot be joined to this trip. Its
  // action stays unstarted and its goods still have to be fetched.
  seller.mHand[1] = {TASK_TAKE_SHAMPOO, 0};
  ASSERT_TRUE(seller.TakeInHand(TASK_TAKE_GOODS, 3));
  EXPECT_EQ(seller.mHand[1].kind, TASK_TAKE_SHAMPOO);
  EXPECT_FALSE(seller.mActions.back().started);
  EXPECT_FALSE(seller.TakeInHand(TASK_TAKE_GOODS, 5));  // both hands full
  EXPECT_FALSE(seller.TakeInHand(-1, 0));
}

TEST_F(SellerTest, RemovingAStartedActionEmptiesItsHand) {
  ASSERT_TRUE(seller.AddAction(Fetch(3, 2, 1, 7)));
  ASSERT_TRUE(seller.TakeInHand(TASK_TAKE_GOODS, 3));
  // The item was taken for this action alone; once the action is gone nothing would deliver it, so
  // the hand is emptied with it.
  seller.RemoveAction(seller.mActions.begin());
  EXPECT_TRUE(seller.mActions.empty());
  EXPECT_EQ(seller.mHand[0].kind, -1);
  // The end position names no action, so the call changes nothing and returns false.
  EXPECT_FALSE(seller.RemoveAction(seller.mActions.end()));
}

// The three choices have weights 2, 4 and 5 out of 11, so 11000 runs should give about 2000, 4000
// and 5000. The allowed differences are nearly five standard deviations or more (about 40, 50 and
// 52), wide enough for chance but not for a changed weight.
TEST_F(SellerTest, IdleChoicesFollowTheirOddsAndTimes) {
  int idle1 = 0, idle2 = 0, blink = 0;
  constexpr int kRuns = 11000;
  for (int n = 0; n < kRuns; ++n) {
    seller.Reset();
    const float times[3] = {seller.mIdle1At, seller.mIdle2At, seller.mBlinkAt};
    int chosen = 0;
    // A time of 100000 or more means that the animation was not chosen; each Reset must set
    // exactly one real time.
    for (float t : times) chosen += t < 100000.0f ? 1 : 0;
    ASSERT_EQ(chosen, 1);
    if (times[0] < 100000.0f) {
      ++idle1;
      EXPECT_TRUE(times[0] >= 3.0f && times[0] <= 9.0f) << times[0];
    } else if (times[1] < 100000.0f) {
      ++idle2;
      EXPECT_TRUE(times[1] >= 3.0f && times[1] <= 9.0f) << times[1];
    } else {
      ++blink;
      EXPECT_TRUE(times[2] >= 1.5f && times[2] <= 5.0f) << times[2];
    }
  }
  EXPECT_NEAR(idle1, kRuns * 2 / 11, 200);
  EXPECT_NEAR(idle2, kRuns * 4 / 11, 250);
  EXPECT_NEAR(blink, kRuns * 5 / 11, 250);
}

TEST_F(SellerTest, IdleTimerStartsTheChosenAnimation) {
  for (int seed = 0; seed < 20; ++seed) {
    kyrcore::SRand(static_cast<unsigned>(seed));
    seller.Reset();
    // The smallest time belongs to the chosen animation, because the other two are set far out of
    // reach.
    const float at = std::min({seller.mIdle1At, seller.mIdle2At, seller.mBlinkAt});
    const int mode = at == seller.mBlinkAt   ? CSeller::kModeBlink
                     : at == seller.mIdle1At ? CSeller::kModeIdle1
                                             : CSeller::kModeIdle2;
    float t = 0.0f;
    // The longest idle time is 9 seconds, so a limit of 10 is enough for any choice.
    while (seller.nMode == CSeller::kModeWalk && t < 10.0f) {
      seller.Update(0.05f);
      t += 0.05f;
    }
    EXPECT_EQ(seller.nMode, mode) << seed;
    // Time advances in steps of 0.05, so the start can come up to one step late; the margin is
    // slightly wider than that.
    EXPECT_NEAR(t, at, 0.06f) << seed;
  }
}

TEST_F(SellerTest, ABlinkShowsTheClosedEyesForOneFrame) {
  seller.SetMode(CSeller::kModeBlink);
  std::vector<int> frames;
  for (int n = 0; n < 30 && seller.nMode == CSeller::kModeBlink; ++n) {
    frames.push_back(seller.nFrame);
    seller.Update(0.05f);
  }
  ASSERT_EQ(seller.nMode, CSeller::kModeWalk);
  const auto closed = std::count(frames.begin(), frames.end(), 1);
  // Closed eyes last 0.12 s, which is 2 or 3 frames of 0.05 s. The upper bound leaves room for
  // three blinks of 3 frames each.
  EXPECT_GE(closed, 2);  // 0.12 s at 0.05 s a frame, once per blink
  EXPECT_LE(closed, 3 * 3);
}

TEST_F(SellerTest, TheQueueClosesAtTwoHundredActions) {
  // The destinations go round points 1 to 3 and leave out her own point 0. A first action at point
  // 0 would be handed over by the zero-length frame below, and the count would be one short.
  for (int n = 0; n < CSeller::kQueueLimit - 1; ++n) ASSERT_TRUE(seller.AddAction(Walk(1 + n % 3)));
  seller.Update(0.0f);
  EXPECT_EQ(seller.bCanQueue, 1);
  ASSERT_TRUE(seller.AddAction(Walk(2)));
  // The flag and the count are read after an Update. The queue is open at 199 actions, closed at
  // 200, and open again as soon as one is removed.
  seller.Update(0.0f);
  EXPECT_EQ(seller.bCanQueue, 0);
  EXPECT_EQ(seller.nActionCount, CSeller::kQueueLimit);
  seller.RemoveAction(seller.mActions.begin());
  seller.Update(0.0f);
  EXPECT_EQ(seller.bCanQueue, 1);
}

TEST_F(SellerTest, HelpingEndsWithTheNextAction) {
  seller.nHelpStation = 2;
  seller.Update(0.1f);
  EXPECT_EQ(seller.nHelpStation, 2);
  ASSERT_TRUE(seller.AddAction(Walk(1)));
  // Accepting an action is enough to end the help; no frame has to pass, while a frame without a
  // new action leaves it as it was.
  EXPECT_EQ(seller.nHelpStation, -1);
}

// The look needs her pieces: they are loaded once for the tests below.
class SellerLookTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    charkit::Core();
    loaded = new CSeller;
    ASSERT_TRUE(loaded->Init());
  }
  // The suite owns the character through a plain pointer, so it is freed here, after the last look
  // test.
  static void TearDownTestSuite() {
    delete loaded;
    loaded = nullptr;
  }
  // Reads the colour of the model's first sub-mesh into a copy, so a value kept by a test does not
  // follow later tinting.
  static kyrmath::Vec4 Diffuse(kyrgame::CStaticObject3D* model) {
    kyrcore::CSubMesh sub;
    EXPECT_GE(model->GetMesh().GetSubMesh(0, sub), 0);
    return sub.Diffuse;
  }
  static CSeller* loaded;
};
CSeller* SellerLookTest::loaded = nullptr;

TEST_F(SellerLookTest, ApplyLookTintsTheColourLayersOfTheChosenOutfit) {
  SSellerLook look;
  look.nBodyCostume = 2;
  look.nLegsCostume = 1;
  // The bytes are alpha, red, green, blue from the top. 0x80FF4020 gives alpha 128, red 255, green
  // 64 and blue 32, each divided by 255 for the material. 0xFF00FF7F gives red 0, green 255 and
  // blue 127.
  look.nBodyColor = 0x80FF4020u;
  look.nLegsColor = 0xFF00FF7Fu;
  loaded->ApplyLook(look);
  EXPECT_EQ(loaded->mLook.bCustomLook, 1);
  const kyrmath::Vec4 body = Diffuse(loaded->vBody[2].partWalkColor.vFrame[3][5].get());
  EXPECT_FLOAT_EQ(body.x, 1.0f);
  EXPECT_FLOAT_EQ(body.y, 64.0f / 255.0f);
  EXPECT_FLOAT_EQ(body.z, 32.0f / 255.0f);
  EXPECT_FLOAT_EQ(body.w, 128.0f / 255.0f);
  // The arm layers are separate models and must take the body's tint too, or her hands would not
  // match the outfit.
  EXPECT_FLOAT_EQ(Diffuse(loaded->vBody[2].partHandLBusyColor.vFrame[0][0].get()).y, 64.0f / 255.0f);
  const kyrmath::Vec4 legs = Diffuse(loaded->vFoot[1].objFoot_Stand_A2[11].colour.get());
  EXPECT_FLOAT_EQ(legs.x, 0.0f);
  EXPECT_FLOAT_EQ(legs.y, 1.0f);
  EXPECT_FLOAT_EQ(legs.z, 127.0f / 255.0f);
  // Outline layers keep their own colours.
  EXPECT_NE(Diffuse(loaded->vBody[2].partWalk.vFrame[3][5].get()).y, 64.0f / 255.0f);
}

TEST_F(SellerLookTest, RandomLookIsWrittenIntoTheProfile) {
  kyrcore::SRand(11);
  // The character is shared by the suite: her look starts as a new profile's, whatever ran before.
  loaded->mLook = SSellerLook();
  gCurrentPlayer.mSellerLook = SSellerLook();
  loaded->RandomLook();
  // A reference into the profile, so the checks below see each later change; the copy named first
  // keeps the colour to compare with.
  const SSellerLook& saved = gCurrentPlayer.mSellerLook;
  EXPECT_EQ(saved.bCustomLook, 1);
  EXPECT_EQ(saved.nBodyCostume, loaded->mLook.nBodyCostume);
  EXPECT_EQ(saved.nLegsCostume, loaded->mLook.nLegsCostume);
  EXPECT_EQ(saved.nBodyColor, loaded->mLook.nBodyColor);
  EXPECT_EQ(saved.nLegsColor, loaded->mLook.nLegsColor);
  // The top byte is alpha, so a random colour is fully opaque.
  EXPECT_EQ(saved.nBodyColor >> 24, 0xFFu);
  // With the random-look flag set every level start picks again.
  const SSellerLook first = saved;
  bool changed = false;
  // One pick could give the same colour again by chance, so up to five are tried before the test
  // fails.
  for (int n = 0; n < 5 && !changed; ++n) {
    loaded->ApplyProfileLook();
    changed = saved.nBodyColor != first.nBodyColor;
  }
  EXPECT_TRUE(changed);
}

TEST_F(SellerLookTest, ADamagedProfilesOutfitGetsARandomLook) {
  SSellerLook damaged;
  damaged.bCustomLook = 1;
  // The random-look flag is off, so a new outfit can only come from the profile's costume numbers
  // being out of range. Both ends are covered: 7 is too high and -2 is below zero.
  damaged.bRandomSuit = 0;
  damaged.nBodyCostume = 7;
  damaged.nLegsCostume = -2;
  gCurrentPlayer.mSellerLook = damaged;
  loaded->ApplyProfileLook();
  // The profile is checked as well as her own copy: the replacement has to be written back, or the
  // bad numbers would remain there.
  for (int costume :
       {loaded->mLook.nBodyCostume, loaded->mLook.nLegsCostume, gCurrentPlayer.mSellerLook.nBodyCostume})
    EXPECT_TRUE(costume >= 0 && costume < CSeller::kCostumes) << costume;
  loaded->SetMode(CSeller::kModeIdle1);
  loaded->mAnimState.frame = 40;  // a frame past the set draws nothing
  loaded->Render();
}

TEST_F(SellerLookTest, ResetLookChangesOnlyHerOwnCopy) {
  gCurrentPlayer.mSellerLook = SSellerLook();
  loaded->ResetLook();
  // The profile was just given a new look, whose body colour is 0, and it must still be 0 after
  // the reset, while her own copy is marked as custom.
  EXPECT_EQ(gCurrentPlayer.mSellerLook.nBodyColor, 0u);
  EXPECT_EQ(loaded->mLook.bCustomLook, 1);
}

}  // namespace
