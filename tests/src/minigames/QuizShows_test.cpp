// The three TV quizzes in the running game: the host's opening dialog, right and wrong answers with the
// run-around and the verdict, the spotlight that never lights one place twice in a row, the clock that
// stops at the last answer, the money and the medal prizes, the results credited once and the gold flag,
// what each pet may be offered, the groups of pets and questions, the footprint quiz's tutorial hint that
// holds the clock, Escape that pauses; and a whole quiz played from the map with the mouse.
#include "minigames/QuizShow.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Rand.h"
#include "core/ScanCodes.h"
#include "interface/Dialogs.h"
#include "interface/HintManager.h"
#include "menus/MainMenu.h"
#include "minigames/MinigameShow01.h"
#include "minigames/MinigameShow02.h"
#include "minigames/MinigameShow03.h"
#include "minigames/ResultMinigame.h"
#include "scene/ParticleManager.h"
#include "support/GameFixture.h"
#include "support/QuizSolver.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

// The tests move the mouse to this point when no TV set may be under it, for example to see a
// set's light go out again.
const kyrmath::Vec3& kBareWall = CQuizSolver::kBareWall;

// Expected values for one quiz, written out by hand and not read from the game, so a change to a
// quiz's length, times or dialog shows up as a failed test. Both times are in seconds.
struct SQuizCase {
  int state;
  const char* startDialog;
  const char* endDialog;
  int questions;
  float gold;
  float silver;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SQuizCase. Without it a failed parameterised test would print the struct as raw bytes.
void PrintTo(const SQuizCase& c, std::ostream* os) {
  *os << c.startDialog << ": " << c.questions << " questions, gold " << c.gold << " s, silver " << c.silver
      << " s";
}
// The dialog numbers do not follow the order of the rows: the silhouette quiz uses show03 and the
// footprint quiz show02. startDialog also names the parameterised tests, so it has to be unique
// and made of letters, digits and underscores.
const SQuizCase kQuizzes[] = {{kStateQuizFood, "show01_start", "show01_end", 15, 140.0f, 210.0f},
                              {kStateQuizSilhouette, "show03_start", "show03_end", 15, 140.0f, 210.0f},
                              {kStateQuizFootprint, "show02_start", "show02_end", 7, 60.0f, 120.0f},
                              {kStateQuizItem, "show04_start", "show04_end", 12, 100.0f, 150.0f}};

// Each test gets its own fixture and so its own Game. The usual path is Open, then
// ToFirstQuestion, then Answer once per question; the clicks go through the game's mouse input,
// while the checks read the quiz's fields directly. RunUntil takes a limit in frames, and 32
// frames make one second.
class QuizShowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a game
    // that did not start.
    ASSERT_TRUE(Game.StartAtMainMenu());
    // With tips on, the footprint quiz opens its hint, which holds the clock at zero. Tests that
    // want the hint turn tips on again before they call Open.
    gCurrentPlayer.bShowTips = 0;
  }

  // From the main menu into the quiz of state, through the game's screen change.
  CQuizShow& Open(int state) {
    // ASSERT_TRUE needs a function that returns void, so a failed entry is only recorded here,
    // together with the state asked for.
    EXPECT_TRUE(Game.EnterFromMainMenu(state)) << state;
    return *CQuizSolver::CurrentQuiz();
  }

  // Host 1 walks in, the player clicks through the lines and the first question is asked.
  bool ToFirstQuestion(CQuizShow& quiz) { return CQuizSolver::ToFirstQuestion(Game, quiz); }

  void ClickTv(const CQuizShow& quiz, int slot) {
    const kyrmath::Vec3 at = CQuizSolver::WhereTv(quiz, slot);
    Game.ClickWorld(at.x, at.z);
  }

  // Answers the question on screen and waits for the next one (or the end of the questions).
  void Answer(CQuizShow& quiz, bool right) {
    // Adding one and wrapping gives a slot that is not the right one: with four slots, right slot
    // 1 gives 2 and right slot 3 gives 0.
    ClickTv(quiz, right ? quiz.nRightSlot : (quiz.nRightSlot + 1) % CQuizShow::kAnswerSlots);
    // The click has already moved the quiz out of STATE_ASK when ClickTv returns, so this wait
    // cannot end on the question just answered. After the last question there is no new STATE_ASK,
    // hence the two closing states. A timeout is not reported here; callers notice it in their own
    // checks.
    Game.RunUntil(
        [&quiz] {
          return quiz.nState == CQuizShow::STATE_ASK || quiz.nState == CQuizShow::STATE_HOST_OUT ||
                 quiz.nState == CQuizShow::STATE_FINISH;
        },
        600);
  }

  CGameFixture Game;
};

