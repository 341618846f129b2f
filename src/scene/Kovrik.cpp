/*
 * Runs the rug of a waiting place: its models, its click meshes and its self-cleaning. Update does
 * work only in kDirty, where one timer drives the clock frame and the fading dirt, and returns the
 * rug to kReady when the time is up. Nothing here enters kDirty or kOccupied; the owner does that
 * through nState. The particle effect is borrowed, so it is stopped but not deleted.
 */
#include "scene/Kovrik.h"

#include "base/GameGlobals.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"
#include "scene/LevelGlobals.h"
#include "scene/ParticleEffect.h"

using kyrmath::Vec3;

namespace {

constexpr const char* kSource = "Source\\Kovrik";
constexpr const char* kModels = "Kovrik_01.KYRM";
constexpr const char* kClicks = "Kovrik_01.KYRT";
constexpr int kClockFrames = 32;
constexpr float kClockFrameWidth = 1.0f / kClockFrames;

}  // namespace

CKovrik::CKovrik() { objClock.bTexMatrix = 1; }

CKovrik::~CKovrik() { CKovrik::Release(); }

void CKovrik::Release() {
  for (auto*& click : objClick) {
    // Nulling the pointer lets Release run again, as it does from the destructor after an explicit
    // call.
    delete click;
    click = nullptr;
  }
  for (CSimpleObject& rug : objRug) rug.Release();
  objDirt.Release();
  objClock.Release();
}

bool CKovrik::Load() {
  objClock.LoadModel(gCore, kModels, "Miniclock_01", 1, 0, 1, 0, 1);
  objClock.mTexMatrix.SetIdentity();
  if (objClock.pModel) objClock.pModel->SetScale(Vec3(1.2f, 1.0f, 1.2f));
  objRug[0].LoadModel(gCore, kModels, "Kovrik_01", 1, 0, 1, 0, 1);
  objRug[1].LoadModel(gCore, kModels, "Kovrik_02", 1, 0, 1, 0, 1);
  objDirt.LoadModel(gCore, kModels, "Kovrik_gryaz", 1, 0, 1, 0, 1);
  const char* const clickNames[2] = {"T_Kovrik_01", "T_Kovrik_02"};
  for (int i = 0; i < 2; ++i) {
    // Frees the mesh of an earlier Load, so loading twice does not leak.
    delete objClick[i];
    objClick[i] = new kyrgame::CTriangleObject3D(gCore);
    if (FAILED(objClick[i]->LoadModel(kClicks, clickNames[i], 1, 0))) {
      kyrcore::Report(kSource, __LINE__, "Init objClick Kovrik");
      delete objClick[i];
      objClick[i] = nullptr;
    }
  }
  return true;
}

void CKovrik::SetSpeed(int variant) {
  nVariant = variant;
  fCleanTime = variant == 0 ? 13.0f : 6.0f;
}

void CKovrik::SetPosition(const Vec3* p) {
  vPos = *p;
  // Rug, dirt and clock lie at 0.08, 0.064 and 0.048 below the given height, so each layer is
  // 0.016 above the one under it.
  for (CSimpleObject& rug : objRug) rug.SetPosition(p->x, p->y - 0.08f, p->z);
  for (auto* click : objClick)
    if (click) click->SetPosition(*p);
  objDirt.SetPosition(p->x, p->y - 0.064f, p->z);
  objClock.SetPosition(p->x - 1.2f, p->y - 0.048f, p->z - 0.35f);
  if (pEffect) pEffect->vEmitPos = *p;
}

void CKovrik::Reset() {
  fTimer = 0.0f;
  nState = kReady;
  objDirt.SetAlpha(1.0f);
  if (pEffect) {
    pEffect->bSpawn = 0;
    pEffect->Stop();
  }
  objClock.mTexMatrix.SetIdentity();
}

void CKovrik::Update(float dt, const Vec3* /*mouse*/) {
  // A hidden rug does not age: its timer stands still and cleaning resumes when it is shown.
  if (!bVisible) return;
  if (nState == kDirty) {
    fTimer += dt;
    const float done = fTimer / fCleanTime;
    // The fraction is cut to a whole frame: 6.5 s of 13 s gives 15.5, so frame 15 and a shift of
    // 15/32.
    objClock.mTexMatrix = TextureShiftU(static_cast<float>(static_cast<int>(done * 31.0f)) * kClockFrameWidth);
    objDirt.SetAlpha(1.0f - done);
    if (fTimer >= fCleanTime) {
      fTimer = 0.0f;
      nState = kReady;
      if (pEffect) pEffect->Stop();
    }
  }
  // Set after the state change above, so spawning ends in the same update that finishes the
  // cleaning.
  if (pEffect) pEffect->bSpawn = nState == kDirty;
}

void CKovrik::Render() {
  if (!bVisible) return;
  objRug[nVariant == 0 ? 0 : 1].Render();
  if (nState != kDirty) return;
  objDirt.Render();
  if (pEffect) pEffect->Render();
  objClock.Render();
}
