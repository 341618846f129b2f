// Visual smoke test of the title screen: the real GL device under Xvfb draws the main menu after its
// intro, and then with the quit question open; both pictures are checked for their main parts and
// saved in the build folder (main_menu.png, main_menu_quit.png) for a person to look at.
#include "menus/MainMenu.h"

#include "base/BasePlayers.h"
#include "core/FileSystem.h"
#include "base/GameGlobals.h"
#include "core/Status.h"
#include "interface/MiniWindow.h"
#include "scene/ParticleManager.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"


#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kFrame = 1.0f / 60.0f;

using SPicture = smoke::SFrame;

// Pixels closer than 40 to the colour (r, g, b) in each channel, in the square of the given radius
// around the interface-world point (x, z).
int CountNear(const SPicture& picture, float x, float z, int r, int g, int b, int radius = 12) {
  return smoke::CountNearAround(picture, smoke::FloorPixel(picture, x, z), radius, r, g, b, 39);
}

// Light pixels, as white text leaves them, inside a pixel rectangle.
int Ink(const SPicture& picture, const kyrmath::Rect2& rect) {
  return smoke::CountIn(picture, rect, [](const uint8_t* p) { return p[0] > 220 && p[1] > 220 && p[2] > 220; });
}

class MainMenuSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Screen.OpenMenus(kWidth, kHeight, {"Font_Button", "Font_interface", "Font_zagolovok"}));
    ASSERT_TRUE(Screen.StartParticles());
    gPlayers = new CBasePlayers;
    gCurrentPlayer = SPlayerInfo();
    gCurrentPlayer.mName = "Anna";
    gPlayers->SavePlayer(gCurrentPlayer);
    gMiniWindow = new CMiniWindow(&Screen.Core);
    ASSERT_EQ(gMiniWindow->Load("Data\\Interface\\MiniWindow.xml", nullptr), S_OK);
    gMainMenu = new CMainMenu(&Screen.Core);
    ASSERT_EQ(gMainMenu->Load("Data\\Interface\\MainMenu.xml", nullptr), S_OK);
    gMouseWorld = kyrmath::Vec3(-100.0f, 0.0f, -100.0f);
  }

  void TearDown() override {
    delete gMainMenu;
    gMainMenu = nullptr;
    delete gMiniWindow;
    gMiniWindow = nullptr;
    gPlayers->DeletePlayer("Anna");
    delete gPlayers;
    gPlayers = nullptr;
    Screen.Close();
  }

  // One frame drawn as the game draws a screen; the picture is read before it is shown.
  SPicture Draw() {
    return Screen.Draw([] { gMainMenu->Render(); });
  }

  void Step() {
    Screen.Run(1, [] {
      gMainMenu->Update(kFrame, nullptr);
      gParticleManager.UpdateAll(kFrame);
    });
  }

  smoke::CSmokeScreen Screen;
};

TEST_F(MainMenuSmoke, DrawsTheTitleScreenAndTheQuitQuestion) {
  ASSERT_EQ(gMainMenu->Show(), 1);
  for (int i = 0; i < 600 && !gMainMenu->bIntroDone; ++i) Step();
  ASSERT_TRUE(gMainMenu->bIntroDone);
  // Long enough for every light spot to have shed a sparkle.
  for (int i = 0; i < 80; ++i) Step();
  EXPECT_GT(gParticleManager.GetSystem(PE_MENU_SPARKLES)->GetLiveCount(), 0);
  const SPicture menu = Draw();
  ASSERT_TRUE(menu.Save(kyrcore::GetStartDir() + "/main_menu.png"));

  // The green "Play" button, the gold logo, the heroine's pink dress, the floor.
  const kyrmath::Vec3 play = gMainMenu->GetButtonModel(CMainMenu::BUTTON_PLAY)->GetPosition();
  EXPECT_GT(CountNear(menu, play.x - 3.0f, play.z - 0.3f, 0x3d, 0xbb, 0x5a), 100);
  EXPECT_GT(Ink(menu, gMainMenu->GetButtonModel(CMainMenu::BUTTON_PLAY)->mTextRect), 40) << "the caption";
  EXPECT_GT(Ink(menu, gMainMenu->GetLabel(CMainMenu::LABEL_USER_NAME)->GetTextRect()), 40) << "the name";
  const kyrmath::Vec3 heroine = gMainMenu->GetModel(CMainMenu::MODEL_HEROINE)->GetPosition();
  EXPECT_GT(CountNear(menu, heroine.x - 2.0f, heroine.z - 3.0f, 0xff, 0x6f, 0xa6), 100);
  EXPECT_GT(CountNear(menu, 0.0f, -13.5f, 0xd9, 0x9a, 0x5a, 30), 300) << "the floor";

  gMainMenu->AskQuit();
  for (int i = 0; i < 60; ++i) Step();
  ASSERT_TRUE(gMiniWindow->GetVisible());
  const SPicture quit = Draw();
  ASSERT_TRUE(quit.Save(kyrcore::GetStartDir() + "/main_menu_quit.png"));
  EXPECT_GT(Ink(quit, gMiniWindow->GetButtonModel(CMiniWindow::BUTTON_YES)->mTextRect), 20) << "Yes";
  EXPECT_GT(CountNear(quit, 0.0f, 0.0f, 0xfb, 0xf1, 0xdc, 20), 300) << "the window's panel";
}

}  // namespace
