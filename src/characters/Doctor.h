#pragma once
// CDoctor: the vet at the vet station. He works or stands about while his energy lasts; when it runs
// low he falls asleep at the end of his next cycle (the station stops and asks for coffee), and only a
// drink of coffee brings his energy back.
#include "characters/StaffMember.h"

class CDoctor : public CStaffMember {
public:
  enum EState { kWork = 0, kStay = 1, kDrink = 2, kSleep = 3 };
  enum EScenario { kScWork = 0, kScStay = 1, kScDrink = 2, kScSleepIn = 3, kScSleep = 4, kScSleepOut = 5 };
  static constexpr float kLowEnergy = 0.06f;  // his energy never falls below this share
  static constexpr float kTired = 0.1f;       // below this share he falls asleep at the end of a cycle

  CDoctor();
  using CStaffMember::Update;
  void Update(float dt) override;
  void SetActive(bool b) override;
  void SetState(int s);

  uint8_t bWorking = 0;  // the last work-or-stay request was work
  float fEnergyRatio = 1.0f;
  float fEnergy = 0.0f;  // seconds awake left
  float fEnergyMax = 0.0f;
  float fEnergyFull = 0.0f;  // what a drink restores
  float fStateTimer = 0.0f;

private:
  void UpdateAwake(float dt);
  void FallAsleep();
  void StopSleepEffect();
  void PlayWakeSounds();
  void BackToDuty() { SetState(bWorking ? kWork : kStay); }
};
