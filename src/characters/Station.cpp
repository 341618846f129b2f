/*
 * Runs one salon station as a state machine. A pet is placed, worked on, and then either handed
 * back at once or kept while a finishing wish waits for its answer; a free station may also be
 * cleaned or repaired. Update drives the timed states, while the Start and Place methods refuse to
 * act from the wrong state. Work adds to the used capacity, and when too little is left the
 * station needs repair. The upgrade and wear pictures follow from these values. Init must come
 * before positioning, because positions depend on the offsets and kind it stores.
 */
#include "characters/Station.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/HintIds.h"
#include "base/PlayGlobals.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "base/TalentIds.h"
#include "base/UpgradeIds.h"
#include "characters/GroupBuyer.h"
#include "characters/GroupType.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "scene/LevelGlobals.h"
#include "scene/ParticleEffect.h"
#include "scene/ParticleManager.h"
#include "sound/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using kyrmath::Vec3;

namespace {

constexpr const char* kSource = "Source\\Station";
// The pictures lie 1/32 of the texture apart and progress is multiplied by 31, so full progress
// gives 31 * 0.03125 = 0.96875, the last picture of the strip.
constexpr int kClockFrames = 31;
constexpr float kFrameWidth = 0.03125f;
constexpr float kRepairSeconds = 12.0f;
constexpr float kFinishWishTimeout = 12.0f;

Vec3 ToVec3(const float v[3]) { return Vec3(v[0], v[1], v[2]); }

kyrgame::CStaticObject3D* LoadPart(const MString& file, const MString& name, const char* failure, int line) {
  // An empty name means the station has no such part and is not an error. The caller owns the
  // model returned and frees it with DeleteModel.
  if (name.IsEmpty()) return nullptr;
  auto* model = new kyrgame::CStaticObject3D(gCore);
  if (FAILED(model->LoadModel(file, name, 1, 0, 1, 0))) {
    kyrcore::Report(kSource, line, failure);
    delete model;
    return nullptr;
  }
  model->SetRender2D(1);
  return model;
}

bool ValidSound(int s) { return s >= 0 && s < kSoundCount && gSounds[s]; }

void Restart(int sound) {
  if (sound < 0 || sound >= kSoundCount || !gSounds[sound]) return;
  gSounds[sound]->Stop(0.0f);
  gSounds[sound]->Play(1, 0.0f);
}

void StopSound(int sound, float fade) {
  // State 0 is treated as playing, as in UpdateSounds, which starts a loop when the state is
  // anything else.
  if (sound >= 0 && sound < kSoundCount && gSounds[sound] && gSounds[sound]->IsState() == 0)
    gSounds[sound]->Stop(fade);
}

void Hint(int id) {
  if (IHintService* hints = HintService()) hints->ShowHint(id);
}

void HintAt(int id, const Vec3& p) {
  if (IHintService* hints = HintService()) hints->ShowHintAt(id, p.x, p.y, p.z);
}

template <typename T>
void DeleteModel(T*& model) {
  delete model;
  // The caller's pointer is cleared too, so Release can run again, as it does from InitStation and
  // the destructor.
  model = nullptr;
}

}  // namespace

void SInitInfoStation::Clear() {
  SInitInfoPosition::Clear();
  // A negative kind marks a station without a procedure; PlaceAnimal and StartWork refuse it.
  nKind = -1;
  for (MString* name :
       {&strFile, &strUpgrade[0], &strUpgrade[1], &strUpgrade[2], &strWear[0], &strWear[1], &strRemontGlow[0],
        &strRemontGlow[1], &strChehol, &strMusor, &strClock, &strCheck, &strSpeed[0], &strSpeed[1]})
    *name = "";
  for (float* v : {dSpeedModel, dPetPoint, dSecondPoint, dEffectPoint}) v[0] = v[1] = v[2] = 0.0f;
  dHelpPoint[0] = dHelpPoint[1] = dClock[0] = dClock[1] = 0.0f;
  for (auto*& effect : pEffects) effect = nullptr;
}

CStation::CStation() {
  // The wear and clock strips choose their picture by shifting the texture, so their texture
  // matrices must be in use.
  for (CSimpleObject& wear : objWear) wear.bTexMatrix = 1;
  objClock.bTexMatrix = 1;
  // The litter and shampoo bubbles have no timer: they show whenever they are made visible.
  const int supply[2] = {kThinkStationSupply, -1};
  bubbleLitter.Set(supply, 0.0f, 0.0f);
  bubbleShampoo.Set(supply, 0.0f, 0.0f);
}

CStation::~CStation() { CStation::Release(); }