TEST_F(QuizShowTest, TheHostOpensWithTheQuizDialogAndTheClockWaitsForTheFirstQuestion) {
  for (const SQuizCase& c : kQuizzes) {
    CQuizShow& quiz = Open(c.state);
    EXPECT_EQ(quiz.nState, CQuizShow::STATE_HOST_IN);
    ASSERT_TRUE(Game.RunUntil([&quiz] { return quiz.nState == CQuizShow::STATE_INTRO; }, 60)) << c.state;
    EXPECT_TRUE(gDialogs.IsActive());
    EXPECT_STREQ(gDialogs.GetCurrentName().c_str(), c.startDialog) << c.state;
    // A click on a TV set during the dialog answers nothing.
    ClickTv(quiz, 0);
    Game.Frames(30);
    EXPECT_EQ(quiz.nRight + quiz.nWrong, 0);
    // An exact comparison works because nothing at all may have been added to the clock yet.
    EXPECT_EQ(quiz.fElapsed, 0.0f);
    ASSERT_TRUE(ToFirstQuestion(quiz)) << c.state;
    EXPECT_TRUE(quiz.bClockRunning);
    EXPECT_GE(quiz.nRightSlot, 0);
    EXPECT_EQ(quiz.pPanel->fTimeGold, c.gold);
    EXPECT_EQ(quiz.pPanel->fTimeSilver, c.silver);
  }
}

TEST_F(QuizShowTest, TheTvUnderTheMouseLightsUpOnlyWhileAQuestionWaits) {
  CQuizShow& quiz = Open(kStateQuizFootprint);
  ASSERT_TRUE(Game.RunUntil([&quiz] { return quiz.nState == CQuizShow::STATE_INTRO; }, 60));
  const kyrmath::Vec3 tv = CQuizSolver::WhereTv(quiz, 2);
  Game.MoveMouseToWorld(tv.x, tv.z);
  Game.Frames(20);
  EXPECT_EQ(quiz.fHighlight[2], 0.0f);
  ASSERT_TRUE(ToFirstQuestion(quiz));
  Game.MoveMouseToWorld(tv.x, tv.z);
  // Twenty frames are about 0.6 s, enough for the highlight to fade in completely. The exact
  // comparisons with 0 and 1 also require the fade to stop at its ends and not overshoot.
  Game.Frames(20);
  EXPECT_EQ(quiz.fHighlight[2], 1.0f);
  EXPECT_TRUE(quiz.GetModel(quiz.GreyLampModel(2))->bVisible);
  EXPECT_EQ(quiz.fHighlight[1], 0.0f);
  Game.MoveMouseToWorld(kBareWall.x, kBareWall.z);
  Game.Frames(10);
  EXPECT_EQ(quiz.fHighlight[2], 0.0f);
  EXPECT_FALSE(quiz.GetModel(quiz.GreyLampModel(2))->bVisible);
}

