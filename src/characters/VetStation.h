#pragma once
// The vet station: the doctor treats the pet himself, so no worker girls come. The work runs only while
// he works; when he falls asleep a coffee bubble shows above the station and the work stands still until
// the heroine wakes him. It wears nothing, leaves no litter and never asks for the dryer or the comb.
#include "characters/Station.h"

class CDoctor;

class CVetStation : public CStation {
public:
  static constexpr float kAwakeSeconds = 70.0f;

  void Update(float dt, const kyrmath::Vec3* mouse) override;
  // The coffee bubble while the doctor sleeps.
  void RenderWishBubble() override;
  void Reset() override;
  // The doctor starts on the pet at once.
  bool PlaceAnimal(int* outTask, CGroupBuyer* group) override;
  // The vet wears nothing: it never breaks, so a pet leaving it early cannot leave it broken.
  void CheckBreak() override {}
  // The doctor drinks and wakes with his energy full.
  virtual void GiveCoffee();

  float fAwakeTime = 80.0f;
  float fAwakeLeft = 80.0f;
  CDoctor* pDoctor = nullptr;  // the level's

private:
  void UpdateWork(float dt, bool working);
  void EndTreatment();
};
