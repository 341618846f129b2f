#pragma once
// A station of the salon where a pet gets one procedure: haircut, massage, wash, vet, styling or the
// feeding bowl. It takes the pet from the heroine, waits for the worker girls, runs the work clock, puts
// the price on the customer's bill and pays it out through the HUD, may ask for the dryer or the comb,
// leaves litter by chance, wears out and breaks, and is cleaned and repaired; the heroine may help at it
// to speed the work or the repair up. The wash, vet, style and bowl stations override a few steps.
#include "scene/PositionObject.h"
#include "scene/SimpleObject.h"
#include "scene/ThinkBubble.h"

#include "core/MString.h"

#include <cstdint>

class CGroupBuyer;
class CParticleEffect;
namespace kyrgame {
class CStaticObject3D;
class CTriangleObject3D;
}  // namespace kyrgame

// The description the salon set-up fills in code for each station.
struct SInitInfoStation : SInitInfoPosition {
  SInitInfoStation() { SInitInfoStation::Clear(); }
  void Clear() override;

  int nKind;
  MString strFile;  // the file of every model of the station; empty: no models
  MString strUpgrade[3];
  MString strWear[2];
  MString strRemontGlow[2];
  MString strChehol;
  MString strMusor;
  MString strClock;  // not empty: the station has a work clock
  MString strCheck;
  MString strSpeed[2];
  float dSpeedModel[3];
  float dPetPoint[3];
  float dSecondPoint[3];
  float dEffectPoint[3];
  float dHelpPoint[2];
  float dClock[2];
  CParticleEffect* pEffects[5];
};

class CStation : public CPositionObject {
public:
  enum EKind { kHaircut = 0, kMassage = 1, kWash = 2, kVet = 3, kStyle = 4, kBowl = 5 };
  enum EState {
    kFree = -1,
    kPlaced = 0,
    kWorking = 1,
    kCleaning = 2,
    kRepair = 3,
    kFinishing = 5,
    kWaitFinish = 6,
    kStyled = 8,  // the style station's work is done; it pays in the next update
  };

  CStation();
  ~CStation() override;
  CStation(const CStation&) = delete;
  CStation& operator=(const CStation&) = delete;

  void Release() override;
  void Render() override;
  // dt is the level's frame time times its speed.
  void Update(float dt, const kyrmath::Vec3* mouse) override;
  bool HitTest(const kyrmath::Vec3& point, float& depth) const override;
  void SetPosition(const kyrmath::Vec3* p) override;
  virtual void RollLitter();
  virtual void CheckBreak();
  virtual void StopWorkEffects();
  virtual void RenderAnimalShadow();
  virtual void RenderWishBubble();
  virtual void Reset();
  virtual bool InitStation(const SInitInfoStation* desc);
  // names: the click mesh's file and mesh name.
  virtual bool LoadClick(const MString names[2]);
  virtual bool StartWork();
  // *outTask is set to -1.
  virtual bool PlaceAnimal(int* outTask, CGroupBuyer* group);
  // The released customer's ID, or -1.
  virtual int ReleaseAnimal();
  virtual bool IsFree() const;
  virtual void ReleaseWorkers();
  virtual bool StartRemont();
  virtual bool StartClear();
  // The dryer or the comb has been brought.
  virtual bool ApplyFinish();
  virtual void StopAllEffects();
  virtual void PlaceEffects(const float offset[2]);
  virtual void SetNeedRemont();
  virtual void OnIdle() {}
  virtual void SetLevel(int n);
  virtual void FinishService();
  virtual bool StartForsage();
  virtual void StopForsage();
  virtual void UpdateForsage(float dt, const kyrmath::Vec3* mouse);
  virtual bool HitTestForsage(const kyrmath::Vec3& point, float& depth) const;
  virtual void SetUpgrades(bool remont, bool speed, float timeSpeed, float timeNormal, float factorNormal,
                           float factorRemont);

  CGroupBuyer* pGroup = nullptr;  // not owned
  uint8_t bFinishReady = 1;
  kyrgame::CTriangleObject3D* objClick = nullptr;  // owned
  kyrgame::CStaticObject3D* objUpgrade[3] = {};    // owned
  kyrgame::CStaticObject3D* objCurrent = nullptr;  // one of objUpgrade
  CSimpleObject objWear[2];
  kyrgame::CStaticObject3D* objRemontGlow[2] = {};  // owned
  kyrgame::CStaticObject3D* objChehol = nullptr;    // owned
  kyrgame::CStaticObject3D* objMusor = nullptr;     // owned
  CSimpleObject objClock;
  kyrgame::CStaticObject3D* objCheck = nullptr;  // owned
  CThinkBubble bubbleWish;
  CThinkBubble bubbleLitter;
  CThinkBubble bubbleShampoo;
  int nWorkersNeeded = 0;
  int nWorker[2] = {-1, -1};
  uint8_t bTaskQueued = 0;
  uint8_t bNeedRemont = 0;
  uint8_t bNeedClear = 0;
  float fRepairElapsed = 0.0f;
  float fRepairTime = 0.0f;
  float fUsed = 0.0f;
  float fDurability = 0.0f;
  float fWear = 0.0f;
  int state = kFree;
  int nPrice = 10;
  float fWorkTime = 0.0f;
  float fWorkTimeBig = 0.0f;
  float fWorkTimeSmall = 0.0f;
  float fElapsed = 0.0f;
  int nLevel = 0;
  int ID_procedure = -1;
  int nHelpPoint = -1;
  int nPlaceKind = -1;
  int nIndex = -1;
  kyrmath::Vec3 vPetPoint{0, 0, 0};
  kyrmath::Vec3 vEffectPoint{0, 0, 0};
  kyrmath::Vec3 dPetPoint{0, 0, 0};
  kyrmath::Vec3 dEffectPoint{0, 0, 0};
  kyrmath::Vec3 dSpeedModel{0, 0, 0};
  kyrmath::Vec2 dHelpPoint{0, 0};
  kyrmath::Vec2 dClock{0, 0};
  CSimpleObject objSpeed[2];
  float fForsagePhase = 0.0f;
  int nRemontVariant = 0;
  CParticleEffect* pEffects[5] = {};  // the particle manager's; not owned
  uint8_t bForsage = 0;
  CSimpleObject objWorkerShadow[2];
  float fShadowPhase = 0.0f;
  uint8_t bNeedShampoo = 0;
  int nSoundWork = -1;
  int nSoundHelped = -1;
  float fSoundVolume = 1.0f;

protected:
  int WorkersOfType() const;
  void EndWork();
  void UpdateSounds(float dt);
  // Puts the price on the customer's bill and shows it flying from the pet at depth z.
  void Pay(float z, float textTime);
  // One step of work: the clock, the turning speed model, the elapsed time and the wear.
  void WorkStep(float dt);
  // The clock's frame and the turning speed model.
  void ShowWorkProgress(float dt);
  // The wear gauge's frame.
  void ShowWear();
  // The heroine stops helping and both work sounds stop.
  void SilenceWork();
};