// After each answer the spotlight jumps over the stage every 0.27 s, never to the place it lit last.
TEST_F(QuizShowTest, TheSpotlightNeverLightsOnePlaceTwiceInARow) {
  for (int state : {kStateQuizFood, kStateQuizItem}) {
    SCOPED_TRACE(state);
    kyrcore::SRand(24);  // the same show and the same jumps on every run
    CQuizShow& quiz = Open(state);
    ASSERT_TRUE(ToFirstQuestion(quiz));
    std::vector<int> lit(static_cast<size_t>(quiz.nPlaces), 0);
    int last = quiz.nLastLit;
    bool cycling = false;
    float timer = 0.0f;
    // RunUntil calls this after the frames it runs, so it works both as an observer and as the
    // stop condition. A jump is recognised by the cycle timer falling: with steps of 1/32 s it
    // goes from 0.25 to 0.28, passes 0.27 and starts again lower. The frame on which cycling
    // begins is only recorded, because there is no earlier timer value to compare it with.
    const auto watch = [&] {
      if (cycling && quiz.bCycling && quiz.fCycleTimer < timer) {
        EXPECT_NE(quiz.nLastLit, last);
        EXPECT_EQ(quiz.fLampTarget[quiz.nLastLit], 1.0f);
        ++lit[static_cast<size_t>(quiz.nLastLit)];
        last = quiz.nLastLit;
      }
      cycling = quiz.bCycling != 0;
      timer = quiz.fCycleTimer;
      return quiz.nState == CQuizShow::STATE_ASK;
    };
    for (int q = 0; q < 6; ++q) {
      // Even questions are answered wrong and odd ones right, so the jumps are watched in both
      // kinds of run-around.
      ClickTv(quiz, q % 2 ? quiz.nRightSlot : (quiz.nRightSlot + 1) % CQuizShow::kAnswerSlots);
      ASSERT_TRUE(Game.RunUntil(watch, 900)) << q;
    }
    // This holds for the seed set above: six answers give enough jumps to reach every place. A
    // change in the order of random draws may call for another seed or more questions.
    for (int times : lit) EXPECT_GT(times, 0) << "every place gets the light";
  }
}

TEST_F(QuizShowTest, ARightAnswerLightsGreenAndPaysTwentyWhenTheCoinLandsAWrongOneLightsRed) {
  CQuizShow& quiz = Open(kStateQuizFood);
  ASSERT_TRUE(ToFirstQuestion(quiz));
  const int right = quiz.nRightSlot;
  ClickTv(quiz, right);
  EXPECT_EQ(quiz.nState, CQuizShow::STATE_RUN_TO_RIGHT);
  EXPECT_EQ(quiz.nRight, 1);
  EXPECT_TRUE(quiz.GetModel(quiz.GreenLampModel(right))->bVisible);
  // Clicks during the run-around are not answers.
  ClickTv(quiz, (right + 1) % 4);
  EXPECT_EQ(quiz.nRight + quiz.nWrong, 1);
  ASSERT_TRUE(Game.RunUntil([&quiz] { return quiz.nState == CQuizShow::STATE_RIGHT; }, 120));
  EXPECT_EQ(quiz.pPanel->vTextEffects.size(), 1u);
  // The verdict already shows its text, but the money waits for the coin. It is added when the
  // coin has landed and left mCoins, so the panel goes from 0 to 20 only then.
  EXPECT_EQ(quiz.pPanel->nMoney, 0);
  ASSERT_TRUE(Game.RunUntil([&quiz] { return quiz.pPanel->mCoins.empty(); }, 120));
  EXPECT_EQ(quiz.pPanel->nMoney, 20);
  ASSERT_TRUE(Game.RunUntil([&quiz] { return quiz.nState == CQuizShow::STATE_ASK; }, 200));

  // Two slots on from the right one is also a wrong answer: right slot 3 gives 5 % 4 = 1. The
  // index is kept because nRightSlot belongs to the next question by the time the red lamp is
  // checked again.
  const int wrong = (quiz.nRightSlot + 2) % 4;
  ClickTv(quiz, wrong);
  EXPECT_EQ(quiz.nState, CQuizShow::STATE_RUN_TO_WRONG);
  EXPECT_EQ(quiz.nWrong, 1);
  EXPECT_TRUE(quiz.GetModel(quiz.RedLampModel(wrong))->bVisible);
  ASSERT_TRUE(Game.RunUntil([&quiz] { return quiz.nState == CQuizShow::STATE_ASK; }, 300));
  // A wrong answer pays nothing but also takes nothing away, so the twenty from the first question
  // remains.
  EXPECT_EQ(quiz.pPanel->nMoney, 20);
  EXPECT_FALSE(quiz.GetModel(quiz.RedLampModel(wrong))->bVisible);
}

