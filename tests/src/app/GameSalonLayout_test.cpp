// Each salon fully bought loads without a complaint: the waiting area's walk points, the stations, the
// bowls and the coffee table leave each other room on the walking graph.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "menus/MainMenu.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(GameSalonLayout, EverySalonFullyBoughtLoadsWithoutErrors) {
  for (int level : {16, 32, 48}) {
    CGameFixture game;
    game.AddPlayer("Anna", level);
    game.WriteIni("[Game]\nPlayerName=Anna\n");
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntil([] { return gMainMenu->bIntroDone != 0; }, 400));
    gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = level;
    for (int id = 0; id < UPGRADE_COUNT; ++id)
      if (gUpgradeInfo.IsShownAtLevel(id, level)) gCurrentPlayer.mUpgradeOwned[(level - 1) / 16][id] = 1;
    gRequestedState = kStateLoadLevel;
    ASSERT_TRUE(game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 400)) << level;
    EXPECT_EQ(game.ErrorText(), "") << "level " << level;
  }
}

}  // namespace
