/*
 * Plays a find-and-collect round on top of CClientPetGame, which keeps the count and calls the
 * hooks here. TakeTarget turns a clicked acorn into a flight bound for the next place in Kucha,
 * UpdateMotion carries the flights along, and Land ends each one, enlarging the shadow and raising
 * the darkness it fades toward. Flights point into objTarget, so they are dropped whenever the
 * acorns are reset or released.
 */
#include "minigames/MinigamePig.h"

#include "core/Core.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"

#include <algorithm>

CMinigamePig* gMinigamePig = nullptr;

namespace {

constexpr const char* kSource = "Source\\Minigames\\MinigamePig";
constexpr float kFlightHeight = 3.0f;
constexpr float kFlightLayer = 0.016f;
// Full size after five acorns, full darkness after all of them.
constexpr float kShadowGrowth = 0.2f;
// Each landing raises the target by one seventeenth, about 0.059, which takes about 0.2 seconds to
// fade in at this rate.
constexpr float kShadowFadeSpeed = 0.3f;

}  // namespace

CMinigamePig::CMinigamePig(kyrcore::CCore* core)
    : CClientPetGame(core, {"mini_delovaja.KYRM", "mini_delovaja.KYRT", "S_back_delovaja", "M_zhelud_%02d",
                            "T_zhelud_%02d", {1, 6, 15, 17}, {3, 7, 16}, "bizlady_i_varuv", "bizlady_minigame"}) {}

CMinigamePig::~CMinigamePig() { CMinigamePig::Release(0); }

long CMinigamePig::AfterLoad(TiXmlElement* form) {
  kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr;
  if (!render || FAILED(render->LoadMesh("mini_delovaja.KYRP", Kucha, nullptr, 0)))
    kyrcore::Report(kSource, __LINE__, "Init Kucha");
  if (objShadow.LoadModel(GetCore(), mFiles.models, "S_ten", 1, 0, 0, 0, 1) && objShadow.pModel) {
    const kyrmath::Vec3 at = objShadow.GetPosition();
    objShadow.SetPosition(at.x, 0.2f, at.z - 0.5f);
  }
  mRenderList.Add(&objShadow);
  CClientPetGame::AfterLoad(form);
  mRenderList.Add(&objBack);
  for (int k = 0; k < kTargetCount; ++k) {
    CSimpleObject& acorn = objTarget[k];
    if (acorn.LoadModel(GetCore(), mFiles.models, FormatText(mFiles.target, k + 1), 1, 0, 0, 0, 1) && acorn.pModel) {
      const kyrmath::Vec3 at = acorn.GetPosition();
      acorn.SetPosition(at.x, 1.0f, at.z);
    }
    // Taken after the acorn is raised to height 1, since ResetTargets puts it back at exactly this
    // position.
    vAcornHome[k] = acorn.GetPosition();
    mRenderList.Add(&acorn);
  }
  LoadTargetClicks();
  LoadPieces(0.0f, false);
  for (CSimpleObject& piece : objKusok) mRenderList.Add(&piece);
  LoadPanel();
  return S_OK;
}

long CMinigamePig::Release(int flag) {
  CClientPetGame::Release(flag);
  objShadow.Release();
  Kucha.Release(0);
  vFlights.clear();
  return S_OK;
}

int CMinigamePig::Show() {
  // The shadow is cleared before the game's own reset; the base Show runs ResetTargets.
  objShadow.bVisible = 1;
  fShadowScale = fShadowAlpha = fShadowAlphaTarget = 0.0f;
  objShadow.SetAlpha(0.0f);
  return CClientPetGame::Show();
}

void CMinigamePig::ResetTargets() {
  // Swapping with an empty vector ends the flights still in the air, so that none moves an acorn
  // after it is back home.
  std::vector<SAcornFlight>().swap(vFlights);
  for (int k = 0; k < kTargetCount; ++k) {
    CSimpleObject& acorn = objTarget[k];
    acorn.bVisible = 1;
    acorn.bAlive = 1;
    if (acorn.pModel)
      acorn.pModel->SetOrientation(kyrmath::Vec3(0.0f, 0.0f, 1.0f), kyrmath::Vec3(0.0f, 1.0f, 0.0f));
    acorn.SetAlpha(1.0f);
    acorn.SetPosition(vAcornHome[k].x, vAcornHome[k].y, vAcornHome[k].z);
  }
}

