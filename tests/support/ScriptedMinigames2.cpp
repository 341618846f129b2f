// The scripted player's comb, dryer, styling and leaflet: each looks at the open window (the coin row,
// the thermometer, the wardrobe, the cards) and clicks it with the mouse as a person would.
#include "support/ScriptedMinigames.h"

#include "level/Level.h"
#include "minigames/MinigameComb.h"
#include "minigames/MinigameFashion.h"
#include "minigames/MinigameFen.h"
#include "minigames/MinigameReklama.h"
#include "support/GameFixture.h"

namespace {

constexpr int kFramesToEnd = 600;
constexpr int kFramesBeforeClick = 4;
constexpr int kFramesToRead = 12;  // the leaflet's cards cannot be taken at once
constexpr int kHairdoTries = 12;

bool Closed() { return RunningStationMinigame() < 0; }

bool WaitForClose(CGameFixture& game) { return game.RunUntil(Closed, kFramesToEnd); }

bool Click(CGameFixture& game, const kyrmath::Vec3& at) {
  game.ClickWorld(at.x, at.z);
  return game.IsRunning();
}

// The coin row is full: the best there is.
bool AllCoins(const CFormMinigame& window) { return window.mCoins == window.mCoinSlots; }

// Forward until the coin row is full, then OK.
bool SolveComb(CGameFixture& game) {
  const CMinigameComb* comb = gMinigameComb;
  if (!comb || !game.Frames(kFramesBeforeClick)) return false;
  const CButtonModel* forward = comb->GetButtonModel(CMinigameComb::BUTTON_FORWARD);
  const CButtonModel* ok = comb->GetButtonModel(CMinigameComb::BUTTON_OK);
  if (!forward || !ok) return false;
  for (int i = 0; i < kHairdoTries && !AllCoins(*comb) && !Closed(); ++i)
    if (!Click(game, forward->GetPosition())) return false;
  if (!Closed() && !Click(game, ok->GetPosition())) return false;
  return WaitForClose(game);
}

// The liquid in the best zone, one frame ahead (it moves on before the click counts): a click anywhere.
bool SolveDryer(CGameFixture& game) {
  const CMinigameFen* fen = gMinigameFen;
  if (!fen) return false;
  auto ready = [fen] {
    const float next = gFenLevel + CGameFixture::kFrameTime * fen->mSpeed * 1.5f;
    return fen->mState != CMinigameFen::STATE_RUNNING ||
           CMinigameFen::ZoneCoins(CMinigameFen::Zone(fen->mZoneLimits, next)) == 3;
  };
  if (!game.RunUntil(ready, kFramesToEnd)) return false;
  if (fen->mState == CMinigameFen::STATE_RUNNING && !Click(game, kyrmath::Vec3(4.0f, 0.0f, -1.0f))) return false;
  return WaitForClose(game);
}

// The mouse over each outfit in turn; the one that fills the coin row is clicked.
bool SolveFashionWindow(CGameFixture& game) {
  const CMinigameFashion* fashion = gMinigameFashion;
  if (!fashion || !game.Frames(kFramesBeforeClick)) return false;
  for (int i = 0; i < CMinigameFashion::kOutfits && fashion->mState == CMinigameFashion::STATE_CHOOSING; ++i) {
    const kyrmath::Vec3 at = fashion->mSlotFrames[i].GetPosition();
    game.MoveMouseToWorld(at.x, at.z);
    if (!game.Frames(2)) return false;
    if (AllCoins(*fashion)) return Click(game, at) && WaitForClose(game);
  }
  return WaitForClose(game);
}

// The first card, once the cards may be taken.
bool SolveLeafletWindow(CGameFixture& game) {
  const CMinigameReklama* leaflet = gMinigameReklama;
  if (!leaflet || !game.Frames(kFramesToRead)) return false;
  if (leaflet->mState == CMinigameReklama::STATE_TURNING && !Click(game, leaflet->mCards[0].GetPosition()))
    return false;
  return WaitForClose(game);
}

}  // namespace

bool SolveDryerOrComb(CGameFixture& game, int kind) { return kind == 2 ? SolveDryer(game) : SolveComb(game); }

bool SolveFashion(CGameFixture& game) { return SolveFashionWindow(game); }

bool SolveLeaflet(CGameFixture& game) { return SolveLeafletWindow(game); }
