// What the heroine does when she reaches the end of a walk: hands goods over, takes a pet, places it on a
// station, takes the money, helps at a station, or opens the station minigame the task leads to. With the
// skip-minigames talisman running, or when a minigame window does not open, those tasks pay at once.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/HintIds.h"
#include "base/MinigameIds.h"
#include "base/PlayGlobals.h"
#include "base/SellerAction.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "base/TalentIds.h"
#include "characters/GroupBuyer.h"
#include "characters/MiskaStation.h"
#include "characters/Seller.h"
#include "characters/Station.h"
#include "characters/StationMoika.h"
#include "core/Log.h"
#include "sound/Sound.h"

#include <cstdio>

namespace {

constexpr const char* kSource = "Source\\Level";
constexpr int kPickupGoods = 1;  // the goods shelf's waypoint

void PlaySound(int index) {
  if (kyrsound::CSound* s = gSounds[index]) {
    s->Stop(0.0f);
    s->Play(0, 0.0f);
  }
}

int Talent(int talent, int bonus) { return gCurrentPlayer.mTalentOwned[talent] ? bonus : 0; }

// The money text and the coins flying to the counter from the floor point (x, z); the customer of
// buyerType is pleased and a paw-OK thought shows at pawOk.
void PayOut(CLevel& level, int money, float x, float z, float lifetime, int buyerType,
            const kyrmath::Vec3& pawOk) {
  if (IHudService* hud = HudService()) {
    char text[32];
    std::snprintf(text, sizeof text, "+%d$", money);
    hud->AddMoneyText(text, x, z, lifetime, 0);
    hud->AddFlyingCoins(money, x, z, true, 1.4f);
  }
  if (buyerType >= 0 && buyerType < 10) PlaySound(kSoundTypeYes + buyerType);
  level.StartPawOk(&pawOk);
}

bool IsLeaving(const CGroupBuyer* g) {
  return g->nState == CGroupBuyer::kLeaveAngry || g->nState == CGroupBuyer::kPay;
}

int HandHolding(int kind, int id) {
  for (int h = 0; h < 2; ++h)
    if (gSeller->mHand[h].kind == kind && gSeller->mHand[h].id == id) return h;
  return -1;
}

// The item of the action planned last (on arrival already the next one) was fetched for nothing.
void DropPlannedItem() {
  const int h = HandHolding(gSeller->mAction.itemKind, gSeller->mAction.itemId);
  if (h >= 0) gSeller->ClearHand(h);
}

}  // namespace

const int CLevel::kGoodsPrice[kGoodsCount] = {20, 30, 25, 35, 40, 50, 60, 70, 65, 75, 45, 55, 15, 15, 15};

CGroupBuyer* CLevel::GroupById(int id) const {
  return id >= 0 && id < static_cast<int>(vGroups.size()) ? vGroups[id] : nullptr;
}

CStation* CLevel::StationAt(int index) const {
  return index >= 0 && index < static_cast<int>(vStations.size()) ? vStations[index] : nullptr;
}

// The skip talisman pays the comb, the dryer and the styling at once and serves the coffee at once; find
// the goods and the price tags open already solved, and the leaflet is played as ever.
bool CLevel::OpenMinigame(int kind, int buyerType, int param) {
  const bool skipped =
      kind == kMinigameDryer || kind == kMinigameComb || kind == kMinigameStyle || kind == kMinigameCoffee;
  if (gSkipMinigames && skipped) return false;
  IMinigameService* windows = MinigameService();
  if (!windows || !windows->Show(kind, buyerType, param)) return false;
  StartMinigame(kind);
  return true;
}

