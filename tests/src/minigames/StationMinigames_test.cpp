// The station minigames in the running game: a level in play opens each window as the heroine would,
// the mouse plays it through the real input path, and the window ends with what the level then pays.
#include "app/Game.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayGlobals.h"
#include "base/Trophies.h"
#include "characters/GroupBuyer.h"
#include "core/Rand.h"
#include "game/StaticObject3D.h"
#include "interface/MinigameHintManager.h"
#include "level/Level.h"
#include "menus/MenuCommon.h"
#include "minigames/Minigame01.h"
#include "minigames/Minigame02.h"
#include "minigames/MinigameCoffee.h"
#include "render/RenderSystem.h"
#include "scene/ParticleManager.h"
#include "support/GameFixture.h"
#include "support/ScriptedMinigames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// These numbers are the window kinds that the level uses: they are passed in to open a window and
// read back from gLevel->nMinigame.
constexpr int kFindGoods = 1;
constexpr int kPriceTags = 5;
constexpr int kCoffee = 6;
constexpr int kPetType = 2;

// SetUp leaves a level running with its clock moving and tips off. A test then opens a window,
// clicks in it and waits for Closes. The windows are global objects that outlive their closing, so
// the state and the outcome can still be read afterwards.
class StationMinigames : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu());
    gCurrentPlayer.mMaxLevel = gCurrentPlayer.mCurLevel = 2;
    // The first-time help is tested on its own.
    ASSERT_TRUE(Game.StartLevelWithoutTips());
    // The salon runs (and takes the mouse) once the screen fade into it is over.
    ASSERT_TRUE(Game.RunUntil([] { return gLevel->TimeGame > 0.1f; }, 200));
    // Seeding comes last, after the start of the level has made its own random draws, so each test
    // begins its windows from the same seed.
    kyrcore::SRand(77);
  }
  // The window of kind opens for nobody in particular (the level then pays no one).
  void Open(int kind, int param) {
    // A failed assertion returns only from Open, not from the test that called it.
    ASSERT_TRUE(CGameFixture::OpenMinigameForNobody(kind, kPetType, param));
    ASSERT_EQ(gLevel->nMinigame, kind);
  }
  // A negative nMinigame means that no window is open. The result is false when the frames run
  // out, so callers have to check it.
  bool Closes(int frames = 200) { return Game.RunUntil([] { return gLevel->nMinigame < 0; }, frames); }
  void Click(const kyrmath::Vec3& at) { Game.ClickWorld(at.x, at.z); }
  int Trophy(int k) const { return gCurrentPlayer.mTrophyCount[k]; }

  CGameFixture Game;
};

// --- Find the goods --------------------------------------------------------------------------------------

// Where a person sees the picture of slot: a point of it that no picture over it hides.
kyrmath::Vec3 SeenPoint(int slot) {
  // The search tries a 7 by 7 grid of points on the picture and takes the first one that no higher
  // picture covers. A larger y lies on top. With a higher picture 2 units to the right in the same
  // row, only the points at dx = 0.9 are covered, because 2 - 0.9 is less than 1.3.
  const CMinigame01& game = *gMinigame01;
  const kyrmath::Vec3 own = game.mPictures[slot].mPos;
  // The limit is 0.91 and not 0.9, because repeated adding of 0.3 can land slightly above 0.9 and
  // would then lose the last row.
  for (float dz = -0.9f; dz <= 0.91f; dz += 0.3f)
    for (float dx = -0.9f; dx <= 0.91f; dx += 0.3f) {
      bool hidden = false;
      for (int i = 0; i < game.mPictureCount; ++i) {
        const CGoodsPicture& p = game.mPictures[i];
        hidden = hidden || (i != slot && p.bVisible && p.mPos.y > own.y && std::fabs(p.mPos.x - own.x - dx) < 1.3f &&
                            std::fabs(p.mPos.z - own.z - dz) < 1.3f);
      }
      if (!hidden) return kyrmath::Vec3(own.x + dx, 0.0f, own.z + dz);
    }
  // If every point is covered, the centre is returned. The click then hits a picture on top, and
  // the test fails at its next check.
  return own;
}

