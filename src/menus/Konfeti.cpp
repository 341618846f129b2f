/*
 * Runs one piece of confetti through an endless cycle on a single clock, mTime. Respawn sets the
 * clock to a negative delay and draws new random values; Update counts it up, places the piece
 * from the share of the fall that has passed, and calls Respawn again at the end.
 */
#include "menus/Konfeti.h"

#include "core/Rand.h"
#include "game/StaticObject3D.h"
#include "scene/DrawLayers.h"
#include "scene/LevelGlobals.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;
// Six sideways swings of 0.7 over a fall from z 15 to z -15.
constexpr float kSwayTurns = 12.0f * kPi;
constexpr float kSway = 0.7f;
constexpr float kTop = 15.0f;
constexpr float kFallHeight = 30.0f;

float RandUnit() { return static_cast<float>(kyrcore::Rand()) / static_cast<float>(kyrcore::kRandMax); }

// The window's sides, where a piece may pass in front of it without hiding its texts.
bool BesideWindow(float x) { return std::fabs(x) >= 5.0f && std::fabs(x) <= 10.0f; }

}  // namespace

CKonfeti::CKonfeti() { Respawn(); }

CKonfeti::~CKonfeti() { CKonfeti::Release(); }

void CKonfeti::Respawn() {
  mTime = -static_cast<float>(kyrcore::Rand()) / 4096.0f;
  mDuration = 3.0f + static_cast<float>(kyrcore::Rand()) * 0.0003662221f;
  mX = (RandUnit() - 0.5f) * 40.0f;
  const bool inFront = BesideWindow(mX) && kyrcore::Rand() % 10 == 0;
  mY = inFront ? layer::kConfettiInFront
               : layer::kConfettiBehindWindow + static_cast<float>(kyrcore::Rand()) / 65535.0f;
  bVisible = 0;
  mSpinAmplitude = 0.1f + static_cast<float>(kyrcore::Rand()) * 4.5777765e-6f;
  mSpinRate = static_cast<float>(kyrcore::Rand()) * 0.0018311106f;
}

void CKonfeti::Update(float dt, const kyrmath::Vec3*) {
  mTime += dt;
  // Still waiting: the piece stays hidden, as Respawn left it.
  if (mTime < 0.0f) return;
  if (mTime >= mDuration) {
    Respawn();
    return;
  }
  const float k = mTime / mDuration;
  SetPosition(mX + kSway * std::sin(kSwayTurns * k), mY, kTop - kFallHeight * k);
  bVisible = 1;
  // At 1.25 s this gives 12 % 8 = frame 4, a shift of half the strip.
  const int frame = static_cast<int>(kFramesPerSecond * mTime) % kFrames;
  mTexMatrix = TextureShiftU(static_cast<float>(frame) / static_cast<float>(kFrames));
  // The piece rocks about its upright position rather than spinning round, by at most
  // mSpinAmplitude of a half turn.
  SetAngle(kPi * mSpinAmplitude * std::sin(kPi * mSpinRate * mTime / mDuration));
}
