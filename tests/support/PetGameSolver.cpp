/*
 * Plays the cat, dog and pig minigames through their common base by reading the game's state and
 * clicking the targets it shows. Each round of play looks at the phase and the targets afresh,
 * then clicks or waits, so nothing is remembered between rounds. Positions come from the click
 * meshes, with an empty spot of floor for page turns and missing meshes.
 */
#include "support/PetGameSolver.h"

#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "game/TriangleObject3D.h"
#include "interface/Dialogs.h"
#include "minigames/MinigameCat.h"
#include "minigames/MinigameDog.h"
#include "minigames/MinigamePig.h"
#include "support/GameFixture.h"

#include <algorithm>

namespace {

constexpr int kFramesAfterClick = 3;
constexpr int kFramesToReadALine = 20;
}  // namespace

const kyrmath::Vec3 CPetGameSolver::kEmptyFloor(-19.0f, 0.0f, -14.5f);

CClientPetGame* CPetGameSolver::CurrentGame() {
  int state = gCurrentState;
  // The results and pause screens lie over a game, so the state before them tells which one it is.
  if (state == kStateResultMinigame || state == kStateMinigamePause) state = gPreviousState;
  switch (state) {
    case kStateMinigameCat: return gMinigameCat;
    case kStateMinigameDog: return gMinigameDog;
    case kStateMinigamePig: return gMinigamePig;
    default: return nullptr;
  }
}

kyrmath::Vec3 CPetGameSolver::WhereDrawn(const CClientPetGame& game, int index) {
  return Middle(game.objClickCat[index].get());
}

kyrmath::Vec3 CPetGameSolver::Middle(const kyrgame::CTriangleObject3D* click) {
  // Without a mesh there is no middle to work out, and the click goes where it hits nothing.
  if (!click || click->GetMesh().GetVertices().empty()) return kEmptyFloor;
  kyrmath::Vec3 low(1e9f, 0.0f, 1e9f);
  kyrmath::Vec3 high(-1e9f, 0.0f, -1e9f);
  for (const kyrmath::Vec3& v : click->GetMesh().GetVertices()) {
    low = kyrmath::Vec3(std::min(low.x, v.x), 0.0f, std::min(low.z, v.z));
    high = kyrmath::Vec3(std::max(high.x, v.x), 0.0f, std::max(high.z, v.z));
  }
  const kyrmath::Vec3 at = click->GetPosition();
  // The middle of the bounding box, moved by the object's position: vertices from x = 2 to 6 on an
  // object at x = 10 give 14. Rotation and scale are not applied.
  return kyrmath::Vec3(at.x + (low.x + high.x) * 0.5f, 0.0f, at.z + (low.z + high.z) * 0.5f);
}

bool CPetGameSolver::OpenFromMap(int icon) {
  return CMapGameSolver::OpenFromMap(icon, [] { return CurrentGame() != nullptr; });
}

bool CPetGameSolver::PlayToResults(float maxSeconds) {
  // The limit is game time, and each round that goes on runs at least one frame, so the loop ends.
  const double end = mGame.Now() + maxSeconds;
  while (mGame.Now() < end) {
    // Tested before CurrentGame, which still returns the game while its results are up.
    if (gCurrentState == kStateResultMinigame) return true;
    CClientPetGame* game = CurrentGame();
    if (!game || gCurrentState == kStateMinigamePause) return false;
    if (game->nPhase == CClientPetGame::PHASE_DIALOG) {
      // Reads the line, then clicks on to the next page.
      if (!Wait(kFramesToReadALine) || !Click(kEmptyFloor) || !Wait(kFramesAfterClick)) return false;
      continue;
    }
    int next = -1;
    // Takes the lowest target that is both visible and alive.
    for (int k = 0; k < CClientPetGame::kTargetCount && next < 0; ++k)
      if (game->objTarget[k].bVisible && game->objTarget[k].bAlive) next = k;
    if (next < 0 || game->nCount >= CClientPetGame::kTargetCount) {
      // Everything is found: the coins land and the results come.
      if (!Wait(1)) return false;
      continue;
    }
    if (!Click(WhereDrawn(*game, next)) || !Wait(nFramesBetweenClicks)) return false;
  }
  // The results may have come up in the very frame that used up the time.
  return gCurrentState == kStateResultMinigame;
}

bool CPetGameSolver::LeaveResults() {
  return CMapGameSolver::LeaveResults(kEmptyFloor, [] { return gCurrentState == kStateMap; });
}

bool CPetGameSolver::SkipDialog(CGameFixture& fixture, CClientPetGame& game) {
  // Ten pages at most, four frames each; any phase but play afterwards, a dialog still open
  // included, gives false.
  for (int page = 0; page < 10 && game.nPhase == CClientPetGame::PHASE_DIALOG; ++page) {
    fixture.ClickWorld(kEmptyFloor.x, kEmptyFloor.z);
    fixture.Frames(2);
  }
  return game.nPhase == CClientPetGame::PHASE_PLAY;
}
