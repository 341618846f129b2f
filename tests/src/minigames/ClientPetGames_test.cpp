// The three client's-pet games in the running game: the opening dialog holds the clock and ignores
// clicks, each thing found counts once and pays 15, clicks on nothing cost time, of two things under the
// pointer the nearer is taken (at one depth the lower number), a piece over a thing names it, the hint
// glow costs 15 s, the results open once the last coin has landed and pay once, Escape pauses and Escape
// again goes on (in every pet game and quiz, the clock standing meanwhile); the cats
// walk to grandma, faster at each point they pass, the bones fly off, the acorns fill the pile in order;
// and a whole game played from the map with the mouse.
#include "minigames/ClientPetGame.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/ScanCodes.h"
#include "game/TriangleObject3D.h"
#include "interface/Dialogs.h"
#include "interface/HintManager.h"
#include "menus/EscMenu.h"
#include "menus/MainMenu.h"
#include "menus/MapMenu.h"
#include "minigames/MinigameCat.h"
#include "minigames/MinigameDog.h"
#include "minigames/MinigamePig.h"
#include "minigames/QuizShow.h"
#include "minigames/ResultMinigame.h"
#include "scene/ParticleManager.h"
#include "support/GameFixture.h"
#include "support/PetGameSolver.h"
#include "support/QuizSolver.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// One step of the game loop, 1/32 s: the tests below count on 32 frames moving the clock by
// exactly 1.0. Tolerances are given in frames where a value drifts while a click is played out.
constexpr float kFrame = CGameFixture::kFrameTime;
const kyrmath::Vec3& kEmptyFloor = CPetGameSolver::kEmptyFloor;

// Pairs a game's state with the dialog names expected around its opening: firstDialog is current
// while the opening runs, secondDialog once play has begun.
struct SGameCase {
  int state;
  const char* firstDialog;
  const char* secondDialog;
};
const SGameCase kGames[] = {{kStateMinigameCat, "babka_i_varuv", "babka_minigame"},
                            {kStateMinigamePig, "bizlady_i_varuv", "bizlady_minigame"},
                            {kStateMinigameDog, "stu_i_varuv", "stu_minigame"}};

// GoogleTest builds a new fixture object for each test, so the running game in it starts again
// from the main menu. Tests that loop over several games reuse one running game and enter the next
// state through Open.
class PetGameTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Game.StartAtMainMenu());
    // Tips stay off so that no hint window joins the play. The test of the first dog game turns
    // them on again before it opens the game.
    gCurrentPlayer.bShowTips = 0;
  }

  // From the main menu into the game of state, through the game's screen change.
  CClientPetGame& Open(int state) {
    // EXPECT and not ASSERT: a fatal assertion needs a function returning void, and this one
    // returns the game.
    EXPECT_TRUE(Game.EnterFromMainMenu(state)) << state;
    return *CPetGameSolver::CurrentGame();
  }

  // Clicks through the opening dialog until play begins.
  bool SkipDialog(CClientPetGame& game) { return CPetGameSolver::SkipDialog(Game, game); }

  // The index counts from 0, so "cat 3" in the tests is index 2. The place is looked up at the
  // moment of the click, and the click itself runs two frames, which the clock sums below include.
  void ClickThing(const CClientPetGame& game, int index) {
    const kyrmath::Vec3 at = CPetGameSolver::WhereDrawn(game, index);
    Game.ClickWorld(at.x, at.z);
  }

  CGameFixture Game;
};