namespace {

void GiveGoods(CLevel& level, CGroupBuyer* c) {
  if (!c || !c->IsSeated() || c->mBubble.nKind != kThinkGoods) {
    DropPlannedItem();
    return;
  }
  const int goods = c->mBubble.nIcon;
  const int h = HandHolding(TASK_TAKE_GOODS, goods);
  if (h < 0 || goods < 0 || goods >= CLevel::kGoodsCount) return;  // the wrong goods give nothing
  c->bGoodsOrdered = 0;
  c->nBill += CLevel::kGoodsPrice[goods];
  ++level.nGoodsSold[goods];
  ++level.nGoodsSoldTotal;
  gSeller->ClearHand(h);
  const kyrmath::Vec3 at = c->mBubble.mPos;
  c->mBubble.Reset();
  c->fMeltTimer = 0.0f;
  level.ComboStep(TASK_TAKE_GOODS, &at);
  PlaySound(kSoundTakeFrom);
}

void ServeWithoutPet(CStation* s) {
  if (s->StartClear() || s->ApplyFinish()) {
    gSellerFree = 0;  // the station lets her go when it is done
    return;
  }
  if (s->ID_procedure == CStation::kWash && static_cast<CStationMoika*>(s)->RefillShampoo()) {
    const int h = HandHolding(TASK_TAKE_SHAMPOO, 0);
    if (h >= 0) gSeller->ClearHand(h);
    return;
  }
  if (s->ID_procedure != CStation::kBowl) return;
  const int h = HandHolding(s->bubbleWish.nKind, s->bubbleWish.nIcon);
  if (h < 0) {
    DropPlannedItem();
    return;
  }
  s->bubbleWish.Reset();
  gSeller->ClearHand(h);
  PlaySound(kSoundMiska);
}

void PutOnStation(CLevel& level, CStation* s) {
  if (!s) return;
  CGroupBuyer* pet = gSeller->pGroup;
  if (!pet) {
    ServeWithoutPet(s);
    return;
  }
  int unused = -1;
  if (!s->PlaceAnimal(&unused, pet)) {
    kyrcore::Report(kSource, __LINE__, "ITEM_STATION Can't place animal", kyrcore::LogLevel::Warning);
    return;
  }
  PlaySound(kSoundTakeFrom);
  --level.nKindCounter[s->ID_procedure];
  if (s->nWorkersNeeded > 0) level.qWaitWorkers.push_back(s->nIndex);
  pet->mBubble.Reset();
  ++pet->nWishDone;
  pet->Update(0.0f, nullptr);
  gSeller->pGroup = nullptr;
}

void TakeAnimal(CLevel& level, CGroupBuyer* c) {
  if (c && c->ID >= 0 && !IsLeaving(c) && c->IsSeated() && c->mAnimal.bWithOwner && !gSeller->pGroup) {
    PlaySound(kSoundTakeTo);
    c->bMelting = 0;
    c->mAnimal.LeaveOwner();
    gSeller->TakeGroup(c);
    level.ComboStep(TASK_TAKE_ANIMAL, &c->mBubble.mPos);
    c->AddHearts(2);
    return;
  }
  // The customer is gone: the station walk that followed is dropped and the station is free again.
  if (gSeller->mActions.empty()) {
    kyrcore::Report(kSource, __LINE__, "Task empty");
    return;
  }
  if (CStation* s = level.StationAt(gSeller->mActions.front().target)) {
    --level.nKindCounter[s->ID_procedure];
    s->bTaskQueued = 0;
  }
  gSeller->RemoveAction(gSeller->mActions.begin());
}

void TakeMoney(CLevel& level, CGroupBuyer* c) {
  if (!c || c->ID < 0 || c->nState == CGroupBuyer::kLeaveAngry) return;
  level.ComboStep(TASK_TAKE_MONEY, &c->mBubble.mPos);
  c->mBubble.Reset();
  c->SetState(CGroupBuyer::kPay);
  if (IHintService* hints = HintService()) hints->ShowLevelHint(kLevelHintStartBuyerMoney);
}

// The goods go on the heroine's list at once and are paid now.
void QueueGoods(CLevel& level, CGroupBuyer* c, int goods) {
  SSellerAction a;
  a.itemKind = TASK_TAKE_GOODS;
  a.itemId = goods;
  a.task = TASK_GIVE_GOODS;
  a.target = c->ID;
  a.pickPoint = kPickupGoods;
  a.destPoint = c->nPathPoint;
  gSeller->AddActionUrgent(a);
  c->bGoodsOrdered = 1;
  PayOut(level, CLevel::kGoodsPrice[goods], c->mPos.x, c->mPos.z, 1.5f, c->ID_type, c->mBubble.mPos);
}

void GoodsOrder(CLevel& level, CGroupBuyer* c) {
  if (!c || !c->IsSeated() || c->mBubble.nKind != kThinkGoods) return;
  c->fMeltTimer = 0.0f;
  level.nMinigameGroup = c->ID;
  const int goods = c->mBubble.nIcon;
  const bool bag = goods == kThinkGoodsBag;
  if (level.OpenMinigame(bag ? kMinigamePrice : kMinigameGoods, c->ID_type, goods)) {
    c->mBubble.Select(true);
    c->mBubble.bPaused = 1;
    return;
  }
  level.nMinigameGroup = -1;
  const int item = bag ? level.nTopGoods : goods;
  if (item < 0 || item >= CLevel::kGoodsCount) return;  // no goods on sale to stand in for the bag
  c->mBubble.nIcon = item;
  QueueGoods(level, c, item);
}

// The dryer (icon 0) or the comb (icon 1) at a station that waits for it.
void FinishStyle(CLevel& level, CStation* s) {
  if (!s || s->bubbleWish.nKind != kThinkStationNeed || !s->pGroup) return;
  const int icon = s->bubbleWish.nIcon;
  if ((icon != 0 && icon != 1) || !s->ApplyFinish()) return;
  CGroupBuyer* owner = s->pGroup;
  level.nMinigameGroup = owner->ID;
  level.nMinigameStation = s->nIndex;
  s->bFinishReady = 0;  // waits for the minigame's result
  if (level.OpenMinigame(icon == 0 ? kMinigameDryer : kMinigameComb, owner->ID_type, PricheskaCount)) return;
  level.nMinigameGroup = level.nMinigameStation = -1;
  s->bFinishReady = 1;
  const int money = (icon == 0 ? 15 : 20) + Talent(kTalentRascheskaFen, 5);
  owner->nBill += money;
  const kyrmath::Vec3 clock(s->mPos.x + s->dClock.x, s->mPos.y + 0.032f, s->mPos.z + s->dClock.y);
  PayOut(level, money, s->vPetPoint.x, s->vPetPoint.z, 2.5f, owner->ID_type, clock);
  s->FinishService();
}

void PutOnStyleStation(CLevel& level, CStation* s) {
  if (!s) return;
  level.nMinigameGroup = -1;
  level.nMinigameStation = s->nIndex;
  CGroupBuyer* pet = gSeller->pGroup;
  const bool styling = pet && level.OpenMinigame(kMinigameStyle, pet->ID_type, -1);
  if (!styling) level.nMinigameStation = -1;
  gSeller->SetMode(CSeller::kModeBusy);
  PutOnStation(level, s);
  // Without the styling window (skipped, or it did not open) Lena styles the pet at once for the
  // fixed price, paid only once she is at work on it.
  if (!pet || styling || s->pGroup != pet || s->nWorkersNeeded > 0 || !s->StartWork()) return;
  level.mLena.SetState(CLena::kWork);
  s->nPrice = 25 + Talent(kTalentStyle, 5);
  PayOut(level, s->nPrice, s->mPos.x, s->mPos.z, 2.5f, pet->ID_type, s->mPos);
}

void HelpStation(CStation* s) {
  if (!s) return;
  gSeller->nHelpStation = s->nIndex;
  gSeller->animWork.Start(&gSeller->mAnimState, 0);
  s->bTaskQueued = 0;
  if (IHintService* hints = HintService())
    hints->ShowLevelHintAt(kLevelHintStartForsage, s->mPos.x, s->mPos.y, s->mPos.z);
  PlaySound(kSoundVaruvHelp);
}

void TakeOrder(CLevel& level, CGroupBuyer* c) {
  if (!c || !c->IsSeated() || c->mBubble.nKind != kThinkOrder) return;
  level.ComboStep(TASK_TAKE_ORDER, &c->mBubble.mPos);
  c->mBubble.Reset();
  c->SetState(CGroupBuyer::kRead);
  c->fMeltTimer = 0.0f;
  if (IHintService* hints = HintService()) hints->ShowLevelHint(kLevelHintStartBuyerZakaz);
}

// The doctor is back at work when a pet waits on his table, else he stands by.
void WakeDoctor(CLevel& level) {
  CDoctor& doctor = level.mDoctor;
  doctor.SetState(level.mStationVet.pGroup ? CDoctor::kWork : CDoctor::kStay);
  doctor.fEnergy = doctor.fEnergyMax;
  doctor.fEnergyRatio = 1.0f;
  level.mStationVet.bubbleWish.Deselect();
  if (IHintService* hints = HintService()) hints->ShowHint(kHintDoctorAwake);
}

}  // namespace