TEST_F(StationMinigames, TheWishedGoodsAreAmongDistinctlyPlacedPicturesAndNoOtherPictureShowsThem) {
  for (int round = 0; round < 6; ++round) {
    Open(kFindGoods, round);
    const CMinigame01& game = *gMinigame01;
    ASSERT_GE(game.mPictureCount, 2);
    ASSERT_LE(game.mPictureCount, CMinigame01::kMaxPictures);
    for (int i = 0; i < game.mPictureCount; ++i) {
      EXPECT_TRUE(game.mPictures[i].bVisible);
      // Both sides are true or false together: picture 0 has to show the wished goods and no other
      // picture may share that mesh.
      EXPECT_EQ(game.mPictures[i].pMesh->GetMesh().GetGeometry() == game.objPicture[round].GetGeometry(), i == 0);
      // Different heights give every overlapping pair a definite top picture, which SeenPoint
      // relies on.
      for (int j = 0; j < i; ++j) EXPECT_NE(game.mPictures[i].mPos.y, game.mPictures[j].mPos.y);
    }
    Click(gMinigame01->GetButtonModel(CFormMinigame::BUTTON_OK)->GetPosition());
    ASSERT_TRUE(Closes());
  }
}

TEST_F(StationMinigames, AFirstTryFindEndsSoldWithThePriceAndCountsForTheTrophy) {
  const int before = Trophy(kTrophyFinder);
  Open(kFindGoods, 9);  // the pink collar, 75$
  Click(SeenPoint(gMinigame01->mTargetSlot));
  EXPECT_EQ(gMinigame01->mState, CMinigame01::STATE_FOUND);
  EXPECT_EQ(gMinigame01->mMoneyText.mText, MString("+75$"));
  // The trophy is counted at the click itself, while the window is still open to show the price.
  EXPECT_EQ(Trophy(kTrophyFinder), before + 1);
  ASSERT_TRUE(Closes(100));
  // Every other picture has gone; the level read the find.
  for (int i = 1; i < gMinigame01->mPictureCount; ++i) EXPECT_FALSE(gMinigame01->mPictures[i].bVisible);
  EXPECT_EQ(gMinigame01->mState, CMinigame01::STATE_SOLD);
  // The outcome is read after the window has closed: 1 for a sale, 0 when the player gave up.
  EXPECT_EQ(gMinigame01->Outcome().nValue, 1);
}

TEST_F(StationMinigames, AMissOrTheHelpSparkleMeansTheFindDoesNotCountForTheTrophy) {
  for (bool miss : {true, false}) {
    SCOPED_TRACE(miss);
    const int before = Trophy(kTrophyFinder);
    Open(kFindGoods, 3);
    if (miss) {
      Click(kyrmath::Vec3(0.0f, 0.0f, 11.0f));  // the title band: no picture
      EXPECT_EQ(gMinigame01->mState, CMinigame01::STATE_SEARCH);
    } else {
      // The sparkle has to start between the two checks: not yet after about 6.4 s of searching,
      // but within the next four frames, an eighth of a second later.
      ASSERT_TRUE(Game.Frames(6.4f * 32));
      EXPECT_FALSE(gParticleManager[PE_TARGET_GLOW].bActive);
      ASSERT_TRUE(Game.Frames(4));
      EXPECT_TRUE(gParticleManager[PE_TARGET_GLOW].bActive);
    }
    Click(SeenPoint(gMinigame01->mTargetSlot));
    ASSERT_TRUE(Closes(100));
    EXPECT_EQ(gMinigame01->Outcome().nValue, 1);
    // The find still sells the goods, as the outcome of 1 shows; only the trophy count stays where
    // it was.
    EXPECT_EQ(Trophy(kTrophyFinder), before);
  }
}

TEST_F(StationMinigames, OkGivesUpAndTheTutorialHintsWaitWhileTheWindowIsOpen) {
  EXPECT_TRUE(CGame::HintGateOpen(true));
  Open(kFindGoods, 0);
  EXPECT_FALSE(CGame::HintGateOpen(true));
  EXPECT_FALSE(CGame::HintGateOpen(false));
  Click(gMinigame01->GetButtonModel(CFormMinigame::BUTTON_OK)->GetPosition());
  // Two frames are enough because giving up shows no result, while a find needs time for its money
  // text.
  ASSERT_TRUE(Closes(2));
  EXPECT_EQ(gMinigame01->mState, CMinigame01::STATE_GAVE_UP);
  EXPECT_EQ(gMinigame01->Outcome().nValue, 0);
  EXPECT_TRUE(CGame::HintGateOpen(true));
}

