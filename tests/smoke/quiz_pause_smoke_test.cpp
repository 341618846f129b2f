// Smoke test of the pause in a TV quiz under Xvfb, played as a person plays it: in the food quiz with its
// clock running, Escape is pressed on the real keyboard (its key events go through SDL's queue, held for
// a tenth of a second at the main loop's hundred frames a second), the pause window stands still over a
// still clock, and Escape again goes on with the quiz (build/quiz-food-paused.png); and so again and again
// in a quiz played with its tips on.
#include "menus/EscMenu.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "minigames/QuizShow.h"
#include "support/GameFixture.h"
#include "support/QuizSolver.h"
#include "support/SmokeKit.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

// The main loop's paced frame.
constexpr float kPacedFrame = 0.01f;
// A person holds the key down for a tenth of a second.
constexpr int kHeldFrames = 10;

class QuizPauseSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    smoke::UseRealVideo();
    ASSERT_TRUE(Game.StartAtMainMenu(1, "[Video]\nFullScreen=0\n", 1357));
    gCurrentPlayer.bShowTips = 0;
  }
  void TearDown() override { Game.Stop(); }

  // An Escape key event in SDL's queue, as the keyboard sends it; a repeat is not a new press.
  static void PushEscape(Uint32 type, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  // Escape down for held frames of dt, with the repeats a held key sends, then up.
  bool PressEscape(int held = kHeldFrames, float dt = kPacedFrame) {
    PushEscape(SDL_KEYDOWN);
    for (int i = 0; i < held; ++i) {
      if (i % 5 == 4) PushEscape(SDL_KEYDOWN, true);
      if (!Game.Frame(dt)) return false;
    }
    PushEscape(SDL_KEYUP);
    return Game.Frame(dt);
  }
  static float WindowZ() { return gEscMenu->GetModel(CEscMenu::MODEL_WINDOW)->GetPosition().z; }

  CGameFixture Game;
};

TEST_F(QuizPauseSmoke, EscapeOnTheKeyboardPausesTheFoodQuizAndEscapeAgainGoesOn) {
  ASSERT_TRUE(Game.EnterFromMainMenu(kStateQuizFood));
  CQuizShow& quiz = *CQuizSolver::CurrentQuiz();
  ASSERT_TRUE(CQuizSolver::ToFirstQuestion(Game, quiz));
  ASSERT_TRUE(Game.Frames(300, kPacedFrame));
  ASSERT_GT(quiz.fElapsed, 2.0f);

  ASSERT_TRUE(PressEscape());
  ASSERT_EQ(gCurrentState, kStateMinigamePause);
  ASSERT_TRUE(Game.RunUntil([] { return !gEscMenu->bAnimating; }, 200));
  const float paused = quiz.fElapsed;
  const float window = WindowZ();
  ASSERT_TRUE(Game.Frames(300, kPacedFrame));
  EXPECT_EQ(gCurrentState, kStateMinigamePause);
  EXPECT_EQ(quiz.fElapsed, paused) << "the clock stands under the pause window";
  EXPECT_EQ(gEscMenu->bAnimating, 0) << "the window does not drop in again";
  EXPECT_EQ(WindowZ(), window);
  const smoke::SFrame frame = smoke::ReadShown(SDL_GL_GetCurrentWindow());
  EXPECT_TRUE(frame.Save("quiz-food-paused.png"));

  ASSERT_TRUE(PressEscape());
  ASSERT_TRUE(Game.Frames(100, kPacedFrame));
  EXPECT_EQ(gCurrentState, kStateQuizFood) << "the second press goes on with the quiz";
  EXPECT_GT(quiz.fElapsed, paused + 0.5f) << "and its clock runs again";
}

TEST_F(QuizPauseSmoke, PlayedWithTheTipsOnEscapeTwicePausesAndGoesOn) {
  gCurrentPlayer.bShowTips = 1;
  ASSERT_TRUE(Game.EnterFromMainMenu(kStateQuizFood));
  CQuizSolver solver(Game);
  CQuizShow& quiz = *CQuizSolver::CurrentQuiz();
  // Each round the player answers for a while, then pauses: held longer each time, at the paced rate
  // and at the slowest frame the loop hands on.
  for (int round = 0; round < 4; ++round) {
    ASSERT_FALSE(solver.PlayToResults(3.0f + round));
    ASSERT_EQ(gCurrentState, kStateQuizFood);
    ASSERT_TRUE(PressEscape(10 + 20 * round, round % 2 ? 0.05f : 0.01f));
    ASSERT_EQ(gCurrentState, kStateMinigamePause) << round;
    const float paused = quiz.fElapsed;
    int frame = 0;
    for (; frame < 300; ++frame) {
      ASSERT_TRUE(Game.Frame(kPacedFrame));
      ASSERT_EQ(gCurrentState, kStateMinigamePause) << round << " " << frame;
      ASSERT_EQ(quiz.fElapsed, paused) << round << " " << frame;
      if (!gEscMenu->bAnimating) break;
    }
    const float window = WindowZ();
    for (; frame < 300; ++frame) {
      ASSERT_TRUE(Game.Frame(kPacedFrame));
      ASSERT_EQ(gCurrentState, kStateMinigamePause) << round << " " << frame;
      ASSERT_EQ(quiz.fElapsed, paused) << round << " " << frame;
      ASSERT_EQ(WindowZ(), window) << round << " " << frame;
    }
    ASSERT_TRUE(PressEscape(10 + 20 * round, round % 2 ? 0.05f : 0.01f));
    for (int after = 0; after < 100; ++after) {
      ASSERT_TRUE(Game.Frame(kPacedFrame));
      ASSERT_EQ(gCurrentState, kStateQuizFood) << round << " " << after;
    }
  }
}

}  // namespace
