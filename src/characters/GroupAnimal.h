#pragma once
// CGroupAnimal: a customer's pet. While it is with its owner it follows the owner's state and the
// owner places, draws and hit-tests it; the heroine carries it to a station or the bowl, where it is
// serviced or eats, and it walks back to its owner along its own trajectory.
#include "characters/GroupMember.h"
#include "characters/Trajectory.h"

#include <cstdint>
#include <memory>

class CGroupBuyer;
namespace kyrgame {
class CTriangleObject3D;
}

struct SGroupAnimalInfo : SGroupMemberInfo {
  SGroupAnimalInfo() { SGroupAnimalInfo::Clear(); }
  void Clear() override;

  CGroupBuyer* pGroup;
  int nFoodServings;
  uint8_t bFoodWish[3];  // eats bowl food 12, 13, 14
};

class CGroupAnimal : public CGroupMember {
public:
  // Pet states beyond the owner's: at the bowl, on a station, carried by the heroine.
  enum EState { kEat = 6, kService = 7, kCarried = 9 };

  CGroupAnimal();
  ~CGroupAnimal() override;
  CGroupAnimal(const CGroupAnimal&) = delete;
  CGroupAnimal& operator=(const CGroupAnimal&) = delete;

  void Release() override;
  // Draws the pet only while it walks home on its own.
  void Render() override;
  void Update(float dt, const kyrmath::Vec3* held) override;
  bool HitTest(const kyrmath::Vec3& point, float& depth) const override;
  bool HitTestPoint(const kyrmath::Vec3& point) const override;
  // Needs an SGroupAnimalInfo with the group type and the owner.
  bool Init(const SInitInfoPosition* info) override;
  void SetPosition(const kyrmath::Vec3* p) override;
  void SetState(int state) override;
  void Reset() override;

  void RenderModel();
  void RenderShadow();
  // The heroine takes the pet; false when it is already away.
  bool LeaveOwner();
  // The pet is handed back; false when it is with its owner. It is with its owner again once its walk
  // home has ended.
  bool ReturnToOwner();

  uint8_t bWithOwner = 1;
  CGroupBuyer* pGroup = nullptr;  // not owned
  int nFoodServings = 0;
  uint8_t bFoodWish[3] = {};
  CTrajectory mJump;  // the walk home; its alpha is the pet's drawing alpha
  // Pick meshes on a station and at the bowl, made once and refilled by Init.
  std::unique_ptr<kyrgame::CTriangleObject3D> pClickService;
  std::unique_ptr<kyrgame::CTriangleObject3D> pClickEat;

private:
  // The state drawn and animated: states past the pet's table have no look.
  int LookState() const { return nState < 14 ? nState : -1; }
};
