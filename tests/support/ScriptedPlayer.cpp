#include "support/ScriptedPlayer.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/HintIds.h"
#include "characters/Doctor.h"
#include "characters/GroupBuyer.h"
#include "characters/Lena.h"
#include "characters/ManPlace.h"
#include "characters/Seller.h"
#include "characters/Station.h"
#include "characters/StyleStation.h"
#include "core/InputSystem.h"
#include "game/TriangleObject3D.h"
#include "game/MouseCursor.h"
#include "interface/HintManager.h"
#include "level/Level.h"
#include "interface/BuyHint.h"
#include "menus/ComicsScreen.h"
#include "menus/ConfirmBuy1.h"
#include "menus/ConfirmBuyHeart.h"
#include "menus/MapMenu.h"
#include "menus/NeedToBuyWindow.h"
#include "menus/StatisticsMenu.h"
#include "menus/TovarMenu.h"
#include "menus/TrophyNew.h"
#include "menus/VaruvHouse.h"
#include "menus/WorkshopMenu.h"
#include "scene/CoffeePot.h"
#include "scene/TVset.h"
#include "scene/ThinkBubble.h"
#include "support/GameFixture.h"
#include "support/ScriptedMinigames.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <vector>

namespace {

constexpr int kFramesAfterClick = 3;
constexpr int kFramesConfirmOpens = 12;
constexpr int kFramesIdle = 2;
constexpr float kHintReadSeconds = 0.6f;
constexpr float kHintClickAwaySeconds = 1.5f;
constexpr int kCursorAction = 1;
constexpr double kRetrySeconds = 2.0;
constexpr double kOrderHoldSeconds = 30.0;  // the longest an order waits for a second one
constexpr float kHintWaitsSeconds = 4.0f;
constexpr int kFramesPerComicPage = 30;
constexpr int kComicPagesAtMost = 40;
constexpr int kMapHintsAtMost = 4;
constexpr int kFramesToReadMapHint = 40;  // a tip takes no click in its first second
constexpr float kFloorHalfWidth = 20.0f;  // the salon as the camera shows it, in world units
constexpr float kFloorHalfDepth = 15.0f;
constexpr float kProbeStep = 0.5f;
constexpr float kStationReach = 4.0f;  // how far a station's click mesh may reach beyond its rectangle
constexpr size_t kSpotsTried = 24;     // spots of a workshop thing tried before giving up

// A person's pace, as casual players are found to play: a choice among a few things on screen takes
// about a second from seeing to moving the hand (simple reactions take a quarter of that, choices and
// a glance at the bubbles make up the rest), a mouse crosses a screen of 1,024 px in about two thirds
// of a second, a two-line tip is read in about two seconds, and about one aimed click in fifteen
// lands beside its mark.
constexpr float kReactionShortest = 0.6f;
constexpr float kReactionLongest = 1.4f;
constexpr float kMousePixelsPerSecond = 1500.0f;
constexpr float kPersonHintReadSeconds = 2.0f;
constexpr int kWrongClickOneIn = 15;
constexpr float kMissDistance = 2.5f;  // world units beside the mark that a wrong click lands
constexpr float kFullTurn = 6.2831853f;  // radians

kyrmath::Vec3 Centre(const kyrmath::Rect2& r) {
  return kyrmath::Vec3((r.left + r.right) * 0.5f, 0.0f, (r.top + r.bottom) * 0.5f);
}

// The spot nearest from, within a station's reach, that hit takes; from itself when none does. The
// coffee machine and the stylist are clicked where they are drawn, which their floor rectangles may miss.
kyrmath::Vec3 NearestSpot(const kyrmath::Vec3& from, const std::function<bool(const kyrmath::Vec3&)>& hit) {
  kyrmath::Vec3 best = from;
  float bestDistance = -1.0f;
  for (float dz = -kStationReach; dz <= kStationReach; dz += kProbeStep)
    for (float dx = -kStationReach; dx <= kStationReach; dx += kProbeStep) {
      const kyrmath::Vec3 p(from.x + dx, 0.0f, from.z + dz);
      const float distance = dx * dx + dz * dz;
      if ((bestDistance < 0.0f || distance < bestDistance) && hit(p)) {
        best = p;
        bestDistance = distance;
      }
    }
  return best;
}

// A bubble the player can act on: shown, with something in it, not greyed out, not already taken.
bool Clickable(const CThinkBubble& b) { return !b.IsInactive() && !b.bSelected && !b.bAlt; }

}  // namespace