TEST_F(StationMinigames, AFindTheGoodsThatCannotStartLeavesNoHintBehindAndTheSalonGoesOn) {
  // Its first-time hint is due, but no layout has the points the pictures need.
  gCurrentPlayer.bMinigameHintDone[5] = 0;
  // Releasing the layouts makes the window fail while it opens, after the level has already been
  // asked for it. That is the moment at which a hint or a sparkle could be left behind.
  for (kyrcore::CMeshPoint& layout : gMinigame01->ptPos) layout.Release();
  gCurrentPlayer.bShowTips = 1;
  // The fixture is called directly because Open would treat the refusal as a failure.
  EXPECT_FALSE(CGameFixture::OpenMinigameForNobody(kFindGoods, kPetType, 0));
  gCurrentPlayer.bShowTips = 0;
  EXPECT_TRUE(Game.Logged("Too few points in the layout of minigame01"));
  EXPECT_EQ(gLevel->nMinigame, -1);
  EXPECT_FALSE(gMinigameHintManager->IsActive()) << "no hint without its window";
  EXPECT_FALSE(gParticleManager[PE_TARGET_GLOW].bActive) << "nor the help sparkle";
  const float clock = gLevel->TimeGame;
  ASSERT_TRUE(Game.Frames(32));
  // 32 frames are exactly one second of game time, so a salon that stayed held by the failed
  // window would show a smaller difference.
  EXPECT_FLOAT_EQ(gLevel->TimeGame - clock, 1.0f) << "the salon's clock runs on";
}

TEST_F(StationMinigames, APictureWithoutItsGoodsShowsNothingOfTheGameBefore) {
  Open(kFindGoods, 4);
  // The picture count varies from game to game, so it is kept to know which slots the first game
  // had used.
  const int shown = gMinigame01->mPictureCount;
  Click(gMinigame01->GetButtonModel(CFormMinigame::BUTTON_OK)->GetPosition());
  ASSERT_TRUE(Closes(2));
  // Only the wished goods keep their picture: every other slot of the next game has none.
  for (int i = 0; i < CMinigame01::kPictureMeshes; ++i)
    if (i != 4) gMinigame01->objPicture[i].Release();
  Open(kFindGoods, 4);
  EXPECT_TRUE(Game.Logged("No picture in minigame01"));
  // The loop runs to the larger of the two counts. If the first game showed eight pictures and the
  // second six, slots 6 and 7 are checked too and must not show the old pictures.
  for (int i = 0; i < std::max(shown, gMinigame01->mPictureCount); ++i)
    EXPECT_EQ(gMinigame01->mPictures[i].bVisible != 0, i == gMinigame01->mTargetSlot) << i;
}

TEST_F(StationMinigames, WithMinigamesSkippedTheGoodsAreFoundAtOnce) {
  // The flag has to be set before Open, because the goods are found while the window opens and not
  // on a later click.
  gSkipMinigames = 1;
  Open(kFindGoods, 4);
  EXPECT_EQ(gMinigame01->mState, CMinigame01::STATE_FOUND);
  EXPECT_FALSE(gMinigame01->bResultShown);
  ASSERT_TRUE(Closes(100));
  EXPECT_EQ(gMinigame01->Outcome().nValue, 1);
}

// --- Price tags ------------------------------------------------------------------------------------------

void ShelfGoods(std::initializer_list<int> goods) {
  // Sets the goods that the price tags are drawn from. It has to be called before the price tag
  // window opens, and at least two goods are needed for it to open at all.
  const std::vector<int> list(goods);
  gMinigame02->SetShopGoods(list.data(), static_cast<int>(list.size()));
}

// Returns the index of the tag, not of its goods, and reads the tags of the last opened window. If
// two tags share the highest price, the first one is returned.
int Dearest() {
  int best = 0;
  for (int i = 1; i < gMinigame02->mTagCount; ++i)
    if (gMinigame02->mTags[i].price > gMinigame02->mTags[best].price) best = i;
  return best;
}

