#include "menus/MapNews.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/Trophies.h"

namespace {

// The flag is cleared as the offer is asked for, so that each salon is offered only once.
bool OfferSalon(uint8_t& offerFlag, int openingLevel, int offerState) {
  if (!offerFlag || gCurrentPlayer.mMaxLevel < openingLevel) return false;
  offerFlag = 0;
  gRequestedState = offerState;
  return true;
}

}  // namespace

bool RequestMapNews() {
  SPlayerInfo& player = gCurrentPlayer;
  return OfferSalon(player.bOfferRoom2, kSalon2Level, kStateBuyShop2) ||
         OfferSalon(player.bOfferRoom3, kSalon3Level, kStateBuyShop3) || CheckMapTrophies();
}
