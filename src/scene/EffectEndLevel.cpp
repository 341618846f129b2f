/*
 * Plays the overlay that closes a level, on the phases CEndEffect drives. Start silences the
 * music, restarts the level-end sound and shows the parts that match the medal; UpdateArrival then
 * flies them in and UpdateRays turns the rays, while the base class fades everything but the
 * light. Start reads the resting places that Init stores, so Init comes first.
 */
#include "scene/EffectEndLevel.h"

#include "base/GameGlobals.h"
#include "base/Music.h"
#include "base/Sounds.h"
#include "game/StaticObject3D.h"
#include "sound/Sound.h"

#include <algorithm>

using kyrmath::Vec3;

namespace {

constexpr float kFlyInDepth = 15.0f;
constexpr float kFlyInTime = 0.5f;
constexpr float kRaysTime = 2.35f;
constexpr float kRaySpin = 0.6f;

const char* const kPartNames[CEffectEndLevel::kPartCount] = {
    "End_lvl_luchi_02", "End_lvl_luchi_01", "End_lvl_Varuv",        "End_lvl_gold",
    "End_lvl_silver",   "End_lvl_light",    "End_lvl_silver_hvost", "End_lvl_gold_hvost"};
// The parts that fly in: Varuv, the medals and their tails.
const int kFlyers[] = {CEffectEndLevel::kVaruv, CEffectEndLevel::kGold, CEffectEndLevel::kSilver,
                       CEffectEndLevel::kSilverTail, CEffectEndLevel::kGoldTail};

void StopMusic() {
  if (gMusicIndex < 0 || gMusicIndex >= kMusicCount) return;
  kyrsound::CSound* track = gMusic[gMusicIndex];
  if (track && track->IsState() == 0) track->Stop(0.5f);
}

}  // namespace

CEffectEndLevel::CEffectEndLevel() : CEndEffect(mParts, vBase, kPartCount, kLight, kRaysTime) {}

bool CEffectEndLevel::Init() {
  LoadParts("End_lvl.KYRM", kPartNames);
  return true;
}

void CEffectEndLevel::Start(int medal) {
  StopMusic();
  if (kyrsound::CSound* sound = gSounds[kSoundLevelEnd]) {
    sound->Stop(0.0f);
    sound->Play(1, 0.0f);
  }
  nMedal = medal;
  bVisible = 1;
  nPhase = 0;
  fTimer = 0.0f;
  mParts[kGold].bVisible = mParts[kGoldTail].bVisible = medal == kGoldMedal;
  mParts[kSilver].bVisible = mParts[kSilverTail].bVisible = medal == kSilverMedal;
  mParts[kRays1].bVisible = mParts[kRays2].bVisible = medal != kNoMedal;
  mParts[kVaruv].bVisible = 1;
  mParts[kLight].SetAlpha(0.0f);
  mParts[kRays1].SetAlpha(0.0f);
  mParts[kRays2].SetAlpha(0.0f);
  // Hidden medals are reset too; alpha must return to 1 because the previous run faded these parts
  // out.
  for (int i : kFlyers) {
    mParts[i].SetAlpha(1.0f);
    mParts[i].SetPosition(vBase[i].x, vBase[i].y, vBase[i].z - kFlyInDepth);
  }
  for (int i : {kRays1, kRays2}) mParts[i].SetPosition(vBase[i].x, vBase[i].y, vBase[i].z);
}

void CEffectEndLevel::Stop() {
  bVisible = 0;
  fTimer = 0.0f;
}

void CEffectEndLevel::UpdateArrival() {
  float k = fTimer / kFlyInTime;
  if (k >= 1.0f) {
    k = 1.0f;
    nPhase = 1;
    fTimer = 0.0f;
  }
  for (int i : kFlyers) {
    // Squaring the remaining share makes the flight brake: at k = 0.5 the parts are 3.75 of the 15
    // units short.
    const float back = kFlyInDepth * (1.0f - k) * (1.0f - k);
    mParts[i].SetPosition(vBase[i].x, vBase[i].y, vBase[i].z - back);
    mParts[i].SetScale(k);
  }
  // The light stops at half strength and stays there, since the fade skips it.
  mParts[kLight].SetAlpha(0.5f * k);
}

void CEffectEndLevel::UpdateRays(float dt, float k) {
  // The rays reach full strength after a tenth of the phase, about 0.24 s.
  const float alpha = std::min(1.0f, 10.0f * k);
  const float turn[2] = {kRaySpin * dt, -kRaySpin * dt};
  for (int i : {kRays2, kRays1}) {
    CSimpleObject& ray = mParts[i];
    // Without a medal both rays are hidden and nothing turns, yet the phase still takes its full
    // time.
    if (!ray.bVisible || !ray.pModel) continue;
    ray.SetAlpha(alpha);
    ray.pModel->RotateAxisY(turn[i == kRays2 ? 0 : 1]);
  }
}