// The frames until the arrow, one frame on, is well inside the sector of tag.
bool WaitForArrowOver(CGameFixture& game, int tag) {
  for (int frame = 0; frame < 400; ++frame) {
    const CMinigame02& g = *gMinigame02;
    // The click takes effect one frame later, so the arrow is judged by where it will be then.
    const float next = g.mArrowAngle + g.mArrowSpeed * CGameFixture::kFrameTime;
    // 2.0943952 is 120 degrees in radians, the whole dial. Adding half of it measures the angle
    // from the dial's edge, and dividing by the sector turns it into a tag number with a fraction.
    // With sectors of 40 degrees, an arrow at angle 0 gives 1.5: the middle of tag 1.
    const float at = (next + 2.0943952f * 0.5f) / g.mSectorAngle - static_cast<float>(tag);
    // Only the middle half of the sector is accepted, which leaves room for rounding at its
    // borders. The wait of 0.25 s keeps clear of the opening moment in which clicks are ignored.
    if (g.mStateTime >= 0.25f && at > 0.25f && at < 0.75f) return true;
    if (!game.Frame()) return false;
  }
  return false;
}

TEST_F(StationMinigames, StoppingTheArrowOnTheDearestTagSellsItAndCountsForTheTrophy) {
  ShelfGoods({0, 9, 4});
  for (int target : {-1, 0}) {  // the dearest, then the first tag (cheaper unless it is the dearest)
    const int before = Trophy(kTrophyPriceTag);
    Open(kPriceTags, -1);
    const int tag = target < 0 ? Dearest() : target;
    ASSERT_TRUE(WaitForArrowOver(Game, tag));
    Click(kyrmath::Vec3(10.0f, 0.0f, 5.0f));
    EXPECT_EQ(gMinigame02->mChosen, tag);
    EXPECT_EQ(gMinigame02->mMoneyText.mText, FormatText("+%d$", gMinigame02->mTags[tag].price));
    ASSERT_TRUE(Closes(60));
    // The outcome is the number of the goods sold, not the index of the tag, so 0 is a valid sale
    // here.
    EXPECT_EQ(gMinigame02->Outcome().nValue, gMinigame02->mTags[tag].goods);
    // The prices decide whether the first tag happens to be the dearest as well, so the expected
    // trophy is worked out and not fixed.
    EXPECT_EQ(Trophy(kTrophyPriceTag), before + (tag == Dearest() ? 1 : 0));
  }
}

TEST_F(StationMinigames, TheArrowStaysOnTheDialAndAClickInItsFirstFifthOfASecondIsIgnored) {
  ShelfGoods({0, 1, 2, 3});
  // The fourth bag size allows four tags with the four goods on the shelf.
  Paket4 = true;
  Open(kPriceTags, -1);
  Click(kyrmath::Vec3(10.0f, 0.0f, 5.0f));
  EXPECT_EQ(gMinigame02->mState, CMinigame02::STATE_SWINGING);
  for (int frame = 0; frame < 300; ++frame) {
    ASSERT_TRUE(Game.Frame());
    ASSERT_LE(std::fabs(gMinigame02->mArrowAngle), gMinigame02->mSwingLimit);
  }
  // The dial's edges beyond the outer sectors are never reached.
  EXPECT_LT(gMinigame02->mSwingLimit, 2.0943952f * 0.5f);
}

