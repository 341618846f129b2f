#pragma once
// The rug of a wait-queue place. A customer stands on it while waiting; when that customer goes on to a
// chair the rug is left dirty and cleans itself over some seconds with a small clock beside it and a
// particle effect rising from it. Only a clean rug takes the next arrival.
#include "scene/RenderObject.h"
#include "scene/SimpleObject.h"

namespace kyrgame {
class CTriangleObject3D;
}
class CParticleEffect;

class CKovrik : public CRenderObject {
public:
  enum EState { kOccupied = 0, kReady = 1, kDirty = 2 };

  CKovrik();
  ~CKovrik() override;
  CKovrik(const CKovrik&) = delete;
  CKovrik& operator=(const CKovrik&) = delete;

  void Release() override;
  float GetDepth() const override { return vPos.y; }
  void Render() override;
  // dt is the level's frame time times its speed.
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  virtual void SetPosition(const kyrmath::Vec3* p);
  // 0 the plain rug (13 s to clean), 1 the upgraded one (6 s).
  virtual void SetSpeed(int variant);

  // The models from "Kovrik_01.KYRM" and the click meshes from "Kovrik_01.KYRT"; a click mesh that does
  // not load is reported and left out. Always true.
  bool Load();
  void Reset();

  int nState = kReady;
  kyrmath::Vec3 vPos{0, 0, 0};
  CSimpleObject objRug[2];
  CSimpleObject objDirt;
  float fTimer = 0.0f;
  float fCleanTime = 10.0f;
  int nVariant = 0;
  CParticleEffect* pEffect = nullptr;                            // one of the level's effects; not owned
  kyrgame::CTriangleObject3D* objClick[2] = {nullptr, nullptr};  // owned
  CSimpleObject objClock;
};
