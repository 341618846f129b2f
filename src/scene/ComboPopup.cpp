/*
 * Plays the combo popup: a title that fades in and out where the combo happened, and stars that
 * fly from there to kMeterPoint, trailing sparkles. Start sets up the whole state, Update moves
 * stars, title and pulse on, and Render draws them through global sprites. The popup stays alive
 * until the last star has arrived and the title has faded, whichever comes later.
 */
#include "scene/ComboPopup.h"

#include "base/HintIds.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "game/StaticObject3D.h"
#include "scene/DrawLayers.h"
#include "scene/LevelGlobals.h"
#include "scene/ParticleManager.h"
#include "scene/ParticleSystem.h"
#include "sound/Sound.h"

#include <algorithm>
#include <cmath>

using kyrmath::Vec3;

const Vec3 CComboPopup::kMeterPoint(-13.55f, 16.0f, 10.6f);

namespace {

constexpr float kTitleLife = 1.4f;
constexpr float kFadeOutTime = 0.2f;
constexpr float kFadeInTime = 0.2f;
constexpr float kPulseStart = 1.8f;
constexpr float kPulseShrink = 2.857143f;  // 1.8 down to 1.0 in 0.28 s
constexpr float kStarSpinSpeed = 9.0f;
constexpr float kTrailInterval = 0.02f;
constexpr float kLift = 0.016f;

// A random value in -half..half.
float Spread(float half) { return (kyrmath::RandomFloat() * 2.0f - 1.0f) * half; }

float DistanceXZ(float x0, float z0, float x1, float z1) { return std::hypot(x1 - x0, z1 - z0); }

// The sprites are shared between draws, so alpha, scale and position are set afresh each time. A
// sprite without a model is skipped.
void Show(CSimpleObject& sprite, const Vec3& pos, float alpha, const Vec3& scale) {
  if (!sprite.pModel) return;
  sprite.SetAlpha(alpha);
  sprite.pModel->SetScale(scale);
  sprite.SetPosition(pos.x, pos.y, pos.z);
  sprite.Render();
}

}  // namespace

// Seconds between two stars taking off: 0.1 for up to four stars, 0.08 for five, 0.05 for eight.
// The number must be above 0.
float CComboPopup::StarInterval(int number) { return std::min(0.4f / static_cast<float>(number), 0.1f); }

void CComboPopup::Start(const Vec3* pos, float value, int number) {
  vStart = *pos;
  vPopup = Vec3(pos->x, layer::kComboPopup, pos->z + 1.0f);
  fTime = 0.0f;
  fMeterValue = value;
  nNumber = std::min(number, kMaxNumber);
  bSuper = nNumber >= 3;
  bStarsDone = bCounted = 0;
  bAlive = 1;
  // Stars started nearer the meter than the salon's far corner arrive sooner.
  const float full = DistanceXZ(20.0f, 15.0f, kMeterPoint.x, kMeterPoint.z);
  const float dist = DistanceXZ(vPopup.x, vPopup.z, kMeterPoint.x, kMeterPoint.z);
  // Between 0.36 s right at the meter and 1.2 s at the full distance; halfway it is (0.35 + 0.3) *
  // 1.2 = 0.78 s.
  fFlightTime = (dist / full * 0.7f + 0.3f) * 1.2f;
  vText = Vec3(pos->x, layer::kComboPopup, pos->z + 0.7f);
  fFadeTime = 0.0f;
  fLifeTime = kTitleLife;
  bFadingOut = 0;
  fAlpha = 0.0f;
  fPulse = kPulseStart;
  const float interval = nNumber > 0 ? StarInterval(nNumber) : 0.1f;
  for (int k = 0; k < kMaxStars; ++k) {
    vStar[k] = vPopup;
    fStarSpin[k] = 0.0f;
    fStarSize[k] = 1.0f;
    fTrailTimer[k] = 0.0f;
    // Negative times hold the later stars back: with three stars they are 0, -0.1 and -0.2 s, and
    // each takes off when its time reaches 0.
    fStarTime[k] = -static_cast<float>(k) * interval;
  }
  if (kyrsound::CSound* sound = gSounds[bSuper ? kSoundBonusCombo : kSoundSuperCombo]) sound->Play(1, 0.0f);
}

void CComboPopup::FadeOut() {
  // Restarts the title's clock with a short life, so UpdateTitle and RenderTitle can use the same
  // timer for both phases.
  bFadingOut = 1;
  fLifeTime = kFadeOutTime;
  fFadeTime = 0.0f;
}

void CComboPopup::Update(float dt, const Vec3*) {
  if (!bAlive || !bVisible) return;
  bool running = false;
  fTime += dt;
  // Assumed done until a star says otherwise. The loop has no early exit, since each star must
  // advance every frame.
  bStarsDone = 1;
  for (int k = 0; k < nNumber; ++k) {
    if (UpdateStar(k, dt)) {
      running = true;
      bStarsDone = 0;
    }
  }
  if (UpdateTitle(dt)) running = true;
  UpdatePulse(dt);
  bAlive = running ? 1 : 0;
}