void CStation::Release() {
  for (auto*& look : objUpgrade) DeleteModel(look);
  // objCurrent points at one of the looks just deleted and owns nothing. The particle effects are
  // borrowed as well and are not freed here.
  objCurrent = nullptr;
  DeleteModel(objClick);
  for (auto*& glow : objRemontGlow) DeleteModel(glow);
  DeleteModel(objChehol);
  DeleteModel(objMusor);
  DeleteModel(objCheck);
  objClock.Release();
  for (CSimpleObject& speed : objSpeed) speed.Release();
  for (CSimpleObject& wear : objWear) wear.Release();
  for (CSimpleObject& mark : objWorkerShadow) mark.Release();
}

bool CStation::InitStation(const SInitInfoStation* desc) {
  if (!desc) {
    kyrcore::Report(kSource, __LINE__, "NULL parameter pointer");
    return false;
  }
  if (!CPositionObject::Init(desc)) {
    kyrcore::Report(kSource, __LINE__, "Init base class");
    return false;
  }
  if (!desc->strFile.IsEmpty()) {
    // This also deletes the click mesh, so LoadClick has to come after InitStation. With an empty
    // file name the models in place are kept and the values below are still updated.
    Release();
    const MString& file = desc->strFile;
    for (int i = 0; i < 2; ++i) {
      objSpeed[i].LoadModel(gCore, file, desc->strSpeed[i], 1, 0, 1, 0, 1);
      objSpeed[i].bVisible = 0;
    }
    for (int i = 0; i < 3; ++i) objUpgrade[i] = LoadPart(file, desc->strUpgrade[i], "Init objUpgrade", __LINE__);
    for (int i = 0; i < 2; ++i) {
      objWear[i].LoadModel(gCore, file, desc->strWear[i], 1, 0, 1, 0, 1);
      objRemontGlow[i] = LoadPart(file, desc->strRemontGlow[i], "Init objRemontGlow", __LINE__);
    }
    objChehol = LoadPart(file, desc->strChehol, "Init objChehol", __LINE__);
    objMusor = LoadPart(file, desc->strMusor, "Init objMusor", __LINE__);
    if (!desc->strClock.IsEmpty()) objClock.LoadModel(gCore, file, "Miniclock_all", 1, 0, 1, 0, 1);
    objCheck = LoadPart(file, desc->strCheck, "Init objCheck", __LINE__);
    if (desc->nKind != kBowl) {
      objWorkerShadow[0].LoadModel(gCore, "personal.KYRM", "R_ten_work_sv", 1, 0, 1, 0, 1);
      objWorkerShadow[1].LoadModel(gCore, "personal.KYRM", "L_ten_work_sv", 1, 0, 1, 0, 1);
    }
  }
  ID_procedure = desc->nKind;
  dSpeedModel = ToVec3(desc->dSpeedModel);
  dPetPoint = ToVec3(desc->dPetPoint);
  dEffectPoint = ToVec3(desc->dEffectPoint);
  dHelpPoint = kyrmath::Vec2(desc->dHelpPoint[0], desc->dHelpPoint[1]);
  dClock = kyrmath::Vec2(desc->dClock[0], desc->dClock[1]);
  std::copy(desc->pEffects, desc->pEffects + 5, pEffects);
  // SetLevel picks a pointer from objUpgrade, so it has to follow the loading of the looks.
  SetLevel(0);
  return true;
}

bool CStation::LoadClick(const MString names[2]) {
  if (!names) {
    kyrcore::Report(kSource, __LINE__, "NULL parameter pointer");
    return false;
  }
  // The click mesh is optional: without one, HitTest falls back to the base class's test of the
  // point.
  if (names[0].IsEmpty() || names[1].IsEmpty()) return true;
  DeleteModel(objClick);
  objClick = new kyrgame::CTriangleObject3D(gCore);
  objClick->LoadModel(names[0], names[1], 1, 0);
  return true;
}

void CStation::SetUpgrades(bool remont, bool speed, float timeSpeed, float timeNormal, float factorNormal,
                           float factorRemont) {
  nRemontVariant = remont ? 1 : 0;
  for (CSimpleObject& model : objSpeed) model.bVisible = speed ? 1 : 0;
  const float t = speed ? timeSpeed : timeNormal;
  fWorkTimeBig = fWorkTimeSmall = t;
  // A procedure uses its own work time of capacity: 50 lasts three procedures, 65 four.
  fDurability = t / 15.0f * (remont ? factorRemont : factorNormal);
  // Either upgrade alone gives look 1 and both together give look 2.
  SetLevel((remont ? 1 : 0) + (speed ? 1 : 0));
}

void CStation::SetLevel(int n) {
  nLevel = n;
  objCurrent = n >= 0 && n < 3 ? objUpgrade[n] : nullptr;
}