void CScriptedPlayer::PlayAtPersonsPace(unsigned int seed) {
  bPersonsPace = true;
  mPaceRandom.seed(seed);
}

float CScriptedPlayer::HintReadSeconds() const { return bPersonsPace ? kPersonHintReadSeconds : kHintReadSeconds; }

bool CScriptedPlayer::PlayFromLevelStart(float maxSeconds) {
  const double end = mGame.Now() + maxSeconds;
  if (!StartLevel()) return false;
  return PlayToResults(static_cast<float>(end - mGame.Now()));
}

bool CScriptedPlayer::StartLevel() { return mGame.StartLevel(); }

bool CScriptedPlayer::StartFromMap(int level) {
  if (!mGame.RunUntil([] { return gCurrentState == kStateMap; }, 200) || !CloseMapHints()) return false;
  // The map takes no clicks while the finished level's coin flies to the counter, nor on its dots while
  // the marker hops to the next level; the panel's sign slides in or out before its Play is pressed.
  const auto still = [] { return !gMapMenu->bCoinFlying && !gMapMenu->bMarkerMoving && !gMapMenu->mPanel->bSliding; };
  if (!mGame.RunUntil(still, 200)) return false;
  if (level < 1 || level > CMapMenu::kLevelCount) return false;
  // After a win the map already stands on the next level, and a click on the current dot changes nothing.
  if (gCurrentPlayer.mCurLevel != level &&
      (!Click(gMapMenu->mLevelButtons[level - 1].GetPosition(), "map dot") || !Wait(kFramesAfterClick)))
    return false;
  // The dot may bring its own hint, which holds the panel until it is read.
  if (!CloseMapHints()) return false;
  const CButtonModel* play = gMapMenu->mPanel->GetButtonModel(CNeedToBuyWindow::BUTTON_PLAY);
  if (!Click(play->GetPosition(), "map Play")) return false;
  if (!mGame.RunUntil([] { return gCurrentState != kStateMap; }, 200)) return false;
  if (IsComicsState(gCurrentState) && !ReadComic()) return false;
  return mGame.RunUntil([] { return gCurrentState == kStateLevelStart; }, 400);
}

// On the map a tip is closed with its close button when it has one: the bare corner that closes tips
// elsewhere lies on the map's house.
bool CScriptedPlayer::CloseMapHints() {
  for (int i = 0; i < kMapHintsAtMost && gHintManager && gHintManager->IsActive(); ++i) {
    const CButtonModel& close = gHintManager->pBox->mCloseButton;
    if (!close.bVisible) return mGame.CloseHints();
    if (!Wait(kFramesToReadMapHint) || !Click(close.GetPosition(), "map tip close") || !Wait(kFramesAfterClick))
      return false;
  }
  return !gHintManager || !gHintManager->IsActive();
}

bool CScriptedPlayer::ReadComic() {
  for (int page = 0; page < kComicPagesAtMost && IsComicsState(gCurrentState); ++page) {
    const CComicsScreen* comics = gComicsScreens[gCurrentState - kStateComicsFirst];
    if (!Click(comics->GetButtonModel(CComicsScreen::BUTTON_NEXT)->GetPosition(), "comic Next") ||
        !Wait(kFramesPerComicPage))
      return false;
  }
  return !IsComicsState(gCurrentState);
}

