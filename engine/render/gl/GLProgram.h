#pragma once
// CGLProgram: the one shader pair that does what the game asks of the old fixed-function pipeline:
// world/view/projection with row vectors, the texture matrix, one directional light with ambient and
// material colours, vertex colour, the texture-stage colour and alpha operations, and the alpha test.
#include <epoxy/gl.h>

namespace kyrcore {

struct SPipelineState;

class CGLProgram {
public:
  CGLProgram() = default;
  ~CGLProgram();
  CGLProgram(const CGLProgram&) = delete;
  CGLProgram& operator=(const CGLProgram&) = delete;

  // false (logged) when the driver does not compile or link it.
  bool Build();
  // Makes it current and uploads the uniforms of the state; hasTexture tells whether unit 0 is bound.
  void Apply(const SPipelineState& state, bool hasTexture) const;

  // Vertex attribute locations.
  static constexpr GLuint kPosition = 0;
  static constexpr GLuint kNormal = 1;
  static constexpr GLuint kDiffuse = 2;
  static constexpr GLuint kTexCoord = 3;

private:
  GLuint mProgram = 0;
  GLint mWorldViewProj = -1, mWorld = -1, mTexMatrix = -1, mTexTransform = -1;
  GLint mLit = -1, mLightDir = -1, mLightDiffuse = -1, mLightAmbient = -1, mGlobalAmbient = -1;
  GLint mMatDiffuse = -1, mMatAmbient = -1, mMatEmissive = -1, mTint = -1;
  GLint mHasTexture = -1, mColorOp = -1, mAlphaOp = -1, mAlphaTest = -1, mAlphaFunc = -1, mAlphaRef = -1;
  GLint mSampler = -1;
};

}  // namespace kyrcore
