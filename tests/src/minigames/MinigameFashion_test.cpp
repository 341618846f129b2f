// The styling game, played with the mouse in a running level: the outfits the wardrobe deals, what the
// mouse over them shows, and what the chosen one pays the style station.
#include "minigames/MinigameFashion.h"
#include "src/minigames/StyleGamesKit.h"

#include "base/TalentIds.h"
#include "core/Rand.h"
#include "core/ScanCodes.h"

#include <set>

namespace {

class Fashion : public StyleGames {
protected:
  CMinigameFashion& Window() { return *gMinigameFashion; }
  kyrmath::Vec3 Slot(int i) { return Window().mSlotFrames[i].GetPosition(); }
  // The coins the mouse over outfit i shows.
  int CoinsOver(int i) {
    Game.MoveMouseToWorld(Slot(i).x, Slot(i).z);
    Game.Frames(2);
    return Window().mPreview == i ? Window().mCoins : -1;
  }
  int StyleStation() const { return gLevel->mStationSty.nIndex; }
};

TEST_F(Fashion, TheChosenOutfitsCoinsAreTheStationsPrice) {
  for (bool talent : {false, true}) {
    gCurrentPlayer.mTalentOwned[kTalentStyle] = talent;
    ASSERT_TRUE(Open(kStyle, -1, StyleStation()));
    std::set<int> seen;
    int best = -1;
    for (int i = 0; i < CMinigameFashion::kOutfits; ++i) {
      const int coins = CoinsOver(i) - (talent ? 1 : 0);
      seen.insert(coins);
      if (coins == 5) best = i;
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5})) << "every outfit is worth something else";
    const int trophies = gCurrentPlayer.mTrophyCount[kTrophyStyle];
    ASSERT_GE(best, 0);
    ASSERT_TRUE(Click(Slot(best)));
    ASSERT_TRUE(UntilClosed());
    EXPECT_EQ(gLevel->mStationSty.nPrice, talent ? 30 : 25);
    EXPECT_EQ(gCurrentPlayer.mTrophyCount[kTrophyStyle], trophies + 1);
  }
}

TEST_F(Fashion, ALesserOutfitPaysItsCoinsAndAClickOffTheWardrobeNothing) {
  ASSERT_TRUE(Open(kStyle, customer->ID_type, StyleStation()));
  ASSERT_TRUE(Click(kyrmath::Vec3(-7.6f, 0.0f, -8.0f)));
  EXPECT_EQ(Window().mState, CMinigameFashion::STATE_CHOOSING);
  EXPECT_EQ(Window().mPreview, -1);
  int lesser = 0;
  while (CoinsOver(lesser) == 5) ++lesser;
  const int money = Window().mCoinMoney;
  ASSERT_TRUE(Click(Slot(lesser)));
  ASSERT_TRUE(UntilClosed());
  EXPECT_EQ(gLevel->mStationSty.nPrice, money);
  EXPECT_LT(money, 25);
}

TEST_F(Fashion, TheClickOfTheFrameThatOpensTheWardrobeChoosesNoOutfit) {
  ASSERT_TRUE(OpenWithClick(kyrcore::DIK_B, Slot(0)));
  ASSERT_EQ(gLevel->nMinigame, kStyle);
  EXPECT_EQ(Window().mState, CMinigameFashion::STATE_CHOOSING);
  EXPECT_EQ(Window().mPreview, 0) << "the outfit under the mouse is tried on";
  // A click of its own chooses it.
  ASSERT_TRUE(Click(Slot(0)));
  EXPECT_EQ(Window().mState, CMinigameFashion::STATE_CHOSEN);
}

// Each first-time tip of the styling lies over none of the pet in what it tries on, the wardrobe or the
// coins, whichever pet comes (the rabbit's ears reach highest).
TEST_F(Fashion, TheStylingTipsLieOverNothingOfTheGame) {
  for (int pet = 0; pet < CMinigameFashion::kPetTypes; ++pet) {
    SCOPED_TRACE(pet);
    Learnt(false);
    Game.MoveMouseToWorld(-12.0f, -9.0f);  // off the wardrobe
    ASSERT_TRUE(Game.Frames(1));
    gLevel->nMinigameGroup = gLevel->nMinigameStation = -1;
    ASSERT_TRUE(gLevel->OpenMinigame(kStyle, pet, 0));
    SPieces pieces = {{"pet", &Window().mPet},
                      {"top", &Window().mPreviewTop},
                      {"bottom", &Window().mPreviewBottom},
                      {"accessory", &Window().mPreviewAcc}};
    for (const CSimpleObject& slot : Window().mSlotFrames) pieces.emplace_back("outfit", &slot);
    AddCoinRow(Window(), pieces);
    ASSERT_TRUE(gMinigameHintManager->IsHint(9));
    EXPECT_EQ(TipCovers(pieces), "") << "fashion_00";
    Game.MoveMouseToWorld(Slot(0).x, Slot(0).z);
    ASSERT_TRUE(Game.Frames(2));
    ASSERT_TRUE(gMinigameHintManager->IsHint(10));
    EXPECT_EQ(TipCovers(pieces), "") << "fashion_01";
    ASSERT_TRUE(Click(Slot(0)));
    ASSERT_TRUE(gMinigameHintManager->IsHint(11));
    EXPECT_EQ(TipCovers(pieces), "") << "fashion_done";
    ASSERT_TRUE(UntilClosed());
  }
}

// Five different outfits, no top or bottom kind on more than three, and only the first top kind with an
// accessory; a customer of no known type still gets a pet.
TEST_F(Fashion, TheWardrobeDealsFiveDifferentOutfits) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    kyrcore::SRand(seed);
    ASSERT_TRUE(Open(kStyle, -1, StyleStation()));
    EXPECT_GE(Window().ID_type, 0);
    EXPECT_LT(Window().ID_type, CMinigameFashion::kPetTypes);
    std::set<int> pairs;
    int tops[CMinigameFashion::kTopKinds] = {};
    int bottoms[CMinigameFashion::kBottomKinds] = {};
    for (int i = 0; i < CMinigameFashion::kOutfits; ++i) {
      pairs.insert(Window().mOutfitTop[i] * 3 + Window().mOutfitBottom[i]);
      ++tops[Window().mOutfitTop[i]];
      ++bottoms[Window().mOutfitBottom[i]];
      if (Window().mOutfitTop[i] != 0) {
        EXPECT_EQ(Window().mOutfitAcc[i], -1);
      }
    }
    EXPECT_EQ(pairs.size(), 5u) << seed;
    for (int n : tops) EXPECT_LE(n, 3) << seed;
    for (int n : bottoms) EXPECT_LE(n, 3) << seed;
    gLevel->StopMinigame();
  }
}

}  // namespace
