/*
 * Turns the steps around a map minigame into clicks and waits on the fixture, leaving the play
 * itself to derived classes. Both waiting and clicking report whether the game still runs, so a
 * chain of steps stops at the first failure.
 */
#include "support/MapGameSolver.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "menus/MapMenu.h"
#include "minigames/ResultMinigame.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

namespace {

constexpr int kFramesAfterClick = 3;
// Half a second at the fixture's frame time.
constexpr int kFramesToLookAtTheMap = 16;

}  // namespace

bool CMapGameSolver::Click(const kyrmath::Vec3& at) {
  ++nClicks;
  mGame.ClickWorld(at.x, at.z);
  // A click runs two frames but calls mOnFrame once, after the release.
  if (mOnFrame) mOnFrame();
  return mGame.IsRunning();
}

bool CMapGameSolver::Wait(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (!mGame.Frame()) return false;
    if (mOnFrame) mOnFrame();
  }
  return true;
}

bool CMapGameSolver::OpenFromMap(int icon, const std::function<bool()>& onScreen) {
  if (!mGame.RunUntil([] { return gCurrentState == kStateMap; }, 200) || !mGame.CloseHints()) return false;
  // Checked before icon - 1 is used as an index: icon 1 is entry 0.
  if (icon < 1 || icon > CMapMenu::kMinigameCount) return false;
  // A person looks at the map before choosing; the marker may still be settling on the current level.
  for (int tries = 0; tries < 3 && gCurrentState == kStateMap; ++tries)
    if (!Wait(kFramesToLookAtTheMap) || !Click(gMapMenu->mMinigameButtons[icon - 1].GetPosition()) ||
        !Wait(kFramesAfterClick))
      return false;
  CScriptedPlayer reader(mGame);
  if (IsComicsState(gCurrentState) && !reader.ReadComic()) return false;
  // If three clicks did not leave the map, this wait runs out and returns false.
  return mGame.RunUntil(onScreen, 200);
}

bool CMapGameSolver::LeaveResults(const kyrmath::Vec3& blank, const std::function<bool()>& then) {
  if (!mGame.RunUntil([] { return gCurrentState == kStateResultMinigame && !gResultMinigame->bAnimating; }, 400))
    return false;
  // The first click only ends the count-up; OK is pressed a few frames later, as a click of its
  // own.
  if (!Click(blank) || !Wait(kFramesAfterClick)) return false;
  if (!Click(gResultMinigame->GetButtonModel(CResultMinigame::BUTTON_OK)->GetPosition())) return false;
  return mGame.RunUntil(then, 400);
}
