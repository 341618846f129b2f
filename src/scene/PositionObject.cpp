/*
 * Keeps an object's floor layout as offsets taken by Init and turns them into world rectangles and
 * points in SetPosition. Hit tests and overlap tests read the placed values, so they mean nothing
 * until both calls have run in that order.
 */
#include "scene/PositionObject.h"

#include "core/Log.h"

namespace {

constexpr const char* kSource = "Source\\PositionObject";

// Only the edges follow the layout; the target keeps its own scales.
void PlaceEdges(kyrmath::Rect2& target, const kyrmath::Rect2& layout, float dx, float dz) {
  kyrmath::Rect2 placed(layout.left + dx, layout.top + dz, layout.right + dx, layout.bottom + dz);
  placed.scaleX = target.scaleX;
  placed.scaleY = target.scaleY;
  target = placed;
}

}  // namespace

bool SegmentPercent(float a0, float a1, float b0, float b1, float* length) {
  const float d1 = b0 - a0, d2 = b1 - a1, d3 = b0 - a1, d4 = b1 - a0;
  const bool allBelow = d1 <= 0 && d2 <= 0 && d3 <= 0 && d4 <= 0;
  const bool allAbove = d1 >= 0 && d2 >= 0 && d3 >= 0 && d4 >= 0;
  // Segments that merely touch end here too: for [0, 2] and [2, 4] the differences are 2, 2, 0 and
  // 4, none below zero.
  if (allBelow || allAbove) return false;
  float overlap = 0.0f;
  if (d1 >= 0 && d2 <= 0) {
    overlap = b1 - b0;  // b inside a
  } else if (d1 <= 0 && d2 >= 0) {
    overlap = a1 - a0;  // a inside b
  } else if (d2 < 0) {
    // b starts and ends before a does, so the shared part runs from a0 to b1; the next case
    // mirrors it.
    overlap = d4;
  } else if (d1 > 0) {
    overlap = -d3;
  } else {
    kyrcore::Report(kSource, __LINE__, "Something strange in SegmentPercent");
    return false;
  }
  *length = overlap;
  if (overlap < 0) {
    kyrcore::Report(kSource, __LINE__, "D<0 in SegmentPercent");
    return false;
  }
  return true;
}

bool CPositionObject::HitTest(const kyrmath::Vec3& point, float& depth) const {
  depth = mPos.y;
  return HitTestPoint(point);
}

bool CPositionObject::HitTestPoint(const kyrmath::Vec3& point) const {
  return bVisible && kyrmath::IsPointInRect(mRect, point.x, point.z);
}

bool CPositionObject::Init(const SInitInfoPosition* info) {
  if (!info) {
    kyrcore::Report(kSource, __LINE__, "Null parameter pointer");
    return false;
  }
  dRect = info->dRect;  // the assignment derives width and height from the edges
  dExclude = info->dExclude;
  dPosSeller = info->dPosSeller;
  dPosFlag = info->dPosFlag;
  bExclude = info->Exclude;
  return true;
}

bool CPositionObject::RectPercent(const kyrmath::Rect2* r, float* fraction) const {
  *fraction = 0.0f;
  const float area = (r->bottom - r->top) * (r->right - r->left);
  // Written as a negation so that a NaN area fails as well; it also guards the division below.
  if (!(area > 0.0f)) return false;
  float lx = 0.0f, lz = 0.0f;
  if (!SegmentPercent(r->left, r->right, mRect.left, mRect.right, &lx)) return false;
  if (!SegmentPercent(r->top, r->bottom, mRect.top, mRect.bottom, &lz)) return false;
  *fraction = lz / area * lx;
  // Sharing 2 by 1 of a 4 by 2 rectangle gives 0.25, which is too little.
  return *fraction > 0.3f;
}

void CPositionObject::SetPositionXYZ(float x, float y, float z) {
  const kyrmath::Vec3 p(x, y, z);
  SetPosition(&p);
}

void CPositionObject::SetPosition(const kyrmath::Vec3* p) {
  mPos = *p;
  // The y of these floor vectors holds the world z.
  mPosSeller = kyrmath::Vec2(p->x + dPosSeller.x, p->z + dPosSeller.y);
  mPosFlag = *p + dPosFlag;
  PlaceEdges(mRect, dRect, p->x, p->z);
  PlaceEdges(mRectExclude, dExclude, p->x, p->z);
}
