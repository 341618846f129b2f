// Visual smoke test of the TV quizzes under Xvfb, in the running game: the food quiz asking about a lit
// pet with four foods on the TV sets, the footprint quiz asking about its pet with four prints and then
// just after a right answer (the green lamp, the coin on its way to the panel and its "+20$"), the
// silhouette quiz asking about a lit pet with four outlines, and the item quiz while the host opens the
// show in a speech bubble (build/quiz-food.png, quiz-footprint.png, quiz-footprint-right.png,
// quiz-shapes.png, quiz-items.png).
#include "minigames/QuizShow.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "interface/Dialogs.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "support/GameFixture.h"
#include "support/QuizSolver.h"
#include "support/SmokeKit.h"

#include <gtest/gtest.h>

namespace {

class QuizzesSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(Game.StartAtMainMenu(1, "[Video]\nFullScreen=0\n", 2468));
    gCurrentPlayer.bShowTips = 0;
  }
  void TearDown() override { Game.Stop(); }

  CQuizShow& Open(int state) {
    EXPECT_TRUE(Game.EnterFromMainMenu(state));
    return *CQuizSolver::CurrentQuiz();
  }
  void ToFirstQuestion(CQuizShow& quiz) { ASSERT_TRUE(CQuizSolver::ToFirstQuestion(Game, quiz)); }
  smoke::SFrame Draw(CQuizShow& quiz) {
    return smoke::DrawCameraFrame(*gRenderSys, 0xFF000000u, [&] { quiz.Render(); });
  }
  // Waits for the asked pet's spotlight and the four answers to have come up in full.
  void ToAnswersShown(CQuizShow& quiz) {
    ASSERT_TRUE(Game.RunUntil(
        [&quiz] {
          bool shown = quiz.nState == CQuizShow::STATE_ASK && quiz.fLamp[quiz.nSubject] >= 1.0f;
          for (float alpha : quiz.fItemAlpha) shown = shown && alpha >= 1.0f;
          return shown;
        },
        100));
  }
  // Each TV screen shows an answer over its pale screen, whichever the question drew.
  static void ExpectFourAnswers(const smoke::SFrame& frame, CQuizShow& quiz, int radius) {
    for (int slot = 0; slot < 4; ++slot)
      EXPECT_GT(smoke::CountAround(frame, smoke::FloorPixel(frame, CQuizSolver::WhereTv(quiz, slot).x,
                                                            CQuizSolver::WhereTv(quiz, slot).z),
                                   radius, [](const uint8_t* p) { return !smoke::IsNear(p, 0xdf, 0xe8, 0xf4, 8); }),
                radius * radius / 2)
          << slot << " answer " << quiz.nSlotItem[slot];
  }

  CGameFixture Game;
};

TEST_F(QuizzesSmoke, TheFoodQuizLightsAPetAndShowsFourFoods) {
  CQuizShow& quiz = Open(kStateQuizFood);
  ToFirstQuestion(quiz);
  ToAnswersShown(quiz);
  const int hovered = (quiz.nRightSlot + 1) % 4;
  const kyrmath::Vec3 tv = CQuizSolver::WhereTv(quiz, hovered);
  Game.MoveMouseToWorld(tv.x, tv.z);
  ASSERT_TRUE(Game.RunUntil([&] { return quiz.fHighlight[hovered] >= 1.0f; }, 30));
  const smoke::SFrame frame = Draw(quiz);
  EXPECT_TRUE(frame.Save("quiz-food.png"));
  ExpectFourAnswers(frame, quiz, 60);
}

TEST_F(QuizzesSmoke, TheFootprintQuizShowsFourPrintsAndARightOneLightsGreenAndSendsItsCoin) {
  CQuizShow& quiz = Open(kStateQuizFootprint);
  ToFirstQuestion(quiz);
  ToAnswersShown(quiz);
  const smoke::SFrame asked = Draw(quiz);
  EXPECT_TRUE(asked.Save("quiz-footprint.png"));
  ExpectFourAnswers(asked, quiz, 60);
  const kyrmath::Vec3 tv = CQuizSolver::WhereTv(quiz, quiz.nRightSlot);
  Game.ClickWorld(tv.x, tv.z);
  ASSERT_TRUE(Game.RunUntil([&quiz] { return quiz.nState == CQuizShow::STATE_RIGHT; }, 120));
  // The coin has just left; the three wrong footprints are only starting to fade.
  ASSERT_TRUE(Game.Frames(4));
  ASSERT_FALSE(quiz.pPanel->mCoins.empty());
  const smoke::SFrame frame = Draw(quiz);
  EXPECT_TRUE(frame.Save("quiz-footprint-right.png"));
}

TEST_F(QuizzesSmoke, TheSilhouetteQuizLightsAPetAndShowsFourOutlines) {
  CQuizShow& quiz = Open(kStateQuizSilhouette);
  ToFirstQuestion(quiz);
  ToAnswersShown(quiz);
  const smoke::SFrame frame = Draw(quiz);
  EXPECT_TRUE(frame.Save("quiz-shapes.png"));
  ExpectFourAnswers(frame, quiz, 60);
}

TEST_F(QuizzesSmoke, TheItemQuizShowsFourThings) {
  CQuizShow& quiz = Open(kStateQuizItem);
  ToFirstQuestion(quiz);
  ToAnswersShown(quiz);
  const smoke::SFrame frame = Draw(quiz);
  EXPECT_TRUE(frame.Save("quiz-items-asked.png"));
  // Nameless, a slim thing (a candlestick) fills less of its screen: the middle is looked at.
  ExpectFourAnswers(frame, quiz, 40);
}

TEST_F(QuizzesSmoke, TheHostOpensTheItemQuizInASpeechBubble) {
  CQuizShow& quiz = Open(kStateQuizItem);
  ASSERT_TRUE(Game.RunUntil([&quiz] { return quiz.nState == CQuizShow::STATE_INTRO; }, 60));
  ASSERT_TRUE(Game.Frames(20));
  ASSERT_TRUE(gDialogs.IsActive());
  const smoke::SFrame frame = Draw(quiz);
  EXPECT_TRUE(frame.Save("quiz-items.png"));
  // The bubble is near-white over the purple backdrop, to the right of the host's head.
  EXPECT_GT(smoke::CountNear(frame, 120, 100, 500, 330, 255, 253, 242, 12), 2000) << "the speech bubble";
}

}  // namespace
