/*
 * Walks the heroine through a queue of orders and draws her in layered pieces. StartNextAction
 * turns the front order into a route of points, WalkStep follows it, and Arrive sets nTask and
 * nTarget, after which she stands still until nTask is -1 again. An order with an item has two
 * legs, to the pick-up point and then to the destination; its started flag, set by TakeInHand or
 * TakeGroup, tells which one is due. With no orders, PickIdle draws a waiting time and one of
 * three idle acts. Changes of position or facing go through UpdatePose, which keeps the hand items
 * and the carried pet with her.
 */
#include "characters/Seller.h"

#include "base/BasePlayers.h"
#include "base/GameGlobals.h"
#include "base/PlayGlobals.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "characters/GroupBuyer.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Xml.h"
#include "game/StaticObject3D.h"
#include "scene/LoadProgress.h"
#include "scene/ParticleSystem.h"
#include "scene/PositionObject.h"
#include "sound/Sound.h"

#include <algorithm>
#include <cmath>

#include <tinyxml.h>

CSeller* gSeller = nullptr;
float gSellerSpeedX = 17.0f;
float gSellerSpeedZ = 17.0f;
float gWalkFrameTime = 0.03f;

namespace {

constexpr const char* kSource = "Source\\Seller";
// Stands for an idle act that was not drawn: mIdleTime starts again from 0 long before it gets
// there.
constexpr float kNever = 100000.0f;
constexpr float kBlinkFrameTime = 0.12f;
constexpr float kBlinkAgain = 0.25f;
constexpr int kMaxExtraBlinks = 2;

// Effect slots of mParticles.
constexpr int kDust = 0;
constexpr int kTrail = 1;
constexpr int kTrailGlow = 2;
constexpr int kSparkle = 3;
constexpr int kSparkleGlow = 4;

// The hand items' places relative to her feet while walking, by facing (hand 0, hand 1).
const kyrmath::Vec3 kHandOffset[5][2] = {{{-1.12f, 0.06f, 3.34f}, {1.27f, 0.06f, 3.34f}},
                                         {{1.2f, 0.06f, 3.6f}, {-1.27f, 0.06f, 3.59f}},
                                         {{-0.91f, -0.06f, 3.74f}, {-0.25f, 0.06f, 2.72f}},
                                         {{0.91f, -0.06f, 3.74f}, {0.25f, 0.06f, 2.72f}},
                                         {{-1.15f, 0.06f, 3.9416f}, {1.29f, 0.06f, 3.9832f}}};

// The pieces are stacked in five thin layers.
const kyrmath::Vec3 kLayer[5] = {{0, -0.08f, 0}, {0, -0.02f, 0}, {0, 0, 0}, {0, 0.02f, 0}, {0, 0.04f, 0}};

float RandUnit() { return static_cast<float>(kyrcore::Rand()) * (1.0f / 32767.0f); }

// An opaque random colour; the channels are drawn green, red, blue.
uint32_t RandomColour() {
  auto channel = [] {
    return static_cast<uint32_t>(std::min(255, static_cast<int>(RandUnit() * 255.0f + 0.5f)));
  };
  // Three separate statements fix the order of the draws; within one expression the language would
  // leave it open.
  const uint32_t g = channel();
  const uint32_t r = channel();
  const uint32_t b = channel();
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

bool IsCostume(int costume) { return costume >= 0 && costume < CSeller::kCostumes; }

// A scenario that fails to load is logged at most, and Init carries on without it, unlike a
// missing head, outfit or shadow.
void LoadScenario(CAnimationScenary& scenario, const char* path) {
  TiXmlDocument doc;
  if (!kyrcore::LoadXmlFile(doc, path)) return;  // a scenario that is not shipped is skipped
  TiXmlElement* element = doc.RootElement() ? doc.RootElement()->FirstChildElement() : nullptr;
  if (!element || !scenario.Load(element)) kyrcore::Report(kSource, __LINE__, "Init seller scenario");
}

void StepLoading() {
  if (gLoadProgress) gLoadProgress->Step(0, 0);
}

}  // namespace

CSeller::CSeller() {
  mAction.itemKind = mAction.itemId = mAction.task = mAction.target = -1;
  mLook.bCustomLook = 0;
  mLook.bRandomSuit = 1;
  mLook.nBodyPaletteIndex = mLook.nLegsPaletteIndex = -1;
}

CSeller::~CSeller() {
  CSeller::Release();
  mActions.clear();
  mRoute.clear();
  mPath.Release();
}

// ---- Loading -------------------------------------------------------------------------------------------

bool CSeller::Init() {
  SSellerHeadInfo head;
  head.file = "maxa_head.KYRM";
  head.name = "head";
  head.closedEyes = "F_head_clip";
  if (!objHead.Load(head)) {
    kyrcore::Report(kSource, __LINE__, "head Init");
    return false;
  }
  StepLoading();
  // File and part names count the outfits from 1, the arrays from 0: vFoot[0] loads
  // "maxa_niz_1.KYRM".
  for (int c = 0; c < kCostumes; ++c) {
    const int n = c + 1;
    SSellerFootInfo legs;
    legs.file.Format("maxa_niz_%d.KYRM", n);
    legs.walk.Format("foots_%d", n);
    legs.idle1.Format("ST_01_foots_%d", n);
    legs.idle2.Format("ST_02_foots_%d", n);
    legs.work.Format("Rab_foots_%d", n);
    MString message;
    if (!vFoot[c].Load(legs)) {
      message.Format("bottom Init %d", n);
      kyrcore::Report(kSource, __LINE__, message.c_str());
      return false;
    }
    StepLoading();
    SSellerBodyInfo body;
    body.file.Format("maxa_verx_%d.KYRM", n);
    body.walk.Format("body_%d", n);
    body.withPet.Format("bodyJ_%d", n);
    body.handRFree.Format("hendPS_%d", n);
    body.handRBusy.Format("hendPZ_%d", n);
    body.handLFree.Format("hendLS_%d", n);
    body.handLBusy.Format("hendLZ_%d", n);
    body.idle1.Format("ST_01_body_%d", n);
    body.idle2.Format("ST_02_body_%d", n);
    body.work.Format("Rab_body_%d", n);
    body.colorHands = c > 0;  // the first outfit has bare arms
    if (!vBody[c].Load(body)) {
      message.Format("top Init %d", n);
      kyrcore::Report(kSource, __LINE__, message.c_str());
      return false;
    }
    StepLoading();
  }
  LoadScenario(animIdle1, "Data\\Info\\maxa1.xml");
  StepLoading();
  LoadScenario(animIdle2, "Data\\Info\\maxa2.xml");
  StepLoading();
  LoadScenario(animWork, "Data\\Info\\maxawork.xml");
  StepLoading();
  struct {
    const char* name;
    std::unique_ptr<kyrgame::CStaticObject3D>* shadow;
    const char* message;
  } const shadows[] = {{"m_shadow_f_b", &objShadowFB, "Init objShadowFB"},
                       {"M_shadow_L_R", &objShadowLR, "Init objShadowLR"},
                       {"M_shadow_st_noga", &objShadowStand, "Init objShadowStand"}};
  for (const auto& s : shadows) {
    *s.shadow = LoadSellerSprite("M_shadow.KYRM", s.name, 1);
    if (!*s.shadow) {
      kyrcore::Report(kSource, __LINE__, s.message);
      return false;
    }
  }
  // Scaling reaches into the head and the pieces of each outfit, so it waits until they are
  // loaded.
  SetScale(1.0f);
  Reset();
  StepLoading();
  return true;
}

void CSeller::Reset() {
  nHelpStation = -1;
  bCanQueue = 1;
  nFacing = kStanding;
  for (SEffect& effect : mParticles) effect.timer = 0.0f;
  // Let go before PickIdle below, whose UpdatePose would otherwise still move the pet of the old
  // group.
  pGroup = nullptr;
  nActionCount = 0;
  mIdleTime = 0.0f;
  nMode = kModeWalk;
  nFrame = 0;
  mFrameTime = 0.0f;
  for (SHand& hand : mHand) hand = SHand();
  nTask = nTarget = -1;
  // The queue must be empty before PickIdle, which turns her to the standing pose only when no
  // order is left.
  mActions.clear();
  mRoute.clear();
  nPoint = 0;
  PickIdle();
}

void CSeller::Release() {
  Reset();
  objShadowFB.reset();
  objShadowLR.reset();
  objShadowStand.reset();
}

void CSeller::SetScale(float s) {
  const kyrmath::Vec3 scale(s, 1.0f, s);
  for (CSellerBody& body : vBody) body.SetScale(&scale);
  for (CSellerFoot& legs : vFoot) legs.SetScale(&scale);
  objHead.SetScale(&scale);
}

// ---- The queue -----------------------------------------------------------------------------------------

bool CSeller::IsValid(const SSellerAction& a) const {
  // The pick-up point matters only for an order that fetches something; without an item it may
  // hold any value.
  if (a.itemKind != -1 && !IsPoint(a.pickPoint)) return false;
  return IsPoint(a.destPoint);
}

bool CSeller::AddAction(const SSellerAction& a) {
  if (!IsValid(a)) return false;
  nHelpStation = -1;
  mActions.push_back(a);
  // The result is ignored on purpose: while she is walking or busy the order simply waits in the
  // queue, and it still counts as added.
  StartNextAction();
  return true;
}

bool CSeller::AddActionUrgent(const SSellerAction& a) {
  if (!IsValid(a)) return false;
  nHelpStation = -1;
  // The goods orders already queued stay ahead of her.
  const auto place = std::find_if(mActions.begin(), mActions.end(),
                                  [](const SSellerAction& queued) { return queued.task != TASK_GOODS_ORDER; });
  // With two goods orders and a shampoo order queued, the new one becomes third, ahead of the
  // shampoo. If the queue holds nothing but goods orders, it goes to the end.
  mActions.insert(place, a);
  // StartNextAction does nothing while a route is left, so the old one is dropped to let the
  // changed front order be planned.
  mRoute.clear();
  StartNextAction();
  return true;
}

bool CSeller::RemoveAction(std::list<SSellerAction>::iterator pos) {
  if (pos != mActions.end()) {
    // A started order may have its item in a hand. One matching hand is emptied, so a second item
    // of the same kind and ID stays in the other.
    if (pos->started) {
      for (SHand& hand : mHand) {
        if (hand.kind == pos->itemKind && hand.id == pos->itemId) {
          hand = SHand();
          break;
        }
      }
    }
    mActions.erase(pos);
  }
  // Comes after the erase because it looks at whether the queue is empty. With the end iterator
  // nothing is removed, but the idle draw and the start of the next order still happen.
  PickIdle();
  return StartNextAction();
}

bool CSeller::StartNextAction() {
  // Plans only when no task is being carried out and no route is left, so calling it again is
  // harmless.
  if (nTask != -1 || !mRoute.empty() || mActions.empty()) return false;
  const SSellerAction& a = mActions.front();
  // An order without an item, or one whose item is already fetched, goes straight to its
  // destination; otherwise the pick-up point comes first.
  const int goal = a.itemKind == -1 || a.started ? a.destPoint : a.pickPoint;
  // Already there: the route stays empty, and the next UpdateMode that finds no task goes directly
  // to Arrive.
  if (goal == nPoint) return false;
  bool reversed = false;
  if (const std::vector<kyrmath::Vec2>* route = mPath.GetPath(nPoint, goal, &reversed)) {
    for (const kyrmath::Vec2& p : *route) {
      // A path is stored for one direction. Stored points A, B walked the other way are pushed to
      // the front one by one and come out as B, A. The goal is added last in both cases, so
      // without a stored path she walks straight to it.
      if (reversed) mRoute.push_front(p);
      else
        mRoute.push_back(p);
    }
  }
  mAction = a;
  mRoute.push_back(mPath.GetPoint(goal));
  return true;
}

bool CSeller::TakeInHand(int kind, int id) {
  if (kind == -1) return false;
  const int hand = mHand[0].kind == -1 ? 0 : mHand[1].kind == -1 ? 1 : -1;
  if (hand < 0) return false;
  mHand[hand] = {kind, id};
  if (mActions.empty()) return true;
  // From now on StartNextAction heads for the order's destination instead of its pick-up point.
  mActions.front().started = true;
  // Two deliveries of the same kind of item are fetched in one trip, when the second hand is free.
  if (hand == 0 && mActions.size() >= 2 && mHand[1].kind == -1) {
    SSellerAction& second = *std::next(mActions.begin());
    if (second.itemKind == kind) {
      mHand[1] = {second.itemKind, second.itemId};
      // Marked as fetched too, so when its turn comes she skips the pick-up and goes straight to
      // the destination.
      second.started = true;
    }
  }
  return true;
}

// She carries one pet at a time. The group is not owned, and Update lets go of it once its ID
// turns negative.
bool CSeller::TakeGroup(CGroupBuyer* g) {
  if (pGroup) return false;
  pGroup = g;
  if (!mActions.empty()) mActions.front().started = true;
  return true;
}

void CSeller::ClearHand(int hand) {
  if (hand == 0 || hand == 1) mHand[hand] = SHand();
}

// ---- Per frame -----------------------------------------------------------------------------------------

void CSeller::Update(float dt) {
  if (gComboBonusOn) EmitSparkles(dt);
  // While she is not free the queue, the walk and the idle acts stand still; only the particles go
  // on.
  if (!gSellerFree) {
    if (gSpeedWalkOn) EmitTrail(dt, 7.0f);
    return;
  }
  // Checked before the mode runs, so that UpdatePose and the drawing do not use the pet of a group
  // that is gone.
  if (pGroup && pGroup->ID < 0) pGroup = nullptr;
  nActionCount = static_cast<int>(mActions.size());
  bCanQueue = mActions.size() < static_cast<size_t>(kQueueLimit) ? 1 : 0;
  if (nHelpStation >= 0) {
    if (mActions.empty()) {
      animWork.Update(dt, &mAnimState);
      if (gSpeedWalkOn) EmitTrail(dt, 7.0f);
      return;
    }
    // A waiting order ends the helping, and the same update already starts on it below.
    nHelpStation = -1;
  } else if (gSounds[kSoundVaruvHelp] && gSounds[kSoundVaruvHelp]->IsLoaded() &&
             gSounds[kSoundVaruvHelp]->IsState() == 0) {
    gSounds[kSoundVaruvHelp]->Stop(0.0f);
  }
  bool walked = false;
  UpdateMode(dt, walked);
  // WalkStep feeds the trail slot itself through EmitWalk, so a walking frame is left out here to
  // avoid counting its time twice.
  if (gSpeedWalkOn && !walked) EmitTrail(dt, 6.0f);
}

void CSeller::UpdateMode(float dt, bool& walked) {
  switch (nMode) {
    case kModeWalk:
      // The route to the next order may already be planned, but it is not walked until nTask is -1
      // again.
      if (nTask != -1) return;  // the level is carrying the task out
      if (mActions.empty()) {
        Idle(dt);
      } else if (mRoute.empty()) {
        Arrive(dt);
      } else {
        WalkStep(dt);
        walked = gSpeedWalkOn != 0;
      }
      return;
    case kModeBusy: PickIdle(); return;
    case kModeIdle1:
    case kModeIdle2: {
      CAnimationScenary& scenario = nMode == kModeIdle1 ? animIdle1 : animIdle2;
      // A new order cuts an idle act short. A blink is not cut short, so an order given during one
      // waits until it ends.
      if (!mActions.empty() || scenario.Update(dt, &mAnimState)) PickIdle();
      return;
    }
    case kModeBlink: Blink(dt); return;
    default: return;
  }
}

void CSeller::Idle(float dt) {
  for (SHand& hand : mHand) hand = SHand();  // what is still held with nothing to do is dropped
  mIdleTime += dt;
  // PickIdle sets one of the three limits to a real time and the others to kNever, so the order of
  // these tests does not favour an act.
  if (mIdleTime > mBlinkAt) {
    mIdleTime = 0.0f;
    nMode = kModeBlink;
  } else if (mIdleTime > mIdle1At) {
    nMode = kModeIdle1;
    animIdle1.Start(&mAnimState, 0);
  } else if (mIdleTime > mIdle2At) {
    nMode = kModeIdle2;
    animIdle2.Start(&mAnimState, 0);
  }
}

void CSeller::Blink(float dt) {
  mFrameTime += dt;
  if (mFrameTime <= kBlinkFrameTime) return;
  mFrameTime = 0.0f;
  if (++nFrame < 2) return;
  // A blink shows two frames of a little over 0.12 each, then has a quarter chance to repeat.
  // After two repeats the chance is 0, which no draw is below, so a run has at most three blinks.
  const float again = nBlinkCount < kMaxExtraBlinks ? kBlinkAgain : 0.0f;
  if (RandUnit() < again) {
    nFrame = 0;
    ++nBlinkCount;
  } else {
    PickIdle();
  }
}

void CSeller::Arrive(float dt) {
  // A copy, because pop_front below destroys the order while its task and target are still needed.
  const SSellerAction a = mActions.front();
  if (!a.started && a.itemKind != -1) {
    // At the pick-up point: the level takes the item into a hand, and the action then routes on.
    nPoint = a.pickPoint;
    // The order stays at the front here; it is removed only when she reaches the destination.
    nTask = a.itemKind;
    nTarget = a.itemId;
  } else {
    nPoint = a.destPoint;
    mActions.pop_front();
    StartNextAction();  // while nTask is still free, so that mAction is the next action
    nTask = a.task;
    nTarget = a.target;
  }
  int facing = nFacing;
  // With more orders waiting she keeps the direction she came in, except when putting a pet on a
  // station, where she faces front as when standing.
  if (nTask == TASK_PUT_ON_STATION || mActions.empty()) facing = kStanding;
  if (nTask == TASK_PUT_ON_STATION) nFacing = kStanding;
  // Restarts the frame and the idle clock and puts her back in walk mode, so the next leg begins
  // from a clean pose.
  PickIdle();
  Animate(dt, facing);
}

void CSeller::WalkStep(float dt) {
  // The route's points are flat: their y is the z of the room.
  const kyrmath::Vec2 t = mRoute.front();
  int facing = nFacing;
  const float dz = t.y - mPos.z;
  const float sz = gSellerSpeedZ * dt;
  const float dx = t.x - mPos.x;
  const float sx = gSellerSpeedX * dt;
  // She walks along z first and then along x, never diagonally. With speed 17 and dt 0.1 a step is
  // 1.7: from (0, 0) to (3, 4) z goes to 1.7 and 3.4, then x to 1.7 with z set to 4, and the
  // fourth update lands on the point.
  if (std::fabs(dz) > sz) {
    facing = dz < 0.0f ? kFront : kBack;
    SetPosition(mPos.x, dz < 0.0f ? mPos.z - sz : mPos.z + sz);
  } else if (std::fabs(dx) > sx) {
    facing = dx < 0.0f ? kLeft : kRight;
    SetPosition(dx < 0.0f ? mPos.x - sx : mPos.x + sx, t.y);
  } else {
    // Within one step on both axes: she is put exactly on the point, so rounding errors do not add
    // up along the route.
    const float xz[2] = {t.x, t.y};
    SetPoint(xz);
    mRoute.pop_front();
  }
  EmitWalk(dt);
  Animate(dt, facing);
}

void CSeller::Animate(float dt, int facing) {
  // A turn shows the first frame of the new direction for this update; stepping begins with the
  // next one.
  if (facing != nFacing) {
    nFacing = facing;
    UpdatePose();
    nFrame = 0;
    mFrameTime = 0.0f;
    return;
  }
  if (nFacing == kStanding) return;
  UpdatePose();
  mFrameTime += dt;
  if (mFrameTime >= gWalkFrameTime) {
    // The remainder is dropped, so a long update moves the walk on by one frame at most.
    mFrameTime = 0.0f;
    nFrame = (nFrame + 1) % CSellerPart::kFrames;
  }
}

void CSeller::PickIdle() {
  // Of the eleven values two choose the first idle act, four the second and five a blink. Taking
  // Rand up to 32767, as RandUnit does, the idle acts wait about 3 to 9 and a blink about 1.5 to
  // 5.
  const int r = kyrcore::Rand() % 11;
  mBlinkAt = mIdle1At = mIdle2At = kNever;
  if (r <= 1) mIdle1At = (static_cast<float>(kyrcore::Rand()) * 0.00024414808f + 4.0f) * 0.75f;
  else if (r <= 5)
    mIdle2At = (static_cast<float>(kyrcore::Rand()) * 0.00024414808f + 4.0f) * 0.75f;
  else
    mBlinkAt = (static_cast<float>(kyrcore::Rand()) * 0.00021362957f + 3.0f) * 0.5f;
  if (mActions.empty()) nFacing = kStanding;
  mAnimState = SAnimState();
  nMode = kModeWalk;
  mIdleTime = 0.0f;
  nFrame = 0;
  mFrameTime = 0.0f;
  nBlinkCount = 0;
  UpdatePose();
}

// Resets the same clocks and frames as PickIdle but keeps her facing and the idle limits already
// drawn.
void CSeller::SetMode(int mode) {
  mAnimState = SAnimState();
  nMode = mode;
  mIdleTime = 0.0f;
  nFrame = 0;
  mFrameTime = 0.0f;
  nBlinkCount = 0;
  UpdatePose();
}

void CSeller::SetPosition(float x, float z) {
  // The drawing depth follows from z, so it has to be worked out anew with each move.
  mPos = kyrmath::Vec3(x, FloorDepth(z), z);
  UpdatePose();
}

void CSeller::UpdatePose() {
  // The facing indexes kHandOffset, so it is checked first. In the other modes both items sit at
  // her feet position.
  const bool walking = nMode == kModeWalk && nFacing >= 0 && nFacing <= kStanding;
  for (int h = 0; h < 2; ++h) mHandPos[h] = walking ? mPos + kHandOffset[nFacing][h] : mPos;
  if (!pGroup) return;
  pGroup->mAnimal.SetState(nFacing == kRight ? 11 : nFacing == kLeft ? 10 : 9);
  const kyrmath::Vec3 pet(mPos.x, mPos.y + 0.06f, mPos.z);
  pGroup->mAnimal.SetPosition(&pet);
}

// ---- Particles -----------------------------------------------------------------------------------------

template <typename F>
void CSeller::Emit(int effect, float dt, float interval, F particle) {
  SEffect& e = mParticles[effect];
  if (!e.sys) return;
  e.timer += dt;
  // Emits as many particles as the time covers and keeps the rest: with interval 0.08, a dt of 0.2
  // gives two and leaves 0.04. Each slot has its own timer, and one without a system does not
  // count time.
  while (e.timer >= interval) {
    particle(*e.sys);
    e.timer -= interval;
  }
}

void CSeller::EmitSparkles(float dt) {
  const kyrmath::Vec3 p = mPos;
  Emit(kSparkle, dt, 0.08f, [p](CParticleSystem& s) {
    s.Emit(p.x + (RandUnit() - 0.5f) * 3.6f, p.y, p.z + RandUnit() * 7.0f, 0, 0, RandUnit() * 0.5f,
           RandUnit() * 0.15f, (RandUnit() - 0.5f) * 6.0f);
  });
  Emit(kSparkleGlow, dt, 0.15f, [p](CParticleSystem& s) {
    s.Emit(p.x + (RandUnit() - 0.5f) * 2.4f, p.y, p.z + 0.5f + RandUnit() * 3.5f, 0, 0, RandUnit() * 0.5f,
           RandUnit() * 0.15f, (RandUnit() - 0.5f) * 6.0f);
  });
}

// reach is how far up from her feet the trail particles may start; the glow keeps its own range of
// 0.5 to 4.
void CSeller::EmitTrail(float dt, float reach) {
  const kyrmath::Vec3 p = mPos;
  Emit(kTrail, dt, 0.08f, [p, reach](CParticleSystem& s) {
    s.Emit(p.x + (RandUnit() - 0.5f) * 3.6f, p.y, p.z + RandUnit() * reach, 0, 0, RandUnit() * 0.5f,
           RandUnit() * 0.15f, (RandUnit() - 0.5f) * 6.0f);
  });
  Emit(kTrailGlow, dt, 0.15f, [p](CParticleSystem& s) {
    s.Emit(p.x + (RandUnit() - 0.5f) * 2.4f, p.y, p.z + 0.5f + RandUnit() * 3.5f, 0, 0, RandUnit() * 0.5f,
           RandUnit() * 0.15f, (RandUnit() - 0.5f) * 6.0f);
  });
}

void CSeller::EmitWalk(float dt) {
  const kyrmath::Vec3 p = mPos;
  auto dust = [p](CParticleSystem& s) {
    s.Emit(p.x + RandUnit() * 0.5f, p.y, p.z + RandUnit(), 0, 0, 0, RandUnit() * 0.15f,
           (RandUnit() - 0.5f) * 20.0f);
  };
  if (!gSpeedWalkOn) {
    Emit(kDust, dt, 0.08f, dust);
    return;
  }
  // With the speed bonus the dust comes about five times as often, and the trail slot runs at 0.05
  // instead of the 0.08 of EmitTrail, sharing its timer.
  Emit(kDust, dt, 0.015f, dust);
  Emit(kTrail, dt, 0.05f, [p](CParticleSystem& s) {
    s.Emit(p.x + (RandUnit() - 0.5f) * 2.0f, p.y, p.z + RandUnit() * 5.0f, 0, 0, 0, RandUnit() * 0.15f,
           (RandUnit() - 0.5f) * 20.0f);
  });
}

// ---- Drawing -------------------------------------------------------------------------------------------

void CSeller::RenderEffect(int effect) {
  if (mParticles[effect].sys) mParticles[effect].sys->Render();
}

void CSeller::Render() {
  // Nothing is drawn until ApplyColours has set bCustomLook, or while an outfit number lies
  // outside the three.
  if (!mLook.bCustomLook || !IsCostume(mLook.nBodyCostume) || !IsCostume(mLook.nLegsCostume)) return;
  const bool away = nMode == kModeWalk && nFacing == kBack;
  RenderEffect(kSparkle);
  // Dust and trail lie behind her. When she walks away from the viewer that is the near side, so
  // they are drawn after the figure instead of before it.
  if (!away) {
    RenderEffect(kDust);
    RenderEffect(kTrail);
  }
  RenderFigure();
  if (away) {
    RenderEffect(kDust);
    RenderEffect(kTrail);
  }
  RenderEffect(kTrailGlow);
  RenderEffect(kSparkleGlow);
}

void CSeller::RenderFigure() {
  CSellerFoot& legs = Legs();
  CSellerBody& body = Body();
  const kyrmath::Vec3 at[5] = {mPos + kLayer[0], mPos + kLayer[1], mPos + kLayer[2], mPos + kLayer[3],
                               mPos + kLayer[4]};
  // Helping at a station overrides the mode: the frame comes from animWork, which Update advances
  // as long as no order is queued.
  if (nHelpStation >= 0) {
    legs.Render(&at[1], kDrawWork, mAnimState.frame, kFront);
    body.Render(&at[3], kDrawWork, mAnimState.frame, kFront);
    return;
  }
  switch (nMode) {
    case kModeWalk:
      if (nFacing == kStanding) {
        legs.Render(&at[1], kDrawStand, 0, kFront);
        body.Render(&at[3], kDrawStand, 0, kFront);
        RenderHandItem(0);
        RenderHandItem(1);
      } else {
        RenderWalking();
      }
      return;
    case kModeBusy:
    case kModeIdle1:
    case kModeIdle2:
      // The mode itself is passed where the other branches pass a kDraw value, so the numbers of
      // these modes must keep matching the drawing poses.
      legs.Render(&at[1], nMode, mAnimState.frame, kFront);
      body.Render(&at[3], nMode, mAnimState.frame, kFront);
      return;
    case kModeBlink:
      legs.Render(&at[1], kDrawBlink, nFrame, kFront);
      body.Render(&at[3], kDrawBlink, nFrame, kFront);
      objHead.Render(&at[4], kDrawBlink, nFrame, kFront);
      RenderHandItem(0);
      RenderHandItem(1);
      return;
    default: return;
  }
}

void CSeller::RenderWalking() {
  CSellerFoot& legs = Legs();
  CSellerBody& body = Body();
  const int f = nFacing;
  const int n = nFrame;
  const kyrmath::Vec3 at[5] = {mPos + kLayer[0], mPos + kLayer[1], mPos + kLayer[2], mPos + kLayer[3],
                               mPos + kLayer[4]};
  const bool busy0 = mHand[0].kind != -1;
  const bool busy1 = mHand[1].kind != -1;
  if (f == kBack) {
    legs.Render(&at[0], kDrawWalk, n, f);
    body.Render(&at[1], kDrawWalk, n, f);
    busy0 ? body.RenderHandRBusy(&at[2], kDrawWalk, n, f) : body.RenderHandRFree(&at[2], kDrawWalk, n, f);
    busy1 ? body.RenderHandLBusy(&at[2], kDrawWalk, n, f) : body.RenderHandLFree(&at[2], kDrawWalk, n, f);
    objHead.Render(&at[3], kDrawWalk, n, f);
    RenderHandItem(0);
    RenderHandItem(1);
  } else if (pGroup) {
    // With a pet she uses the arm-and-body pieces made for carrying. The separate hands and their
    // items are not drawn in this branch.
    legs.Render(&at[1], kDrawWalk, n, f);
    body.partWithPetColor.RenderFrameAt(f, n, &at[2]);
    body.partWithPet.RenderFrameAt(f, n, &at[3]);
    objHead.Render(&at[4], kDrawWalk, n, f);
    pGroup->mAnimal.RenderModel();
  } else if (f == kLeft || f == kRight) {
    // Hand 0 is the far hand, behind the body; hand 1 the near one in front of it.
    busy0 ? body.RenderHandLBusy(&at[0], kDrawWalk, n, f) : body.RenderHandLFree(&at[0], kDrawWalk, n, f);
    RenderHandItem(0);
    legs.Render(&at[1], kDrawWalk, n, f);
    body.Render(&at[2], kDrawWalk, n, f);
    // In side views hand 1 is drawn with the right-hand piece and hand 0 with the left-hand one,
    // the reverse of the front and back views.
    busy1 ? body.RenderHandRBusy(&at[3], kDrawWalk, n, f) : body.RenderHandRFree(&at[3], kDrawWalk, n, f);
    objHead.Render(&at[4], kDrawWalk, n, f);
    RenderHandItem(1);
  } else {
    busy0 ? body.RenderHandRBusy(&at[1], kDrawWalk, n, f) : body.RenderHandRFree(&at[1], kDrawWalk, n, f);
    busy1 ? body.RenderHandLBusy(&at[1], kDrawWalk, n, f) : body.RenderHandLFree(&at[1], kDrawWalk, n, f);
    legs.Render(&at[2], kDrawWalk, n, f);
    body.Render(&at[3], kDrawWalk, n, f);
    objHead.Render(&at[4], kDrawWalk, n, f);
    RenderHandItem(0);
    RenderHandItem(1);
  }
}

void CSeller::RenderHandItem(int hand) {
  ILevelService* level = LevelService();
  if (!level) return;
  const SHand& item = mHand[hand];
  // Goods and shampoo are the two kinds shown in a hand; others can be held but draw nothing.
  if (item.kind != TASK_TAKE_GOODS && item.kind != TASK_TAKE_SHAMPOO) return;
  RenderSpriteAt(level->HandItem(item.kind, item.id), &mHandPos[hand]);
}

void CSeller::RenderShadow() {
  kyrgame::CStaticObject3D* shadow = objShadowStand.get();
  if (nMode == kModeWalk && (nFacing == kFront || nFacing == kBack)) shadow = objShadowFB.get();
  if (nMode == kModeWalk && (nFacing == kLeft || nFacing == kRight)) shadow = objShadowLR.get();
  // The shadow has a fixed depth of 11 instead of her own, so its place in the drawing order does
  // not change as she walks.
  const kyrmath::Vec3 at(mPos.x, 11.0f, mPos.z);
  RenderSpriteAt(shadow, &at);
}

// ---- The look ------------------------------------------------------------------------------------------

void CSeller::ApplyColours() {
  // Takes one byte of the packed colour and maps it to 0 to 1, with alpha at the top: 0xFF804000
  // gives red 0.50, green 0.25, blue 0 and alpha 1.
  auto unit = [](uint32_t c, int shift) { return static_cast<float>((c >> shift) & 0xFFu) / 255.0f; };
  const uint32_t b = mLook.nBodyColor;
  const uint32_t l = mLook.nLegsColor;
  Body().SetColor(unit(b, 16), unit(b, 8), unit(b, 0), unit(b, 24));
  Legs().SetColor(unit(l, 16), unit(l, 8), unit(l, 0), unit(l, 24));
  Body().LoadTextures();
  Legs().LoadTextures();
  mLook.bCustomLook = 1;
}

void CSeller::ApplyLook(const SSellerLook& look) {
  // A damaged profile's outfit outside the three is treated as no look chosen.
  if (!IsCostume(look.nBodyCostume) || !IsCostume(look.nLegsCostume)) {
    mLook = look;
    RandomLook();
    return;
  }
  mLook = look;
  ApplyColours();
}

// Draws outfits and colours for the shown look alone; RandomLook also stores them in the player's
// profile.
void CSeller::ResetLook() {
  mLook.nBodyCostume = kyrcore::Rand() % kCostumes;
  mLook.nLegsCostume = kyrcore::Rand() % kCostumes;
  mLook.nBodyColor = RandomColour();
  mLook.nLegsColor = RandomColour();
  ApplyColours();
}

void CSeller::RandomLook() {
  ResetLook();
  // ApplyColours has set bCustomLook by now, so the stored copy counts as a chosen look.
  // bRandomSuit is copied unchanged, and while it is set ApplyProfileLook rolls a new look each
  // time.
  gCurrentPlayer.mSellerLook = mLook;
}

void CSeller::ApplyProfileLook() {
  const SSellerLook& profile = gCurrentPlayer.mSellerLook;
  // Copied before RandomLook, which redraws only outfits and colours and then writes mLook back
  // over the profile; the remaining fields keep the player's values this way.
  mLook = profile;
  if (profile.bRandomSuit || !profile.bCustomLook) RandomLook();
  else
    ApplyLook(profile);
}
