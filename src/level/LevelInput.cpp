// The player's mouse in the salon: what lies under it (the deepest of the TV, the stations and their
// bubbles, the waiting groups and the seated customers) and what a left click on it means, mostly an
// action queued for the heroine.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/HintIds.h"
#include "base/MinigameIds.h"
#include "base/SellerAction.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "base/TalentIds.h"
#include "base/UpgradeIds.h"
#include "characters/BuyerType.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "characters/Lena.h"
#include "characters/ManPlace.h"
#include "characters/Seller.h"
#include "characters/Station.h"
#include "characters/StyleStation.h"
#include "scene/CoffeePot.h"
#include "scene/Reklama.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "sound/Sound.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr const char* kSource = "Source\\Level";
constexpr float kFarZ = 15.0f;  // beyond it the mouse is over the wall, not the salon floor
constexpr int kPickupFood = 1;
constexpr int kPickupShampoo = 2;

void PlaySound(int index) {
  if (kyrsound::CSound* s = gSounds[index]) {
    s->Stop(0.0f);
    s->Play(0, 0.0f);
  }
}

SSellerAction Action(int task, int target, int dest, int itemKind = -1, int itemId = -1, int pick = -1) {
  SSellerAction a;
  a.itemKind = itemKind;
  a.itemId = itemId;
  a.task = task;
  a.target = target;
  a.pickPoint = pick;
  a.destPoint = dest;
  return a;
}

// No hint is on screen but the one the prop's own tutorial shows (or the general one).
bool HintAllows(int hint) {
  const IHintService* hints = HintService();
  return !hints || !hints->IsActive() || hints->IsHint(hint) || hints->IsHint(kHintBigAnimalStation);
}

// A click gated on one hint alone acts only while no hint is up or that one is.
bool HintAllowsOnly(int hint) {
  const IHintService* hints = HintService();
  return !hints || !hints->IsActive() || hints->IsHint(hint);
}

bool CanQueue() { return gSeller && gSeller->bCanQueue; }

// A station's bubble is not hovered by its own update: it is hit where it is shown under the mouse.
bool Pointed(const CThinkBubble& b, const kyrmath::Vec3& mouse, float& depth) {
  if (b.IsInactive() || !b.HitTestPoint(mouse)) return false;
  depth = b.mPos.y;
  return true;
}

bool Refuses(const CThinkBubble& b) { return b.bSelected || b.bAlt || b.bExpired; }

void Offer(CLevel::SPick& pick, float depth, int kind, int target, int category) {
  if (pick.category != 0 && depth <= pick.depth) return;
  pick = {depth, kind, target, category, pick.refused};
}

// The pick kind and cursor of a station that was hit, or kind -1 when a click on it means nothing now.
void StationPick(const CLevel& level, const CStation& s, bool lenaHit, CLevel::SPick& pick) {
  if (lenaHit || (s.ID_procedure == CStation::kVet && level.mDoctor.GetState() == CDoctor::kSleep)) {
    pick.category = 1;
    return;
  }
  const bool handsFree = (!gSeller || !gSeller->pGroup) && !level.CupInHand() && !level.LeafletInHand();
  const bool working = s.state == CStation::kWorking || s.state == CStation::kRepair;
  if (level.bHelpAllowed && level.bForsageAllowed && s.ID_procedure != CStation::kBowl && working &&
      !s.bTaskQueued && handsFree) {
    pick.kind = 16;
    pick.category = 1;
  } else if (!s.bubbleWish.IsInactive()) {
    if (s.bubbleWish.bSelected) pick.kind = pick.target = -1;
    else
      pick.category = 1;
  } else if (!s.bTaskQueued && handsFree && s.state == CStation::kFree && s.bNeedClear) {
    pick.category = 3;
  } else if (!s.bTaskQueued && handsFree && s.state == CStation::kFree && s.bNeedShampoo) {
    pick.category = 4;
  } else if (!s.bTaskQueued && handsFree && s.state == CStation::kFree && s.fWear > 0.1f &&
             gCurrentPlayer.bStationBreakSeen) {
    pick.category = 2;
  } else {
    pick.kind = pick.target = -1;
  }
}

}  // namespace

