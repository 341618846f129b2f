/*
 * Loads, tints and draws the upper body out of two kinds of pieces: direction-based part sets for
 * walking, and single poses picked by mode and frame for standing, idling, blinking and work. Each
 * part set comes as an outline ("_k") and a colour layer ("_a") that are drawn together. Load has
 * to run first, since it sets bColorHands, which decides whether the hand colour layers are
 * loaded, visited and drawn. Scaling, tinting, texture loading and release all go through
 * ForEachPart and ForEachPose, so a new piece must be added there too.
 */
#include "characters/SellerBody.h"

#include "core/Log.h"

namespace {

constexpr const char* kSource = "Source\\SellerPart";

// A failure is reported twice, first with the set that failed and then with the stage, so the log
// shows both. The back argument is false only for the two sets with a pet, which have no back
// view.
bool LoadSet(CSellerPart& part, const SSellerBodyInfo& info, const MString& name, const char* suffix, bool back,
             const char* message) {
  if (part.Load(info.file.c_str(), info.prefix.c_str(), name.c_str(), suffix, true, back, true, true))
    return true;
  kyrcore::Report(kSource, __LINE__, message);
  kyrcore::Report(kSource, __LINE__, "InitWalk");
  return false;
}

}  // namespace

// The chain stops at the first set that fails and leaves the earlier ones loaded. For bare arms,
// "!hands ||" makes a hand colour layer count as loaded without touching its files.
bool CSellerBody::LoadParts(const SSellerBodyInfo& info) {
  const bool hands = bColorHands != 0;
  return LoadSet(partWalk, info, info.walk, "_k", true, "Init body") &&
         LoadSet(partWalkColor, info, info.walk, "_a", true, "Init body_color") &&
         LoadSet(partWithPet, info, info.withPet, "_k", false, "Init body_animal") &&
         LoadSet(partWithPetColor, info, info.withPet, "_a", false, "Init body_animal_color") &&
         LoadSet(partHandRFree, info, info.handRFree, "_k", true, "Init handR_free") &&
         (!hands || LoadSet(partHandRFreeColor, info, info.handRFree, "_a", true, "Init handR_free_color")) &&
         LoadSet(partHandRBusy, info, info.handRBusy, "_k", true, "Init handR_busy") &&
         (!hands || LoadSet(partHandRBusyColor, info, info.handRBusy, "_a", true, "Init handR_busy_color")) &&
         LoadSet(partHandLFree, info, info.handLFree, "_k", true, "Init handl_free") &&
         (!hands || LoadSet(partHandLFreeColor, info, info.handLFree, "_a", true, "Init handL_free_color")) &&
         LoadSet(partHandLBusy, info, info.handLBusy, "_k", true, "Init handL_busy") &&
         (!hands || LoadSet(partHandLBusyColor, info, info.handLBusy, "_a", true, "Init handL_busy_color"));
}

bool CSellerBody::Load(const SSellerBodyInfo& info) {
  // Must be set before LoadParts, which reads it to choose the hand sets.
  bColorHands = info.colorHands ? 1 : 0;
  // Nothing is undone on failure; the sets loaded so far stay until Release.
  if (!LoadParts(info)) return false;
  const char* file = info.file.c_str();
  const char* prefix = info.prefix.c_str();
  // The standing pose is the first frame of idle animation 1.
  const bool poses =
      LoadSellerPoses(objBody_Work, kWorkFrames, file, prefix, info.work.c_str(), "objBody_Work") &&
      LoadSellerPoses(&objBody_Stand, 1, file, prefix, info.idle1.c_str(), "objBody_Stand") &&
      LoadSellerPoses(objBody_Stand_A1, kIdle1Frames, file, prefix, info.idle1.c_str(), "objBody_Stand_A1") &&
      LoadSellerPoses(objBody_Stand_A2, kIdle2Frames, file, prefix, info.idle2.c_str(), "objBody_Stand_A2");
  if (!poses) kyrcore::Report(kSource, __LINE__, "InitStand");
  return poses;
}

// The second argument given to f is true for a colour layer and false for an outline. SetColor
// relies on it, so a set listed with the wrong flag would be tinted wrongly or not at all.
template <typename F>
void CSellerBody::ForEachPart(F f) {
  f(partWalk, false);
  f(partWalkColor, true);
  f(partWithPet, false);
  f(partWithPetColor, true);
  f(partHandRFree, false);
  f(partHandRBusy, false);
  f(partHandLFree, false);
  f(partHandLBusy, false);
  // The hand colour layers stay last so that this one return skips all four for an outfit with
  // bare arms.
  if (!bColorHands) return;
  f(partHandRFreeColor, true);
  f(partHandRBusyColor, true);
  f(partHandLFreeColor, true);
  f(partHandLBusyColor, true);
}

