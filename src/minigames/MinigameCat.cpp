/*
 * Runs a game in which picked cats blink, then walk off along their own path and leave paw prints,
 * while another cat sits at the feet and sometimes turns its head. The common parts, such as
 * loading pieces and click shapes, come from CClientPetGame; this class adds paths, walkers and
 * the cat at the feet. TakeTarget hides a cat and queues a walker, UpdateAnimations moves the
 * walkers and drops those that arrive, and ResetTargets clears it all for a new round. Cats and
 * paths share one index, which each walker keeps instead of a pointer.
 */
#include "minigames/MinigameCat.h"

#include "core/Core.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "menus/MenuCommon.h"
#include "render/RenderSystem.h"
#include "scene/ParticleCatalogue.h"
#include "scene/ParticleManager.h"

#include <cmath>

CMinigameCat* gMinigameCat = nullptr;

namespace {

constexpr const char* kSource = "Source\\Minigames\\MinigameCat";
constexpr const char* kPaths = "mini_babka.KYRP";
constexpr float kPi = 3.14159265f;
// Grandma's cat turns its head after 68 % of the arrivals.
constexpr float kTurnChance = 0.32f;

kyrmath::Vec3 Lerp(const kyrmath::Vec3& a, const kyrmath::Vec3& b, float t) { return a * (1.0f - t) + b * t; }

}  // namespace

CMinigameCat::CMinigameCat(kyrcore::CCore* core)
    : CClientPetGame(core, {"mini_babka.KYRM", "mini_babka.KYRT", "S_back_babka", "M_kot_%02d", "T_kot_%02d",
                            {4, 12, 14}, {}, "babka_i_varuv", "babka_minigame"}) {}

CMinigameCat::~CMinigameCat() { CMinigameCat::Release(0); }

long CMinigameCat::AfterLoad(TiXmlElement* form) {
  CClientPetGame::AfterLoad(form);
  kyrcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr;
  // Names count from 01 and the arrays from 0, so "P_put_01" becomes the path of objTarget[0]. A
  // path that fails to load is logged, and its cat can then neither walk nor be hinted at.
  for (int k = 1; k <= kTargetCount; ++k) {
    CSimpleObject& cat = objTarget[k - 1];
    cat.LoadModel(GetCore(), mFiles.models, FormatText(mFiles.target, k), 1, 0, 0, 0, 1);
    cat.SetPosition(0.0f, 1.0f, 0.0f);
    if (!render || FAILED(render->LoadMesh(kPaths, ptCat[k - 1], FormatText("P_put_%02d", k), 0)))
      kyrcore::Report(kSource, __LINE__, "Init ptCat");
  }
  LoadTargetClicks();
  LoadPieces(2.0f, true);
  objPlate.LoadModel(GetCore(), mFiles.models, "S_kusok_plate", 1, 0, 0, 0, 1);
  objCatAtFeet.LoadModel(GetCore(), mFiles.models, "S_kot_u_nog", 1, 0, 0, 0, 1);
  // Remembered as the reference height for the prints, which are laid 0.2 below it.
  vFeetPos = objCatAtFeet.GetPosition();
  LoadPanel();
  return S_OK;
}

long CMinigameCat::Release(int flag) {
  CClientPetGame::Release(flag);
  for (kyrcore::CMeshPoint& path : ptCat) path.Release(0);
  objPlate.Release();
  objCatAtFeet.Release();
  vWalkers.clear();
  return S_OK;
}

// Gives 30 to 45 degrees in radians; a random 0.5 makes 37.5 degrees, about 0.654.
float CMinigameCat::NewFeetAngle() { return (30.0f + 15.0f * Random01()) * kPi / 180.0f; }

void CMinigameCat::ResetTargets() {
  for (CSimpleObject& cat : objTarget) {
    cat.bVisible = 1;
    // Blinking changes the alpha and may stop at any value, so it has to be put back to full.
    cat.SetAlpha(1.0f);
  }
  bFeetTurn = 0;
  fFeetTime = 0.0f;
  // Swapping with an empty vector gives back its memory as well, which clear() would not.
  std::vector<SCatWalker>().swap(vWalkers);
  CParticleEffect& prints = gParticleManager[PE_PAW_PRINTS_MINIGAME];
  prints.Stop();
  prints.bActive = 1;
  fFeetAngle = NewFeetAngle();
  if (objCatAtFeet.pModel)
    objCatAtFeet.pModel->SetOrientation(kyrmath::Vec3(0.0f, 0.0f, 1.0f), kyrmath::Vec3(0.0f, 1.0f, 0.0f));
}

// Returns false for a cat without a path: it is hidden all the same, but no walker starts and
// coinFrom is left untouched.
bool CMinigameCat::TakeTarget(int index, kyrmath::Vec3& coinFrom) {
  const kyrcore::CMeshPoint& path = ptCat[index];
  const int points = path.GetCountPoint();
  if (points > 0) {
    SCatWalker walker;
    walker.nCat = index;
    // Longer paths are walked faster, so walks take a similar time. Nine points give 8, and with
    // the 1 added in Walk that is 9 points a second at the start.
    walker.fSpeed = static_cast<float>(points) * 8.0f / 9.0f;
    const kyrmath::Vec3 first = path.GetPoint(0, 1);
    walker.vLast = kyrmath::Vec3(first.x, vFeetPos.y - 0.2f, first.z);
    vWalkers.push_back(walker);
    coinFrom = first;
  }
  objTarget[index].bVisible = 0;
  return points > 0;
}

