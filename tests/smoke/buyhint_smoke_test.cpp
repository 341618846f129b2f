// Visual smoke test of the workshop's buy hint in the real game on the GL device under Xvfb, after the
// display has changed from 800 x 600 to 1024 x 768: the hint over the bath tub has the frame, the wrap and
// the text of 1024 x 768, its frame as thick on every side (buyhint-800-to-1024.png in the build folder).
#include "interface/BuyHint.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/FileSystem.h"
#include "core/Rand.h"
#include "menus/WorkshopMenu.h"
#include "render/RenderSystem.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"
#include "support/SmokeKit.h"

#include <gtest/gtest.h>

namespace {

constexpr int kBathTub = 8;

TEST(BuyHintSmoke, AfterAChangeFrom800x600To1024x768TheHintHasTheFrameOf1024x768) {
  smoke::UseRealVideo();
  CGameFixture game;
  CScriptedPlayer player(game);
  ASSERT_TRUE(game.StartAtMainMenu(3, "[Video]\nWidth=800\nHeight=600\nFullScreen=0\n", 4321));
  ASSERT_EQ(gRenderSys->GetScreenWidth(), 800);
  ASSERT_NE(gWorkshopBuyHint, nullptr);
  const float loaded = gWorkshopBuyHint->mWindow->fRamkaWidth;
  // The options ask for the new mode; the shell changes the device between frames and the game refits.
  ASSERT_TRUE(game.EnterFromMainMenu(kStateOptions));
  gVideo.Width = 1024;
  gVideo.Height = 768;
  gVideoRequest = 1;
  gRequestedState = kStateReInit;
  ASSERT_TRUE(game.RunUntil([] { return gCurrentState == kStateReInit; }, 60));
  ASSERT_TRUE(game.RunUntil([] { return gCurrentState != kStateReInit; }, 60));
  ASSERT_EQ(gRenderSys->GetScreenWidth(), 1024);

  gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = 3;
  gCurrentPlayer.mMoney = 100;
  gRequestedState = kStateWorkshop;
  ASSERT_TRUE(game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 60));
  ASSERT_TRUE(game.CloseHints());
  kyrmath::Vec3 at;
  ASSERT_TRUE(player.PointAtWorkshopItem(gWorkshopMenu->mStations1[2], kBathTub, at));
  ASSERT_TRUE(game.RunUntil([] { return gWorkshopBuyHint->IsVisible(); }, 60));
  ASSERT_TRUE(game.Frames(20));
  const CScalingWindow& frame = *gWorkshopBuyHint->mWindow;
  EXPECT_FLOAT_EQ(frame.fRamkaWidth, loaded * 1024.0f / 800.0f) << "the frame of 1024 x 768";
  EXPECT_FLOAT_EQ(frame.fRamkaHeight, frame.fRamkaWidth);
  const smoke::SFrame picture =
      smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, [] { gWorkshopMenu->Render(); });
  EXPECT_TRUE(picture.Save(kyrcore::GetStartDir() + "/buyhint-800-to-1024.png"));
  // The cream card of the hint is on the screen, inside its frame.
  const kyrmath::Vec3 p = gWorkshopBuyHint->mWindow->GetPosition();
  const kyrmath::Rect2 card(p.x + frame.mInnerRect.left, p.y + frame.mInnerRect.top, p.x + frame.mInnerRect.right,
                            p.y + frame.mInnerRect.bottom);
  EXPECT_GT(smoke::CountIn(picture, card, [](const uint8_t* c) { return smoke::IsNear(c, 0xff, 0xf4, 0xd8, 24); }),
            static_cast<int>(card.width * card.height) / 3);
  game.Stop();
}

}  // namespace
