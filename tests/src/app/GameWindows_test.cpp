// The real game's window table after start-up: every state with a screen reaches a window of that
// screen's own class, made once; the other states reach none.
#include "app/Game.h"

#include "base/GameStates.h"
#include "app/WindowTable.h"
#include "interface/MiniWindow.h"
#include "menus/BuyShop.h"
#include "menus/ComicsScreen.h"
#include "menus/ConfirmBuy1.h"
#include "menus/ConfirmBuyHeart.h"
#include "menus/CreditsMenu.h"
#include "menus/DesignMenu.h"
#include "menus/EscMenu.h"
#include "menus/LoadLevelMenu.h"
#include "menus/MainMenu.h"
#include "menus/MapMenu.h"
#include "menus/MapWarning.h"
#include "menus/OptionsMenu.h"
#include "menus/OptionsWarning.h"
#include "menus/StatisticsMenu.h"
#include "menus/TovarMenu.h"
#include "menus/TrophyMenu.h"
#include "menus/TrophyNew.h"
#include "menus/UserMenu.h"
#include "menus/UserNameMenu.h"
#include "menus/VaruvHouse.h"
#include "menus/WorkshopMenu.h"
#include "minigames/MinigameCat.h"
#include "minigames/MinigameDog.h"
#include "minigames/MinigamePig.h"
#include "minigames/MinigameShow01.h"
#include "minigames/MinigameShow02.h"
#include "minigames/MinigameShow03.h"
#include "minigames/ResultMinigame.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Compares the window table with the globals state by state. A new state with a screen needs an
// entry in the expected map, or its window is reported as one that should not be there.
TEST(GameWindows, EveryScreenHasOneWindowOfItsOwnClass) {
  CGameFixture game;
  game.AddPlayer("Anna");
  ASSERT_TRUE(game.Start());

  // Read after the start, when the globals hold the windows.
  std::map<int, CFormModel*> expected = {
      {kStateMainMenu, gMainMenu},
      {kStateOptions, gOptionsMenu},
      {kStateOptionsWarning, gOptionsWarning},
      {kStateUserName, gUserNameMenu},
      {kStateUserMenu, gUserMenu},
      {kStateCredits, gCreditsMenu},
      {kStateLevelStart, gLoadLevelMenu},
      {kStateLevelPause, gEscMenu},
      {kStateStatistics, gStatisticsMenu},
      {kStateMap, gMapMenu},
      {kStateVaruvHouse, gVaruvHouse},
      {kStateTovar, gTovarMenu},
      {kStateWorkshop, gWorkshopMenu},
      {kStateDesign, gDesignMenu},
      {kStateTrophyMenu, gTrophyMenu},
      {kStateTrophyNew, gTrophyNew},
      {kStateMinigameCat, gMinigameCat},
      {kStateMinigamePig, gMinigamePig},
      {kStateMinigameDog, gMinigameDog},
      {kStateQuizFood, gMinigameShow01},
      {kStateQuizFootprint, gMinigameShow02},
      {kStateQuizSilhouette, gMinigameShow01},
      {kStateQuizItem, gMinigameShow03},
      {kStateResultMinigame, gResultMinigame},
      {kStateBuyShop2, gBuyShop2},
      {kStateBuyShop3, gBuyShop3},
      {kStateConfirmBuy1, gConfirmBuy1},
      {kStateConfirmBuyHeart, gConfirmBuyHeart},
      {kStateMapWarning, gMapWarning},
      {kStateMiniWindow, gMiniWindow},
  };
  // The comics take consecutive states from kStateComicsFirst on, in the order of gComicsScreens,
  // so they are added by a loop rather than listed.
  for (int i = 0; i < kComicsCount; ++i) expected[kStateComicsFirst + i] = gComicsScreens[i];

  // Collects the distinct windows met on the way. A window used by two states is stored once, so
  // the one shared quiz window, gMinigameShow01, makes the set one smaller than the map. Any
  // further sharing, or an expected state outside the loop's range, would make it smaller still
  // and fail the count.
  std::set<CFormModel*> windows;
  // Walks the whole range of states and not just the map's keys, so that a window set for a state
  // without a screen is found too.
  for (int state = 0; state < kStateCount; ++state) {
    const auto it = expected.find(state);
    CFormModel* window = gWindowTable.Get(state);
    if (it == expected.end()) {
      EXPECT_EQ(window, nullptr) << state;
      continue;
    }
    // Without this check a global that was never filled would equal an empty table entry, and the
    // comparison below would pass on two nulls.
    ASSERT_NE(it->second, nullptr) << state;
    EXPECT_EQ(window, it->second) << state;
    windows.insert(window);
  }
  // The two quizzes that share a window are the only pair.
  EXPECT_EQ(windows.size(), expected.size() - 1);
  EXPECT_NE(gBuyShop2, gBuyShop3);
  // The cast gives both sides a common pointer type, as the two globals point to different
  // classes.
  EXPECT_NE(gTrophyMenu, static_cast<CFormModel*>(gTrophyNew));
}

// The comics' layout gives every page of every comic its line of the story.
TEST(GameWindows, EveryComicPageHasItsLineOfTheStory) {
  // The windows are made by the start, so the comics can only be read after it.
  CGameFixture game;
  game.AddPlayer("Anna");
  ASSERT_TRUE(game.Start());
  for (int i = 0; i < kComicsCount; ++i) {
    const CComicsScreen& comic = *gComicsScreens[i];
    // With no pages the loop below would check nothing and the comic would pass.
    ASSERT_GT(comic.mPageCount, 0) << i;
    // The same i picks the screen and the list of lines within it. This must be an ASSERT: the
    // loop indexes the list by page, and a shorter list would be read past its end.
    ASSERT_EQ(comic.mStories[i].size(), static_cast<size_t>(comic.mPageCount)) << "comic " << i + 1;
    for (int page = 0; page < comic.mPageCount; ++page) {
      EXPECT_NE(comic.mPages[page].pModel, nullptr) << "comic " << i + 1 << " page " << page + 1;
      EXPECT_FALSE(comic.mStories[i][page].IsEmpty()) << "comic " << i + 1 << " page " << page + 1;
    }
  }
}

}  // namespace
