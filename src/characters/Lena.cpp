/*
 * Chains the stylist's scenarios: SetState starts one, and when one ends Update goes from pick-up
 * to talk, or from hang-up to the scenario of the state already stored in nState.
 */
#include "characters/Lena.h"

CLena::CLena()
    : CStaffMember(
          "Lena",
          {{"Work", true, 0}, {"Stay", true, 1}, {"TalkIn", false, 2}, {"Talk", true, 2}, {"TalkOut", false, 2}},
          3, kStay) {}

void CLena::SetState(int s) {
  if (nState == kTalk && s != kTalk) {
    StartScenario(kScTalkOut);
  } else if (s >= kWork && s <= kTalk) {
    StartScenario(s);  // the states' scenarios come first, in state order
  }
  nState = s;
}

void CLena::Update(float dt) {
  if (!bVisible) return;
  const bool ended = Advance(dt);
  if (!ended) return;
  // SetState(kTalk) starts scenario 2, which is kScTalkIn, so the talk itself begins here.
  if (nScenario == kScTalkIn) StartScenario(kScTalk);
  else if (nScenario == kScTalkOut)
    StartScenario(nState != kWork ? kScStay : kScWork);
}

void CLena::SetActive(bool b) {
  CStaffMember::SetActive(b);
  if (!b) return;
  nState = kStay;
  StartScenario(kScStay);
}
