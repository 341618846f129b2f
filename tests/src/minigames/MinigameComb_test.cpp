// The comb and the dryer, played with the mouse in a running level: what they pay onto the customer's
// bill, when they end, and the first-time help of the comb.
#include "minigames/MinigameComb.h"
#include "minigames/MinigameFen.h"
#include "src/minigames/StyleGamesKit.h"

#include "base/TalentIds.h"
#include "core/ScanCodes.h"
#include "interface/GameInterface.h"
#include "menus/EscMenu.h"

namespace {

class CombAndDryer : public StyleGames {
protected:
  CMinigameComb& Comb() { return *gMinigameComb; }
  CMinigameFen& Fen() { return *gMinigameFen; }
  // Forward until the coin row holds count coins (at most a round of the hairdos).
  bool BrowseTo(int coins) {
    for (int i = 0; i <= Comb().mShowCount && Comb().mCoins != coins; ++i)
      if (!ClickButton(Comb(), CMinigameComb::BUTTON_FORWARD)) return false;
    return Comb().mCoins == coins;
  }
  // Opens the window of kind for nobody, over a pet of the type, as a first-time player with tips on.
  bool OpenFirstTime(int kind, int pet, int param) {
    Learnt(false);
    gLevel->nMinigameGroup = gLevel->nMinigameStation = -1;
    return gLevel->OpenMinigame(kind, pet, param);
  }
};

TEST_F(CombAndDryer, OkPaysTheHairdoOnThePetOntoTheBill) {
  struct Case {
    bool talent;
    bool best;
    int money;  // 0: the money of the hairdo shown
  } cases[] = {{false, true, 20}, {true, true, 25}, {false, false, 0}};
  for (const Case& c : cases) {
    gCurrentPlayer.mTalentOwned[kTalentRascheskaFen] = c.talent;
    const int bill = customer->nBill;
    const int trophies = gCurrentPlayer.mTrophyCount[kTrophyHairdo];
    ASSERT_TRUE(Open(kComb, 4, 0));
    ASSERT_EQ(Comb().mCoinSlots, 4 + c.talent);
    if (c.best) {
      ASSERT_TRUE(BrowseTo(Comb().mCoinSlots));
    } else if (Comb().mCoins == Comb().mCoinSlots) {
      ASSERT_TRUE(ClickButton(Comb(), CMinigameComb::BUTTON_FORWARD));
    }
    const int money = c.money ? c.money : Comb().mCoinMoney;
    EXPECT_LT(money, c.best ? 30 : 20);
    ASSERT_TRUE(ClickButton(Comb(), CMinigameComb::BUTTON_OK));
    ASSERT_TRUE(UntilClosed());
    EXPECT_EQ(customer->nBill, bill + money) << c.talent << c.best;
    EXPECT_EQ(gCurrentPlayer.mTrophyCount[kTrophyHairdo], trophies + (c.best ? 1 : 0));
  }
}

TEST_F(CombAndDryer, TheArrowsWrapRoundTheHairdosOffered) {
  ASSERT_TRUE(Open(kComb, 3, 0));
  ASSERT_TRUE(ClickButton(Comb(), CMinigameComb::BUTTON_BACK));
  EXPECT_EQ(Comb().mSelected, 2);
  ASSERT_TRUE(ClickButton(Comb(), CMinigameComb::BUTTON_FORWARD));
  EXPECT_EQ(Comb().mSelected, 0);
  // Exactly one hairdo is the best.
  EXPECT_EQ(std::count(Comb().mCoinsOf.begin(), Comb().mCoinsOf.begin() + 3, 4), 1);
}

// The first time, OK waits until the best hairdo has been found; the second of two is the best then.
TEST_F(CombAndDryer, TheFirstCombWaitsForTheBestHairdo) {
  Learnt(false);
  ASSERT_TRUE(Open(kComb, 2, 0));
  EXPECT_EQ(Comb().mCoinsOf[1], 4);
  ASSERT_TRUE(gMinigameHintManager->IsHint(2));
  ASSERT_TRUE(ClickButton(Comb(), CMinigameComb::BUTTON_OK));
  ASSERT_TRUE(Game.Frames(60));
  EXPECT_EQ(gLevel->nMinigame, kComb) << "OK is ignored while the first hint is up";
  ASSERT_TRUE(ClickButton(Comb(), CMinigameComb::BUTTON_FORWARD));
  EXPECT_TRUE(gMinigameHintManager->IsHint(3));
  ASSERT_TRUE(ClickButton(Comb(), CMinigameComb::BUTTON_OK));
  ASSERT_TRUE(UntilClosed());
  EXPECT_EQ(gCurrentPlayer.bMinigameHintDone[1], 1);
}

TEST_F(CombAndDryer, TheClickOfTheFrameThatOpensTheDryerDoesNotStopIt) {
  ASSERT_TRUE(OpenWithClick(kyrcore::DIK_N, kyrmath::Vec3(0.0f, 0.0f, 0.0f)));
  ASSERT_EQ(gLevel->nMinigame, kDryer);
  EXPECT_EQ(Fen().mState, CMinigameFen::STATE_RUNNING) << "the thermometer still rises";
  ASSERT_TRUE(Game.Frames(4));
  EXPECT_GT(gFenLevel, 0.0f);
  // A click of its own stops it.
  ASSERT_TRUE(Click(kyrmath::Vec3(0.0f, 0.0f, 0.0f)));
  EXPECT_EQ(Fen().mState, CMinigameFen::STATE_DRYING);
}

// Each first-time tip of the comb lies over none of the pet, its hairdos, the arrows, OK or the coins,
// whichever pet comes (the rabbit's ears reach highest).
TEST_F(CombAndDryer, TheCombTipsLieOverNothingOfTheGame) {
  for (int pet = 0; pet < CMinigameComb::kPetTypes; ++pet) {
    SCOPED_TRACE(pet);
    ASSERT_TRUE(OpenFirstTime(kComb, pet, 4));
    SPieces pieces = {{"pet", &Comb().mPetBases[pet]}};
    for (const CSimpleObject& hairdo : Comb().mHairdos[pet]) pieces.emplace_back("hairdo", &hairdo);
    for (int b = 0; b < CMinigameComb::BUTTON_COUNT; ++b)
      pieces.emplace_back("button", &Comb().GetButtonModel(b)->mStateModels[0]);
    AddCoinRow(Comb(), pieces);
    EXPECT_EQ(TipCovers(pieces), "") << "comb_00";
    ASSERT_TRUE(BrowseTo(Comb().mCoinSlots));
    ASSERT_TRUE(gMinigameHintManager->IsHint(3));
    EXPECT_EQ(TipCovers(pieces), "") << "comb_01";
    ASSERT_TRUE(ClickButton(Comb(), CMinigameComb::BUTTON_OK));
    ASSERT_TRUE(gMinigameHintManager->IsHint(4));
    EXPECT_EQ(TipCovers(pieces), "") << "comb_done";
    ASSERT_TRUE(UntilClosed());
  }
}

// Each tip of the dryer lies over none of the pet, the thermometer with its zones, the dryer or the coins.
TEST_F(CombAndDryer, TheDryerTipsLieOverNothingOfTheGame) {
  for (int pet = 0; pet < CMinigameFen::kPetTypes; ++pet) {
    SCOPED_TRACE(pet);
    ASSERT_TRUE(OpenFirstTime(kDryer, pet, -1));
    SPieces pieces = {{"pet", &Fen().mPetBases[pet]},
                      {"thermometer", &Fen().mThermoBack},
                      {"liquid", &Fen().mLiquid},
                      {"dryer", &Fen().GetButtonModel(CMinigameFen::BUTTON_FEN)->mStateModels[0]}};
    for (const CSimpleObject& zones : Fen().mMarkers) pieces.emplace_back("zones", &zones);
    AddCoinRow(Fen(), pieces);
    EXPECT_EQ(TipCovers(pieces), "") << "fen_00";
    ASSERT_TRUE(Click(kyrmath::Vec3(4.0f, 0.0f, -1.0f)));
    ASSERT_TRUE(gMinigameHintManager->IsHint(1));
    EXPECT_EQ(TipCovers(pieces), "") << "fen_done";
    ASSERT_TRUE(UntilClosed());
  }
}

// The HUD's Menu pauses the level while the thermometer rises: its press is no click of the dryer's, which
// rises on after Resume until a click of its own.
TEST_F(CombAndDryer, TheHudsMenuPausesTheDryerWithoutStoppingIt) {
  ASSERT_TRUE(Open(kDryer, -1, 0));
  ASSERT_TRUE(Click(gGameInterface->GetButtonModel(CGameInterface::BUTTON_MENU)->GetPosition()));
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelPause && !gEscMenu->bAnimating; }, 200));
  EXPECT_EQ(Fen().mState, CMinigameFen::STATE_RUNNING);
  Game.ClickButton(gEscMenu, CEscMenu::BUTTON_RESUME);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateLevelPlay; }, 200));
  ASSERT_TRUE(Game.Frames(2));
  EXPECT_EQ(Fen().mState, CMinigameFen::STATE_RUNNING);
  ASSERT_TRUE(Click(kyrmath::Vec3(4.0f, 0.0f, -1.0f)));
  EXPECT_EQ(Fen().mState, CMinigameFen::STATE_DRYING);
}

