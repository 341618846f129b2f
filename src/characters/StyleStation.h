#pragma once
// The style station: the stylist Lena does the work, so no worker girls come. Now and then her phone
// rings and she talks until the player clicks her; meanwhile the work, its sounds and any help stand
// still. It pays without the dryer or comb wish and without a floating money text.
#include "characters/Station.h"

class CLena;

class CStyleStation : public CStation {
public:
  CStyleStation();
  ~CStyleStation() override;

  void Release() override;
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  void SetPosition(const kyrmath::Vec3* p) override;
  void Reset() override;
  // names[0] also holds Lena's click mesh.
  bool LoadClick(const MString names[2]) override;
  bool PlaceAnimal(int* outTask, CGroupBuyer* group) override;

  bool HitTestLena(const kyrmath::Vec3& point, float& depth) const;
  // The player clicks Lena: a call going on ends and the next one is drawn.
  bool StopLenaTalk();

  float fTalkTimer = 0.0f;  // since the last call ended or the level began
  float fNextTalk = 0.0f;
  float fTalkMin = 60.0f;
  float fTalkRange = 60.0f;
  CLena* pLena = nullptr;                              // the level's
  kyrgame::CTriangleObject3D* objClickLena = nullptr;  // owned
  float fTalkVolume = 1.0f;

private:
  void DrawNextTalk();
  bool Talking() const;
  void ShowEffects(bool working, bool talking);
  void UpdateWork(float dt, bool talking);
  void UpdateStyled(float dt);
  void UpdateCall(float dt);
};
