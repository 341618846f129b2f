// Visual smoke test of the heroine's house on the GL device under Xvfb: the shelf of a player half-way
// through the game with its lit, dark and missing talents and their blinking tags, the heroine in her
// outfit (house.png), and the same room after the player dressed her in other costumes and colours
// and pointed at the dryer talent, which is described (house-dressed.png), both saved in the build
// folder for a person to look at.
#include "menus/VaruvHouse.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/FileSystem.h"
#include "core/InputSystem.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "core/WindowSystem.h"
#include "core/Xml.h"
#include "game/Camera.h"
#include "game/GameLight.h"
#include "game/InterfaceKoef.h"
#include "interface/WindowModels.h"
#include "menus/ConfirmBuyHeart.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "scene/UpgradeInfo.h"
#include "sound/SoundSystem.h"
#include "support/SmokeKit.h"
#include "support/TestScreen.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kFrame = 1.0f / 32.0f;

class HouseSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(test_screen::OpenGlScreen(Core, Params, kWidth, kHeight));
    ASSERT_TRUE(test_screen::AddInterfaceArt(
        Render(), {"Font_Button", "Font_interface", "Font_ico", "font_price", "Font_tutorial"}));
    kyrgame::CalculateInterfaceKoef(&Core);
    ASSERT_EQ(Core.GetInput()->Init(Core.GetWindow()->GetHWnd()), S_OK);
    Core.GetSound()->Init(3);
    Core.GetSound()->AddPath("Data\\Sound");
    gCore = &Core;
    gRenderSys = &Render();
    smoke::AimOrthoCamera(Render(), 40.0f, 30.0f);
    Light = smoke::MakeTopLight(Render(), 0xFFC8C8C8u);
    kyrcore::SRand(11);
    TiXmlDocument catalogue;
    ASSERT_TRUE(kyrcore::LoadXmlFile(catalogue, "Data\\Interface\\Upgrade.xml"));
    ASSERT_TRUE(gUpgradeInfo.Load(catalogue.FirstChildElement()));
    ASSERT_TRUE(LoadWindowModels());
    Talents = std::make_unique<CConfirmBuyHeart>(&Core);
    ASSERT_EQ(Talents->Load("Data\\Interface\\ConfirmBuyHeart.xml", nullptr), S_OK);
    gConfirmBuyHeart = Talents.get();
    House = std::make_unique<CVaruvHouse>(&Core);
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
    Light.reset();
    gRenderSys = nullptr;
    gCore = nullptr;
  }

  kyrcore::CRenderSystem& Render() { return *Core.GetRender(); }

  smoke::SFrame Picture(int frames, const char* file) {
    for (int i = 0; i < frames; ++i) {
      Core.GetInput()->Update();
      Talents->Update(kFrame, nullptr);
      House->Update(kFrame, nullptr);
    }
    const smoke::SFrame picture = smoke::DrawCameraFrame(Render(), 0xFF000000u, [&] {
      Light->Enable(true);
      House->Render();
    });
    EXPECT_TRUE(picture.Save(kyrcore::GetStartDir() + "/" + file)) << file;
    return picture;
  }

  // Pixels of the figure's top (a band across her chest) near the colour.
  static int TopPixels(const smoke::SFrame& picture, int r, int g, int b) {
    return smoke::CountNear(picture, 560, 300, 660, 420, r, g, b, 40);
  }

  kyrcore::CCore Core;
  kyrcore::SDevInitParams Params;
  std::unique_ptr<kyrgame::CGameLight> Light;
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
