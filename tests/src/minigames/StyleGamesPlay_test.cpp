// The scripted player plays level 6 in a salon with the style station, the comb and the dryer, from the
// level start to the results: the comb or the dryer and the styling open on the way, and it plays them
// with the mouse as it plays the salon.
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Rand.h"
#include "level/Level.h"
#include "menus/MainMenu.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(StyleGamesPlay, TheScriptedPlayerWinsLevelSixPlayingTheComboAndStylingGames) {
  CGameFixture game;
  game.AddPlayer("Anna", 6);
  game.WriteIni("[Game]\nPlayerName=Anna\n");
  ASSERT_TRUE(game.Start());
  kyrcore::SRand(1234);
  gLevelRezOff = 1;  // no developer record in the working folder
  ASSERT_TRUE(game.RunUntil([] { return gMainMenu->bIntroDone != 0; }, 400));
  for (int id : {26, 55, 56}) gCurrentPlayer.mUpgradeOwned[0][id] = 1;  // style station, comb, dryer
  for (uint8_t& played : gCurrentPlayer.mMinigamePlayed) played = 1;
  gRequestedState = kStateLoadLevel;
  ASSERT_TRUE(game.RunUntil([] { return gCurrentState == kStateLevelStart; }, 400));
  // Nothing in the salon answers a click on Lena yet, so her phone would hold the level: she takes no call.
  gLevel->mStationSty.fNextTalk = 1.0e9f;
  CScriptedPlayer player(game);
  std::set<int> played;
  player.mOnFrame = [&played] {
    if (gLevel && gLevel->nMinigame >= 0) played.insert(gLevel->nMinigame);
  };
  ASSERT_TRUE(player.PlayFromLevelStart(900.0f)) << player.Describe() << game.ErrorText();
  EXPECT_TRUE(played.count(2) || played.count(3)) << "no comb or dryer";
  EXPECT_TRUE(played.count(4)) << "no styling";
  EXPECT_TRUE(gCurrentPlayer.mLevelResults[5].bCompleted);
}

}  // namespace
