#pragma once
// CWorker: one of the salon's worker girls (Sveta, Snezhana and Lera). She stands at her place playing
// her stay animations and hops over to a station to help when a pet needs more hands than the heroine's,
// hopping back when the work is done.
#include "characters/Trajectory.h"
#include "core/MString.h"
#include "scene/AnimationScenary.h"
#include "scene/ObjAnim_Scenary.h"
#include "scene/RenderObject.h"

#include <memory>
#include <vector>

namespace kyrgame {
class CStaticObject3D;
}
class TiXmlElement;

struct SWorkerInfo {
  TiXmlElement* root = nullptr;  // null: the scenarios come from the files below
  MString file;
  MString workModel;
  MString headModel;
  std::vector<MString> stayModels;
  MString workScenario;
  std::vector<MString> stayScenarios;
  MString shadow;
  int nStayCount = 1;
  kyrmath::Vec3 home{0, 0, 0};
  kyrmath::Vec3 offset{0, 0, 0};  // added to her place while she is busy but still standing
};

class CWorker : public CRenderObject {
public:
  static constexpr int kMaxStays = 2;

  CWorker();
  ~CWorker() override;
  CWorker(const CWorker&) = delete;
  CWorker& operator=(const CWorker&) = delete;

  void Release() override;
  float GetDepth() const override { return mPos.y; }
  void Render() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  virtual bool Init(const SWorkerInfo* info);
  virtual void SetPosition(const kyrmath::Vec3* p);
  virtual void SetColor(const float rgba[4]);
  virtual void SetActive(bool b);
  // side 0 works at the station's right, 1 at its left. Only a visible girl who is free.
  virtual void StartWork(const kyrmath::Vec3* pos, bool side);
  virtual void StartStay(bool hop);
  virtual bool IsFree() const { return bVisible && !bBusy; }
  void Show(bool b) { SetActive(b); }
  void RenderShadow();
  void LoadTextures();
  void UnloadTextures();
  // Stay scenario i read from the element (frame count 1 when it does not load).
  void AddStayScenario(TiXmlElement* root, int i);

  CTrajectory mJump;
  uint8_t bStaying = 0;
  SAnimState mAnimState;
  kyrmath::Vec3 mPos{0, 0, 0};
  kyrmath::Vec3 mHome{0, 0, 0};
  kyrmath::Vec3 mOffset{0, 0, 0};
  uint8_t nSide = 0;
  uint8_t bBusy = 0;
  CAnimationScenary mWork;
  // Heads "L_" and "R_", work bodies "L_" and "R_".
  CObjAnim_Scenary mHeadL;
  CObjAnim_Scenary mHeadR;
  CObjAnim_Scenary mBodyL;
  CObjAnim_Scenary mBodyR;
  std::unique_ptr<kyrgame::CStaticObject3D> objShadow;
  std::unique_ptr<kyrgame::CStaticObject3D> objShadowWorkL;
  std::unique_ptr<kyrgame::CStaticObject3D> objShadowWorkR;
  int nStayCount = 0;
  std::unique_ptr<CAnimationScenary> pStay[kMaxStays];
  std::unique_ptr<CObjAnim_Scenary> pStayAnim[kMaxStays];
  CObjAnim_Scenary* pCurrentStay = nullptr;

private:
  void StartRandomStay();
  void FollowJump();
};
