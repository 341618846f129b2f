/*
 * Sets up and places one member of a group: Init takes the group type from the record before the
 * base class reads the layout, and every later move carries the marker point along.
 */
#include "characters/GroupMember.h"

#include "core/Log.h"

namespace {

constexpr const char* kSource = "Source\\GroupMember";
}  // namespace

void SGroupMemberInfo::Clear() {
  SInitInfoPosition::Clear();
  ptrType = nullptr;
}

bool CGroupMember::Init(const SInitInfoPosition* info) {
  if (!info) {
    kyrcore::Report(kSource, __LINE__, "NULL parameter pointer");
    return false;
  }
  const auto* member = dynamic_cast<const SGroupMemberInfo*>(info);
  if (!member || !member->ptrType) {
    kyrcore::Report(kSource, __LINE__, "NULL pointer ptrType");
    return false;
  }
  ptrType = member->ptrType;
  if (!CPositionObject::Init(info)) {
    kyrcore::Report(kSource, __LINE__, "Init base class");
    return false;
  }
  bAlive = 1;
  return true;
}

void CGroupMember::SetPosition(const kyrmath::Vec3* p) {
  CPositionObject::SetPosition(p);
  // The marker uses fMarkerOffset as it stands at this call, so a changed offset shows only after
  // the next SetPosition.
  vMarker = kyrmath::Vec3(p->x, p->y + 0.016f, p->z + fMarkerOffset);
}

void CGroupMember::Reset() {
  ptrType = nullptr;
  nState = nPlaceKind = nPlaceId = -1;
  mAnimState = SAnimState();
  fMarkerOffset = 0.0f;
  bAlive = 0;
}
