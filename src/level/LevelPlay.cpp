// One frame of a level: the clock, the salon's objects in their fixed order, the worker girls sent to
// the stations that wait for them, the heroine's task, the customers, the player's mouse, and the end of
// the level once both goals are met. Also the drawing of the salon and the hosting of station minigames.
#include "level/Level.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/GameStates.h"
#include "base/HintIds.h"
#include "base/MinigameIds.h"
#include "base/PlayGlobals.h"
#include "base/PlayerInfo.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "base/Trophies.h"
#include "base/UpgradeIds.h"
#include "characters/BuyerType.h"
#include "characters/GroupBuyer.h"
#include "characters/ManPlace.h"
#include "characters/StationMoika.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/ScanCodes.h"
#include "game/MouseCursor.h"
#include "interface/GameInterface.h"
#include "interface/MinigameHintManager.h"
#include "scene/DarkFade.h"
#include "scene/LevelGlobals.h"
#include "scene/ParticleCatalogue.h"
#include "scene/ParticleManager.h"
#include "scene/Shop.h"
#include "sound/Sound.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kSource = "Source\\Level";
constexpr float kArrowFrames = 20.0f;

// The station minigames the developer opens by key, for no customer: the dryer and the comb need a pet
// type and are given a random one; the styling and the leaflet pick their own pet, the coffee plays
// without a voice.
struct SDeveloperMinigame {
  int key;
  int kind;
  bool randomPet;
};
constexpr SDeveloperMinigame kDeveloperMinigames[] = {{kyrcore::DIK_N, kMinigameDryer, true},
                                                      {kyrcore::DIK_M, kMinigameComb, true},
                                                      {kyrcore::DIK_B, kMinigameStyle, false},
                                                      {kyrcore::DIK_V, kMinigameCoffee, false},
                                                      {kyrcore::DIK_C, kMinigameLeaflet, false}};

enum ECursor { kCursorNone = 0, kCursorHeld = 6, kCursorLeaflet = 7, kCursorCup = 8 };

bool IsPlaying(const kyrsound::CSound* sound) { return sound && sound->IsState() == 0; }

void LoopSound(int index, float fadeIn) {
  kyrsound::CSound* sound = gSounds[index];
  if (sound && !IsPlaying(sound)) sound->PlayLoop(0, fadeIn);
}

void StopSound(int index) {
  if (kyrsound::CSound* sound = gSounds[index]) sound->Stop(0.0f);
}

bool TutorialHintOn() {
  const IHintService* hints = HintService();
  return hints && hints->IsActive();
}

bool HintIs(int id) {
  const IHintService* hints = HintService();
  return hints && hints->IsHint(id);
}

bool MinigameHintOn() { return gMinigameHintManager && gMinigameHintManager->IsActive(); }

void ShowHintAt(int id, const kyrmath::Vec3& p) {
  if (IHintService* hints = HintService()) hints->ShowHintAt(id, p.x, p.y, p.z);
}

bool IsSeatedState(int state) {
  return state == CGroupBuyer::kRead || state == CGroupBuyer::kSit || state == CGroupBuyer::kPlay ||
         state == CGroupBuyer::kTalk || state == CGroupBuyer::kDrink;
}

// A station the heroine is busy at (cleaning it, giving the finishing touch, helping) runs under any hint:
// she is never held by a hint, and a hint that waits for her next task would otherwise wait for ever.
bool HoldsHeroine(const CStation& s) {
  return s.state == CStation::kCleaning || s.state == CStation::kFinishing || s.bForsage;
}

void SetCursor(int shape) {
  if (gMouseCursor) gMouseCursor->SetTexture(shape);
}

bool KeyPressed(int key) { return gInputSys && gInputSys->IsKey(key, kyrcore::INPUT_PRESSED); }

}  // namespace

// Free objects run while no minigame hint is up and no tutorial hint holds the salon, or the hint on
// screen is the big-animal one or the object's own.
bool CLevel::IsFree(int ownHint) const {
  if (MinigameHintOn()) return false;
  return !TutorialHintOn() || HintIs(kHintBigAnimalStation) || (ownHint >= 0 && HintIs(ownHint));
}