bool CScriptedPlayer::LeaveResults() {
  if (!mGame.RunUntil([] { return gCurrentState == kStateStatistics && !gStatisticsMenu->bAnimating; }, 400))
    return false;
  // The first click skips the counting; the second one is OK's.
  if (!Click(kyrmath::Vec3(-15.0f, 0.0f, 12.0f), "results") || !Wait(kFramesAfterClick)) return false;
  if (!Click(gStatisticsMenu->GetButtonModel(CStatisticsMenu::BUTTON_OK)->GetPosition(), "results OK"))
    return false;
  return mGame.RunUntil([] { return gCurrentState == kStateMap; }, 400);
}

bool CScriptedPlayer::ReadNewTrophies() {
  constexpr int kMostTrophies = 15;
  // A window drops in before its OK takes a click.
  constexpr int kDropInFrames = 30;
  for (int i = 0; i < kMostTrophies; ++i) {
    if (!Wait(kDropInFrames)) return false;
    if (gCurrentState != kStateTrophyNew) return true;
    if (!Click(gTrophyNew->GetButtonModel(CTrophyNew::BUTTON_OK)->GetPosition(), "new trophy OK")) return false;
  }
  return false;
}

bool CScriptedPlayer::BuyInWorkshop(int upgrade) {
  if (gCurrentState != kStateWorkshop || !mGame.CloseHints()) return false;
  const CWorkshopItem* item = nullptr;
  for (const CWorkshopItem* candidate : gWorkshopMenu->Items()) {
    if (candidate->bShow && !candidate->bBought && candidate->nUpgrade == upgrade) item = candidate;
    // A station's speed step is offered on the station once its repair step is owned.
    const auto* pair = dynamic_cast<const CWorkshopItemPair*>(candidate);
    if (pair && pair->bShow2 && !pair->bBought2 && pair->nUpgrade2 == upgrade && (pair->bBought || !pair->bShow))
      item = candidate;
  }
  kyrmath::Vec3 at;
  if (!item || !PointAtWorkshopItem(*item, upgrade, at)) return false;
  // The mouse rests on the thing until its hint has come in, as a player reads it before buying.
  const bool described = mGame.RunUntil(
      [upgrade] { return gWorkshopBuyHint && gWorkshopBuyHint->GetShownId() == upgrade && gWorkshopBuyHint->IsVisible(); },
      60);
  return described && Click(at, "workshop item") && ConfirmPurchase(upgrade);
}

// The spots of the thing are where the item takes the mouse (its ghost is drawn there), nearest to its
// place first and none on the panel's buttons; the first one at which the workshop then names the
// upgrade as pointed at is taken (a thing in front may cover part of another).
bool CScriptedPlayer::PointAtWorkshopItem(const CWorkshopItem& item, int upgrade, kyrmath::Vec3& at) {
  if (!item.fnHitTest) return false;
  const auto onButton = [](const kyrmath::Vec3& p) {
    for (int b = 0; b < CWorkshopMenu::BUTTON_COUNT; ++b)
      if (const CButtonModel* button = gWorkshopMenu->GetButtonModel(b); button && button->HitTestPoint(p)) return true;
    return false;
  };
  std::vector<kyrmath::Vec3> spots;
  for (float z = -kFloorHalfDepth; z <= kFloorHalfDepth; z += kProbeStep)
    for (float x = -kFloorHalfWidth; x <= kFloorHalfWidth; x += kProbeStep) {
      const kyrmath::Vec3 p(x, 0.0f, z);
      float depth = 0.0f;
      if (item.fnHitTest(&p, &depth) && !onButton(p)) spots.push_back(p);
    }
  const auto distance = [&item](const kyrmath::Vec3& p) {
    return (p.x - item.mPos.x) * (p.x - item.mPos.x) + (p.z - item.mPos.z) * (p.z - item.mPos.z);
  };
  std::sort(spots.begin(), spots.end(),
            [&](const kyrmath::Vec3& a, const kyrmath::Vec3& b) { return distance(a) < distance(b); });
  for (size_t i = 0; i < spots.size() && i < kSpotsTried; ++i) {
    mGame.MoveMouseToWorld(spots[i].x, spots[i].z);
    if (!Wait(kFramesIdle)) return false;
    if (gWorkshopHoverUpgrade == upgrade) {
      at = spots[i];
      return true;
    }
  }
  return false;
}

