/*
 * Loads, tints and draws the legs of one outfit, choosing between a walk flip-book and single
 * poses by draw mode. The walk consists of an outline and a colour layer, which are drawn together
 * for a direction and a frame. The other modes go through Pose, which ignores direction. Load
 * comes before drawing, and Release clears everything, even after a load that stopped halfway.
 */
#include "characters/SellerFoot.h"

#include "core/Log.h"

namespace {

constexpr const char* kSource = "Source\\SellerPart";

}  // namespace

// The steps run in order and the first failure ends them, with earlier pieces left loaded. The
// work pose is loaded without the prefix, so info.work has to be the full name, unlike the walk
// and idle names.
bool CSellerFoot::Load(const SSellerFootInfo& info) {
  const char* file = info.file.c_str();
  const char* prefix = info.prefix.c_str();
  if (!partWalk.Load(file, prefix, info.walk.c_str(), "_k", true, true, true, true)) {
    kyrcore::Report(kSource, __LINE__, "Init foot");
    kyrcore::Report(kSource, __LINE__, "InitWalk");
    return false;
  }
  if (!partWalkColor.Load(file, prefix, info.walk.c_str(), "_a", true, true, true, true)) {
    kyrcore::Report(kSource, __LINE__, "Init foot_color");
    kyrcore::Report(kSource, __LINE__, "InitWalk");
    return false;
  }
  // The standing pose is the first frame of idle animation 1.
  const bool poses =
      objFoot_Work.Load(file, info.work.c_str(), "objFoot_Work") &&
      LoadSellerPoses(&objFoot_Stand, 1, file, prefix, info.idle1.c_str(), "objFoot_Stand") &&
      LoadSellerPoses(objFoot_Stand_A1, kIdle1Frames, file, prefix, info.idle1.c_str(), "objFoot_Stand_A1") &&
      LoadSellerPoses(objFoot_Stand_A2, kIdle2Frames, file, prefix, info.idle2.c_str(), "objFoot_Stand_A2");
  if (!poses) kyrcore::Report(kSource, __LINE__, "InitStand");
  return poses;
}

template <typename F>
void CSellerFoot::ForEachPose(F f) {
  f(objFoot_Stand);
  for (SSellerPose& pose : objFoot_Stand_A1) f(pose);
  for (SSellerPose& pose : objFoot_Stand_A2) f(pose);
  f(objFoot_Work);
}

void CSellerFoot::Release() {
  partWalk.Release();
  partWalkColor.Release();
  ForEachPose([](SSellerPose& pose) { pose.Release(); });
}

// Legs and body are picked with the same mode and frame but need not change together: at work
// frame 3 the body shows its fourth pose while the legs keep their only one. Walking gives null
// here because Render handles it earlier.
SSellerPose* CSellerFoot::Pose(int mode, int frame) {
  switch (mode) {
    case kDrawStand:
    case kDrawBlink: return &objFoot_Stand;
    case kDrawIdle1: return PoseOf(objFoot_Stand_A1, frame);
    case kDrawIdle2: return PoseOf(objFoot_Stand_A2, frame);
    case kDrawWork: return &objFoot_Work;  // one pose for every work frame
    default: return nullptr;
  }
}

void CSellerFoot::Render(const kyrmath::Vec3* pos, int mode, int frame, int dir) {
  if (mode == kDrawWalk) {
    RenderWalkFrame(&partWalkColor, partWalk, dir, frame, pos);
    return;
  }
  if (SSellerPose* pose = Pose(mode, frame)) pose->Render(pos);
}

void CSellerFoot::SetScale(const kyrmath::Vec3* scale) {
  partWalk.SetScale(scale);
  partWalkColor.SetScale(scale);
  ForEachPose([scale](SSellerPose& pose) { pose.SetScale(scale); });
}

void CSellerFoot::SetColor(float r, float g, float b, float a) {
  const float rgba[4] = {r, g, b, a};
  // Only the colour layer of the walk is tinted; the outline in partWalk is left as it is.
  partWalkColor.SetColor(rgba);
  ForEachPose([&rgba](SSellerPose& pose) { pose.SetColor(rgba); });
}

void CSellerFoot::LoadTextures() {
  partWalk.LoadTextures();
  partWalkColor.LoadTextures();
  ForEachPose([](SSellerPose& pose) { pose.LoadTextures(); });
}
