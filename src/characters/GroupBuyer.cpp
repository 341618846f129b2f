/*
 * Runs a customer's visit from the queue to the exit. Update moves the customer along its
 * trajectory, then times the menu reading, melts hearts, advances the bubble and lets UpdateVisit
 * choose what comes next: procedure wishes first, then goods, then the bill. A state change goes
 * through SetState, which runs EnterState's entry actions before it starts the animation and
 * stores the new state, so the pet, the pick rectangle and the leave timer change with it. Rich
 * customers also share gRichSeated: ShowGoodsWish can put one back in, and showing the bill or
 * leaving angry takes it out.
 */
#include "characters/GroupBuyer.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/HintIds.h"
#include "base/PlayGlobals.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "base/Trophies.h"
#include "characters/BuyerType.h"
#include "characters/GroupComing.h"
#include "characters/GroupType.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "game/TriangleObject3D.h"
#include "render/Mesh.h"
#include "scene/AnimItem.h"
#include "scene/LevelGlobals.h"
#include "scene/ObjAnim_Scenary.h"
#include "scene/ParticleManager.h"
#include "sound/Sound.h"

#include <algorithm>
#include <cstddef>

std::vector<CGroupBuyer*> gRichSeated;

namespace {

constexpr const char* kSource = "Source\\GroupBuyer";

void Replay(int sound) {
  if (kyrsound::CSound* s = gSounds[sound]) {
    s->Stop(0.0f);
    s->Play(1, 0.0f);
  }
}

float LevelTime() {
  ILevelService* level = LevelService();
  return level ? level->GetTimeGame() : 0.0f;
}

// Hearts lost and gained burst from the heart row.

void EmitHeart(int effect, float x, float z) {
  CParticleEffect& burst = gParticleManager[effect];
  if (!burst.pSystem) return;
  burst.vEmitPos.x = x;
  burst.vEmitPos.z = z;
  burst.bActive = 1;
  burst.Spawn();
}

bool IsOneOf(int value, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ID and ID_type go to -1, which Init refuses, so an info block that was not filled in cannot
// start a visit.
void SGroupBuyerInfo::Clear() {
  SGroupMemberInfo::Clear();
  animalInfo.Clear();
  ID = ID_type = -1;
  pEntry = nullptr;
  nGoodsTier = 10;
}

CGroupBuyer::CGroupBuyer() : pClick(std::make_unique<kyrgame::CTriangleObject3D>(gCore)) {
  CGroupBuyer::Reset();
  vWishes.assign(3, -1);
}

CGroupBuyer::~CGroupBuyer() { CGroupBuyer::Reset(); }

void CGroupBuyer::Release() {
  Reset();
  pClick->GetMesh().Release();
}

void CGroupBuyer::Reset() {
  CGroupMember::Reset();
  bGoodsOrdered = 0;
  bMeltingSaved = 0;
  bReadingMenu = 1;
  fReadTimer = 0.0f;
  fReadTime = 2.0f;
  bRichWaiting = 0;
  fMeltTimer = 0.0f;
  nLastPrice = 0;
  bLastHeart = 0;
  bMoodPreview = 0;
  nMoodHearts = 0;
  pNeighbour = nullptr;
  bMirrored = 0;
  fStateTime = 0.0f;
  nNextPose = -1;
  ID = ID_type = -1;
  nHearts = nHeartMax = 0;
  nWishCount = nWishDone = 0;
  mBubble.Reset();
  nGoodsKind = nGoodsItem = -1;
  mAnimal.Reset();
  bBillShown = 0;
  nBill = 0;
  bResumeWish = 0;
  fSavedWishTime = 0.0f;
  bMelting = 1;
}

// Fails on a null info as well as on one of another type, since the dynamic_cast gives null for
// both. ID and ID_type are checked before anything is stored, because ID_type indexes gBuyerTypes.
// The base Init must come before the pet and melt settings, which read ptrType.
bool CGroupBuyer::Init(const SInitInfoPosition* info) {
  const auto* buyer = dynamic_cast<const SGroupBuyerInfo*>(info);
  if (!buyer) {
    kyrcore::Report(kSource, __LINE__, "Null parameter pointer");
    return false;
  }
  if (buyer->ID_type < 0 || buyer->ID_type >= kBuyerTypeCount) {
    kyrcore::Report(kSource, __LINE__, "Wrong ID_type");
    return false;
  }
  if (buyer->ID < 0) {
    kyrcore::Report(kSource, __LINE__, "Wrong ID");
    return false;
  }
  ID = buyer->ID;
  ID_type = buyer->ID_type;
  pEntry = buyer->pEntry;
  const SBuyerType& type = gBuyerTypes[ID_type];
  // The arrival entry's count is used only when the entry has special wishes; otherwise the type's
  // count holds. At least one wish is kept, and vWishes grows to match because NextWish indexes it
  // up to nWishCount.
  nWishCount = pEntry && pEntry->SpecialWish ? pEntry->WishCount : type.WishCount;
  nWishCount = std::max(nWishCount, 1);
  if (static_cast<int>(vWishes.size()) < nWishCount) vWishes.resize(nWishCount, -1);
  nHeartMax = type.HeartMax;
  nHearts = type.HeartStart;
  // Capped by the row length so that goods stay within reach: a tier of 10 with a row of 8 halves
  // gives a threshold of 8.
  nGoodsThreshold = std::min(buyer->nGoodsTier, nHeartMax);
  nGoodsKind = 1;
  nGoodsItem = type.ChooseGoods();
  if (!CGroupMember::Init(info)) {
    kyrcore::Report(kSource, __LINE__, "Init base class");
    return false;
  }
  // A copy, because the info passed in is const and the pet still needs its owner, the shared
  // group type and the food wishes of this buyer type.
  SGroupAnimalInfo pet = buyer->animalInfo;
  pet.pGroup = this;
  pet.ptrType = ptrType;
  pet.nFoodServings = type.foodServings;
  for (int i = 0; i < 3; ++i) pet.bFoodWish[i] = type.foodWish[i];
  if (!mAnimal.Init(&pet)) {
    kyrcore::Report(kSource, __LINE__, "Init animal");
    return false;
  }
  nMoodDir = 0;
  fMeltTimer = 0.0f;
  fMeltPeriod = SpeedMelt * ptrType->fMeltFactor;
  mJump.Reset();
  if (ptrType->pClickBuyer) pClick->GetMesh() = *ptrType->pClickBuyer;
  return true;
}

void CGroupBuyer::SetPosition(const kyrmath::Vec3* p) {
  CGroupMember::SetPosition(p);
  if (nPlaceKind == 3) vMarker.x += bMirrored ? -0.15f : 0.35f;
  if (mAnimal.bWithOwner) {
    const kyrmath::Vec3 pet(p->x, p->y + 0.016f, p->z);
    mAnimal.SetPosition(&pet);
  }
  mBubble.SetPosition(&vMarker);
  // The heart row is centred over the customer whatever its length.
  static constexpr float kRowShift[6] = {0.4f, 0.4f, 0.4f, 0.2f, 0.1f, -0.15f};
  // Whole hearts in a full row, held to 0..5 to stay inside the table: nHeartMax 10 gives 5 and a
  // shift of -0.15, nHeartMax 6 gives 3 and 0.2.
  const int hearts = std::max(0, std::min(nHeartMax / 2, 5));
  vHeartsPos = kyrmath::Vec3(vMarker.x + kRowShift[hearts], vMarker.y, vMarker.z - 0.9f);
  pClick->SetPosition(*p);
}

bool CGroupBuyer::IsMeltBlinkOn() const {
  // The half heart about to melt blinks through its last seven seconds, every 0.35 s.
  const int steps = static_cast<int>((fMeltPeriod - fMeltTimer) * 2.857143f);
  // The factor is 1 / 0.35, so steps counts the slices left. With 1 s left it is 2, even, and the
  // row is drawn plain; with 0.5 s left it is 1, odd, and the half heart is drawn as going.
  return bMelting && steps >= 0 && steps < 20 && steps % 2 == 1;
}

bool CGroupBuyer::IsSeated() const { return IsOneOf(nState, {kSit, kPlay, kDrink, kTalk, kRead}); }

bool CGroupBuyer::LeaveSeatedList() {
  if (ID_type != kBuyerTypeBiW) return false;
  const auto it = std::find(gRichSeated.begin(), gRichSeated.end(), this);
  if (it == gRichSeated.end()) return false;
  gRichSeated.erase(it);
  return true;
}

// The melt timer restarts even when the pet was already home, so the owner gets a full period
// before the next half heart goes.
bool CGroupBuyer::ReturnAnimal() {
  const bool returned = mAnimal.ReturnToOwner();
  fMeltTimer = 0.0f;
  return returned;
}

void CGroupBuyer::RenderShadow() {
  if (!ptrType) return;
  const int state = nState >= 0 && nState <= 9 ? nState : -1;
  ptrType->RenderBuyerShadow(&mPos, state, bMirrored != 0);
  if (mAnimal.bWithOwner || mAnimal.nState == CGroupAnimal::kEat) mAnimal.RenderShadow();
}

void CGroupBuyer::TakePose(bool seated) {
  fMarkerOffset = seated ? ptrType->fSitMarker : ptrType->fStandMarker;
  dRect = seated ? ptrType->rSit : ptrType->rStand;
  SetPosition(&mPos);
}

// Coming from one of the listed poses, the marker and pick rectangle are already the seated ones
// and are left alone. The pose to follow is drawn here, about two times in three sitting and
// otherwise playing; SetState clears nNextPose before this runs, so the draw survives.
void CGroupBuyer::SitDown(int previous, std::initializer_list<int> keepPoseFrom) {
  if (!IsOneOf(previous, keepPoseFrom)) TakePose(true);
  if (mAnimal.bWithOwner && mAnimal.nState != kSit) mAnimal.SetState(kSit);
  nNextPose = kyrcore::Rand() % 3 != 0 ? kSit : kPlay;
}

// Restarting fStateTime matters: Update removes the customer a fixed time after this, 1 s when
// paying and 2.5 s when angry.
void CGroupBuyer::StandUpToLeave(int petState) {
  fStateTime = 0.0f;
  mAnimal.SetState(petState);
  fMarkerOffset = ptrType->fStandMarker;
  if (nPlaceKind == 3) {
    // Off the chair, in front of it.
    const kyrmath::Vec3 p(mPos.x, mPos.y, mPos.z - 2.0f);
    SetPosition(&p);
  }
}

// Once the level has ended SetState turns every request into kPay, so this also runs for customers
// who never finished; the early return keeps them out of the goal, the statistics and the
// trophies.
void CGroupBuyer::LeavePaying() {
  StandUpToLeave(kPay);
  if (gLevelEnded) return;
  // Clearing the low bit drops an odd half heart: 7 halves are passed as 6, and the goal below
  // gets 7 / 2 = 3 whole hearts.
  gBuyerTypes[ID_type].OnLeaveHappy(ID_type, LevelTime(), nHearts & ~1);
  if (IHudService* hud = HudService()) hud->AddGoalProgress(mPos.x, mPos.z + 2.0f, nHearts / 2, 1, -1);
  ILevelService* level = LevelService();
  const int heartsTarget = level ? level->GetGoalTarget(1) : 0;
  if (gHeartsEarned / 2 <= heartsTarget) AddTrophyProgress(kTrophyHearts);
  AddTrophyProgress(kTrophyCustomers);
}

// StandUpToLeave may move the customer off the chair, so the trajectory's start point is read
// after it.
void CGroupBuyer::LeaveAngry() {
  StandUpToLeave(kLeaveAngry);
  gBuyerTypes[ID_type].OnLeaveUnhappy(ID_type, LevelTime());
  const kyrmath::Vec3 from(mPos.x, mPos.y + 0.2f, mPos.z);
  mJump.Start(CTrajectory::kVanish, 2.6f, &from, nullptr, nullptr, nullptr);
  Replay(kSoundThinkDelete);
}

// Runs before nState changes, so previous is the state being left. The returned state may differ
// from the one asked for: kPlay becomes kSit while the pet is away, and kLeaveNow becomes
// kLeaveAngry. The caller must animate and store the returned one.
int CGroupBuyer::EnterState(int s) {
  const int previous = nState;
  switch (s) {
    case kQueue:
      nWishDone = 0;
      TakePose(false);
      mAnimal.SetState(0);
      break;
    case kHeld: mAnimal.SetState(1); break;
    case kSit: SitDown(previous, {kPlay, kDrink, kTalk}); break;
    case kLeaveAngry:
    case kLeaveNow:
      // A customer sent away at once keeps its place in the rich customers' list.
      if (s == kLeaveAngry) LeaveSeatedList();
      LeaveAngry();
      return kLeaveAngry;
    case kPay: LeavePaying(); break;
    case kPlay:
      if (!mAnimal.bWithOwner) return kSit;
      mAnimal.SetState(kPlay);
      nNextPose = kSit;
      break;
    case kDrink:
      if (mAnimal.bWithOwner && mAnimal.nState != kSit) mAnimal.SetState(kSit);
      break;
    case kTalk: SitDown(previous, {kSit, kDrink, kPlay}); break;
    case kRead: SitDown(previous, {kDrink, kPlay, kTalk}); break;
    default: break;
  }
  return s;
}

// -1 means no change, which lets UpdatePose pass on an unset nNextPose. Asking for the current
// state skips the entry actions but still restarts the animation and clears nNextPose. Callers
// that test nNextPose do so in the argument, before it is cleared here.
void CGroupBuyer::SetState(int state) {
  if (state == -1) return;
  if (gLevelEnded) state = kPay;
  nNextPose = -1;
  if (state != nState && ptrType) state = EnterState(state);
  if (ptrType) {
    if (CObjAnim_Scenary* anim = ptrType->BuyerAnim(state)) anim->Start(&mAnimState, 0);
  }
  nState = state;
}

void CGroupBuyer::SetHearts(int halves) {
  // Compared before clamping, so a gain asked for on a full row still restarts the melt timer.
  if (halves != nHearts) fMeltTimer = 0.0f;
  halves = std::max(0, std::min(halves, nHeartMax));
  if (halves < nHearts) {
    // One burst per heart touched, from the right end leftwards, 0.585 being the width of a whole
    // heart. From 6 halves to 3 the loop runs (3 - 1) / 2 + 1 = 2 times, starting at 4 * 0.2925 =
    // 1.17, the third heart.
    float x = vHeartsPos.x + static_cast<float>(nHearts - 2) * 0.2925f;
    for (int i = 0; i < (nHearts - halves - 1) / 2 + 1; ++i, x -= 0.585f)
      EmitHeart(PE_HEARTS_LOST, x, vHeartsPos.z);
  } else if (halves > nHearts) {
    float x = vHeartsPos.x + static_cast<float>(nHearts) * 0.2925f;
    for (int i = 0; i < (halves - nHearts - 1) / 2 + 1; ++i, x += 0.585f)
      EmitHeart(PE_HEARTS_GAINED, x, vHeartsPos.z);
  }
  nHearts = halves;
}

// Works out a forecast only: nMoodHearts and nMoodDir change while nHearts stays, until
// ApplyNeighbourHearts commits it. Both forecasts are first set to the current hearts, so a
// customer who is leaving, or a pair no rule matches, shows no change.
void CGroupBuyer::ApplyNeighbourMood(CGroupBuyer* a, CGroupBuyer* b) {
  if (!a || !b) return;
  for (CGroupBuyer* g : {a, b}) {
    g->nMoodHearts = g->nHearts;
    g->nMoodDir = 0;
  }
  if (IsOneOf(a->nState, {kLeaveAngry, kPay}) || IsOneOf(b->nState, {kLeaveAngry, kPay})) return;
  const int ta = a->ID_type, tb = b->ID_type;
  if (ta == tb) {
    // Two of a kind spoil each other's visit, but neither is driven out by it.
    for (CGroupBuyer* g : {a, b}) {
      // 6 halves become 4, while 2 become 1 instead of 0, since a customer with no hearts walks
      // out in Update.
      g->nMoodHearts = std::max(g->nHearts - 2, 1);
      g->nMoodDir = -1;
    }
    return;
  }
  // Counts from nHearts, not from an earlier forecast, so when several rules match one customer
  // the last replaces the others instead of adding up. With 7 of 10 halves, a gain of 4 stops at
  // 10.
  auto cheer = [](CGroupBuyer* g, int k) {
    g->nMoodHearts = std::min(g->nHearts + k, g->nHeartMax);
    g->nMoodDir = 1;
  };
  auto pair = [&](int x, int y) { return (ta == x && tb == y) || (ta == y && tb == x); };
  // The other of the two when one has type t, else null.
  auto other = [&](int t) { return ta == t ? b : tb == t ? a : nullptr; };
  // The first of the types, in the order given, that one of the two has.
  auto firstOf = [&](std::initializer_list<int> types) -> CGroupBuyer* {
    for (int t : types)
      if (ta == t || tb == t) return ta == t ? a : b;
    return nullptr;
  };
  if (pair(4, 7) || pair(8, 1)) {
    cheer(a, 2);
    cheer(b, 2);
  }
  // The gain can be one-sided or uneven. For types 0 and 4 only the 4 gains, 4 halves; for types 0
  // and 5 the 5 gains 4 here and the 0 gains 2 from a later rule.
  if (CGroupBuyer* g = other(0); g && IsOneOf(g->ID_type, {5, 4, 1, 2, 6})) cheer(g, 4);
  if (CGroupBuyer* g = other(6); g && IsOneOf(g->ID_type, {7, 0, 8, 9, 3})) cheer(g, 4);
  if (ta == 5 || tb == 5 || ta == 2 || tb == 2)
    if (CGroupBuyer* g = firstOf({0, 9, 3})) cheer(g, 2);
  if (ta == 3 || tb == 3 || ta == 9 || tb == 9)
    if (CGroupBuyer* g = firstOf({5, 6, 2})) cheer(g, 2);
}

void CGroupBuyer::ApplyNeighbourHearts() {
  if (bMoodPreview) SetHearts(nMoodHearts);
}

void CGroupBuyer::ClearNeighbourMood() {
  bMoodPreview = 0;
  nMoodHearts = 0;
  nMoodDir = 0;
  mBubble.EndSwap();
}

// Leaves a procedure already chosen as it is, so showing a wish again does not change it. The
// earlier wishes are passed along with their count i. On failure the slot stays negative.
bool CGroupBuyer::ChooseWish(int i) {
  if (vWishes[i] < 0) {
    vWishes[i] = pEntry ? pEntry->ChooseProcedure(vWishes.data(), i)
                        : gBuyerTypes[ID_type].ChooseProcedure(vWishes.data(), i);
    if (vWishes[i] < 0) kyrcore::Report(kSource, __LINE__, "Cant get buyer order");
  }
  return vWishes[i] >= 0;
}

// A skipped wish counts as done, so UpdateVisit can still reach the goods and the bill. With
// nothing left to show, the bubble is untouched.
void CGroupBuyer::NextWish(float timeout) {
  // A wish no procedure can be found for would be an empty bubble nobody can serve: it is skipped.
  while (nWishDone < nWishCount && !ChooseWish(nWishDone)) ++nWishDone;
  if (nWishDone >= nWishCount) return;
  const int kindIcon[2] = {kThinkProcedure, vWishes[nWishDone]};
  mBubble.Set(kindIcon, timeout, 0.0f);
  // An interrupted wish continues from its saved time instead of starting afresh. The flag is
  // cleared so that the next wish gets its full timeout.
  if (bResumeWish) {
    mBubble.fTimer = fSavedWishTime;
    ExtendThinkBubble(&mBubble, 45.0f);
    bResumeWish = 0;
  }
  Replay(kSoundThinkCreate);
}

// The bubble and vWishes must change together: the bubble is what the customer shows, and the list
// is what a later NextWish would show again.
void CGroupBuyer::ChangeWish(int procedure) {
  if (nWishDone >= nWishCount || mBubble.nKind != kThinkProcedure || procedure == mBubble.nIcon) return;
  const kyrmath::Vec3 from(mPos.x, mPos.y, 16.0f);
  mBubble.StartSwap(procedure, &from, false);
  vWishes[nWishDone] = procedure;
  ExtendThinkBubble(&mBubble, 45.0f);
}

void CGroupBuyer::InsertWish(int procedure) {
  // A goods wish on show gives way and comes again after the new procedure.
  if (mBubble.nKind == kThinkGoods) {
    nGoodsItem = mBubble.nIcon;
    mBubble.Reset();
    nGoodsKind = 1;
  }
  // Otherwise the bill would not come back after the new procedure: with bBillShown set,
  // UpdateVisit calls NextWish instead of showing it.
  bBillShown = 0;
  // The current wish's place; past the list (more wishes counted done than held) at its end.
  const std::size_t at = std::min(static_cast<std::size_t>(std::max(nWishDone, 0)), vWishes.size());
  // The wish now due moves one place back. With nWishDone 1, a list {4, 7} and procedure 5, the
  // list becomes {4, 5, 7} and 5 is shown at once.
  vWishes.insert(vWishes.begin() + static_cast<std::ptrdiff_t>(at), procedure);
  ++nWishCount;
  NextWish(ptrType->fWishTimeout);
}

// A selected bubble on show is left alone. Otherwise the bubble decides: a procedure on show is
// replaced, a customer still choosing has its first wish overwritten without raising nWishCount,
// and goods or a bill give way to an inserted wish.
void CGroupBuyer::AddWish(int procedure) {
  if ((mBubble.bVisible && mBubble.bSelected) || procedure < 0 || !ptrType) return;
  if (!mBubble.bVisible) {
    InsertWish(procedure);
  } else {
    const int kind = mBubble.nKind;
    if (kind == kThinkProcedure) ChangeWish(procedure);
    if (bReadingMenu || kind == kThinkOrder) {
      // Still choosing: the leaflet's procedure becomes the first wish.
      bReadingMenu = 0;
      vWishes[0] = procedure;
      NextWish(ptrType->fWishTimeout);
    } else if (kind != kThinkProcedure) {
      InsertWish(procedure);
    }
  }
  fMeltTimer = 0.0f;
  SetState(nNextPose == kTalk || nNextPose == kPlay ? nNextPose : kSit);
}

// The order of the steps matters. Reading holds up melting, the bubble and the visit; hearts are
// checked right after melting, so a customer who has just run out starts no new wish. The pet is
// updated even while its owner is jumping.
void CGroupBuyer::Update(float dt, const kyrmath::Vec3* held) {
  if (!bVisible || !bAlive || !ptrType) return;
  bool jumping = false;
  if (mJump.IsRunning()) {
    const bool running = mJump.Update(dt);
    // Done on the last step too, so the customer ends on the trajectory's final point.
    SetPosition(&mJump.vCurrent);
    // Popping in, the customer does nothing else; walking out, the visit winds down.
    jumping = running && mJump.nKind != CTrajectory::kVanish;
  }
  if (!jumping) {
    fStateTime += dt;
    if (nState == kDrink && nPlaceKind == 3 &&
        (mBubble.fDelay <= 0.0f || mBubble.fDelayElapsed >= mBubble.fDelay))
      SetState(bReadingMenu ? kRead : kSit);
    if (!UpdateReading(dt)) {
      UpdateMelting(dt);
      // Out of hearts: walk out, asked for once so that the exit plays through.
      if (nHearts < 1 && nState != kLeaveAngry && nState != kPay) SetState(kLeaveAngry);
      mBubble.Update(dt, held);
      if (nState == kHeld) {
        if (held) SetPositionXYZ(held->x, 43.0f, held->z);
      } else {
        UpdateVisit();
      }
    }
    UpdatePose(dt);
    if ((nState == kPay && fStateTime >= 1.0f) || (nState == kLeaveAngry && fStateTime >= 2.5f)) bAlive = 0;
  }
  mAnimal.Update(dt, held);
  bRichWaiting = ID_type == kBuyerTypeBiW && mBubble.bVisible && !mBubble.bSelected &&
                 IsOneOf(mBubble.nKind, {kThinkOrder, kThinkProcedure, kThinkGoods});
  IHintService* hints = HintService();
  if (nHearts >= nGoodsThreshold && hints)
    hints->ShowHintAt(kHintBantik, vMarker.x + 0.8f, vMarker.y, vMarker.z - 1.7f);
}

// True while the menu is being read, and also on the frame it ends; Update then skips melting and
// the visit. The melt timer is cleared at the end, so the first wish starts with a full period.
bool CGroupBuyer::UpdateReading(float dt) {
  if (!IsOneOf(nState, {kRead, kSit, kPlay, kTalk, kDrink}) || !bReadingMenu || mBubble.nKind != kThinkNone)
    return false;
  fReadTimer += dt;
  if (fReadTimer >= fReadTime) {
    bReadingMenu = 0;
    fMeltTimer = 0.0f;
    SetState(nNextPose == kTalk || nNextPose == kPlay ? nNextPose : kSit);
    NextWish(ptrType->fWishTimeout);
    if (IHintService* hints = HintService())
      hints->ShowLevelHintAt(kLevelHintBuyerProcedure, vMarker.x + 0.65f, vMarker.y, vMarker.z - 2.6f);
  }
  return true;
}

// Time stands still while melting is frozen or a hint is active, and in the listed states. The
// timer keeps its value meanwhile and goes on from there.
void CGroupBuyer::UpdateMelting(float dt) {
  if (gMeltFrozen) return;
  if (IHintService* hints = HintService(); hints && hints->IsActive()) return;
  if (nHearts <= 0 || !bMelting || IsOneOf(nState, {kHeld, kQueue, kPay, kLeaveAngry, kDrink})) return;
  bLastHeart = nHearts <= 1 ? 1 : 0;
  fMeltTimer += dt;
  // SetHearts zeroes the timer, so time past the period is dropped and at most one half heart goes
  // per frame, however long dt is.
  if (fMeltTimer >= fMeltPeriod) SetHearts(nHearts - 1);
}

void CGroupBuyer::ShowGoodsWish() {
  // Showing the bill took the rich customer out of the list; goods put it back, and the search
  // prevents a second entry.
  if (bBillShown && ID_type == kBuyerTypeBiW &&
      std::find(gRichSeated.begin(), gRichSeated.end(), this) == gRichSeated.end())
    gRichSeated.push_back(this);
  nGoodsItem = gBuyerTypes[ID_type].ChooseGoods();
  const int kindIcon[2] = {nGoodsKind, nGoodsItem};
  // Cleared even when there is nothing to buy. Otherwise UpdateVisit would come back here on each
  // frame and never get to the bill.
  nGoodsKind = nGoodsItem = -1;
  // Nothing this customer would buy is on sale: no goods wish, the visit goes on to the bill.
  if (kindIcon[1] < 0) return;
  mBubble.Set(kindIcon, ptrType->fGoodsTimeout, 0.0f);
  bBillShown = 0;
  if (IHintService* hints = HintService())
    hints->ShowHintAt(kHintBuyerTovar, vMarker.x + 0.5f, vMarker.y, vMarker.z - 1.2f);
  Replay(kSoundThinkCreate);
}

// Takes at most one new step per call, and holds back new wishes, goods and the bill while the pet
// is away.
void CGroupBuyer::UpdateVisit() {
  // Too unhappy to buy: the goods wish goes back and comes again with other goods.
  if (nHearts < nGoodsThreshold && !bResumeWish && !mBubble.bSelected && mBubble.nKind == kThinkGoods) {
    mBubble.Reset();
    nGoodsKind = 1;
    nGoodsItem = gBuyerTypes[ID_type].ChooseGoods();
  }
  const bool petHome = mAnimal.bWithOwner != 0;
  const bool idleBubble = mBubble.nKind == kThinkNone;
  // Goods may also replace a bill that is on show but not selected, when the hearts reach the
  // threshold late. ShowGoodsWish then clears bBillShown, so the bill returns after the goods.
  if (IsSeated() && (idleBubble || (mBubble.nKind == kThinkPayment && !mBubble.bSelected)) &&
      nHearts >= nGoodsThreshold && nGoodsKind != -1 && nWishDone >= nWishCount && petHome) {
    ShowGoodsWish();
    return;
  }
  if (nState == kDrink || !IsSeated() || mBubble.nKind != kThinkNone || !petHome) return;
  if (nWishDone < nWishCount || bBillShown) {
    if (!bReadingMenu) NextWish(ptrType->fWishTimeout);
  } else if (nBill > 0) {
    bBillShown = 1;
    const int kindIcon[2] = {kThinkPayment, ID};
    mBubble.Set(kindIcon, 0.0f, 0.0f);
    LeaveSeatedList();
    if (IHintService* hints = HintService())
      hints->ShowLevelHintAt(kLevelHintBuyerMoney, vMarker.x + 0.5f, vMarker.y, vMarker.z - 1.2f);
  } else {
    // Nothing left to wish for and nothing to pay: the customer leaves unhappy, unless the level
    // is over.
    SetState(gLevelEnded ? kPay : kLeaveAngry);
  }
}

// Lets the running loop finish before nNextPose is taken up. kPlay sets nNextPose to kSit, so
// playing lasts one loop before the customer sits again.
void CGroupBuyer::UpdatePose(float dt) {
  const int state = nState <= 9 ? nState : -1;
  const CObjAnim_Scenary* anim = ptrType->BuyerAnim(state);
  const CAnimationScenary* scenario = anim ? anim->pScenario : nullptr;
  const bool ended = ptrType->UpdateBuyerAnim(dt, state, &mAnimState);
  // Half the time the customer goes on sitting, half the time it plays. -1 is redrawn as well,
  // because SetState(kSit) while already sitting leaves it unset. A waiting kTalk or kPlay is
  // kept.
  if (ended && nState == kSit && (nNextPose == kSit || nNextPose == -1))
    nNextPose = kyrcore::Rand() % 2 == 1 ? kSit : kPlay;
  // Poses change only at the ends of a loop, never in the middle of a movement.
  if (!ended) {
    if (!scenario || scenario->items.empty()) return;
    const int first = scenario->items.front()->first;
    const int last = scenario->items.back()->last;
    if (mAnimState.frame != first && mAnimState.frame != last) return;
  }
  if (!IsOneOf(nState, {kSit, kTalk, kPlay})) return;
  // Talking may begin at the first or last frame of the loop, while the other poses wait for its
  // end.
  if (nNextPose == kTalk) {
    SetState(kTalk);
    return;
  }
  if (!ended) return;
  const int petState = mAnimal.nState;
  const bool petStill = petState >= 0 && petState < kAnimalStateCount && ptrType->vAnimalStatic[petState];
  if (!petStill) {
    SetState(nNextPose);
    return;
  }
  // A pet shown in a pose of its own: the customer waits for it to finish too.
  const CObjAnim_Scenary* petAnim = ptrType->AnimalAnim(petState);
  const CAnimationScenary* petScenario = petAnim ? petAnim->pScenario : nullptr;
  if (petScenario && !petScenario->items.empty() && mAnimal.mAnimState.frame == petScenario->items.back()->last)
    SetState(nNextPose);
}

void CGroupBuyer::Render() {
  if (!gShowThinkBubbles && mJump.IsRunning()) return;
  if (!ptrType) return;
  const int state = nState >= 0 && nState <= 9 ? nState : -1;
  ptrType->RenderBuyer(&mPos, state, &mAnimState, bMirrored != 0, mJump.fAlpha);
  if (mAnimal.bWithOwner) mAnimal.RenderModel();
  // Customers in the queue or leaving show neither bubble nor hearts; a held one shows its hearts
  // only.
  if (IsOneOf(nState, {kQueue, kLeaveAngry, kPay})) return;
  if (nState != kHeld) {
    const float melted = fMeltPeriod > 0.0f ? fMeltTimer / fMeltPeriod : 0.0f;
    if (IsSeated() && bReadingMenu && mBubble.nKind == kThinkNone) {
      mBubble.RenderQuestion(fReadTimer);
    } else if (!(bGoodsOrdered && mBubble.nKind == kThinkGoods)) {
      if (IsSeated() && ID_type == kBuyerTypeBiW && mBubble.nKind != kThinkPayment && !mBubble.bSelected)
        mBubble.RenderFirstCloud(bLastHeart != 0, melted);
      else
        mBubble.RenderBuyerCloud(bLastHeart != 0, melted);
    }
  }
  RenderHearts();
}

void CGroupBuyer::RenderHearts() {
  const bool goodsToCome = nGoodsKind != -1 || mBubble.nKind == kThinkGoods;
  // With no goods to come the mark is put past the end of the row, at 12 for a row of 10.
  const int bow = goodsToCome ? nGoodsThreshold : nHeartMax + 2;
  if (bMoodPreview) {
    DrawHeartsPair(&vHeartsPos, nHearts, nMoodHearts, nHeartMax, bow);
    return;
  }
  if (IsMeltBlinkOn()) DrawHeartsPair(&vHeartsPos, nHearts, nHearts - 1, nHeartMax, bow);
  else
    DrawHearts(&vHeartsPos, nHearts, nHeartMax, bow);
}

// At place kind 2 the pick mesh alone decides, without asking the pet. Elsewhere a pet at home is
// tried first and supplies its own depth; the owner's rectangle comes second.
bool CGroupBuyer::HitTest(const kyrmath::Vec3& point, float& depth) const {
  if (!bVisible) return false;
  if (nPlaceKind == 2 && ptrType && ptrType->pClickBuyer) return pClick->PickOrthoPointY(point, depth) == 1;
  if (mAnimal.bWithOwner && mAnimal.HitTest(point, depth)) return true;
  depth = mPos.y;
  return kyrmath::IsPointInRect(mRect, point.x, point.z);
}

bool CGroupBuyer::HitTestPoint(const kyrmath::Vec3& point) const {
  float depth = 0.0f;
  return HitTest(point, depth);
}