void CLevel::PickAt(const kyrmath::Vec3& mouse) {
  mPick = SPick();
  float depth = 0.0f;
  if (objTV.HitTest(mouse, depth)) Offer(mPick, depth, 8, 0, 1);
  // Lena on the phone is clicked on herself first, unless the heroine carries something for a customer.
  const auto lenaOnThePhone = [this](const CStation& s) {
    const CLena* lena = s.ID_procedure == CStation::kStyle ? static_cast<const CStyleStation&>(s).pLena : nullptr;
    return lena && lena->GetState() == CLena::kTalk && !s.bTaskQueued && !CupInHand() && !LeafletInHand();
  };
  for (size_t i = 0; i < vStations.size(); ++i) {
    const CStation& s = *vStations[i];
    const bool lenaHit = lenaOnThePhone(s) && static_cast<const CStyleStation&>(s).HitTestLena(mouse, depth);
    bool hit = lenaHit || Pointed(s.bubbleWish, mouse, depth) || s.HitTest(mouse, depth) ||
               Pointed(s.bubbleLitter, mouse, depth) || Pointed(s.bubbleShampoo, mouse, depth);
    if (!hit || (mPick.category != 0 && depth <= mPick.depth)) continue;
    mPick = {depth, 4, static_cast<int>(i), 0, mPick.refused};
    StationPick(*this, s, lenaHit, mPick);
  }
  const bool itemInHand = CupInHand() || LeafletInHand();
  for (int place = 0; place < 3 && !itemInHand; ++place) {
    const CGroupBuyer* g = vQueuePlaces[place] ? vQueuePlaces[place]->pSeat[0] : nullptr;
    if (!g || g->nState != CGroupBuyer::kQueue || g->mJump.IsRunning()) continue;
    if (g->HitTest(mouse, depth)) Offer(mPick, depth, 2, place, 5);
  }
  if (!itemInHand && pCoffeePot && HintAllows(kHintCoffee) && pCoffeePot->HitTest(mouse, depth))
    Offer(mPick, depth, 9, 0, 5);
  if (!itemInHand && pLeaflets && HintAllows(kHintReklama) && pLeaflets->HitTest(mouse, depth)) {
    Offer(mPick, depth, 10, 0, 5);
    pLeaflets->SetHighlight(true);
  }
  for (const CGroupBuyer* c : vGroupsInSalon) {
    if (!c->IsSeated()) continue;
    const bool hit =
        c->mBubble.bHover || c->HitTest(mouse, depth) || (itemInHand && c->mBubble.HitTestPoint(mouse));
    if (!hit) continue;
    if (Refuses(c->mBubble) && !itemInHand) mPick.refused = 1;
    else
      Offer(mPick, c->mPos.y, 0, c->ID, 1);
  }
}

void CLevel::ProcessInput(bool leftClick, bool rightClick) {
  IHudService* hud = HudService();
  mPick = SPick();
  if (!hud || nMinigame >= 0 || hud->PickClick(gMouseWorld) >= 0 || gMouseWorld.z >= kFarZ) return;
  if (nHeldGroup >= 0) {
    DragHeldGroup(leftClick, rightClick);
    return;
  }
  PickAt(gMouseWorld);
  if (!leftClick && !rightClick) return;
  const bool cup = CupInHand();
  const bool leaflet = LeafletInHand();
  if (leftClick) {
    if (mPick.refused) PlaySound(kSoundThinkClickNo);
    ClickPick();
  }
  // What was in hand before the click and was not given goes back.
  if (cup && CupInHand() && pCoffeePot->PutItem()) PlaySound(kSoundTakeFrom);
  if (leaflet && LeafletInHand() && pLeaflets->ReturnLeaflet()) PlaySound(kSoundTakeFrom);
}

