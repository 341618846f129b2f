// Visual smoke test of level 1 in play under Xvfb: the scripted player plays it with the mouse while
// pictures are taken of what the window shows a player on the way, the panel and the mouse cursor
// included: customers on the rug and the sofa with their hearts, two seated customers with their pets
// beside them, a haircut with the worker girl at the station and the heroine beside it, the heroine
// carrying a pet, a combo popup and the end effect (build/play01-*.png).
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayerInfo.h"
#include "characters/GroupBuyer.h"
#include "characters/Seller.h"
#include "characters/Station.h"
#include "core/Core.h"
#include "core/ScanCodes.h"
#include "core/Status.h"
#include "core/WindowSystem.h"
#include "game/Camera.h"
#include "menus/MainMenu.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "scene/ThinkBubble.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"
#include "support/SmokeKit.h"

#include <cmath>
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
  // The first frame on which seen() holds is saved once, as the window shows it, as play01-<name>.png.
  void Take(const std::string& name, const std::function<bool()>& seen) {
    if (mTaken.count(name) || !seen()) return;
    mTaken.insert(name);
    EXPECT_TRUE(smoke::ReadShown(gCore->GetWindow()->GetSDLWindow()).Save("play01-" + name + ".png"));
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
  ASSERT_TRUE(Game.ReadComics());
  CScriptedPlayer player(Game);
  // Two customers on the sofa give their orders in a row: a combo, though two of a kind spoil each other's
  // hearts.
  player.bSeatKindsApart = false;
  player.nSeatAhead = 2;
  player.nOrdersTogether = 2;
  auto takeAll = [this] {
    if (gCurrentState != kStateLevelPlay) return;
    Take("queue", [] {
      return Any([](const CGroupBuyer& g) { return g.nState == CGroupBuyer::kQueue && !g.mJump.IsRunning(); }) &&
             Any([](const CGroupBuyer& g) { return g.IsSeated(); });
    });
    Take("sofa", [] {
      int withPets = 0;
      for (const CGroupBuyer* g : gLevel->vGroupsInSalon)
        withPets += g->ID >= 0 && g->IsSeated() && g->mAnimal.bWithOwner && !g->mAnimal.mJump.IsRunning();
      return withPets >= 2;
    });
    // The heroine stays where she put the pet down while the worker girl cuts.
    Take("cut", [] {
      const CStation& s = *gLevel->vStations[0];
      const bool heroineThere = gSeller && std::abs(gSeller->mPos.x - s.mPosSeller.x) < 0.5f &&
                                std::abs(gSeller->mPos.z - s.mPosSeller.y) < 0.5f;
      return s.state == CStation::kWorking && s.nWorker[0] >= 0 && heroineThere &&
             s.fElapsed > 0.2f * s.fWorkTime;
    });
    Take("carry", [] { return gSeller && gSeller->pGroup && gSeller->nMode == CSeller::kModeWalk; });
    // The popup is taken once its text has come in full.
    Take("combo", [] { return !gLevel->lComboPopups.empty() && gLevel->lComboPopups.back().fTime > 0.15f; });
    Take("end", [] { return gLevel->effectEndLevel.bVisible && gLevel->effectEndLevel.nPhase == 1; });
  };
  player.mOnFrame = takeAll;
  ASSERT_TRUE(player.StartLevel());
  // A run of equal tasks needs two customers at once; three minutes of play are given to see one.
  const double comboUntil = Game.Now() + 180.0;
  const char* const inPlay[] = {"queue", "sofa", "cut", "carry"};
  auto seenInPlay = [&] {
    for (const char* name : inPlay)
      if (!mTaken.count(name)) return false;
    return true;
  };
  while (!(seenInPlay() && (mTaken.count("combo") || Game.Now() >= comboUntil)))
    ASSERT_TRUE(player.Step()) << player.Describe();
  // The rest of the level is played headless elsewhere: the developer's key finishes it here.
  gDeveloperMode = 1;
  Game.PressKey(kyrcore::DIK_0);
  for (int frame = 0; frame < 200 && !mTaken.count("end"); ++frame) {
    ASSERT_TRUE(Game.Frame());
    takeAll();
  }
  gDeveloperMode = 0;
  for (const char* name : {"queue", "sofa", "cut", "carry", "combo", "end"})
    EXPECT_TRUE(mTaken.count(name)) << name << "\n" << player.Describe();
}

}  // namespace
