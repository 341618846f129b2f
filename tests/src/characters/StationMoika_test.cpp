// The wash station: an empty bottle or litter after a procedure, never both; the bottle refilled; a
// break forgets the empty bottle.
#include "characters/StationMoika.h"

#include "base/BasePlayers.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "core/Rand.h"
#include "support/FreshPlayer.h"

#include <gtest/gtest.h>

namespace {

class WashTest : public testing::Test {
protected:
  // The group keeps a pointer to type, so a test can change the chances afterwards and the station
  // sees them. Both start at 1, which makes litter and an empty bottle compete after each
  // procedure.
  void SetUp() override {
    kyrcore::SRand(5);
    UseFreshPlayer();
    type.fLitterChance = 1.0f;
    type.fShampooChance = 1.0f;
    group.ID = 1;
    group.ptrType = &type;
    SInitInfoStationMoika desc;
    desc.nKind = CStation::kWash;
    ASSERT_TRUE(wash.InitStation(&desc));
    wash.SetUpgrades(false, false, 10, 15, 50, 65);
    wash.Reset();
  }
  // 760 steps of 0.02 s make 15.2 s, just past the 15 s of work set above.
  void Serve() {
    int task = 0;
    ASSERT_TRUE(wash.PlaceAnimal(&task, &group));
    ASSERT_TRUE(wash.StartWork());
    for (int i = 0; i < 760; ++i) wash.Update(0.02f, nullptr);
    ASSERT_EQ(wash.state, CStation::kFree);
  }

  CGroupType type;
  CGroupBuyer group;
  CStationMoika wash;
};

}  // namespace

TEST_F(WashTest, AProcedureNeverLeavesBothLitterAndAnEmptyBottle) {
  int shampoo = 0, litter = 0;
  for (int n = 0; n < 200; ++n) {
    // The group is set by hand so that the roll can be tried without a whole procedure. Nothing
    // resets the flags between rolls, so each roll must also clear the need left by the one
    // before.
    wash.pGroup = &group;
    wash.RollLitter();
    EXPECT_FALSE(wash.bNeedShampoo && wash.bNeedClear);
    shampoo += wash.bNeedShampoo;
    litter += wash.bNeedClear;
  }
  EXPECT_GT(shampoo, 50);  // with both chances certain, each need comes about half the time
  EXPECT_GT(litter, 50);
  EXPECT_EQ(shampoo + litter, 200);
}

TEST_F(WashTest, EmptyBottleKeepsPetsAwayUntilRefilled) {
  // A negative chance rules litter out, yet a procedure may still leave the bottle full, hence the
  // loop. Reset gives each try a fresh station, so wear cannot build up and break it.
  type.fLitterChance = -1.0f;
  do {
    wash.Reset();
    Serve();
  } while (!wash.bNeedShampoo);
  EXPECT_FALSE(wash.IsFree());
  // A step of zero time refreshes the bubble without advancing any clock.
  wash.Update(0.0f, nullptr);
  EXPECT_TRUE(wash.bubbleShampoo.bVisible);
  int task = 0;
  EXPECT_FALSE(wash.PlaceAnimal(&task, &group));
  ASSERT_TRUE(wash.RefillShampoo());
  EXPECT_FALSE(wash.RefillShampoo());  // nothing to refill any more
  EXPECT_TRUE(wash.IsFree());
  wash.Update(0.0f, nullptr);
  EXPECT_FALSE(wash.bubbleShampoo.bVisible);
}

TEST_F(WashTest, BusyStationIsNotRefilled) {
  // The pet goes in before the flag is set, since a wash with an empty bottle would refuse it.
  int task = 0;
  ASSERT_TRUE(wash.PlaceAnimal(&task, &group));
  wash.bNeedShampoo = 1;
  EXPECT_FALSE(wash.RefillShampoo());
  EXPECT_TRUE(wash.bNeedShampoo);
}

TEST_F(WashTest, BreakForgetsTheEmptyBottle) {
  wash.bNeedShampoo = 1;
  // Use exactly equal to the durability already counts as worn out.
  wash.fUsed = wash.fDurability;
  wash.CheckBreak();
  EXPECT_TRUE(wash.bNeedRemont);
  EXPECT_FALSE(wash.bNeedShampoo);
}
