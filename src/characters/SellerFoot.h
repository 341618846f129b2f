#pragma once
// CSellerFoot: the legs of one of the heroine's outfits: the walk flip-book, the standing pose, the two
// idle animations and the pose she keeps while helping at a station.
#include "characters/SellerPart.h"
#include "core/MString.h"

// Where the legs of an outfit come from: the mesh file and the base names of each set.
struct SSellerFootInfo {
  MString prefix;
  MString file;
  MString walk;
  MString idle1;
  MString idle2;
  MString work;
};

class CSellerFoot {
public:
  static constexpr int kIdle1Frames = 8;
  static constexpr int kIdle2Frames = 12;

  bool Load(const SSellerFootInfo& info);
  void Release();
  // mode is an ESellerDrawMode; frames outside a set draw nothing.
  void Render(const kyrmath::Vec3* pos, int mode, int frame, int dir);
  void SetScale(const kyrmath::Vec3* scale);
  void SetColor(float r, float g, float b, float a);
  void LoadTextures();

  CSellerPart partWalk;
  CSellerPart partWalkColor;
  SSellerPose objFoot_Stand;
  SSellerPose objFoot_Stand_A1[kIdle1Frames];
  SSellerPose objFoot_Stand_A2[kIdle2Frames];
  SSellerPose objFoot_Work;

private:
  SSellerPose* Pose(int mode, int frame);
  template <typename F>
  void ForEachPose(F f);
};