// Only the TEST_P tests run once per quiz. The TEST_F tests above belong to the base fixture's
// suite and are not repeated here.
class QuizShowEachTest : public QuizShowTest, public ::testing::WithParamInterface<SQuizCase> {};

TEST_P(QuizShowEachTest, AllRightWithinGoldPaysMoneyAndPrizesOnceAndWinsTheGoldFlag) {
  const SQuizCase& c = GetParam();
  const int money = gCurrentPlayer.mMoney;
  CQuizShow& quiz = Open(c.state);
  ASSERT_TRUE(ToFirstQuestion(quiz));
  for (int q = 0; q < c.questions; ++q) Answer(quiz, true);
  // The clock stopped at the last answer: the closing dialog does not count.
  EXPECT_FALSE(quiz.bClockRunning);
  // The value is taken while the host's closing part is still to come, and compared again on the
  // results screen, so any time added in between would show.
  const float stopped = quiz.fElapsed;
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateResultMinigame; }, 1200));
  EXPECT_EQ(quiz.fElapsed, stopped);
  const SMinigameResult& result = gResultMinigame->mResult;
  EXPECT_EQ(result.GotMoney, 20 * c.questions);
  EXPECT_EQ(result.GoldPrize, 10 * c.questions);
  // The silver prize is worked out even when gold is won, but only the prize of the medal goes
  // into the total. With 15 questions that is 300 for the answers plus 150 for gold, 450 in all;
  // the 75 for silver is left out.
  EXPECT_EQ(result.SilverPrize, 5 * c.questions);
  EXPECT_EQ(result.Medal, 2);
  EXPECT_EQ(result.GoldTime, static_cast<int>(c.gold));
  EXPECT_EQ(result.TotalMoney, 30 * c.questions);
  // The results stay up for almost four seconds more, so a payment repeated on later frames would
  // break the sum below.
  Game.Frames(120);
  EXPECT_EQ(gCurrentPlayer.mMoney, money + 30 * c.questions);
  // The gold flags are indexed by the distance of the quiz's state from kStateMinigameCat, not by
  // the state itself.
  EXPECT_EQ(gCurrentPlayer.mMinigameGold[c.state - kStateMinigameCat], 1);
}

INSTANTIATE_TEST_SUITE_P(Quizzes, QuizShowEachTest, ::testing::ValuesIn(kQuizzes),
                         [](const ::testing::TestParamInfo<SQuizCase>& param) {
                           return std::string(param.param.startDialog);
                         });

TEST_F(QuizShowTest, OneWrongAnswerWritesNoGoldEvenOverAnEarlierGold) {
  // The flag is set by hand as if gold had been won before, so the 0 at the end proves that the
  // new result overwrites it and does not just leave it alone.
  gCurrentPlayer.mMinigameGold[kStateQuizItem - kStateMinigameCat] = 1;
  CQuizShow& quiz = Open(kStateQuizItem);
  ASSERT_TRUE(ToFirstQuestion(quiz));
  // Only the sixth question is missed. Eleven right answers make 11 * 20 = 220 in money and 11 *
  // 10 = 110 as the gold prize, which still counts the right answers although the flag is lost.
  for (int q = 0; q < 12; ++q) Answer(quiz, q != 5);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateResultMinigame; }, 1200));
  EXPECT_EQ(gResultMinigame->mResult.GotMoney, 220);
  EXPECT_EQ(gResultMinigame->mResult.GoldPrize, 110);
  EXPECT_EQ(gCurrentPlayer.mMinigameGold[kStateQuizItem - kStateMinigameCat], 0);
}