TEST_F(PetGameTest, TheOpeningDialogIgnoresClicksAndHoldsTheClockUntilItIsOver) {
  for (const SGameCase& c : kGames) {
    CClientPetGame& game = Open(c.state);
    ASSERT_NE(game.pPanelMCF, nullptr) << c.state;
    EXPECT_EQ(game.nPhase, CClientPetGame::PHASE_DIALOG);
    EXPECT_STREQ(gDialogs.GetCurrentName().c_str(), c.firstDialog);
    EXPECT_FALSE(game.GetLabel(CClientPetGame::LABEL_COUNT_LEFT)->GetVisible());
    // 40 frames are 1.25 s, long enough for a running clock to show.
    ASSERT_TRUE(Game.Frames(40));
    EXPECT_EQ(game.pPanelMCF->fTime, 0.0f) << "the clock waits for the dialog";
    // A click on a thing turns the page but takes nothing and costs nothing.
    ClickThing(game, 0);
    EXPECT_EQ(game.nCount, 0);
    EXPECT_EQ(game.fMissCount, 0.0f);
    ASSERT_TRUE(SkipDialog(game)) << c.state;
    EXPECT_EQ(game.fMissCount, 0.0f) << "the click that ends the dialog is not a miss";
    EXPECT_STREQ(gDialogs.GetCurrentName().c_str(), c.secondDialog);
    EXPECT_TRUE(game.GetLabel(CClientPetGame::LABEL_COUNT_LEFT)->GetVisible());
    EXPECT_STREQ(game.GetLabel(CClientPetGame::LABEL_COUNT_LEFT)->GetText(), "17");
    // Play has already begun when SkipDialog returns, so the clock is measured as a difference and
    // not from zero.
    const float started = game.pPanelMCF->fTime;
    ASSERT_TRUE(Game.Frames(32));
    EXPECT_FLOAT_EQ(game.pPanelMCF->fTime - started, 1.0f);
  }
}

TEST_F(PetGameTest, EachThingFoundCountsOnceAndItsCoinPaysFifteen) {
  for (const SGameCase& c : kGames) {
    CClientPetGame& game = Open(c.state);
    ASSERT_TRUE(SkipDialog(game));
    for (int k = 0; k < 3; ++k) {
      ClickThing(game, k);
      EXPECT_EQ(game.nCount, k + 1) << c.state << " thing " << k;
      // 17 things less the k + 1 found: after the first find, k = 0, the label reads 16.
      EXPECT_STREQ(game.GetLabel(CClientPetGame::LABEL_COUNT_LEFT)->GetText(), std::to_string(16 - k).c_str());
    }
    // The same place again: nothing is left there.
    ClickThing(game, 0);
    EXPECT_EQ(game.nCount, 3);
    // A miss adds 1 and the count sinks slowly with time, so up to one frame's worth may be gone
    // already.
    EXPECT_NEAR(game.fMissCount, 1.0f, kFrame);
    // The money is compared after the coins are gone, since the sum grows as they land: 3 finds x
    // 15 = 45.
    ASSERT_TRUE(Game.RunUntil([&] { return game.pPanelMCF->mCoins.empty(); }, 100));
    EXPECT_EQ(game.pPanelMCF->nMoney, 45) << c.state;
  }
}

TEST_F(PetGameTest, ElevenClicksOnNothingCostTenSecondsAndAFindForgivesSeven) {
  CClientPetGame& game = Open(kStateMinigameCat);
  ASSERT_TRUE(SkipDialog(game));
  CPanelMCF& panel = *game.pPanelMCF;
  for (int i = 0; i < 10; ++i) Game.ClickWorld(kEmptyFloor.x, kEmptyFloor.z);
  // Ten misses in twenty frames leave a little less than 10 because of the slow sinking, and no
  // penalty yet.
  EXPECT_GT(game.fMissCount, 9.0f);
  EXPECT_EQ(panel.fRedTime, 0.0f);
  const float before = panel.fTime;
  Game.ClickWorld(kEmptyFloor.x, kEmptyFloor.z);
  // The eleventh miss takes the count over the limit: the penalty is charged once and the count
  // starts again from zero.
  EXPECT_EQ(game.fMissCount, 0.0f);
  // The 10 s penalty plus the two frames the click itself takes: 10 + 2/32 = 10.0625.
  EXPECT_NEAR(panel.fTime - before, 10.0f + 2 * kFrame, 1e-3f);
  EXPECT_GT(panel.fRedTime, 1.0f) << "the clock flashes red";
  // Seven misses, one find: the score drops to nothing, never below.
  for (int i = 0; i < 7; ++i) Game.ClickWorld(kEmptyFloor.x, kEmptyFloor.z);
  ClickThing(game, 0);
  // The count is a little under 7 by now, so taking 7 off would make it negative; the exact zero
  // shows that it is held there.
  EXPECT_EQ(game.fMissCount, 0.0f);
}

