#pragma once
// CSeller: the heroine, the player's hands in the salon. The level turns every click into an action in
// her queue; she walks the path graph to it one axis at a time (along z first, then x), fetches what the
// action needs into one of her two hands, and hands the task over to the level when she arrives. With
// nothing to do she stands, blinks and plays her two idle animations; at a station she may help with
// the work. She is drawn as a stack of flat pieces (legs, body, hands, head) in the outfit and colours
// of the player's look.
#include "base/PlayerInfo.h"
#include "base/SellerAction.h"
#include "characters/SellerBody.h"
#include "characters/SellerFoot.h"
#include "characters/SellerHead.h"
#include "scene/AnimationScenary.h"
#include "scene/ParticleManager.h"
#include "scene/PathGraph.h"
#include "scene/RenderObject.h"

#include <list>
#include <memory>

namespace kyrgame {
class CStaticObject3D;
}
class CGroupBuyer;
class CParticleSystem;

class CSeller : public CRenderObject {
public:
  enum EMode { kModeWalk = 0, kModeBusy = 1, kModeIdle1 = 2, kModeIdle2 = 3, kModeBlink = 4 };
  // Walking towards -z (seen from the front), +z (from the back), -x, +x, and standing facing the viewer.
  enum EFacing { kFront = 0, kBack = 1, kLeft = 2, kRight = 3, kStanding = 4 };
  static constexpr int kCostumes = 3;
  static constexpr int kQueueLimit = 200;
  // Her particle effects 41 to 45: dust, the speed trail (two) and the bonus sparkles (two).
  static constexpr int kFirstEffect = PE_HEROINE_DUST;
  static constexpr int kEffects = 5;

  struct SHand {
    int kind = -1;  // -1 empty
    int id = -1;
  };
  struct SEffect {
    CParticleSystem* sys = nullptr;  // the particle manager's; filled by the level
    float timer = 0.0f;
  };

  CSeller();
  ~CSeller() override;
  CSeller(const CSeller&) = delete;
  CSeller& operator=(const CSeller&) = delete;

  // Loads every piece, the shadows and the scenarios; false on a missing piece or shadow.
  bool Init();
  void Reset();
  void Release() override;
  float GetDepth() const override { return mPos.y; }
  void Render() override;
  using CRenderObject::Update;
  void Update(float dt);
  void RenderShadow();

  bool AddAction(const SSellerAction& a);
  // Ahead of every queued action but the goods orders; the walk in progress stops.
  bool AddActionUrgent(const SSellerAction& a);
  // pos: a place in mActions; the end removes nothing and only re-plans.
  bool RemoveAction(std::list<SSellerAction>::iterator pos);
  bool StartNextAction();
  bool TakeInHand(int kind, int id);
  bool TakeGroup(CGroupBuyer* g);
  void ClearHand(int hand);

  void SetPosition(float x, float z);
  void SetPoint(const float xz[2]) { SetPosition(xz[0], xz[1]); }
  void SetMode(int mode);
  void SetScale(float s);

  void ApplyLook(const SSellerLook& look);
  // A random outfit and colours, written into the current profile too.
  void RandomLook();
  // A random outfit and colours in her own copy only (the workshop's preview).
  void ResetLook();
  // The profile's look, or a fresh random one when none was chosen or a new one is asked for at every
  // level. The level calls it at start-up and at every level load.
  void ApplyProfileLook();

  CSellerBody vBody[kCostumes];
  CSellerHead objHead;
  CSellerFoot vFoot[kCostumes];
  CAnimationScenary animIdle1;
  CAnimationScenary animIdle2;
  CAnimationScenary animWork;
  SAnimState mAnimState;
  SSellerLook mLook;
  std::unique_ptr<kyrgame::CStaticObject3D> objShadowFB;
  std::unique_ptr<kyrgame::CStaticObject3D> objShadowLR;
  std::unique_ptr<kyrgame::CStaticObject3D> objShadowStand;
  int nFacing = kStanding;
  int nMode = kModeWalk;
  int nFrame = 0;
  float mFrameTime = 0.0f;
  SHand mHand[2];
  kyrmath::Vec3 mPos{0.0f, 0.0f, 0.0f};
  kyrmath::Vec3 mHandPos[2];
  CGroupBuyer* pGroup = nullptr;  // the customer whose pet she carries; not owned
  float mIdleTime = 0.0f;
  float mBlinkAt = 0.0f;
  float mIdle1At = 0.0f;
  float mIdle2At = 0.0f;
  int nBlinkCount = 0;
  CPathGraph mPath;
  std::list<SSellerAction> mActions;
  int nTask = -1;
  int nTarget = -1;
  std::list<kyrmath::Vec2> mRoute;
  int nPoint = 0;
  int nActionCount = 0;
  uint8_t bCanQueue = 1;
  SSellerAction mAction;
  int nHelpStation = -1;
  SEffect mParticles[kEffects];

private:
  bool IsPoint(int index) const { return index >= 0 && index < mPath.GetPointCount(); }
  bool IsValid(const SSellerAction& a) const;
  void PickIdle();
  void UpdatePose();
  void UpdateMode(float dt, bool& walked);
  void Idle(float dt);
  void Arrive(float dt);
  void WalkStep(float dt);
  void Animate(float dt, int facing);
  void Blink(float dt);
  void ApplyColours();
  // The particle rows: one emission per `interval` of the effect's timer.
  template <typename F>
  void Emit(int effect, float dt, float interval, F particle);
  void EmitSparkles(float dt);
  void EmitTrail(float dt, float reach);
  void EmitWalk(float dt);
  void RenderEffect(int effect);
  void RenderFigure();
  void RenderWalking();
  void RenderHandItem(int hand);
  CSellerFoot& Legs() { return vFoot[mLook.nLegsCostume]; }
  CSellerBody& Body() { return vBody[mLook.nBodyCostume]; }
};

extern CSeller* gSeller;
extern float gSellerSpeedX;  // units per second along x: 17, or 23 while the speed-walk bonus runs
extern float gSellerSpeedZ;
extern float gWalkFrameTime;  // seconds per walk frame
