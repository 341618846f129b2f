// Visual smoke test of the comb, dryer, styling and leaflet windows: the real game under Xvfb plays level 6
// in a salon with the style station and the leaflet stand, opens each window over the salon and saves the
// pictures in the build folder for a person to look at: minigame-comb.png, minigame-dryer.png (and
// minigame-dryer-air.png once it blows), minigame-style.png and minigame-leaflet.png; and the first-time
// tips of the comb, the dryer and the styling over the tallest pet, the rabbit (minigame-comb-tip.png,
// minigame-dryer-tip.png, minigame-style-tip.png).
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

// A player who has not played them yet meets each game's first tip; the rabbit's ears reach highest.
TEST_F(StyleMinigamesSmoke, TheFirstTipsOverTheRabbit) {
  constexpr int kRabbit = 3;
  struct Case {
    int kind;
    int param;
    const char* file;
  } cases[] = {
      {3, 4, "minigame-comb-tip.png"}, {2, -1, "minigame-dryer-tip.png"}, {4, -1, "minigame-style-tip.png"}};
  gCurrentPlayer.bShowTips = 1;
  Game.MoveMouseToWorld(-12.0f, -9.0f);  // off the wardrobe
  for (const Case& c : cases) {
    for (uint8_t& done : gCurrentPlayer.bMinigameHintDone) done = 0;
    ASSERT_TRUE(gLevel->OpenMinigame(c.kind, kRabbit, c.param)) << c.kind;
    ASSERT_TRUE(Game.Frames(10));
    EXPECT_TRUE(gMinigameHintManager->IsActive()) << c.file;
    Shot(c.file);
  }
}

}  // namespace