void CMinigamePig::UpdateMotion(float dt) {
  if (fShadowAlpha < fShadowAlphaTarget) {
    fShadowAlpha += kShadowFadeSpeed * dt;
    objShadow.SetAlpha(fShadowAlpha);
  }
  // The index moves on by hand because a landed flight is removed inside the loop. Land must run
  // before the removal, as flight refers to the slot that is then overwritten.
  for (size_t i = 0; i < vFlights.size();) {
    SAcornFlight& flight = vFlights[i];
    flight.fTime += dt;
    if (flight.fTime >= flight.fDuration) {
      Land(flight);
      // The last flight takes this one's place and moves on the next frame.
      vFlights[i] = vFlights.back();
      vFlights.pop_back();
      if (i < vFlights.size()) ++i;
      continue;
    }
    const float u = flight.fTime / flight.fDuration;
    const kyrmath::Vec3& a = flight.vStart;
    const kyrmath::Vec3& b = flight.vEnd;
    // An arc up the screen, no higher than its top edge.
    const float topZ = std::min(std::max(a.z, b.z) + 7.0f, 18.0f);
    // A quadratic Bezier curve: the control point's x lies midway, so x runs evenly, while z bows
    // toward topZ. From z 0 to z 0, topZ is 7 and the acorn peaks at 3.5, halfway through.
    const float x = (1 - u) * (1 - u) * a.x + 2 * u * (1 - u) * (a.x + b.x) / 2 + u * u * b.x;
    const float z = (1 - u) * (1 - u) * a.z + 2 * u * (1 - u) * topZ + u * u * b.z;
    CSimpleObject& acorn = *flight.pAcorn;
    // The height is that of the pile's place from the first step, so the lift given in TakeTarget
    // lasts only until then.
    acorn.SetPosition(x, b.y, z);
    if (acorn.pModel) acorn.pModel->RotateAxisY((flight.fTime * 4.0f + 1.0f) * dt * 3.0f);
    ++i;
  }
}

void CMinigamePig::Land(const SAcornFlight& flight) {
  flight.pAcorn->SetPosition(flight.vEnd.x, flight.vEnd.y, flight.vEnd.z);
  objShadow.bVisible = 1;
  fShadowScale = std::min(1.0f, fShadowScale + kShadowGrowth);
  objShadow.SetScale(fShadowScale);
  fShadowAlphaTarget += 1.0f / static_cast<float>(kTargetCount);
}

bool CMinigamePig::TakeTarget(int index, kyrmath::Vec3& coinFrom) {
  CSimpleObject& acorn = objTarget[index];
  acorn.bAlive = 0;
  if (acorn.pModel) {
    const kyrmath::Vec3 at = acorn.GetPosition();
    acorn.SetPosition(at.x, kFlightHeight + static_cast<float>(index) * kFlightLayer, at.z);
  }
  SAcornFlight flight;
  flight.vStart = acorn.GetPosition();
  // nCount picks the place, so the pile fills in the order of finding; past the mesh's last point
  // the acorn goes to a fixed spot instead.
  flight.vEnd = nCount < Kucha.GetCountPoint() ? Kucha.GetPoint(nCount, 1) : kyrmath::Vec3(0.0f, 2.0f, 0.0f);
  // A distance of 15 takes 15 / 30 + 0.8 = 1.3 seconds. Even the shortest flight lasts 0.8, which
  // keeps the division in UpdateMotion away from zero.
  flight.fDuration = (flight.vEnd - flight.vStart).Length() / 30.0f + 0.8f;
  flight.pAcorn = &acorn;
  vFlights.push_back(flight);
  coinFrom = acorn.GetPosition();
  return true;
}

bool CMinigamePig::HintPosition(int index, kyrmath::Vec3& at) const {
  if (!objTarget[index].bAlive) return false;
  at = objTarget[index].GetPosition();
  return true;
}

void CMinigamePig::LoadTextures() {
  CClientPetGame::LoadTextures();
  if (objShadow.pModel) objShadow.pModel->LoadTextureMesh();
}

void CMinigamePig::UnloadTextures() {
  CClientPetGame::UnloadTextures();
  if (objShadow.pModel) objShadow.pModel->UnLoadTextureMesh();
}
