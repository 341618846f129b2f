/*
 * Simulates a fixed pool of particles on the CPU and draws the live ones as textured quads with
 * one triangle-list call. Live particles fill the front of the pool: Emit takes the slot just
 * behind them, and a death swaps the last live record into the gap, so the count alone separates
 * live from free. Update moves and ages the particles and then rewrites their vertices; Render
 * rewrites them only when Emit has added particles since the last fill. Init has to succeed before
 * anything can be drawn, as it creates the pool, the texture and the vertex buffer the other steps
 * rely on.
 */
#include "scene/ParticleSystem.h"

#include "base/GameGlobals.h"
#include "core/Log.h"
#include "core/Status.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* kSource = "Source\\Particle";
constexpr const char* kDeclaration = "XYZDiffuseTex1";
constexpr const char* kRenderSeting = "MT_PARTICLE";
constexpr float kMinSpin = 0.00001f;

// The texture coordinates of a quad's six corners: two triangles sharing the diagonal 0-2.
struct SCornerUV {
  bool bLeft;  // u0 (true) or u1
  float v;
};
// The order must match the corner positions in WriteQuad, since both are indexed by the same k.
constexpr SCornerUV kCorners[CParticleSystem::kVerticesPerParticle] = {
    {true, 0.0f}, {true, 1.0f}, {false, 1.0f}, {false, 1.0f}, {false, 0.0f}, {true, 0.0f}};

// Ten particles need 10 * 6 * 24 = 1440 bytes.
uint32_t BufferBytes(int particles) {
  return static_cast<uint32_t>(particles) * CParticleSystem::kVerticesPerParticle *
         static_cast<uint32_t>(sizeof(SParticleVertex));
}

}  // namespace

CParticleSystem::~CParticleSystem() { Release(); }

bool CParticleSystem::Init(const SInitInfoParticle* info) {
  // Emptying the pool first lets Init be called again; otherwise the new records would be appended
  // behind the old ones.
  Release();
  if (!info) return false;
  nMaxCount = info->nMaxCount > 0 ? info->nMaxCount : 0;
  fLifeTime = info->fLifeTime;
  fAccX = info->fAccX;
  fAccY = info->fAccY;
  fAccZ = info->fAccZ;
  fDrag = info->fDrag;
  // At least one frame, because WriteQuad divides by this count.
  nFrameCount = info->nFrameCount > 0 ? info->nFrameCount : 1;
  pSizeFunc = info->pSizeFunc;
  pColorFunc = info->pColorFunc;
  pFrameFunc = info->pFrameFunc;
  nLiveCount = 0;
  mParticles.reserve(static_cast<size_t>(nMaxCount));
  for (int i = 0; i < nMaxCount; ++i) mParticles.push_back(std::make_unique<SParticle>());

  kyrcore::CRenderSystem* render = gRenderSys;
  if (!render || FAILED(render->LoadTexture(info->TextureName.c_str(), mTexture))) {
    kyrcore::Report(kSource, __LINE__, std::string("Load texture ") + info->TextureName.c_str());
    return false;
  }
  nDeclaration = render->GetDeclarationID(kDeclaration);
  if (nDeclaration == -1) {
    kyrcore::Report(kSource, __LINE__, "No find declaration XYZDiffuseTex1");
    return false;
  }
  nRenderSeting = render->GetRenderSetingID(kRenderSeting);
  if (nRenderSeting == -1) {
    kyrcore::Report(kSource, __LINE__, "No find render seting MT_PARTICLE");
    return false;
  }
  if (FAILED(render->CreateVertexBuffer(mVertexBuffer, BufferBytes(nMaxCount), true))) {
    kyrcore::Report(kSource, __LINE__, "reate vertex buffer for particle.");
    return false;
  }
  // A buffer without its texture coordinates would draw garbage: the system is not usable then.
  return WriteTexCoords();
}

