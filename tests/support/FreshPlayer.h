#pragma once
// A new profile as the current player, as a fresh process has it. Assigning SPlayerInfo() alone is not
// that: a profile copy never carries the working upgrade row, so the row a level of an earlier test
// selected (or a test set) would stay active.
#include "base/BasePlayers.h"

#include <algorithm>
#include <iterator>

inline void UseFreshPlayer() {
  gCurrentPlayer = SPlayerInfo();
  std::fill(std::begin(gCurrentPlayer.mUpgradeActive), std::end(gCurrentPlayer.mUpgradeActive), 0);
}