int CLevel::Update(float dt) {
  gRemontRunning = 0;
  bListDirty = 0;
  const bool left = gInputSys && gInputSys->IsButton(0, kyrcore::INPUT_PRESSED);
  const bool right = gInputSys && gInputSys->IsButton(1, kyrcore::INPUT_PRESSED);
  if (gDeveloperMode) DeveloperKeys();
  nPrevState = nState;
  if (nState == 0) UpdatePlay(dt, left, right);
  if (gGameInterface && !effectEndLevel.bVisible) gGameInterface->Update(dt, gMouseCursor);
  UpdateEffects(dt);
  UpdateDemand();
  if (gRemontRunning) LoopSound(kSoundRepair, 0.0f);
  else
    StopSound(kSoundRepair);
  UpdateArrows(dt);
  UpdateCursor();
  if (bListDirty) RemoveDeadPopups();
  mRenderList.SortByDepth();
  if (nMinigame >= 0 && gMinigameHintManager) gMinigameHintManager->Update(dt, gMouseCursor);
  if (nMinigame < 0) CheckTrophies();
  return effectEndLevel.bVisible && effectEndLevel.nPhase == 3 ? 2 : 0;
}

// Steps of a frame of play, from the clock to the mood rings; the end sequence or a minigame hint on
// screen cut the frame short.
void CLevel::UpdatePlay(float dt, bool left, bool right) {
  const bool clockFree = !MinigameHintOn() && !TutorialHintOn();
  if (clockFree) UpdateClock(dt, false);
  if (GoalsReached() && (!gGameInterface || gGameInterface->IsIdle())) {
    EndLevel();
    return;
  }
  UpdateProps(dt);
  UpdateStations(dt);
  DispatchStaff();
  for (int i = 0; i < nWorkerCount && i < 3; ++i)
    if (pWorkers[i]) pWorkers[i]->Update(dt, nullptr);
  if (nStationCount[CStation::kStyle] > 0) mLena.Update(dt);
  ExecuteSellerTask(dt);
  UpdateHeartFlight(dt);
  if (gDeveloperMode) DeveloperMinigameKeys();
  UpdateMinigame(dt);
  if (MinigameHintOn()) return;
  UpdatePopups(dt);
  UpdateBlocking();
  UpdateGroups(dt);
  ProcessInput(left, right);
  UpdateMoodRings();
}

void CLevel::UpdateProps(float dt) {
  if (IsFree(-1)) {
    objReklama.UpdateRegrow(dt);
    for (CKovrik& rug : objKovrik)
      if (rug.bVisible) rug.Update(LevelSpeed * dt, nullptr);
  }
  if (mDoctor.GetState() == CDoctor::kSleep && nStationCount[CStation::kVet] > 0) {
    StopSound(kSoundDoktorOn);
    LoopSound(kSoundDoktorOff, 0.3f);
  }
  objTV.bSelected = 0;
  if (IsFree(kHintTV)) objTV.Update(dt, &gMouseWorld);
  ShowTVHint();
  if (IsFree(kHintCoffee)) objCoffeePot.Update(dt, &gMouseWorld);
  if (objCoffeePot.bReady && !objCoffeePot.bTaken && !vGroupsInSalon.empty())
    ShowHintAt(kHintCoffee, objCoffeePot.mPos);
}

// The TV's tutorial waits for a seated customer who could be made to want goods.
void CLevel::ShowTVHint() {
  if (objTV.nCount <= 0 || gCurrentPlayer.bShowTips != 1 || !objTV.bShow || gCurrentPlayer.bHintShown[kHintTV] ||
      vGroupsInSalon.empty() || TutorialHintOn())
    return;
  for (const CGroupBuyer* c : vGroupsInSalon)
    if (c->IsSeated() && c->mBubble.nKind != kThinkGoods && !c->mBubble.bSelected) {
      if (IHintService* hints = HintService()) hints->ShowHint(kHintTV);
      return;
    }
}

void CLevel::UpdateStations(float dt) {
  bBrokenMarker = 0;
  const bool free = IsFree(kHintMinigameBubble);
  const bool bubbleHint = HintIs(kHintMinigameBubble);
  for (CStation* s : vStations) {
    const bool runs = free ? !bubbleHint || s->state != CStation::kWaitFinish : HoldsHeroine(*s);
    if (runs) s->Update(LevelSpeed * dt, &gMouseWorld);
  }
  if (TutorialHintOn() && !HintIs(kHintBigAnimalStation)) return;
  const kyrmath::Vec3 beside(1.0f, 0.0f, 1.0f);
  for (CStation* s : vStations) {
    if (s->bNeedClear) ShowHintAt(kHintMusor, s->mPos + beside);
    if (s->bNeedRemont && !s->pGroup) {
      bBrokenMarker = 1;
      vBrokenMarker = s->mPos;
    }
    if (s->ID_procedure == CStation::kWash && s->bNeedShampoo) ShowHintAt(kHintShampoo, s->mPos + beside);
  }
}

