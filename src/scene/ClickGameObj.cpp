/*
 * Adds a click mesh, an item count and shop data to a selection object. Init tries to load the
 * mesh; while pClick is null, hit tests fall back to the base class, so an object without a mesh
 * can still be clicked.
 */
#include "scene/ClickGameObj.h"

#include "base/GameGlobals.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/TriangleObject3D.h"

namespace {
constexpr const char* kSource = "Source\\ClickGameObj";
}  // namespace

CClickGameObj::~CClickGameObj() { delete pClick; }

void CClickGameObj::Release() {
  CSelectionObject::Release();
  delete pClick;
  pClick = nullptr;
}

bool CClickGameObj::HitTest(const kyrmath::Vec3& point, float& depth) const {
  // A hidden object (the TV not bought, the coffee machine put away) must not take clicks through its
  // click mesh either.
  if (!bVisible || !bShow) return false;
  if (pClick) return pClick->PickOrthoPointY(point, depth) == 1;
  return CSelectionObject::HitTest(point, depth);
}

bool CClickGameObj::HitTestPoint(const kyrmath::Vec3& point) const {
  if (!bVisible || !bShow) return false;
  if (!pClick) return CSelectionObject::HitTestPoint(point);
  float depth = 0.0f;
  return pClick->PickOrthoPointY(point, depth) == 1;
}

bool CClickGameObj::Init(const SInitInfoPosition* info) {
  const auto* click = dynamic_cast<const SInitInfoClick*>(info);
  // The base class is initialised first, even when info turns out to be of the wrong type.
  if (!CSelectionObject::Init(info) || !click) {
    kyrcore::Report(kSource, __LINE__, "Base class Init failed");
    return false;
  }
  // A second Init replaces the mesh rather than losing the first one.
  delete pClick;
  // Cleared at once because the block below may be skipped, which would leave a pointer to the
  // deleted mesh.
  pClick = nullptr;
  // Both the file and the model name are needed; with either one empty no mesh is made.
  if (!click->fnameClick.IsEmpty() && !click->modelClick.IsEmpty()) {
    pClick = new kyrgame::CTriangleObject3D(gCore);
    if (FAILED(pClick->LoadModel(click->fnameClick, click->modelClick, 1, 0))) {
      kyrcore::Report(kSource, __LINE__, "Init Click");
      delete pClick;
      pClick = nullptr;  // the rectangle test serves instead
    }
  }
  nItemType = click->ItemType;
  nItemType2 = click->ItemType2;
  nMaxCount = click->MaxCount;
  nCost = click->Cost;
  return true;
}

void CClickGameObj::SetPosition(const kyrmath::Vec3* p) {
  CSelectionObject::SetPosition(p);
  // The mesh is given mPos, so the base class has to handle the new position first.
  if (pClick) pClick->SetPosition(mPos);
}

bool CClickGameObj::PutItem() {
  // With the default limit of 0 every put is refused.
  if (nCount >= nMaxCount) return false;
  ++nCount;
  return true;
}

bool CClickGameObj::TakeItem() {
  if (nCount < 1) return false;
  --nCount;
  return true;
}

bool CClickGameObj::Use() { return false; }
