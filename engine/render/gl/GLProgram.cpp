#include "render/gl/GLProgram.h"

#include "core/Log.h"
#include "render/RenderDevice.h"

#include <string>

namespace kyrcore {

namespace {

// Matrices arrive row-major for row vectors (v x M); read column-major by GLSL they are the transpose,
// so M * v in the shader is exactly v x M. Depth comes out in 0..1 and is mapped to GL's -1..1.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aDiffuse;
layout(location = 3) in vec2 aTexCoord;
uniform mat4 uWorldViewProj;
uniform mat4 uWorld;
uniform mat4 uTexMatrix;
uniform bool uTexTransform;
uniform bool uLit;
uniform vec3 uLightDir;
uniform vec4 uLightDiffuse;
uniform vec4 uLightAmbient;
uniform vec4 uGlobalAmbient;
uniform vec4 uMatDiffuse;
uniform vec4 uMatAmbient;
uniform vec4 uMatEmissive;
uniform vec4 uTint;
out vec4 vColour;
out vec2 vTexCoord;
void main() {
  gl_Position = uWorldViewProj * vec4(aPosition, 1.0);
  gl_Position.z = gl_Position.z * 2.0 - gl_Position.w;
  vec4 colour = aDiffuse;
  if (uLit) {
    vec3 n = normalize(mat3(uWorld) * aNormal);
    float d = max(dot(n, -uLightDir), 0.0);
    vec4 diffuse = uMatDiffuse * aDiffuse;
    colour.rgb = uMatEmissive.rgb + uMatAmbient.rgb * (uGlobalAmbient.rgb + uLightAmbient.rgb) +
                 diffuse.rgb * uLightDiffuse.rgb * d;
    colour.a = diffuse.a;
  }
  vColour = clamp(colour * uTint, 0.0, 1.0);
  // Two-coordinate texture transform: (u, v, 1, 1) x M, so an offset in either the third or the
  // fourth row moves the picture.
  vTexCoord = uTexTransform ? (uTexMatrix * vec4(aTexCoord, 1.0, 1.0)).xy : aTexCoord;
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec4 vColour;
in vec2 vTexCoord;
uniform sampler2D uSampler;
uniform bool uHasTexture;
uniform int uColorOp;
uniform int uAlphaOp;
uniform bool uAlphaTest;
uniform int uAlphaFunc;
uniform float uAlphaRef;
out vec4 fragColour;
// Operations: 1 disable, 2 texture, 3 colour, 4 modulate, 5 modulate x2, 7 add.
vec4 Combine(int op, vec4 t, vec4 c) {
  if (op == 2) return t;
  if (op == 3) return c;
  if (op == 4) return t * c;
  if (op == 5) return 2.0 * t * c;
  if (op == 7) return t + c;
  return c;
}
bool Passes(int func, float a, float ref) {
  if (func == 1) return false;
  if (func == 2) return a < ref;
  if (func == 3) return a == ref;
  if (func == 4) return a <= ref;
  if (func == 5) return a > ref;
  if (func == 6) return a != ref;
  if (func == 7) return a >= ref;
  return true;
}
void main() {
  vec4 t = uHasTexture ? texture(uSampler, vTexCoord) : vec4(1.0);
  vec4 colour = vec4(Combine(uColorOp, t, vColour).rgb, Combine(uAlphaOp, t, vColour).a);
  colour = clamp(colour, 0.0, 1.0);
  // Compared in whole steps of 1/255, as the reference value is given.
  if (uAlphaTest && !Passes(uAlphaFunc, floor(colour.a * 255.0 + 0.5), uAlphaRef)) discard;
  fragColour = colour;
}
)";

GLuint Compile(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
  InitError("Shader compile: %s", log);
  ErrorAddFileAndLine("Source\\GLProgram", __LINE__);
  AddDebugError();
  glDeleteShader(shader);
  return 0;
}

void Uniform(GLint location, const kyrmath::Vec4& v) { glUniform4f(location, v.x, v.y, v.z, v.w); }

}  // namespace

CGLProgram::~CGLProgram() {
  if (mProgram) glDeleteProgram(mProgram);
}

bool CGLProgram::Build() {
  GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return false;
  }
  mProgram = glCreateProgram();
  glAttachShader(mProgram, vertex);
  glAttachShader(mProgram, fragment);
  glLinkProgram(mProgram);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(mProgram, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(mProgram, sizeof(log) - 1, nullptr, log);
    InitError("Shader link: %s", log);
    ErrorAddFileAndLine("Source\\GLProgram", __LINE__);
    AddDebugError();
    return false;
  }
  struct {
    GLint* Location;
    const char* Name;
  } uniforms[] = {{&mWorldViewProj, "uWorldViewProj"}, {&mWorld, "uWorld"}, {&mTexMatrix, "uTexMatrix"},
                  {&mTexTransform, "uTexTransform"},   {&mLit, "uLit"},     {&mLightDir, "uLightDir"},
                  {&mLightDiffuse, "uLightDiffuse"},   {&mLightAmbient, "uLightAmbient"},
                  {&mGlobalAmbient, "uGlobalAmbient"}, {&mMatDiffuse, "uMatDiffuse"},
                  {&mMatAmbient, "uMatAmbient"},       {&mMatEmissive, "uMatEmissive"}, {&mTint, "uTint"},
                  {&mHasTexture, "uHasTexture"},       {&mColorOp, "uColorOp"}, {&mAlphaOp, "uAlphaOp"},
                  {&mAlphaTest, "uAlphaTest"},         {&mAlphaFunc, "uAlphaFunc"},
                  {&mAlphaRef, "uAlphaRef"},           {&mSampler, "uSampler"}};
  for (auto& u : uniforms) *u.Location = glGetUniformLocation(mProgram, u.Name);
  return true;
}

