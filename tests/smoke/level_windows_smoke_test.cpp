// Visual smoke test of the road through a level: the real game under Xvfb loads level 6 for a player who
// owns two combo talents, shows the level start with its first hint (levelstart_hint.png) and without
// (levelstart.png), plays a moment, pauses
// (pause.png: the menu over the salon), resumes, and once the level is won in gold time shows the
// results with the medal in place (results.png). Saved in the build folder for a person to look at.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "interface/HintManager.h"
#include "menus/EscMenu.h"
#include "menus/LoadLevelMenu.h"
#include "menus/MainMenu.h"
#include "menus/StatisticsMenu.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "scene/DarkFade.h"
#include "support/GameFixture.h"
#include "support/SmokeKit.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

class LevelWindowsSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(Game.StartAtMainMenu(6, "[Video]\nFullScreen=0\n"));
  }
  // The screen as the game draws it, read back before it is shown.
  smoke::SFrame Draw(const std::function<void()>& draw) {
    return smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, draw);
  }
  CGameFixture Game;
};

TEST_F(LevelWindowsSmoke, LevelStartPauseAndResults) {
  for (int t : {0, 1, 3}) gCurrentPlayer.mTalentOwned[t] = 1;
  gCurrentPlayer.mComboChoice = 3;
  // No minigame waits on the map afterwards.
  for (uint8_t& played : gCurrentPlayer.mMinigamePlayed) played = 1;
  gRequestedState = kStateLoadLevel;
  ASSERT_TRUE(
      Game.RunUntil([] { return gCurrentState == kStateLevelStart && !gLoadLevelMenu->bAnimating; }, 400));
  // A first visit: the goals hint over the window.
  ASSERT_TRUE(Game.Frames(10));
  ASSERT_TRUE(gHintManager->IsActive());
  EXPECT_TRUE(Draw([] {
                gLoadLevelMenu->Render();
                gHintManager->Render();
              }).Save("levelstart_hint.png"));
  ASSERT_TRUE(Game.CloseHints());
  EXPECT_TRUE(Draw([] { gLoadLevelMenu->Render(); }).Save("levelstart.png"));

  Game.ClickButton(gLoadLevelMenu, CLoadLevelMenu::BUTTON_PLAY);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelPlay; }, 200));
  ASSERT_TRUE(Game.Frames(30));
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelPause && !gEscMenu->bAnimating; }, 200));
  ASSERT_TRUE(Game.Frames(12));  // the dimmer fades in
  EXPECT_TRUE(Draw([] {
                gLevel->Render();
                gEscMenu->Render();
              }).Save("pause.png"));
  Game.ClickButton(gEscMenu, CEscMenu::BUTTON_RESUME);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelPlay; }, 200));

  // Won in gold time.
  gLevel->TimeGame = gLevel->TimeGold - 20.0f;
  gLevel->CompleteGoalsForDeveloper();
  ASSERT_TRUE(Game.RunUntil(
      [] { return gCurrentState == kStateStatistics && gStatisticsMenu->nPhase == CStatisticsMenu::PHASE_DONE; },
      600));
  EXPECT_TRUE(Draw([] { gStatisticsMenu->Render(); }).Save("results.png"));
  Game.ClickButton(gStatisticsMenu, CStatisticsMenu::BUTTON_OK);
  EXPECT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMap; }, 200));
}

}  // namespace
