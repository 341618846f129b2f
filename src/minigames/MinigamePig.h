#pragma once
// CMinigamePig: the client's-pet game of the business lady's pig. Seventeen acorns lie around the
// office; an acorn clicked flies in an arc onto the pig's pile, in the order they are found, and the
// pile's shadow grows and darkens as it fills.
#include "minigames/ClientPetGame.h"
#include "render/Mesh.h"

#include <vector>

// An acorn on its way to the pile.
struct SAcornFlight {
  float fTime = 0.0f;
  float fDuration = 0.0f;
  kyrmath::Vec3 vStart{0.0f, 0.0f, 0.0f};
  kyrmath::Vec3 vEnd{0.0f, 0.0f, 0.0f};
  CSimpleObject* pAcorn = nullptr;
};

class CMinigamePig : public CClientPetGame {
public:
  explicit CMinigamePig(kyrcore::CCore* core);
  ~CMinigamePig() override;

  long AfterLoad(TiXmlElement* form) override;
  long Release(int flag) override;
  // The shadow is cleared as well.
  int Show() override;
  void LoadTextures() override;
  void UnloadTextures() override;

  CSimpleObject objShadow;
  kyrmath::Vec3 vAcornHome[kTargetCount];
  std::vector<SAcornFlight> vFlights;
  // The pile's places, filled in the order the acorns are found.
  kyrcore::CMeshPoint Kucha;
  float fShadowScale = 0.0f;
  float fShadowAlpha = 0.0f;
  float fShadowAlphaTarget = 0.0f;

protected:
  bool IsTakeable(int index) const override { return objTarget[index].bAlive != 0; }
  bool TakeTarget(int index, kyrmath::Vec3& coinFrom) override;
  bool HintPosition(int index, kyrmath::Vec3& at) const override;
  void ResetTargets() override;
  void UpdateMotion(float dt) override;
  void AfterUpdate() override { mRenderList.SortByDepth(); }

private:
  void Land(const SAcornFlight& flight);
};

extern CMinigamePig* gMinigamePig;
