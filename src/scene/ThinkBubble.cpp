/*
 * Keeps the state of one wish and draws it as a cloud, an icon and a check mark. Set starts a
 * wish, and Update advances the pop-in, the icon swap, the delay and the wait, then settles expiry
 * and hover. The cloud calls draw the cloud first and then Render, which shows either the swap
 * flight or the plain icon. The owner has to react to bExpired and bHover itself; here they only
 * change what is drawn, counted and heard.
 */
#include "scene/ThinkBubble.h"

#include "base/GameGlobals.h"
#include "base/Services.h"
#include "base/Sounds.h"
#include "core/InputSystem.h"
#include "game/StaticObject3D.h"
#include "scene/LevelGlobals.h"
#include "sound/Sound.h"

using kyrgame::CStaticObject3D;
using kyrmath::Vec3;

uint8_t gShowThinkBubbles = 1;

namespace {

constexpr float kPopInTime = 0.2f;
constexpr float kSwapSpeed = 2.5f;  // the icon flight takes 0.4 s
constexpr float kLift = 0.016f;
constexpr int kQuestionFrames = 16;
constexpr float kQuestionFps = 20.0f;
constexpr float kQuestionFrameWidth = 0.0625f;
constexpr int kGoodsIconCount = 15;

void Restart(int sound) {
  if (kyrsound::CSound* s = gSounds[sound]) {
    // Stopped first, so that the sound starts again from the beginning even if it is still
    // playing.
    s->Stop(0.0f);
    s->Play(1, 0.0f);
  }
}

// Sets alpha, position and scale before each draw, so nothing left on the model by an earlier draw
// shows. A null model draws nothing, which lets callers pass on an icon lookup unchecked.
void DrawAt(CStaticObject3D* model, const Vec3& pos, float alpha) {
  if (!model) return;
  model->GetMesh().SetAlphaAll(alpha);
  model->SetPosition(pos);
  model->SetScale(Vec3(1, 1, 1));
  model->Render();
}

}  // namespace

CThinkBubble::CThinkBubble() {
  Reset();
  InitDefaults();
  fTimeout = 0.0f;
}

// Leaves fTimeout and the swap fields alone. A timeout left over cannot expire the empty bubble,
// since Update returns early for kThinkNone, and Set overwrites it.
void CThinkBubble::Reset() {
  nKind = kThinkNone;
  nIcon = -1;
  nNextIcon = -1;
  bSelected = bAlt = bExpired = bHover = bPaused = 0;
  fTimer = fRatio = fDelayElapsed = fDelay = 0.0f;
  bPopIn = 0;
  fPopTime = 0.0f;
}

void CThinkBubble::InitDefaults() {
  dRect = kyrmath::Rect2(-1.5f, -1.5f, 1.5f, 1.5f);
  dPosFlag = Vec3(-0.6f, kLift, -0.3f);
  SetPosition(&mPos);
  UpdateSwap(0.0f);
}

void CThinkBubble::Set(const int kindIcon[2], float timeout, float delay) {
  nKind = kindIcon[0];
  nIcon = kindIcon[1];
  // Added, not assigned, and the elapsed part is kept: with 1 s of a 2 s delay gone, 3 more leave
  // 5 - 1 = 4 s to wait.
  fDelay += delay;
  bSelected = bAlt = 0;
  fTimer = 0.0f;
  fTimeout = timeout;
  fRatio = 0.0f;
  bExpired = bPaused = 0;
  bPopIn = 1;
  fPopTime = 0.0f;
}

void CThinkBubble::Update(float dt, const Vec3* mouse) {
  if (bPopIn) {
    fPopTime += dt;
    if (fPopTime >= kPopInTime) bPopIn = 0;
  }
  UpdateSwap(dt);
  bHover = 0;
  if (fDelay > 0.0f && fDelayElapsed < fDelay) {
    // The delay runs down even while the bubble is paused or gShowThinkBubbles is clear; those two
    // stop only the wait timer.
    fDelayElapsed += dt;
    // The frame that ends the delay does not count towards the wait.
    if (fDelayElapsed >= fDelay) fDelayElapsed = fDelay = 0.0f;
  } else if (fTimeout > 0.0f && !bPaused && gShowThinkBubbles) {
    fTimer += dt;
  }
  fRatio = fTimeout > 0.0f ? fTimer / fTimeout : 0.0f;
  if (!bVisible || nKind == kThinkNone || bExpired) return;
  // Happens once per wish, because bExpired makes later calls return just above.
  if (fRatio >= 1.0f && fTimeout > 0.0f) {
    bExpired = 1;
    Restart(kSoundThinkDelete);
  }
  if (!mouse || !HitTestPoint(*mouse)) return;
  // A selected or grey bubble, or one that has expired in this very call, does not hover; a click
  // on it only plays the refusal sound.
  if (!bSelected && !bAlt && !bExpired) {
    bHover = 1;
  } else if (gInputSys && gInputSys->IsButton(0, 1)) {
    Restart(kSoundThinkClickNo);
  }
}

