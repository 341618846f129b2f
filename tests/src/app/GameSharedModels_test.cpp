// The salon's shared sprites live from the game's start-up to its release.
#include "scene/LevelGlobals.h"

#include "support/GameFixture.h"

#include <gtest/gtest.h>

TEST(GameSharedModels, StartUpLoadsTheSharedSpritesAndTheReleaseFreesThem) {
  CGameFixture game;
  ASSERT_TRUE(game.Start());
  EXPECT_NE(objThinkBuyer, nullptr);
  EXPECT_NE(objIconProcedure[0], nullptr);
  EXPECT_NE(gHeartSprites[kHeartFull].pModel, nullptr);
  EXPECT_NE(gMiniClock.pModel, nullptr);
  game.Stop();
  EXPECT_EQ(objThinkBuyer, nullptr);
  EXPECT_EQ(objIconProcedure[0], nullptr);
  EXPECT_EQ(gHeartSprites[kHeartFull].pModel, nullptr);
  EXPECT_EQ(gMiniClock.pModel, nullptr);
}