bool CParticleSystem::WriteTexCoords() {
  void* data = nullptr;
  if (FAILED(mVertexBuffer.Lock(0, 0, &data))) {
    kyrcore::Report(kSource, __LINE__, "Lock vertex buffer particle.");
    return false;
  }
  pLocked = static_cast<SParticleVertex*>(data);
  const int vertices = nMaxCount * kVerticesPerParticle;
  // Covers the whole pool, not just live particles, because later fills never write v, and write u
  // only when there is a frame function.
  for (int i = 0; i < vertices; ++i) {
    const SCornerUV& corner = kCorners[i % kVerticesPerParticle];
    pLocked[i].u = corner.bLeft ? 0.0f : 1.0f;
    pLocked[i].v = corner.v;
  }
  pLocked = nullptr;
  if (FAILED(mVertexBuffer.Unlock())) {
    kyrcore::Report(kSource, __LINE__, "Unlock vertex buffer particle.");
    return false;
  }
  return true;
}

void CParticleSystem::Emit(const kyrmath::Vec3& position, const kyrmath::Vec3& velocity, float age, float spin) {
  if (nLiveCount >= nMaxCount) return;
  // The slot may still hold a dead particle's values, so every field is set again below.
  SParticle& particle = *mParticles[static_cast<size_t>(nLiveCount++)];
  particle.vPos = position;
  particle.vAxis = kyrmath::Vec3(0, 0, 1);
  particle.vVel = velocity;
  particle.fSpin = spin;
  particle.fAge = age;
  bStale = true;
}

void CParticleSystem::Update(float dt) {
  if (nLiveCount == 0) return;
  const kyrmath::Vec3 acceleration(fAccX, fAccY, fAccZ);
  // From the back, so that a particle swapped into a dead one's place has already moved.
  for (int i = nLiveCount - 1; i >= 0; --i) {
    SParticle& p = *mParticles[static_cast<size_t>(i)];
    p.vVel += acceleration * dt;
    // The loss grows with the square of the speed: at speed 10, drag 0.1 and dt 0.02 it is 10 *
    // 0.1 * 10 * 0.02 = 0.2.
    if (fDrag > 0.0f) p.vVel -= p.vVel * (fDrag * p.vVel.Length() * dt);
    p.vPos += p.vVel * dt;
    if (std::fabs(p.fSpin) > kMinSpin) {
      const float a = p.fSpin * dt;
      const float c = std::cos(a), s = std::sin(a);
      // Turns the axis about Y and keeps its length and y; a quarter turn takes (0, 0, 1) to (1,
      // 0, 0).
      p.vAxis = kyrmath::Vec3(c * p.vAxis.x + s * p.vAxis.z, p.vAxis.y, -s * p.vAxis.x + c * p.vAxis.z);
    }
    Age(i, dt);
  }
  FillVertexBuffer();
}

void CParticleSystem::Age(int index, float dt) {
  SParticle& p = *mParticles[static_cast<size_t>(index)];
  // A particle exactly at its lifetime still lives, so a positive lifetime gives looks up to t =
  // 1. On a death only pointers are swapped: with 5 live and index 2 dying, the record from slot 4
  // moves to slot 2, and the dead one waits in slot 4 as the next to be reused.
  if (fLifeTime > 0.0f) {
    p.fAge += dt;
    if (p.fAge > fLifeTime)
      std::swap(mParticles[static_cast<size_t>(index)], mParticles[static_cast<size_t>(--nLiveCount)]);
  } else if (fLifeTime < 0.0f) {
    p.fAge -= dt;
    // The overshoot is dropped, not carried into the next cycle.
    if (p.fAge < fLifeTime) p.fAge = 0.0f;
  }
}

float CParticleSystem::AgeFraction(const SParticle& particle) const {
  // Particles that never age stay at the start of their looks.
  return fLifeTime != 0.0f ? particle.fAge / fLifeTime : 0.0f;
}

