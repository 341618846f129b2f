// Visual smoke test of the goods shop and the salon design on the GL device under Xvfb: the shelves of
// a player at level 16 with goods on sale, ghosts under their blinking tags, one of them lit under the
// mouse with its buy hint, and goods not offered yet (goods.png), then the purchase confirmation for
// them (goods-confirm.png); and the first salon on the design screen with two sofas and its panel
// (design.png); every upgrade icon of the workshop's purchase confirmation in a grid (workshop-icons.png)
// and the shelves with every goods bought (goods-icons.png). All are saved in the build folder for a
// person to look at.
#include "menus/TovarMenu.h"

#include "base/BasePlayers.h"
#include "base/UpgradeIds.h"
#include "base/Useful.h"
#include "base/GameGlobals.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "interface/BuyHint.h"
#include "interface/WindowModels.h"
#include "menus/ConfirmBuy1.h"
#include "menus/DesignMenu.h"
#include "render/RenderSystem.h"
#include "scene/Shop.h"
#include "scene/UpgradeIcons.h"
#include "scene/UpgradeInfo.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kFrame = 1.0f / 32.0f;
// The shop's backdrop and the salon's floor, in picture colours.
constexpr int kBackdrop[3] = {0x6A, 0x4A, 0x34};

class GoodsSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Screen.OpenMenus(kWidth, kHeight,
                            {"Font_Button", "Font_interface", "Font_zagolovok", "Font_tutorial", "font_price"}));
    Screen.Render().AddModelPath("Data\\Models\\Game");
    Screen.Render().AddTexturePath("Data\\Textures\\Game");
    kyrcore::SRand(5);
    ASSERT_TRUE(smoke::LoadUpgradeCatalogue());
    LoadUpgradeIcons();
    ASSERT_TRUE(LoadWindowModels());
    Confirm = std::make_unique<CConfirmBuy1>(&Screen.Core);
    ASSERT_EQ(Confirm->Load("Data\\Interface\\ConfirmBuy1.xml", nullptr), S_OK);
    gConfirmBuy1 = Confirm.get();
    gMouseWorld = kyrmath::Vec3(-100.0f, 0.0f, -100.0f);
    // Level 16 of the first salon: the first toys, the feeding bowl with its grain, 450 $ in hand.
    gCurrentPlayer = SPlayerInfo();
    gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = 16;
    gCurrentPlayer.mMoney = 450;
    gRoomTier = 0;
    for (int id : {20, 31, 33, 34, 35, 57, 58}) gCurrentPlayer.mUpgradeOwned[0][id] = 1;
  }

  void TearDown() override {
    gConfirmBuy1 = nullptr;
    gCurrentShop = nullptr;
    Confirm.reset();
    ReleaseWindowModels();
    ReleaseUpgradeIcons();
    gUpgradeInfo.Clear();
    gCurrentPlayer = SPlayerInfo();
    Screen.Close();
  }

  smoke::SFrame Picture(CFormModel& form, int frames, const char* file) {
    Screen.Run(frames, [&] { form.Update(kFrame, nullptr); });
    return Screen.Picture(file, [&] { form.Render(); });
  }

  smoke::CSmokeScreen Screen;
  std::unique_ptr<CConfirmBuy1> Confirm;
};

TEST_F(GoodsSmoke, TheShelvesWithGoodsOnSaleGhostsAndTheHintOfTheOneUnderTheMouse) {
  CTovarMenu shop(&Screen.Core);
  ASSERT_EQ(shop.Load("Data\\Interface\\TovarMenu.xml", nullptr), S_OK);
  ASSERT_EQ(shop.Show(), 1);
  // The big balls wait to be bought.
  const int balls = kUpgradeTovar4U - kUpgradeTovar1;
  ASSERT_NE(shop.mBuyable[balls], -1);
  ASSERT_NE(shop.mBuyHint, nullptr);
  gMouseWorld = shop.mGoodsClick[balls]->GetPosition();
  const smoke::SFrame picture = Picture(shop, 48, "goods.png");
  EXPECT_TRUE(shop.mBuyHint->IsVisible());
  EXPECT_GT(smoke::CountNear(picture, 0, 0, kWidth, kHeight, kBackdrop[0], kBackdrop[1], kBackdrop[2], 12),
            kWidth * kHeight / 4);

  // A click on them asks for the purchase over the shelves.
  Confirm->nUpgrade = shop.mBuyable[balls];
  ASSERT_EQ(Confirm->Show(), 1);
  Picture(shop, 1, "goods-confirm.png");
}

