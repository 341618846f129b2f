// The developer's minigame keys in a level in play, typed through the input system: each opens its
// station minigame for nobody in particular, the window is played to its end with the mouse, nobody is
// paid and the salon goes on. Without developer mode, or while a minigame is open, the keys open nothing.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "base/Services.h"
#include "core/ScanCodes.h"
#include "minigames/MinigameCoffee.h"
#include "minigames/MinigameComb.h"
#include "minigames/MinigameFen.h"
#include "minigames/MinigameReklama.h"
#include "minigames/StationMinigames.h"
#include "support/GameFixture.h"
#include "support/ScriptedMinigames.h"

#include <set>

#include <gtest/gtest.h>

namespace {

struct SDeveloperKey {
  int key;
  int kind;
};
constexpr SDeveloperKey kKeys[] = {
    {kyrcore::DIK_N, 2}, {kyrcore::DIK_M, 3}, {kyrcore::DIK_B, 4}, {kyrcore::DIK_V, 6}, {kyrcore::DIK_C, 7}};

// The kind of the minigame window that is open, -1 none.
int OpenWindow() {
  const auto* windows = dynamic_cast<const CStationMinigames*>(MinigameService());
  return windows ? windows->nRunning : -1;
}

class LevelDeveloperKeys : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu(2));
    ASSERT_TRUE(Game.StartLevelWithoutTips());
    ASSERT_TRUE(Game.RunUntil([] { return gLevel->TimeGame > 0.1f; }, 300));
    gDeveloperMode = 1;
  }
  void TearDown() override {
    gDeveloperMode = 0;
    PricheskaCount = 4;
    Game.Stop();
  }
  CGameFixture Game;
};

TEST_F(LevelDeveloperKeys, EachKeyOpensItsMinigameThatPlaysToItsEndPayingNobody) {
  for (const SDeveloperKey& k : kKeys) {
    const int money = gLevel->nLevelMoney;
    Game.PressKey(k.key);
    ASSERT_EQ(gLevel->nMinigame, k.kind) << k.key;
    EXPECT_EQ(OpenWindow(), k.kind);
    EXPECT_EQ(gSellerFree, 0);
    ASSERT_TRUE(SolveStationMinigame(Game, k.kind)) << k.kind;
    EXPECT_EQ(OpenWindow(), -1) << k.kind;
    EXPECT_EQ(gSellerFree, 1);
    EXPECT_EQ(gShowThinkBubbles, 1);
    // The salon runs on, and the coins the window showed reach no money counter.
    const float clock = gLevel->TimeGame;
    ASSERT_TRUE(Game.Frames(60));
    EXPECT_GT(gLevel->TimeGame, clock) << k.kind;
    EXPECT_EQ(gLevel->nLevelMoney, money) << k.kind;
  }
}

TEST_F(LevelDeveloperKeys, TheDryerAndCombGetARandomPetTheCombTheHairdoCountTheLeafletNoWish) {
  PricheskaCount = 5;
  std::set<int> pets;
  for (int round = 0; round < 6; ++round)
    for (int key : {kyrcore::DIK_N, kyrcore::DIK_M}) {
      Game.PressKey(key);
      ASSERT_GE(gLevel->nMinigame, 2);
      const int pet = key == kyrcore::DIK_N ? gMinigameFen->ID_type : gMinigameComb->ID_type;
      EXPECT_GE(pet, 0);
      EXPECT_LT(pet, 10);
      pets.insert(pet);
      gLevel->StopMinigame();
    }
  EXPECT_GT(pets.size(), 2u);
  EXPECT_EQ(gMinigameComb->mShowCount, 5);
  // A customer's earlier coffee and leaflet leave nothing behind in the windows.
  gMinigameCoffee->ID_type = 3;
  Game.PressKey(kyrcore::DIK_V);
  EXPECT_EQ(gMinigameCoffee->ID_type, -1);
  gLevel->StopMinigame();
  gMinigameReklama->mWishedProcedure = 2;
  Game.PressKey(kyrcore::DIK_C);
  ASSERT_EQ(gLevel->nMinigame, 7);
  EXPECT_EQ(gMinigameReklama->mWishedProcedure, -1);
}

TEST_F(LevelDeveloperKeys, WithoutDeveloperModeNoKeyOpensAMinigame) {
  gDeveloperMode = 0;
  for (const SDeveloperKey& k : kKeys) {
    Game.PressKey(k.key);
    EXPECT_EQ(gLevel->nMinigame, -1) << k.key;
    EXPECT_EQ(OpenWindow(), -1) << k.kind;
  }
}

TEST_F(LevelDeveloperKeys, AKeyOpensOnceAndNotOverAMinigameThatIsOpen) {
  // Held down, the key opens the dryer once: closed, it does not open again.
  Game.SetKey(kyrcore::DIK_N, true);
  ASSERT_TRUE(Game.Frame());
  ASSERT_EQ(gLevel->nMinigame, 2);
  gLevel->StopMinigame();
  ASSERT_TRUE(Game.Frames(5));
  EXPECT_EQ(gLevel->nMinigame, -1);
  Game.SetKey(kyrcore::DIK_N, false);
  // The styling key over the open dryer leaves the dryer to be played.
  Game.PressKey(kyrcore::DIK_N);
  ASSERT_EQ(gLevel->nMinigame, 2);
  Game.PressKey(kyrcore::DIK_B);
  EXPECT_EQ(gLevel->nMinigame, 2);
  EXPECT_EQ(OpenWindow(), 2);
  EXPECT_TRUE(SolveStationMinigame(Game, 2));
}

}  // namespace
