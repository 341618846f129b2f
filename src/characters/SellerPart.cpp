/*
 * Builds the heroine's sprite models and draws them, either as a colour and outline pair for one
 * pose or from a table indexed by direction and frame. One loader creates the models and gives
 * null on failure, and the drawing and setting methods skip null slots, so a partly loaded piece
 * can still be drawn. A model keeps the last position it was given, so a frame can be drawn with
 * or without a new one.
 */
#include "characters/SellerPart.h"

#include "base/GameGlobals.h"
#include "base/Useful.h"
#include "core/Log.h"
#include "core/MString.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"

namespace {

constexpr const char* kSource = "Source\\SellerPart";
// The order is that of the first index of vFrame and of the four flags of Load: front, back, left,
// right.
constexpr const char* kDirectionPrefix[CSellerPart::kDirections] = {"F_", "B_", "SL_", "SR_"};

}  // namespace

std::unique_ptr<kyrgame::CStaticObject3D> LoadSellerSprite(const char* file, const char* name, int flag) {
  auto model = std::make_unique<kyrgame::CStaticObject3D>(gCore);
  if (FAILED(model->LoadModel(file, name, 0, 0, flag, 0))) {
    MString text;
    text.Format("Error load model %s", name);
    kyrcore::Report(kSource, __LINE__, text.c_str());
    return nullptr;
  }
  model->SetRender2D(1);
  return model;
}

void RenderSpriteAt(kyrgame::CStaticObject3D* object, const kyrmath::Vec3* pos) {
  if (!object) return;
  object->SetPosition(*pos);
  object->Render();
}

// With name "arm_01" and member "objArm" this loads "arm_01_k", then "arm_01_a". A missing model
// is reported twice, by its model name and then by its member. If the colour layer fails, the
// outline already loaded stays.
bool SSellerPose::Load(const char* file, const char* name, const char* member) {
  MString model;
  model.Format("%s_k", name);
  outline = LoadSellerSprite(file, model.c_str(), 0);
  MString message;
  if (!outline) {
    message.Format("Init %s", member);
    kyrcore::Report(kSource, __LINE__, message.c_str());
    return false;
  }
  model.Format("%s_a", name);
  colour = LoadSellerSprite(file, model.c_str(), 0);
  if (!colour) {
    message.Format("Init %s_color", member);
    kyrcore::Report(kSource, __LINE__, message.c_str());
    return false;
  }
  return true;
}

void SSellerPose::Render(const kyrmath::Vec3* pos) {
  RenderSpriteAt(colour.get(), pos);
  RenderSpriteAt(outline.get(), pos);
}

void SSellerPose::SetScale(const kyrmath::Vec3* scale) {
  if (outline) outline->SetScale(*scale);
  if (colour) colour->SetScale(*scale);
}

void SSellerPose::SetColor(const float rgba[4]) {
  // The outline is left untinted. The leading :: is needed because the member of the same name
  // hides the global function.
  if (colour) ::SetColor(colour.get(), rgba[0], rgba[1], rgba[2], rgba[3]);
}

void SSellerPose::LoadTextures() {
  if (outline) outline->LoadTextureMesh();
  if (colour) colour->LoadTextureMesh();
}

void SSellerPose::Release() {
  outline.reset();
  colour.reset();
}

bool LoadSellerPoses(SSellerPose* poses, int count, const char* file, const char* prefix, const char* name,
                     const char* member) {
  for (int i = 0; i < count; ++i) {
    MString model;
    // Numbers start at 1 while the array starts at 0: prefix "X_", name "work" and i = 2 give
    // "X_work_03", to which Load adds its layer suffix.
    model.Format("%s%s_%02d", prefix, name, i + 1);
    if (!poses[i].Load(file, model.c_str(), member)) return false;
  }
  return true;
}

CSellerPart::CSellerPart() = default;

CSellerPart::~CSellerPart() { CSellerPart::Release(); }

void CSellerPart::Release() {
  for (auto& direction : vFrame)
    for (auto& model : direction) model.reset();
}

bool CSellerPart::Load(const char* file, const char* prefix, const char* name, const char* suffix, bool front,
                       bool back, bool sideL, bool sideR) {
  const bool wanted[kDirections] = {front, back, sideL, sideR};
  for (int d = 0; d < kDirections; ++d) {
    // A direction that is not asked for keeps the models it already has, so views can be loaded by
    // separate calls.
    if (!wanted[d]) continue;
    for (int f = 0; f < kFrames; ++f) {
      MString model;
      // For prefix "X_", d = 2, name "leg", f = 0 and suffix "_k" the model is "X_SL_leg_01_k".
      model.Format("%s%s%s_%02d%s", prefix, kDirectionPrefix[d], name, f + 1, suffix);
      vFrame[d][f] = LoadSellerSprite(file, model.c_str(), 0);
      if (!vFrame[d][f]) return false;
    }
  }
  return true;
}

// The pointer is borrowed: it dies with Release or when Load replaces the slot.
kyrgame::CStaticObject3D* CSellerPart::Frame(int dir, int frame) const {
  if (dir < 0 || dir >= kDirections || frame < 0 || frame >= kFrames) return nullptr;
  return vFrame[dir][frame].get();
}

void CSellerPart::RenderFrameAt(int dir, int frame, const kyrmath::Vec3* pos) {
  RenderSpriteAt(Frame(dir, frame), pos);
}

void CSellerPart::RenderFrame(int dir, int frame) {
  if (kyrgame::CStaticObject3D* model = Frame(dir, frame)) model->Render();
}

void CSellerPart::SetPosition(const kyrmath::Vec3* pos) {
  for (auto& direction : vFrame)
    for (auto& model : direction)
      if (model) model->SetPosition(*pos);
}

void CSellerPart::SetScale(const kyrmath::Vec3* scale) {
  for (auto& direction : vFrame)
    for (auto& model : direction)
      if (model) model->SetScale(*scale);
}

void CSellerPart::SetUniformScale(float s) {
  // The sprites lie in the x-z plane and y serves as depth, so y keeps the scale 1.
  const kyrmath::Vec3 scale(s, 1.0f, s);
  SetScale(&scale);
}

void CSellerPart::SetColor(const float rgba[4]) {
  for (auto& direction : vFrame)
    for (auto& model : direction)
      if (model) ::SetColor(model.get(), rgba[0], rgba[1], rgba[2], rgba[3]);
}

void CSellerPart::LoadTextures() {
  for (auto& direction : vFrame)
    for (auto& model : direction)
      if (model) model->LoadTextureMesh();
}

void CSellerPart::UnloadTextures() {
  for (auto& direction : vFrame)
    for (auto& model : direction)
      if (model) model->UnLoadTextureMesh();
}

void RenderWalkFrame(CSellerPart* colour, CSellerPart& outline, int dir, int frame, const kyrmath::Vec3* pos) {
  // Direction 4 equals kDirections and would be out of range, so it is mapped first. Other bad
  // directions pass through, and Frame turns them into null, which draws nothing.
  const int view = dir == 4 ? 0 : dir;
  if (colour) colour->RenderFrameAt(view, frame, pos);
  outline.RenderFrameAt(view, frame, pos);
}