TEST_F(PetGameTest, PressesOnThePanelsHintAndMenuButtonsAreNeverMisses) {
  for (const SGameCase& c : kGames) {
    SCOPED_TRACE(c.state);
    CClientPetGame& game = Open(c.state);
    ASSERT_TRUE(SkipDialog(game));
    CPanelMCF& panel = *game.pPanelMCF;
    const kyrmath::Vec3 hint = panel.GetButtonModel(CPanelMCF::BUTTON_HINT)->GetPosition();
    const kyrmath::Vec3 menu = panel.GetButtonModel(CPanelMCF::BUTTON_MENU)->GetPosition();
    // Twelve presses on "Hint": one glow and its 15 s; the others wait for the next find.
    const float before = panel.fTime;
    // Twelve is one more than the eleven misses that bring the penalty, so presses wrongly counted
    // as misses would show in the clock too: 15 + 24/32 = 15.75 s expected, about 25.75 s with a
    // penalty.
    for (int i = 0; i < 12; ++i) Game.ClickWorld(hint.x, hint.z);
    EXPECT_EQ(game.fMissCount, 0.0f);
    EXPECT_NEAR(panel.fTime - before, 15.0f + 24 * kFrame, 1e-3f) << "no 10 s for misses";
    Game.ClickWorld(menu.x, menu.z);
    ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMinigamePause; }, 10));
    EXPECT_EQ(game.fMissCount, 0.0f);
    // Back once the pause menu has dropped in.
    ASSERT_TRUE(Game.Frames(32));
    Game.PressKey(kyrcore::DIK_ESCAPE);
    ASSERT_TRUE(Game.RunUntil([&c] { return gCurrentState == c.state; }, 10));
  }
}

TEST_F(PetGameTest, AClickOnAPieceTakesTheThingOfThePiecesNumberWhileThatIsStillToFind) {
  CClientPetGame& game = Open(kStateMinigameCat);
  ASSERT_TRUE(SkipDialog(game));
  // Cushion 5 pushed over cat 3: a click on cat 3 there takes cat 5.
  const kyrmath::Vec3 cat3 = CPetGameSolver::WhereDrawn(game, 2);
  ASSERT_NE(game.objClickKusok[4], nullptr);
  kyrgame::CTriangleObject3D& cushion = *game.objClickKusok[4];
  // Moved by the gap between the cat's place and the middle of the cushion's mesh, as an object's
  // position need not be the middle of what it draws.
  cushion.SetPosition(cushion.GetPosition() + (cat3 - CPetGameSolver::Middle(&cushion)));
  Game.ClickWorld(cat3.x, cat3.z);
  EXPECT_EQ(game.nCount, 1);
  EXPECT_TRUE(game.objTarget[2].bVisible) << "cat 3 stays";
  // A piece and its thing share one index: objClickKusok[4] stands for objTarget[4], wherever the
  // piece has been moved.
  EXPECT_FALSE(game.objTarget[4].bVisible) << "cat 5 is taken";
  // Cat 5 is found: the cushion no longer names it, and the click takes cat 3 under it.
  Game.ClickWorld(cat3.x, cat3.z);
  EXPECT_EQ(game.nCount, 2);
  EXPECT_FALSE(game.objTarget[2].bVisible);
}

TEST_F(PetGameTest, OfTwoThingsUnderThePointerTheNearerIsTakenAndAtOneDepthTheLowerNumber) {
  // Cat 12's click area laid over cat 4's, at one depth and then nearer; no piece lies over cat 4.
  for (float nearer : {0.0f, 0.5f}) {
    SCOPED_TRACE(nearer);
    CClientPetGame& game = Open(kStateMinigameCat);
    ASSERT_TRUE(SkipDialog(game));
    kyrgame::CTriangleObject3D& four = *game.objClickCat[3];
    kyrgame::CTriangleObject3D& twelve = *game.objClickCat[11];
    // With the same mesh at the same x and z, one click hits both areas, and depth or number alone
    // can decide between them.
    twelve.GetMesh() = four.GetMesh();
    // A greater y is nearer to the viewer.
    twelve.SetPosition(four.GetPosition() + kyrmath::Vec3(0.0f, nearer, 0.0f));
    ClickThing(game, 3);
    EXPECT_EQ(game.nCount, 1);
    EXPECT_EQ(game.objTarget[3].bVisible != 0, nearer > 0.0f) << "cat 4";
    EXPECT_EQ(game.objTarget[11].bVisible != 0, nearer == 0.0f) << "cat 12";
  }
}

