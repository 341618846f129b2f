/*
 * Turns each bone the player takes into a short tossed flight that fades out, on top of the shared
 * client's-pet game. TakeTarget marks the bone as taken and adds a flight; UpdateMotion moves the
 * flights and hides each bone when its time is up. ResetTargets undoes all this from the positions
 * AfterLoad stored. A flight only points into objTarget and owns nothing.
 */
#include "minigames/MinigameDog.h"

#include "core/Rand.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "interface/HintManager.h"
#include "menus/MenuCommon.h"

CMinigameDog* gMinigameDog = nullptr;

namespace {

constexpr float kGravity = 9.8f;
// Tossed bones lie above the ones on the ground, each at its own depth.
constexpr float kFlightHeight = 3.0f;
// Separates bones in the air at the same time: bone 0 flies at 3.0 and bone 10 at 3.16.
constexpr float kFlightLayer = 0.016f;

}  // namespace

CMinigameDog::CMinigameDog(kyrcore::CCore* core)
    : CClientPetGame(core, {"mini_studentka.KYRM", "mini_studentka.KYRT", "S_back_studentka", "M_bone_%02d",
                            "T_bone_%02d", {1, 5, 7, 9, 12, 15, 16}, {2, 13}, "stu_i_varuv", "stu_minigame"}) {}

CMinigameDog::~CMinigameDog() = default;

long CMinigameDog::AfterLoad(TiXmlElement* form) {
  CClientPetGame::AfterLoad(form);
  mRenderList.Add(&objBack);
  for (int k = 0; k < kTargetCount; ++k) {
    CSimpleObject& bone = objTarget[k];
    if (bone.LoadModel(GetCore(), mFiles.models, FormatText(mFiles.target, k + 1), 1, 0, 0, 0, 1) && bone.pModel) {
      const kyrmath::Vec3 at = bone.GetPosition();
      bone.SetPosition(at.x, 1.0f, at.z);
    }
    // Stored after the height is set, so that a reset puts the bone back at 1.0 and not at its
    // height in the file.
    vBoneHome[k] = bone.GetPosition();
    mRenderList.Add(&bone);
  }
  LoadTargetClicks();
  LoadPieces(0.0f, false);
  for (CSimpleObject& piece : objKusok) mRenderList.Add(&piece);
  LoadPanel();
  return S_OK;
}

int CMinigameDog::Show() {
  // OnPlayStart gives up while a hint is active, so an old one left open would keep its hint from
  // showing.
  if (gHintManager) gHintManager->Close();
  return CClientPetGame::Show();
}

void CMinigameDog::ResetTargets() {
  // Flights must go before the bones are restored; one left over would go on moving its bone and
  // then hide it. The swap also frees the memory.
  std::vector<SBoneFlight>().swap(vFlights);
  for (int k = 0; k < kTargetCount; ++k) {
    CSimpleObject& bone = objTarget[k];
    bone.bVisible = 1;
    bone.bAlive = 1;
    if (bone.pModel)
      bone.pModel->SetOrientation(kyrmath::Vec3(0.0f, 0.0f, 1.0f), kyrmath::Vec3(0.0f, 1.0f, 0.0f));
    bone.SetAlpha(1.0f);
    bone.SetPosition(vBoneHome[k].x, vBoneHome[k].y, vBoneHome[k].z);
  }
}

void CMinigameDog::OnPlayStart() {
  if (!gHintManager || gHintManager->IsActive()) return;
  const kyrmath::Vec3 at = objTarget[kPointedBone].GetPosition();
  gHintManager->ShowHintAt(kHintFirstMcf, at.x, at.y, at.z);
  // The request may not lead to this hint being shown, so the marker is set only if it is really
  // up.
  if (gHintManager->IsHint(kHintFirstMcf) && pPanelMCF) pPanelMCF->SetMarker(at);
}

void CMinigameDog::UpdateMotion(float dt) {
  for (size_t i = 0; i < vFlights.size();) {
    SBoneFlight& flight = vFlights[i];
    flight.fTime += dt;
    // Tested before the fade below, which keeps the alpha from dropping under zero.
    if (flight.fTime > kFlightSeconds) {
      flight.pBone->bVisible = 0;
      // The last flight takes this one's place and moves on the next frame.
      vFlights[i] = vFlights.back();
      vFlights.pop_back();
      if (i < vFlights.size()) ++i;
      continue;
    }
    CSimpleObject& bone = *flight.pBone;
    bone.SetAlpha(1.0f - flight.fTime / kFlightSeconds);
    // Gravity pulls along z, while y only sets the depth. A bone tossed at speed 10 climbs for
    // about a second before it falls.
    flight.fSpeedZ -= kGravity * dt;
    const kyrmath::Vec3 at = bone.GetPosition();
    bone.SetPosition(at.x + flight.fSpeedX * dt, at.y, at.z + flight.fSpeedZ * dt);
    // It spins faster as it falls.
    if (bone.pModel) bone.pModel->RotateAxisY((flight.fTime * 4.0f / 3.0f + 1.0f) * dt * 3.0f);
    ++i;
  }
}

bool CMinigameDog::TakeTarget(int index, kyrmath::Vec3& coinFrom) {
  CSimpleObject& bone = objTarget[index];
  // The bone stays visible for its flight, but HintPosition no longer offers it.
  bone.bAlive = 0;
  if (bone.pModel) {
    const kyrmath::Vec3 at = bone.GetPosition();
    bone.SetPosition(at.x, kFlightHeight + static_cast<float>(index) * kFlightLayer, at.z);
  }
  SBoneFlight flight;
  const float r1 = Random01();
  const float r2 = Random01();
  const bool left = kyrcore::Rand() % 2 == 1;
  // With random numbers from 0 to 1, the upward speed is 8 to 12 and the sideways speed 0.6 to
  // 2.6, so no bone goes straight up.
  flight.fSpeedZ = 8.0f + 4.0f * r2;
  flight.fSpeedX = 2.0f * (r1 + 0.3f) * (left ? -1.0f : 1.0f);
  flight.pBone = &bone;
  vFlights.push_back(flight);
  // Read after the bone was raised, so the coin starts at flight height.
  coinFrom = bone.GetPosition();
  if (gHintManager) gHintManager->ShowHint(kHintStartFirstMcf);
  return true;
}

bool CMinigameDog::HintPosition(int index, kyrmath::Vec3& at) const {
  if (!objTarget[index].bAlive) return false;
  at = objTarget[index].GetPosition();
  return true;
}
