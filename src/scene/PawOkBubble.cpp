/*
 * One clock, fTime, drives the whole bubble: a pop-in of the first frame, a run through the
 * frames, then a wait on the last one until it hides. Init loads the frames and Start rewinds the
 * clock for each showing; Update picks and shapes the one frame that Render draws.
 */
#include "scene/PawOkBubble.h"

#include "base/GameGlobals.h"
#include "core/MString.h"
#include "game/StaticObject3D.h"

using kyrmath::Vec3;

namespace {

constexpr float kDuration = 2.0f / 3.0f;
constexpr float kPopTime = 0.15f;
constexpr float kPopRate = 6.6666665f;  // 1 / kPopTime
constexpr float kLinger = 0.5f;         // the last frame stays this long
constexpr float kStartScale = 4.0f;

void Shape(CSimpleObject& frame, float alpha, float scale) {
  frame.SetAlpha(alpha);
  if (frame.pModel) frame.pModel->SetScale(Vec3(scale, 1.0f, scale));
}

}  // namespace

bool CPawOkBubble::Init() {
  for (int i = 0; i < kFrameCount; ++i) {
    MString name;
    name.Format("mysl_lapa_ok_%02d", i + 1);
    objFrame[i].LoadModel2D(gCore, "mysl_lapa_ok.KYRM", name.c_str());
  }
  return true;
}

void CPawOkBubble::Release() {
  for (CSimpleObject& frame : objFrame) frame.Release();
}

void CPawOkBubble::Start(const Vec3* pos) {
  vPos = *pos;
  for (CSimpleObject& frame : objFrame) {
    Shape(frame, 0.0f, kStartScale);
    frame.SetPosition(pos->x, pos->y, pos->z);
  }
  fTime = 0.0f;
  fDuration = kDuration;
  bVisible = 1;
  nFrame = 0;
}

void CPawOkBubble::Update(float dt, const Vec3*) {
  if (!bVisible || !bAlive) return;
  fTime += dt;
  if (fTime > fDuration + kLinger) {
    bVisible = 0;
    return;
  }
  if (fTime < kPopTime) {
    const float alpha = fTime * kPopRate;
    // The scale falls from 4 to 1 while alpha rises: at 0.075 s alpha is 0.5 and the scale 2.5.
    Shape(objFrame[nFrame], alpha, (1.0f - alpha) * 3.0f + 1.0f);
    return;
  }
  const float p = fTime >= fDuration ? 1.0f : (fTime - kPopTime) / (fDuration - kPopTime);
  // Truncation gives the last index, 7, only at p = 1, so that frame first shows at fDuration and
  // stays through the linger.
  nFrame = static_cast<int>(p * (kFrameCount - 1));
  Shape(objFrame[nFrame], 1.0f, 1.0f);
}

void CPawOkBubble::Render() {
  if (bVisible) objFrame[nFrame].Render();
}