bool CScriptedPlayer::BuyInGoodsShop(int upgrade) {
  const int index = upgrade - kUpgradeTovar1;
  if (gCurrentState != kStateTovar || index < 0 || index >= CTovarMenu::kGoodsCount || !mGame.CloseHints())
    return false;
  if (gTovarMenu->mBuyable[index] != upgrade || !gTovarMenu->mGoodsClick[index]) return false;
  const kyrmath::Vec3 at = gTovarMenu->mGoodsClick[index]->GetPosition();
  mGame.MoveMouseToWorld(at.x, at.z);
  const CBuyHint* hint = gTovarMenu->mBuyHint.get();
  const bool described =
      mGame.RunUntil([hint, upgrade] { return hint && hint->GetShownId() == upgrade && hint->IsVisible(); }, 60);
  return described && Click(at, "goods") && ConfirmPurchase(upgrade);
}

bool CScriptedPlayer::BuyTalentInHouse(int talent) {
  if (gCurrentState != kStateVaruvHouse || !mGame.CloseHints()) return false;
  CButtonModel* shelf = gVaruvHouse->GetButtonModel(CVaruvHouse::BUTTON_FIRST_TALENT + talent);
  if (!shelf || !Click(shelf->GetPosition(), "talent")) return false;
  // The purchase window takes no answer in its first 0.3 s.
  if (!mGame.RunUntil([] { return gConfirmBuyHeart->GetVisible(); }, 10) || !Wait(kFramesConfirmOpens)) return false;
  if (!Click(gConfirmBuyHeart->GetButtonModel(CConfirmBuyHeart::BUTTON_OK)->GetPosition(), "confirm talent"))
    return false;
  return mGame.RunUntil([] { return !gConfirmBuyHeart->GetVisible(); }, 30) && gCurrentPlayer.mTalentOwned[talent];
}

bool CScriptedPlayer::ConfirmPurchase(int upgrade) {
  // The confirmation takes no answer in its first 0.3 s.
  if (!mGame.RunUntil([] { return gConfirmBuy1->GetVisible(); }, 10) || !Wait(kFramesConfirmOpens)) return false;
  if (!Click(gConfirmBuy1->GetButtonModel(CConfirmBuy1::BUTTON_OK)->GetPosition(), "confirm purchase")) return false;
  return mGame.RunUntil([] { return !gConfirmBuy1->GetVisible(); }, 30) && WorkshopOwned(upgrade);
}

bool CScriptedPlayer::PlayToResults(float maxSeconds) {
  const double end = mGame.Now() + maxSeconds;
  while (mGame.Now() < end) {
    if (gCurrentState == kStateStatistics) return true;
    // A step can be cut short by the level ending under it, as when a minigame pays the last money.
    if (!Step()) return gCurrentState == kStateStatistics;
  }
  return gCurrentState == kStateStatistics;
}

bool CScriptedPlayer::Step() {
  if (gCurrentState == kStateTrophyNew) return CloseTrophy();
  if (gCurrentState != kStateLevelPlay || !gLevel || gLevel->nState != 0) return Wait(kFramesIdle);
  if (const int minigame = RunningStationMinigame(); minigame >= 0) {
    mLastAction = "station minigame";
    return SolveStationMinigame(mGame, minigame);
  }
  if (CloseHint() || UseTV() || DropHeldCustomer() || ClickSeatedBubble() || ClickStation() || GrabWaitingCustomer() ||
      FetchCoffee())
    return Wait(kFramesAfterClick);
  // Nothing to do: a hint that waits for any click gets one on the bare floor.
  if (gHintManager && gHintManager->IsActive() && fHintSeen > std::max(kHintClickAwaySeconds, HintReadSeconds())) {
    fHintSeen = 0.0f;
    ++nHintsClosed;
    if (!Click(kyrmath::Vec3(-2.0f, 0.0f, -13.0f), "floor")) return false;
  }
  return Wait(kFramesIdle);
}

