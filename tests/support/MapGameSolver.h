#pragma once
// CMapGameSolver: what the test players of the map's minigames share. It clicks where a person would
// and waits whole frames, calling mOnFrame after each; it opens a game from its icon on the map,
// reading the comic that may come first, and leaves the results window by skipping the count-up and
// pressing OK.
#include "math/KyrMath.h"

#include <functional>

class CGameFixture;

class CMapGameSolver {
public:
  int nClicks = 0;
  // Called after every frame the player waits through (a smoke test takes its pictures here).
  std::function<void()> mOnFrame;

protected:
  explicit CMapGameSolver(CGameFixture& game) : mGame(game) {}

  bool Click(const kyrmath::Vec3& at);
  bool Wait(int frames);
  // Clicks minigame icon (1 .. 7, the map's order) and reads the comic; true once onScreen holds.
  bool OpenFromMap(int icon, const std::function<bool()>& onScreen);
  // blank is a spot whose click does nothing but skip the count-up; true once then holds.
  bool LeaveResults(const kyrmath::Vec3& blank, const std::function<bool()>& then);

  CGameFixture& mGame;
};
