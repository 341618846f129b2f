/*
 * Wraps one heap-allocated engine model so that its owner can move, fade, turn, scale and draw it
 * without first asking whether a model is there: without one, the setters do nothing and the
 * getters return zeros. LoadModel builds the model through MakeModel and drops it again when
 * loading fails. Render may put a texture matrix on stage 0, which is device state shared with
 * later draws, so it takes it off again afterwards.
 */
#include "scene/SimpleObject.h"

#include "core/Core.h"
#include "base/GameGlobals.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"

#include <cmath>

namespace {
constexpr const char* kSource = "Source\\SimpleObject";
// The four load options (handed to the loader, which keeps them) that nearly every object passes.
constexpr int kUsualLoadOptions[4] = {1, 2, 1, 0};
constexpr int kRender2D = 1;
}  // namespace

CSimpleObject gFrame;

CSimpleObject::~CSimpleObject() { delete pModel; }

void CSimpleObject::Release() {
  delete pModel;
  pModel = nullptr;
}

float CSimpleObject::GetDepth() const { return pModel ? pModel->GetPosition().y : 0.0f; }

void CSimpleObject::Render() {
  if (!bVisible || !pModel) return;
  kyrcore::CRenderSystem* render = gCore ? gCore->GetRender() : nullptr;
  if (!bTexMatrix || !render) {
    pModel->Render();
    return;
  }
  render->SetTextureStageState(0, kyrcore::TSS_TEXCOORDINDEX, 0);
  render->SetTextureStageState(0, kyrcore::TSS_TEXTURETRANSFORMFLAGS, kyrcore::TTFF_COUNT2);
  render->SetTransform(kyrcore::TS_TEXTURE0, mTexMatrix);
  pModel->Render();
  // Stage 0 keeps its state after this draw, so without these two calls the next model would be
  // drawn with shifted texture coordinates too.
  render->SetTransform(kyrcore::TS_TEXTURE0, kyrmath::Mat4::Identity());
  render->SetTextureStageState(0, kyrcore::TSS_TEXTURETRANSFORMFLAGS, kyrcore::TTFF_DISABLE);
}

bool CSimpleObject::LoadModel(kyrcore::CCore* core, const char* file, const char* mesh, int a, int b, int c,
                              int d, int render2D) {
  // Tested first because MakeModel below would delete the model already held.
  if (pModel) {
    kyrcore::Report(kSource, __LINE__, "Trying to overload model");
    return false;
  }
  // Returns before MakeModel, so pModel stays null here and a result of true does not prove that a
  // model exists.
  if (!file || !*file || !mesh || !*mesh) return true;
  MakeModel(core);
  if (FAILED(pModel->LoadModel(file, mesh, a, b, c, d))) {
    Release();
    kyrcore::Report(kSource, __LINE__, "LoadModel failed");
    return false;
  }
  pModel->SetRender2D(render2D);
  return true;
}

kyrgame::CStaticObject3D& CSimpleObject::MakeModel(kyrcore::CCore* core) {
  // Pointers and references to the former model, including one returned by an earlier call, dangle
  // from here on.
  delete pModel;
  pModel = new kyrgame::CStaticObject3D(core);
  return *pModel;
}

bool CSimpleObject::LoadModel2D(kyrcore::CCore* core, const char* file, const char* mesh) {
  return LoadModel(core, file, mesh, kUsualLoadOptions[0], kUsualLoadOptions[1], kUsualLoadOptions[2],
                   kUsualLoadOptions[3], kRender2D);
}

kyrmath::Vec3 CSimpleObject::GetPosition() const {
  return pModel ? pModel->GetPosition() : kyrmath::Vec3(0, 0, 0);
}

void CSimpleObject::SetPosition(float x, float y, float z) {
  if (pModel) pModel->SetPosition(kyrmath::Vec3(x, y, z));
}

void CSimpleObject::SetAlpha(float a) {
  if (pModel) pModel->GetMesh().SetAlphaAll(a);
}

void CSimpleObject::SetAngle(float a) {
  // The angle becomes a forward direction in the XZ plane: 0 faces +Z, a quarter turn (pi/2) faces
  // +X.
  if (pModel) pModel->SetOrientation(kyrmath::Vec3(std::sin(a), 0, std::cos(a)), kyrmath::Vec3(0, 1, 0));
}

void CSimpleObject::SetScale(float s) {
  if (pModel) pModel->SetScale(kyrmath::Vec3(s, 1, s));
}