// A trophy earned in play is announced over the salon; its OK leads back once it has dropped in.
bool CScriptedPlayer::CloseTrophy() {
  if (!gTrophyNew || gTrophyNew->bAnimating) return Wait(kFramesIdle);
  if (!Click(gTrophyNew->GetButtonModel(CTrophyNew::BUTTON_OK)->GetPosition(), "trophy OK")) return false;
  return Wait(kFramesAfterClick);
}

bool CScriptedPlayer::CloseHint() {
  if (!gHintManager || !gHintManager->IsActive()) {
    fHintSeen = 0.0f;
    return false;
  }
  const CHintBox* box = gHintManager->pBox.get();
  if (!box || !box->mCloseButton.bVisible || fHintSeen < HintReadSeconds()) return false;
  fHintSeen = 0.0f;
  ++nHintsClosed;
  return Click(box->mCloseButton.GetPosition(), "hint close");
}

// A chair with an empty seat for g; with the kinds kept apart, one where whoever sits beside it is of
// another kind or already on the way out, unless anyWhere.
CManPlace* CScriptedPlayer::FreeChair(const CGroupBuyer& g, bool anyWhere) const {
  anyWhere = anyWhere || !bSeatKindsApart;
  for (CManPlace* chair : gLevel->vChairs) {
    const int seats = std::min(chair->nPlaceCount, CManPlace::kMaxSeats);
    bool empty = false, spoilt = false;
    for (int seat = 0; seat < seats; ++seat) {
      const CGroupBuyer* other = chair->pSeat[seat];
      if (!other) empty = true;
      else if (other != &g && other->ID_type == g.ID_type && other->nState != CGroupBuyer::kLeaveAngry &&
               other->nState != CGroupBuyer::kPay)
        spoilt = true;
    }
    if (empty && (anyWhere || !spoilt)) return chair;
  }
  return nullptr;
}

// The held customer is carried so that it covers the free chair, then dropped there.
bool CScriptedPlayer::DropHeldCustomer() {
  CGroupBuyer* held = gLevel->GroupById(gLevel->nHeldGroup);
  if (!held) return false;
  CManPlace* chair = FreeChair(*held, HintWaits());
  kyrmath::Vec3 target = gMouseWorld;
  if (chair) target = gMouseWorld + (Centre(chair->mRect) - Centre(held->mRect));
  mGame.MoveMouseToWorld(target.x, target.z);
  if (!Wait(kFramesIdle)) return false;
  if (chair) ++nSeated;
  return Click(target, chair ? "drop on chair" : "drop back");
}

// Customers do not lose hearts on the rugs: one is seated only when a station could soon take its pet.
bool CScriptedPlayer::GrabWaitingCustomer() {
  int waitingForStation = 0;
  for (const CGroupBuyer* c : gLevel->vGroupsInSalon)
    if (c->ID >= 0 && c->IsSeated() && c->mAnimal.bWithOwner && c->mBubble.nKind != kThinkPayment &&
        c->nWishDone == 0)
      ++waitingForStation;
  const bool hintWaits = HintWaits();
  const int room = static_cast<int>(gLevel->vStations.size()) + nSeatAhead;
  if (waitingForStation >= room && !hintWaits) return false;
  for (CManPlace* place : gLevel->vQueuePlaces) {
    CGroupBuyer* g = place ? place->pSeat[0] : nullptr;
    if (!g || g->ID < 0 || g->nState != CGroupBuyer::kQueue || g->mJump.IsRunning()) continue;
    if (FreeChair(*g, hintWaits)) return Click(Centre(g->mRect), "grab customer");
  }
  return false;
}