TEST_F(PetGameTest, TheHintGlowsOnAThingForFifteenSecondsAndARequestWaitsForTheNextFind) {
  CClientPetGame& game = Open(kStateMinigamePig);
  CPanelMCF& panel = *game.pPanelMCF;
  const kyrmath::Vec3 hint = panel.GetButtonModel(CPanelMCF::BUTTON_HINT)->GetPosition();
  Game.ClickWorld(hint.x, hint.z);
  EXPECT_EQ(panel.bMarker, 0) << "no hint while the dialog runs";
  ASSERT_TRUE(SkipDialog(game));
  Game.ClickWorld(hint.x, hint.z);
  ASSERT_TRUE(Game.Frames(1));
  EXPECT_EQ(panel.bMarker, 1);
  EXPECT_GT(panel.fTime, 15.0f);
  EXPECT_TRUE(gParticleManager[PE_TARGET_GLOW].bSpawn);
  // The clock with the first hint already charged; the later checks measure from here, so a second
  // charge would stand out.
  const float withOne = panel.fTime;
  Game.ClickWorld(hint.x, hint.z);
  ASSERT_TRUE(Game.Frames(2));
  // The second press and two more frames add 4/32 = 0.125 s; a charge for it would add 15.
  EXPECT_LT(panel.fTime - withOne, 1.0f) << "a second press waits";
  ClickThing(game, 0);
  EXPECT_EQ(panel.bMarker, 1) << "the waiting request glows on the next thing at once";
  EXPECT_GT(panel.fTime - withOne, 15.0f) << "and costs its 15 s then";
  // Six frames and one charge make about 15.19 s, so the waiting request is charged once.
  EXPECT_LT(panel.fTime - withOne, 16.0f);
}

TEST_F(PetGameTest, TheResultsOpenOnceTheLastCoinHasLandedAndPayOnce) {
  CClientPetGame& game = Open(kStateMinigameCat);
  ASSERT_TRUE(SkipDialog(game));
  // Read before the first find, so that the last check covers the coins and the medal together.
  const int money = gCurrentPlayer.mMoney;
  for (int k = 0; k < CClientPetGame::kTargetCount; ++k) ClickThing(game, k);
  EXPECT_EQ(game.nCount, 17);
  EXPECT_EQ(game.pPanelMCF->bTimeRun, 0) << "the clock stops with the last find";
  // From here the clock must stand: the same value is expected again after the coins have been
  // counted, and it decides the medal.
  const float time = game.pPanelMCF->fTime;
  ASSERT_TRUE(Game.Frames(4));
  EXPECT_EQ(gCurrentState, kStateMinigameCat) << "the counter is still counting";
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateResultMinigame; }, 600));
  EXPECT_EQ(game.pPanelMCF->fTime, time);
  EXPECT_EQ(game.pPanelMCF->fMoneyShown, 255.0f);
  const SMinigameResult& result = gResultMinigame->mResult;
  EXPECT_EQ(result.GotMoney, 255);
  EXPECT_EQ(result.Medal, 2);
  // 17 finds x 15 = 255, and gold, medal 2, adds 100. The clicks run 34 frames, so the time stays
  // far below the 60 s for gold.
  EXPECT_EQ(result.TotalMoney, 355);
  EXPECT_EQ(result.GoldTime, 60);
  EXPECT_EQ(result.SilverTime, 120);
  EXPECT_EQ(result.Time, static_cast<int>(time));
  EXPECT_EQ(gCurrentPlayer.mMinigamePlayed[2], 1);
  EXPECT_EQ(gCurrentPlayer.mMinigameGold[0], 1);
  // 200 more frames on the results, over six seconds, would show a payment repeated from frame to
  // frame.
  ASSERT_TRUE(Game.Frames(200));
  EXPECT_EQ(gCurrentPlayer.mMoney, money + 355) << "paid once";
  EXPECT_EQ(gCurrentState, kStateResultMinigame);
}

