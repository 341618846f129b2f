#pragma once
// CTrajectory: a short move of a character, with the point to draw it at and the fade to draw it with
// at each moment: popping in at the wait queue, a straight hop, a pet's walk home along a curve
// leaving paw prints, and vanishing in a splash when a customer walks out.
#include "math/KyrMath.h"

class CTrajectory {
public:
  enum EKind { kIdle = -1, kAppear = 0, kStraight = 1, kWalk = 2, kVanish = 3 };

  CTrajectory() { Reset(); }
  void Reset();
  // False, changing nothing, for a duration of 0 or less, an unknown kind or a missing point the kind
  // needs (appear: p1; straight: p0, p1; walk: p0, p1, p2; vanish: p0).
  bool Start(int kind, float duration, const kyrmath::Vec3* p0, const kyrmath::Vec3* p1, const kyrmath::Vec3* p2,
             const kyrmath::Vec3* p3);
  // True while running; false when idle or when this call ended it.
  bool Update(float dt);
  bool IsRunning() const { return nKind != kIdle; }
  static float Distance2D(const float a[2], const float b[2]);

  int nKind = kIdle;
  kyrmath::Vec3 vCurrent{0, 0, 0};
  kyrmath::Vec3 P0{0, 0, 0};
  kyrmath::Vec3 P1{0, 0, 0};
  kyrmath::Vec3 C1{0, 0, 0};
  kyrmath::Vec3 C2{0, 0, 0};
  float fElapsed = 0.0f;
  float fDuration = 0.0f;
  float fParticleTime = 0.0f;
  float fAlpha = 1.0f;
  // The direction of the last step of a walk on the floor (the paw prints turn along it); kept when
  // the walker did not move.
  kyrmath::Vec3 vWalkDir{0, 0, 1};

private:
  void UpdateWalk(float t, float u);
  void UpdateVanish(float t);
};