void CLevel::ExecuteSellerTask(float dt) {
  gSeller->Update(dt);
  if (!gSellerFree) return;
  const int task = gSeller->nTask;
  const bool minigameTask =
      task == TASK_GOODS_ORDER || task == TASK_FINISH_STYLE || task == TASK_PUT_ON_STYLE_STATION;
  // A minigame task waits while the player's hands are busy with a customer, a cup or a leaflet.
  const bool handsBusy = nHeldGroup >= 0 || CupInHand() || LeafletInHand();
  if (nMinigame >= 0 || (minigameTask && handsBusy) || gSeller->nMode != CSeller::kModeWalk) return;
  const int target = gSeller->nTarget;
  switch (task) {
    case TASK_GIVE_GOODS: GiveGoods(*this, GroupById(target)); break;
    case TASK_TAKE_GOODS:
    case TASK_TAKE_SHAMPOO:
      gSeller->TakeInHand(task, target);
      PlaySound(kSoundTakeTo);
      break;
    case TASK_PUT_ON_STATION: PutOnStation(*this, StationAt(target)); break;
    case TASK_TAKE_ANIMAL: TakeAnimal(*this, GroupById(target)); break;
    case TASK_TAKE_MONEY: TakeMoney(*this, GroupById(target)); break;
    case TASK_GOODS_ORDER: GoodsOrder(*this, GroupById(target)); break;
    case TASK_FINISH_STYLE: FinishStyle(*this, StationAt(target)); break;
    case TASK_PUT_ON_STYLE_STATION: PutOnStyleStation(*this, StationAt(target)); break;
    case TASK_HELP_STATION: HelpStation(StationAt(target)); break;
    case TASK_TAKE_ORDER: TakeOrder(*this, GroupById(target)); break;
    case TASK_WAKE_DOCTOR: WakeDoctor(*this); break;
    default: break;
  }
  if (task == -1) return;
  gSeller->nTask = gSeller->nTarget = -1;
  gSeller->StartNextAction();
  if (gSellerFree) gSeller->Update(0.0f);
}

