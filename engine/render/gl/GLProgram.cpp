/*
 * Builds a shader program for one combination of fragment operations and feeds it the pipeline
 * state. SFragmentKey::For reduces a state to what the fragment shader is compiled for, and Build
 * writes that key as #defines ahead of the shared source, links it and looks up the uniform
 * locations. Apply then runs before a draw and passes the remaining state through the Send
 * overloads, which remember the last value and skip the GL call when it is unchanged. Those
 * remembered values are right only while the uniforms are set through Send with this program
 * current.
 */
#include "render/gl/GLProgram.h"

#include "core/Log.h"
#include "render/RenderDevice.h"

#include <cstdio>
#include <cstring>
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
uniform vec4 uLightDir;  // xyz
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
    float d = max(dot(n, -uLightDir.xyz), 0.0);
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

// Preceded by the #defines of an SFragmentKey; the compiler folds the operations away.
const char* kFragmentShader = R"(
in vec4 vColour;
in vec2 vTexCoord;
uniform sampler2D uSampler;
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
#if HAS_TEXTURE
  vec4 t = texture(uSampler, vTexCoord);
#else
  vec4 t = vec4(1.0);
#endif
  vec4 colour = vec4(Combine(COLOR_OP, t, vColour).rgb, Combine(ALPHA_OP, t, vColour).a);
  colour = clamp(colour, 0.0, 1.0);
#if ALPHA_FUNC
  // Compared in whole steps of 1/255, as the reference value is given.
  if (!Passes(ALPHA_FUNC, floor(colour.a * 255.0 + 0.5), uAlphaRef)) discard;
#endif
  fragColour = colour;
}
)";

// The operations the shader tells apart; every other one passes the colour on, as 3 does.
uint32_t KnownOp(uint32_t op) { return op == 2 || op == 4 || op == 5 || op == 7 ? op : 3; }

}  // namespace

// Reduces the state to the differences the shader can show, so that states which draw alike share
// a program: operation 1 and operation 3 both become 3, and a comparison of 8 becomes 0, the same
// as no alpha test.
SFragmentKey SFragmentKey::For(const SPipelineState& state, bool hasTexture) {
  SFragmentKey key;
  key.Texture = hasTexture;
  key.ColorOp = KnownOp(state.Seting.ColorOp);
  key.AlphaOp = KnownOp(state.Seting.AlphaOp);
  // Comparisons outside 1..7 (CMP_ALWAYS among them) let every pixel through.
  const uint32_t func = state.Seting.AlphaFunc;
  key.AlphaFunc = state.Seting.AlphaTest && func >= 1 && func <= 7 ? func : 0;
  return key;
}

// Bit 0 is the texture, bits 1-3 the colour operation, bits 4-6 the alpha operation and bits 7-9
// the comparison. Texture with operations 4 and 2 and comparison 5 gives 1 + 8 + 32 + 640 = 681.
// Each number must be at most 7, as For guarantees, or it would run into its neighbour.
uint32_t SFragmentKey::Packed() const {
  return (Texture ? 1u : 0u) | ColorOp << 1 | AlphaOp << 4 | AlphaFunc << 7;
}

GLuint CGLProgram::Compile(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  // Zeroed, and one byte longer than the length passed on, so the text ends properly even if the
  // driver writes nothing.
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
  InitError("Shader compile: %s", log);
  ErrorAddFileAndLine("Source\\GLProgram", __LINE__);
  AddDebugError();
  glDeleteShader(shader);
  // GL never uses 0 as a shader's name, so it can stand for failure.
  return 0;
}

const char* CGLProgram::VertexSource() { return kVertexShader; }

// Deleting needs the GL context to be current, so the program has to go before the context does.
CGLProgram::~CGLProgram() {
  if (mProgram) glDeleteProgram(mProgram);
}

