#pragma once
// CGroupMember: what the two members of a customer group, the person and the pet, share: the group
// type they look like, their state, the place they occupy and the marker point above them from which
// the think bubble, the heart row and hint arrows are placed.
#include "scene/AnimationScenary.h"
#include "scene/PositionObject.h"

class CGroupType;

// A member's record: the layout and the group type.
struct SGroupMemberInfo : SInitInfoPosition {
  SGroupMemberInfo() { SGroupMemberInfo::Clear(); }
  void Clear() override;

  CGroupType* ptrType;
};

class CGroupMember : public CPositionObject {
public:
  CGroupMember() = default;

  void Release() override {}
  void Render() override {}
  void Update(float /*dt*/, const kyrmath::Vec3* /*held*/) override {}
  // Needs an SGroupMemberInfo with its group type; the member is placed by its owner afterwards.
  bool Init(const SInitInfoPosition* info) override;
  void SetPosition(const kyrmath::Vec3* p) override;
  virtual void SetState(int state) { nState = state; }
  virtual void Reset();

  CGroupType* ptrType = nullptr;  // not owned
  kyrmath::Vec3 vMarker{0, 0, 0};
  SAnimState mAnimState;
  int nState = -1;
  int nPlaceKind = -1;  // 2 wait queue, 3 chair, 4 station
  int nPlaceId = -1;
  float fMarkerOffset = 0.0f;
};
