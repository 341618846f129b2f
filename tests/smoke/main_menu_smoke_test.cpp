// Visual smoke test of the title screen: the real GL device under Xvfb draws the main menu after its
// intro, and then with the quit question open; both pictures are checked for their main parts and
// saved in the build folder (main_menu.png, main_menu_quit.png) for a person to look at.
#include "menus/MainMenu.h"

#include "core/BasePlayers.h"
#include "core/Core.h"
#include "core/FileSystem.h"
#include "core/GameGlobals.h"
#include "core/InputSystem.h"
#include "core/Status.h"
#include "core/WindowSystem.h"
#include "game/Camera.h"
#include "game/GameLight.h"
#include "game/InterfaceKoef.h"
#include "interface/MiniWindow.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "sound/SoundSystem.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kFrame = 1.0f / 60.0f;

struct SPicture {
  std::vector<uint8_t> Rgba;  // top row first
  const uint8_t* At(int x, int y) const { return &Rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4]; }
  // The pixel that shows the interface-world point (x, z).
  const uint8_t* AtWorld(float x, float z) const {
    return At(static_cast<int>((x + 20.0f) * 25.6f), static_cast<int>((15.0f - z) * 25.6f));
  }
  bool Save(const std::string& file) const {
    return stbi_write_png(file.c_str(), kWidth, kHeight, 4, Rgba.data(), kWidth * 4) != 0;
  }
};

SPicture ReadPicture() {
  SPicture picture;
  std::vector<uint8_t> bottomUp(static_cast<std::size_t>(kWidth) * kHeight * 4);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  picture.Rgba.resize(bottomUp.size());
  for (int y = 0; y < kHeight; ++y)
    std::copy_n(&bottomUp[static_cast<std::size_t>(kHeight - 1 - y) * kWidth * 4], kWidth * 4,
                &picture.Rgba[static_cast<std::size_t>(y) * kWidth * 4]);
  return picture;
}

// Pixels close to the colour (r, g, b) around the interface-world point (x, z).
int CountNear(const SPicture& picture, float x, float z, int r, int g, int b, int radius = 12) {
  const int cx = static_cast<int>((x + 20.0f) * 25.6f), cy = static_cast<int>((15.0f - z) * 25.6f);
  int count = 0;
  for (int py = std::max(cy - radius, 0); py <= std::min(cy + radius, kHeight - 1); ++py)
    for (int px = std::max(cx - radius, 0); px <= std::min(cx + radius, kWidth - 1); ++px) {
      const uint8_t* p = picture.At(px, py);
      if (std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40) ++count;
    }
  return count;
}

// Light pixels, as white text leaves them, inside a pixel rectangle.
int Ink(const SPicture& picture, const kyrmath::Rect2& rect) {
  int ink = 0;
  for (int y = static_cast<int>(rect.top); y < rect.bottom; ++y)
    for (int x = static_cast<int>(rect.left); x < rect.right; ++x)
      if (picture.At(x, y)[0] > 220 && picture.At(x, y)[1] > 220 && picture.At(x, y)[2] > 220) ++ink;
  return ink;
}

class MainMenuSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    unsetenv("KYR_RENDER");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "dummy") unsetenv("SDL_VIDEODRIVER");
    int fullScreen = 0;
    ASSERT_EQ(Core.GetWindow()->Init("Quorvale", "Quorvale", 101, kWidth, kHeight, fullScreen, nullptr), S_OK);
    ASSERT_EQ(Render().LoadSetingsFromXml("BaseSetings.xml", 1), S_OK);
    Params.FullScreen = 0;
    ASSERT_EQ(Render().Init(Core.GetWindow()->GetHWnd(), Params), S_OK);
    ASSERT_FALSE(Render().IsNullDevice());
    Render().AddModelPath("Data\\Models\\Interface");
    Render().AddTexturePath("Data\\Textures\\Interface");
    for (const char* font : {"Font_Button", "Font_interface", "Font_zagolovok"}) {
      const std::string base = std::string("Data\\Font\\") + font;
      ASSERT_EQ(Render().AddResourceFont((base + ".tga").c_str(), (base + ".xml").c_str()), S_OK) << font;
    }
    kyrgame::CalculateInterfaceKoef(&Core);
    ASSERT_EQ(Core.GetInput()->Init(Core.GetWindow()->GetHWnd()), S_OK);
    Core.GetSound()->Init(3);
    Core.GetSound()->AddPath("Data\\Sound");
    gCore = &Core;
    SetUpCameraAndLight();
    gPlayers = new CBasePlayers;
    gCurrentPlayer = SPlayerInfo();
    gCurrentPlayer.mName = "Anna";
    gPlayers->SavePlayer(gCurrentPlayer);
    gMiniWindow = new CMiniWindow(&Core);
    ASSERT_EQ(gMiniWindow->Load("Data\\Interface\\MiniWindow.xml", nullptr), S_OK);
    gMainMenu = new CMainMenu(&Core);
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
    Light.reset();
    gCore = nullptr;
  }

  void SetUpCameraAndLight() {
    gCamera.SetProjectionType(kyrgame::CCamera::kOrthographic);
    gCamera.SetFovX(40.0f);
    gCamera.SetFovY(30.0f);
    gCamera.SetFarDist(100.0f);
    gCamera.SetNearDist(0.1f);
    gCamera.SetPosition(kyrmath::Vec3(0.0f, 50.0f, 0.0f));
    gCamera.SetDirection(kyrmath::Vec3(0.0f, -1.0f, 0.0f), kyrmath::Vec3(0.0f, 0.0f, 1.0f));
    gCamera.Update(0.0f, nullptr);
    Render().Set2DOrthoInfo(40.0f, 30.0f);
    Light = std::make_unique<kyrgame::CGameLight>(&Render());
    Light->Init("Light");
    Light->SetType(3);
    Light->SetDiffuse(kyrmath::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
    Light->SetAmbient(kyrmath::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    Light->SetDirection(kyrmath::Vec3(0.0f, -1.0f, 0.0f));
    Render().SetRenderState(kyrcore::RS_AMBIENT, 0xFFC8C8C8u);
  }

  // One frame drawn as the game draws a screen; the picture is read before it is shown.
  SPicture Draw() {
    EXPECT_EQ(Render().Clear(0xFF000000u), S_OK);
    EXPECT_EQ(Render().Begin(), S_OK);
    Render().SetTransform(kyrcore::TS_VIEW, gCamera.GetViewMatrix());
    Render().SetTransform(kyrcore::TS_PROJECTION, gCamera.GetProjMatrix());
    Light->Enable(true);
    gMainMenu->Render();
    SPicture picture = ReadPicture();
    EXPECT_EQ(Render().End(), S_OK);
    return picture;
  }

  void Step() {
    Core.GetInput()->Update();
    gMainMenu->Update(kFrame, nullptr);
  }

  kyrcore::CRenderSystem& Render() { return *Core.GetRender(); }

  kyrcore::CCore Core;
  kyrcore::SDevInitParams Params;
  std::unique_ptr<kyrgame::CGameLight> Light;
};

TEST_F(MainMenuSmoke, DrawsTheTitleScreenAndTheQuitQuestion) {
  ASSERT_EQ(gMainMenu->Show(), 1);
  for (int i = 0; i < 600 && !gMainMenu->bIntroDone; ++i) Step();
  ASSERT_TRUE(gMainMenu->bIntroDone);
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