// Returns the station to an empty, unworn state. The group pointer is simply dropped, with no jump
// back to the owner, while the workers are given back to the level. Durability, work times and
// level stay as SetUpgrades left them.
void CStation::Reset() {
  bForsage = 0;
  bubbleLitter.bVisible = bubbleShampoo.bVisible = 0;
  bNeedShampoo = 0;
  for (CSimpleObject& wear : objWear) wear.mTexMatrix.SetIdentity();
  bFinishReady = 1;
  bTaskQueued = bNeedRemont = bNeedClear = 0;
  fRepairElapsed = fRepairTime = fUsed = fWear = 0.0f;
  state = kFree;
  fElapsed = 0.0f;
  pGroup = nullptr;
  ReleaseWorkers();
  bubbleWish.Reset();
  for (CParticleEffect* effect : pEffects) {
    if (!effect) continue;
    // The effects are active but emit nothing until work starts.
    effect->bActive = 1;
    effect->bSpawn = 0;
  }
  SetLevel(nLevel);
}

void CStation::SetPosition(const Vec3* p) {
  CPositionObject::SetPosition(p);
  vEffectPoint = *p + dEffectPoint;
  // The y of the offset is replaced, not added: y orders the layers, and the pet must lie at
  // 0.064, between the station and its effects.
  vEffectPoint.y = p->y + 0.08f;
  vPetPoint = *p + dPetPoint;
  vPetPoint.y = p->y + 0.064f;
  objSpeed[0].SetPosition(p->x, p->y + 0.016f, p->z);
  objSpeed[1].SetPosition(p->x + dSpeedModel.x, p->y + 0.032f, p->z + dSpeedModel.z);
  for (CSimpleObject& mark : objWorkerShadow) mark.SetPosition(p->x, p->y - 0.016f, p->z - 0.3f);
  for (auto* look : objUpgrade)
    if (look) look->SetPosition(*p);
  if (objClick) objClick->SetPosition(*p);
  for (int i = 0; i < 2; ++i) {
    if (objRemontGlow[i]) objRemontGlow[i]->SetPosition(Vec3(p->x, p->y + 0.08f, p->z - 1.1f));
    objWear[i].SetPosition(p->x, p->y + 0.096f, p->z - 1.1f);
  }
  if (objCheck) objCheck->SetPosition(Vec3(p->x, p->y + 0.128f, p->z));
  for (auto* model : {objChehol, objMusor})
    if (model) model->SetPosition(Vec3(p->x, p->y + 0.064f, p->z));
  objClock.SetPosition(p->x + dClock.x, p->y + 0.096f, p->z + dClock.y);
  // The height of the bubble depends on the procedure, so ID_procedure must already be set.
  bubbleLitter.SetPositionXYZ(p->x, p->y + 0.08f, p->z + (ID_procedure == kBowl ? 2.8f : 4.0f));
  bubbleShampoo.SetPositionXYZ(p->x, p->y + 0.08f, p->z + 3.5f);
}

void CStation::PlaceEffects(const float offset[2]) {
  // The lifts fit around the pet at 0.064: effects 0 and 1 lie below it at 0 and 0.048, and
  // effects 2 to 4 above it, from 0.128 up. Render draws them in the same order.
  static const float kLift[5] = {0.0f, 0.048f, 0.128f, 0.224f, 0.352f};
  for (int i = 0; i < 5; ++i)
    if (pEffects[i]) pEffects[i]->vEmitPos = Vec3(mPos.x + offset[0], mPos.y + kLift[i], mPos.z + offset[1]);
}

// Without a group or type the answer is 1, so code that asks about the current pet must do so
// before pGroup is cleared.
int CStation::WorkersOfType() const { return pGroup && pGroup->ptrType ? pGroup->ptrType->nWorkersNeeded : 1; }

// A dirty or broken station also has the state kFree, so the state alone does not tell whether a
// pet can be placed.
bool CStation::IsFree() const { return !pGroup && !bNeedRemont && !bNeedClear && state == kFree; }

void CStation::ReleaseWorkers() {
  for (int& worker : nWorker) {
    if (worker < 0) continue;
    if (ILevelService* level = LevelService()) level->ReleaseWorker(worker);
    // The slot is emptied even when there is no level service to tell.
    worker = -1;
  }
}

