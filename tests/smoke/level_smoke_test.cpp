// Visual smoke test of play: the real game under Xvfb, a new player pressing Play on the main menu and
// reading the first comics into level 1; then a level of the second and of the third salon with every
// upgrade of that salon bought. Saved as level01.png, level20.png and level40.png in the build folder for
// a person to look at.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "menus/LoadLevelMenu.h"
#include "menus/MainMenu.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "scene/Shop.h"
#include "support/GameFixture.h"
#include "support/SmokeKit.h"

#include <string>

#include <gtest/gtest.h>

namespace {

class LevelSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(Game.StartAtMainMenu(1, "[Video]\nFullScreen=0\n"));
  }
  // The salon as the level draws it, read back before it is shown.
  smoke::SFrame Draw() {
    return smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, [] { gLevel->Render(); });
  }
  CGameFixture Game;
};

TEST_F(LevelSmoke, TheFirstSalonAndTheOtherTwoFullyBought) {
  ASSERT_TRUE(Game.PlayIntoFirstLevelStart());
  ASSERT_TRUE(Game.CloseHints());
  Game.ClickButton(gLoadLevelMenu, CLoadLevelMenu::BUTTON_PLAY);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelPlay; }, 200));
  ASSERT_TRUE(Game.Frames(30));
  EXPECT_TRUE(Draw().Save("level01.png"));

  for (int level : {20, 40}) {
    const int tier = level <= 32 ? 1 : 2;
    for (int id = 0; id < 67; ++id) gCurrentPlayer.mUpgradeOwned[tier][id] = 1;
    gCurrentPlayer.mCurLevel = level;
    gRequestedState = kStateLoadLevel;
    ASSERT_TRUE(
        Game.RunUntil([] { return gCurrentState == kStateLevelStart && !gLoadLevelMenu->bAnimating; }, 400));
    ASSERT_EQ(gRoomTier, tier);
    Game.ClickButton(gLoadLevelMenu, CLoadLevelMenu::BUTTON_PLAY);
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelPlay; }, 200));
    ASSERT_TRUE(Game.Frames(30));
    EXPECT_TRUE(Draw().Save("level" + std::to_string(level) + ".png"));
  }
}

}  // namespace