// The TV makes one seated customer without a goods wish want goods, two when more than three could.
void CLevel::ClickTV() {
  const bool hintSeen = !gCurrentPlayer.bShowTips || gCurrentPlayer.bHintShown[kHintTV] ||
                        (HintService() && HintService()->IsHint(kHintTV));
  if (!objTV.Use() || !hintSeen) {
    PlaySound(kSoundThinkClickNo);
    return;
  }
  PlaySound(kSoundClickPredmet);
  std::vector<CGroupBuyer*> choice;
  for (CGroupBuyer* c : vGroupsInSalon)
    if (c->IsSeated() && c->mBubble.nKind != kThinkGoods && !c->mBubble.bSelected) choice.push_back(c);
  const size_t count = choice.size() > 3 ? 2 : 1;
  for (size_t n = 0; n < count && !choice.empty(); ++n) {
    const size_t i = static_cast<size_t>(kyrcore::Rand()) % choice.size();
    CGroupBuyer* c = choice[i];
    choice.erase(choice.begin() + static_cast<std::ptrdiff_t>(i));
    const int goods = c->bResumeWish ? -1 : gBuyerTypes[c->ID_type].ChooseGoods();
    if (goods < 0) continue;
    c->fMeltTimer = 0.0f;
    c->bResumeWish = 1;  // the procedure wish comes back where it stood once the goods are dealt with
    c->fSavedWishTime = c->mBubble.fTimer;
    const int kindIcon[2] = {kThinkGoods, goods};
    c->mBubble.Set(kindIcon, c->ptrType ? c->ptrType->fGoodsTimeout : 0.0f, 0.0f);
    PlaySound(kSoundThinkCreate);
  }
  if (IHintService* hints = HintService()) hints->ShowHint(kHintStartTV);
}

bool CLevel::CupInHand() const { return pCoffeePot && pCoffeePot->bTaken; }

bool CLevel::LeafletInHand() const { return pLeaflets && pLeaflets->bHeld; }

void CLevel::GiveCup(CGroupBuyer& c) {
  nMinigameGroup = c.ID;
  nMinigameStation = -1;
  if (!OpenMinigame(kMinigameCoffee, c.ID_type, -1)) {
    // Served at once, as if every pick had been right: the customer is pleased.
    nMinigameGroup = -1;
    DrinkCoffee(c, 4);
    const kyrmath::Vec3 pawOk = c.mBubble.mPos + kyrmath::Vec3(0.0f, 0.032f, 1.0f);
    StartPawOk(&pawOk);
    if (c.ID_type >= 0 && c.ID_type < kBuyerTypeCount) PlaySound(kSoundTypeYes + c.ID_type);
  }
  // The cup is gone either way and the machine brews the next one.
  pCoffeePot->bTaken = pCoffeePot->bReady = 0;
  if (IHintService* hints = HintService()) hints->ShowHint(kHintStartCoffee);
  PlaySound(kSoundTakeFrom);
}

// The wish waits longer and the customer drinks, happier by halfHearts.
void CLevel::DrinkCoffee(CGroupBuyer& c, int halfHearts) {
  const float share = pCoffeePot && pCoffeePot->nLevel >= 1 ? 0.75f : 0.5f;
  ExtendThinkBubble(&c.mBubble, std::max(share * c.mBubble.fTimeout, 45.0f));
  const float bonus = pCoffeePot ? pCoffeePot->fCupBonus : 0.0f;
  c.mBubble.AddDelay(c.mBubble.nKind != kThinkNone ? bonus : 5.0f);
  c.SetState(CGroupBuyer::kDrink);
  c.AddHearts(halfHearts);
}

void CLevel::GiveLeaflet(CGroupBuyer& c) {
  if (c.mBubble.bSelected) return;
  const int wish = c.mBubble.nKind == kThinkProcedure ? c.mBubble.nIcon : -1;
  nMinigameGroup = c.ID;
  nMinigameStation = -1;
  if (!OpenMinigame(kMinigameLeaflet, c.ID_type, wish)) {
    nMinigameGroup = -1;  // no leaflet window: the leaflet goes back to the stand
    return;
  }
  c.fMeltTimer = 0.0f;
  pLeaflets->UseLeaflet();
  PlaySound(kSoundTakeFrom);
}