template <typename F>
void CSellerBody::ForEachPose(F f) {
  for (SSellerPose& pose : objBody_Work) f(pose);
  f(objBody_Stand);
  for (SSellerPose& pose : objBody_Stand_A1) f(pose);
  for (SSellerPose& pose : objBody_Stand_A2) f(pose);
}

void CSellerBody::Release() {
  // Every set, the hand colour layers too: a half-finished load may have left some.
  for (CSellerPart* part : {&partHandRFreeColor, &partHandRBusyColor, &partHandLFreeColor, &partHandLBusyColor})
    part->Release();
  // With coloured hands this reaches the four layers above a second time, so releasing a part
  // twice must stay harmless.
  ForEachPart([](CSellerPart& part, bool) { part.Release(); });
  ForEachPose([](SSellerPose& pose) { pose.Release(); });
}

// Blinking uses the standing body because only the head changes. Walking has no single pose and
// gives null, as does any unlisted mode. For idle animation 1 the usable frames are 0 to 7, for
// idle animation 2 they are 0 to 11, and for work 0 to 3.
SSellerPose* CSellerBody::Pose(int mode, int frame) {
  switch (mode) {
    case kDrawStand:
    case kDrawBlink: return &objBody_Stand;
    case kDrawIdle1: return PoseOf(objBody_Stand_A1, frame);
    case kDrawIdle2: return PoseOf(objBody_Stand_A2, frame);
    case kDrawWork: return PoseOf(objBody_Work, frame);
    default: return nullptr;
  }
}

// Walking draws the plain walk set only; no mode leads to the body with a pet.
void CSellerBody::Render(const kyrmath::Vec3* pos, int mode, int frame, int dir) {
  if (mode == kDrawWalk) {
    RenderWalkFrame(&partWalkColor, partWalk, dir, frame, pos);
    return;
  }
  if (SSellerPose* pose = Pose(mode, frame)) pose->Render(pos);
}

// With bare arms the colour layer is passed as null, so the hand is drawn from its outline set
// alone.
void CSellerBody::RenderHand(CSellerPart& colour, CSellerPart& outline, const kyrmath::Vec3* pos, int mode,
                             int frame, int dir) {
  if (mode == kDrawWalk) RenderWalkFrame(bColorHands ? &colour : nullptr, outline, dir, frame, pos);
}

void CSellerBody::RenderHandRFree(const kyrmath::Vec3* pos, int mode, int frame, int dir) {
  RenderHand(partHandRFreeColor, partHandRFree, pos, mode, frame, dir);
}

void CSellerBody::RenderHandRBusy(const kyrmath::Vec3* pos, int mode, int frame, int dir) {
  RenderHand(partHandRBusyColor, partHandRBusy, pos, mode, frame, dir);
}

void CSellerBody::RenderHandLFree(const kyrmath::Vec3* pos, int mode, int frame, int dir) {
  RenderHand(partHandLFreeColor, partHandLFree, pos, mode, frame, dir);
}

void CSellerBody::RenderHandLBusy(const kyrmath::Vec3* pos, int mode, int frame, int dir) {
  RenderHand(partHandLBusyColor, partHandLBusy, pos, mode, frame, dir);
}

void CSellerBody::SetScale(const kyrmath::Vec3* scale) {
  ForEachPart([scale](CSellerPart& part, bool) { part.SetScale(scale); });
  ForEachPose([scale](SSellerPose& pose) { pose.SetScale(scale); });
}

void CSellerBody::SetColor(float r, float g, float b, float a) {
  const float rgba[4] = {r, g, b, a};
  ForEachPart([&rgba](CSellerPart& part, bool colour) {
    // Outlines are skipped so that they keep their own colour when the outfit is tinted.
    if (colour) part.SetColor(rgba);
  });
  ForEachPose([&rgba](SSellerPose& pose) { pose.SetColor(rgba); });
}

void CSellerBody::LoadTextures() {
  ForEachPart([](CSellerPart& part, bool) { part.LoadTextures(); });
  ForEachPose([](SSellerPose& pose) { pose.LoadTextures(); });
}
