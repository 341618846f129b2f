// The in-level panel, the hint manager and the shared window frames live from the game's start-up to its
// release, and the hint manager is installed as the scene's hint service meanwhile.
#include "interface/GameInterface.h"

#include "base/Services.h"
#include "interface/HintManager.h"
#include "interface/WindowModels.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

TEST(GameInterfaceLife, StartUpMakesThePanelTheHintsAndTheFramesAndTheReleaseFreesThem) {
  CGameFixture game;
  ASSERT_TRUE(game.Start());
  ASSERT_NE(gGameInterface, nullptr);
  ASSERT_NE(gHintManager, nullptr);
  EXPECT_NE(gHintManager->pBox, nullptr);
  EXPECT_EQ(HintService(), gHintManager);
  EXPECT_EQ(HudService(), gGameInterface);
  for (CSimpleObject* frame : {&gModelWindow, &gModelWindowWithoutLace, &gModelMiniwindow, &gModelMiniwindow02})
    EXPECT_NE(frame->pModel, nullptr);
  game.Stop();
  EXPECT_EQ(gGameInterface, nullptr);
  EXPECT_EQ(gHintManager, nullptr);
  EXPECT_EQ(HintService(), nullptr);
  EXPECT_EQ(HudService(), nullptr);
  EXPECT_EQ(gModelMiniwindow02.pModel, nullptr);
}