namespace {

// The customer who asked still wants goods: the heroine brings the goods found or chosen, and they are
// paid now. Otherwise the wish bubble lets go and its clock runs on.
void SellFromMinigame(CLevel& level, CGroupBuyer* c, int goods) {
  if (!c) return;
  const bool wants = c->IsSeated() && c->mBubble.nKind == kThinkGoods;
  if (wants && goods >= 0 && goods < CLevel::kGoodsCount) {
    c->mBubble.nIcon = goods;
    QueueGoods(level, c, goods);
    return;
  }
  c->mBubble.Deselect();
  c->mBubble.bPaused = 0;
}

// The dryer or the comb: the coins go on the bill, and the pet goes back to its owner.
void PayFinishingTouch(CLevel& level, CGroupBuyer* owner, CStation* s, int money) {
  if (!owner || !s) return;
  owner->nBill += money;
  owner->nLastPrice += money;
  s->bFinishReady = 1;
  const kyrmath::Vec3 clock(s->mPos.x + s->dClock.x, s->mPos.y + 0.032f, s->mPos.z + s->dClock.y);
  PayOut(level, money, s->vPetPoint.x, s->vPetPoint.z, 2.5f, owner->ID_type, clock);
  s->FinishService();
}

// The styling's coins are the station's price; Lena starts on the pet.
void PayStyling(CLevel& level, CStation* s, int money) {
  if (!s) return;
  s->nPrice = money;
  const int buyerType = s->pGroup ? s->pGroup->ID_type : -1;
  PayOut(level, money, s->mPos.x, s->mPos.z, 1.2f, buyerType, s->mPos);
  if (s->StartWork()) level.mLena.SetState(CLena::kWork);
}

}  // namespace

void CLevel::PayMinigame(int kind, const SMinigameOutcome& outcome) {
  CGroupBuyer* c = GroupById(nMinigameGroup);
  CStation* s = StationAt(nMinigameStation);
  switch (kind) {
    case kMinigameGoods:
      if (c) SellFromMinigame(*this, c, outcome.nValue == 1 ? c->mBubble.nIcon : -1);
      break;
    case kMinigamePrice: SellFromMinigame(*this, c, outcome.nValue); break;
    case kMinigameDryer:
    case kMinigameComb:
      if (c) PayFinishingTouch(*this, c, s, outcome.nMoney);
      break;
    case kMinigameStyle: PayStyling(*this, s, outcome.nMoney); break;
    case kMinigameCoffee:
      if (c) DrinkCoffee(*c, std::max(outcome.nValue, 0) + 1);
      break;
    case kMinigameLeaflet:
      if (c && outcome.nValue >= 0) c->AddWish(outcome.nValue);
      break;
    default: break;
  }
}
