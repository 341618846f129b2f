// The test fixtures' snapshot of the game's globals: whatever a test changes while it lives is back as it
// was once it goes, so that no test finds what another left behind.
#include "support/GlobalsSnapshot.h"

#include "app/WindowTable.h"
#include "base/AppPaths.h"
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/PlayGlobals.h"
#include "interface/MiniWindow.h"
#include "scene/DarkFade.h"
#include "scene/Shop.h"
#include "scene/ThinkBubble.h"
#include "scene/UpgradeInfo.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A global, a change a test may make to it, and whether it is as it was before the change.
struct SGlobalCase {
  const char* name;
  std::function<void()> change;
  std::function<bool()> asBefore;
};

template <class T>
SGlobalCase Changed(const char* name, T& global, T to) {
  return {name, [&global, to] { global = to; }, [&global, before = global] { return global == before; }};
}

std::vector<SGlobalCase> Cases() {
  return {
      {"gAppDataPath", [] { std::snprintf(gAppDataPath, sizeof gAppDataPath, "%s", "elsewhere"); },
       [before = std::string(gAppDataPath)] { return before == gAppDataPath; }},
      Changed("gCurrentState", gCurrentState, gCurrentState + 1),
      Changed("gRequestedState", gRequestedState, gRequestedState + 1),
      Changed("gPreviousState", gPreviousState, gPreviousState + 1),
      Changed("gPendingState", gPendingState, gPendingState + 1),
      Changed("gOptionsReturnState", gOptionsReturnState, gOptionsReturnState + 1),
      Changed<uint8_t>("gReInitToOptions", gReInitToOptions, !gReInitToOptions),
      Changed<uint8_t>("gDeveloperMode", gDeveloperMode, !gDeveloperMode),
      {"gWindowTable", [] { gWindowTable.Set(kStateMap, gMiniWindow); },
       [] { return !gWindowTable.IsSet(kStateMap); }},
      Changed<uint8_t>("gDarkFade", gDarkFade.bVisible, !gDarkFade.bVisible),
      Changed("gVideo", gVideo.Width, gVideo.Width + 1),
      Changed("gVideoRequest", gVideoRequest, gVideoRequest + 1),
      Changed("gLanguage", gLanguage, MString("DE")),
      Changed("gCurrentPlayer", gCurrentPlayer.mMoney, gCurrentPlayer.mMoney + 1),
      // A copy of the record does not carry its working upgrade row.
      Changed<uint8_t>("the working upgrade row", gCurrentPlayer.mUpgradeActive[3],
                       !gCurrentPlayer.mUpgradeActive[3]),
      Changed("gUpgradeInfo", gUpgradeInfo.records[3].Price, gUpgradeInfo.records[3].Price + 1),
      Changed("gRoomTier", gRoomTier, gRoomTier + 1),
      Changed("Paket4", Paket4, !Paket4),
      Changed<uint8_t>("gSellerFree", gSellerFree, !gSellerFree),
      Changed<uint8_t>("gLevelEnded", gLevelEnded, !gLevelEnded),
      Changed<uint8_t>("gMeltFrozen", gMeltFrozen, !gMeltFrozen),
      Changed<uint8_t>("gSkipMinigames", gSkipMinigames, !gSkipMinigames),
      Changed<uint8_t>("gShowThinkBubbles", gShowThinkBubbles, !gShowThinkBubbles),
  };
}

}  // namespace

TEST(GlobalsSnapshot, PutsBackWhatATestChangedWhileItLived) {
  // The window table starts without the map's entry, whatever ran before.
  CGlobalsSnapshot outside;
  gWindowTable.Clear();
  const std::vector<SGlobalCase> cases = Cases();
  {
    CGlobalsSnapshot snapshot;
    for (const SGlobalCase& c : cases) {
      c.change();
      ASSERT_FALSE(c.asBefore()) << c.name << " did not change";
    }
  }
  for (const SGlobalCase& c : cases) EXPECT_TRUE(c.asBefore()) << c.name;
}