bool CStation::PlaceAnimal(int* outTask, CGroupBuyer* group) {
  // A refusal logs the values that can cause it, changes nothing in the station or group and
  // leaves outTask unwritten.
  if (ID_procedure < 0 || !group || !IsFree()) {
    char text[64];
    const std::pair<const char*, int> lines[] = {
        {"ID_procedure %d", ID_procedure},      {"pGroup_ %d", group ? group->ID : 0},
        {"pGroup %d", pGroup ? pGroup->ID : 0}, {"bNeedRemont %d", bNeedRemont},
        {"bNeedClear %d", bNeedClear},          {"state %d", state}};
    for (const auto& [format, value] : lines) {
      std::snprintf(text, sizeof text, format, value);
      kyrcore::Report(kSource, __LINE__, text, kyrcore::LogLevel::Info);
    }
    kyrcore::Report(kSource, __LINE__, "CStation::PlaceAnimal!");
    return false;
  }
  fShadowPhase = 0.0f;
  // The customer's hearts melt while the pet waits for its workers, not while it is worked on.
  group->bMelting = 1;
  if (outTask) *outTask = -1;
  pGroup = group;
  CGroupAnimal& pet = group->mAnimal;
  // The pet remembers where it sits; ReleaseAnimal sets both values back to -1.
  pet.nPlaceKind = nPlaceKind;
  pet.nPlaceId = nIndex;
  pet.SetPosition(&vPetPoint);
  pet.SetState(CGroupAnimal::kService);
  if (WorkersOfType() > 1 && ID_procedure != kVet && ID_procedure != kStyle && ID_procedure != kBowl)
    Hint(kHintBigAnimalStation);
  bubbleWish.SetPositionXYZ(mPos.x, mPos.y + 0.144f, vPetPoint.z + pet.fMarkerOffset);
  state = kPlaced;
  // Kept apart from the number the type asks for: Render shows the marks of the empty places when
  // this is 1 while the type wants more.
  nWorkersNeeded = WorkersOfType();
  bTaskQueued = 0;
  return true;
}

bool CStation::StartWork() {
  objClock.mTexMatrix.SetIdentity();
  if (state != kPlaced || !pGroup || ID_procedure < 0) {
    kyrcore::Report(kSource, __LINE__, "Can't start work");
    return false;
  }
  pGroup->bMelting = 0;
  fElapsed = 0.0f;
  // fWorkTime is shared with cleaning, so it is set anew at each start. CheckBreak later takes it
  // as the cost of one more procedure.
  fWorkTime = WorkersOfType() < 2 ? fWorkTimeSmall : fWorkTimeBig;
  state = kWorking;
  // The fifth effect is not started with the work.
  for (int i = 0; i < 4; ++i) {
    CParticleEffect* effect = pEffects[i];
    if (!effect) continue;
    effect->bActive = effect->bSpawn = 1;
    // The work effects start already populated.
    if (i < 2) effect->Update(1.0f, nullptr);
  }
  fSoundVolume = 1.0f;
  return true;
}

int CStation::ReleaseAnimal() {
  // A pet under work cannot be taken away, which is why EndWork leaves kWorking before it calls
  // this. The result is the group's ID, or -1 when nothing was released.
  if (state == kWorking || !pGroup) return -1;
  CGroupBuyer* group = pGroup;
  const int id = group->ID;
  group->bMelting = 1;
  CGroupAnimal& pet = group->mAnimal;
  pet.nPlaceKind = pet.nPlaceId = -1;
  // The pet jumps back to its owner, over its owner's shoulder on the side the owner faces.
  const Vec3 from(vPetPoint.x, vPetPoint.y, vPetPoint.z + 3.8f);
  const Vec3 high(vPetPoint.x, vPetPoint.y, -3.8f);
  const float side = group->bMirrored ? -3.0f : 3.0f;
  const Vec3 near(group->mPos.x + side, group->mPos.y, group->mPos.z - 3.0f);
  pet.mJump.Start(2, 0.8f, &from, &group->mPos, &high, &near);
  group->ReturnAnimal();
  group->Update(0.0f, nullptr);
  // Asked while pGroup is still set; after it is cleared WorkersOfType would answer 1.
  if (WorkersOfType() > 1) HintAt(kHintDoneBigAnimalStation, Vec3(mPos.x, mPos.y, mPos.z - 1.5f));
  if (group->ID_type >= 0 && group->ID_type < kBuyerTypeCount) {
    if (kyrsound::CSound* s = gSounds[kSoundTypePet2 + group->ID_type]) s->Play(1, 0.0f);
  }
  pGroup = nullptr;
  state = kFree;
  if (ID_procedure >= 0 && ID_procedure < 6) ++gProcedureCount[ID_procedure];
  // Sounds when the break was flagged before the release, as when EndWork wore the station out and
  // the pet stayed for its finishing wish.
  if (bNeedRemont) Restart(kSoundWear);
  return id;
}

void CStation::FinishService() {
  ReleaseAnimal();
  gSellerFree = 1;
  bubbleWish.Reset();
  // Comes before OnIdle, so the need for repair is settled by the time the station reports itself
  // idle.
  CheckBreak();
  OnIdle();
  bFinishReady = 1;
}

