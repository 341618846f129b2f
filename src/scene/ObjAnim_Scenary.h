#pragma once
// The frame models of one flip-book animation (one mesh per frame, named with a two-digit frame
// number) and the scenario that drives them. Each animated object keeps its own SAnimState and asks
// this object to draw the frame that the state names.
#include "core/MString.h"
#include "math/KyrMath.h"

#include <vector>

namespace kyrgame {
class CStaticObject3D;
}
class CAnimationScenary;
struct SAnimState;

// What a frame set is made of; filled in code by its users.
struct SInitInfoObjAnimScenary {
  CAnimationScenary* pScenario = nullptr;
  MString fileName;  // the model file holding every frame
  int nFrames = 0;
  int nFirstFrame = 1;  // the number in the name of frame 0
  // Frame i is the mesh "%s_%02d%s" of (baseName, nFirstFrame + i, suffix).
  MString baseName;
  MString suffix;
  int nLoad[4] = {0, 0, 0, 0};  // passed to the engine's LoadModel
  int nRender2D = 0;
};

class CObjAnim_Scenary {
public:
  CObjAnim_Scenary() = default;
  virtual ~CObjAnim_Scenary();
  CObjAnim_Scenary(const CObjAnim_Scenary&) = delete;
  CObjAnim_Scenary& operator=(const CObjAnim_Scenary&) = delete;

  // frame when it names a loaded frame other than the first, else 0.
  virtual int ClampFrame(int frame) const;
  // Loads frames until one is missing; fails only when none loads.
  virtual bool Load(const SInitInfoObjAnimScenary* info);
  virtual void Clear();
  virtual void SetScale(const kyrmath::Vec3* scale);
  virtual void SetScaleXZ(float s);
  virtual void SetPosition(const kyrmath::Vec3* pos);
  virtual void LoadTextures();
  virtual void UnloadTextures();
  // The draw family: the frame's model gets the arguments given (position, scale (s, 1, s), alpha
  // clamped to 0..1), keeps them, and is drawn.
  virtual void RenderFrameAtScaledAlpha(float alpha, int frame, const kyrmath::Vec3* pos, float scale);
  virtual void RenderFrameAtAlpha(float alpha, int frame, const kyrmath::Vec3* pos);
  virtual void RenderFrameAlpha(float alpha, int frame);
  virtual void RenderFrameAtScaled(int frame, const kyrmath::Vec3* pos, float scale);
  virtual void RenderFrameAt(int frame, const kyrmath::Vec3* pos);
  virtual void RenderFrame(int frame);
  // The scenario's operations; false or nothing without a scenario.
  virtual bool Update(float dt, SAnimState* s);
  virtual bool IsValid(const SAnimState* s) const;
  virtual void Start(SAnimState* s, int item);

  CAnimationScenary* pScenario = nullptr;          // not owned
  std::vector<kyrgame::CStaticObject3D*> vFrames;  // owned, index = frame
  int nFrameCount = 0;

private:
  void Draw(int frame, const kyrmath::Vec3* pos, const float* scale, const float* alpha);
};