// The vertex shader must already be compiled, and it stays the caller's: Build only attaches it
// for the link.
bool CGLProgram::Build(GLuint vertexShader, const SFragmentKey& key) {
  char defines[160];
  // GLSL wants #version before anything else but comments and blank space, which is why it is
  // written here and kFragmentShader has none.
  std::snprintf(defines, sizeof defines,
                "#version 330 core\n#define HAS_TEXTURE %d\n#define COLOR_OP %u\n#define ALPHA_OP %u\n"
                "#define ALPHA_FUNC %u\n",
                key.Texture ? 1 : 0, key.ColorOp, key.AlphaOp, key.AlphaFunc);
  const std::string source = std::string(defines) + kFragmentShader;
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, source.c_str());
  if (!fragment) return false;
  mProgram = glCreateProgram();
  glAttachShader(mProgram, vertexShader);
  glAttachShader(mProgram, fragment);
  glLinkProgram(mProgram);
  // Detached so that the finished program does not hold on to the shared shader.
  glDetachShader(mProgram, vertexShader);
  // Still attached, so GL only marks it for deletion and frees it along with the program.
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(mProgram, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(mProgram, sizeof(log) - 1, nullptr, log);
    InitError("Shader link: %s", log);
    ErrorAddFileAndLine("Source\\GLProgram", __LINE__);
    AddDebugError();
    // mProgram keeps the unlinked program, which the destructor deletes; Id() is therefore not 0
    // after a failed link, and the return value is what tells.
    return false;
  }
  // Pairs each location with its name in the shader source; a new uniform needs a member, a row
  // here and a Send in Apply.
  struct {
    GLint* Location;
    const char* Name;
  } uniforms[] = {{&mWorldViewProj.Location, "uWorldViewProj"},
                  {&mWorld.Location, "uWorld"},
                  {&mTexMatrix.Location, "uTexMatrix"},
                  {&mTexTransform.Location, "uTexTransform"},
                  {&mLit.Location, "uLit"},
                  {&mLightDir.Location, "uLightDir"},
                  {&mLightDiffuse.Location, "uLightDiffuse"},
                  {&mLightAmbient.Location, "uLightAmbient"},
                  {&mGlobalAmbient.Location, "uGlobalAmbient"},
                  {&mMatDiffuse.Location, "uMatDiffuse"},
                  {&mMatAmbient.Location, "uMatAmbient"},
                  {&mMatEmissive.Location, "uMatEmissive"},
                  {&mTint.Location, "uTint"},
                  {&mAlphaRef.Location, "uAlphaRef"}};
  // A uniform the compiler removed gives -1, and Send then skips it. uAlphaRef is one such case
  // when ALPHA_FUNC is 0, because nothing reads it.
  for (auto& u : uniforms) *u.Location = glGetUniformLocation(mProgram, u.Name);
  // The sampler reads unit 0, which is what an unset sampler uniform already says.
  return true;
}

// Compared by bytes: a NaN equals itself and is not sent over and over, while 0.0 after -0.0 costs
// one extra call.
void CGLProgram::Send(SMatrixUniform& uniform, const float* value) {
  if (uniform.Location < 0 || std::memcmp(uniform.Value, value, sizeof uniform.Value) == 0) return;
  std::memcpy(uniform.Value, value, sizeof uniform.Value);
  // GL_FALSE leaves the matrix untransposed, as the vertex shader expects.
  glUniformMatrix4fv(uniform.Location, 1, GL_FALSE, value);
}

void CGLProgram::Send(SVectorUniform& uniform, float x, float y, float z, float w) {
  const float value[4] = {x, y, z, w};
  if (uniform.Location < 0 || std::memcmp(uniform.Value, value, sizeof value) == 0) return;
  std::memcpy(uniform.Value, value, sizeof value);
  glUniform4f(uniform.Location, x, y, z, w);
}

void CGLProgram::Send(SIntUniform& uniform, GLint value) {
  if (uniform.Location < 0 || uniform.Value == value) return;
  uniform.Value = value;
  glUniform1i(uniform.Location, value);
}

void CGLProgram::Send(SFloatUniform& uniform, float value) {
  if (uniform.Location < 0 || std::memcmp(&uniform.Value, &value, sizeof value) == 0) return;
  uniform.Value = value;
  glUniform1f(uniform.Location, value);
}

void CGLProgram::Apply(const SPipelineState& s) {
  // Row vectors meet the leftmost matrix first, so the order is world, view, projection.
  const kyrmath::Mat4 wvp = s.World * s.View * s.Projection;
  Send(mWorldViewProj, wvp.m);
  Send(mTexTransform, s.TextureTransform ? 1 : 0);
  // While the transform is off the program may hold an old matrix; the shader does not read it
  // then, and the next draw that turns it on compares and sends the current one.
  if (s.TextureTransform) Send(mTexMatrix, s.Texture0.m);
  const bool lit = s.Seting.Lighting && s.LightEnabled;
  Send(mLit, lit ? 1 : 0);
  // Without light the shader reads none of the light and material values.
  if (lit) {
    // The world matrix alone is needed only to turn the normals; positions use the combined one.
    Send(mWorld, s.World.m);
    kyrmath::Vec3 dir = s.Light.Direction;
    // Normalised on a copy, since the shader normalises the normal but not the light direction,
    // and a longer vector would brighten the result.
    dir.Normalize();
    Send(mLightDir, dir.x, dir.y, dir.z, 0.0f);
    auto vector = [](SVectorUniform& uniform, const kyrmath::Vec4& v) { Send(uniform, v.x, v.y, v.z, v.w); };
    vector(mLightDiffuse, s.Light.Diffuse);
    vector(mLightAmbient, s.Light.Ambient);
    vector(mGlobalAmbient, s.GlobalAmbient);
    vector(mMatDiffuse, s.Material.Diffuse);
    vector(mMatAmbient, s.Material.Ambient);
    vector(mMatEmissive, s.Material.Emissive);
  }
  Send(mTint, s.Tint.x, s.Tint.y, s.Tint.z, s.Tint.w);
  // Sent on the 0..255 scale, not 0..1: the shader turns an alpha of 0.5 into floor(127.5 + 0.5) =
  // 128 before comparing.
  Send(mAlphaRef, static_cast<float>(s.Seting.AlphaRef));
}

}  // namespace kyrcore