void CStation::CheckBreak() {
  // The station breaks when what is left does not exceed one more procedure. With a work time of
  // 15, capacity 50 and a wear factor of 1, the rest goes 35, 20, 5: the first two are above 15,
  // the third is not, so it breaks after three. Capacity 65 gives 50, 35, 20, 5 and breaks after
  // four.
  if (fWear < 1.0f && fDurability - fUsed > fWorkTime) return;
  fWear = 1.0f;
  SetNeedRemont();
  // Repair takes the place of cleaning, so a broken station does not ask for both.
  bNeedClear = 0;
  gCurrentPlayer.bStationBreakSeen = 1;
}

void CStation::SetNeedRemont() {
  bNeedRemont = 1;
  StopAllEffects();
}

bool CStation::StartRemont() {
  if (state != kFree || !bNeedRemont) return false;
  fRepairElapsed = 0.0f;
  // Full wear takes 12 seconds and half wear 6. The time is fixed here because Update lowers fWear
  // while the repair runs.
  fRepairTime = fWear * kRepairSeconds;
  // WorkStep recomputes wear from fUsed, so without this the old wear would return with the next
  // procedure.
  fUsed = 0.0f;
  state = kRepair;
  Hint(kHintStartRemont);
  bTaskQueued = 0;
  gRemontRunning = 1;
  return true;
}

bool CStation::StartClear() {
  if (state != kFree || !bNeedClear) return false;
  bubbleLitter.bVisible = 1;
  state = kCleaning;
  fElapsed = 0.0f;
  fWorkTime = gCleanTime;
  bTaskQueued = 0;
  bubbleLitter.Deselect();
  Hint(kHintStartClean);
  CParticleEffect& clean = gParticleManager.Get(PE_STATION_CLEANING);
  // The cleaning effect is taken from the particle manager and not from this station's own set, so
  // it is stopped and then moved here before it emits.
  clean.Stop();
  clean.bActive = clean.bSpawn = 1;
  clean.vEmitPos = vEffectPoint;
  Restart(kSoundClear);
  return true;
}

bool CStation::ApplyFinish() {
  // Taken only while the wish is open. The bonus and the release follow in Update, once
  // bFinishReady is set.
  if (state != kWaitFinish) return false;
  fElapsed = 0.0f;
  state = kFinishing;
  bTaskQueued = 0;
  HintAt(kHintStartMinigameBubble, bubbleWish.mPos + Vec3(1.3f, 0, 0));
  return true;
}

void CStation::RollLitter() {
  bNeedClear = 0;
  if (!pGroup) return;
  const float chance = pGroup->ptrType ? pGroup->ptrType->fLitterChance : 0.0f;
  // The draw is scaled by 32767 to compare it with the chance: at 0.25 a draw of 8191 leaves
  // litter and 8192 does not.
  bNeedClear = static_cast<float>(kyrcore::Rand()) / 32767.0f <= chance;
  // Cleaning fades the litter out, so it has to be made opaque again for the next time.
  if (objMusor) objMusor->GetMesh().SetAlphaAll(1.0f);
}

void CStation::StopWorkEffects() {
  for (int i = 0; i < 4; ++i) {
    CParticleEffect* effect = pEffects[i];
    if (!effect) continue;
    if (i >= 2) effect->bSpawn = 0;
    // Effects 0 and 1 are not cut off here except at the wash; EndWork has just stopped their
    // spawning, so the particles already out can finish.
    if (i >= 2 || ID_procedure == kWash) effect->Stop();
  }
}

void CStation::StopAllEffects() {
  for (CParticleEffect* effect : pEffects) {
    if (!effect) continue;
    effect->bActive = 0;
    effect->Stop();
  }
}

void CStation::Pay(float z, float textTime) {
  // Needs a group, so it must run before the pet is released. The bill grows even when there is no
  // HUD to show the coins.
  pGroup->nBill += nPrice;
  pGroup->nLastPrice = nPrice;
  if (IHudService* hud = HudService()) {
    char text[32];
    std::snprintf(text, sizeof text, "+%d$", nPrice);
    hud->AddMoneyText(text, vPetPoint.x, z, textTime, 0);
    hud->AddFlyingCoins(nPrice, vPetPoint.x, z, true, 1.4f);
  }
}

void CStation::ShowWorkProgress(float dt) {
  // Halfway through a 10 second job, 5 / 10 * 31 = 15.5 gives picture 15 and a shift of 0.46875. A
  // work time of 0 shows the first picture.
  const int frame = fWorkTime > 0.0f ? static_cast<int>(fElapsed / fWorkTime * kClockFrames) : 0;
  objClock.mTexMatrix = TextureShiftU(static_cast<float>(frame) * kFrameWidth);
  if (objSpeed[1].bVisible && objSpeed[1].pModel)
    objSpeed[1].SetAngle(-dt * fWorkTime / static_cast<float>(M_PI));
}

