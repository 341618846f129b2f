/*
 * Holds one head sprite per walking direction and a closed-eyes sprite, and draws at most one of
 * them per call, depending on the mode.
 */
#include "characters/SellerHead.h"

#include "characters/SellerPart.h"
#include "core/Log.h"
#include "game/StaticObject3D.h"

namespace {

constexpr const char* kSource = "Source\\SellerPart";
// The order is the direction index used by Render and must follow CSeller::EFacing: direction 2 is
// left and loads "SL_" plus the name.
constexpr const char* kViewPrefix[CSellerHead::kDirections] = {"F_", "B_", "SL_", "SR_"};

}  // namespace

CSellerHead::CSellerHead() = default;

CSellerHead::~CSellerHead() { Release(); }

bool CSellerHead::Load(const SSellerHeadInfo& info) {
  for (int d = 0; d < kDirections; ++d) {
    MString name;
    name.Format("%s%s", kViewPrefix[d], info.name.c_str());
    vHead[d] = LoadSellerSprite(info.file.c_str(), name.c_str(), 1);
    if (!vHead[d]) return false;
  }
  objHead_CloseEyes = LoadSellerSprite(info.file.c_str(), info.closedEyes.c_str(), 1);
  if (!objHead_CloseEyes) {
    kyrcore::Report(kSource, __LINE__, "Init objHead_CloseEyes");
    return false;
  }
  return true;
}

void CSellerHead::Release() {
  for (auto& head : vHead) head.reset();
  objHead_CloseEyes.reset();
}

void CSellerHead::Render(const kyrmath::Vec3* pos, int mode, int frame, int dir) {
  if (mode == kDrawWalk && dir >= 0 && dir < kDirections) RenderSpriteAt(vHead[dir].get(), pos);
  // Frame 0 of a blink is the open-eyed moment, so nothing is drawn.
  if (mode == kDrawBlink && frame != 0) RenderSpriteAt(objHead_CloseEyes.get(), pos);
}

// Sprites not loaded yet are skipped and do not get this scale later, so call it after Load.
void CSellerHead::SetScale(const kyrmath::Vec3* scale) {
  for (auto& head : vHead)
    if (head) head->SetScale(*scale);
  if (objHead_CloseEyes) objHead_CloseEyes->SetScale(*scale);
}