// A hint that no click takes away asks for something else: a customer on a chair, perhaps.
bool CScriptedPlayer::HintWaits() const { return fHintOpen > kHintWaitsSeconds; }

// The bill first, then orders, procedures and goods: the order a player who wants the money would take.
bool CScriptedPlayer::ClickSeatedBubble() {
  int ordersReady = 0;
  for (const CGroupBuyer* c : gLevel->vGroupsInSalon)
    if (c->ID >= 0 && c->IsSeated() && c->mBubble.nKind == kThinkOrder && Clickable(c->mBubble)) ++ordersReady;
  // Once enough have asked, the held orders are all taken before any is held again.
  if (ordersReady == 0) bOrdersReleased = false;
  if (ordersReady >= nOrdersTogether) bOrdersReleased = true;
  if (ordersReady == 0 || bOrdersReleased) fOrderHeldSince = -1.0;
  else if (fOrderHeldSince < 0.0)
    fOrderHeldSince = mGame.Now();
  const bool holdOrders = fOrderHeldSince >= 0.0 && mGame.Now() - fOrderHeldSince < kOrderHoldSeconds;
  for (int kind : {kThinkPayment, kThinkOrder, kThinkProcedure, kThinkGoods})
    for (CGroupBuyer* c : gLevel->vGroupsInSalon)
      if (c->ID >= 0 && c->IsSeated() && c->mBubble.nKind == kind && Clickable(c->mBubble) &&
          !(kind == kThinkOrder && holdOrders)) {
        auto last = mBubbleClicked.find(c->ID);
        if (last != mBubbleClicked.end() && mGame.Now() - last->second < kRetrySeconds) continue;
        mBubbleClicked[c->ID] = mGame.Now();
        return Click(Centre(c->mBubble.mRect), "customer bubble");
      }
  return false;
}

// The stylist on the phone and the vet asleep hold their stations until called back to work: a click on
// her, or on his station. The tips teach both when they first happen.
bool CScriptedPlayer::CallStaffBack() {
  if (mGame.Now() - fStaffCalled < kRetrySeconds) return false;
  for (CStation* s : gLevel->vStations) {
    if (s->bTaskQueued) continue;
    const bool vetAsleep = s->ID_procedure == CStation::kVet && gLevel->mDoctor.GetState() == CDoctor::kSleep;
    const auto* style = s->ID_procedure == CStation::kStyle ? static_cast<const CStyleStation*>(s) : nullptr;
    const bool onThePhone = style && style->pLena && style->pLena->GetState() == CLena::kTalk;
    if (!vetAsleep && !onThePhone) continue;
    fStaffCalled = mGame.Now();
    if (!onThePhone) return Click(StationPoint(*s), "wake the vet");
    const auto stylist = [style](const kyrmath::Vec3& p) {
      float depth = 0.0f;
      return style->HitTestLena(p, depth);
    };
    return Click(NearestSpot(Centre(style->mRect), stylist), "call the stylist");
  }
  return false;
}

bool CScriptedPlayer::ClickStation() {
  if (CallStaffBack()) return true;
  for (CStation* s : gLevel->vStations) {
    if (s->bTaskQueued) continue;
    if (Clickable(s->bubbleWish)) return Click(Centre(s->bubbleWish.mRect), "station bubble");
    const bool chore = s->state == CStation::kFree && (s->bNeedClear || s->bNeedShampoo || s->bNeedRemont);
    if (chore) return Click(StationPoint(*s), "station chore");
  }
  return HelpAtStation();
}

