#pragma once
// CSellerBody: the upper body of one of the heroine's outfits: the walk flip-book, the body holding a
// pet in both arms, the two hands free or holding an item, the standing pose, the idle animations and
// the four frames of her work at a station. The first outfit has bare arms, so its hands have no
// colour layer.
#include "characters/SellerPart.h"
#include "core/MString.h"

struct SSellerBodyInfo {
  MString prefix;
  MString file;
  MString walk;
  MString withPet;
  MString handRFree;
  MString handRBusy;
  MString handLFree;
  MString handLBusy;
  MString idle1;
  MString idle2;
  MString work;
  bool colorHands = false;
};

class CSellerBody {
public:
  static constexpr int kWorkFrames = 4;
  static constexpr int kIdle1Frames = 8;
  static constexpr int kIdle2Frames = 12;

  bool Load(const SSellerBodyInfo& info);
  void Release();
  // mode is an ESellerDrawMode; frames outside a set draw nothing.
  void Render(const kyrmath::Vec3* pos, int mode, int frame, int dir);
  // The hands draw only while walking (the other poses include them).
  void RenderHandRFree(const kyrmath::Vec3* pos, int mode, int frame, int dir);
  void RenderHandRBusy(const kyrmath::Vec3* pos, int mode, int frame, int dir);
  void RenderHandLFree(const kyrmath::Vec3* pos, int mode, int frame, int dir);
  void RenderHandLBusy(const kyrmath::Vec3* pos, int mode, int frame, int dir);
  void SetScale(const kyrmath::Vec3* scale);
  void SetColor(float r, float g, float b, float a);
  void LoadTextures();

  uint8_t bColorHands = 0;
  CSellerPart partWalk;
  CSellerPart partWalkColor;
  CSellerPart partWithPet;  // front and sides only: she never walks away carrying a pet
  CSellerPart partWithPetColor;
  CSellerPart partHandRFree;
  CSellerPart partHandRFreeColor;
  CSellerPart partHandRBusy;
  CSellerPart partHandRBusyColor;
  CSellerPart partHandLFree;
  CSellerPart partHandLFreeColor;
  CSellerPart partHandLBusy;
  CSellerPart partHandLBusyColor;
  SSellerPose objBody_Work[kWorkFrames];
  SSellerPose objBody_Stand;
  SSellerPose objBody_Stand_A1[kIdle1Frames];
  SSellerPose objBody_Stand_A2[kIdle2Frames];

private:
  bool LoadParts(const SSellerBodyInfo& info);
  void RenderHand(CSellerPart& colour, CSellerPart& outline, const kyrmath::Vec3* pos, int mode, int frame,
                  int dir);
  SSellerPose* Pose(int mode, int frame);
  // Every part set the outfit has (the hand colour layers only with coloured hands), colour layers flagged.
  template <typename F>
  void ForEachPart(F f);
  template <typename F>
  void ForEachPose(F f);
};
