#pragma once
// A selection object that is clicked through a triangle pick mesh (or its floor rectangle when it has
// none) and holds a number of items up to a limit. The coffee pot and the TV set build on it.
#include "scene/SelectionObject.h"

namespace kyrgame {
class CTriangleObject3D;
}

class CClickGameObj : public CSelectionObject {
public:
  CClickGameObj() = default;
  ~CClickGameObj() override;

  void Release() override;
  // Never while hidden (bVisible or bShow off). With a click mesh: its hit nearest the camera, depth
  // from the mesh; else the rectangle test.
  bool HitTest(const kyrmath::Vec3& point, float& depth) const override;
  bool HitTestPoint(const kyrmath::Vec3& point) const override;
  // info must be an SInitInfoClick (or derived). nCount is left as it is.
  bool Init(const SInitInfoPosition* info) override;
  void SetPosition(const kyrmath::Vec3* p) override;
  // One item more, up to nMaxCount.
  virtual bool PutItem();
  // One item less, down to 0.
  virtual bool TakeItem();
  virtual bool Use();

  kyrgame::CTriangleObject3D* pClick = nullptr;  // owned
  int nItemType = -1;
  int nItemType2 = -1;  // the record carries the item type twice; nothing reads this copy
  int nCost = 0;
  int nCount = 0;
  int nMaxCount = 0;
};
