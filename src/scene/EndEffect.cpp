/*
 * Steps an overlay through arrival, rays and fade on one timer, which restarts for the rays and
 * again for the fade. Derived classes supply the parts and the first two movements. Phase 3 does
 * nothing, so the overlay stays up until bVisible is cleared.
 */
#include "scene/EndEffect.h"

#include "base/GameGlobals.h"

#include <algorithm>

using kyrmath::Vec3;

namespace {

constexpr float kLift = 45.0f;
constexpr float kFadeTime = 0.2f;

}  // namespace

// The derived class's arrays are not constructed yet at this point, so only their addresses are
// stored.
CEndEffect::CEndEffect(CSimpleObject* parts, Vec3* base, int count, int stays, float raysTime)
    : pParts(parts), pBase(base), nCount(count), nStays(stays), fRaysTime(raysTime) {
  bVisible = 0;
}

void CEndEffect::LoadParts(const char* model, const char* const* names) {
  for (int i = 0; i < nCount; ++i) {
    CSimpleObject& part = pParts[i];
    part.LoadModel2D(gCore, model, names[i]);
    pBase[i] = part.GetPosition() + Vec3(0, kLift, 0);
    part.SetPosition(pBase[i].x, pBase[i].y, pBase[i].z);
    mList.Add(&part);
  }
  // Sorted once, after every part has been lifted to its final height.
  mList.SortByDepth();
}

void CEndEffect::Release() {
  for (int i = 0; i < nCount; ++i) pParts[i].Release();
}

void CEndEffect::Update(float dt, const Vec3*) {
  if (!bVisible) return;
  fTimer += dt;
  switch (nPhase) {
    case 0: UpdateArrival(); break;
    case 1:
      if (fTimer >= fRaysTime) {
        nPhase = 2;
        fTimer = 0.0f;
        break;
      }
      UpdateRays(dt, fTimer / fRaysTime);
      break;
    case 2:
      Fade(1.0f - std::min(1.0f, fTimer / kFadeTime));
      if (fTimer >= kFadeTime) nPhase = 3;
      break;
    default: break;
  }
}

void CEndEffect::Fade(float alpha) {
  for (int i = 0; i < nCount; ++i)
    if (i != nStays) pParts[i].SetAlpha(alpha);
}

void CEndEffect::Render() {
  if (bVisible) mList.RenderAll();
}