bool CComboPopup::UpdateStar(int k, float dt) {
  fStarTime[k] += dt;
  // A star still waiting counts as running, or the popup could end before it has left.
  if (fStarTime[k] < 0.0f) return true;
  const float t = fStarTime[k] / fFlightTime;
  if (t > 1.0f) {
    // Size 0 keeps an arrived star out of RenderStars.
    fStarSize[k] = 0.0f;
    return false;
  }
  fStarSpin[k] += dt * kStarSpinSpeed;
  const Vec3 control(-10.74f, 0.0f, vPopup.z + 2.0f);
  // A quadratic Bezier curve: at t = 0.5 the start and the meter weigh 0.25 each and the control
  // point 0.5.
  vStar[k] = vPopup * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + kMeterPoint * (t * t);
  // The curve only matters in x and z; the height is put back so that the star stays in the
  // popup's layer.
  vStar[k].y = vPopup.y;
  EmitTrail(k, dt);
  return true;
}

void CComboPopup::EmitTrail(int k, float dt) {
  fTrailTimer[k] += dt;
  CParticleSystem* system = gParticleManager.GetSystem(PE_COMBO_STARS);
  // The sparkles drift on, away from the customer the star left.
  Vec3 away(vStar[k].x - vStart.x, 0.0f, vStar[k].z - vStart.z);
  away.Normalize();
  // Emission does not depend on the frame rate: after 0.05 s two sparkles are due and 0.01 s is
  // carried over.
  while (fTrailTimer[k] >= kTrailInterval) {
    fTrailTimer[k] -= kTrailInterval;
    // The interval has already been subtracted, so the loop still ends when there is no particle
    // system.
    if (!system) continue;
    const Vec3 at(vStar[k].x + Spread(0.5f), vStar[k].y, vStar[k].z + Spread(0.5f));
    system->Emit(at, away * 0.3f, 0.0f, Spread(2.0f));
  }
}

bool CComboPopup::UpdateTitle(float dt) {
  fFadeTime += dt;
  if (fFadeTime <= fLifeTime) {
    if (fFadeTime < kFadeInTime) {
      // Goes from 0 to 1 in 0.2 s: at 0.05 s the alpha is 0.25 fading in and 0.75 fading out.
      const float a = fFadeTime * 5.0f;
      fAlpha = bFadingOut ? 1.0f - a : a;
    }
    return true;
  }
  // The first time the life runs out it starts the fade-out, the second time it ends the title,
  // about 1.6 s after Start.
  if (!bFadingOut) {
    FadeOut();
    return true;
  }
  return false;
}

void CComboPopup::UpdatePulse(float dt) {
  // Once the pulse has settled at 1 the rest is skipped, so the hint check below runs once per
  // Start, in the frame the pulse settles.
  if (fPulse <= 1.0f) return;
  fPulse -= dt * kPulseShrink;
  if (fPulse > 1.0f) return;
  fPulse = 1.0f;
  IHintService* hints = HintService();
  if (hints && !hints->IsHint(kHintSuperCombo) && !hints->IsHint(kHintCombo))
    hints->ShowHint(bSuper ? kHintSuperCombo : kHintCombo);
}

void CComboPopup::Render() {
  if (!bVisible) return;
  RenderTitle();
  RenderStars();
}

void CComboPopup::RenderTitle() {
  // Stars may still be flying after the title has gone, so Render can come here with nothing to
  // draw.
  if (fFadeTime > fLifeTime) return;
  // The backing brightens over the whole life while the text uses fAlpha, which rises in the first
  // 0.2 s. At 0.7 s of 1.4 the share is 0.5, or 0.75 for the super backing.
  const float share = fFadeTime / fLifeTime;
  const float a = bFadingOut ? 1.0f - share : share;
  const Vec3 uniform(fPulse, fPulse, fPulse), flat(fPulse, 1.0f, fPulse);
  const Vec3 title = vText + Vec3(0, kLift, 0);
  if (bSuper) {
    Show(gComboFon2, vText, 1.5f * a, uniform);
    Show(gSuperComboText, title, fAlpha, uniform);
  } else {
    Show(gComboFon, vText, a, uniform);
    Show(gBonusComboText, title, fAlpha, uniform);
  }
  const bool hasWord = nNumber >= 2 && nNumber <= kMaxNumber;
  // Without a number word the plus and the star stand apart on either side of the title point.
  const float spread = hasWord ? 0.0f : 0.5f;
  Show(gComboPlus, vText + Vec3(spread, 0, 0), fAlpha, flat);
  // The number sprites begin at 2, so a combo of 2 uses entry 0.
  if (hasWord) Show(gComboDigits[nNumber - 2], vText, fAlpha, uniform);
  Show(gComboStar, vText - Vec3(spread, 0, 0), fAlpha, flat);
}

void CComboPopup::RenderStars() {
  if (!gComboStar01.pModel) return;
  // Goes backwards so that the leading star is drawn last, over those behind it.
  for (int k = kMaxStars - 1; k >= 0; --k) {
    if (fStarTime[k] <= 0.0f || fStarSize[k] <= 0.0f) continue;
    gComboStar01.SetAngle(fStarSpin[k]);
    Show(gComboStar01, vStar[k], fStarSize[k], Vec3(fStarSize[k], 1.0f, fStarSize[k]));
  }
}