TEST_F(QuizShowTest, TheResultWaitsForTheClosingDialogAndTheLastCoin) {
  CQuizShow& quiz = Open(kStateQuizFootprint);
  ASSERT_TRUE(ToFirstQuestion(quiz));
  for (int q = 0; q < 7; ++q) Answer(quiz, true);
  // Answer may return while the host is still walking out, so the closing dialog is waited for
  // separately.
  ASSERT_TRUE(Game.RunUntil([&quiz] { return quiz.nState == CQuizShow::STATE_FINISH; }, 600));
  EXPECT_STREQ(gDialogs.GetCurrentName().c_str(), "show02_end");
  Game.Frames(10);
  EXPECT_EQ(gCurrentState, kStateQuizFootprint);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateResultMinigame; }, 600));
  EXPECT_FALSE(gDialogs.IsActive());
  EXPECT_EQ(quiz.pPanel->nMoney, 140);
}

TEST_F(QuizShowTest, TheGoldTimeRunsOutIntoSilverAndThenNoMedal) {
  CQuizShow& quiz = Open(kStateQuizFootprint);
  ASSERT_TRUE(ToFirstQuestion(quiz));
  // The clock is set just short of the 60 s for gold. The 90 frames that follow add about 2.8 s,
  // which crosses the limit in normal running and drops the medal from 2 to 1.
  quiz.fElapsed = 59.0f;
  Game.Frames(90);
  EXPECT_EQ(quiz.pPanel->nMedal, 1);
  EXPECT_TRUE(quiz.pPanel->bGoldWarn);
  // One second past the 120 s for silver, so a single frame is enough to lose the last medal.
  quiz.fElapsed = 121.0f;
  Game.Frame();
  EXPECT_EQ(quiz.pPanel->nMedal, 0);
  EXPECT_TRUE(quiz.pPanel->bSilverWarn);
}

TEST_F(QuizShowTest, EscapePausesAndResumeGoesOnWhereTheQuizStopped) {
  CQuizShow& quiz = Open(kStateQuizItem);
  ASSERT_TRUE(ToFirstQuestion(quiz));
  Answer(quiz, true);
  const int round = quiz.nRound;
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateMinigamePause; }, 10));
  // The clock is read only once the pause screen is up, because the quiz may still run for a few
  // frames after the key press.
  const float clock = quiz.fElapsed;
  Game.Frames(60);
  EXPECT_EQ(quiz.fElapsed, clock);
  Game.PressKey(kyrcore::DIK_ESCAPE);
  ASSERT_TRUE(Game.RunUntil([] { return gCurrentState == kStateQuizItem; }, 30));
  EXPECT_EQ(quiz.nRound, round);
  EXPECT_EQ(quiz.nRight, 1);
}

TEST_F(QuizShowTest, EveryShowStartsTheQuizAfresh) {
  CQuizShow& quiz = Open(kStateQuizSilhouette);
  ASSERT_TRUE(ToFirstQuestion(quiz));
  Answer(quiz, true);
  Answer(quiz, false);
  // The coin has to land first. Otherwise the panel would still hold 0 and the check that the next
  // show clears it would prove nothing.
  ASSERT_TRUE(Game.RunUntil([&quiz] { return quiz.pPanel->nMoney == 20; }, 200));
  // The reference from the first Open is used on: showing the quiz again reuses the same object,
  // which is why every field left from the last round has to be reset.
  Open(kStateQuizSilhouette);
  EXPECT_EQ(quiz.nMode, CMinigameShow01::MODE_SILHOUETTE);
  EXPECT_EQ(quiz.nState, CQuizShow::STATE_HOST_IN);
  EXPECT_EQ(quiz.nRight + quiz.nWrong + quiz.nRound, 0);
  EXPECT_EQ(quiz.fElapsed, 0.0f);
  EXPECT_EQ(quiz.pPanel->nMoney, 0);
  EXPECT_TRUE(quiz.mRunAround.empty());
  for (int slot = 0; slot < CQuizShow::kAnswerSlots; ++slot) EXPECT_FALSE(quiz.mAnswers[slot].bVisible);
}

