/*
 * Runs a TV set whose disks are used up one by one. Use takes a disk off the count and restarts
 * fTime; Update then drives three overlapping phases from that single clock: the disk's flight
 * until 0.3 s, the turn of the turntable until 0.4 s and the programme from the end of the flight
 * until 3.5 s. SetPosition derives the turntable, the disk places and the flight's start from
 * mPos, and Reset calls it before placing the disks that are left. nCount links the parts: disks
 * below it are on the turntable, and the disk at that index is the one in flight.
 */
#include "scene/TVset.h"

#include "base/GameGlobals.h"
#include "base/Sounds.h"
#include "base/Useful.h"
#include "core/Log.h"
#include "game/StaticObject3D.h"
#include "sound/Sound.h"

#include <cmath>

namespace {

constexpr const char* kSource = "Source\\TVset";
// All three times count from the last Use, not from the end of the phase before.
constexpr float kFlightSeconds = 0.3f;
constexpr float kTurnSeconds = 0.4f;
constexpr float kShowSeconds = 3.5f;
constexpr float kThirdTurn = -2.0943952f;  // -120 degrees
// The turntable stands to the right of the set; the disk flies to the set's slot along a curve.
const kyrmath::Vec3 kTurntableOffset(18.24f, 0.016f, 12.8f);
// The curve's control point and end are used directly as world X and Z; its start is vDiskStart.
constexpr float kFlightMidX = 17.75f, kFlightMidZ = 8.7f, kFlightEndX = 15.7f, kFlightEndZ = 11.5f;

kyrmath::Vec3 Add(const kyrmath::Vec3& a, const kyrmath::Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// Turns v about the Y axis and keeps its height. With kThirdTurn, place 0 lands on place 1, place
// 1 on place 2 and place 2 on place 0.
kyrmath::Vec3 TurnY(const kyrmath::Vec3& v, float a) {
  return {std::cos(a) * v.x - std::sin(a) * v.z, v.y, std::sin(a) * v.x + std::cos(a) * v.z};
}

}  // namespace

CTVset::CTVset() = default;
CTVset::~CTVset() { CTVset::Release(); }

bool CTVset::Init(const SInitInfoPosition* info) {
  // The cast gives null both for a null info and for one of another type, so this one test covers
  // both.
  const auto* click = dynamic_cast<const SInitInfoClick*>(info);
  if (!click) {
    kyrcore::Report(kSource, __LINE__, "Null parameter");
    return false;
  }
  const char* file = click->fnameModel.c_str();
  for (auto& disk : objDisk) {
    disk = std::make_unique<kyrgame::CStaticObject3D>(gCore);
    if (disk->LoadModel(file, "disk", 0, 2, 1, 0) < 0) {
      kyrcore::Report(kSource, __LINE__, "Init TV button");
      return false;
    }
  }
  objVertelka = std::make_unique<kyrgame::CStaticObject3D>(gCore);
  if (objVertelka->LoadModel(file, "tv2", 0, 0, 1, 0) < 0) {
    kyrcore::Report(kSource, __LINE__, "Init TV Vertelka");
    return false;
  }
  const char* programmes[kDisks] = {"rec01", "rec02", "rec03"};
  // The result is not checked: a programme that fails to load leaves an empty holder, whose Render
  // draws nothing, and the TV still works.
  for (int i = 0; i < kDisks; ++i) objRec[i].LoadModel2D(gCore, file, programmes[i]);
  if (!CClickGameObj::Init(info)) {
    kyrcore::Report(kSource, __LINE__, "Init base class");
    return false;
  }
  return true;
}

void CTVset::SetPosition(const kyrmath::Vec3* p) {
  // Must come first, since everything below is derived from mPos.
  CClickGameObj::SetPosition(p);
  vVertelkaPos = Add(mPos, kTurntableOffset);
  if (objVertelka) objVertelka->SetPosition(vVertelkaPos);
  // Three places on a circle round the turntable's centre; place 2 is the next disk's.
  const float side = 0.55f * std::cos(0.5235988f);
  // side is about 0.476, so places 0 and 2 lie 0.55 from the centre, as place 1 does, and the
  // three stand 120 degrees apart. The third of a turn in Update relies on this to bring a disk
  // exactly to the next place.
  vDiskSlot[0] = kyrmath::Vec3(-side, 0.5f, -0.275f);
  vDiskSlot[1] = kyrmath::Vec3(0.0f, 0.5f, 0.55f);
  vDiskSlot[2] = kyrmath::Vec3(side, 0.5f, -0.275f);
  vDiskStart = Add(vVertelkaPos, vDiskSlot[2]);
  // Puts disk k in place k, which suits a full turntable; with fewer disks, Reset moves them
  // afterwards.
  for (int k = 0; k < kDisks; ++k)
    if (objDisk[k]) objDisk[k]->SetPosition(Add(vVertelkaPos, vDiskSlot[k]));
  // The programmes show on the set's screen, just in front of it.
  for (CSimpleObject& rec : objRec) rec.SetPosition(mPos.x, mPos.y + 0.32f, mPos.z);
}

void CTVset::Reset() {
  bDiskFlying = 0;
  nRecPlaying = -1;
  bVertelkaTurning = 0;
  fTime = 0.0f;
  const kyrmath::Vec3 at = mPos;
  SetPosition(&at);
  // With two disks left, disks 0 and 1 go to places 3 + 0 - 2 = 1 and 3 + 1 - 2 = 2. nCount must
  // not exceed kDisks, or the place index would fall below 0. Alpha is restored for every disk
  // because a flight leaves its disk faded.
  for (int k = 0; k < kDisks; ++k) {
    if (!objDisk[k]) continue;
    SetAlpha(objDisk[k].get(), 1.0f);
    // The disks left fill the last places, so the next one always stands in place 2.
    if (k < nCount) objDisk[k]->SetPosition(Add(vVertelkaPos, vDiskSlot[kDisks + k - nCount]));
  }
  for (CSimpleObject& rec : objRec) {
    rec.bTexMatrix = 1;
    rec.mTexMatrix = kyrmath::Mat4::Identity();
  }
}

bool CTVset::Use() {
  if (nCount < 1 || bVertelkaTurning || bDiskFlying || nRecPlaying >= 0) return false;
  // Lowered at once, so that objDisk[nCount] is the disk in flight and the lower ones turn. With
  // three left, disk 2 flies while 0 and 1 move up, and programme 2 follows.
  --nCount;
  nRecPlaying = -1;
  bVertelkaTurning = 1;
  fTime = 0.0f;
  bDiskFlying = 1;
  return true;
}

void CTVset::Update(float dt, const kyrmath::Vec3*) {
  fTime += dt;
  const float t = fTime;
  if (bDiskFlying) {
    if (t < kFlightSeconds) {
      const float u = t / kFlightSeconds;
      const kyrmath::Vec3 p0 = vDiskStart;
      // A quadratic Bezier curve: halfway (u = 0.5) the start, middle and end points weigh 1/4,
      // 1/2 and 1/4. The height stays that of the start while alpha falls from 1 towards 0.3.
      const float x = (1 - u) * (1 - u) * p0.x + 2 * u * (1 - u) * kFlightMidX + u * u * kFlightEndX;
      const float z = (1 - u) * (1 - u) * p0.z + 2 * u * (1 - u) * kFlightMidZ + u * u * kFlightEndZ;
      if (objDisk[nCount]) {
        objDisk[nCount]->SetPosition(kyrmath::Vec3(x, p0.y, z));
        SetAlpha(objDisk[nCount].get(), 1.0f - 0.7f * u);
      }
    } else {
      // Clearing the flag also stops Render from drawing this disk. The programme block below
      // already runs in this same call, so the screen gets its first frame at once.
      bDiskFlying = 0;
      nRecPlaying = nCount;
      if (kyrsound::CSound* sound = gSounds[kSoundTelevizor]) sound->Play(1, 0.0f);
    }
  }
  if (bVertelkaTurning) {
    if (t <= kTurnSeconds) {
      // The factor 2.5 is 1 / kTurnSeconds, so the angle reaches the full third of a turn at 0.4
      // s.
      const float a = t * 2.5f * kThirdTurn;
      // This forward vector is what TurnY makes of +Z, so the turntable and its disks turn the
      // same way.
      if (objVertelka)
        objVertelka->SetOrientation(kyrmath::Vec3(-std::sin(a), 0.0f, std::cos(a)),
                                    kyrmath::Vec3(0.0f, 1.0f, 0.0f));
      for (int k = 0; k < nCount; ++k)
        if (objDisk[k]) objDisk[k]->SetPosition(Add(vVertelkaPos, TurnY(vDiskSlot[2 + k - nCount], a)));
    } else {
      bVertelkaTurning = 0;
    }
  }
  if (nRecPlaying >= 0) {
    if (t >= kShowSeconds) {
      nRecPlaying = -1;
    } else {
      // A strip of 32 frames at ten frames a second: the U offset of the texture transform (row 2).
      const int frame = static_cast<int>((t - kFlightSeconds) * 0.3125f * 32.0f);
      // At t = 1.85 the frame is 15 (1.55 s at ten a second, cut down) and the offset 15 / 32 =
      // 0.46875. The show ends at 3.5 s, which keeps the frame at 31 or below.
      objRec[nRecPlaying].mTexMatrix.m[8] = static_cast<float>(frame) * 0.03125f;
    }
  }
}

void CTVset::Render() {
  if (!bShow) return;
  CClickGameObj::Render();
  if (objVertelka) objVertelka->Render();
  // The disk in flight is no longer in nCount but still has to be drawn.
  const int drawn = nCount + (bDiskFlying ? 1 : 0);
  for (int k = 0; k < drawn && k < kDisks; ++k)
    if (objDisk[k]) objDisk[k]->Render();
  if (nRecPlaying >= 0 && nRecPlaying < kDisks) objRec[nRecPlaying].Render();
}

bool CTVset::HitTest(const kyrmath::Vec3& point, float& depth) const {
  return bShow && bVisible && CClickGameObj::HitTest(point, depth);
}

bool CTVset::HitTestPoint(const kyrmath::Vec3& point) const {
  return bShow && bVisible && CClickGameObj::HitTestPoint(point);
}

void CTVset::Release() {
  CClickGameObj::Release();
  for (auto& disk : objDisk) disk.reset();
  for (CSimpleObject& rec : objRec) rec.Release();
  objVertelka.reset();
}
