/*
 * Connects the game to the engine: it fills the global system pointers, sets up a camera looking
 * straight down, and loads the cursor, sounds and music. Init takes the systems from the core
 * before anything uses them, and Start reads the volumes again before play. Each frame then
 * updates and draws the cursor under the camera's matrices. Release frees what was loaded and
 * writes the volumes back to the settings.
 */
#include "core/Game.h"

#include "core/Core.h"
#include "core/IniFile.h"
#include "core/LoadProgress.h"
#include "core/Log.h"
#include "core/Music.h"
#include "core/Rand.h"
#include "core/Sounds.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "game/MouseCursor.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "sound/SoundSystem.h"

#include <algorithm>
#include <ctime>

kyrcore::CCore* gCore = nullptr;
kyrcore::CWindowSystem* gWindowSys = nullptr;
kyrcore::CInputSystem* gInputSys = nullptr;
kyrcore::CRenderSystem* gRenderSys = nullptr;
kyrsound::CSoundSystem* gSoundSys = nullptr;
kyrgame::CCamera gCamera;
// Owned by CGame: InitCursor creates it and Release deletes it. The system pointers above are
// borrowed from the core.
kyrgame::CMouseCursor* gMouseCursor = nullptr;
float gSoundVolume = 0.75f;
float gMusicVolume = 0.5f;

namespace {

constexpr const char* kSource = "Source\\Game";
constexpr float kWorldWidth = 40.0f;
constexpr float kWorldHeight = 30.0f;
constexpr uint32_t kAmbient = 0xFFC8C8C8u;

void LogError(const char* text, int line) {
  kyrcore::InitError("%s", text);
  kyrcore::ErrorAddFileAndLine(kSource, line);
  kyrcore::AddDebugError();
}

void StepLoading() {
  if (gLoadProgress) gLoadProgress->Step(0, 0);
}

void ForgetSystems() {
  gCore = nullptr;
  gWindowSys = nullptr;
  gInputSys = nullptr;
  gRenderSys = nullptr;
  gSoundSys = nullptr;
}

}  // namespace

CGame::CGame() {
  ForgetSystems();
  gMouseCursor = nullptr;
  ClearSounds();
}

// Only forgets the borrowed pointers; the cursor, sounds and music are freed by Release.
CGame::~CGame() { ForgetSystems(); }

bool CGame::Init(kyrcore::CCore* core) {
  gCore = core;
  if (!gCore) {
    LogError("Null core.", __LINE__);
    return false;
  }
  gWindowSys = gCore->GetWindow();
  gInputSys = gCore->GetInput();
  gRenderSys = gCore->GetRender();
  gSoundSys = gCore->GetSound();

  // Uses gRenderSys without a test, so the pointers must be fetched first and the core must have a
  // render system.
  SetUpCamera();
  kyrcore::SRand(static_cast<unsigned int>(std::time(nullptr)));
  gRenderSys->SetTransform(kyrcore::TS_WORLD, kyrmath::Mat4::Identity());
  gRenderSys->SetRenderState(kyrcore::RS_AMBIENT, kAmbient);
  ApplyVolumes();
  // A cursor that fails to load stops the start-up before any sound or music is loaded.
  if (!InitCursor()) return false;
  StepLoading();
  LoadSounds();
  StepLoading();
  LoadMusic();
  return true;
}

void CGame::SetUpCamera() {
  gCamera.SetProjectionType(kyrgame::CCamera::kOrthographic);
  // Only the width follows the screen shape: a factor of 1.25 shows 50 units across, and the
  // height stays 30.
  gCamera.SetFovX(kWorldWidth * gRenderSys->GetWideKoef());
  gCamera.SetFovY(kWorldHeight);
  gCamera.SetFarDist(100.0f);
  gCamera.SetNearDist(0.1f);
  // World x and z lie on the screen and y is depth. From a height of 50, the near and far
  // distances cover y from 49.9 down to -50.
  gCamera.SetPosition(kyrmath::Vec3(0.0f, 50.0f, 0.0f));
  gCamera.SetDirection(kyrmath::Vec3(0.0f, -1.0f, 0.0f), kyrmath::Vec3(0.0f, 0.0f, 1.0f));
  // Comes after all the setters and before the matrices are read.
  gCamera.Update(0.0f, nullptr);
  gRenderSys->Set2DOrthoInfo(kWorldWidth, kWorldHeight);
  gRenderSys->SetTransform(kyrcore::TS_VIEW, gCamera.GetViewMatrix());
  gRenderSys->SetTransform(kyrcore::TS_PROJECTION, gCamera.GetProjMatrix());
}

bool CGame::InitCursor() {
  kyrgame::CMouseCursorParam param;
  param.RenderSeting = "MT_MOUSE_CURSOR";
  for (int i = 0; i < kyrgame::kCursorImageCount; ++i) {
    // File numbers start at 1: image 0 is Cursor_01.tga.
    param.Images[i].File.Format("Cursor_%02d.tga", i + 1);
    param.Images[i].LoadOption = 5;
  }
  param.HotSpotX = 0;
  param.HotSpotY = 0;
  param.SourceWidth = 128;
  param.SourceHeight = 128;
  param.Width = 128;
  param.Height = 128;
  param.ScaleWidth = 1;
  param.ScaleHeight = 1;
  param.StartImage = 0;
  gMouseCursor = new kyrgame::CMouseCursor(gCore);
  if (FAILED(gMouseCursor->Init(param))) {
    LogError("Init mouse cursor.", __LINE__);
    return false;
  }
  return true;
}

void CGame::ApplyVolumes() {
  CIniFile ini;
  // Values outside 0 to 1 are cut, so 2.5 becomes 1. The globals are set even without a sound
  // system, and Release saves them.
  gSoundVolume = std::clamp(ini.GetFloat("Game", "SoundVolume", 0.75f), 0.0f, 1.0f);
  gMusicVolume = std::clamp(ini.GetFloat("Game", "MusikVolume", 0.5f), 0.0f, 1.0f);
  if (!gSoundSys) return;
  gSoundSys->SetVolume(kyrsound::kGroupEffects, gSoundVolume);
  gSoundSys->SetVolume(kyrsound::kGroupMusic, gMusicVolume);
}

bool CGame::Start() {
  kyrcore::SRand(static_cast<unsigned int>(std::time(nullptr)));
  if (gMouseCursor) gMouseCursor->SetVisible(true);
  // Reads the settings again, so a volume changed only in the globals since Init is lost.
  ApplyVolumes();
  return true;
}

bool CGame::Update(float dt) {
  // A negative step skips the frame but keeps the main loop going.
  if (dt < 0.0f) return true;
  if (gMouseCursor) gMouseCursor->Update();
  return true;
}

bool CGame::Render() {
  if (gRenderSys) {
    // Set again each frame, so a transform changed in between does not last.
    gRenderSys->SetTransform(kyrcore::TS_VIEW, gCamera.GetViewMatrix());
    gRenderSys->SetTransform(kyrcore::TS_PROJECTION, gCamera.GetProjMatrix());
  }
  if (gMouseCursor) gMouseCursor->Render();
  return true;
}

bool CGame::Release() {
  ReleaseSounds();
  delete gMouseCursor;
  // Update and Render test this pointer, so it must not keep the deleted address.
  gMouseCursor = nullptr;
  ReleaseMusic();
  CIniFile ini;
  // The keys must stay spelled as in ApplyVolumes, or the saved volumes would not be found again.
  ini.WriteFloat("Game", "SoundVolume", gSoundVolume);
  ini.WriteFloat("Game", "MusikVolume", gMusicVolume);
  return true;
}
