#include "scene/RenderList.h"

#include <algorithm>
#include <cstddef>

namespace {
// Enough for a full salon, so that adding in play does not allocate.
constexpr std::size_t kReserved = 200;
}  // namespace

CRenderList::CRenderList() { mObjects.reserve(kReserved); }

bool CRenderList::Add(CRenderObject* object) {
  if (!object) return false;
  mObjects.push_back(object);
  return true;
}

void CRenderList::SortByDepth() {
  // CompareDepth calls a null entry equal to everything, which is no strict weak order; sorting such
  // a range is undefined, so null entries are moved behind the objects first.
  auto objectsEnd = std::partition(mObjects.begin(), mObjects.end(),
                                   [](const CRenderObject* object) { return object != nullptr; });
  std::sort(mObjects.begin(), objectsEnd, CompareDepth);
}

void CRenderList::RenderAll() {
  for (CRenderObject* object : mObjects)
    if (object) object->Render();
}

void CRenderList::RemoveDead() {
  std::size_t end = mObjects.size();
  std::size_t i = 0;
  while (i < end) {
    CRenderObject* object = mObjects[i];
    if (object && object->bAlive) {
      ++i;
      continue;
    }
    // The last live candidate takes the dead one's place and is looked at in turn.
    --end;
    mObjects[i] = mObjects[end];
  }
  mObjects.resize(end);
}

void CRenderList::Clear() {
  mObjects.clear();
  mObjects.shrink_to_fit();
}

bool CRenderList::CompareDepth(const CRenderObject* a, const CRenderObject* b) {
  return a && b && a->GetDepth() < b->GetDepth();
}
