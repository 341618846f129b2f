// Visual smoke test of the profile screens at both screen sizes the game offers by default: the
// player list, its delete question, and the name entry. Each picture is saved in the build folder
// (profiles_<screen>_<width>.png) for a person to look at, and every caption is checked to lie inside
// the screen and to have been drawn.
#include "menus/UserMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Status.h"
#include "interface/MiniWindow.h"
#include "menus/UserNameMenu.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"

#include <string>

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct SScreenSize {
  int width;
  int height;
};

void PrintTo(const SScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

class ProfileScreensSmoke : public ::testing::TestWithParam<SScreenSize> {
protected:
  void SetUp() override {
    Width = GetParam().width;
    Height = GetParam().height;
    ASSERT_TRUE(Screen.OpenMenus(Width, Height, {"Font_Button", "Font_interface", "Font_zagolovok"}));
    ASSERT_EQ(Screen.Render().GetScreenWidth(), Width);
    gPlayers = new CBasePlayers;
    for (const char* name : {"Anna", "Benedikt", "Charlotte"}) {
      gCurrentPlayer = SPlayerInfo();
      gCurrentPlayer.mName = name;
      gPlayers->SavePlayer(gCurrentPlayer);
    }
    gMiniWindow = new CMiniWindow(&Screen.Core);
    ASSERT_EQ(gMiniWindow->Load("Data\\Interface\\MiniWindow.xml", nullptr), S_OK);
    gUserMenu = new CUserMenu(&Screen.Core);
    ASSERT_EQ(gUserMenu->Load("Data\\Interface\\UserMenu.xml", nullptr), S_OK);
    gUserNameMenu = new CUserNameMenu(&Screen.Core);
    ASSERT_EQ(gUserNameMenu->Load("Data\\Interface\\UserNameMenu.xml", nullptr), S_OK);
    gMouseWorld = kyrmath::Vec3(-100.0f, 0.0f, -100.0f);
  }

  void TearDown() override {
    delete gUserNameMenu;
    gUserNameMenu = nullptr;
    delete gUserMenu;
    gUserMenu = nullptr;
    delete gMiniWindow;
    gMiniWindow = nullptr;
    for (const char* name : {"Anna", "Benedikt", "Charlotte"}) gPlayers->DeletePlayer(name);
    delete gPlayers;
    gPlayers = nullptr;
    Screen.Close();
  }

  // A few frames of the screen, then its picture, saved under the screen's name.
  smoke::SFrame Picture(CFormModel& screen, const char* name) {
    Screen.Run(90, [&] { screen.Update(kFrame, nullptr); });
    return Screen.Picture(std::string("profiles_") + name + "_" + std::to_string(Width) + ".png",
                          [&] { screen.Render(); });
  }

  // The caption lies on the screen and some of it was drawn in a light colour.
  void ExpectCaption(const smoke::SFrame& picture, const kyrmath::Rect2& rect, const char* what) const {
    EXPECT_GE(rect.left, 0.0f) << what;
    EXPECT_GE(rect.top, 0.0f) << what;
    EXPECT_LE(rect.right, static_cast<float>(Width)) << what;
    EXPECT_LE(rect.bottom, static_cast<float>(Height)) << what;
    const int ink =
        smoke::CountIn(picture, rect, [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; });
    EXPECT_GT(ink, 10) << what;
  }

  int Width = 0;
  int Height = 0;
  smoke::CSmokeScreen Screen;
};

TEST_P(ProfileScreensSmoke, TheListItsDeleteQuestionAndTheNameEntry) {
  gCurrentState = kStateUserMenu;
  ASSERT_EQ(gUserMenu->Show(), 1);
  const smoke::SFrame list = Picture(*gUserMenu, "list");
  for (int i = 0; i < CUserMenu::BUTTON_COUNT; ++i)
    ExpectCaption(list, gUserMenu->GetButtonModel(i)->mTextRect, "list button");

  gUserMenu->pBox->SetCurSel(1, 1);
  CUserMenu::OnDelete(nullptr, 0.0f, 0.0f);
  ASSERT_TRUE(gMiniWindow->GetVisible());
  const smoke::SFrame question = Picture(*gUserMenu, "delete");
  ExpectCaption(question, gMiniWindow->GetButtonModel(CMiniWindow::BUTTON_YES)->mTextRect, "Yes");
  // The question names the profile it would delete, as the list under it is covered.
  EXPECT_STREQ(gMiniWindow->GetLabel(CMiniWindow::LABEL_TITLE)->GetText(), "Benedikt");
  ExpectCaption(question, gMiniWindow->GetLabel(CMiniWindow::LABEL_TITLE)->GetTextRect(), "the name");
  gMiniWindow->Hide();

  gCurrentState = kStateUserName;
  ASSERT_EQ(gUserNameMenu->Show(), 1);
  const smoke::SFrame entry = Picture(*gUserNameMenu, "name");
  for (int i = 0; i < 2; ++i) ExpectCaption(entry, gUserNameMenu->GetButtonModel(i)->mTextRect, "name button");
  // The prompt is white on the title band, so its ink is light.
  ExpectCaption(entry, gUserNameMenu->GetLabel(CUserNameMenu::LABEL_TEXT)->GetTextRect(), "the prompt");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProfileScreensSmoke,
                         testing::Values(SScreenSize{1024, 768}, SScreenSize{800, 600}),
                         [](const testing::TestParamInfo<SScreenSize>& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
