#pragma once
// What the end-of-level and goal overlays share: parts loaded from one model and lifted over the salon,
// drawn by depth, and the clock of their phases: the arrival, the rays shining and turning, the parts
// fading (all of them, or all but a light that stays); after that the overlay stays up until its owner
// stops it.
#include "scene/RenderList.h"
#include "scene/RenderObject.h"
#include "scene/SimpleObject.h"

#include "math/KyrMath.h"

class CEndEffect : public CRenderObject {
public:
  // The parts are pointed at from the list and from here: an overlay is never copied.
  CEndEffect(const CEndEffect&) = delete;
  CEndEffect& operator=(const CEndEffect&) = delete;

  void Release() override;
  float GetDepth() const override { return vPos.y; }
  void Render() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;

  int nPhase = 0;
  kyrmath::Vec3 vPos{0, 45.0f, 0};
  float fTimer = 0.0f;
  CRenderList mList;

protected:
  static constexpr int kAllFade = -1;
  // The parts and their resting places belong to the overlay; stays is the part that does not fade with
  // the rest, or kAllFade.
  CEndEffect(CSimpleObject* parts, kyrmath::Vec3* base, int count, int stays, float raysTime);
  // Loads each named part of the model, lifts it over the salon and lists it for drawing.
  void LoadParts(const char* model, const char* const* names);
  // Phase 0: moves the parts in; sets nPhase to 1 (and restarts fTimer) when they are in place.
  virtual void UpdateArrival() = 0;
  // Phase 1: k runs from 0 to 1 over the rays' time.
  virtual void UpdateRays(float dt, float k) = 0;

private:
  void Fade(float alpha);

  CSimpleObject* pParts;
  kyrmath::Vec3* pBase;
  int nCount;
  int nStays;
  float fRaysTime;
};
