/*
 * Plays the money or hearts goal overlay on the phase clock that CEndEffect runs. Init stores the
 * parts' resting places in vBase; Start picks an icon and lays out its curved flight; the base
 * Update then calls UpdateArrival in phase 0 and UpdateRays in phase 1. Init has to come before
 * Start, which reads vBase.
 */
#include "scene/EffectEndGoal.h"

#include "core/Log.h"
#include "game/StaticObject3D.h"

#include <algorithm>

using kyrmath::Vec3;

namespace {

constexpr float kFlightTime = 0.4f;
// Reaches 1 after 0.32 s, so the ring and the icon rest for the last 0.08 s of the phase.
constexpr float kFlightRate = 3.125f;  // the ring and the icon arrive a little before the phase ends
constexpr float kRaysTime = 1.2f;
constexpr float kRaySpin = 0.6f;
constexpr float kFlightStartZ = 14.254f;
const float kFlightStartX[CEffectEndGoal::kGoalCount] = {-6.185f, 6.405f};

const char* const kPartNames[CEffectEndGoal::kPartCount] = {
    "End_lvl_luchi_02", "End_lvl_luchi_01", "End_lvl_light", "End_goal", "End_goal_heart", "End_goal_money"};

constexpr const char* kSource = "Source\\EndEffect";

}  // namespace

// The salon plays on under the goal's overlay: its light goes with the rest, or it would stay over the
// middle of the salon.
CEffectEndGoal::CEffectEndGoal() : CEndEffect(mParts, vBase, kPartCount, kAllFade, kRaysTime) {}

bool CEffectEndGoal::Init() {
  LoadParts("End_goal.KYRM", kPartNames);
  return true;
}

void CEffectEndGoal::Start(int id) {
  if (id != kGoalMoney && id != kGoalHearts) {
    kyrcore::Report(kSource, __LINE__, "Wrong goal id");
    return;
  }
  nGoal = id;
  CSimpleObject* icon = pIcon[id];
  icon->bVisible = 1;
  pIcon[1 - id]->bVisible = 0;
  mParts[kRays1].SetAlpha(0.0f);
  mParts[kRays2].SetAlpha(0.0f);
  mParts[kRing].SetScale(0.0f);
  // The last fade left these parts at alpha 0, so a replay has to restore them.
  mParts[kRing].SetAlpha(1.0f);
  mParts[kLight].SetAlpha(1.0f);
  icon->SetAlpha(0.0f);
  // vBase runs parallel to mParts, so the icon's offset in one array indexes the other.
  const int index = static_cast<int>(icon - mParts);
  vFlightEnd = vBase[index];
  vFlightStart = Vec3(kFlightStartX[id], vFlightEnd.y, kFlightStartZ);
  // The control point of a quadratic curve, pulled 5 units towards negative Z; halfway along, the
  // icon is 2.5 units off the straight line.
  vFlightMid = (vFlightStart + vFlightEnd) * 0.5f - Vec3(0, 0, 5.0f);
  icon->SetPosition(vFlightStart.x, vFlightStart.y, vFlightStart.z);
  bVisible = 1;
  fTimer = 0.0f;
  nPhase = 0;
}

void CEffectEndGoal::Stop() {
  bVisible = 0;
  fTimer = 0.0f;
  nGoal = kGoalMoney;
}

void CEffectEndGoal::UpdateArrival() {
  float k = std::min(1.0f, kFlightRate * fTimer);
  if (fTimer >= kFlightTime) {
    k = 1.0f;
    nPhase = 1;
    fTimer = 0.0f;
  }
  mParts[kRing].SetScale(k);
  CSimpleObject* icon = pIcon[nGoal];
  icon->SetAlpha(k);
  const Vec3 p = vFlightStart * ((1 - k) * (1 - k)) + vFlightMid * (2 * k * (1 - k)) + vFlightEnd * (k * k);
  icon->SetPosition(p.x, p.y, p.z);
}

void CEffectEndGoal::UpdateRays(float dt, float k) {
  const float alpha = std::min(1.0f, 10.0f * k);
  for (int i : {kRays2, kRays1}) {
    CSimpleObject& ray = mParts[i];
    ray.SetAlpha(alpha);
    if (ray.pModel) ray.pModel->RotateAxisY(i == kRays2 ? kRaySpin * dt : -kRaySpin * dt);
  }
}
