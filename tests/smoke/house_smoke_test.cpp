// Visual smoke test of the heroine's house on the GL device under Xvfb: the shelf of a player half-way
// through the game with its lit, dark and missing talents and their blinking tags, the heroine in her
// outfit (house.png), and the same room after the player dressed her in other costumes and colours
// and pointed at the dryer talent, which is described (house-dressed.png), both saved in the build
// folder for a person to look at.
#include "menus/VaruvHouse.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "interface/WindowModels.h"
#include "menus/ConfirmBuyHeart.h"
#include "scene/UpgradeInfo.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kFrame = 1.0f / 32.0f;

class HouseSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Screen.OpenMenus(kWidth, kHeight,
                            {"Font_Button", "Font_interface", "Font_ico", "font_price", "Font_tutorial"}));
    kyrcore::SRand(11);
    ASSERT_TRUE(smoke::LoadUpgradeCatalogue());
    ASSERT_TRUE(LoadWindowModels());
    Talents = std::make_unique<CConfirmBuyHeart>(&Screen.Core);
    ASSERT_EQ(Talents->Load("Data\\Interface\\ConfirmBuyHeart.xml", nullptr), S_OK);
    gConfirmBuyHeart = Talents.get();
    House = std::make_unique<CVaruvHouse>(&Screen.Core);
    ASSERT_EQ(House->Load("Data\\Interface\\VaruvHouse.xml", nullptr), S_OK);
    gVaruvHouse = House.get();
    gMouseWorld = kyrmath::Vec3(-100.0f, 0.0f, -100.0f);
    HalfWayThrough();
  }

  // Level 20 reached: the first levels of two combo lines and a few singles bought, the style station
  // not yet, 420 hearts in hand. The shop upgrades of the first two salons are in.
  static void HalfWayThrough() {
    gCurrentPlayer = SPlayerInfo();
    gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = 20;
    gCurrentPlayer.mHearts = 420;
    for (int id = 0; id < UPGRADE_COUNT; ++id)
      if (id != 26) gCurrentPlayer.mUpgradeOwned[0][id] = 1;
    for (int t : {0, 3, 4, 11, 13, 17}) gCurrentPlayer.mTalentOwned[t] = 1;
    SSellerLook& look = gCurrentPlayer.mSellerLook;
    look.bCustomLook = 1;
    look.bRandomSuit = 0;
    look.nBodyCostume = 0;
    look.nLegsCostume = 0;
    look.nBodyColor = 0xFFE070A0u;
    look.nLegsColor = 0xFFE070A0u;
  }

  void TearDown() override {
    gVaruvHouse = nullptr;
    gConfirmBuyHeart = nullptr;
    House.reset();
    Talents.reset();
    ReleaseWindowModels();
    gUpgradeInfo.Clear();
    gCurrentPlayer = SPlayerInfo();
    Screen.Close();
  }

  smoke::SFrame Picture(int frames, const char* file) {
    Screen.Run(frames, [this] {
      Talents->Update(kFrame, nullptr);
      House->Update(kFrame, nullptr);
    });
    return Screen.Picture(file, [this] { House->Render(); });
  }

  // Pixels of the figure's top (a band across her chest) near the colour.
  static int TopPixels(const smoke::SFrame& picture, int r, int g, int b) {
    return smoke::CountNear(picture, 560, 300, 660, 420, r, g, b, 40);
  }

  smoke::CSmokeScreen Screen;
  std::unique_ptr<CConfirmBuyHeart> Talents;
  std::unique_ptr<CVaruvHouse> House;
};

TEST_F(HouseSmoke, TheShelfAndTheHeroineInHerOutfit) {
  ASSERT_EQ(House->Show(), 1);
  const smoke::SFrame picture = Picture(40, "house.png");
  EXPECT_GT(TopPixels(picture, 0xE0, 0x70, 0xA0), 400);
}

TEST_F(HouseSmoke, DressedInOtherCostumesAndColours) {
  ASSERT_EQ(House->Show(), 1);
  // The hoodie and the trousers, in the palette's green and its brown.
  CVaruvHouse::OnTopCostume2(nullptr, 0, 0);
  CVaruvHouse::OnBottomCostume1(nullptr, 0, 0);
  for (int i = 0; i < 5; ++i) CVaruvHouse::OnTopColorUp(nullptr, 0, 0);
  for (int i = 0; i < 10; ++i) CVaruvHouse::OnBottomColorUp(nullptr, 0, 0);
  // The mouse rests on the dryer talent, which lights up and is described.
  gMouseWorld = House->GetButtonModel(CVaruvHouse::BUTTON_FIRST_TALENT + 10)->GetPosition();
  const smoke::SFrame picture = Picture(40, "house-dressed.png");
  EXPECT_EQ(TopPixels(picture, 0xE0, 0x70, 0xA0), 0);
  ASSERT_TRUE(House->mBuyHint);
  EXPECT_TRUE(House->mBuyHint->IsVisible());
}

}  // namespace
