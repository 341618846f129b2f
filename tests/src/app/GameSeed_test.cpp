// A game starts its random numbers from one seed: two games from the same seed draw alike from their
// very start (the map's clouds are placed while the game loads), and from another seed apart.
#include "menus/MapMenu.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

std::vector<float> MapCloudsFromSeed(unsigned int seed) {
  CGameFixture game;
  EXPECT_TRUE(game.StartAtMainMenu(1, "", seed));
  if (!gMapMenu) return {};
  return {std::begin(gMapMenu->mCloudPhase), std::end(gMapMenu->mCloudPhase)};
}

}  // namespace

TEST(GameSeed, TwoGamesFromOneSeedDrawAlikeFromTheirStartAndFromAnotherApart) {
  const std::vector<float> first = MapCloudsFromSeed(7);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(MapCloudsFromSeed(7), first);
  EXPECT_NE(MapCloudsFromSeed(8), first);
}
