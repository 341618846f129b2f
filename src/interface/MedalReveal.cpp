/*
 * Runs a results window's reveal as a state machine over numbers that the window owns. Restart
 * zeroes them, the window fills in values and targets, ShowStart fixes the starts, and one Update
 * per frame then moves through pause, medal and counting steps, with the phase time restarting at
 * each. A skip only sets the done phase and leaves counters and medal as they were, so the window
 * has to draw the end state itself.
 */
#include "interface/MedalReveal.h"

#include "base/SoundIds.h"
#include "base/Sounds.h"
#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/MString.h"
#include "core/ScanCodes.h"
#include "interface/FormModel.h"
#include "sound/Sound.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kNoSound = -1;
// A big medal starts at twice its size.
constexpr float kBigMedalScale = 2.0f;
// Buttons and keys in the input's "went down this frame" mode.
constexpr int kPressed = 1;

}  // namespace

CMedalReveal::CMedalReveal(CFormModel& form, SState state, std::vector<std::vector<int>> steps)
    : mForm(form), mState(state), mSteps(std::move(steps)) {}

void CMedalReveal::Restart() {
  mState.phase = PHASE_PAUSE;
  mState.phaseTime = 0.0f;
  std::fill(mState.value, mState.value + mState.count, 0.0f);
  std::fill(mState.target, mState.target + mState.count, 0.0f);
}

void CMedalReveal::ShowStart() {
  for (int i = 0; i < mState.count; ++i) {
    mState.value[i] = std::max(mState.value[i], 0.0f);
    mState.target[i] = std::max(mState.target[i], 0.0f);
  }
  for (const std::vector<int>& step : mSteps)
    for (int label : step) ShowValue(label);
  std::copy(mState.value, mState.value + mState.count, mState.start);
}

void CMedalReveal::ShowValue(int label) const {
  if (label < 0 || label >= mState.count) return;
  MString text;
  text.Format("%0.0f", static_cast<double>(mState.value[label]));
  mForm.SetLabelText(label, text);
}

void CMedalReveal::ShowLanded(CSimpleObject* medal, bool shown) {
  if (!medal) return;
  medal->bVisible = shown ? 1 : 0;
  medal->SetScale(1.0f);
  medal->SetAlpha(1.0f);
}

bool CMedalReveal::SkipPressed() const {
  const kyrcore::CInputSystem* input = mForm.GetCore() ? mForm.GetCore()->GetInput() : nullptr;
  if (!input) return false;
  if (input->IsButton(0, kPressed) || input->IsButton(1, kPressed)) return true;
  using namespace kyrcore;
  for (int key : {DIK_SPACE, DIK_ESCAPE, DIK_NUMPADENTER, DIK_RETURN})
    if (input->IsKey(key, kPressed)) return true;
  return false;
}

// The press is tested in every phase, done included, so true means a press and not the end of the
// reveal. A reveal that runs out by itself returns false and shows only in IsDone.
bool CMedalReveal::Update(float dt, CSimpleObject* bigMedal) {
  if (SkipPressed()) {
    mState.phase = DonePhase();
    return true;
  }
  mState.phaseTime += dt;
  if (mState.phase == PHASE_PAUSE) {
    UpdatePause(bigMedal);
  } else if (mState.phase == PHASE_MEDAL) {
    UpdateMedal(bigMedal);
  } else if (!IsDone()) {
    UpdateCount();
  }
  return false;
}

void CMedalReveal::Next(int phase, int sound) {
  mState.phase = phase;
  mState.phaseTime = 0.0f;
  if (sound != kNoSound) ReplaySound(sound);
}

void CMedalReveal::UpdatePause(CSimpleObject* bigMedal) {
  if (mState.phaseTime <= kPauseTime) return;
  // Without a medal there is no prize to count either.
  if (bigMedal) {
    Next(PHASE_MEDAL, kSoundWindowTo);
  } else {
    // Phase 3 is step 1, so step 0 is never counted and its labels keep their start values.
    Next(PHASE_PRIZE + 1, kSoundPointCoin);
  }
}

void CMedalReveal::UpdateMedal(CSimpleObject* bigMedal) {
  float s = mState.phaseTime / kMedalTime;
  if (s >= 1.0f || !bigMedal) {
    // A long frame may overshoot the phase; with s held at 1 the medal still lands opaque and at
    // its own size.
    Next(PHASE_PRIZE, kSoundPointCoin);
    s = 1.0f;
  }
  if (!bigMedal) return;
  // It fades in over 0.4 s while it shrinks from double size to its own over 0.2 s.
  bigMedal->bVisible = 1;
  // At 0.1 s, s is 0.2, which gives alpha 0.25 and scale 1.5.
  bigMedal->SetAlpha(s < 0.8f ? 1.25f * s : 1.0f);
  bigMedal->SetScale(s < 0.4f ? kBigMedalScale - 2.5f * s : 1.0f);
}

void CMedalReveal::UpdateCount() {
  float s = mState.phaseTime / kCountTime;
  const bool done = s >= 1.0f;
  if (done) s = 1.0f;
  for (int label : mSteps[static_cast<std::size_t>(mState.phase - PHASE_PRIZE)]) {
    if (label < 0 || label >= mState.count) continue;
    // From 100 to 400, 0.75 s into the step gives s = 0.5 and shows 250. The last frame has s = 1,
    // so the value ends on the target.
    mState.value[label] = (1.0f - s) * mState.start[label] + s * mState.target[label];
    ShowValue(label);
  }
  if (!done) return;
  const int next = mState.phase + 1;
  Next(next, next < DonePhase() ? kSoundPointCoin : kNoSound);
}
