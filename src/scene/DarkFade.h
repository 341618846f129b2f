#pragma once
// CDarkFade: the dimmer that windows fade in behind themselves to darken the screen they open over.
// The game updates it every frame; the windows that dim their background show, hide and draw it.
#include "scene/SimpleObject.h"

class CDarkFade : public CSimpleObject {
public:
  // Seconds to reach full darkness (and to clear it again).
  static constexpr float kFadeSeconds = 0.35f;

  // Hidden until a window shows it.
  CDarkFade() { bVisible = 0; }

  // Fades in with the model at world height y (the layer just below the window).
  void Show(float height);
  // Fades out; it stays visible until the fade has ended.
  void Hide();
  void Update(float dt, const kyrmath::Vec3* mouse) override;

  float fFadeTime = 0.0f;
  bool bFadingIn = false;
};

extern CDarkFade gDarkFade;