TEST(DryerZones, GiveTheirCoins) {
  struct Case {
    int variant;
    float level;
    int coins;
  } cases[] = {{0, 0.0f, 2}, {0, 0.3f, 3}, {0, 1.0f, 1}, {1, 0.1f, 1}, {1, 0.4f, 3},
               {1, 0.85f, 1}, {2, 0.5f, 2}, {2, 0.7f, 3}, {2, 1.0f, 2}};
  const float limits[3][6] = {{0, 0.2f, 0.4f, 0.6f, 1.0f}, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.4f, 0.6f, 0.8f, 1.1f, 1.0f}};
  for (const Case& c : cases)
    EXPECT_EQ(CMinigameFen::ZoneCoins(CMinigameFen::Zone(limits[c.variant], c.level)), c.coins)
        << c.variant << " " << c.level;
}

// A click while the liquid is in a zone pays that zone's coins; the game then ends by itself, or at once
// on a second click.
TEST_F(CombAndDryer, TheDryerPaysTheZoneItWasSwitchedOnIn) {
  for (bool clickAgain : {false, true}) {
    const int bill = customer->nBill;
    ASSERT_TRUE(Open(kDryer, -1, 0));
    ASSERT_EQ(Fen().mCoinSlots, 3);
    ASSERT_TRUE(Game.Frames(1 + static_cast<int>(clickAgain) * 3));
    ASSERT_TRUE(Click(kyrmath::Vec3(4.0f, 0.0f, -1.0f)));
    ASSERT_EQ(Fen().mState, CMinigameFen::STATE_DRYING);
    const int money = Fen().mCoinMoney;
    EXPECT_EQ(money, 5 * CMinigameFen::ZoneCoins(CMinigameFen::Zone(Fen().mZoneLimits, gFenLevel)));
    if (clickAgain) {
      ASSERT_TRUE(Click(kyrmath::Vec3(4.0f, 0.0f, -1.0f)));
    }
    ASSERT_TRUE(UntilClosed(200));
    // By itself it ends once the money has shown and 1.5 s have passed; a click ends it at once.
    if (clickAgain) {
      EXPECT_LE(Fen().mStateTime, 0.1f);
    } else {
      EXPECT_GT(Fen().mStateTime, 1.5f);
    }
    EXPECT_EQ(customer->nBill, bill + money);
  }
}

}  // namespace