// The game of each map state at play, with the clock it shows.
struct SPausedGame {
  int state;
  // Chooses the way through the opening and the clock to watch: a quiz keeps its own fElapsed, a
  // pet game uses its panel's fTime.
  bool quiz;
};
const SPausedGame kPausedGames[] = {{kStateMinigameCat, false},   {kStateMinigamePig, false},
                                    {kStateMinigameDog, false},   {kStateQuizFood, true},
                                    {kStateQuizFootprint, true},  {kStateQuizSilhouette, true},
                                    {kStateQuizItem, true}};

TEST_F(PetGameTest, EscapePausesTheGameUnderThePauseMenuAndEscapeAgainGoesOn) {
  constexpr int kPressFrames = 6;  // a person holds the key down for a tenth of a second
  for (const SPausedGame& c : kPausedGames) {
    // A pointer, so that later reads see the clock as it is then. It points into the open game and
    // is set anew in each round.
    const float* clock = nullptr;
    if (c.quiz) {
      ASSERT_TRUE(Game.EnterFromMainMenu(c.state)) << c.state;
      CQuizShow& quiz = *CQuizSolver::CurrentQuiz();
      ASSERT_TRUE(CQuizSolver::ToFirstQuestion(Game, quiz)) << c.state;
      clock = &quiz.fElapsed;
    } else {
      CClientPetGame& game = Open(c.state);
      ASSERT_TRUE(SkipDialog(game)) << c.state;
      clock = &game.pPanelMCF->fTime;
    }
    ASSERT_TRUE(Game.Frames(30));
    // The clock must be seen running first; otherwise a clock that never started would pass as one
    // that stands.
    ASSERT_GT(*clock, 0.0f) << c.state;
    // The key stays down over several frames, so one press must act once: were it read again in
    // each frame, the menu could close as soon as it opened.
    Game.SetKey(kyrcore::DIK_ESCAPE, true);
    ASSERT_TRUE(Game.Frames(kPressFrames));
    Game.SetKey(kyrcore::DIK_ESCAPE, false);
    EXPECT_EQ(gCurrentState, kStateMinigamePause) << c.state;
    // The window has to come to rest first, since its place is compared below to show that it
    // stays.
    ASSERT_TRUE(Game.RunUntil([] { return !gEscMenu->bAnimating; }, 120)) << c.state;
    const float paused = *clock;
    const kyrmath::Vec3 window = gEscMenu->GetModel(CEscMenu::MODEL_WINDOW)->GetPosition();
    ASSERT_TRUE(Game.Frames(60));
    EXPECT_EQ(*clock, paused) << c.state << ": the clock stands under the pause menu";
    EXPECT_EQ(gEscMenu->GetModel(CEscMenu::MODEL_WINDOW)->GetPosition().z, window.z) << c.state;
    Game.SetKey(kyrcore::DIK_ESCAPE, true);
    ASSERT_TRUE(Game.Frames(kPressFrames));
    Game.SetKey(kyrcore::DIK_ESCAPE, false);
    ASSERT_TRUE(Game.Frames(30));
    EXPECT_EQ(gCurrentState, c.state) << c.state << ": the second press goes on with the game";
    EXPECT_GT(*clock, paused) << c.state << ": and its clock runs again";
  }
}

TEST_F(PetGameTest, ACatBlinksThenWalksToGrandmaLeavingPawPrints) {
  // The cast is valid because this state's game is the cat game; the walkers are not reachable
  // through the base class.
  auto& game = static_cast<CMinigameCat&>(Open(kStateMinigameCat));
  ASSERT_TRUE(SkipDialog(game));
  ClickThing(game, 0);
  ASSERT_EQ(game.vWalkers.size(), 1u);
  EXPECT_FALSE(game.objTarget[0].bVisible);
  EXPECT_EQ(game.vWalkers[0].bBlink, 1);
  // The empty check comes first, as vWalkers[0] must not be read once the cat has arrived and its
  // entry is gone.
  ASSERT_TRUE(Game.RunUntil([&] { return game.vWalkers.empty() || game.vWalkers[0].bWalking; }, 40));
  CParticleSystem* prints = gParticleManager.GetSystem(PE_PAW_PRINTS_MINIGAME);
  ASSERT_NE(prints, nullptr);
  ASSERT_TRUE(Game.RunUntil([&] { return game.vWalkers.empty(); }, 200));
  EXPECT_GT(prints->GetLiveCount(), 0) << "the way shows in paw prints";
}