void CStation::ShowWear() {
  fWear = std::min(fWear, 1.0f);
  // Wear 0.5 gives picture 15. The clamps keep the index within 0 to 31 even when use has run past
  // the capacity.
  const int wearFrame = std::max(0, static_cast<int>(fWear * kClockFrames));
  objWear[nRemontVariant].mTexMatrix.SetIdentity();
  objWear[nRemontVariant].mTexMatrix[9] = static_cast<float>(wearFrame) * kFrameWidth;
}

void CStation::WorkStep(float dt) {
  // Help speeds up time and wear alike, so a helped procedure ends sooner but uses the same
  // capacity: with a factor of 2 and dt 0.1, both move by a step of 0.2.
  const float step = (bForsage ? gForsageFactor : 1.0f) * dt;
  ShowWorkProgress(dt);
  fElapsed += step;
  fUsed += gWearFactor * step;
  fWear = fDurability > 0.0f ? fUsed / fDurability : 0.0f;
}

// The work is done: pay, perhaps ask for the dryer or the comb, else hand the pet back.
void CStation::EndWork() {
  // Help ends first, while the station still counts as working, so the level stops helping before
  // the workers leave.
  StopForsage();
  // Payment and the hint below read pGroup, so both come before the release. Style and bowl
  // stations add nothing to the bill here.
  if (ID_procedure != kStyle && ID_procedure != kBowl) Pay(vEffectPoint.z - 1.0f, 2.5f);
  if (WorkersOfType() > 1) HintAt(kHintDoneBigAnimalStation, Vec3(mPos.x, mPos.y, mPos.z - 1.5f));
  ReleaseWorkers();
  // ReleaseAnimal refuses a working station, so the state must change before it is called.
  state = kFree;
  for (int i = 0; i < 2; ++i)
    if (pEffects[i]) pEffects[i]->bSpawn = 0;
  const bool comb = gCurrentPlayer.HasUpgrade(kUpgradeComb), dryer = gCurrentPlayer.HasUpgrade(kUpgradeFen);
  if ((comb || dryer) && ID_procedure >= kHaircut && ID_procedure <= kWash &&
      kyrmath::RandomFloat() <= gFenRascheskaProb) {
    const int icon = comb && kyrmath::RandomFloat() <= 0.5f ? 1 : 0;
    const int wish[2] = {kThinkStationNeed, icon};
    bubbleWish.Set(wish, kFinishWishTimeout, 0.0f);
    // The salon hides the bubble of a station it frees; a new wish must be seen to be answered or run out.
    bubbleWish.bVisible = 1;
    state = kWaitFinish;
    fElapsed = 0.0f;
    HintAt(kHintMinigameBubble, bubbleWish.mPos + Vec3(1.3f, 0, 0));
    IHintService* hints = HintService();
    if (hints && gCurrentPlayer.bShowTips == 1 && hints->IsHint(kHintMinigameBubble)) {
      // While the tutorial explains it, the wish starts part-way through and without its pop-in.
      bubbleWish.fTimer = 0.35f * kFinishWishTimeout;
      bubbleWish.fRatio = 0.35f;
      bubbleWish.bPopIn = 0;
    }
  }
  if (state != kWaitFinish) {
    // The litter chance comes from the group's type, so the roll must precede the release. A
    // station that waits for a finishing wish skips the roll.
    RollLitter();
    ReleaseAnimal();
  }
  // Runs after the litter roll because a break cancels the need for cleaning.
  CheckBreak();
  if (bNeedClear) StopAllEffects();
  StopWorkEffects();
}