// The icons drawn lie in a grid of cells over the 40 x 30 interface world, ten to a row.
constexpr int kIconColumns = 10;
constexpr float kIconCell = 3.8f;

TEST_F(GoodsSmoke, EveryUpgradeIconIsAPictureOfItsThing) {
  std::vector<kyrgame::CStaticObject3D*> icons;
  for (kyrgame::CStaticObject3D* icon : gUpgradeIcons)
    if (icon && std::find(icons.begin(), icons.end(), icon) == icons.end()) icons.push_back(icon);
  for (auto* seats : {gUpgradeChairIcons, gUpgradeSofaIcons}) icons.insert(icons.end(), seats, seats + 3);
  const int rows = static_cast<int>(icons.size() + kIconColumns - 1) / kIconColumns;
  const smoke::SFrame picture = Screen.Picture("workshop-icons.png", [&] {
    for (size_t i = 0; i < icons.size(); ++i) {
      const int column = static_cast<int>(i) % kIconColumns, row = static_cast<int>(i) / kIconColumns;
      icons[i]->SetPosition(kyrmath::Vec3((column - (kIconColumns - 1) / 2.0f) * kIconCell, 0.0f,
                                          ((rows - 1) / 2.0f - row) * kIconCell));
      icons[i]->Render();
    }
  });
  // Not blank: the icons cover a good part of the black screen.
  EXPECT_LT(smoke::CountNear(picture, 0, 0, kWidth, kHeight, 0, 0, 0, 8), kWidth * kHeight * 9 / 10);
}

TEST_F(GoodsSmoke, TheShelvesWithEveryGoodsInFullColour) {
  CTovarMenu shop(&Screen.Core);
  ASSERT_EQ(shop.Load("Data\\Interface\\TovarMenu.xml", nullptr), S_OK);
  ASSERT_EQ(shop.Show(), 1);
  // Each goods lit as a bought one, whatever the player owns, so that all fifteen show.
  for (const auto& goods : shop.mGoods) {
    ASSERT_NE(goods.pModel, nullptr);
    SetColor(goods.pModel, 1.0f, 1.0f, 1.0f, 1.0f);
  }
  for (auto& tag : shop.mTags) tag.bShown = 0;
  const smoke::SFrame picture = Screen.Picture("goods-icons.png", [&] { shop.Render(); });
  EXPECT_LT(smoke::CountNear(picture, 0, 0, kWidth, kHeight, kBackdrop[0], kBackdrop[1], kBackdrop[2], 12),
            kWidth * kHeight * 9 / 10);
}

TEST_F(GoodsSmoke, TheFirstSalonOnTheDesignScreen) {
  CShop1 room;
  ASSERT_TRUE(room.Init());
  SRoomState design;
  design.mFloor = 1;
  design.mWalls = 2;
  design.mPanels = 0;
  design.mCurtains = 1;
  design.mFurniture = 2;
  design.mDoor = 1;
  room.SetDesign(&design);
  gCurrentShop = &room;
  CDesignMenu screen(&Screen.Core);
  ASSERT_EQ(screen.Load("Data\\Interface\\Design.xml", nullptr), S_OK);
  ASSERT_EQ(screen.Show(), 1);
  EXPECT_EQ(room.bPlaceShown[0], 1);
  const smoke::SFrame picture = Picture(screen, 4, "design.png");
  // Not blank: the floor and the walls fill the picture above the panel.
  EXPECT_LT(smoke::CountNear(picture, 0, 0, kWidth, 660, 0, 0, 0, 8), kWidth * 40);
  screen.Hide();
}

}  // namespace
