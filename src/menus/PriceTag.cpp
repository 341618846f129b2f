/*
 * Animates a shop price tag and places its text on the screen. LoadModel comes first, since it
 * sets the text box offset and the identity texture matrix that the other steps build on; Place
 * then moves the model and works out the screen rectangle. The model and the text are drawn by
 * separate calls. The rectangle depends on the screen size, so UpdateTextRect has to run again
 * when that changes.
 */
#include "menus/PriceTag.h"

#include "base/GameGlobals.h"
#include "core/Core.h"
#include "core/Rand.h"
#include "game/Camera.h"
#include "game/StaticObject3D.h"
#include "render/RenderSystem.h"

#include <cmath>

namespace {

constexpr const char* kTagFile = "upgrade_cennik.KYRM";
constexpr const char* kTagModel = "cennik10";
// The price box: left of the tag's position and a little below it.
const kyrmath::Rect2 kTextBox(-2.61f, -0.706f, -0.148f, -0.26f);
// The interface world the tags are placed in.
constexpr float kWorldWidth = 40.0f;
constexpr float kWorldHeight = 30.0f;

kyrcore::CRenderSystem* RenderSystem() { return gCore ? gCore->GetRender() : nullptr; }

}  // namespace

SPriceTag::SPriceTag() : mText("100 W") {
  mTextInfo.Effect = 0;
  mTextInfo.Color = 0xFFFFFFFFu;
  mTextInfo.ColorEffect = 0xFFFFFFFFu;
  mTextInfo.Orientation = 5;
  mTextInfo.fEraseRect = 0;
  // Tags side by side should not blink together.
  fBlinkPhase = static_cast<float>(kyrcore::Rand()) * kBlinkCycle / static_cast<float>(kyrcore::kRandMax);
}

bool SPriceTag::LoadModel(kyrcore::CCore* core) {
  mTextOffset = kTextBox;
  if (!mModel.LoadModel(core, kTagFile, kTagModel, 0, 2, 1, 0, 1)) return false;
  mModel.bTexMatrix = 1;
  mModel.mTexMatrix.SetIdentity();
  return true;
}

void SPriceTag::Place(const kyrmath::Vec3& at) {
  mPosition = at;
  mModel.SetPosition(at.x, at.y, at.z);
  UpdateTextRect();
}

void SPriceTag::Blink(float dt) {
  // The loop also handles a dt longer than a cycle: from 0, a dt of 3.0 becomes 1.72 and then
  // 0.44.
  fBlinkPhase += dt;
  while (fBlinkPhase >= kBlinkCycle) fBlinkPhase -= kBlinkCycle;
  // Whole frames only: phase 0.5 gives 6.25, cut to frame 6, a shift of 0.375. The phase stays
  // below 1.28, so the last frame is 15, at 0.9375.
  mModel.mTexMatrix.m[9] = std::trunc(fBlinkPhase * kFramesPerSecond) * kFrameHeight;
}

void SPriceTag::UpdateTextRect() {
  kyrcore::CRenderSystem* render = RenderSystem();
  if (!render) return;
  const int w = render->GetScreenWidth();
  const int h = render->GetScreenHeight();
  const kyrmath::Rect2& o = mTextOffset;
  // A tag at x 10, z 5 gets a box from x 7.39 to 9.852 and z 4.294 to 4.74; the tag's height plays
  // no part.
  const kyrmath::Vec2 a = gCamera.WorldToOrthoScreen(
      kWorldWidth, kWorldHeight, kyrmath::Vec3(mPosition.x + o.left, 0.0f, mPosition.z + o.top), w, h);
  const kyrmath::Vec2 b = gCamera.WorldToOrthoScreen(
      kWorldWidth, kWorldHeight, kyrmath::Vec3(mPosition.x + o.right, 0.0f, mPosition.z + o.bottom), w, h);
  // The box's top in the world lies lower on the screen: it gives the bottom edge.
  mTextInfo.Rect = kyrmath::Rect2(a.x, b.y, b.x, a.y);
}

void SPriceTag::RenderModel() {
  if (bShown) mModel.Render();
}

void SPriceTag::RenderText(kyrcore::CFont& font) {
  kyrcore::CRenderSystem* render = RenderSystem();
  if (!bShown || !render || mText.IsEmpty()) return;
  // The rectangle is already in screen coordinates, so no earlier transform may act on it.
  render->SetTransformIdentity();
  render->DrawTextA(font, mTextInfo.Rect, mText.c_str(), mTextInfo.fEraseRect, mTextInfo.Color, mTextInfo.Effect,
                    mTextInfo.ColorEffect, mTextInfo.Orientation);
}