TEST_F(PetGameTest, AWalkingCatGetsFasterAtEachPointItPasses) {
  auto& game = static_cast<CMinigameCat&>(Open(kStateMinigameCat));
  ASSERT_TRUE(SkipDialog(game));
  ClickThing(game, 0);
  const int points = game.ptCat[0].GetCountPoint();
  ASSERT_GT(points, 2);
  ASSERT_EQ(game.vWalkers.size(), 1u);
  // The starting speed grows with the number of points on the way: a way of 9 points starts at 8.
  EXPECT_FLOAT_EQ(game.vWalkers[0].fSpeed, static_cast<float>(points) * 8.0f / 9.0f);
  ASSERT_TRUE(Game.RunUntil([&] { return game.vWalkers[0].bWalking; }, 40));
  // Each frame the cat goes (speed + 1) x dt segments on, and each point passed adds 0.2 to its speed.
  int passed = 0;
  for (int frame = 0; frame < 200 && !game.vWalkers.empty(); ++frame) {
    // A copy, not a reference: the frame changes the entry in place or removes it, and the old
    // values are needed for the comparison.
    const SCatWalker was = game.vWalkers[0];
    ASSERT_TRUE(Game.Frame());
    if (game.vWalkers.empty()) break;
    const SCatWalker& now = game.vWalkers[0];
    const int more = now.nSegment - was.nSegment;
    passed += more;
    EXPECT_NEAR(now.fSpeed - was.fSpeed, 0.2f * static_cast<float>(more), 1e-4f) << frame;
    // fProgress is the part of the current segment already walked and drops by 1 at a point
    // passed, so the points are added back. At speed 8 a frame covers 9/32 = 0.28125: from 0.9 the
    // cat reaches 0.18125 of the next segment, and -0.71875 + 1 = 0.28125.
    EXPECT_NEAR(now.fProgress - was.fProgress + static_cast<float>(more), (was.fSpeed + 1.0f) * kFrame, 1e-4f)
        << frame;
  }
  EXPECT_TRUE(game.vWalkers.empty());
  // The end point removes the cat and is not counted: a way of 9 points has 8 segments and 7
  // points between them.
  EXPECT_EQ(passed, points - 2) << "the way passes every inner point";
}

TEST_F(PetGameTest, ATossedBoneFliesAboveTheOthersFadesAndIsGoneAfterThreeSeconds) {
  auto& game = static_cast<CMinigameDog&>(Open(kStateMinigameDog));
  ASSERT_TRUE(SkipDialog(game));
  ClickThing(game, 4);
  ClickThing(game, 2);
  ASSERT_EQ(game.vFlights.size(), 2u);
  // The height follows the bone's number and not the order of the tosses: bone 4, tossed first,
  // flies at 3.064 and bone 2 at 3.032. Different heights keep bones that cross in the air at
  // different depths.
  EXPECT_FLOAT_EQ(game.objTarget[4].GetPosition().y, 3.0f + 4 * 0.016f);
  EXPECT_FLOAT_EQ(game.objTarget[2].GetPosition().y, 3.0f + 2 * 0.016f);
  EXPECT_TRUE(game.objTarget[4].bVisible) << "drawn while it flies";
  const kyrmath::Vec3 start = game.objTarget[4].GetPosition();
  ASSERT_TRUE(Game.Frames(8));
  EXPECT_GT(game.objTarget[4].GetPosition().z, start.z) << "tossed up the screen";
  // With the 8 frames before, this is 3.25 s after the measured start, past the end of both
  // flights.
  ASSERT_TRUE(Game.Frames(3 * 32));
  EXPECT_TRUE(game.vFlights.empty());
  EXPECT_FALSE(game.objTarget[4].bVisible);
  // Shown again, every bone lies at home.
  ASSERT_TRUE(Game.EnterFromMainMenu(kStateMinigameDog));
  EXPECT_TRUE(game.objTarget[4].bVisible && game.objTarget[4].bAlive);
  EXPECT_EQ(game.objTarget[4].GetPosition(), game.vBoneHome[4]);
}