TEST_F(StationMinigames, TheTagCountFollowsTheLevelsBagSizesAndTheGoodsOnSale) {
  struct Case {
    bool p2, p3, p4;
    int goods;
    int lowest, highest;
  } cases[] = {{true, false, false, 4, 2, 2}, {false, true, true, 3, 3, 3}, {false, false, true, 4, 4, 4},
               {false, false, false, 4, 2, 2}, {true, true, true, 2, 2, 2}};
  // The goods on sale cap what the bag sizes allow. With sizes 3 and 4 but only three goods,
  // either size ends as three tags; with no size set, two tags are used.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p2 << c.p3 << c.p4 << c.goods);
    Paket2 = c.p2;
    Paket3 = c.p3;
    Paket4 = c.p4;
    c.goods == 4 ? ShelfGoods({0, 1, 2, 3}) : c.goods == 3 ? ShelfGoods({5, 6, 7}) : ShelfGoods({8, 9});
    // The size can be drawn at random from those allowed, so each case is opened several times.
    for (int round = 0; round < 8; ++round) {
      Open(kPriceTags, -1);
      EXPECT_GE(gMinigame02->mTagCount, c.lowest);
      EXPECT_LE(gMinigame02->mTagCount, c.highest);
      // Stopping the window directly skips playing it; only the number of tags matters here.
      gLevel->StopMinigame();
    }
  }
}

TEST_F(StationMinigames, WithFewerThanTwoGoodsOnSaleThePriceTagsDoNotOpen) {
  ShelfGoods({3});
  EXPECT_FALSE(CGameFixture::OpenMinigameForNobody(kPriceTags, kPetType, -1));
  EXPECT_TRUE(Game.Logged("Wrong nTovarCurrent"));
  EXPECT_EQ(gLevel->nMinigame, -1);
}

TEST_F(StationMinigames, WithMinigamesSkippedTheDearestTagIsChosenAtOnce) {
  ShelfGoods({0, 9, 4});
  gSkipMinigames = 1;
  Open(kPriceTags, -1);
  EXPECT_EQ(gMinigame02->mChosen, Dearest());
  ASSERT_TRUE(Closes(40));
  EXPECT_EQ(gMinigame02->Outcome().nValue, gMinigame02->mTags[Dearest()].goods);
}

// --- Coffee ----------------------------------------------------------------------------------------------

// A second press within 0.4 s would be a double click, which the tray does not take: a person pauses.
void PressTray(CGameFixture& game, int component) {
  // At 32 frames a second, 14 frames are about 0.44 s, just over the double-click time.
  game.Frames(14);
  const kyrmath::Vec3 at = gMinigameCoffee->pComponentButtons[component]->GetPosition();
  game.ClickWorld(at.x, at.z);
}

// Adds up the visible flags, so row has to point to a full row of kHeartSlots objects with flags
// of 0 or 1.
int Shown(const CSimpleObject* row) {
  int n = 0;
  for (int i = 0; i < CMinigameCoffee::kHeartSlots; ++i) n += row[i].bVisible;
  return n;
}

// The tray items of no group in the order, one per multi-kind group when a group is unordered.
std::vector<int> WrongItemsOnTray() {
  std::vector<int> wrong;
  // Items that are hidden or already picked are left out, since a click could not take them. The
  // list is only right for the tray as it stands at the moment of the call.
  for (int c = 0; c < CMinigameCoffee::kComponents; ++c)
    if (gMinigameCoffee->pComponentButtons[c]->bVisible && !gMinigameCoffee->InOrder(c)) wrong.push_back(c);
  return wrong;
}

// Whether the open minigame tip overlaps the tray cell of component (a cell is 2.8 units wide).
bool TipCovers(int component) {
  constexpr float kHalfCell = 1.4f;
  const CHintBox& box = *gMinigameHintManager->pBox;
  const SHintParam& tip = gMinigameHintManager->mHints[box.nHintId].mParam;
  // Converts the box from pixels to half its width in world units, with the screen taken as 40
  // units wide and 30 high. A box of 320 pixels on a screen of 1280 has a half width of 320 / 1280
  // * 20 = 5.
  const float hw = box.pBox->GetWidth() / static_cast<float>(gRenderSys->GetScreenWidth()) * 20.0f;
  const float hh = box.pBox->GetHeight() / static_cast<float>(gRenderSys->GetScreenHeight()) * 15.0f;
  const kyrmath::Vec3 at = gMinigameCoffee->pComponentButtons[component]->GetPosition();
  // Two rectangles overlap when their centres are closer than the sum of their half sizes on both
  // axes. The tip's y is compared with the world's z, since the tray lies in the x and z plane.
  return std::abs(at.x - tip.PosHint.x) < hw + kHalfCell && std::abs(at.z - tip.PosHint.y) < hh + kHalfCell;
}

