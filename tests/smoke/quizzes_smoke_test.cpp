// Visual smoke test of the three TV quizzes under Xvfb, in the running game: the food quiz asking about
// a lit pet with four foods on the TV sets, the footprint quiz just after a right answer (the green lamp,
// the coin on its way to the panel and its "+20$"), and the item quiz while the host opens the show in a
// speech bubble (build/quiz-food.png, quiz-footprint.png, quiz-items.png).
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
  // Pixels around a world point that differ from a flat colour by more than a shade: the milk is nearly
  // as pale as the TV screen it is shown on.
  static int Distinct(const smoke::SFrame& frame, const kyrmath::Vec3& at, int r, int g, int b) {
    return smoke::CountAround(frame, smoke::FloorPixel(frame, at.x, at.z), 12,
                              [&](const uint8_t* p) { return !smoke::IsNear(p, r, g, b, 8); });
  }

  CGameFixture Game;
};

TEST_F(QuizzesSmoke, TheFoodQuizLightsAPetAndShowsFourFoods) {
  CQuizShow& quiz = Open(kStateQuizFood);
  ToFirstQuestion(quiz);
  // The picture waits for the asked pet's spotlight and the four foods to have come up in full.
  ASSERT_TRUE(Game.RunUntil(
      [&quiz] {
        bool shown = quiz.nState == CQuizShow::STATE_ASK && quiz.fLamp[quiz.nSubject] >= 1.0f;
        for (float alpha : quiz.fItemAlpha) shown = shown && alpha >= 1.0f;
        return shown;
      },
      100));
  const int hovered = (quiz.nRightSlot + 1) % 4;
  const kyrmath::Vec3 tv = CQuizSolver::WhereTv(quiz, hovered);
  Game.MoveMouseToWorld(tv.x, tv.z);
  ASSERT_TRUE(Game.RunUntil([&] { return quiz.fHighlight[hovered] >= 1.0f; }, 30));
  const smoke::SFrame frame = Draw(quiz);
  EXPECT_TRUE(frame.Save("quiz-food.png"));
  // Each TV screen shows a food over its pale screen, whichever foods the question drew.
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_GT(Distinct(frame, CQuizSolver::WhereTv(quiz, slot), 0xdf, 0xe8, 0xf4), 60)
        << slot << " food " << quiz.nSlotItem[slot];
}

TEST_F(QuizzesSmoke, ARightFootprintLightsGreenAndSendsItsCoin) {
  CQuizShow& quiz = Open(kStateQuizFootprint);
  ToFirstQuestion(quiz);
  ASSERT_TRUE(Game.Frames(60));
  const kyrmath::Vec3 tv = CQuizSolver::WhereTv(quiz, quiz.nRightSlot);
  Game.ClickWorld(tv.x, tv.z);
  ASSERT_TRUE(Game.RunUntil([&quiz] { return quiz.nState == CQuizShow::STATE_RIGHT; }, 120));
  // The coin has just left; the three wrong footprints are only starting to fade.
  ASSERT_TRUE(Game.Frames(4));
  ASSERT_FALSE(quiz.pPanel->mCoins.empty());
  const smoke::SFrame frame = Draw(quiz);
  EXPECT_TRUE(frame.Save("quiz-footprint.png"));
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
