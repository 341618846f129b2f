// Visual smoke test of level 1 in play under Xvfb: the scripted player plays it with the mouse while
// pictures are taken of what a player sees on the way: customers on the rug and the sofa with their
// hearts, a pet on the haircut station with its clock, the heroine carrying a pet, a combo popup and the
// end effect (build/play01-*.png).
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayerInfo.h"
#include "base/PlayGlobals.h"
#include "characters/GroupBuyer.h"
#include "characters/Seller.h"
#include "characters/Station.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "menus/ComicsScreen.h"
#include "menus/MainMenu.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "scene/ThinkBubble.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"
#include "support/SmokeKit.h"

#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

class PlaySmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(Game.StartAtMainMenu(1, "[Video]\nFullScreen=0\n", 1234));
  }
  // The end of the level leaves the salon's play globals as a finished level has them.
  void TearDown() override {
    Game.Stop();
    gLevelEnded = gMeltFrozen = 0;
    gShowThinkBubbles = gSellerFree = 1;
  }
  smoke::SFrame Draw() {
    return smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, [] { gLevel->Render(); });
  }
  // The first frame on which seen() holds is saved once as play01-<name>.png.
  void Take(const std::string& name, const std::function<bool()>& seen) {
    if (mTaken.count(name) || !seen()) return;
    mTaken.insert(name);
    EXPECT_TRUE(Draw().Save("play01-" + name + ".png"));
  }
  CGameFixture Game;
  std::set<std::string> mTaken;
};

bool Any(const std::function<bool(const CGroupBuyer&)>& holds) {
  for (const CGroupBuyer* g : gLevel->vGroupsInSalon)
    if (g->ID >= 0 && holds(*g)) return true;
  return false;
}

TEST_F(PlaySmoke, TheFirstLevelFromTheFirstCustomerToTheEndEffect) {
  gCurrentPlayer.mTalentOwned[0] = 1;  // the combo talent, for its popups
  Game.ClickButton(gMainMenu, CMainMenu::BUTTON_PLAY);
  ASSERT_TRUE(Game.RunUntil([] { return IsComicsState(gCurrentState); }, 200));
  for (int page = 0; page < 40 && IsComicsState(gCurrentState); ++page) {
    Game.ClickButton(gComicsScreens[gCurrentState - kStateComicsFirst], CComicsScreen::BUTTON_NEXT);
    ASSERT_TRUE(Game.Frames(30));
  }
  CScriptedPlayer player(Game);
  // Two customers on the sofa give their orders in a row: a combo.
  player.nSeatAhead = 2;
  player.nOrdersTogether = 2;
  auto takeAll = [this] {
    if (gCurrentState != kStateLevelPlay) return;
    Take("queue", [] {
      return Any([](const CGroupBuyer& g) { return g.nState == CGroupBuyer::kQueue && !g.mJump.IsRunning(); }) &&
             Any([](const CGroupBuyer& g) { return g.IsSeated(); });
    });
    Take("haircut", [] {
      const CStation& s = *gLevel->vStations[0];
      return s.state == CStation::kWorking && s.fElapsed > 0.4f * s.fWorkTime;
    });
    Take("carrying", [] { return gSeller && gSeller->pGroup && gSeller->nMode == CSeller::kModeWalk; });
    // The popup is taken once its text has come in full.
    Take("combo", [] { return !gLevel->lComboPopups.empty() && gLevel->lComboPopups.back().fTime > 0.15f; });
    Take("end", [] { return gLevel->effectEndLevel.bVisible && gLevel->effectEndLevel.nPhase == 1; });
  };
  player.mOnFrame = takeAll;
  ASSERT_TRUE(player.StartLevel());
  // A run of equal tasks needs two customers at once; the salon stands still while the first day's tips
  // are read, so two minutes of play are given to see one.
  const double comboUntil = Game.Now() + 120.0;
  while (mTaken.size() < 4 && (mTaken.size() < 3 || Game.Now() < comboUntil))
    ASSERT_TRUE(player.Step()) << player.Describe();
  // The rest of the level is played headless elsewhere: the developer's key finishes it here.
  gDeveloperMode = 1;
  Game.PressKey(kyrcore::DIK_0);
  for (int frame = 0; frame < 200 && !mTaken.count("end"); ++frame) {
    ASSERT_TRUE(Game.Frame());
    takeAll();
  }
  gDeveloperMode = 0;
  for (const char* name : {"queue", "haircut", "carrying", "combo", "end"})
    EXPECT_TRUE(mTaken.count(name)) << name << "\n" << player.Describe();
}

}  // namespace
