#pragma once
// One emitter's particles: a fixed pool, the vertex buffer they are drawn from and their texture. The
// system moves and ages its particles and draws each as a flat quad lying in the floor plane (the
// camera looks down -Y). How a particle looks over its life (size, colour, frame of a horizontal atlas
// strip) comes from three optional functions of its normalised age. Everything is allocated in Init;
// a frame only rewrites the vertices of the live particles.
#include "math/KyrMath.h"
#include "core/MString.h"
#include "render/Texture.h"
#include "render/VertexBuffer.h"

#include <cstdint>
#include <memory>
#include <vector>

// Looks of a particle as functions of its normalised age t (0 at birth).
using ParticleSizeFunc = float (*)(float t);
using ParticleColorFunc = uint32_t (*)(float t);  // packed ARGB
using ParticleFrameFunc = int (*)(float t);

// One particle of a pool.
struct SParticle {
  kyrmath::Vec3 vPos{0, 0, 0};
  // The quad's first half-axis, direction and length; (0, 0, 1) when emitted.
  kyrmath::Vec3 vAxis{0, 0, 1};
  kyrmath::Vec3 vVel{0, 0, 0};  // world units per second
  float fSpin = 0.0f;           // radians per second about Y
  float fAge = 0.0f;            // seconds
};

// The description a particle system is made from.
struct SInitInfoParticle {
  MString TextureName;  // a file of the texture folders
  int nMaxCount = 10;
  // Positive: particles die at this age. 0: they never age. Negative: their age runs down to it and
  // wraps to 0, so that their looks cycle for ever.
  float fLifeTime = 1.0f;
  float fAccX = 0.0f;
  float fAccY = 0.0f;
  float fAccZ = 0.0f;
  float fDrag = 0.0f;   // quadratic drag, off unless above 0
  int nFrameCount = 1;  // frames side by side in the texture
  ParticleSizeFunc pSizeFunc = nullptr;
  ParticleColorFunc pColorFunc = nullptr;
  ParticleFrameFunc pFrameFunc = nullptr;
};

// One corner of a particle's quad, as the "XYZDiffuseTex1" declaration reads it (24 bytes).
struct SParticleVertex {
  float x, y, z;
  uint32_t color;  // ARGB
  float u, v;
};
static_assert(sizeof(SParticleVertex) == 24, "the declaration reads 24 bytes a vertex");

class CParticleSystem {
public:
  static constexpr int kVerticesPerParticle = 6;
  // Without a colour function particles are white at a third of full opacity; without a size function
  // their size is 1.
  static constexpr uint32_t kDefaultColor = 0x55FFFFFFu;

  CParticleSystem() = default;
  ~CParticleSystem();
  CParticleSystem(const CParticleSystem&) = delete;
  CParticleSystem& operator=(const CParticleSystem&) = delete;

  // Makes the pool, loads the texture and makes the vertex buffer with its fixed texture coordinates.
  // False (reported) when the texture, the declaration, the render setting, the buffer or writing the
  // texture coordinates fails; what was made is released again.
  bool Init(const SInitInfoParticle* info);
  // Adds one particle with the axis (0, 0, 1); a full pool drops it silently.
  void Emit(const kyrmath::Vec3& position, const kyrmath::Vec3& velocity, float age, float spin);
  void Emit(float x, float y, float z, float vx, float vy, float vz, float age, float spin) {
    Emit(kyrmath::Vec3(x, y, z), kyrmath::Vec3(vx, vy, vz), age, spin);
  }
  // Moves, turns and ages every live particle, then rewrites the vertices.
  void Update(float dt);
  void FillVertexBuffer();
  // Draws the live particles where they are, also those emitted since the last Update (into an effect
  // that stands still while switched off, whose vertices only a draw writes).
  void Render();
  // Kills every particle; the pool stays for reuse.
  void Clear() { nLiveCount = 0; }
  void Release();

  int GetLiveCount() const { return nLiveCount; }
  int GetMaxCount() const { return nMaxCount; }
  // The live particle i (0 .. live count - 1), or null.
  SParticle* GetParticle(int i) { return i >= 0 && i < nLiveCount ? mParticles[i].get() : nullptr; }
  // The particle emitted last, or null when none lives.
  SParticle* GetNewest() { return GetParticle(nLiveCount - 1); }
  // The normalised age of a particle: age / lifetime, 0 for a lifetime of 0.
  float AgeFraction(const SParticle& particle) const;
  // The vertex buffer as the last fill left it (tests read it back).
  const kyrcore::CVertexBuffer& GetVertexBuffer() const { return mVertexBuffer; }

private:
  bool WriteTexCoords();
  void Age(int index, float dt);
  void WriteQuad(const SParticle& particle, SParticleVertex* vertices) const;

  // Live particles first, in no particular order; every record is allocated once in Init.
  std::vector<std::unique_ptr<SParticle>> mParticles;
  int nDeclaration = -1;
  int nRenderSeting = -1;
  SParticleVertex* pLocked = nullptr;  // valid only between Lock and Unlock
  kyrcore::CVertexBuffer mVertexBuffer;
  kyrcore::CTexture mTexture;
  int nLiveCount = 0;
  int nMaxCount = 0;
  bool bStale = false;  // particles were emitted since the vertices were last written
  float fLifeTime = 1.0f;
  float fAccX = 0.0f;
  float fAccY = 0.0f;
  float fAccZ = 0.0f;
  float fDrag = 0.0f;
  int nFrameCount = 1;
  ParticleSizeFunc pSizeFunc = nullptr;
  ParticleColorFunc pColorFunc = nullptr;
  ParticleFrameFunc pFrameFunc = nullptr;
};
