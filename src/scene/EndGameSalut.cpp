/*
 * Simulates eight rockets that wait, rise, burst and respawn for as long as bActive is set. Load
 * fills in each rocket's fixed launch values, Start respawns all of them and switches on the
 * shared particle systems, and Update moves each rocket, which emits its own trail and burst into
 * those systems. A mouse button ends the run through Finish, which hands the sound back to the
 * music. Load has to precede Start, because RespawnRocket builds on the launch point, angle and
 * speed factor.
 */
#include "scene/EndGameSalut.h"

#include "scene/DrawLayers.h"
#include "scene/ParticleManager.h"
#include "base/GameGlobals.h"
#include "base/Music.h"
#include "base/Sounds.h"
#include "base/Useful.h"
#include "core/InputSystem.h"
#include "core/Rand.h"
#include "game/StaticObject3D.h"
#include "sound/Sound.h"

#include <cmath>

namespace {

constexpr const char* kModelFile = "end_game.kyrm";
constexpr float kPi = 3.14159265358979f;

constexpr float kLaunchZ = -8.5f;
// Four rockets to the right fanning out from 27 degrees, four to the left from 153 degrees.
constexpr float kBaseAngles[CEndGameSalut::kRocketCount] = {3 * kPi / 20,  5 * kPi / 20,  7 * kPi / 20,
                                                            9 * kPi / 20,  17 * kPi / 20, 15 * kPi / 20,
                                                            13 * kPi / 20, 11 * kPi / 20};
// Index i pairs with kBaseAngles[i]: rocket 0 leaves x = 1.5 at 27 degrees, and rocket 4 mirrors
// it from x = -1.5 at 153 degrees.
constexpr float kLaunchX[CEndGameSalut::kRocketCount] = {1.5f, 2.2f, 2.9f, 3.6f, -1.5f, -2.2f, -2.9f, -3.6f};

constexpr float kTrailStep = 0.03f;  // seconds per trail spark
constexpr float kBurstStart = 0.9f;  // share of the flight
constexpr float kFadeStart = 0.97f;
constexpr int kBigSparks = 60;
constexpr int kSmallSparks = 30;

float U() { return static_cast<float>(kyrcore::Rand()) / 32767.0f; }
float RandomTurn() { return static_cast<float>(kyrcore::Rand()) * 2.0f * kPi / 32767.0f; }

kyrsound::CSound* Sound(int index) { return gSounds[index]; }
kyrsound::CSound* CurrentMusic() {
  return gMusicIndex >= 0 && gMusicIndex < kMusicCount ? gMusic[gMusicIndex] : nullptr;
}
bool IsPlaying(const kyrsound::CSound* sound) { return sound && sound->IsState() == 0; }

bool MousePressed() {
  return gInputSys &&
         (gInputSys->IsButton(0, kyrcore::INPUT_RELEASED) || gInputSys->IsButton(1, kyrcore::INPUT_RELEASED));
}

// One shower of a burst: count sparks flying out in all directions at speeds from `slowest` up, each
// laid at a random turn.
void EmitShower(CParticleSystem* system, const kyrmath::Vec3& at, int count, float slowest, float spread,
                bool spin) {
  for (int i = 0; i < count; ++i) {
    const float theta = RandomTurn();
    const float s = slowest + spread * U();
    const float sx = s * std::sin(theta);
    system->Emit(at, kyrmath::Vec3(sx, 0.0f, s * std::cos(theta)), 0.0f, spin ? sx : 0.0f);
    // The axis goes on the spark just emitted, so this has to follow its Emit directly.
    if (SParticle* newest = system->GetNewest()) {
      const float phi = RandomTurn();
      newest->vAxis = kyrmath::Vec3(std::sin(phi), 0.0f, std::cos(phi));
    }
  }
}

// Adds 0 to 5 to the first burst id, which relies on the burst ids being consecutive; two calls
// may pick the same system.
CParticleSystem* RandomBurstSystem() {
  return gParticleManager.GetSystem(PE_SALUTE_BURST_FIRST + kyrcore::Rand() % 6);
}

}  // namespace

CEndGameSalut::~CEndGameSalut() { Release(); }

