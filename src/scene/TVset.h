#pragma once
// CTVset: the TV prop of the salon with its turntable of up to three disks (one per TV upgrade bought).
// A click puts the next disk in: it flies into the set while the turntable turns a third of a circle,
// and the screen shows that disk's programme for a few seconds. What the programme does for the
// waiting customers is the level's business.
#include "scene/ClickGameObj.h"
#include "scene/SimpleObject.h"

#include <memory>

namespace kyrgame {
class CStaticObject3D;
}

class CTVset : public CClickGameObj {
public:
  static constexpr int kDisks = 3;

  CTVset();
  ~CTVset() override;

  void Release() override;
  void Render() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  // A TV that is not in the salon cannot be clicked, whatever its click mesh says.
  bool HitTest(const kyrmath::Vec3& point, float& depth) const override;
  bool HitTestPoint(const kyrmath::Vec3& point) const override;
  bool Init(const SInitInfoPosition* info) override;
  void SetPosition(const kyrmath::Vec3* p) override;
  // Inserts the next disk; refused while anything moves or plays, or with no disk left.
  bool Use() override;
  // The disks back on the turntable (nCount of them) and every animation stopped.
  void Reset();

  std::unique_ptr<kyrgame::CStaticObject3D> objDisk[kDisks];
  std::unique_ptr<kyrgame::CStaticObject3D> objVertelka;  // the turntable
  CSimpleObject objRec[kDisks];                           // the programmes
  uint8_t bDiskFlying = 0;
  int nRecPlaying = -1;
  uint8_t bVertelkaTurning = 0;
  float fTime = 0.0f;  // since the last Use
  kyrmath::Vec3 vDiskSlot[kDisks];
  kyrmath::Vec3 vVertelkaPos{0.0f, 0.0f, 0.0f};
  kyrmath::Vec3 vDiskStart{0.0f, 0.0f, 0.0f};
};