namespace {

// While a tutorial hint is up, only the customer wish it talks about may be clicked.
bool HintAllowsWish(int kind) {
  const IHintService* hints = HintService();
  if (!hints || !hints->IsActive() || hints->IsHint(kHintBigAnimalStation)) return true;
  switch (kind) {
    case kThinkGoods: return hints->IsHint(kHintBuyerTovar);
    case kThinkProcedure: return hints->IsHint(kLevelHintBuyerProcedure);
    case kThinkPayment: return hints->IsHint(kLevelHintBuyerMoney);
    case kThinkOrder:
      return hints->IsHint(kLevelHintBuyerZakaz) || hints->IsHint(kLevelHintBuyerSit) ||
             hints->IsHint(kHintBuyerSitCombo);
    default: return false;
  }
}

// A seated customer's wish: the heroine is sent for it.
void ClickCustomer(CLevel& level, CGroupBuyer& c) {
  CThinkBubble& b = c.mBubble;
  if (!CanQueue() || b.IsInactive() || Refuses(b)) return;
  // Serving anyone but the paying customers first sends a waiting rich customer away.
  if (b.nKind != kThinkPayment)
    for (CGroupBuyer* other : level.vGroupsInSalon)
      if (other != &c && other->bRichWaiting && other->LeaveSeatedList()) other->SetState(CGroupBuyer::kLeaveNow);
  if (!HintAllowsWish(b.nKind)) return;
  if (b.nKind == kThinkGoods) {
    if (gSeller->AddAction(Action(TASK_GOODS_ORDER, c.ID, c.nPathPoint))) {
      b.Select(false);
      if (IHintService* hints = HintService()) hints->ShowHint(kHintStartBuyerTovar);
    }
  } else if (b.nKind == kThinkProcedure) {
    b.EndSwap();
    const int kind = b.nIcon;
    if (kind < 0 || kind >= CLevel::kKindCount) return;
    int& reserved = level.nKindCounter[kind];
    if (reserved < 0) {
      kyrcore::Report(kSource, __LINE__, "ClickProcedure < 0", kyrcore::LogLevel::Warning);
      reserved = 0;
    }
    // Stations of one kind are taken in list order: the first `reserved` of them already wait for a pet.
    int seen = 0;
    for (size_t i = 0; i < level.vStations.size(); ++i) {
      CStation& s = *level.vStations[i];
      if (s.ID_procedure != kind || seen++ < reserved || !s.IsFree() || s.bTaskQueued) continue;
      const int task = kind == CStation::kStyle ? TASK_PUT_ON_STYLE_STATION : TASK_PUT_ON_STATION;
      if (!gSeller->AddAction(
              Action(task, static_cast<int>(i), s.nPathPoint, TASK_TAKE_ANIMAL, c.ID, c.nPathPoint)))
        return;
      b.Select(false);
      ++reserved;
      s.bTaskQueued = 1;
      if (IHintService* hints = HintService()) hints->ShowLevelHint(kLevelHintStartBuyerProcedure);
      return;
    }
  } else if (b.nKind == kThinkPayment || b.nKind == kThinkOrder) {
    if (gSeller->AddAction(Action(b.nKind, c.ID, c.nPathPoint))) b.Select(false);
  }
}

// Which hint on screen lets a click on a station through, by what the click does.
bool StationHintAllows(const CStation& s, int category) {
  switch (category) {
    case 1:
      if (s.ID_procedure == CStation::kVet) return HintAllows(kHintDoctorSleep);
      if (s.ID_procedure == CStation::kBowl) return HintAllows(kHintBigAnimalStation);
      return HintAllows(kHintMinigameBubble);
    case 2: return HintAllowsOnly(kHintRemont);
    case 3: return HintAllowsOnly(kHintMusor);
    case 4: return HintAllowsOnly(kHintShampoo);
    default: return true;
  }
}

void ClickStation(CLevel& level, CStation& s, int index, int category) {
  // A click on Lena ends her call; the heroine does not go there.
  if (category == 1 && s.ID_procedure == CStation::kStyle) {
    if (HintAllows(kHintLenaTalk)) static_cast<CStyleStation&>(s).StopLenaTalk();
    return;
  }
  if (!CanQueue() || !StationHintAllows(s, category)) return;
  SSellerAction a = Action(TASK_PUT_ON_STATION, index, s.nPathPoint);
  if (category == 1 && s.ID_procedure == CStation::kVet) {
    a = Action(TASK_WAKE_DOCTOR, -1, s.nPathPoint);
  } else if (category == 1 && s.ID_procedure == CStation::kBowl) {
    a = Action(TASK_PUT_ON_STATION, index, s.nPathPoint, s.bubbleWish.nKind, s.bubbleWish.nIcon, kPickupFood);
  } else if (category == 1 && s.state == CStation::kWaitFinish) {
    a.task = TASK_FINISH_STYLE;
  } else if (category == 2) {
    PlaySound(kSoundClickPredmet);
    s.bTaskQueued = 1;
    // The worker girls do the repair: the station waits for one in their line.
    level.qWaitWorkers.push_back(index);
    s.SetNeedRemont();
    return;
  } else if (category == 4) {
    // The shampoo hint gives way to the one that says the bottle is on its way.
    if (IHintService* hints = HintService()) hints->ShowHint(kHintStartShampoo);
    a = Action(TASK_PUT_ON_STATION, index, s.nPathPoint, TASK_TAKE_SHAMPOO, 0, kPickupShampoo);
  }
  if (!gSeller->AddAction(a)) return;
  if (category != 1) s.bTaskQueued = 1;
  s.bubbleWish.Select(false);
}

}  // namespace