// A working station goes faster with the heroine's help; the hand cursor over it says she may help.
// At a person's pace only when a tip on screen waits for it: nothing else teaches it.
bool CScriptedPlayer::HelpAtStation() {
  if (bPersonsPace && !HintWaits()) return false;
  for (CStation* s : gLevel->vStations) {
    if (s->bTaskQueued || s->bForsage || s->state != CStation::kWorking || s->ID_procedure == CStation::kBowl)
      continue;
    // The pet being worked on lies over the station.
    const kyrmath::Vec3 at = s->pGroup ? Centre(s->pGroup->mAnimal.mRect) : Centre(s->mRect);
    mGame.MoveMouseToWorld(at.x, at.z);
    if (!Wait(1)) return false;
    if (gMouseCursor && gMouseCursor->GetTexture() == kCursorAction) return Click(at, "help at station");
  }
  return false;
}

// A point the station takes clicks at: its centre, or where its click mesh lies around it (the bowl's
// mesh is off its floor rectangle).
kyrmath::Vec3 CScriptedPlayer::StationPoint(const CStation& s) {
  const kyrmath::Vec3 centre = Centre(s.mRect);
  float depth = 0.0f;
  if (s.HitTest(centre, depth)) return centre;
  for (float x = s.mRect.left - kStationReach; x <= s.mRect.right + kStationReach; x += kProbeStep)
    for (float z = s.mRect.top - kStationReach; z <= s.mRect.bottom + kStationReach; z += kProbeStep)
      if (s.HitTest(kyrmath::Vec3(x, 0.0f, z), depth)) return kyrmath::Vec3(x, 0.0f, z);
  return centre;
}

// The TV's tutorial hint waits for a click on the TV: its click mesh is looked for over the salon floor.
bool CScriptedPlayer::UseTV() {
  const CHintBox* box = gHintManager && gHintManager->IsActive() ? gHintManager->pBox.get() : nullptr;
  if (!box || box->nHintId != kHintTV || fHintSeen < HintReadSeconds()) return false;
  for (float x = -kFloorHalfWidth; x <= kFloorHalfWidth; x += kProbeStep)
    for (float z = -kFloorHalfDepth; z <= kFloorHalfDepth; z += kProbeStep) {
      const kyrmath::Vec3 at(x, 0.0f, z);
      if (!gLevel->objTV.HitTestPoint(at)) continue;
      fHintSeen = 0.0f;
      return Click(at, "TV");
    }
  return false;
}

// A ready cup goes to the first seated customer who is still waiting for something.
bool CScriptedPlayer::FetchCoffee() {
  CCoffeePot* pot = gLevel->pCoffeePot;
  if (!pot || pot->nLevel < 0 || !pot->bReady) return false;
  for (CGroupBuyer* c : gLevel->vGroupsInSalon) {
    if (c->ID < 0 || !c->IsSeated() || c->mBubble.IsInactive() || c->mBubble.nKind == kThinkPayment) continue;
    if (!pot->bTaken)
      return Click(NearestSpot(pot->mPos, [pot](const kyrmath::Vec3& p) { return pot->HitTestPoint(p); }), "take cup");
    return Click(Centre(c->mRect), "give cup");
  }
  return false;
}

bool CScriptedPlayer::Click(const kyrmath::Vec3& at, const char* what) {
  ++nClicks;
  mLastAction = what;
  if (!bPersonsPace) {
    mGame.ClickWorld(at.x, at.z);
    return mGame.IsRunning();
  }
  const kyrmath::Vec3 spot = Aim(at);
  if (!React() || !MoveMouseAlong(spot)) return false;
  mGame.ClickWorld(spot.x, spot.z);
  return mGame.IsRunning();
}

bool CScriptedPlayer::React() {
  std::uniform_real_distribution<float> reaction(kReactionShortest, kReactionLongest);
  return Wait(static_cast<int>(std::lround(reaction(mPaceRandom) / CGameFixture::kFrameTime)));
}

