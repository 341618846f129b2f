/*
 * Runs the styling station, where Lena does the work in place of the worker girls and now and then
 * stops it for a phone call. A timer runs in every update, and once it reaches the drawn interval
 * UpdateCall puts her into the talk state. While she talks the work stands still, until
 * StopLenaTalk sends her back and draws the next interval. Finished work passes through kStyled,
 * and payment follows one update later.
 */
#include "characters/StyleStation.h"

#include "base/GameGlobals.h"
#include "base/HintIds.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "characters/GroupBuyer.h"
#include "characters/Lena.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Status.h"
#include "game/TriangleObject3D.h"
#include "scene/ParticleEffect.h"
#include "sound/Sound.h"

#include <algorithm>

using kyrmath::Vec3;

namespace {

constexpr const char* kSource = "Source\\StyleStation";
constexpr float kQuietestTalk = 0.5f;

bool Playing(int sound) { return gSounds[sound] && gSounds[sound]->IsState() == 0; }

void Stop(int sound) {
  if (gSounds[sound]) gSounds[sound]->Stop(0.0f);
}

void Restart(int sound) {
  Stop(sound);
  if (gSounds[sound]) gSounds[sound]->Play(1, 0.0f);
}

}  // namespace

CStyleStation::CStyleStation() { DrawNextTalk(); }

CStyleStation::~CStyleStation() {
  delete objClickLena;
  objClickLena = nullptr;
}

void CStyleStation::Release() {
  CStation::Release();
  delete objClickLena;
  objClickLena = nullptr;
}

// A draw of 0 gives fTalkMin and a draw of 32767 gives fTalkMin + fTalkRange, so the calls come at
// uneven intervals.
void CStyleStation::DrawNextTalk() {
  fNextTalk = fTalkMin + static_cast<float>(kyrcore::Rand()) * fTalkRange / 32767.0f;
}

bool CStyleStation::Talking() const { return pLena && pLena->GetState() == CLena::kTalk; }

void CStyleStation::Reset() {
  CStation::Reset();
  fTalkTimer = 0.0f;
  fTalkVolume = 1.0f;
  DrawNextTalk();
}

// Lena's own click mesh comes from the same file under a fixed name. If it fails to load, the
// station still counts as loaded and HitTestLena tests the station alone.
bool CStyleStation::LoadClick(const MString names[2]) {
  if (!CStation::LoadClick(names)) {
    kyrcore::Report(kSource, __LINE__, "Base class LoadClick failed");
    return false;
  }
  if (names[0].IsEmpty()) return true;
  delete objClickLena;
  objClickLena = new kyrgame::CTriangleObject3D(gCore);
  if (FAILED(objClickLena->LoadModel(names[0], "t_stil_lena", 1, 0))) {
    kyrcore::Report(kSource, __LINE__, "Init objClickLena");
    delete objClickLena;
    objClickLena = nullptr;
  }
  return true;
}

void CStyleStation::SetPosition(const Vec3* p) {
  CStation::SetPosition(p);
  if (objClickLena) objClickLena->SetPosition(mPos);
}

bool CStyleStation::HitTestLena(const Vec3& point, float& depth) const {
  if (HitTest(point, depth)) return true;
  return objClickLena && objClickLena->PickOrthoPointY(point, depth) != 0;
}

bool CStyleStation::PlaceAnimal(int* outTask, CGroupBuyer* group) {
  const bool placed = CStation::PlaceAnimal(outTask, group);
  nWorkersNeeded = 0;  // Lena does the work
  if (!placed) return false;
  group->bMelting = 0;
  // The ribbons do not all start in step.
  for (int i = 2; i < 4; ++i)
    if (pEffects[i])
      pEffects[i]->fElapsed = static_cast<float>(kyrcore::Rand()) / 32767.0f * pEffects[i]->fInterval;
  return true;
}

bool CStyleStation::StopLenaTalk() {
  // The timer goes on during a call, so it is still past the interval here. Without this reset
  // UpdateCall would start the next call at once. A stop before the call is due keeps the time
  // gathered so far.
  if (fTalkTimer >= fNextTalk) {
    fTalkTimer = 0.0f;
    DrawNextTalk();
  }
  if (pLena) pLena->SetState(pGroup ? CLena::kWork : CLena::kStay);
  if (pEffects[4]) pEffects[4]->Stop();
  if (IHintService* hints = HintService()) hints->ShowHint(kHintClickLenaTalk);
  Stop(kSoundStilOff01);
  Stop(kSoundStilOff02);
  Restart(kSoundStilOn);
  return true;
}

