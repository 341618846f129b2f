#pragma once
// CKonfeti: one piece of confetti of the salon offers. It waits a few seconds, then falls from the top
// of the screen to the bottom, swaying sideways and turning, its picture flickering through the eight
// frames of its strip; at the bottom it starts again with a new delay, place and speed. Most pieces
// fall behind the window; now and then one at the window's sides passes in front of it.
#include "scene/SimpleObject.h"

class CKonfeti : public CSimpleObject {
public:
  // The frames of the picture's strip, and how many pass per second.
  static constexpr int kFrames = 8;
  static constexpr float kFramesPerSecond = 10.0f;

  CKonfeti();
  ~CKonfeti() override;

  // A new fall: delay, length, place, height and turning; hidden until the delay has passed.
  void Respawn();
  void Update(float dt, const kyrmath::Vec3* cursor) override;

  float mTime = 0.0f;      // seconds into the fall; negative while waiting to start
  float mDuration = 0.0f;  // seconds the fall lasts
  float mX = 0.0f;         // the sideways place the piece sways about
  float mY = 0.0f;         // its layer: behind the window, or now and then in front of it
  float mSpinAmplitude = 0.0f;
  float mSpinRate = 0.0f;
};
