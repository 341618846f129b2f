// Visual smoke test of the comb, dryer, styling and leaflet windows: the real game under Xvfb plays level 6
// in a salon with the style station and the leaflet stand, opens each window over the salon and saves the
// pictures in the build folder for a person to look at: minigame-comb.png, minigame-dryer.png (and
// minigame-dryer-air.png once it blows), minigame-style.png and minigame-leaflet.png.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/UpgradeIds.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "interface/MinigameHintManager.h"
#include "menus/MainMenu.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "support/GameFixture.h"
#include "support/SmokeKit.h"

#include <gtest/gtest.h>

namespace {

constexpr int kUpgrades[] = {kUpgradeStyle, kUpgradeReklama, kUpgradeComb, kUpgradeFen};

class StyleMinigamesSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(Game.StartAtMainMenu(6, "[Video]\nFullScreen=0\n"));
    for (int id : kUpgrades) gCurrentPlayer.mUpgradeOwned[0][id] = 1;
    for (uint8_t& played : gCurrentPlayer.mMinigamePlayed) played = 1;
    gRequestedState = kStateLoadLevel;
    ASSERT_TRUE(Game.StartLevel());
    ASSERT_TRUE(Game.Frames(60));
  }
  // The salon with the window of kind open over it, a moment after it opened.
  void Picture(int kind, int param, int frames, const char* file) {
    ASSERT_TRUE(gLevel->OpenMinigame(kind, 2, param)) << kind;
    ASSERT_TRUE(Game.Frames(frames));
    Shot(file);
  }
  // The salon and the open window as drawn now; the window closes.
  void Shot(const char* file) {
    const smoke::SFrame frame = smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, [&] { gLevel->Render(); });
    EXPECT_TRUE(frame.Save(file));
    // The window's light panel covers the middle of the screen, over the salon.
    EXPECT_GT(smoke::CountNear(frame, 200, 300, 824, 640, 0xfb, 0xf1, 0xdc, 10), 60000) << file;
    gLevel->StopMinigame();
  }
  CGameFixture Game;
};

TEST_F(StyleMinigamesSmoke, EachWindowOverTheSalon) {
  Picture(3, 4, 10, "minigame-comb.png");
  Picture(2, -1, 20, "minigame-dryer.png");
  // The dryer blowing, a moment after the click.
  ASSERT_TRUE(gLevel->OpenMinigame(2, 5, -1));
  Game.ClickWorld(4.0f, -1.0f);
  ASSERT_TRUE(Game.Frames(8));
  Shot("minigame-dryer-air.png");
  // The mouse over the first outfit dresses the pet.
  Game.MoveMouseToWorld(0.5f, 3.1f);
  Picture(4, -1, 10, "minigame-style.png");
  Picture(7, -1, 12, "minigame-leaflet.png");
}

}  // namespace
