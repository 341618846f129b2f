#include "support/ScriptedMinigames.h"

#include "level/Level.h"
#include "minigames/Minigame01.h"
#include "support/GameFixture.h"

#include <cmath>

namespace {

constexpr int kFramesToEnd = 600;
constexpr int kFramesBeforeClick = 4;
constexpr float kSheetHalf = 1.3f;  // half the side of a picture's backing sheet

bool Closed() { return RunningStationMinigame() < 0; }

bool WaitForClose(CGameFixture& game) { return game.RunUntil(Closed, kFramesToEnd); }

// A point of the picture that no picture drawn over it hides, looked for on a grid over its sheet.
bool VisiblePoint(const CMinigame01& game, int slot, kyrmath::Vec3& out) {
  const kyrmath::Vec3& own = game.mPictures[slot].mPos;
  for (float dz = -0.9f; dz <= 0.91f; dz += 0.3f)
    for (float dx = -0.9f; dx <= 0.91f; dx += 0.3f) {
      const kyrmath::Vec3 p(own.x + dx, 0.0f, own.z + dz);
      bool hidden = false;
      for (int i = 0; i < game.mPictureCount && !hidden; ++i) {
        const CGoodsPicture& other = game.mPictures[i];
        hidden = i != slot && other.bVisible && other.mPos.y > own.y &&
                 std::abs(other.mPos.x - p.x) < kSheetHalf && std::abs(other.mPos.z - p.z) < kSheetHalf;
      }
      if (!hidden) {
        out = p;
        return true;
      }
    }
  return false;
}

}  // namespace

int RunningStationMinigame() { return gLevel ? gLevel->nMinigame : -1; }

bool SolveStationMinigame(CGameFixture& game, int kind) {
  if (Closed()) return true;
  switch (kind) {
    case 1: return SolveFindGoods(game);
    case 2:
    case 3: return SolveDryerOrComb(game, kind);
    case 4: return SolveFashion(game);
    case 5: return SolvePriceTags(game);
    case 6: return SolveCoffee(game);
    case 7: return SolveLeaflet(game);
    default: return false;
  }
}

// A person looks for a moment, then clicks a part of the wished picture that shows.
bool SolveFindGoods(CGameFixture& game) {
  if (!gMinigame01 || !game.Frames(kFramesBeforeClick)) return false;
  kyrmath::Vec3 at;
  if (gMinigame01->mState == CMinigame01::STATE_SEARCH && VisiblePoint(*gMinigame01, gMinigame01->mTargetSlot, at))
    game.ClickWorld(at.x, at.z);
  return WaitForClose(game);
}

bool SolvePriceTags(CGameFixture&) { return false; }

bool SolveCoffee(CGameFixture&) { return false; }