// Switching off only ends the spawning; bActive is raised here but not lowered.
void CStyleStation::ShowEffects(bool working, bool talking) {
  for (int i : {0, 2, 3}) {
    CParticleEffect* effect = pEffects[i];
    if (!effect) continue;
    effect->bSpawn = working ? 1 : 0;
    if (working) effect->bActive = 1;
  }
  if (CParticleEffect* flash = pEffects[4]) {
    flash->bSpawn = talking ? 1 : 0;
    if (talking) flash->bActive = 1;
  }
}

// Returning before WorkStep holds the clock, the elapsed time and the wear during a call, so the
// work later resumes where it stopped.
void CStyleStation::UpdateWork(float dt, bool talking) {
  if (talking) return;
  WorkStep(dt);
  if (fElapsed < fWorkTime || !pGroup) return;
  StopForsage();
  // UpdateStyled counts this down, so from 0 the first positive dt already lets it pay.
  fElapsed = 0.0f;
  ReleaseWorkers();
  pLena->SetState(CLena::kStay);
  state = kStyled;
  for (int i = 2; i < 4; ++i) {
    CParticleEffect* ribbon = pEffects[i];
    if (!ribbon) continue;
    ribbon->bSpawn = ribbon->bActive = 0;
    ribbon->Stop();
  }
}

// The work ended in the last update: pay quietly and hand the pet back.
void CStyleStation::UpdateStyled(float dt) {
  fElapsed -= dt;
  if (fElapsed > 0.0f) return;
  state = kFree;
  // The bill is written directly instead of through Pay, which would show the price flying. It has
  // to happen before ReleaseAnimal gives the customer up.
  pGroup->nBill += nPrice;
  pGroup->nLastPrice = nPrice;
  RollLitter();
  CheckBreak();
  ReleaseAnimal();
}

// Runs in every state of the station, so a call can also come while it is idle or under repair.
void CStyleStation::UpdateCall(float dt) {
  if (fTalkTimer >= fNextTalk && !Talking()) {
    pLena->SetState(CLena::kTalk);
    Stop(kSoundStilOn);
    Stop(kSoundStilOff02);
    Restart(kSoundStilOff01);
    fTalkVolume = 1.0f;
  } else if (fTalkTimer < fNextTalk && !pGroup && pLena->GetState() == CLena::kWork) {
    pLena->SetState(CLena::kStay);
  }
  ShowWear();
  // After the ring she chats on, quieter and quieter, until the player clicks her.
  if (!Talking() || Playing(kSoundStilOff01)) return;
  // At 0.0625 per unit of dt the voice sinks from 1 to the floor of 0.5 once dt adds up to 8.
  if (fTalkVolume > kQuietestTalk) fTalkVolume = std::max(kQuietestTalk, fTalkVolume - dt * 0.0625f);
  kyrsound::CSound* talk = gSounds[kSoundStilOff02];
  if (!Playing(kSoundStilOff02)) {
    if (talk) talk->PlayLoop(1, 0.0f);
    if (IHintService* hints = HintService())
      hints->ShowHintAt(kHintLenaTalk, mPos.x - 2.0f, mPos.y, mPos.z + 1.5f);
  }
  if (talk) talk->SetVolume(gSoundVolume * fTalkVolume);
}

void CStyleStation::Update(float dt, const Vec3* mouse) {
  // UpdateWork and UpdateCall use pLena unchecked and rely on this test.
  if (!pLena) return;
  UpdateForsage(dt, mouse);
  fTalkTimer += dt;
  const bool talking = Talking();
  ShowEffects(!talking && state == kWorking, talking);
  // A customer who has left takes nothing more from the station; Lena stops working below, but a
  // call she is on goes on.
  if ((state == kWorking || state == kStyled) && pGroup && pGroup->ID < 0) {
    pGroup = nullptr;
    state = kFree;
  }
  if (state == kWorking) UpdateWork(dt, talking);
  else if (state == kStyled && pGroup)
    UpdateStyled(dt);
  else
    CStation::Update(dt, mouse);
  UpdateCall(dt);
  // Talking is asked again because UpdateCall may just have started a call; the value taken
  // earlier would let the work sounds run on for one more update.
  if ((state == kWorking || state == kRepair) && !Talking()) UpdateSounds(dt);
  else
    SilenceWork();
}