// Worker girls go to the stations of the waiting line in its order; a station that needs more girls
// than are free keeps the front of the line, and those behind it wait too.
void CLevel::DispatchStaff() {
  std::vector<int> free;
  for (int i = 0; i < nWorkerCount && i < 3; ++i)
    if (pWorkers[i] && pWorkers[i]->IsFree()) free.push_back(i);
  size_t next = 0;
  // The break itself has marked the profile (the station's CheckBreak, in this frame's station update):
  // whether the repair tip is still to come is the tip's own seen-flag.
  if (!free.empty() && bBrokenMarker) ShowHintAt(kHintRemont, vBrokenMarker);
  if (HintIs(kHintRemont)) {
    // While the repair tutorial is up only repairs are served; the line keeps its order.
    for (auto it = qWaitWorkers.begin(); it != qWaitWorkers.end() && next < free.size();) {
      CStation* s = StationAt(*it);
      if (s && s->StartRemont()) {
        SendWorker(free[next++], *s, 0);
        it = qWaitWorkers.erase(it);
      } else {
        ++it;
      }
    }
    return;
  }
  while (next < free.size() && !qWaitWorkers.empty()) {
    CStation* s = StationAt(qWaitWorkers.front());
    if (!s) {
      qWaitWorkers.pop_front();
      continue;
    }
    if (s->StartRemont()) {
      qWaitWorkers.pop_front();
      s->nWorker[1] = -1;
      SendWorker(free[next++], *s, 0);
      continue;
    }
    for (int slot = 0; slot < 2 && s->nWorkersNeeded > 0 && next < free.size(); ++slot) {
      if (s->nWorker[slot] >= 0) continue;
      SendWorker(free[next++], *s, slot);
      --s->nWorkersNeeded;
    }
    if (s->nWorkersNeeded > 0) break;
    qWaitWorkers.pop_front();
    StartStationWork(*s);
  }
}

void CLevel::SendWorker(int worker, CStation& s, int slot) {
  CWorker* w = pWorkers[worker];
  s.nWorker[slot] = worker;
  w->bStaying = 0;
  const kyrmath::Vec3 at(s.mPos.x, s.mPos.y - 0.1f, s.mPos.z);
  w->StartWork(&at, slot == 0 && s.ID_procedure != CStation::kStyle);
}

void CLevel::StartStationWork(CStation& s) {
  if (!s.StartWork()) {
    kyrcore::Report(kSource, __LINE__, "Cant start work");
    if (s.pGroup) s.pGroup->ReturnAnimal();
    s.ReleaseWorkers();
    return;
  }
  for (int worker : s.nWorker)
    if (worker >= 0 && worker < 3 && pWorkers[worker]) pWorkers[worker]->bStaying = 0;
}

// A seated customer whose wished procedure has no free station left waits greyed out.
void CLevel::UpdateBlocking() {
  int freeOfKind[kKindCount] = {};
  for (const CStation* s : vStations)
    if (s->ID_procedure >= 0 && s->ID_procedure < kKindCount && s->IsFree() && !s->bTaskQueued)
      ++freeOfKind[s->ID_procedure];
  for (CGroupBuyer* c : vGroupsInSalon) {
    CThinkBubble& b = c->mBubble;
    if (c->nPlaceKind != CManPlace::kChair || b.nKind != kThinkProcedure) continue;
    const bool petAway = !c->mAnimal.bWithOwner;
    const bool noStation = b.nIcon >= 0 && b.nIcon < kKindCount && freeOfKind[b.nIcon] == 0;
    b.bAlt = petAway || (noStation && !b.bSelected);
  }
}

void CLevel::UpdateMoodRings() {
  for (CGroupBuyer* g : vGroupsInSalon) {
    if (g->ID < 0 || g->nState == CGroupBuyer::kLeaveAngry || g->nState == CGroupBuyer::kPay || g->nMoodDir == 0)
      continue;
    const size_t id = static_cast<size_t>(g->ID);
    if (vMoodRing.size() <= id) vMoodRing.resize(id + 1, 0.0f);
    CParticleSystem* system =
        gParticleManager.GetSystem(g->nMoodDir >= 1 ? PE_RING_HEARTS_PLUS : PE_RING_HEARTS_MINUS);
    if (system) EmitRing(system, &g->vHeartsPos, nullptr, &vMoodRing[id]);
  }
}

void CLevel::UpdateEffects(float dt) {
  effectEndLevel.Update(dt, nullptr);
  if (!effectEndLevel.bVisible) {
    if (nMinigame < 0) effectEndGoal.Update(dt, nullptr);
  } else {
    effectEndGoal.bVisible = 0;
  }
  for (CPawOkBubble& bubble : objPawOk) bubble.Update(dt, nullptr);
}