void CThinkBubble::AddTime(float seconds) {
  if (IsInactive() || fTimeout <= 0.0f) return;
  fTimeout += seconds;
  // A step of zero time recomputes fRatio at once: 5 s of 10 with 10 more drops from 0.5 to 0.25.
  // The null mouse clears bHover until the next real update.
  Update(0.0f, nullptr);
}

void CThinkBubble::Select(bool pauseTimer) {
  if (IsInactive()) return;
  bSelected = 1;
  // Deselect leaves this flag as it is; a later Select, Set or Reset changes it.
  bPaused = pauseTimer ? 1 : 0;
  Restart(kSoundThinkClickYes);
}

bool CThinkBubble::IsInactive() const { return !bVisible || nKind == kThinkNone || bExpired; }

void CThinkBubble::StartSwap(int newIcon, const Vec3* from, bool keepZ) {
  // Asking for the icon already shown also cancels a flight under way, and the old icon stays.
  // Past this test from is dereferenced, so it must not be null.
  if (nKind != kThinkProcedure || newIcon < 0 || newIcon == nIcon) {
    bSwapping = 0;
    return;
  }
  bSwapping = 1;
  vSwapFrom = vSwapNew = *from;
  vSwapOld = mPos;
  fSwapTime = 0.0f;
  fSwapAlphaOld = 1.0f;
  fSwapAlphaNew = 0.0f;
  nNextIcon = newIcon;
  bSwapKeepZ = keepZ ? 1 : 0;
}

void CThinkBubble::UpdateSwap(float dt) {
  if (!bSwapping) return;
  fSwapTime += dt;
  float p = fSwapTime * kSwapSpeed;
  if (p < 0.0f) p = 0.0f;
  if (p >= 1.0f) {
    p = 1.0f;
    // Makes the new icon the current one, while the lines below still put the flight in its final
    // state, at the bubble and fully opaque.
    EndSwap();
  }
  fSwapAlphaOld = 1.0f - p;
  fSwapAlphaNew = p;
  // Blends towards the current mPos, so the flight still arrives when the bubble moves. After 0.2
  // s p is 0.5, and the icon is halfway and half faded in.
  vSwapNew = vSwapFrom * (1.0f - p) + mPos * p;
  if (bSwapKeepZ) vSwapNew.z = mPos.z;
  vSwapNew.y = mPos.y + kLift;
  vSwapOld = mPos;
}

void CThinkBubble::EndSwap() {
  if (!bSwapping) return;
  if (nNextIcon >= 0) nIcon = nNextIcon;
  bSwapping = 0;
}

CStaticObject3D* CThinkBubble::ProcedureIcon(int icon, bool grey) const {
  // Tested before the range check, as this number is a special choice with a model of its own and
  // no grey form.
  if (icon == kThinkAnyProcedure) return objIconRandom;
  if (icon < 0 || icon >= kProcedureIconCount) return nullptr;
  return grey ? objIconProcedure_Grey[icon] : objIconProcedure[icon];
}

bool CThinkBubble::RenderSwap() {
  if (!bSwapping || nKind != kThinkProcedure || nIcon < 0 || nNextIcon < 0 || !gShowThinkBubbles) return false;
  DrawAt(ProcedureIcon(nIcon, bAlt), vSwapOld, fSwapAlphaOld);
  DrawAt(ProcedureIcon(nNextIcon, false), vSwapNew, fSwapAlphaNew);
  return true;
}

// Kinds without a case, such as kThinkCoffee and kThinkStationSupply, give null, so Render draws
// no icon for them.
CStaticObject3D* CThinkBubble::IconModel() const {
  if (nIcon < 0) return nullptr;
  switch (nKind) {
    case kThinkGoods:
      if (nIcon == kThinkGoodsBag) return objIconUndefined;
      if (nIcon < kGoodsIconCount && LevelService()) return LevelService()->GoodsIcon(nIcon);
      return nullptr;
    case kThinkProcedure: return ProcedureIcon(nIcon, bAlt);
    case kThinkStationNeed: return nIcon < 2 ? objStationNeed[nIcon] : nullptr;
    case kThinkPayment: return objIconMoney;
    case kThinkOrder: return objIconZakaz;
    default: return nullptr;
  }
}