void CGLProgram::Apply(const SPipelineState& s, bool hasTexture) const {
  glUseProgram(mProgram);
  kyrmath::Mat4 wvp = s.World * s.View * s.Projection;
  glUniformMatrix4fv(mWorldViewProj, 1, GL_FALSE, wvp.m);
  glUniformMatrix4fv(mWorld, 1, GL_FALSE, s.World.m);
  glUniformMatrix4fv(mTexMatrix, 1, GL_FALSE, s.Texture0.m);
  glUniform1i(mTexTransform, s.TextureTransform ? 1 : 0);
  bool lit = s.Seting.Lighting && s.LightEnabled;
  glUniform1i(mLit, lit ? 1 : 0);
  kyrmath::Vec3 dir = s.Light.Direction;
  dir.Normalize();
  glUniform3f(mLightDir, dir.x, dir.y, dir.z);
  Uniform(mLightDiffuse, s.Light.Diffuse);
  Uniform(mLightAmbient, s.Light.Ambient);
  Uniform(mGlobalAmbient, s.GlobalAmbient);
  Uniform(mMatDiffuse, s.Material.Diffuse);
  Uniform(mMatAmbient, s.Material.Ambient);
  Uniform(mMatEmissive, s.Material.Emissive);
  Uniform(mTint, s.Tint);
  glUniform1i(mHasTexture, hasTexture ? 1 : 0);
  glUniform1i(mColorOp, static_cast<GLint>(s.Seting.ColorOp));
  glUniform1i(mAlphaOp, static_cast<GLint>(s.Seting.AlphaOp));
  glUniform1i(mAlphaTest, s.Seting.AlphaTest ? 1 : 0);
  glUniform1i(mAlphaFunc, static_cast<GLint>(s.Seting.AlphaFunc));
  glUniform1f(mAlphaRef, static_cast<float>(s.Seting.AlphaRef));
  glUniform1i(mSampler, 0);
}

}  // namespace kyrcore