void CStation::Update(float dt, const Vec3* mouse) {
  // Must come first: the work and repair steps below read bForsage, which this call sets from the
  // level.
  UpdateForsage(dt, mouse);
  switch (state) {
    case kPlaced:
      if (!pGroup) state = kFree;
      break;
    case kWorking: {
      WorkStep(dt);
      // Help is offered once 30 percent of the work is done.
      if (fElapsed >= 0.3f * fWorkTime) {
        if (IHintService* hints = HintService())
          hints->ShowLevelHintAt(kLevelHintNeedForsage, mPos.x + 0.5f, mPos.y, mPos.z + 2.0f);
        if (ILevelService* level = LevelService()) level->AllowForsage();
      }
      if (fElapsed >= fWorkTime && pGroup) EndWork();
      break;
    }
    case kCleaning: {
      // Cleaning takes real seconds whatever the level's speed.
      fElapsed += dt / (LevelSpeed > 0.0f ? LevelSpeed : 1.0f);
      const float left = 1.0f - fElapsed / fWorkTime;
      // The litter stays opaque for the first half and then fades evenly: with a quarter of the
      // time left its alpha is 0.5.
      if (objMusor) objMusor->GetMesh().SetAlphaAll(left >= 0.5f ? 1.0f : 2.0f * left);
      if (fElapsed >= fWorkTime) {
        fElapsed = 0.0f;
        state = kFree;
        ReleaseWorkers();
        gSellerFree = 1;
        bNeedClear = 0;
        OnIdle();
        gParticleManager.Get(PE_STATION_CLEANING).bSpawn = 0;
      }
      break;
    }
    case kRepair: {
      // The talent adds 0.35 to the speed, so a full 12 second repair takes about 8.9 seconds
      // without help.
      const float speed =
          (bForsage ? gForsageFactor : 1.0f) + (gCurrentPlayer.mTalentOwned[kTalentSpeedRemont] ? 0.35f : 0.0f);
      fRepairElapsed += speed * dt;
      // Wear runs down with the time left, so the wear strip doubles as the repair's progress
      // display.
      fWear = (fRepairTime - fRepairElapsed) / kRepairSeconds;
      if (fRepairElapsed < fRepairTime) {
        gRemontRunning = 1;
      } else {
        fWear = fRepairElapsed = 0.0f;
        state = kFree;
        bNeedRemont = 0;
        ReleaseWorkers();
        OnIdle();
      }
      break;
    }
    case kFinishing:
      // The finish is held here until bFinishReady is set; then a further 0.1 seconds pass before
      // the bonus is billed and the pet goes home.
      if (!bFinishReady) break;
      fElapsed += dt;
      if (fElapsed >= 0.1f && pGroup) {
        pGroup->nBill += 10;
        FinishService();
      }
      break;
    case kWaitFinish:
      bubbleWish.Update(dt, nullptr);
      // An unanswered wish adds no bonus: the pet leaves with what EndWork billed.
      if (bubbleWish.bExpired) {
        ReleaseAnimal();
        bubbleWish.Reset();
        CheckBreak();
        OnIdle();
      }
      break;
    default: break;
  }
  // A negative ID means the group is no longer in use, so the station lets go of it in whatever
  // state it is.
  if (pGroup && pGroup->ID < 0) {
    pGroup = nullptr;
    state = kFree;
  }
  ShowWear();
  if (pGroup && nWorkersNeeded == 1) {
    fShadowPhase += dt;
    while (fShadowPhase > 1.0f) fShadowPhase -= 1.0f;
    // The sine runs from 0 to 1 and back over one second, so the marks pulse between alpha 0.3 and
    // 0.6, brightest at phase 0.5.
    const float alpha = (std::sin(fShadowPhase * static_cast<float>(M_PI)) + 1.0f) * 0.3f;
    for (CSimpleObject& mark : objWorkerShadow) mark.SetAlpha(alpha);
  }
  // Both bubbles are derived from the state at each update, so a visibility set elsewhere lasts
  // only until then.
  bubbleLitter.bVisible = state == kFree && bNeedClear;
  bubbleShampoo.bVisible = ID_procedure == kWash && state == kFree && bNeedShampoo;
  // Last, so that the sounds follow the state this update ended in.
  UpdateSounds(dt);
}

void CStation::SilenceWork() {
  // Ending help fades its sound; the loop below then cuts both sounds at once. If work goes on,
  // the next update starts the loop again.
  StopForsage();
  for (int s : {nSoundWork, nSoundHelped})
    if (ValidSound(s)) gSounds[s]->Stop(0.0f);
}

void CStation::UpdateSounds(float dt) {
  if (state != kWorking) {
    for (int s : {nSoundWork, nSoundHelped})
      if (ValidSound(s)) gSounds[s]->Stop(0.0f);
    return;
  }
  // The loop starts at full volume and sinks to 0.3 in (1 - 0.3) / 0.175 = 4 seconds, after which
  // it stays there.
  if (fSoundVolume > 0.3f) fSoundVolume = std::max(0.3f, fSoundVolume - dt * 0.175f);
  ILevelService* level = LevelService();
  const bool helped = bForsage && level && level->HelpedStation() == nIndex;
  const int on = helped ? nSoundHelped : nSoundWork, off = helped ? nSoundWork : nSoundHelped;
  if (ValidSound(off)) gSounds[off]->Stop(0.0f);
  if (!ValidSound(on)) return;
  // Started only when it is not already playing; otherwise each update would start the loop anew.
  if (gSounds[on]->IsState() != 0) gSounds[on]->PlayLoop(1, 0.0f);
  gSounds[on]->SetVolume(gSoundVolume * fSoundVolume);
}