void CLevel::ClickPick() {
  switch (mPick.kind) {
    case 0:
      if (CGroupBuyer* c = GroupById(mPick.target)) {
        if (CupInHand()) GiveCup(*c);
        else if (LeafletInHand())
          GiveLeaflet(*c);
        else
          ClickCustomer(*this, *c);
      }
      break;
    case 2:
      if (CGroupBuyer* g = vQueuePlaces[mPick.target]->pSeat[0]) {
        nHeldGroup = g->ID;
        vGrabOffset = kyrmath::Vec3(g->mPos.x - gMouseWorld.x, 0.0f, g->mPos.z - gMouseWorld.z);
        g->SetState(CGroupBuyer::kHeld);
        PlaySound(kSoundTakeTo);
      }
      break;
    case 4:
      if (CStation* s = StationAt(mPick.target)) ClickStation(*this, *s, mPick.target, mPick.category);
      break;
    case 8: ClickTV(); break;
    case 9:
      if (pCoffeePot->TakeItem()) PlaySound(kSoundTakeTo);
      break;
    case 10:
      if (pLeaflets->TakeLeaflet()) PlaySound(kSoundTakeTo);
      break;
    case 16:
      if (CStation* s = StationAt(mPick.target); s && CanQueue() && s->StartForsage()) {
        gSeller->AddAction(Action(TASK_HELP_STATION, mPick.target, s->nHelpPoint));
        s->bTaskQueued = 1;
        PlaySound(kSoundClickPredmet);
      }
      break;
    default: break;
  }
}

namespace {

CGroupBuyer* FirstOccupant(const CManPlace& chair) {
  for (CGroupBuyer* g : chair.pSeat)
    if (g) return g;
  return nullptr;
}

void ClearMoods(const std::vector<CGroupBuyer*>& groups) {
  for (CGroupBuyer* g : groups) g->ClearNeighbourMood();
}

// Seated on a chair: the pair on a two-seat chair keep each other company.
void SitDown(CManPlace& chair, CGroupBuyer& g) {
  CGroupBuyer::ApplyNeighbourMood(chair.pSeat[0], chair.pSeat[1]);
  PlaySound(kSoundTakeFrom);
  if (chair.nPlaceCount < 2) {
    g.SetState(CGroupBuyer::kSit);
    return;
  }
  for (int seat = 0; seat < 2; ++seat) {
    CGroupBuyer* other = chair.pSeat[1 - seat];
    if (CGroupBuyer* occupant = chair.pSeat[seat]) {
      occupant->pNeighbour = other;
      if (occupant == &g) g.SetState(other ? CGroupBuyer::kTalk : CGroupBuyer::kSit);
      else
        occupant->nNextPose = CGroupBuyer::kTalk;
      occupant->ApplyNeighbourHearts();
      occupant->ClearNeighbourMood();
    }
  }
}

}  // namespace