bool CEndGameSalut::Load() {
  objVaruv.LoadModel2D(gCore, kModelFile, "End_game_Varuv");
  objLight.LoadModel2D(gCore, kModelFile, "End_lvl_light");
  const kyrmath::Vec3 light = objLight.GetPosition();
  objLight.SetPosition(light.x, layer::kSalutLight, light.z);
  const kyrmath::Vec3 heroine = objVaruv.GetPosition();
  objVaruv.SetPosition(heroine.x, layer::kSalutHeroine, heroine.z);
  for (int i = 0; i < kRocketCount; ++i) {
    SSalutRocket& rocket = rockets[i];
    rocket.fBaseAngle = kBaseAngles[i];
    rocket.fSpeedFactor = 2.0f;
    rocket.vLaunch = kyrmath::Vec3(kLaunchX[i], layer::kSalutRocket, kLaunchZ);
    rocket.objRocket.LoadModel(gCore, kModelFile, "end_game_salut", 0, 1, 1, 0, 1);
    if (rocket.objRocket.pModel) rocket.objRocket.pModel->SetRender2D(0);
  }
  return true;
}

void CEndGameSalut::Start() {
  bActive = 1;
  if (kyrsound::CSound* music = CurrentMusic(); IsPlaying(music)) music->Stop(0.5f);
  if (kyrsound::CSound* fanfare = Sound(kSoundLevelEnd)) {
    fanfare->Stop(0.0f);
    fanfare->Play(1, 0.0f);
  }
  if (kyrsound::CSound* crackle = Sound(kSoundFeierverk)) {
    crackle->Stop(0.0f);
    crackle->PlayLoop(1, 4.0f);
  }
  for (SSalutRocket& rocket : rockets) RespawnRocket(&rocket);
  for (int i = PE_SALUTE_TRAIL_1; i <= PE_SALUTE_BURST_LAST; ++i) {
    gParticleManager[i].Stop();
    gParticleManager[i].bActive = 1;
  }
}

void CEndGameSalut::RespawnRocket(SSalutRocket* r) {
  r->vPos = r->vLaunch;
  // Strays up to 0.225 radians, about 13 degrees, to either side of the base angle.
  const float a = r->fBaseAngle + (U() - 0.5f) * 0.45f;
  const float s = (U() + 1.0f) * 5.0f;
  const float k = r->fSpeedFactor;
  // The constant 10 is added to the upward part only, so even a flat launch angle starts steeply:
  // at 27 degrees with s = 5 and k = 2 the velocity is about 8.9 in X and 24.5 in Z.
  r->vVel = kyrmath::Vec3(k * s * std::cos(a), 0.0f, k * (s * std::sin(a) + 10.0f));
  r->vAcc = kyrmath::Vec3(0.0f, 0.0f, -20.0f);
  r->fSpin = (U() - 0.5f) * 30.0f;
  r->fAngle = 3.0f * static_cast<float>(kyrcore::Rand()) / 32767.0f;
  r->fAlpha = 1.0f;
  r->fScale = 1.0f;
  // Up to half a second's wait before the launch, then a flight of 1.0 to 1.1 s.
  r->fTime = -static_cast<float>(kyrcore::Rand()) / 65534.0f;
  r->fDuration = 1.0f + static_cast<float>(kyrcore::Rand()) / 327670.0f;
  r->fTrailTime = 0.0f;
  r->bBurst = 0;
  r->objRocket.bVisible = 0;
  const float c1 = U();
  const float red = U() * 0.5f + 0.25f;
  const float green = c1 * 0.5f + 0.25f;
  // Like the other two channels this lands between 0.25 and 0.75, which keeps the tint away from
  // black and white.
  const float blue = static_cast<float>(kyrcore::Rand()) / 65534.0f + 0.25f;
  SetColor(r->objRocket.pModel, red, green, blue, 1.0f);
}

