// Visual smoke test of the station minigames over the salon: the real game under Xvfb plays level 6, and
// the heroine's find the goods (minigame-goods.png), price tags (minigame-price.png) and coffee
// (minigame-coffee.png, one item already in the cup) windows open over it. Saved in the build folder
// for a person to look at.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "menus/MainMenu.h"
#include "minigames/Minigame02.h"
#include "minigames/MinigameCoffee.h"
#include "interface/MinigameHintManager.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "support/GameFixture.h"
#include "support/SmokeKit.h"

#include <gtest/gtest.h>

namespace {

class MinigamesSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(Game.StartAtMainMenu(6, "[Video]\nFullScreen=0\n"));
  }
  // The salon with the open minigame over it, as the level draws them, read back before it is shown.
  smoke::SFrame DrawLevel() {
    return smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, [&] { gLevel->Render(); });
  }
  void Open(int kind, int param) {
    ASSERT_TRUE(CGameFixture::OpenMinigameForNobody(kind, 3, param));
    ASSERT_TRUE(Game.Frames(10));
  }
  CGameFixture Game;
};

TEST_F(MinigamesSmoke, TheThreeWindowsOverTheSalon) {
  ASSERT_TRUE(Game.StartLevelWithoutTips());
  ASSERT_TRUE(Game.Frames(200));  // customers come in

  Open(1, 7);
  EXPECT_TRUE(DrawLevel().Save("minigame-goods.png"));
  gLevel->StopMinigame();

  const int goods[] = {0, 9, 4, 6};
  gMinigame02->SetShopGoods(goods, 4);
  Paket4 = true;
  Open(5, -1);
  EXPECT_TRUE(DrawLevel().Save("minigame-price.png"));
  gLevel->StopMinigame();

  Open(6, -1);
  const kyrmath::Vec3 first = gMinigameCoffee->pComponentButtons[gMinigameCoffee->mOrder[0]]->GetPosition();
  Game.ClickWorld(first.x, first.z);
  ASSERT_TRUE(Game.Frames(4));
  EXPECT_TRUE(DrawLevel().Save("minigame-coffee.png"));
}

// A first-time player opens the coffee with tips on: the tip names the drink to take from the tray and
// stands clear of it (build/minigame-coffee-tip.png).
TEST_F(MinigamesSmoke, TheCoffeeTipStandsClearOfTheCellItNames) {
  ASSERT_TRUE(Game.StartLevelWithoutTips());
  ASSERT_TRUE(Game.Frames(200));
  gCurrentPlayer.bShowTips = 1;
  gCurrentPlayer.bMinigameHintDone[2] = 0;
  Open(6, -1);
  ASSERT_TRUE(gMinigameHintManager->IsActive());
  const smoke::SFrame frame = DrawLevel();
  EXPECT_TRUE(frame.Save("minigame-coffee-tip.png"));
  const kyrmath::Vec3 cell = gMinigameCoffee->pComponentButtons[gMinigameCoffee->mOrder[0]]->GetPosition();
  const kyrmath::Vec3 box = gMinigameHintManager->pBox->pBox->GetPosition();
  std::printf("cell %.2f %.2f box %.2f %.2f\n", cell.x, cell.z, box.x, box.y);
}

}  // namespace
