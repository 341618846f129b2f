// The leaflet game, played with the mouse in a running level: the cards it offers from the salon's
// procedures, when a click takes one, and the wish the customer gains.
#include "minigames/MinigameReklama.h"
#include "src/minigames/StyleGamesKit.h"

#include "characters/Station.h"
#include "support/ScriptedMinigames.h"

#include <algorithm>

namespace {

class Leaflet : public StyleGames {
protected:
  CMinigameReklama& Window() { return *gMinigameReklama; }
  // The salon has a station of exactly these kinds (for as long as the test's level lives).
  void SalonOf(std::initializer_list<int> kinds) {
    std::fill(gLevel->nStationCount, gLevel->nStationCount + CLevel::kKindCount, 0);
    for (int kind : kinds) gLevel->nStationCount[kind] = 1;
  }
};

TEST_F(Leaflet, TheClickedCardBecomesTheCustomersWish) {
  SalonOf({CStation::kHaircut, CStation::kMassage, CStation::kWash, CStation::kVet, CStation::kStyle,
           CStation::kBowl});
  ASSERT_TRUE(Open(kLeaflet, -1, -1));
  ASSERT_EQ(Window().mCardCount, 3);
  // Three cards mix both groups of procedures: the bowl, style and vet, and the others.
  const int* cards = Window().mCardProcedure;
  EXPECT_TRUE(std::any_of(cards, cards + 3, [](int p) { return p >= CStation::kVet; }));
  EXPECT_TRUE(std::any_of(cards, cards + 3, [](int p) { return p < CStation::kVet; }));
  int card = 0;
  while (card < 2 && std::count(customer->vWishes.begin(), customer->vWishes.end(), cards[card])) ++card;
  const int procedure = cards[card];
  // Too soon, and then between the cards: nothing is taken.
  ASSERT_TRUE(Click(Window().mCards[card].GetPosition()));
  EXPECT_EQ(Window().mState, CMinigameReklama::STATE_TURNING);
  ASSERT_TRUE(Game.Frames(10));
  ASSERT_TRUE(Click(kyrmath::Vec3(-2.8f, 0.0f, -4.5f)));
  EXPECT_EQ(Window().mState, CMinigameReklama::STATE_TURNING);
  ASSERT_TRUE(Click(Window().mCards[card].GetPosition()));
  EXPECT_EQ(Window().mChosen, card);
  ASSERT_TRUE(UntilClosed(60));
  EXPECT_NE(std::find(customer->vWishes.begin(), customer->vWishes.end(), procedure), customer->vWishes.end());
}

// The customer's own wish is left off the cards only when the salon has more than two kinds.
TEST_F(Leaflet, TheWishedProcedureIsOfferedOnlyInASmallSalon) {
  struct Case {
    std::initializer_list<int> kinds;
    int cards;
  } cases[] = {{{CStation::kHaircut, CStation::kStyle}, 2},
               {{CStation::kHaircut, CStation::kWash, CStation::kStyle}, 2},
               {{CStation::kHaircut, CStation::kWash, CStation::kStyle, CStation::kVet}, 3}};
  for (const Case& c : cases) {
    SalonOf(c.kinds);
    ASSERT_TRUE(Open(kLeaflet, CStation::kHaircut, -1)) << c.cards;
    EXPECT_EQ(Window().mCardCount, c.cards);
    const int* cards = Window().mCardProcedure;
    const bool offered = std::count(cards, cards + Window().mCardCount, CStation::kHaircut) > 0;
    EXPECT_EQ(offered, c.kinds.size() <= 2) << c.cards;
    // A click that ends it at once, once the card is chosen.
    ASSERT_TRUE(Game.Frames(10));
    ASSERT_TRUE(Click(Window().mCards[0].GetPosition()));
    ASSERT_TRUE(Click(kyrmath::Vec3(0.0f, 0.0f, -8.0f)));
    ASSERT_TRUE(UntilClosed(2));
  }
}

// The scripted player takes a card as a person does, and the level closes the window with the wish given.
TEST_F(Leaflet, TheScriptedPlayerTakesACard) {
  ASSERT_TRUE(Open(kLeaflet, -1, -1));
  ASSERT_TRUE(SolveStationMinigame(Game, kLeaflet));
  ASSERT_GE(Window().mChosen, 0);
  const int procedure = Window().mCardProcedure[Window().mChosen];
  EXPECT_NE(std::find(customer->vWishes.begin(), customer->vWishes.end(), procedure), customer->vWishes.end());
}

}  // namespace