TEST_F(StationMinigames, TheCoffeeTipsStandClearOfEveryCellOnTheTray) {
  gCurrentPlayer.bShowTips = 1;
  for (int game = 0; game < 5; ++game) {
    // Playing through the three tips marks them as done, so the flag has to be cleared before
    // every game.
    gCurrentPlayer.bMinigameHintDone[2] = 0;
    Open(kCoffee, -1);
    for (int step = 0; step < 3; ++step) {
      ASSERT_TRUE(gMinigameHintManager->IsHint(5 + step)) << game << " " << step;
      for (int c = 0; c < CMinigameCoffee::kComponents; ++c)
        EXPECT_FALSE(gMinigameCoffee->pComponentButtons[c]->bVisible && TipCovers(c)) << step << " cell " << c;
      // Taking the item that the tip points to brings up the next tip, so the three steps check
      // hints 5, 6 and 7. An item already taken no longer counts as covered.
      PressTray(Game, gMinigameCoffee->mOrder[step]);
    }
    gLevel->StopMinigame();
  }
}

TEST_F(StationMinigames, ThreeRightPicksFillTwoHeartsAndNoneRightLeavesHalfAHeart) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    Open(kCoffee, -1);
    // Every game starts with half a heart. Three right picks add three halves, which makes four
    // halves or two full hearts; wrong picks add nothing and leave the first half.
    EXPECT_EQ(Shown(gMinigameCoffee->mHeartHalf), 1);
    EXPECT_EQ(Shown(gMinigameCoffee->mHeartEmpty), 1);
    const std::vector<int> wrong = WrongItemsOnTray();
    ASSERT_GE(wrong.size(), 3u);
    for (int i = 0; i < 3; ++i) PressTray(Game, right ? gMinigameCoffee->mOrder[i] : wrong[i]);
    EXPECT_EQ(gMinigameCoffee->mState, CMinigameCoffee::STATE_SERVED);
    EXPECT_EQ(Shown(gMinigameCoffee->mHeartFull), right ? 2 : 0);
    EXPECT_EQ(Shown(gMinigameCoffee->mHeartHalf), right ? 0 : 1);
    ASSERT_TRUE(Closes(40));
    // The outcome counts the right picks, not the hearts shown.
    EXPECT_EQ(gMinigameCoffee->Outcome().nValue, right ? 3 : 0);
  }
}

TEST_F(StationMinigames, TheOrderOffersItsOwnKindsOnTheTrayAndAPickedItemCannotBePickedAgain) {
  for (int round = 0; round < 10; ++round) {
    Open(kCoffee, -1);
    const CMinigameCoffee& g = *gMinigameCoffee;
    EXPECT_TRUE(g.mOrder[0] == CMinigameCoffee::COFFEE || g.mOrder[0] == CMinigameCoffee::TEA);
    EXPECT_NE(g.mOrder[1], g.mOrder[2]);
    for (int item : g.mOrder) {
      EXPECT_TRUE(g.pComponentButtons[item]->bVisible) << item;
      EXPECT_TRUE(g.mOrderIcons[item].bVisible) << item;
    }
    // Three marshmallows, two candies, three cookies: one kind of each on the tray.
    for (auto [first, kinds] : {std::pair{2, 3}, std::pair{5, 2}, std::pair{7, 3}}) {
      int offered = 0;
      for (int k = first; k < first + kinds; ++k) offered += g.pComponentButtons[k]->bVisible;
      EXPECT_EQ(offered, 1);
    }
    PressTray(Game, g.mOrder[1]);
    // A picked item is hidden from the tray, and that is what stops a second pick.
    EXPECT_FALSE(g.pComponentButtons[g.mOrder[1]]->bVisible);
    EXPECT_EQ(g.mPicks, 1);
    gLevel->StopMinigame();
  }
}

