/*
 * Loads one mesh per animation frame and draws whichever frame a caller names, pushing the given
 * position, scale and alpha into that frame's model. Nothing can be drawn until Load has filled
 * the frame list, and Clear must come before a second Load. The public render calls all end in
 * Draw and differ only in which optional pointers they leave null. Timing is the scenario's work:
 * Update, IsValid and Start pass the caller's own state to it, so one set of models can serve
 * several animated objects.
 */
#include "scene/ObjAnim_Scenary.h"

#include "base/GameGlobals.h"
#include "core/Log.h"
#include "core/Status.h"
#include "base/Useful.h"
#include "game/StaticObject3D.h"
#include "scene/AnimationScenary.h"

#include <memory>

namespace {
constexpr const char* kSource = "Source\\ObjAnimationScenary";
}  // namespace

CObjAnim_Scenary::~CObjAnim_Scenary() { CObjAnim_Scenary::Clear(); }

// With 5 frames, 4 stays 4, while 5 and -1 both give 0, not the nearest end. An empty set also
// gives 0, so the result is an index only when something is loaded.
int CObjAnim_Scenary::ClampFrame(int frame) const { return frame >= 1 && frame < nFrameCount ? frame : 0; }

bool CObjAnim_Scenary::Load(const SInitInfoObjAnimScenary* info) {
  if (!vFrames.empty()) {
    kyrcore::Report(kSource, __LINE__, "Object vector is not empty");
    return false;
  }
  if (!info || !info->pScenario) {
    kyrcore::Report(kSource, __LINE__, "Null pointer scenario");
    return false;
  }
  pScenario = info->pScenario;
  if (info->fileName.IsEmpty()) {
    kyrcore::Report(kSource, __LINE__, "Empty file name");
    return false;
  }
  for (int i = 0; i < info->nFrames; ++i) {
    MString mesh;
    // Base name "cat", first frame 1 and suffix "_a" give "cat_01_a" for i = 0. The width pads but
    // never cuts, so number 100 keeps its three digits.
    mesh.Format("%s_%02d%s", info->baseName.c_str(), info->nFirstFrame + i, info->suffix.c_str());
    // Holds the model until it joins vFrames, so leaving the loop on a failed load deletes it.
    auto model = std::make_unique<kyrgame::CStaticObject3D>(gCore);
    const int* load = info->nLoad;
    if (FAILED(model->LoadModel(info->fileName, mesh, load[0], load[1], load[2], load[3]))) {
      kyrcore::InitError("Init CObjAnim_Scenary obj %d", i);
      kyrcore::ErrorAddFileAndLine("Source\\ObjAnimationScenary", __LINE__);
      kyrcore::AddDebugError();
      break;  // the frames loaded so far stay
    }
    model->SetRender2D(info->nRender2D);
    vFrames.push_back(model.release());
  }
  // Counts what was loaded, not what was asked for: if the fourth of ten meshes fails, the
  // animation runs with 3 frames.
  nFrameCount = static_cast<int>(vFrames.size());
  if (nFrameCount < 1) {
    kyrcore::Report(kSource, __LINE__, "Wrong frame count");
    return false;
  }
  return true;
}

void CObjAnim_Scenary::Clear() {
  for (kyrgame::CStaticObject3D* model : vFrames) delete model;
  vFrames.clear();
  // clear() alone keeps the vector's capacity; this asks for that memory back too.
  vFrames.shrink_to_fit();
  nFrameCount = 0;
  pScenario = nullptr;
}

void CObjAnim_Scenary::SetScale(const kyrmath::Vec3* scale) {
  for (kyrgame::CStaticObject3D* model : vFrames) model->SetScale(*scale);
}

void CObjAnim_Scenary::SetScaleXZ(float s) {
  const kyrmath::Vec3 scale(s, 1, s);
  SetScale(&scale);
}

void CObjAnim_Scenary::SetPosition(const kyrmath::Vec3* pos) {
  for (kyrgame::CStaticObject3D* model : vFrames) model->SetPosition(*pos);
}

void CObjAnim_Scenary::LoadTextures() {
  for (kyrgame::CStaticObject3D* model : vFrames) model->LoadTextureMesh();
}

void CObjAnim_Scenary::UnloadTextures() {
  for (kyrgame::CStaticObject3D* model : vFrames) model->UnLoadTextureMesh();
}

void CObjAnim_Scenary::Draw(int frame, const kyrmath::Vec3* pos, const float* scale, const float* alpha) {
  frame = ClampFrame(frame);
  // Nothing loaded: there is no frame 0 to fall back to.
  if (frame >= nFrameCount) return;
  kyrgame::CStaticObject3D* model = vFrames[frame];
  // A null argument leaves the model as the last call set it: a frame drawn at alpha 0.5 is still
  // at 0.5 in a later RenderFrame.
  if (pos) model->SetPosition(*pos);
  if (scale) model->SetScale(kyrmath::Vec3(*scale, 1, *scale));
  if (alpha) ::SetAlpha(model, *alpha);
  model->Render();
}

void CObjAnim_Scenary::RenderFrameAtScaledAlpha(float alpha, int frame, const kyrmath::Vec3* pos, float scale) {
  Draw(frame, pos, &scale, &alpha);
}

void CObjAnim_Scenary::RenderFrameAtAlpha(float alpha, int frame, const kyrmath::Vec3* pos) {
  Draw(frame, pos, nullptr, &alpha);
}

void CObjAnim_Scenary::RenderFrameAlpha(float alpha, int frame) { Draw(frame, nullptr, nullptr, &alpha); }

void CObjAnim_Scenary::RenderFrameAtScaled(int frame, const kyrmath::Vec3* pos, float scale) {
  Draw(frame, pos, &scale, nullptr);
}

void CObjAnim_Scenary::RenderFrameAt(int frame, const kyrmath::Vec3* pos) { Draw(frame, pos, nullptr, nullptr); }

void CObjAnim_Scenary::RenderFrame(int frame) { Draw(frame, nullptr, nullptr, nullptr); }

bool CObjAnim_Scenary::Update(float dt, SAnimState* s) { return pScenario ? pScenario->Update(dt, s) : false; }

bool CObjAnim_Scenary::IsValid(const SAnimState* s) const { return pScenario ? pScenario->IsValid(s) : false; }

void CObjAnim_Scenary::Start(SAnimState* s, int item) {
  if (pScenario) pScenario->Start(s, item);
}
