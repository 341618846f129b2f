/*
 * Plays a TV quiz by mouse, picking each click from the quiz's own fields and the global game
 * state. PlayToResults pages through the intro dialog, passes time or closes hints while no
 * question is ready, and otherwise pauses and clicks a TV set. It looks the quiz up afresh on
 * every pass, so a change of state ends the loop.
 */
#include "support/QuizSolver.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "interface/Dialogs.h"
#include "interface/HintManager.h"
#include "minigames/MinigameShow01.h"
#include "minigames/MinigameShow02.h"
#include "minigames/MinigameShow03.h"
#include "support/GameFixture.h"
#include "support/PetGameSolver.h"

namespace {

constexpr int kFramesAfterClick = 3;
constexpr int kFramesToReadALine = 20;
}  // namespace

const kyrmath::Vec3 CQuizSolver::kBareWall(-9.0f, 0.0f, 9.0f);

CQuizShow* CQuizSolver::CurrentQuiz() {
  int state = gCurrentState;
  // Under the results or the pause menu the current state no longer names the quiz, so the state
  // before it is used.
  if (state == kStateResultMinigame || state == kStateMinigamePause) state = gPreviousState;
  switch (state) {
    case kStateQuizFood:
    case kStateQuizSilhouette: return gMinigameShow01;
    case kStateQuizFootprint: return gMinigameShow02;
    case kStateQuizItem: return gMinigameShow03;
    default: return nullptr;
  }
}

kyrmath::Vec3 CQuizSolver::WhereTv(const CQuizShow& quiz, int slot) {
  return CPetGameSolver::Middle(quiz.GetClick(slot));
}

bool CQuizSolver::OpenFromMap(int icon) {
  return CMapGameSolver::OpenFromMap(icon, [] { return CurrentQuiz() != nullptr; });
}

bool CQuizSolver::PlayToResults(float maxSeconds) {
  const double end = mGame.Now() + maxSeconds;
  while (mGame.Now() < end) {
    if (gCurrentState == kStateResultMinigame) return true;
    CQuizShow* quiz = CurrentQuiz();
    // CurrentQuiz still finds a paused quiz, so the pause needs its own test.
    if (!quiz || gCurrentState == kStateMinigamePause) return false;
    if (quiz->nState == CQuizShow::STATE_INTRO && gDialogs.IsActive()) {
      if (!Wait(kFramesToReadALine) || !Click(kBareWall) || !Wait(kFramesAfterClick)) return false;
      continue;
    }
    if (quiz->nState != CQuizShow::STATE_ASK || quiz->nRightSlot < 0) {
      // The tutorial's first hint goes with the first answer; a hint after it is read and closed.
      if (gHintManager && gHintManager->IsActive() && !mGame.CloseHints()) return false;
      if (!Wait(1)) return false;
      continue;
    }
    if (!Wait(nFramesToThink)) return false;
    ++nAnswers;
    const int right = quiz->nRightSlot;
    // nAnswers was just raised, so the first question is 1; it also runs on across quizzes played
    // by one solver. A planned miss takes the next set, wrapping round: with four sets, right 3
    // gives 0.
    const int slot = mMisses.count(nAnswers) ? (right + 1) % CQuizShow::kAnswerSlots : right;
    if (!Click(WhereTv(*quiz, slot)) || !Wait(kFramesAfterClick)) return false;
  }
  return gCurrentState == kStateResultMinigame;
}

bool CQuizSolver::LeaveResults(int nextState) {
  return CMapGameSolver::LeaveResults(kBareWall, [nextState] { return gCurrentState == nextState; });
}

bool CQuizSolver::ToFirstQuestion(CGameFixture& fixture, CQuizShow& quiz) {
  for (int frame = 0; frame < 400 && quiz.nState != CQuizShow::STATE_ASK; ++frame) {
    // One pass in ten clicks, so 400 passes turn at most 40 pages.
    if (quiz.nState == CQuizShow::STATE_INTRO && gDialogs.IsActive() && frame % 10 == 9)
      fixture.ClickWorld(kBareWall.x, kBareWall.z);
    else
      fixture.Frame();
  }
  return quiz.nState == CQuizShow::STATE_ASK;
}