TEST_F(QuizShowTest, EachQuestionShowsOneRightAnswerAndNothingThePetMayNeverBeOffered) {
  auto& food = static_cast<CMinigameShow01&>(Open(kStateQuizFood));
  for (int pet = 0; pet < CQuizShow::kPetTypes; ++pet)
    for (int draw = 0; draw < 20; ++draw) {
      // Replacing the cast with a single pet makes subject 0 that pet, so SetRoundSubject can be
      // tried for each pet without playing. The answers are drawn at random, hence twenty draws
      // per pet.
      food.mCast = {pet};
      food.SetRoundSubject(0);
      int rights = 0;
      for (int slot = 0; slot < 4; ++slot) {
        // In the relation table 1 marks the right food and -1 a food that must not be offered to
        // this pet. Other values are allowed as wrong answers.
        const int relation = gFoodRelation[pet][food.nSlotItem[slot]];
        EXPECT_NE(relation, -1) << pet;
        rights += relation == 1;
        if (relation == 1) {
          EXPECT_EQ(slot, food.nRightSlot);
        }
      }
      EXPECT_EQ(rights, 1) << pet;
    }
  auto& footprints = static_cast<CMinigameShow02&>(Open(kStateQuizFootprint));
  for (int draw = 0; draw < 20; ++draw) {
    footprints.mCast = {CQuizShow::PET_BI_W};
    footprints.SetRoundSubject(0);
    EXPECT_STREQ(CMinigameShow02::kFootprintParts[footprints.nSlotItem[footprints.nRightSlot]], "S_sled_svin");
    footprints.mCast = {CQuizShow::PET_BI_M};
    footprints.SetRoundSubject(0);
    // Despite its name, slot holds the item shown in a slot, not the slot's number, so it indexes
    // the footprint names directly.
    for (int slot : footprints.nSlotItem) EXPECT_STRNE(CMinigameShow02::kFootprintParts[slot], "S_sled_kot");
  }
}

TEST_F(QuizShowTest, TheItemQuizAsksCatDogCatDogAndUsesEachThingOnce) {
  auto& items = static_cast<CMinigameShow03&>(Open(kStateQuizItem));
  ASSERT_TRUE(ToFirstQuestion(items));
  std::set<int> answers;
  for (int q = 0; q < 12; ++q) {
    // Answer does not report a timeout, so this stops the test at the question where the quiz got
    // stuck.
    ASSERT_EQ(items.nState, CQuizShow::STATE_ASK) << q;
    // Subjects 0 and 1 take cat things, 2 and 3 dog things. Question 5, for example, has 5 % 4 = 1
    // and so asks for subject 2, a dog.
    const int subjects[4] = {0, 2, 1, 3};
    EXPECT_EQ(items.nSubject, subjects[q % 4]) << q;
    const int right = items.nSlotItem[items.nRightSlot];
    EXPECT_TRUE(items.nSubject < 2 ? CMinigameShow03::IsCatItem(right) : CMinigameShow03::IsDogItem(right));
    for (int slot = 0; slot < 4; ++slot)
      if (slot != items.nRightSlot) {
        EXPECT_GE(items.nSlotItem[slot], 12);
      }
    answers.insert(right);
    Answer(items, true);
  }
  // A set drops duplicates, so any thing that was the right answer twice would leave fewer than
  // twelve.
  EXPECT_EQ(answers.size(), 12u);
}