// What is asked for of each procedure now: pets on stations and the procedure wishes on show.
void CLevel::UpdateDemand() {
  for (int k = 0; k < kProcedureCount; ++k) gProcedureGiven[k] = 0;
  for (const CStation* s : vStations)
    if (s->pGroup && s->ID_procedure >= 0 && s->ID_procedure < kProcedureCount)
      ++gProcedureGiven[s->ID_procedure];
  for (const CGroupBuyer* c : vGroupsInSalon) {
    const CThinkBubble& b = c->mBubble;
    if (b.bVisible && b.nKind == kThinkProcedure && b.nIcon >= 0 && b.nIcon < kProcedureCount)
      ++gProcedureGiven[b.nIcon];
  }
}

void CLevel::UpdateArrows(float dt) {
  fArrowTime += dt;
  const int n = static_cast<int>(fArrowTime * kArrowFrames) % 14;
  const float frame = static_cast<float>(n < 8 ? n : 14 - n) * 0.125f;
  for (CSimpleObject& arrow : objHintArrow) {
    arrow.bTexMatrix = 1;
    arrow.mTexMatrix = TextureShiftU(frame);
  }
  objHintArrow[0].bVisible = nLevel == 1 && nHeldGroup >= 0 && HintIs(kLevelHintBuyerCome1);
  const bool bowlArrow = nMinigame < 0 && !gCurrentPlayer.bHintShown[kHintMiska] &&
                         gCurrentPlayer.HasUpgrade(kUpgradeMiska1) && nStationCount[CStation::kBowl] > 0 &&
                         mStationMis[0].bubbleWish.bVisible;
  objHintArrow[1].bVisible = bowlArrow;
  if (bowlArrow) {
    const kyrmath::Vec3 p = mStationMis[0].bubbleWish.mPos + kyrmath::Vec3(1.0f, 0.032f, 1.0f);
    objHintArrow[1].SetPosition(p.x, p.y, p.z);
  }
  objHintArrow[2].bVisible = 0;
  if (nMinigame >= 0 || gCurrentPlayer.bShowTips != 1 || !gCurrentPlayer.HasUpgrade(kUpgradeMiska1) ||
      gCurrentPlayer.bHintShown[kHintReklamaGirl] || nLevel != 6 || !LeafletInHand())
    return;
  for (const CGroupBuyer* c : vGroupsInSalon) {
    if (c->ID_type != 3 || !IsSeatedState(c->nState)) continue;
    const float lift = c->mBubble.bVisible ? 5.0f : 4.0f;
    objHintArrow[2].SetPosition(c->mPos.x + 1.0f, c->mPos.y + 0.048f, c->mPos.z + lift);
    objHintArrow[2].bVisible = 1;
    return;
  }
}

void CLevel::UpdateCursor() {
  int shape = mPick.category;
  if (nMinigame >= 0) shape = kCursorNone;
  else if (nHeldGroup >= 0)
    shape = kCursorHeld;
  else if (CupInHand())
    shape = kCursorCup;
  else if (LeafletInHand())
    shape = kCursorLeaflet;
  SetCursor(shape);
}

// Both goals are met: the medal and the rewards go into the profile, the end effect plays and the
// salon winds down: the held customer goes back, the pets on the stations go home.
void CLevel::EndLevel() {
  nState = 1;
  StoreResults();
  StopAllSounds(0.3f);
  effectEndLevel.Start(nMedal);
  StopMinigame();
  gLevelEnded = 1;
  gShowThinkBubbles = 0;
  gMeltFrozen = 1;
  mSeller.Reset();
  mPick = SPick();
  SetCursor(kCursorNone);
  PutBackHeldGroup();
  for (CStation* s : vStations) {
    if (CGroupBuyer* owner = s->pGroup) SendPetHome(*s, *owner);
    s->Reset();
  }
  for (CGroupBuyer* g : vGroupsInSalon) g->bMelting = 0;
}

void CLevel::SendPetHome(CStation& s, CGroupBuyer& owner) {
  CGroupAnimal& pet = owner.mAnimal;
  pet.nPlaceKind = pet.nPlaceId = -1;
  const kyrmath::Vec3 home = owner.mPos + kyrmath::Vec3(owner.bMirrored ? -3.0f : 3.0f, 0.0f, -3.0f);
  pet.mJump.Start(CTrajectory::kWalk, 0.8f, &s.vPetPoint, &home, nullptr, nullptr);
  owner.SetState(CGroupBuyer::kSit);
  owner.ReturnAnimal();
  s.pGroup = nullptr;
}

