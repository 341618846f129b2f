// The news the world map gives before it takes input: each salon offer once, offers before trophies.
#include "menus/MapNews.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Trophies.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// Each test writes a player's progress into gCurrentPlayer and lets News() ask the map for its
// news until none is left. That loop ends only because each announcement marks the player record:
// an offer made leaves its flag at 0, and a trophy announced sets mTrophyGot. This stub does the
// second part for the trophy window, marking the trophy at once and asking for kStateTrophyNew.
class CTrophyWindowStub : public ITrophyService {
public:
  void AnnounceTrophy(int trophy) override {
    gCurrentPlayer.mTrophyGot[trophy] = 1;
    gRequestedState = kStateTrophyNew;
  }
};

class MapNewsTest : public testing::Test {
protected:
  void SetUp() override {
    gCurrentPlayer = SPlayerInfo();
    SetTrophyService(&window);
    gRequestedState = kStateMap;
  }
  void TearDown() override {
    SetTrophyService(nullptr);
    gCurrentPlayer = SPlayerInfo();
    gRequestedState = kStateMainMenu;
  }
  // The requests of the map's updates until it has nothing more to say.
  static std::vector<int> News() {
    std::vector<int> requests;
    // The state returns to kStateMap before each call, so every entry is what that one call asked
    // for.
    for (gRequestedState = kStateMap; RequestMapNews(); gRequestedState = kStateMap)
      requests.push_back(gRequestedState);
    return requests;
  }

  CTrophyWindowStub window;
};

}  // namespace

TEST_F(MapNewsTest, EachSalonIsOfferedOnceWhenItsLevelOpens) {
  struct SCase {
    int maxLevel;
    std::vector<int> news;
  };
  // The levels sit on both sides of each edge: 16 offers nothing, 17 the second salon, and a jump
  // to 33 gives both offers in one run, the second salon first.
  const SCase cases[] = {
      {1, {}},
      {16, {}},
      {17, {kStateBuyShop2}},
      {32, {kStateBuyShop2}},
      {33, {kStateBuyShop2, kStateBuyShop3}},
      {48, {kStateBuyShop2, kStateBuyShop3}},
  };
  for (const SCase& c : cases) {
    gCurrentPlayer = SPlayerInfo();
    gCurrentPlayer.mMaxLevel = c.maxLevel;
    EXPECT_EQ(News(), c.news) << c.maxLevel;
    EXPECT_EQ(News(), std::vector<int>{}) << c.maxLevel;
  }
}

TEST_F(MapNewsTest, AnOfferComesBeforeATrophyDueOnTheSameUpdate) {
  gCurrentPlayer.mMaxLevel = kSalon2Level;
  gCurrentPlayer.mTrophyCount[kTrophyCustomers] = gTrophyThresholds[kTrophyCustomers];
  EXPECT_EQ(News(), (std::vector<int>{kStateBuyShop2, kStateTrophyNew}));
  EXPECT_EQ(gCurrentPlayer.bOfferRoom2, 0);
  EXPECT_EQ(gCurrentPlayer.mTrophyGot[kTrophyCustomers], 1);
}

TEST_F(MapNewsTest, AnOfferAlreadyMadeLetsTheTrophyThrough) {
  gCurrentPlayer.mMaxLevel = kSalon3Level;
  // Zero means the offer is used up, so the level alone does not bring it back.
  gCurrentPlayer.bOfferRoom2 = gCurrentPlayer.bOfferRoom3 = 0;
  gCurrentPlayer.mTrophyCount[kTrophyMoney] = gTrophyThresholds[kTrophyMoney];
  EXPECT_EQ(News(), std::vector<int>{kStateTrophyNew});
}
