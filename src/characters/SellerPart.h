#pragma once
// CSellerPart: one flip-book piece of the heroine, four view directions of eight frames each ("F_",
// "B_", "SL_", "SR_" models of one mesh file). Either the outline layer ("_k") or the colour layer
// ("_a") that the outfit colour tints; the heroine draws the colour layer first and the outline over it.
#include "math/KyrMath.h"

#include <memory>

namespace kyrgame {
class CStaticObject3D;
}

// A flat sprite model of the file, or null (reported) when it is not there.
std::unique_ptr<kyrgame::CStaticObject3D> LoadSellerSprite(const char* file, const char* name, int flag);
// Moves the model to pos and draws it; a null model draws nothing.
void RenderSpriteAt(kyrgame::CStaticObject3D* object, const kyrmath::Vec3* pos);

// One pose of a piece: its colour layer ("_a") drawn first, the outline layer ("_k") over it.
struct SSellerPose {
  // Loads "<name>_k" and "<name>_a"; a missing layer is reported as "Init <member>" or
  // "Init <member>_color".
  bool Load(const char* file, const char* name, const char* member);
  void Render(const kyrmath::Vec3* pos);
  void SetScale(const kyrmath::Vec3* scale);
  void SetColor(const float rgba[4]);
  void LoadTextures();
  void Release();

  std::unique_ptr<kyrgame::CStaticObject3D> outline;
  std::unique_ptr<kyrgame::CStaticObject3D> colour;
};

// Loads poses[0..count-1] from "<prefix><name>_01" on.
bool LoadSellerPoses(SSellerPose* poses, int count, const char* file, const char* prefix, const char* name,
                     const char* member);

// The drawing modes of the pieces: the walk flip-book, the standing pose (also under a blink), the
// two idle animations and the work pose at a station.
enum ESellerDrawMode {
  kDrawWalk = 0,
  kDrawStand = 1,
  kDrawIdle1 = 2,
  kDrawIdle2 = 3,
  kDrawBlink = 4,
  kDrawWork = 5
};

// The pose of a pose set for a frame, or null when the frame is outside the set (such frames are skipped).
template <int N>
SSellerPose* PoseOf(SSellerPose (&poses)[N], int frame) {
  return frame >= 0 && frame < N ? &poses[frame] : nullptr;
}

class CSellerPart {
public:
  static constexpr int kDirections = 4;
  static constexpr int kFrames = 8;

  CSellerPart();
  virtual ~CSellerPart();
  CSellerPart(const CSellerPart&) = delete;
  CSellerPart& operator=(const CSellerPart&) = delete;

  virtual void Release();
  // Loads frames 1..8 of each direction asked for; stops at the first missing model (reported), the
  // frames loaded so far staying.
  virtual bool Load(const char* file, const char* prefix, const char* name, const char* suffix, bool front,
                    bool back, bool sideL, bool sideR);
  virtual void RenderFrameAt(int dir, int frame, const kyrmath::Vec3* pos);
  virtual void RenderFrame(int dir, int frame);
  virtual void SetPosition(const kyrmath::Vec3* pos);
  virtual void SetScale(const kyrmath::Vec3* scale);
  virtual void SetUniformScale(float s);
  virtual void SetColor(const float rgba[4]);
  virtual void LoadTextures();
  virtual void UnloadTextures();

  // The model of a direction and frame; null when empty or out of range.
  kyrgame::CStaticObject3D* Frame(int dir, int frame) const;

  std::unique_ptr<kyrgame::CStaticObject3D> vFrame[kDirections][kFrames];
};

// A walk frame of a piece: its colour layer (when given) first, the outline over it. Direction 4 draws
// the front view.
void RenderWalkFrame(CSellerPart* colour, CSellerPart& outline, int dir, int frame, const kyrmath::Vec3* pos);