bool CStation::StartForsage() {
  if (bForsage || (state != kWorking && state != kRepair)) return false;
  // The flag lasts only if the level also names this station as the helped one, since
  // UpdateForsage clears it otherwise.
  bForsage = 1;
  fForsagePhase = 0.0f;
  return true;
}

void CStation::StopForsage() {
  bForsage = 0;
  ILevelService* level = LevelService();
  // The level is told to stop only when it is helping this very station, so ending work here does
  // not disturb help given elsewhere. A negative index is excluded from the match.
  if (level && level->HelpedStation() == nIndex && nIndex >= 0) level->StopHelping(nPathPoint);
  StopSound(nSoundHelped, 0.3f);
}

void CStation::UpdateForsage(float dt, const Vec3* /*mouse*/) {
  ILevelService* level = LevelService();
  if (!level || nIndex < 0 || level->HelpedStation() != nIndex) {
    // The level decides who is helped. Losing its help also returns the clock to normal size, as
    // the pulse below may have left it enlarged.
    bForsage = 0;
    if (objClock.pModel) objClock.pModel->SetScale(Vec3(1, 1, 1));
    return;
  }
  bForsage = state == kWorking || state == kRepair;
  if (!bForsage) {
    // The station has left work or repair while still marked as helped, so the level is released
    // from it.
    level->StopHelping(nPathPoint);
    StopSound(nSoundHelped, 0.3f);
    return;
  }
  fForsagePhase += dt;
  // The clock pulses between 1.0 and 1.04, starting at the top because of the 0.5 offset; one beat
  // lasts 2 / 2.5 = 0.8 seconds.
  const float s = 1.0f + 0.02f * (std::sin((fForsagePhase * 2.5f + 0.5f) * static_cast<float>(M_PI)) + 1.0f);
  if (objClock.pModel) objClock.pModel->SetScale(Vec3(s, 1, s));
}

bool CStation::HitTestForsage(const Vec3& point, float& depth) const {
  if (bForsage || (state != kWorking && state != kRepair) || ID_procedure < 0 || ID_procedure > kStyle)
    return false;
  return HitTest(point, depth);
}

bool CStation::HitTest(const Vec3& point, float& depth) const {
  // Tested from the top layer down: bubble, pet, then the station itself, so depth belongs to the
  // first one hit.
  if (bubbleWish.bVisible && bubbleWish.nKind != kThinkNone && bubbleWish.HitTest(point, depth)) return true;
  if (pGroup && pGroup->mAnimal.HitTest(point, depth)) return true;
  // When there is a click mesh its answer is final, and a miss does not fall through to the base
  // class test.
  if (objClick) return objClick->PickOrthoPointY(point, depth) == 1;
  depth = mPos.y;
  return CPositionObject::HitTestPoint(point);
}

void CStation::RenderAnimalShadow() {
  if (pGroup) pGroup->mAnimal.RenderShadow();
}

void CStation::RenderWishBubble() {
  if (state == kWaitFinish) bubbleWish.RenderAnimalCloud();
}

void CStation::Render() {
  // Drawn first, beneath the station, and just for the places that have no worker yet.
  if (pGroup && nWorkersNeeded == 1 && WorkersOfType() > 1)
    for (int i = 0; i < 2; ++i)
      if (nWorker[i] < 0) objWorkerShadow[i].Render();
  if (objCurrent) objCurrent->Render();
  for (CSimpleObject& speed : objSpeed) speed.Render();
  RenderAnimalShadow();
  // Effects 0 and 1 go under the pet and the rest over it, matching the lifts in PlaceEffects.
  for (int i = 0; i < 2; ++i)
    if (pEffects[i]) pEffects[i]->Render();
  if (pGroup) pGroup->mAnimal.RenderModel();
  // A station can break while its pet still waits for the finishing wish, so the cover waits until
  // the pet has gone.
  if (!pGroup && bNeedRemont && objChehol) objChehol->Render();
  if (objRemontGlow[nRemontVariant]) objRemontGlow[nRemontVariant]->Render();
  objWear[nRemontVariant].Render();
  if (state == kWorking) objClock.Render();
  for (int i = 2; i < 5; ++i)
    if (pEffects[i]) pEffects[i]->Render();
  RenderWishBubble();
  if (bNeedClear && objMusor) objMusor->Render();
  if (gShowThinkBubbles) {
    if (bubbleLitter.bVisible) bubbleLitter.RenderLitterNeed();
    if (bubbleShampoo.bVisible) bubbleShampoo.RenderShampooNeed();
  }
  if (state == kCleaning) DrawWorkClock(&vEffectPoint, fElapsed, fWorkTime);
  // The mark of a queued task gives way to the need bubbles.
  if (bTaskQueued && !bubbleLitter.bVisible && !bubbleShampoo.bVisible && objCheck) objCheck->Render();
}
