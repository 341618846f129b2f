#pragma once
// CLena: the stylist at the style station. She works while a pet is on it, stands about while it is
// free, and now and then takes a phone call, which holds the station up until the heroine ends it.
#include "characters/StaffMember.h"

class CLena : public CStaffMember {
public:
  enum EState { kWork = 0, kStay = 1, kTalk = 2 };
  enum EScenario { kScWork = 0, kScStay = 1, kScTalkIn = 2, kScTalk = 3, kScTalkOut = 4 };

  CLena();
  using CStaffMember::Update;
  void Update(float dt) override;
  void SetActive(bool b) override;
  // Ending a call first plays the hang-up; the new state's scenario follows it.
  void SetState(int s);
};