void CEndGameSalut::UpdateRocket(SSalutRocket* r, float dt) {
  r->fTime += dt;
  if (r->fTime < 0.0f) {
    r->objRocket.bVisible = 0;
    return;
  }
  // A finished flight respawns at once with a new wait, angle and colour, which keeps the salute
  // going.
  if (r->fTime >= r->fDuration) {
    RespawnRocket(r);
    return;
  }
  const float f = r->fTime / r->fDuration;
  r->fTrailTime += dt;
  // The rocket moves in the plane of the sky (it stays at its launch height) and its pull weakens
  // against its own motion.
  r->vVel.x += r->vAcc.x * dt;
  r->vVel.z += r->vAcc.z * dt;
  r->vPos.x += r->vVel.x * dt;
  r->vPos.z += r->vVel.z * dt;
  r->vAcc -= r->vVel * dt;
  if (f < kBurstStart) {
    // Equals 1 + 0.5 f, so the sprite has grown to 1.45 when the burst begins.
    r->fScale = (1.0f - f) + 1.5f * f;
    r->fAngle += dt * r->fSpin;
    EmitTrail(r);
  } else {
    // Growth now adds up frame by frame: over the last tenth of a 1 s flight it comes to about
    // 3.5.
    r->fScale += 35.0f * dt;
    // Falls from 1 at 0.9 of the flight to 0.3 at 0.97, where the last fade takes over and starts
    // from 1 again; at f = 0.95 it is 0.5.
    r->fAlpha = 1.0f - (f - kBurstStart) * 10.0f;
    // Set once per flight and cleared by RespawnRocket, so the showers are not repeated on each
    // remaining frame.
    if (!r->bBurst) {
      r->bBurst = 1;
      EmitBurst(r);
    }
  }
  // The flash of the burst gives way to a last quick fade.
  if (f >= kFadeStart) r->fAlpha = 1.0f - (f - kFadeStart) * 33.333332f;
  r->objRocket.bVisible = 1;
  r->objRocket.SetPosition(r->vPos.x, r->vPos.y, r->vPos.z);
  r->objRocket.SetScale(r->fScale);
  r->objRocket.SetAlpha(r->fAlpha);
  r->objRocket.SetAngle(r->fAngle);
}

void CEndGameSalut::EmitTrail(SSalutRocket* r) {
  // Spends the saved time in fixed steps, so the spark count does not hang on the frame rate: a
  // 0.1 s frame starting from zero emits three sparks and keeps 0.01 s.
  while (r->fTrailTime >= kTrailStep) {
    CParticleSystem* system =
        gParticleManager.GetSystem((kyrcore::Rand() & 1) ? PE_SALUTE_TRAIL_1 : PE_SALUTE_TRAIL_2);
    const float spin = (U() - 0.5f) * 20.0f;
    const float dz = U() - 0.5f;
    const float dx = U() - 0.5f;
    if (system) system->Emit(r->vPos + kyrmath::Vec3(dx, 0.0f, dz), -r->vVel, 0.0f, spin);
    // Paid even when no system was found, or the loop would never end.
    r->fTrailTime -= kTrailStep;
  }
}

void CEndGameSalut::EmitBurst(const SSalutRocket* r) {
  // Speeds run from 5 to 35 here and from 1 to 16 in the smaller shower below, whose sparks do not
  // spin.
  if (CParticleSystem* big = RandomBurstSystem()) EmitShower(big, r->vPos, kBigSparks, 5.0f, 30.0f, true);
  if (CParticleSystem* small = RandomBurstSystem()) EmitShower(small, r->vPos, kSmallSparks, 1.0f, 15.0f, false);
}

void CEndGameSalut::Update(float dt) {
  if (!bActive) return;
  if (MousePressed()) Finish();
  for (SSalutRocket& rocket : rockets) UpdateRocket(&rocket, dt);
}

// The player has seen enough: the salute's sounds fade and the music comes back.
void CEndGameSalut::Finish() {
  bActive = 0;
  kyrsound::CSound* fanfare = Sound(kSoundLevelEnd);
  if (IsPlaying(fanfare)) fanfare->Stop(0.5f);
  if (kyrsound::CSound* crackle = Sound(kSoundFeierverk)) crackle->Stop(2.0f);
  kyrsound::CSound* music = CurrentMusic();
  if (music && !IsPlaying(fanfare) && !IsPlaying(music)) music->PlayLoop(0, 0.5f);
}

void CEndGameSalut::Render() {
  objLight.Render();
  for (int i = PE_SALUTE_TRAIL_1; i <= PE_SALUTE_BURST_LAST; ++i) gParticleManager[i].Render();
  for (SSalutRocket& rocket : rockets) rocket.objRocket.Render();
  objVaruv.Render();
}

// The destructor calls this as well, so after an explicit Release it runs a second time.
void CEndGameSalut::Release() {
  objVaruv.Release();
  objLight.Release();
  for (SSalutRocket& rocket : rockets) rocket.objRocket.Release();
}