// The tutorials that follow a customer onto a chair.
void CLevel::ShowSeatHints(const CGroupBuyer& g) {
  IHintService* hints = HintService();
  if (!hints) return;
  if (nSeatedByDrag > 1 && gCurrentPlayer.mTalentOwned[kTalentComboSpeedwalk1] && nLevel == 4)
    hints->ShowHint(kHintBuyerSitCombo);
  if (nLevel > 2) hints->ShowHint(kHintIdenticalSit);
  if (g.ID_type == kBuyerTypeBiW) hints->ShowHintAt(kHintBuyerSitRich, g.mPos.x, g.mPos.y, g.mPos.z - 3.0f);
  if (g.ID_type == kBuyerTypeSxM) hints->ShowHint(kHintBuyerSitNig);
  hints->ShowLevelHint(kLevelHintBuyerSit);
  hints->ShowLevelHintAt(kLevelHintBuyerZakaz, g.vMarker.x + 0.65f, g.vMarker.y, g.vMarker.z - 0.65f);
  if (gCurrentPlayer.HasUpgrade(kUpgradeReklama))
    hints->ShowHintAt(kHintReklama, pLeaflets->mPos.x + 1.0f, pLeaflets->mPos.y, pLeaflets->mPos.z);
}

void CLevel::DragHeldGroup(bool leftClick, bool rightClick) {
  CGroupBuyer* g = GroupById(nHeldGroup);
  if (!g) {
    nHeldGroup = -1;
    return;
  }
  const bool leaving = g->nState == CGroupBuyer::kLeaveAngry;
  CManPlace* chosen = nullptr;
  if (!leaving) {
    for (CManPlace* chair : vChairs) chair->bHighlight = 0;
    for (CManPlace* chair : vChairs)
      if (chair->HitTestGroup(g) && (!chosen || chair->vSeat[0].y > chosen->vSeat[0].y)) chosen = chair;
    for (CManPlace* chair : vChairs) chair->bHighlight = chair == chosen;
    // The mood a neighbour would give shows before the drop, on both of them.
    CGroupBuyer* neighbour = chosen ? FirstOccupant(*chosen) : nullptr;
    for (CManPlace* chair : vChairs)
      if (chair != chosen)
        for (CGroupBuyer* other : chair->pSeat)
          if (other) other->ClearNeighbourMood();
    if (neighbour) {
      CGroupBuyer::ApplyNeighbourMood(g, neighbour);
      // The first preview of a pairing sheds a ring of the mood it promises.
      if (!g->bMoodPreview)
        for (CGroupBuyer* member : {g, neighbour})
          if (member->nMoodDir != 0 && member->ID >= 0) {
            if (vMoodRing.size() <= static_cast<size_t>(member->ID)) vMoodRing.resize(member->ID + 1u, 0.0f);
            vMoodRing[static_cast<size_t>(member->ID)] += 0.5f;
          }
      g->bMoodPreview = neighbour->bMoodPreview = 1;
    } else {
      g->ClearNeighbourMood();
    }
  }
  if (!leftClick && !rightClick) return;
  // The queue place is read before the seat is taken: taking it gives the group the chair's place id.
  const int queueIndex = g->nPlaceKind == CManPlace::kQueue && g->nPlaceId >= 0 && g->nPlaceId < 3 ? g->nPlaceId : -1;
  CManPlace* queuePlace = queueIndex >= 0 ? vQueuePlaces[queueIndex] : nullptr;
  if (leftClick && chosen && !leaving && chosen->TakeSeatAt(g, queuePlace, true)) {
    if (g->ID_type == kBuyerTypeBiW && std::find(gRichSeated.begin(), gRichSeated.end(), g) == gRichSeated.end())
      gRichSeated.push_back(g);
    if (queueIndex >= 0) objKovrik[queueIndex].nState = CKovrik::kDirty;
    SitDown(*chosen, *g);
    g->fMeltTimer = 0.0f;
    const int order[2] = {kThinkOrder, -1};
    g->mBubble.Set(order, 0.0f, 0.0f);
    ++nSeatedByDrag;
    ShowSeatHints(*g);
  } else if (!leaving) {
    g->SetState(CGroupBuyer::kQueue);
    g->mAnimal.SetState(0);
    PlaySound(kSoundTakeFrom);
    if (queuePlace) g->SetPosition(&queuePlace->vSeat[0]);
  }
  ClearMoods(vGroupsInSalon);
  nHeldGroup = -1;
}
