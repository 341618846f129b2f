#pragma once
// CScreenFade: the full-screen cover of a change of screen. It fades in over the old screen, holds,
// reports when the screen is covered (the game then switches windows underneath), and fades out over
// the new one. Its model is the interface backdrop, drawn above everything but the cursor and frame.
#include "scene/SimpleObject.h"

class CScreenFade : public CSimpleObject {
public:
  static constexpr float kFadeSeconds = 0.25f;

  enum EPhase { kFadingIn = 0, kHolding = 1, kCovered = 2, kFadingOut = 3 };

  // Hidden until the first change of screen.
  CScreenFade() { bVisible = 0; }

  // Starts covering the screen; once fully covered it holds for holdSeconds (counted from the start).
  void Start(float holdSeconds);
  // Uncovers the screen again.
  void FadeOut();
  void Update(float dt, const kyrmath::Vec3* mouse) override;

  int GetPhase() const { return nPhase; }

  float fTimer = 0.0f;
  float fHoldTime = 0.0f;
  int nPhase = kFadingIn;
};

extern CScreenFade gScreenFade;
