#include "scene/ScreenFade.h"

CScreenFade gScreenFade;

namespace {
// Alpha per second of the fades.
constexpr float kAlphaRate = 1.0f / CScreenFade::kFadeSeconds;
}  // namespace

void CScreenFade::Start(float holdSeconds) {
  SetAlpha(0.0f);
  nPhase = kFadingIn;
  fTimer = 0.0f;
  bVisible = 1;
  fHoldTime = holdSeconds;
}

void CScreenFade::FadeOut() {
  nPhase = kFadingOut;
  fTimer = 0.0f;
}

void CScreenFade::Update(float dt, const kyrmath::Vec3* /*mouse*/) {
  if (!bVisible) return;
  fTimer += dt;
  switch (nPhase) {
    case kFadingIn:
      if (fTimer < kFadeSeconds) {
        SetAlpha(fTimer * kAlphaRate);
      } else {
        SetAlpha(1.0f);
        nPhase = kHolding;
      }
      break;
    case kHolding:
      // The timer runs on from the fade-in: the hold counts from the start.
      if (fTimer >= fHoldTime) nPhase = kCovered;
      break;
    case kFadingOut:
      if (fTimer < kFadeSeconds) {
        SetAlpha(1.0f - fTimer * kAlphaRate);
      } else {
        SetAlpha(0.0f);
        bVisible = 0;
      }
      break;
    default: break;
  }
}
