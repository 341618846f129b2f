// The feeding bowl: servings one after the other with shorter waits, pay per serving, a wish that runs
// out, and a bowl that never breaks.
#include "characters/MiskaStation.h"

#include "base/BasePlayers.h"
#include "base/PlayGlobals.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "core/Rand.h"
#include "support/FreshPlayer.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 0.02f;

class MiskaTest : public testing::Test {
protected:
  void SetUp() override {
    // A fixed seed makes the random choices, such as the order of the foods, the same on every
    // run.
    kyrcore::SRand(3);
    UseFreshPlayer();
    // The counter is global and outlives a test, so it is cleared for the checks that expect
    // exactly one visit.
    gProcedureCount[CStation::kBowl] = 0;
    gShowThinkBubbles = 1;  // the wishes' clocks run only while the bubbles are shown
    type.fLitterChance = -1.0f;
    group.ID = 2;
    group.ptrType = &type;
    group.nHeartMax = 10;
    SInitInfoStation desc;
    desc.nKind = CStation::kBowl;
    ASSERT_TRUE(bowl.InitStation(&desc));
    // With both upgrade flags off a meal takes 9 seconds, the value the tests below wait for.
    bowl.SetUpgrades(false, false, 6, 9, 50, 65);
    bowl.nPrice = 15;
    bowl.Reset();
  }
  void Wish(int servings, bool a, bool b, bool c) {
    group.mAnimal.nFoodServings = servings;
    group.mAnimal.bFoodWish[0] = a;
    group.mAnimal.bFoodWish[1] = b;
    group.mAnimal.bFoodWish[2] = c;
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest whole number of frames; plain truncation would drop a frame
    // whenever the quotient fell just below a whole number.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) bowl.Update(kFrame, nullptr);
  }
  // The heroine brings the food on show: the level clears the bubble.
  void Bring() { bowl.bubbleWish.Reset(); }

  // The group points to the type, and the bowl to the group while it is visited. Members are
  // destroyed in reverse order, so the bowl goes first and its pointers stay valid until then.
  CGroupType type;
  CGroupBuyer group;
  CMiskaStation bowl;
};

}  // namespace

TEST_F(MiskaTest, ThreeServingsWithShorterWaitsEachPaid) {
  Wish(3, true, true, true);
  group.nBill = 0;
  group.nHearts = 8;
  int task = 0;
  ASSERT_TRUE(bowl.PlaceAnimal(&task, &group));
  EXPECT_EQ(bowl.nWorkersNeeded, 0);
  const float waits[3] = {35.0f, 20.0f, 13.0f};
  // Marks the foods already offered, so a food that comes up twice in one visit fails the test.
  bool served[3] = {false, false, false};
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(bowl.state, CMiskaStation::kWaitFood);
    EXPECT_FLOAT_EQ(bowl.fWorkTime, waits[n]);
    EXPECT_EQ(bowl.bubbleWish.nIcon, 12 + bowl.nFood);
    EXPECT_FALSE(served[bowl.nFood]);
    served[bowl.nFood] = true;
    Run(waits[n] - 1.0f);  // still waiting just before the wish runs out
    ASSERT_EQ(bowl.state, CMiskaStation::kWaitFood);
    Bring();
    // One frame is enough for the bowl to notice the cleared bubble, start the meal and charge for
    // it. The bill is 15, 30 and 45 after the three servings.
    bowl.Update(kFrame, nullptr);
    EXPECT_EQ(bowl.state, CMiskaStation::kEating);
    EXPECT_EQ(group.nBill, 15 * (n + 1));
    EXPECT_FLOAT_EQ(bowl.fWorkTime, 9.0f);
    // The extra frame carries the bowl past the end of the meal, into the next wait or, after the
    // third, to the free state.
    Run(9.0f + kFrame);
  }
  EXPECT_EQ(bowl.state, CStation::kFree);
  EXPECT_EQ(bowl.pGroup, nullptr);
  // The count goes up once per visit, not once per serving.
  EXPECT_EQ(gProcedureCount[CStation::kBowl], 1);
  EXPECT_EQ(group.nHearts, 8);
}

