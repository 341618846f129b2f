/*
 * Runs a treatment whose progress depends on the doctor's state. PlaceAnimal starts the work and
 * the doctor together, Update moves him on and lets UpdateWork count time only while he works, and
 * EndTreatment pays and frees the station. If he falls asleep, the count stops and the coffee
 * bubble shows until GiveCoffee sends him to drink. Without a doctor Update does nothing.
 */
#include "characters/VetStation.h"

#include "base/GameGlobals.h"
#include "base/HintIds.h"
#include "base/PlayGlobals.h"
#include "base/Services.h"
#include "characters/Doctor.h"
#include "characters/GroupBuyer.h"
#include "game/StaticObject3D.h"
#include "scene/LevelGlobals.h"
#include "scene/ParticleEffect.h"

using kyrmath::Vec3;

namespace {

void SetSpawn(CParticleEffect* effect, bool on) {
  if (effect) effect->bSpawn = on ? 1 : 0;
}

}  // namespace

void CVetStation::Reset() {
  CStation::Reset();
  const int coffee[2] = {kThinkCoffee, -1};
  bubbleWish.Set(coffee, 0.0f, 0.0f);
  fAwakeTime = fAwakeLeft = kAwakeSeconds;
  // The station's own values are reset even when it has no doctor.
  if (!pDoctor) return;
  pDoctor->fEnergyMax = pDoctor->fEnergyFull = pDoctor->fEnergy = kAwakeSeconds;
  pDoctor->fEnergyRatio = 1.0f;
  pDoctor->SetState(CDoctor::kStay);
}

bool CVetStation::PlaceAnimal(int* outTask, CGroupBuyer* group) {
  if (!CStation::PlaceAnimal(outTask, group)) return false;
  // Cleared after the base call and before StartWork, so the work starts with no helper asked for.
  nWorkersNeeded = 0;
  StartWork();
  if (pDoctor) pDoctor->SetState(CDoctor::kWork);
  return true;
}

void CVetStation::GiveCoffee() {
  if (pDoctor) pDoctor->SetState(CDoctor::kDrink);
  fAwakeLeft = fAwakeTime;
}

// Pays with a short money text at the effect point and hands the pet back; no litter, no wear.
void CVetStation::EndTreatment() {
  // pDoctor is not tested here because Update returns early without one. Payment comes before the
  // pet is handed back.
  ReleaseWorkers();
  pDoctor->SetState(CDoctor::kStay);
  state = kFree;
  Pay(vEffectPoint.z, 1.2f);
  ReleaseAnimal();
}

void CVetStation::UpdateWork(float dt, bool working) {
  if (state == kPlaced && !pGroup) state = kFree;
  if (state != kWorking || !working) return;
  ShowWorkProgress(dt);
  // Forsage speeds up the count, not the goal: with a factor of 2, a frame of 0.1 s adds 0.2 s
  // towards fWorkTime.
  fElapsed += (bForsage ? gForsageFactor : 1.0f) * dt;
  if (fElapsed >= fWorkTime && pGroup) EndTreatment();
}

void CVetStation::Update(float dt, const Vec3* mouse) {
  if (!pDoctor) return;
  // The customer frets while the doctor is not at work on the pet.
  if (pGroup) pGroup->bMelting = pDoctor->GetState() != CDoctor::kWork;
  UpdateForsage(dt, mouse);
  // The doctor moves on before his state is read, so effects, work and bubble follow this frame's
  // state.
  pDoctor->Update(dt);
  const bool asleep = pDoctor->GetState() == CDoctor::kSleep;
  const bool working = state == kWorking && pDoctor->GetState() == CDoctor::kWork;
  SetSpawn(pEffects[0], working);
  SetSpawn(pEffects[2], working);
  SetSpawn(pEffects[4], asleep);
  UpdateWork(dt, working);
  // A negative ID marks a customer who is gone: the pointer is dropped and the station freed
  // without pay.
  if (pGroup && pGroup->ID < 0) {
    pGroup = nullptr;
    state = kFree;
    pDoctor->SetState(CDoctor::kStay);
  }
  bubbleWish.bVisible = asleep;
  bubbleWish.SetPositionXYZ(mPos.x + 0.5f, mPos.y + 0.016f, mPos.z + 8.2f);
  if (asleep && pDoctor->GetScenario() == CDoctor::kScSleep) {
    if (IHintService* hints = HintService()) hints->ShowHint(kHintDoctorSleep);
  }
  // Asked again instead of using the earlier result: UpdateWork may just have ended the treatment,
  // and the sounds must stop in the same frame.
  if (state == kWorking && pDoctor->GetState() == CDoctor::kWork) UpdateSounds(dt);
  else
    SilenceWork();
}

void CVetStation::RenderWishBubble() {
  if (!bubbleWish.bVisible || !gShowThinkBubbles) return;
  DrawThinkCoffee(&bubbleWish.mPos, 1.0f, 1.0f);
  if (bubbleWish.bSelected && objThinkFlag) {
    objThinkFlag->SetPosition(bubbleWish.mPosFlag);
    objThinkFlag->Render();
  }
}
