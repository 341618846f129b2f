/*
 * Runs the doctor's cycle of work, tiredness, sleep and coffee. SetState takes the requests from
 * outside, while Update moves through the scenarios and returns to work or stay by way of
 * BackToDuty, which reads bWorking. nState and nScenario are separate: the state kSleep covers
 * falling asleep, sleeping and the waking that follows a rest. Energy drains in UpdateAwake and is
 * refilled by a drink.
 */
#include "characters/Doctor.h"

#include "base/Sounds.h"
#include "core/Rand.h"
#include "scene/ParticleEffect.h"
#include "scene/ParticleManager.h"
#include "sound/Sound.h"

namespace {

constexpr float kNoLimit = 10000.0f;

void StartSleepEffect() {
  CParticleEffect& effect = gParticleManager[PE_VET_SLEEP];
  effect.bActive = 1;
  effect.bSpawn = 1;
  effect.Spawn();
}

}  // namespace

// The rows stand in EScenario order, because those values are what StartScenario is given.
CDoctor::CDoctor()
    : CStaffMember("Doctor",
                   {{"Work", false, 0},
                    {"Stay", false, 1},
                    {"Drink", false, 2},
                    {"SleepIn", false, 3},
                    {"Sleep", true, 3},
                    {"SleepOut", false, 3}},
                   4, kStay) {}

void CDoctor::StopSleepEffect() {
  CParticleEffect& effect = gParticleManager[PE_VET_SLEEP];
  effect.Stop();
  effect.bActive = 0;
}

void CDoctor::PlayWakeSounds() {
  if (gSounds[kSoundDoktorOff]) gSounds[kSoundDoktorOff]->Stop(0.0f);
  if (gSounds[kSoundDoktorOn]) {
    gSounds[kSoundDoktorOn]->Stop(0.0f);
    gSounds[kSoundDoktorOn]->Play(0, 0.0f);
  }
}

void CDoctor::SetState(int s) {
  fStateTimer = 0.0f;
  // Taken before nState changes: a sleeper asked to stay or drink first plays the waking scenario.
  const bool asleep = nState == kSleep;
  switch (s) {
    case kWork:
      StopSleepEffect();
      bWorking = 1;
      StartScenario(kScWork);
      break;
    case kStay:
      StopSleepEffect();
      bWorking = 0;
      StartScenario(asleep ? kScSleepOut : kScStay);
      break;
    // bWorking is left alone, so after the drink he goes back to what he was doing before.
    case kDrink:
      fEnergy = fEnergyFull;
      fEnergyRatio = 1.0f;
      StartScenario(asleep ? kScSleepOut : kScDrink);
      break;
    case kSleep:
      StartSleepEffect();
      StartScenario(kScSleepIn);
      break;
    default: break;
  }
  if (asleep && s != kSleep) PlayWakeSounds();
  nState = s;
}

void CDoctor::FallAsleep() {
  fStateTimer = 0.0f;
  StartSleepEffect();
  StartScenario(kScSleepIn);
  nState = kSleep;
}

void CDoctor::UpdateAwake(float dt) {
  if (fEnergyRatio > kLowEnergy) fEnergy -= dt;
  // Until the vet station gives him his energy there is no maximum to measure it by: he stays fresh.
  if (fEnergyMax <= 0.0f) fEnergyRatio = 1.0f;
  else
    fEnergyRatio = fEnergy > 0.0f ? fEnergy / fEnergyMax : 0.0f;
  // Energy is held at the floor: with a maximum of 100 it stops at 6, and the ratio at 0.06.
  if (fEnergyRatio < kLowEnergy) {
    fEnergy = kLowEnergy * fEnergyMax;
    fEnergyRatio = kLowEnergy;
  }
  fStateTimer += dt;
  if (!Advance(dt)) return;
  // Below kTired the limit is the ratio itself, less than 0.1 seconds, so the end of a cycle
  // normally finds it passed and he falls asleep.
  const float limit = fEnergyRatio >= kTired ? kNoLimit : fEnergyRatio;
  if (fStateTimer < limit) StartScenario(nScenario);
  else
    FallAsleep();
}

void CDoctor::Update(float dt) {
  if (!bVisible) return;
  switch (nScenario) {
    case kScWork:
    case kScStay: UpdateAwake(dt); return;
    case kScDrink:
      if (Advance(dt)) BackToDuty();
      return;
    case kScSleepIn:
      if (Advance(dt)) StartScenario(kScSleep);
      return;
    case kScSleep: {
      fStateTimer += dt;
      Advance(dt);
      // At a ratio of 0.06 the rest is between 0.94 * 25 = 23.5 and 0.94 * 35 = 32.9 seconds, for
      // a roll from 0 to 32767. The roll is drawn anew on each update. Resting does not raise his
      // energy.
      const float rest =
          fEnergyRatio >= 1.0f
              ? 0.0f
              : (1.0f - fEnergyRatio) * (25.0f + 10.0f * static_cast<float>(kyrcore::Rand()) / 32767.0f);
      if (fStateTimer >= rest) StartScenario(kScSleepOut);
      return;
    }
    case kScSleepOut:
      if (!Advance(dt)) return;
      // A drink given to a sleeper has waited for the waking scenario to end.
      if (nState == kDrink) StartScenario(kScDrink);
      else
        BackToDuty();
      return;
    default: return;
  }
}

// Activation puts him back to standing with no work pending, but keeps his energy as it was.
void CDoctor::SetActive(bool b) {
  CStaffMember::SetActive(b);
  if (!b) return;
  const bool asleep = nState == kSleep;
  fStateTimer = 0.0f;
  StopSleepEffect();
  bWorking = 0;
  StartScenario(asleep ? kScSleepOut : kScStay);
  if (asleep) PlayWakeSounds();
  nState = kStay;
}
