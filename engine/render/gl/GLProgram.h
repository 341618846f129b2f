#pragma once
// CGLProgram: one compiled form of the shader pair that does what the game asks of the old
// fixed-function pipeline: world/view/projection with row vectors, the texture matrix, one directional
// light with ambient and material colours, vertex colour, the texture-stage colour and alpha
// operations, and the alpha test. The fragment work (texture or none, the two operations, the alpha
// test) is fixed when the program is compiled, so a software rasteriser runs no branch per pixel; the
// rest arrives as uniforms, sent only when their values change.
#include <epoxy/gl.h>

#include <cstdint>

namespace kyrcore {

struct SPipelineState;

// What a program's fragment shader is compiled for.
struct SFragmentKey {
  bool Texture = false;
  uint32_t ColorOp = 1;
  uint32_t AlphaOp = 1;
  // The alpha test's comparison, 0 when nothing is discarded.
  uint32_t AlphaFunc = 0;

  // The key a draw of state needs; equal keys give the same picture.
  static SFragmentKey For(const SPipelineState& state, bool hasTexture);
  uint32_t Packed() const;
};

class CGLProgram {
public:
  CGLProgram() = default;
  ~CGLProgram();
  CGLProgram(const CGLProgram&) = delete;
  CGLProgram& operator=(const CGLProgram&) = delete;

  // Links the shared vertex shader with a fragment shader made for key; false (logged) when the
  // driver does not compile or link it.
  bool Build(GLuint vertexShader, const SFragmentKey& key);
  GLuint Id() const { return mProgram; }
  // Sends the uniforms of the state that differ from those the program holds; it must be current.
  void Apply(const SPipelineState& state);

  // Compiles one shader; 0 (logged) on failure.
  static GLuint Compile(GLenum type, const char* source);
  static const char* VertexSource();

  // Vertex attribute locations.
  static constexpr GLuint kPosition = 0;
  static constexpr GLuint kNormal = 1;
  static constexpr GLuint kDiffuse = 2;
  static constexpr GLuint kTexCoord = 3;

private:
  // Uniforms of one kind: their locations and the values last sent.
  struct SMatrixUniform {
    GLint Location = -1;
    float Value[16] = {};
  };
  struct SVectorUniform {
    GLint Location = -1;
    float Value[4] = {};
  };
  struct SIntUniform {
    GLint Location = -1;
    GLint Value = 0;
  };
  struct SFloatUniform {
    GLint Location = -1;
    float Value = 0.0f;
  };

  static void Send(SMatrixUniform& uniform, const float* value);
  static void Send(SVectorUniform& uniform, float x, float y, float z, float w);
  static void Send(SIntUniform& uniform, GLint value);
  static void Send(SFloatUniform& uniform, float value);

  GLuint mProgram = 0;
  // The values start as GL starts every uniform after linking: all zero.
  SMatrixUniform mWorldViewProj, mWorld, mTexMatrix;
  SIntUniform mTexTransform, mLit;
  SVectorUniform mLightDir, mLightDiffuse, mLightAmbient, mGlobalAmbient;
  SVectorUniform mMatDiffuse, mMatAmbient, mMatEmissive, mTint;
  SFloatUniform mAlphaRef;
};

}  // namespace kyrcore