void CThinkBubble::RenderFlag() {
  if (bSelected && objThinkFlag) DrawAt(objThinkFlag, mPosFlag, 1.0f);
}

void CThinkBubble::Render() {
  if (!gShowThinkBubbles || IsInactive()) return;
  // The flight replaces both the icon and the check mark until it ends.
  if (RenderSwap()) return;
  DrawAt(IconModel(), mPos, 1.0f);
  RenderFlag();
}

// The factor 5 is 1 / kPopInTime: the scale is 1.5 at the start and 1.25 after 0.1 s. Update
// clears bPopIn at 0.2 s, before the formula could fall below 1.
float CThinkBubble::PopScale() const { return bPopIn ? 1.0f + (1.0f - 5.0f * fPopTime) * 0.5f : 1.0f; }

Vec3 CThinkBubble::CloudPosition() const { return Vec3(mPos.x, mPos.y - kLift, mPos.z); }

// Unlike IsInactive this ignores bExpired, so an expired wish keeps its cloud but loses its icon.
bool CThinkBubble::CanShowCloud() const { return gShowThinkBubbles && bVisible && nKind != kThinkNone; }

void CThinkBubble::RenderBuyerCloud(bool useValue, float value) {
  if (!CanShowCloud()) return;
  const Vec3 cloud = CloudPosition();
  // The cloud goes first and kLift lower, so the icon lies on top. With useValue the caller's
  // value replaces the wait ratio.
  DrawThinkBuyer(useValue ? value : fRatio, &cloud, PopScale());
  Render();
}

void CThinkBubble::RenderFirstCloud(bool useValue, float value) {
  if (!CanShowCloud()) return;
  const Vec3 cloud = CloudPosition();
  DrawThinkBuyerFirst(useValue ? value : fRatio, &cloud, PopScale());
  Render();
}

void CThinkBubble::RenderAnimalCloud() {
  if (!CanShowCloud()) return;
  const Vec3 cloud = CloudPosition();
  DrawThinkAnimal(fRatio, &cloud, PopScale());
  Render();
}

void CThinkBubble::RenderQuestion(float time) {
  if (!gShowThinkBubbles || !bVisible) return;
  // The 16 frames repeat every 0.8 s: at time 1.25 the count is 25, the frame 25 % 16 = 9 and the
  // shift 9 * 0.0625 = 0.5625.
  const int frame = static_cast<int>(time * kQuestionFps) % kQuestionFrames;
  gThinkQuestion.mTexMatrix = TextureShiftU(static_cast<float>(frame) * kQuestionFrameWidth);
  const Vec3 cloud = CloudPosition();
  DrawThinkBuyer(0.0f, &cloud, PopScale());
  gThinkQuestion.SetPosition(mPos.x, mPos.y, mPos.z);
  gThinkQuestion.Render();
}

// Asks only bVisible, so this need shows whatever nKind, bExpired or gShowThinkBubbles say; the
// shampoo need does the same.
void CThinkBubble::RenderLitterNeed() {
  if (!bVisible) return;
  gThinkStation.SetPosition(mPos.x, mPos.y, mPos.z);
  gThinkStation.Render();
  gThinkSchetka.SetPosition(mPos.x, mPos.y + kLift, mPos.z);
  gThinkSchetka.Render();
  RenderFlag();
}

void CThinkBubble::RenderShampooNeed() {
  if (!bVisible) return;
  gThinkStation.SetPosition(mPos.x, mPos.y, mPos.z);
  gThinkStation.Render();
  gThinkShampun.SetPosition(mPos.x, mPos.y + kLift, mPos.z);
  gThinkShampun.Render();
  RenderFlag();
}

void ExtendThinkBubble(CThinkBubble* bubble, float t) {
  if (bubble->fTimeout <= 0.0f) return;
  // What is left of the delay, not what has passed. With 2 s left, 4 s waited, a timeout of 20 and
  // t = 10, the bubble gains (2 + 4) / 20 * 10 = 3 s.
  const float pending = bubble->fDelay > 0.0f ? bubble->fDelay - bubble->fDelayElapsed : 0.0f;
  const float x = (pending + bubble->fTimer) / bubble->fTimeout * t;
  // Held between 0 and t, so a long remaining delay cannot add more than t. AddTime still refuses
  // an inactive bubble.
  bubble->AddTime(x <= 0.0f ? 0.0f : (x >= t ? t : x));
}
