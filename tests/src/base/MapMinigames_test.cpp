// The map minigames' table as the pause menu, the results window and the map read it: the played flag
// each game sets, where it leads once over, and what its map icon opens.
#include "base/MapMinigames.h"

#include <gtest/gtest.h>

namespace {

TEST(MapMinigames, EachGameSetsItsIconsFlagAndLeadsToItsComicOrTheMap) {
  struct SCase {
    int state;
    int flag;  // -1 none
    int next;
    int opens;  // what the icon of the flag opens
  } cases[] = {
      {kStateMinigameDog, 0, kStateMap, kStateComicsFirst + 3},
      {kStateQuizFootprint, 1, kStateComicsFirst + 4, kStateQuizFootprint},
      {kStateMinigameCat, 2, kStateMap, kStateComicsFirst + 5},
      {kStateQuizFood, 3, kStateMap, kStateQuizFood},
      {kStateMinigamePig, 4, kStateMap, kStateComicsFirst + 6},
      {kStateQuizSilhouette, 5, kStateMap, kStateComicsFirst + 7},
      {kStateQuizItem, 6, kStateComicsLast, kStateQuizItem},
      {kStateLevelPlay, -1, kStateMap, 0},
      {kStateResultMinigame, -1, kStateMap, 0},
      {kStateMap, -1, kStateMap, 0},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.state);
    EXPECT_EQ(MapMinigamePlayedFlag(c.state), c.flag);
    EXPECT_EQ(MapMinigameNextState(c.state), c.next);
    if (c.flag >= 0) {
      EXPECT_EQ(kMapMinigames[c.flag].opens, c.opens);
    }
  }
}

}  // namespace