// A pet that leaves unfed costs 2 hearts, 8 to 6. After one meal the second wish may run out
// without any loss.
TEST_F(MiskaTest, WishRunningOutCostsAHeartOnlyBeforeAnyMeal) {
  struct Case {
    int mealsFirst;
    int heartsLost;
  } cases[] = {{0, 2}, {1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mealsFirst);
    Wish(2, true, true, false);
    group.nHearts = 8;
    int task = 0;
    ASSERT_TRUE(bowl.PlaceAnimal(&task, &group));
    for (int m = 0; m < c.mealsFirst; ++m) {
      Bring();
      // One of the two extra frames is for noticing the food, the other for stepping past the end
      // of the 9 seconds.
      Run(9.0f + 2 * kFrame);
    }
    ASSERT_EQ(bowl.state, CMiskaStation::kWaitFood);
    Run(bowl.fWorkTime + 0.5f);
    EXPECT_EQ(bowl.state, CStation::kFree);
    EXPECT_EQ(bowl.pGroup, nullptr);
    EXPECT_EQ(group.nHearts, 8 - c.heartsLost);
  }
}

TEST_F(MiskaTest, NoServingOffersPastTheWishesOrWithoutAFoodWished) {
  struct Case {
    const char* what;
    int servings;
    bool wishes[3];
    int offers;
  } cases[] = {
      {"as many as wanted", 2, {true, true, true}, 2},
      {"servings left but only one food wished", 3, {false, true, false}, 1},
      {"no food wished", 2, {false, false, false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wish(c.servings, c.wishes[0], c.wishes[1], c.wishes[2]);
    // The visitor is set directly instead of through PlaceAnimal, so that ChooseFood is called
    // only by the loop below and each offer is counted.
    bowl.pGroup = &group;
    bowl.nServings = 0;
    // The loop below gives up after five offers, so a ChooseFood that kept returning true would
    // fail the check and not hang the test.
    int offers = 0;
    while (bowl.ChooseFood() && offers < 5) ++offers;
    EXPECT_EQ(offers, c.offers);
    EXPECT_EQ(bowl.nServings, c.offers);
    bowl.pGroup = nullptr;
  }
}

TEST_F(MiskaTest, BowlWhoseCustomerLeavesDoesNotBreak) {
  Wish(1, true, false, false);
  int task = 0;
  ASSERT_TRUE(bowl.PlaceAnimal(&task, &group));
  // The serving wait (35 s) is longer than the bowl's whole capacity (9 / 15 x 50 = 30).
  ASSERT_GT(bowl.fWorkTime, bowl.fDurability - bowl.fUsed);
  group.ID = -1;      // the customer has left
  // Checked while 35 seconds of waiting still face a capacity of 30. A comparison of the two alone
  // would call for a repair, but the bowl must stay whole with no wear.
  bowl.CheckBreak();  // the level's wear check
  bowl.Update(kFrame, nullptr);
  EXPECT_FALSE(bowl.bNeedRemont);
  EXPECT_FLOAT_EQ(bowl.fWear, 0.0f);
}

TEST_F(MiskaTest, TheNextPetsWishIsShownAfterTheSalonHidTheBubbleAndRunsOut) {
  Wish(1, true, false, false);
  group.nHearts = 8;
  // The wish's clock runs only while bubbles are shown, so a bubble left hidden would keep the pet
  // at the bowl. PlaceAnimal has to make it visible again.
  bowl.bubbleWish.bVisible = 0;  // the salon hides it when it frees the bowl
  int task = 0;
  ASSERT_TRUE(bowl.PlaceAnimal(&task, &group));
  ASSERT_EQ(bowl.state, CMiskaStation::kWaitFood);
  EXPECT_TRUE(bowl.bubbleWish.bVisible);
  Run(bowl.fWorkTime + 0.5f);
  EXPECT_EQ(bowl.state, CStation::kFree);
  EXPECT_EQ(group.nHearts, 6);
}
