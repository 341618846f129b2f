// Visual smoke test of the workshop in the real game on the GL device under Xvfb: the first salon of a
// player at level 12, its owned things in full colour and the upgrades on offer as dim ghosts under
// their price tags (workshop.png), and the buy hint of the massage table with the mouse on it
// (workshop-hint.png); the second salon at level 24 with the vet's corner and the styling desk on offer,
// the doctor and Lena standing at them as ghosts (workshop-vet.png); and the goods button glowing while
// new goods can be bought (workshop-tovar.png). All are saved in the build folder for a person to look at.
#include "menus/WorkshopMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayGlobals.h"
#include "menus/MainMenu.h"
#include "core/FileSystem.h"
#include "core/Rand.h"
#include "game/Camera.h"
#include "render/RenderSystem.h"
#include "scene/Shop.h"
#include "scene/UpgradeInfo.h"
#include "support/GameFixture.h"
#include "support/SmokeKit.h"

#include <cstdlib>
#include <initializer_list>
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

  // The salon of this tier at this level, with the level's required upgrade and these owned.
  void Enter(int tier, int level, int money, std::initializer_list<int> owned) {
    SPlayerInfo& player = gCurrentPlayer;
    player.mMaxLevel = player.mCurLevel = level;
    player.mMoney = money;
    gRoomTier = tier;
    gCurrentShop = gShops[tier];
    for (int id : owned) player.mUpgradeOwned[tier][id] = 1;
    const int required = gUpgradeInfo.GetUpgradeNeed(level);
    if (required >= 0) player.mUpgradeOwned[tier][required] = 1;
    gRequestedState = kStateWorkshop;
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 60));
    ASSERT_TRUE(Game.CloseHints());
    ASSERT_TRUE(Game.Frames(10));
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


TEST_F(WorkshopSmoke, TheVetAndStyleStationsOnOfferStandWithTheDoctorAndLena) {
  Enter(1, 24, 3000, {2, 8, 14});
  const CWorkshopItem& vet = gWorkshopMenu->mStations1[3];
  const CWorkshopItem& style = gWorkshopMenu->mStations1[4];
  ASSERT_TRUE(vet.bShow && !vet.bBought);
  ASSERT_TRUE(style.bShow && !style.bBought);
  const smoke::SFrame offered = Picture("workshop-vet.png");
  // Without the two offers the doctor's and Lena's heads, high above their stations, are gone.
  gWorkshopMenu->mStations1[3].bShow = gWorkshopMenu->mStations1[4].bShow = 0;
  const smoke::SFrame bare =
      smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, [] { gWorkshopMenu->Render(); });
  for (const CWorkshopItem* item : {&vet, &style}) {
    const kyrmath::Vec2 head = gCamera.WorldToOrthoScreen(40.0f, 30.0f, item->mPos + kyrmath::Vec3(0.0f, 0.0f, 7.0f),
                                                          offered.Width, offered.Height);
    const int x = static_cast<int>(head.x), y = static_cast<int>(head.y);
    int changed = 0;
    for (int py = y - 10; py < y + 10; ++py)
      for (int px = x - 10; px < x + 10; ++px) {
        const uint8_t *a = offered.At(px, py), *b = bare.At(px, py);
        changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30;
      }
    EXPECT_GT(changed, 200) << item->nUpgrade << ": the staff member stands at the station on offer";
  }
}

TEST_F(WorkshopSmoke, TheGoodsButtonGlowsWhileNewGoodsCanBeBought) {
  Enter(0, 12, 1500, {8});
  CButtonModel* goods = gWorkshopMenu->GetButtonModel(CWorkshopMenu::BUTTON_TOVAR);
  ASSERT_TRUE(goods->bVisible && goods->mStateModels[0].bTexMatrix);
  // The brightest row of the strip, halfway through a round.
  ASSERT_TRUE(Game.RunUntil([goods] { return goods->mStateModels[0].mTexMatrix[9] == 7 * 0.0625f; }, 120));
  Picture("workshop-tovar.png");
}

// A new player's first visit, after the first level: the bath tub is offered, but the level's 150 $ do not
// pay for it, so the arrow bounces over the map button, the way on (workshop-new.png).
TEST_F(WorkshopSmoke, ANewPlayersFirstVisitPointsTheArrowAtTheMapButton) {
  SPlayerInfo& player = gCurrentPlayer;
  player.mMaxLevel = player.mCurLevel = 2;
  player.mMoney = 150;
  gRequestedState = kStateWorkshop;
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateWorkshop; }, 60));
  ASSERT_TRUE(Game.CloseHints());
  ASSERT_TRUE(Game.Frames(10));
  const CSimpleObject& arrow = gWorkshopMenu->mArrowDone;
  ASSERT_TRUE(arrow.bVisible);
  const CButtonModel& map = *gWorkshopMenu->GetButtonModel(CWorkshopMenu::BUTTON_OK);
  ASSERT_TRUE(map.HitTestPoint(arrow.GetPosition()));
  const smoke::SFrame picture = Picture("workshop-new.png");
  // The arrow's orange stands right above the button.
  const kyrmath::Vec2 button =
      gCamera.WorldToOrthoScreen(40.0f, 30.0f, map.GetPosition(), picture.Width, picture.Height);
  const int x = static_cast<int>(button.x), y = static_cast<int>(button.y);
  EXPECT_GT(smoke::CountIn(picture, x - 20, y - 90, x + 20, y - 30,
                           [](const uint8_t* p) { return smoke::IsNear(p, 0xff, 0x7a, 0x1a, 40); }),
            200);
}
