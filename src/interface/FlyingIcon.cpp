/*
 * Moves an icon along a quadratic Bezier curve, setting its model's place, scale and opacity from
 * the share of flight time gone. Start stores the path and calls Update(0), so an active icon
 * stands at its start before the first frame; the owner then calls Update until fElapsed reaches
 * fDuration.
 */
#include "interface/FlyingIcon.h"

#include "game/StaticObject3D.h"
#include "render/Mesh.h"

#include <algorithm>

CFlyingIcon::CFlyingIcon(kyrcore::CCore* core) { MakeModel(core); }

bool CFlyingIcon::Start(const kyrcore::CMesh* mesh, float frameTime, int frameCount, float flightTime,
                        const kyrmath::Vec3* start, const kyrmath::Vec3* end, const kyrmath::Vec3* control,
                        float endAlpha, float startAlpha) {
  // Written this way it refuses NaN too; Update divides by this time.
  if (!(flightTime > 0.0f)) return false;
  if (pModel && mesh) pModel->GetMesh() = *mesh;
  nFrameCount = frameCount;
  fFrameTime = frameTime;
  bTexMatrix = frameCount > 1 && frameTime > 0.0f ? 1 : 0;
  mTexMatrix = kyrmath::Mat4::Identity();
  fStartAlpha = std::clamp(startAlpha, 0.0f, 1.0f);
  fEndAlpha = std::clamp(endAlpha, 0.0f, 1.0f);
  fElapsed = 0.0f;
  fDuration = flightTime;
  if (start) mStart = *start;
  if (end) mEnd = *end;
  if (control) mControl = *control;
  Update(0.0f);
  return true;
}

void CFlyingIcon::Update(float dt) {
  fElapsed += dt;
  // An inactive icon still lands on time, unseen.
  if (fElapsed >= fDuration || !bActive) return;
  const float t = fElapsed / fDuration;
  const float u = 1.0f - t;
  mPosition = mStart * (u * u) + mControl * (2.0f * u * t) + mEnd * (t * t);
  // The middle weight stands for full opacity: with both ends 0, halfway gives 2 * 0.5 * 0.5 =
  // 0.5.
  fAlpha = u * u * fStartAlpha + 2.0f * u * t + t * t * fEndAlpha;
  fScale = u * fScaleStart + t * fScaleEnd;
  if (pModel) {
    pModel->SetScale(kyrmath::Vec3(fScale, 1.0f, fScale));
    pModel->GetMesh().SetAlphaAll(fAlpha);
    pModel->SetPosition(mPosition);
  }
  if (bTexMatrix) mTexMatrix[8] = static_cast<float>(CurrentFrame()) / static_cast<float>(nFrameCount);
}

int CFlyingIcon::CurrentFrame() const {
  if (!bTexMatrix) return 0;
  // With four frames of 0.1 s, 0.55 s gives 5 % 4 = frame 1.
  return static_cast<int>(fElapsed / fFrameTime) % nFrameCount;
}

void CFlyingIcon::RenderIfActive() {
  if (bActive) Render();
}