TEST_F(QuizShowTest, TheFoodQuizBringsAllTenPetsInItsFirstTwoGroups) {
  auto& food = static_cast<CMinigameShow01&>(Open(kStateQuizFood));
  // This is a copy, so the groups can still be compared after the quiz has moved on. The fifteen
  // entries are three groups of five: the first ten all differ, and the third group repeats five
  // different pets from them.
  const std::vector<int> pool = food.mPool;
  ASSERT_EQ(pool.size(), 15u);
  std::set<int> firstTwo(pool.begin(), pool.begin() + 10);
  EXPECT_EQ(firstTwo.size(), 10u);
  for (size_t i = 10; i < 15; ++i) EXPECT_TRUE(firstTwo.count(pool[i]));
  std::set<int> third(pool.begin() + 10, pool.end());
  EXPECT_EQ(third.size(), 5u);
  ASSERT_TRUE(ToFirstQuestion(food));
  for (int q = 0; q < 5; ++q) Answer(food, true);
  // The second group comes on behind the curtain.
  ASSERT_TRUE(Game.RunUntil([&food] { return food.nState == CQuizShow::STATE_ASK; }, 600));
  // Compared as sets, because the order in which the group stands on the stage does not matter
  // here.
  EXPECT_EQ(std::set<int>(food.mCast.begin(), food.mCast.end()), std::set<int>(pool.begin() + 5, pool.begin() + 10));
  EXPECT_FALSE(food.GetModel(food.CurtainModel())->bVisible);
  EXPECT_EQ(food.fStageAlpha, 1.0f);
}

TEST_F(QuizShowTest, TheFootprintHintHoldsTheClockAndItsSparkleGoesAtTheFirstClick) {
  gCurrentPlayer.bShowTips = 1;
  CQuizShow& quiz = Open(kStateQuizFootprint);
  ASSERT_TRUE(ToFirstQuestion(quiz));
  ASSERT_TRUE(gHintManager->IsHint(kHintFirstShow));
  EXPECT_TRUE(gParticleManager[PE_TARGET_GLOW].bSpawn);
  Game.Frames(60);
  EXPECT_EQ(quiz.fElapsed, 0.0f);
  // A wrong answer is used on purpose: the click that ends the hint also counts as a real answer.
  ClickTv(quiz, (quiz.nRightSlot + 1) % 4);
  EXPECT_FALSE(gParticleManager[PE_TARGET_GLOW].bSpawn);
  EXPECT_EQ(quiz.nWrong, 1);
}

TEST_F(QuizShowTest, AFootprintQuizPlayedFromTheMapWithTheMouseLeadsToItsComic) {
  CGameFixture::FinishLevels(11);
  gCurrentPlayer.bShowTips = 1;
  const int money = gCurrentPlayer.mMoney;
  ASSERT_TRUE(Game.EnterFromMainMenu(kStateMap));
  CQuizSolver solver(Game);
  // The solver misses one question, so six of the seven answers are right and pay 6 * 20 = 120.
  solver.mMisses = {3};
  ASSERT_TRUE(solver.OpenFromMap(2)) << gCurrentState;
  EXPECT_EQ(gCurrentState, kStateQuizFootprint);
  ASSERT_TRUE(solver.PlayToResults(200.0f)) << Game.ErrorText();
  EXPECT_EQ(solver.nAnswers, 7);
  const SMinigameResult& result = gResultMinigame->mResult;
  EXPECT_EQ(result.GotMoney, 120);
  const int paid = result.TotalMoney;
  // How fast the solver plays decides the medal, so the expected prize follows it: six right
  // answers give 60 for gold, 30 for silver and nothing without a medal.
  EXPECT_EQ(paid, 120 + (result.Medal == 2 ? 60 : result.Medal == 1 ? 30 : 0));
  EXPECT_EQ(gCurrentPlayer.mMinigameGold[kStateQuizFootprint - kStateMinigameCat], 0);
  ASSERT_TRUE(solver.LeaveResults(kStateComicsFirst + 4));
  EXPECT_EQ(gCurrentPlayer.mMoney, money + paid);
  EXPECT_EQ(gCurrentPlayer.mMinigamePlayed[1], 1);
  EXPECT_TRUE(Game.ErrorText().empty()) << Game.ErrorText();
}

}  // namespace
