/*
 * One clock counts up while fading in and down while fading out, and alpha follows it, so a fade
 * reversed midway continues from the darkness it had reached.
 */
#include "scene/DarkFade.h"

CDarkFade gDarkFade;

void CDarkFade::Show(float height) {
  bVisible = 1;
  bFadingIn = true;
  // A zero step applies the current alpha at once.
  Update(0.0f, nullptr);
  kyrmath::Vec3 position = GetPosition();
  SetPosition(position.x, height, position.z);
}

void CDarkFade::Hide() {
  bFadingIn = false;
  Update(0.0f, nullptr);
}

void CDarkFade::Update(float dt, const kyrmath::Vec3* /*mouse*/) {
  if (!bVisible) return;
  if (bFadingIn) {
    if (fFadeTime < kFadeSeconds) fFadeTime += dt;
  } else {
    if (fFadeTime > 0.0f) fFadeTime -= dt;
    if (fFadeTime <= 0.0f) {
      // Cleared: the next Show starts again from full transparency.
      fFadeTime = 0.0f;
      bVisible = 0;
    }
  }
  SetAlpha(fFadeTime / kFadeSeconds);
}