TEST_F(StationMinigames, CoffeeOnTeaTakesTheTeasPlaceAndTeaOnCoffeeOnlyAddsItsBag) {
  Open(kCoffee, -1);
  CMinigameCoffee& g = *gMinigameCoffee;
  // A random tray need not offer both drinks, so both are made visible by hand before they are
  // pressed.
  g.pComponentButtons[CMinigameCoffee::COFFEE]->bVisible = g.pComponentButtons[CMinigameCoffee::TEA]->bVisible = 1;
  PressTray(Game, CMinigameCoffee::TEA);
  EXPECT_TRUE(g.mCupItems[CMinigameCoffee::TEA].bVisible);
  EXPECT_TRUE(g.mSingles[CMinigameCoffee::SINGLE_TEA_BAG].bVisible);
  PressTray(Game, CMinigameCoffee::COFFEE);
  EXPECT_TRUE(g.mCupItems[CMinigameCoffee::COFFEE].bVisible);
  EXPECT_FALSE(g.mCupItems[CMinigameCoffee::TEA].bVisible);
  gLevel->StopMinigame();

  Open(kCoffee, -1);
  // g still refers to the right window after the second Open, because the coffee window is one
  // object that is used again.
  g.pComponentButtons[CMinigameCoffee::COFFEE]->bVisible = g.pComponentButtons[CMinigameCoffee::TEA]->bVisible = 1;
  PressTray(Game, CMinigameCoffee::COFFEE);
  PressTray(Game, CMinigameCoffee::TEA);
  EXPECT_FALSE(g.mCupItems[CMinigameCoffee::TEA].bVisible);
  EXPECT_TRUE(g.mSingles[CMinigameCoffee::SINGLE_TEA_BAG].bVisible);
}

TEST_F(StationMinigames, WhileTheFirstTimeHintsShowOnlyTheItemTheyPointToIsTaken) {
  gCurrentPlayer.bShowTips = 1;
  gCurrentPlayer.bMinigameHintDone[2] = 0;
  Open(kCoffee, -1);
  CMinigameCoffee& g = *gMinigameCoffee;
  ASSERT_TRUE(gMinigameHintManager && gMinigameHintManager->IsHint(5));
  const int other = WrongItemsOnTray().front();
  PressTray(Game, other);
  // The refused item stays on the tray and does not count as a pick, so the three picks of the
  // order are all still to be made.
  EXPECT_TRUE(g.pComponentButtons[other]->bVisible);
  EXPECT_EQ(g.mPicks, 0);
  for (int step = 0; step < 3; ++step) {
    EXPECT_TRUE(gMinigameHintManager->IsHint(5 + step)) << step;
    PressTray(Game, g.mOrder[step]);
  }
  EXPECT_EQ(g.mGoodPicks, 3);
  // The hints are marked as done once the last item has been taken, before the window closes.
  EXPECT_EQ(gCurrentPlayer.bMinigameHintDone[2], 1);
  ASSERT_TRUE(Closes(40));
  // The hint of the game goes with its window.
  EXPECT_FALSE(gMinigameHintManager->IsActive());
}

// --- The window base -------------------------------------------------------------------------------------

TEST_F(StationMinigames, TheCoinRowCountsTheBonusCoinAndPaysFivePerCoin) {
  CFormMinigame& w = *gMinigame01;
  struct Case {
    int bonus, slots, coins;
    int shownSlots, won, money;
  } cases[] = {{0, 7, 3, 6, 3, 15}, {1, 4, 2, 5, 3, 15}, {0, 4, 9, 4, 4, 20}, {1, 4, 0, 5, 1, 5}, {0, 4, -2, 4, 0, 0}};
  // The bonus coin adds one slot and one coin, and the row holds at most six. Seven slots become
  // six, and four slots with a bonus become five. Nine coins in four slots are cut to four and pay
  // 20, while minus two coins count as none.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bonus << c.slots << c.coins);
    w.mBonusCoin = c.bonus;
    w.SetCoinSlots(c.slots);
    // The slots have to be set first, because the number of coins is limited by them.
    w.SetCoins(c.coins);
    EXPECT_EQ(w.mCoinSlots, c.shownSlots);
    EXPECT_EQ(w.mCoins, c.won);
    EXPECT_EQ(w.mCoinMoney, c.money);
    for (int i = 0; i < CFormMinigame::kCoinSlots; ++i) {
      EXPECT_EQ(w.pCoin[i]->bVisible, i < c.won ? 1 : 0) << i;
      EXPECT_EQ(w.pCoinEmpty[i]->bVisible, i >= c.won && i < c.shownSlots ? 1 : 0) << i;
    }
  }
  // The window is shared by the whole game, so the bonus is taken back before anything else uses
  // it.
  w.mBonusCoin = 0;
}