void CParticleSystem::FillVertexBuffer() {
  if (nLiveCount == 0) return;
  void* data = nullptr;
  // Locks only the front part of the buffer, which is enough because live particles are
  // contiguous.
  if (FAILED(mVertexBuffer.Lock(0, BufferBytes(nLiveCount), &data))) {
    kyrcore::Report(kSource, __LINE__, "Lock vertex buffer particle.");
    return;
  }
  pLocked = static_cast<SParticleVertex*>(data);
  for (int i = 0; i < nLiveCount; ++i)
    WriteQuad(*mParticles[static_cast<size_t>(i)], pLocked + i * kVerticesPerParticle);
  pLocked = nullptr;
  bStale = false;
  if (FAILED(mVertexBuffer.Unlock())) kyrcore::Report(kSource, __LINE__, "Unlock vertex buffer particle.");
}

void CParticleSystem::WriteQuad(const SParticle& particle, SParticleVertex* v) const {
  const float t = AgeFraction(particle);
  const float s = pSizeFunc ? pSizeFunc(t) : 1.0f;
  const uint32_t color = pColorFunc ? pColorFunc(t) : kDefaultColor;
  if (pFrameFunc) {
    const float width = 1.0f / static_cast<float>(nFrameCount);
    // With 4 frames, frame 1 spans u from 0.25 to 0.5.
    const float u1 = static_cast<float>(pFrameFunc(t) + 1) * width;
    const float u0 = u1 - width;
    for (int k = 0; k < kVerticesPerParticle; ++k) v[k].u = kCorners[k].bLeft ? u0 : u1;
  }
  const kyrmath::Vec3 a = particle.vAxis * s;
  // The second half-axis is the first turned a quarter about Y. Both are scaled by s, so s is half
  // the quad's edge: size 2 gives a quad 4 units wide.
  const kyrmath::Vec3 r = kyrmath::Vec3(-particle.vAxis.z, 0.0f, particle.vAxis.x) * s;
  const kyrmath::Vec3& p = particle.vPos;
  const kyrmath::Vec3 corners[kVerticesPerParticle] = {p + r + a, p + r - a, p - r - a,
                                                       p - r - a, p - r + a, p + r + a};
  for (int k = 0; k < kVerticesPerParticle; ++k) {
    v[k].x = corners[k].x;
    v[k].y = corners[k].y;
    v[k].z = corners[k].z;
    v[k].color = color;
  }
}

void CParticleSystem::Render() {
  kyrcore::CRenderSystem* render = gRenderSys;
  if (nLiveCount == 0 || !render) return;
  // Update fills the buffer itself, so this matters for particles emitted after it.
  if (bStale) FillVertexBuffer();
  render->SetTransformIdentity();
  render->BindDeclaration(nDeclaration);
  render->BindRenderSeting(nRenderSeting);
  render->SetVertexBuffer(0, &mVertexBuffer, sizeof(SParticleVertex));
  render->SetRenderState(kyrcore::RS_SPECULARENABLE, 0);
  render->BindTexture(0, mTexture);
  render->SetRenderState(kyrcore::RS_LIGHTING, 0);
  // Two triangles per particle: 10 live particles make 20 primitives from the first 60 vertices.
  if (FAILED(render->DrawPrimitive(kyrcore::PT_TRIANGLELIST, 0, static_cast<uint32_t>(nLiveCount) * 2)))
    kyrcore::Report(kSource, __LINE__, "Render particle.");
  // The render system must not keep a buffer that may go with this system.
  render->SetVertexBuffer(0, nullptr, 0);
}

void CParticleSystem::Release() {
  mParticles.clear();
  mParticles.shrink_to_fit();
  mVertexBuffer.Release();
  mTexture.Release();
  pLocked = nullptr;
  // With both counts at zero, Emit drops its particle and Update and Render return at once until
  // the next Init.
  nLiveCount = 0;
  nMaxCount = 0;
}
