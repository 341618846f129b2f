#include "support/GlobalsSnapshot.h"

#include "app/WindowTable.h"
#include "base/AppPaths.h"
#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "interface/MiniWindow.h"
#include "level/Level.h"
#include "scene/DarkFade.h"
#include "scene/ScreenFade.h"
#include "scene/Shop.h"
#include "scene/ThinkBubble.h"
#include "scene/UpgradeInfo.h"

CGlobalsSnapshot::CGlobalsSnapshot() {
  // Where the player files and the settings go.
  Keep(gAppDataPath);
  // The screens: the state machine, the window of each state and the windows tests put in by hand.
  Keep(gCurrentState);
  Keep(gRequestedState);
  Keep(gPreviousState);
  Keep(gPendingState);
  Keep(gOptionsReturnState);
  Keep(gReInitToOptions);
  Keep(gDeveloperMode);
  Keep(gWindowTable);
  Keep(gLevel);
  Keep(gMiniWindow);
  Keep(gDarkFade.bVisible);
  Keep(gDarkFade.fFadeTime);
  Keep(gDarkFade.bFadingIn);
  Keep(gScreenFade.bVisible);
  // The display and the language.
  Keep(gVideo);
  Keep(gVideoRequest);
  Keep(gDisplayModes);
  Keep(gLanguage);
  // The player: a copy of the record leaves out its working upgrade row, which is kept on its own.
  Keep(gPlayers);
  Keep(gCurrentPlayer);
  Keep(gCurrentPlayer.mUpgradeActive);
  Keep(gUpgradeInfo);
  // The salon's play globals, which a level that ended or a minigame left open leaves as they set them.
  Keep(gRoomTier);
  Keep(gCurrentShop);
  Keep(PaketEnable);
  Keep(Paket2);
  Keep(Paket3);
  Keep(Paket4);
  Keep(gSellerFree);
  Keep(gLevelEnded);
  Keep(gMeltFrozen);
  Keep(gComboBonusOn);
  Keep(gSpeedWalkOn);
  Keep(gSkipMinigames);
  Keep(gShowThinkBubbles);
  Keep(gLevelRezOff);
}

CGlobalsSnapshot::~CGlobalsSnapshot() {
  std::for_each(mRestores.rbegin(), mRestores.rend(), [](const std::function<void()>& restore) { restore(); });
}
