#pragma once
// CMinigameDog: the client's-pet game of the student's dog. Seventeen bones lie around the park; a bone
// clicked is tossed off the screen, spinning faster as it falls and fading away. The first time, a
// tutorial hint points at one bone to show the way.
#include "base/HintIds.h"
#include "minigames/ClientPetGame.h"

#include <vector>

// A bone in the air.
struct SBoneFlight {
  float fTime = 0.0f;
  float fSpeedX = 0.0f;
  float fSpeedZ = 0.0f;  // up the screen
  CSimpleObject* pBone = nullptr;
};

class CMinigameDog : public CClientPetGame {
public:
  static constexpr float kFlightSeconds = 3.0f;
  static constexpr int kPointedBone = 8;  // bone 9

  explicit CMinigameDog(kyrcore::CCore* core);
  ~CMinigameDog() override;

  long AfterLoad(TiXmlElement* form) override;
  // Any hint on screen goes first.
  int Show() override;

  kyrmath::Vec3 vBoneHome[kTargetCount];
  std::vector<SBoneFlight> vFlights;

protected:
  bool IsTakeable(int index) const override { return objTarget[index].bAlive != 0; }
  bool TakeTarget(int index, kyrmath::Vec3& coinFrom) override;
  bool HintPosition(int index, kyrmath::Vec3& at) const override;
  void ResetTargets() override;
  void UpdateMotion(float dt) override;
  void OnPlayStart() override;
  void AfterUpdate() override { mRenderList.SortByDepth(); }
};

extern CMinigameDog* gMinigameDog;