TEST_F(PetGameTest, TheFirstDogGameShowsItsHintAtABoneWithTheGlow) {
  // Set before the game is opened, against the 0 from SetUp.
  gCurrentPlayer.bShowTips = 1;
  CClientPetGame& game = Open(kStateMinigameDog);
  ASSERT_TRUE(SkipDialog(game));
  ASSERT_NE(gHintManager, nullptr);
  EXPECT_TRUE(gHintManager->IsHint(kHintFirstMcf));
  EXPECT_EQ(game.pPanelMCF->bMarker, 1);
  EXPECT_FLOAT_EQ(game.pPanelMCF->vMarkerPos.x, game.objTarget[CMinigameDog::kPointedBone].GetPosition().x);
}

TEST_F(PetGameTest, AcornsFillThePileInTheOrderFoundAndTheShadowGrows) {
  auto& game = static_cast<CMinigamePig&>(Open(kStateMinigamePig));
  ASSERT_TRUE(SkipDialog(game));
  ASSERT_EQ(game.Kucha.GetCountPoint(), 17);
  EXPECT_EQ(game.fShadowAlpha, 0.0f);
  // Numbers out of order on purpose: the first find, 9, must lie on point 0 of the pile, 3 on
  // point 1 and 12 on point 2.
  for (int k : {9, 3, 12}) ClickThing(game, k);
  // The places are compared exactly, which holds only after the acorns have landed.
  ASSERT_TRUE(Game.RunUntil([&] { return game.vFlights.empty(); }, 200));
  EXPECT_EQ(game.objTarget[9].GetPosition(), game.Kucha.GetPoint(0, 1));
  EXPECT_EQ(game.objTarget[3].GetPosition(), game.Kucha.GetPoint(1, 1));
  EXPECT_EQ(game.objTarget[12].GetPosition(), game.Kucha.GetPoint(2, 1));
  EXPECT_NEAR(game.fShadowScale, 0.6f, 1e-5f);
  // The target is the share of acorns found, 3/17 or about 0.176. The shown alpha moves towards it
  // over time, so it is checked two seconds later.
  EXPECT_NEAR(game.fShadowAlphaTarget, 3.0f / 17.0f, 1e-5f);
  ASSERT_TRUE(Game.Frames(64));
  EXPECT_NEAR(game.fShadowAlpha, 3.0f / 17.0f, 0.3f * kFrame);
}

TEST_F(PetGameTest, ThePlayerOpensTheDogGameFromTheMapAndPlaysItWithTheMouse) {
  CGameFixture::FinishLevels(6);
  // Read after the levels are finished, so that nothing they may have earned counts as the game's
  // pay.
  const int money = gCurrentPlayer.mMoney;
  ASSERT_TRUE(Game.EnterFromMainMenu(kStateMap));
  CPetGameSolver solver(Game);
  ASSERT_TRUE(solver.OpenFromMap(1)) << gCurrentState;
  EXPECT_EQ(gCurrentState, kStateMinigameDog);
  ASSERT_TRUE(solver.PlayToResults(120.0f)) << Game.ErrorText();
  EXPECT_EQ(gMinigameDog->nCount, 17);
  const int paid = gResultMinigame->mResult.TotalMoney;
  // How fast the mouse play goes decides the medal, so both outcomes are accepted: 355 with gold,
  // 305 otherwise.
  EXPECT_EQ(paid, 255 + (gResultMinigame->mResult.Medal == 2 ? 100 : 50));
  ASSERT_TRUE(solver.LeaveResults());
  EXPECT_EQ(gCurrentPlayer.mMoney, money + paid);
  EXPECT_EQ(gCurrentPlayer.mMinigamePlayed[0], 1);
  EXPECT_TRUE(Game.ErrorText().empty()) << Game.ErrorText();
}

}  // namespace