void CLevel::PutBackHeldGroup() {
  CGroupBuyer* g = GroupById(nHeldGroup);
  nHeldGroup = -1;
  if (!g) return;
  g->nState = CGroupBuyer::kQueue;
  g->mAnimal.SetState(0);
  if (g->nPlaceKind == CManPlace::kQueue && g->nPlaceId >= 0 && g->nPlaceId < 3 && vQueuePlaces[g->nPlaceId])
    g->SetPosition(&vQueuePlaces[g->nPlaceId]->vSeat[0]);
}

void CLevel::StartMinigame(int kind) {
  if (nMinigame >= 0) StopMinigame();
  nMinigame = kind;
  if (kind < 0) {
    nMinigameGroup = nMinigameStation = -1;
    return;
  }
  gSellerFree = 0;
  gShowThinkBubbles = 0;
  if (CGroupBuyer* c = GroupById(nMinigameGroup)) {
    c->bMeltingSaved = c->bMelting;
    c->bMelting = 0;
  }
  SetCursor(kCursorNone);
  PutBackHeldGroup();
}

void CLevel::StopMinigame() {
  if (nMinigame < 0) return;
  if (IMinigameService* windows = MinigameService()) windows->Hide();
  // A minigame's hint goes with its window: nothing draws or closes it once the salon is back, and
  // while it stayed up the salon would stand still.
  if (gMinigameHintManager) gMinigameHintManager->Close();
  nMinigame = -1;
  if (CGroupBuyer* c = GroupById(nMinigameGroup)) c->bMelting = c->bMeltingSaved;
  nMinigameGroup = nMinigameStation = -1;
  gSellerFree = 1;
  gShowThinkBubbles = 1;
}

// The open window plays until its game has ended; then its result is paid and the salon is given back.
// A window that has gone pays what an empty result pays.
void CLevel::UpdateMinigame(float dt) {
  if (nMinigame < 0) return;
  IMinigameService* windows = MinigameService();
  if (windows && !windows->Update(dt)) return;
  PayMinigame(nMinigame, windows ? windows->Outcome() : SMinigameOutcome());
  StopMinigame();
}

void CLevel::DeveloperKeys() {
  if (KeyPressed(kyrcore::DIK_S)) TimeGame += 60.0f;
  if (KeyPressed(kyrcore::DIK_K)) effectEndGoal.Start(0);
  if (KeyPressed(kyrcore::DIK_J)) effectEndGoal.Start(1);
  if (KeyPressed(kyrcore::DIK_0)) CompleteGoalsForDeveloper();
  if (KeyPressed(kyrcore::DIK_EQUALS)) gLevelRezOff = gLevelRezOff ? 0 : 1;
}

// A key while a minigame runs is not taken: starting another would stop the open one unpaid, and a
// station waiting for its dryer or comb result would wait for ever.
void CLevel::DeveloperMinigameKeys() {
  if (nMinigame >= 0) return;
  for (const SDeveloperMinigame& m : kDeveloperMinigames) {
    if (!KeyPressed(m.key)) continue;
    const int pet = m.randomPet ? kyrcore::Rand() % kBuyerTypeCount : -1;
    nMinigameGroup = nMinigameStation = -1;  // nobody is paid when it ends
    IMinigameService* windows = MinigameService();
    if (windows && windows->Show(m.kind, pet, m.kind == kMinigameComb ? PricheskaCount : -1))
      StartMinigame(m.kind);
    return;
  }
}

void CLevel::Render() {
  if (gCurrentShop) gCurrentShop->Render();
  for (CSimpleObject* o : {&objMeterAlpha, &objMeterScale, &objMeterScaleSel, &objTalisman, &objTalismanOn})
    if (o->bVisible) o->Render();
  for (CKovrik& rug : objKovrik)
    if (rug.bVisible) rug.Render();
  for (CGroupBuyer* g : vGroupsInSalon)
    if (g->ID >= 0) g->RenderShadow();
  if (nStationCount[CStation::kVet] > 0) mDoctor.RenderShadow();
  if (nStationCount[CStation::kStyle] > 0) mLena.RenderShadow();
  for (int i = 0; i < nWorkerCount && i < 3; ++i)
    if (pWorkers[i]) pWorkers[i]->RenderShadow();
  mSeller.RenderShadow();
  mRenderList.RenderAll();
  if (nMinigame >= 0 && gCurrentState == kStateLevelPlay) {
    if (IMinigameService* windows = MinigameService()) windows->Render();
    if (gMinigameHintManager) gMinigameHintManager->Render();
  }
  gDarkFade.Render();
}
