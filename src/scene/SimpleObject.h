#pragma once
// A holder of one engine model with an optional texture-coordinate transform (to scroll a texture or
// pick one frame of a strip). Forms, props and effects embed it by value.
#include "scene/RenderObject.h"

#include <cstdint>

namespace kyrcore {
class CCore;
}
namespace kyrgame {
class CStaticObject3D;
}

class CSimpleObject : public CRenderObject {
public:
  CSimpleObject() = default;
  ~CSimpleObject() override;
  CSimpleObject(const CSimpleObject&) = delete;
  CSimpleObject& operator=(const CSimpleObject&) = delete;

  void Release() override;
  // The model's Y; 0 without a model.
  float GetDepth() const override;
  // Draws the model when visible, through mTexMatrix when bTexMatrix is set.
  void Render() override;

  // Creates and loads the model. An empty file or mesh name loads nothing and succeeds; a model
  // already held is kept and the call fails.
  bool LoadModel(kyrcore::CCore* core, const char* file, const char* mesh, int a, int b, int c, int d,
                 int render2D);
  // Holds a new empty model in place of any model held before, for meshes given to it later; returns it.
  kyrgame::CStaticObject3D& MakeModel(kyrcore::CCore* core);
  // LoadModel for what most of the game loads: a model the interface's 2D world draws, with the load
  // options nearly every object passes.
  bool LoadModel2D(kyrcore::CCore* core, const char* file, const char* mesh);
  // The model's position; the zero vector without a model.
  kyrmath::Vec3 GetPosition() const;
  void SetPosition(float x, float y, float z);
  // The mesh's opacity as given (not clamped).
  void SetAlpha(float a);
  // Turns the model about Y by a radians.
  void SetAngle(float a);
  // Scales X and Z by s.
  void SetScale(float s);

  // Owned: made only by LoadModel and MakeModel, deleted by Release and the destructor.
  kyrgame::CStaticObject3D* pModel = nullptr;
  uint8_t bTexMatrix = 0;
  kyrmath::Mat4 mTexMatrix;
};

// The screen frame, drawn over everything at the end of each frame.
extern CSimpleObject gFrame;