// The coins gather and fly off; Ok does nothing until the money text has run its 1.5 s.
TEST_F(StationMinigames, TheCoinResultRunsToItsEndBeforeOkCounts) {
  for (int coins : {0, 1, 6}) {
    SCOPED_TRACE(coins);
    CFormMinigame& w = *gMinigame01;
    w.Show();
    w.SetCoinSlots(6);
    w.SetCoins(coins);
    w.StartResult(coins * 5, w.CoinRowZ());
    int frames = 0;
    // The limit of 200 frames ends the loop if the result should not finish by itself.
    while (!w.bResultDone && frames < 200) {
      gMinigameOkPressed = 0;
      // The window is updated by hand and was not opened through the level, so the frames counted
      // here are exactly the time that the result has run.
      w.Update(CGameFixture::kFrameTime, nullptr);
      CFormMinigame::OnMinigameOkButton(nullptr, 0.0f, 0.0f);  // pressed every frame: ignored meanwhile
      ++frames;
    }
    EXPECT_TRUE(w.bResultDone);
    EXPECT_EQ(w.bFinished, 0);
    // The time is the same for no coin, one coin and six: the number of coins does not change the
    // length of the result. The tolerance of 0.1 s is about three frames.
    EXPECT_NEAR(frames * CGameFixture::kFrameTime, 1.5f, 0.1f);
    for (int i = 0; i < coins; ++i) EXPECT_FALSE(w.pCoin[i]->bVisible) << i;
  }
}

// The scripted player's solvers play each window to its end.
TEST_F(StationMinigames, TheScriptedPlayerSolvesEachOfTheseWindows) {
  // The price tag window needs goods on the shelf before it can open.
  ShelfGoods({0, 9, 4});
  for (int kind : {kFindGoods, kPriceTags, kCoffee}) {
    SCOPED_TRACE(kind);
    Open(kind, 5);
    ASSERT_TRUE(SolveStationMinigame(Game, kind));
  }
  // Each window keeps its own outcome, so all three can be checked together after the last one has
  // closed.
  EXPECT_EQ(gMinigame01->Outcome().nValue, 1);
  EXPECT_EQ(gMinigame02->Outcome().nValue, gMinigame02->mTags[Dearest()].goods);
  EXPECT_EQ(gMinigameCoffee->Outcome().nValue, 3);
}

}  // namespace

namespace {

// The cup handed to a customer opens the coffee; three right picks give her four half hearts, and she
// drinks.
TEST_F(StationMinigames, ACupHandedOverIsServedThroughTheCoffeeWindowAndPaidInHearts) {
  // Customers arrive by themselves as the level runs, so the test waits up to 2000 frames, a
  // little over a minute of game time.
  ASSERT_TRUE(Game.RunUntil([] { return !gLevel->vGroupsInSalon.empty(); }, 2000));
  CGroupBuyer& customer = *gLevel->vGroupsInSalon.front();
  // The room above the starting hearts is needed: 2 + 4 = 6 stays below the maximum of 10, so the
  // payment is not cut short.
  customer.nHeartMax = 10;
  customer.nHearts = 2;
  // The pot is set as if coffee had been made and the cup picked up, which skips the walk to it.
  // Handing the cup over has to clear bTaken again.
  gLevel->pCoffeePot->bReady = gLevel->pCoffeePot->bTaken = 1;
  gLevel->GiveCup(customer);
  ASSERT_EQ(gLevel->nMinigame, kCoffee);
  // The level remembers the customer by her ID, so it knows whom to pay when the window closes.
  EXPECT_EQ(gLevel->nMinigameGroup, customer.ID);
  EXPECT_EQ(gLevel->pCoffeePot->bTaken, 0);
  for (int item : gMinigameCoffee->mOrder) PressTray(Game, item);
  ASSERT_TRUE(Closes(60));
  EXPECT_EQ(customer.nHearts, 6);
  EXPECT_EQ(customer.nState, CGroupBuyer::kDrink);
}

}  // namespace