bool CMinigameCat::HintPosition(int index, kyrmath::Vec3& at) const {
  if (!objTarget[index].bVisible || ptCat[index].GetCountPoint() == 0) return false;
  at = ptCat[index].GetPoint(0, 1);
  return true;
}

void CMinigameCat::UpdateAnimations(float dt) {
  for (size_t i = 0; i < vWalkers.size();) {
    if (Walk(vWalkers[i], dt)) {
      ++i;
      continue;
    }
    // The last walker takes the arrived one's place and moves on the next frame.
    vWalkers[i] = vWalkers.back();
    vWalkers.pop_back();
    if (i < vWalkers.size()) ++i;
    // Rolled for each arrival. During a turn it changes nothing, since fFeetTime runs on and the
    // turn does not start over.
    if (Random01() > kTurnChance) bFeetTurn = 1;
  }
  if (bFeetTurn) TurnFeetCat(dt);
}

// Blinks first, then walks; returns false once the path is used up. While walking, fProgress is
// the share of the current stretch already covered, and nSegment is the point at its end.
bool CMinigameCat::Walk(SCatWalker& walker, float dt) {
  if (!walker.bWalking) {
    walker.fProgress += dt;
    if (walker.fProgress < kBlinkSeconds) {
      walker.bBlink = 1;
      // The alpha swings between 0.25 and 1 every 0.4 s: full at 0, lowest at 0.2 s and full again
      // at 0.4 s.
      objTarget[walker.nCat].SetAlpha(std::fabs(std::cos(walker.fProgress * 2.5f * kPi)) * 0.75f + 0.25f);
    } else {
      walker.bBlink = 0;
      walker.fProgress = 0.0f;
      walker.bWalking = 1;
    }
    return true;
  }
  const int points = ptCat[walker.nCat].GetCountPoint();
  walker.fProgress += (walker.fSpeed + 1.0f) * dt;
  // Every point passed makes the cat a little faster.
  while (walker.fProgress >= 1.0f) {
    ++walker.nSegment;
    walker.fSpeed += 0.2f;
    walker.fProgress -= 1.0f;
  }
  // Has to come before LeavePrint, which reads the point at nSegment and the one before it.
  if (walker.nSegment >= points) return false;
  walker.fTrail += dt;
  // The wait is 1.6 / fSpeed, or 0.2 s at a speed of 8, so a faster cat prints more often and the
  // spacing stays nearly even.
  if (walker.fTrail >= 0.04f / walker.fSpeed * 40.0f) LeavePrint(walker);
  return true;
}

void CMinigameCat::LeavePrint(SCatWalker& walker) {
  const kyrcore::CMeshPoint& path = ptCat[walker.nCat];
  kyrmath::Vec3 at = Lerp(path.GetPoint(walker.nSegment - 1, 1), path.GetPoint(walker.nSegment, 1), walker.fProgress);
  at.y = vFeetPos.y - 0.2f;
  kyrmath::Vec3 direction(at.x - walker.vLast.x, 0.0f, at.z - walker.vLast.z);
  direction.Normalize();
  const float jitterX = (Random01() - 0.5f) * 0.8f;
  const float jitterZ = (Random01() - 0.5f) * 0.8f;
  const kyrmath::Vec3 print(at.x + jitterX, at.y, at.z + jitterZ);
  EmitOriented(gParticleManager.GetSystem(PE_PAW_PRINTS_MINIGAME), &print, &direction);
  // Keeps the point without its jitter of up to 0.4, so the next print's direction follows the
  // path and not the scatter.
  walker.vLast = at;
  walker.fTrail = 0.0f;
}

void CMinigameCat::TurnFeetCat(float dt) {
  fFeetTime += dt;
  if (fFeetTime >= kFeetTurnSeconds) {
    bFeetTurn = 0;
    fFeetTime = 0.0f;
    fFeetAngle = NewFeetAngle();
    return;
  }
  // Up to the angle and back.
  const float share = std::min(1.0f, 1.6f * std::sin(kPi * fFeetTime / kFeetTurnSeconds));
  if (objCatAtFeet.pModel)
    objCatAtFeet.pModel->SetOrientation(
        kyrmath::Vec3(std::sin(share * fFeetAngle), 0.0f, std::cos(share * fFeetAngle)),
        kyrmath::Vec3(0.0f, 1.0f, 0.0f));
}

void CMinigameCat::RenderModels() {
  objBack.Render();
  for (CSimpleObject& cat : objTarget) cat.Render();
  // A blinking cat is drawn although it is already gone.
  for (const SCatWalker& walker : vWalkers)
    if (walker.bBlink && objTarget[walker.nCat].pModel) objTarget[walker.nCat].pModel->Render();
  for (CSimpleObject& piece : objKusok) piece.Render();
  gParticleManager[PE_PAW_PRINTS_MINIGAME].Render();
  objCatAtFeet.Render();
  objPlate.Render();
  CFormModel::RenderModels();
}

void CMinigameCat::LoadTextures() {
  CClientPetGame::LoadTextures();
  // These two models are loaded in this class's AfterLoad, so they are handled here after the base
  // class has done its own. UnloadTextures has to name the same two.
  for (CSimpleObject* model : {&objPlate, &objCatAtFeet})
    if (model->pModel) model->pModel->LoadTextureMesh();
}

void CMinigameCat::UnloadTextures() {
  CClientPetGame::UnloadTextures();
  for (CSimpleObject* model : {&objPlate, &objCatAtFeet})
    if (model->pModel) model->pModel->UnLoadTextureMesh();
}
