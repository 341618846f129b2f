#include "support/ScriptedMinigames.h"

#include "level/Level.h"
#include "minigames/Minigame01.h"
#include "minigames/Minigame02.h"
#include "minigames/MinigameCoffee.h"
#include "support/GameFixture.h"

#include <cmath>

namespace {

constexpr int kFramesToEnd = 600;
constexpr int kFramesBeforeClick = 4;
constexpr int kFramesBetweenPresses = 14;  // a second press within 0.4 s is a double click
constexpr float kSheetHalf = 1.3f;  // half the side of a picture's backing sheet
constexpr float kDialArc = 2.0943952f;  // the price dial spans 120 degrees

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

// Watches the arrow and clicks when, one frame on, it will be well inside the dearest tag's sector.
bool SolvePriceTags(CGameFixture& game) {
  CMinigame02* tags = gMinigame02;
  if (!tags) return false;
  int dearest = 0;
  for (int i = 1; i < tags->mTagCount; ++i)
    if (tags->mTags[i].price > tags->mTags[dearest].price) dearest = i;
  for (int frame = 0; frame < kFramesToEnd && tags->mState == CMinigame02::STATE_SWINGING; ++frame) {
    const float next = tags->mArrowAngle + tags->mArrowSpeed * CGameFixture::kFrameTime;
    const float inSector = (next + kDialArc * 0.5f) / tags->mSectorAngle - static_cast<float>(dearest);
    if (tags->mStateTime >= 0.25f && inSector > 0.25f && inSector < 0.75f) {
      game.ClickWorld(10.0f, 5.0f);
      break;
    }
    if (!game.Frame()) return false;
  }
  return WaitForClose(game);
}

// The order's three items, the drink first, pressed on the tray one after another.
bool SolveCoffee(CGameFixture& game) {
  CMinigameCoffee* coffee = gMinigameCoffee;
  if (!coffee) return false;
  for (int item : coffee->mOrder) {
    const CButtonModel* button = coffee->pComponentButtons[item];
    if (!button || !game.Frames(kFramesBetweenPresses)) return false;
    if (coffee->mState != CMinigameCoffee::STATE_SERVING) break;
    game.ClickWorld(button->GetPosition().x, button->GetPosition().z);
  }
  return WaitForClose(game);
}