// The mouse goes from where it is to at in a straight line, one frame's way at a time.
bool CScriptedPlayer::MoveMouseAlong(const kyrmath::Vec3& at) {
  const kyrmath::Vec3 from = gMouseWorld;
  const float pixels = std::hypot(at.x - from.x, at.z - from.z) * CGameFixture::PixelsPerWorldUnit();
  const int frames = static_cast<int>(std::ceil(pixels / (kMousePixelsPerSecond * CGameFixture::kFrameTime)));
  for (int i = 1; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    mGame.MoveMouseToWorld(from.x + (at.x - from.x) * t, from.z + (at.z - from.z) * t);
    if (!Wait(1)) return false;
  }
  return true;
}

// Where the click lands: in play on its mark, or now and then beside it. Off the salon floor a click
// beside a button or a thing is simply made again and costs no game time, so there it lands true.
kyrmath::Vec3 CScriptedPlayer::Aim(const kyrmath::Vec3& at) {
  if (gCurrentState != kStateLevelPlay) return at;
  if (std::uniform_int_distribution<int>(1, kWrongClickOneIn)(mPaceRandom) != 1) return at;
  ++nWrongClicks;
  const float angle = std::uniform_real_distribution<float>(0.0f, kFullTurn)(mPaceRandom);
  return kyrmath::Vec3(at.x + kMissDistance * std::cos(angle), 0.0f, at.z + kMissDistance * std::sin(angle));
}

bool CScriptedPlayer::Wait(int frames) {
  for (int i = 0; i < frames; ++i) {
    const bool hint = gHintManager && gHintManager->IsActive();
    if (hint) fHintSeen += CGameFixture::kFrameTime;
    fHintOpen = hint ? fHintOpen + CGameFixture::kFrameTime : 0.0f;
    if (gLevel && gLevel->effectEndLevel.bVisible) bEndEffectSeen = true;
    if (!mGame.Frame()) return false;
    if (mOnFrame) mOnFrame();
  }
  return true;
}

std::string CScriptedPlayer::Describe() const {
  std::ostringstream out;
  if (!gLevel) return "no level";
  out << "state " << gCurrentState << ", time " << gLevel->TimeGame << ", money " << gLevel->nLevelMoney << "/"
      << gLevel->mGoal[0].nTarget << ", hearts " << gLevel->mGoal[1].nValue << "/" << gLevel->mGoal[1].nTarget
      << ", clicks " << nClicks << ", last " << mLastAction << "\n";
  if (gHintManager && gHintManager->IsActive() && gHintManager->pBox)
    out << "hint " << gHintManager->pBox->nHintId << (gHintManager->pBox->mCloseButton.bVisible ? " (close)" : "")
        << "\n";
  for (const CGroupBuyer* c : gLevel->vGroupsInSalon)
    out << "customer " << c->ID << " type " << c->ID_type << " state " << c->nState << " place " << c->nPlaceKind
        << " hearts " << c->nHearts << " bubble " << c->mBubble.nKind << "/" << c->mBubble.nIcon
        << (c->mBubble.bVisible ? " shown" : "") << (c->mBubble.bSelected ? " selected" : "")
        << (c->mBubble.bAlt ? " grey" : "") << (c->mBubble.bExpired ? " expired" : "") << " pet "
        << (c->mAnimal.bWithOwner ? "home" : "away") << "\n";
  for (const CStation* s : gLevel->vStations)
    out << "station " << s->nIndex << " kind " << s->ID_procedure << " state " << s->state << " workers "
        << s->nWorkersNeeded << " queued " << int(s->bTaskQueued) << " clear " << int(s->bNeedClear) << " broken "
        << int(s->bNeedRemont) << " bubble " << s->bubbleWish.nKind << (s->bubbleWish.bVisible ? " shown" : "")
        << "\n";
  if (gSeller)
    out << "seller task " << gSeller->nTask << " mode " << gSeller->nMode << " actions "
        << gSeller->mActions.size() << " carrying " << (gSeller->pGroup ? gSeller->pGroup->ID : -1) << "\n";
  out << "waiting line " << gLevel->qWaitWorkers.size() << "\n";
  return out.str();
}
