#pragma once
// CQuizSolver: a player for tests who plays a TV quiz with the mouse only, the way a person does. On the
// map it clicks the quiz's icon; in the quiz it clicks through the host's lines, answers while the
// tutorial's first hint shows, closes the hints that come after, and clicks the TV set with the right answer (or, for the questions it is told to miss, another
// one) at a person's pace; on the results it skips the count-up and presses OK. It never calls game
// logic: the quiz's own input code decides what each click means.
#include "support/MapGameSolver.h"

#include <set>

class CQuizShow;

class CQuizSolver : public CMapGameSolver {
public:
  explicit CQuizSolver(CGameFixture& game) : CMapGameSolver(game) {}

  // On the map: clicks minigame icon (1 .. 7, the map's order); true once a quiz is on screen.
  bool OpenFromMap(int icon);
  // Plays the quiz on screen until its results window is open (true), or maxSeconds of game time pass.
  bool PlayToResults(float maxSeconds);
  // The first click shows the results at once, OK leaves; true once the state after the results is on.
  bool LeaveResults(int nextState);
  // The quiz of the current state (or the one under the pause menu or the results), or null.
  static CQuizShow* CurrentQuiz();
  // The middle of TV set slot (0 .. 3) of the quiz.
  static kyrmath::Vec3 WhereTv(const CQuizShow& quiz, int slot);

  // Host 1 walks in, the player clicks through the lines and the first question is asked; true once it is.
  static bool ToFirstQuestion(CGameFixture& fixture, CQuizShow& quiz);

  // A bare spot of the studio wall: a click there only turns a page of the host's lines.
  static const kyrmath::Vec3 kBareWall;
  // Questions (counted from 1) the player answers wrong on purpose.
  std::set<int> mMisses;
  int nAnswers = 0;
  // Frames a person takes to find the answer after it shows.
  int nFramesToThink = 40;
};
