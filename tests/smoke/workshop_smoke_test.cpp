// Visual smoke test of the workshop in the real game on the GL device under Xvfb: the first salon of a
// player at level 12, its owned things in full colour and the upgrades on offer as dim ghosts under
// their price tags (workshop.png), and the buy hint of the massage table with the mouse on it
// (workshop-hint.png), both saved in the build folder for a person to look at.
#include "menus/WorkshopMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayGlobals.h"
#include "menus/MainMenu.h"
#include "core/FileSystem.h"
#include "core/Rand.h"
#include "render/RenderSystem.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"
#include "support/SmokeKit.h"

#include <string>

#include <gtest/gtest.h>

namespace {

class WorkshopSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    Game.AddPlayer("Anna");
    Game.WriteIni("[Game]\nPlayerName=Anna\n[Video]\nFullScreen=0\n");
    ASSERT_TRUE(Game.Start());
    kyrcore::SRand(4321);
    ASSERT_TRUE(Game.RunUntil([] { return gMainMenu->bIntroDone != 0; }, 400));
  }
  void TearDown() override { Game.Stop(); }

  smoke::SFrame Picture(const char* file) {
    const smoke::SFrame picture =
        smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, [] { gWorkshopMenu->Render(); });
    EXPECT_TRUE(picture.Save(kyrcore::GetStartDir() + "/" + file)) << file;
    return picture;
  }

  CGameFixture Game;
};

TEST_F(WorkshopSmoke, GhostsUnderTheirTagsAndTheBuyHintOverAnItem) {
  SPlayerInfo& player = gCurrentPlayer;
  player.mMaxLevel = player.mCurLevel = 12;
  player.mMoney = 1500;
  for (int id : {8, 9, 3, 63, 55, 57})
    player.mUpgradeOwned[0][id] = 1;
  const int required = gUpgradeInfo.GetUpgradeNeed(12);
  if (required >= 0) player.mUpgradeOwned[0][required] = 1;
  gRequestedState = kStateWorkshop;
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 60));
  ASSERT_TRUE(Game.CloseHints());
  ASSERT_TRUE(Game.Frames(10));
  const smoke::SFrame room = Picture("workshop.png");
  EXPECT_GT(smoke::CountIn(room, 0, 0, room.Width, room.Height, [](const uint8_t* p) { return p[0] + p[1] + p[2] > 60; }),
            room.Width * room.Height / 2)
      << "the salon fills the screen";

  const CWorkshopItem& massage = gWorkshopMenu->mStations1[1];
  ASSERT_TRUE(massage.bShow && !massage.bBought);
  Game.MoveMouseToWorld(massage.mPos.x, massage.mPos.z);
  ASSERT_TRUE(Game.Frames(40));
  ASSERT_NE(gWorkshopBuyHint, nullptr);
  EXPECT_TRUE(gWorkshopBuyHint->IsVisible());
  EXPECT_EQ(gWorkshopBuyHint->GetShownId(), massage.nUpgrade);
  Picture("workshop-hint.png");
}

}  // namespace

