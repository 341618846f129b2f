// Visual smoke test of a developer key under Xvfb: in level 6 in play, N opens the dryer minigame over
// the salon for a random pet (build/devkey-dryer.png), as the developer sees it.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "core/ScanCodes.h"
#include "game/Camera.h"
#include "minigames/MinigameFen.h"
#include "render/RenderSystem.h"
#include "support/GameFixture.h"
#include "support/SmokeKit.h"

#include <gtest/gtest.h>

namespace {

TEST(DevKeysSmoke, TheDryerKeyOpensTheDryerOverTheSalon) {
  smoke::UseRealVideo();
  CGameFixture game;
  ASSERT_TRUE(game.StartAtMainMenu(6, "[Video]\nFullScreen=0\n"));
  ASSERT_TRUE(game.StartLevelWithoutTips());
  ASSERT_TRUE(game.Frames(200));  // customers come in
  gDeveloperMode = 1;
  game.PressKey(kyrcore::DIK_N);
  gDeveloperMode = 0;
  ASSERT_EQ(gLevel->nMinigame, 2);
  ASSERT_TRUE(game.RunUntil([] { return gFenLevel > 0.3f; }, 200));  // the liquid is on its way up
  const smoke::SFrame frame = smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, [] { gLevel->Render(); });
  EXPECT_TRUE(frame.Save("devkey-dryer.png"));
  game.Stop();
}

}  // namespace
