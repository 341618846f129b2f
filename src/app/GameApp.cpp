/*
 * Brings the core's subsystems up in order of dependency, runs the game frame by frame and takes
 * everything down again. Init must come first, because it fills the system pointers that the rest
 * uses; InitGame then loads the game, and Run starts it and stays in the loop until the end. Each
 * pass updates the game and then either rebuilds the display or draws, never both. The chosen
 * video mode, the mode list and the pending video request are shared through globals, so the game
 * can ask for a new display without calling the shell. False means failure throughout, except that
 * the game's quit state also stops the loop that way and is told apart afterwards.
 */
#include "app/GameApp.h"

#include "base/AppPaths.h"
#include "core/Core.h"
#include "core/FileSystem.h"
#include "app/Game.h"
#include "base/GameStates.h"
#include "base/IniFile.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "app/Logo.h"
#include "core/Status.h"
#include "core/WindowSystem.h"
#include "game/InterfaceKoef.h"
#include "scene/LoadProgress.h"
#include "sound/SoundSystem.h"

#include <cstdio>

#include <SDL.h>

// The window procedure is a free function and reaches the application only through this pointer.
// While it is null, a destroy message gets just the default handling.
CGameApp* gApp = nullptr;

namespace {

constexpr const char* kSource = "Source\\GameApp";
constexpr const char* kTitle = "Quorvale";
constexpr const char* kTitleRussian = "Кворвейл";
// The launcher entry's icon, which the window shows too.
constexpr const char* kIconFile = "Data\\Textures\\quorvale.png";
constexpr int kFallbackWidth = 800;
constexpr int kFallbackHeight = 600;
// Managed memory pool and the vertex formats of the two info buffers (position + normal, one UV set).
constexpr int kPoolManaged = 1;
constexpr uint32_t kFormatPositionNormal = 0x12;
constexpr uint32_t kFormatTex1 = 0x100;
// How long an inactive window waits for a message before polling again.
constexpr int kInactiveWaitMs = 100;

// The quit state ends the main loop the way a failure does; this tells the two apart.
bool Quitting() { return gCurrentState == kStateQuit; }

// The line is passed in because __LINE__ must expand at the call; expanded here, every report
// would name the same line.
void LogInfo(const char* text, int line) { kyrcore::Report(kSource, line, text, kyrcore::LogLevel::Info); }

void LogError(const char* text, int line) { kyrcore::Report(kSource, line, text); }

void LogWarning(const char* text, int line) { kyrcore::Report(kSource, line, text, kyrcore::LogLevel::Warning); }

// Accepts only arrays of exactly 260 characters, so sizeof gives the whole buffer. Longer text is
// cut to 259 characters and still terminated.
void CopyText(char (&out)[260], const char* text) { std::snprintf(out, sizeof out, "%s", text); }

// One resource font: its textures (one, or the "_L" and "_E" pair) and the report of a failure.
struct SResourceFont {
  const char* name;
  bool pair;
  const char* error;
};

const SResourceFont kFonts[] = {
    {"Font_tutorial", false, "No add Font_tutorial."},
    {"Font_interface2", true, "No add Font_interface2."},
    {"font_price", false, "No add font_price."},
    {"Font_ico", true, "No add Font_ico."},
    {"Font_zagolovok", true, "No add Font_zagolovok."},
    {"Font_Button_A", true, "No add Font_Button."},
    {"Font_Button", true, "No add Font_Button."},
    {"Font_interface", true, "No add Font_interface."},
    {"Font_time_small2", true, "No add Font_time_small2."},
    {"Font_time_small", true, "No add Font_time_small."},
    {"Font_time_big", true, "No add Font_time_big."},
    {"Font_combo", true, "No add Font_combo."},
};

}  // namespace

// The release runs first, and the message then goes on to the default handling whether or not
// anything was released.
long WindowProc(void* hwnd, unsigned int message, unsigned long wParam, long lParam) {
  if (message == kyrcore::WM_DESTROY && gApp) gApp->ReleaseNoWindow();
  return kyrcore::DefWindowProc(hwnd, message, wParam, lParam);
}

CGameApp::CGameApp() {
  LogInfo("GameApp Constructor", __LINE__);
  mGame = std::make_unique<CGame>();
  LogInfo("New Game Ok.", __LINE__);
  mCore = std::make_unique<kyrcore::CCore>();
  LogInfo("New Core Ok.", __LINE__);
}

// Users go before what they use: the game and the loading screen were given the core, so both are
// gone before it is destroyed. The system pointers came from the core and are only cleared here,
// never deleted.
CGameApp::~CGameApp() {
  LogInfo("App Release Beg.", __LINE__);
  mGame.reset();
  LogInfo("Game Release OK.", __LINE__);
  if (mInputSys) mInputSys->UnAcquire();
  delete gLoadProgress;
  gLoadProgress = nullptr;
  LogInfo("LoadProgress Release OK.", __LINE__);
  mWindowSys = nullptr;
  mInputSys = nullptr;
  mRenderSys = nullptr;
  mSoundSys = nullptr;
  mCore.reset();
  LogInfo("GameCore Release OK.", __LINE__);
}

// The order matters: the window needs the chosen mode, and render and input need the window's
// handle. The loading screen and the logo come last because they work through those systems. Any
// failure but that of sound or logo ends start-up.
bool CGameApp::Init(const char* iniName) {
  LogInfo("Init. Beg", __LINE__);
  CopyText(gStartDir, kyrcore::GetStartDir().c_str());
  mWindowSys = mCore->GetWindow();
  mInputSys = mCore->GetInput();
  mRenderSys = mCore->GetRender();
  mSoundSys = mCore->GetSound();
  CopyText(gIniName, iniName ? iniName : "");

  ReadVideoSettings();
  if (!ChooseDisplayMode()) return false;
  if (!InitWindow() || !InitRender() || !InitInput()) return false;
  // The result is dropped on purpose, since the game can run silent.
  InitSound();
  LogInfo("Init all global. OK.", __LINE__);

  gLoadProgress = new CLoadProgress;
  if (!gLoadProgress->Init(mCore.get())) {
    LogError("Init load progress", __LINE__);
    return false;
  }
  LogInfo("Init Load Progress. OK.", __LINE__);

  ShowLogo();
  LogInfo("Init. OK.", __LINE__);
  // Drops any request raised during start-up, so that the first pass does not rebuild a display
  // that has just been made.
  gVideoRequest = 0;
  return true;
}

// The third argument stands in for a missing entry, so an empty file gives 1024 x 768 at 85, full
// screen and not wide. Version and Format are fixed here and cannot be set from the file.
void CGameApp::ReadVideoSettings() {
  LogInfo("Read info for ini. Beg", __LINE__);
  CIniFile ini;
  gVideo.Antialias = ini.GetInt("Video", "Antialising", 0);
  gVideo.FullScreen = ini.GetFlag("Video", "FullScreen", 1);
  gVideo.Height = ini.GetInt("Video", "Height", 768);
  gVideo.Width = ini.GetInt("Video", "Width", 1024);
  gVideo.RefreshRate = ini.GetInt("Video", "RefreshRate", 85);
  gVideo.Wide = ini.GetFlag("Video", "Wide", 0);
  gVideo.Version = 1;
  gVideo.Format = 22;
  LogInfo("Read info for ini. OK.", __LINE__);
}

bool CGameApp::ChooseDisplayMode() {
  kyrcore::SFindModeParams query;
  if (FAILED(mRenderSys->FindMode(query, gDisplayModes))) {
    LogError("Find mode.", __LINE__);
    return false;
  }
  LogInfo("FindMode. OK.", __LINE__);
  return SelectDisplayMode();
}

// Tries the configured size, then 800 x 600. The fallback is written to the settings file only
// once it is known to exist, so the next start finds it directly. If it is missing too, start-up
// fails with gVideo left at the fallback size.
bool CGameApp::SelectDisplayMode() {
  if (!FindBestMode()) {
    kyrcore::InitError("Find best mode %d x %d", gVideo.Width, gVideo.Height);
    kyrcore::ErrorAddFileAndLine(kSource, __LINE__);
    kyrcore::AddDebugError();
    gVideo.Width = kFallbackWidth;
    gVideo.Height = kFallbackHeight;
    if (!FindBestMode()) {
      LogError("Find best mode 800 x 600", __LINE__);
      return false;
    }
    CIniFile ini;
    ini.WriteInt("Video", "Height", kFallbackHeight);
    ini.WriteInt("Video", "Width", kFallbackWidth);
  }
  LogInfo("FindBestMode. OK.", __LINE__);
  return true;
}

bool CGameApp::FindBestMode() { return FindBestMode(gVideo, gDisplayModes); }

// Looks for an exact size, not the nearest one, and takes the first match. On success it stores
// the mode's index in the list, so the index holds only for that same list; on failure video is
// unchanged.
bool CGameApp::FindBestMode(kyrcore::SDevInitParams& video, const std::vector<kyrcore::SDisplayModeI>& modes) {
  for (std::size_t i = 0; i < modes.size(); ++i) {
    const kyrcore::SDisplayModeI& mode = modes[i];
    // Modes without refresh rates are passed over, which also keeps back() below from being called
    // on an empty list.
    if (mode.Width != video.Width || mode.Height != video.Height || mode.RefreshRates.empty()) continue;
    video.modeIndex = static_cast<int32_t>(i);
    bool listed = false;
    for (int rate : mode.RefreshRates) listed = listed || rate == video.RefreshRate;
    // An unlisted rate gives way to the last one listed: asking for 85 where the mode offers 60
    // and 75 sets 75.
    if (!listed) video.RefreshRate = mode.RefreshRates.back();
    return true;
  }
  return false;
}

bool CGameApp::InitWindow() {
  const char* title = gLanguage == "RUS" ? kTitleRussian : kTitle;
  mWindowSys->SetMultisample(gVideo.Antialias);
  if (FAILED(mWindowSys->Init(title, title, 101, gVideo.Width, gVideo.Height, gVideo.FullScreen, &WindowProc))) {
    LogError("Init window.", __LINE__);
    return false;
  }
  // A window without its icon still plays.
  if (!mWindowSys->SetIcon(kIconFile)) LogWarning("Window icon.", __LINE__);
  // The game draws its own cursor.
  SDL_ShowCursor(SDL_DISABLE);
  LogInfo("Init window [OK].", __LINE__);
  return true;
}

// Needs the window's handle and the mode index already set. Folders are registered before the
// matching preload starts, and the first hard failure ends start-up.
bool CGameApp::InitRender() {
  if (FAILED(mRenderSys->Init(mWindowSys->GetHWnd(), gVideo))) {
    LogError("Init render.", __LINE__);
    return false;
  }
  if (FAILED(mRenderSys->LoadSetingsFromXml("BaseSetings.xml", 1))) {
    LogError("Init render setings.", __LINE__);
    return false;
  }
  for (const char* folder : {"Data\\Models", "Data\\Models\\Game", "Data\\Models\\Interface"})
    mRenderSys->AddModelPath(folder);
  // The salon's models are parsed while the rest of start-up and the logos go on.
  mRenderSys->PreloadModels();
  for (const char* folder : {"Data\\Textures\\Cursors", "Data\\Textures\\Game", "Data\\Textures\\Interface",
                             "Data\\Textures\\Particle"})
    mRenderSys->AddTexturePath(folder);
  // And their pictures are decoded.
  mRenderSys->PreloadTextures();
  kyrgame::CalculateInterfaceKoef(mCore.get());
  if (!AddFonts()) return false;
  mRenderSys->AddInfoBuffer(0, kFormatPositionNormal, kPoolManaged, 240000);
  mRenderSys->AddInfoBuffer(0, kFormatTex1, kPoolManaged, 80000);
  LogInfo("Init render [OK].", __LINE__);
  return true;
}

bool CGameApp::AddFonts() {
  for (const SResourceFont& font : kFonts) {
    MString folder = MString("Data\\Font\\") + font.name;
    MString description = folder + ".xml";
    // A paired font such as Font_combo loads Font_combo_L.tga and Font_combo_E.tga with
    // Font_combo.xml; a single one such as font_price loads font_price.tga with font_price.xml.
    // The first font that fails stops the loading, and with it start-up.
    long result = font.pair ? mRenderSys->AddResourceFont((folder + "_L.tga").c_str(),
                                                          (folder + "_E.tga").c_str(), description.c_str())
                            : mRenderSys->AddResourceFont((folder + ".tga").c_str(), description.c_str());
    if (FAILED(result)) {
      LogError(font.error, __LINE__);
      return false;
    }
  }
  return true;
}

bool CGameApp::InitInput() {
  if (FAILED(mInputSys->Init(mWindowSys->GetHWnd()))) {
    LogError("Init input.", __LINE__);
    return false;
  }
  if (FAILED(mInputSys->Acquire())) {
    LogError("Acquire input.", __LINE__);
    return false;
  }
  LogInfo("Init input [OK].", __LINE__);
  return true;
}

bool CGameApp::InitSound() {
  LogInfo("if(!mSoundSys->Init())", __LINE__);
  // This call reports success as a truth value, unlike the window, render and input calls, which
  // are tested with FAILED.
  if (!mSoundSys->Init(3)) {
    // The sound system has logged, once, why the game runs silent; it goes on without sound.
    return false;
  }
  LogInfo("mSoundSys->AddPath(Data\\Sound);", __LINE__);
  mSoundSys->AddPath("Data\\Sound");
  // The effects are decoded while the logos and the game's loading go on.
  mSoundSys->PreloadFolders();
  LogInfo("Init sound [OK].", __LINE__);
  return true;
}

// Runs a small loop of its own, because the main loop has not started yet. A logo that cannot be
// loaded is skipped without failing start-up.
void CGameApp::ShowLogo() {
  mLogo = std::make_unique<CLogo>();
  if (!mLogo->Init("Data\\Textures\\Logo", mRenderSys, mInputSys)) {
    mLogo.reset();
    return;
  }
  // The slideshow runs on its own: window messages wait for the main loop, which acts on a quit at
  // once; a quit asked for meanwhile only ends the slideshow, as a click skips it.
  mTimer.ZeroTimer();
  mInputSys->Update();
  // An update with no elapsed time comes before the first draw and decides whether there is
  // anything to show at all.
  bool showing = mLogo->Update(0.0f);
  while (showing && !mWindowSys->IsQuitPending()) {
    const double frameStart = mTimer.Now();
    mLogo->Render();
    mPacer.RestOfFrame(mTimer, frameStart);
    mInputSys->Update();
    showing = mLogo->Update(static_cast<float>(mTimer.GetElapsedTime()));
  }
  mLogo.reset();
}

// Makes a new game if ReleaseNoWindow has destroyed the old one.
bool CGameApp::InitGame() {
  if (mInputSys) mInputSys->Update();
  if (!mGame) mGame = std::make_unique<CGame>();
  if (!mGame->Init(mCore.get())) {
    LogError("Init game.", __LINE__);
    return false;
  }
  LogInfo("Game init [OK].", __LINE__);
  // Loading can take long; restarting the timer keeps that time out of the first frame's step.
  mTimer.ZeroTimer();
  return true;
}

bool CGameApp::Run() {
  if (mGame && !mGame->Start()) {
    LogError("Start game.", __LINE__);
    return false;
  }
  LogInfo("Start game [OK].", __LINE__);
  // The game runs: from here on its reports go to the log alone.
  kyrcore::EchoErrorsTo(nullptr);
  return Loop();
}

// Returns true for a normal end and false for a failure. Any message other than quit, inactive or
// run-frame just leads to the next poll.
bool CGameApp::Loop() {
  for (;;) {
    int message = mWindowSys->PeekMessageWindow();
    if (message == kyrcore::kWindowQuit) {
      mTimer.ZeroTimer();
      return true;
    }
    if (message == kyrcore::kWindowInactive) {
      // An inactive window holds the sound and waits instead of spinning; the next pass that runs
      // lets the sound go on.
      if (mSoundSys) mSoundSys->Frozen();
      kyrcore::CWindowSystem::WaitMessage(kInactiveWaitMs);
    } else if (message == kyrcore::kWindowRunFrame && !RunPass()) {
      // A pass stops for two reasons: in the quit state this yields true, a normal end, and after
      // an error it yields false.
      return Quitting();
    }
  }
}

// Input is read before the update so that the game acts on this frame's state. The video request
// is tested after the update, so one raised there is served in the same pass, which then draws
// nothing.
bool CGameApp::RunPass() {
  if (mSoundSys) mSoundSys->UnFrozen();
  float dt = mPacer.BeginPass(mTimer);
  if (mInputSys) mInputSys->Update();
  if (mGame && !mGame->Update(dt)) {
    if (!Quitting()) LogError("Update game.", __LINE__);
    return false;
  }
  if (gVideoRequest != 0) return ServeVideoRequest();
  CFramePacer::CountDrawnFrame();
  return Render();
}

// gVideo must already hold the wanted mode, since nothing here selects one. The renderer lets go
// of its resources before the window changes and comes back last, once the window has its new
// form. Any failure ends the main loop.
bool CGameApp::ServeVideoRequest() {
  // Cleared first, so that one request is served once, whatever the outcome.
  gVideoRequest = 0;
  if (FAILED(mRenderSys->ReleaseAndSave())) {
    LogError("mRenderSys Release and Save.", __LINE__);
    return false;
  }
  mRenderSys->UpdateWideKoef();
  if (FAILED(mWindowSys->ReInit(gVideo.Width, gVideo.Height, gVideo.FullScreen))) {
    LogError("mWindowSys ReInit.", __LINE__);
    return false;
  }
  // The handle is asked for again after the window's ReInit, so that input and render attach to
  // the one it has now.
  if (FAILED(mInputSys->ReInit(mWindowSys->GetHWnd()))) {
    LogError("mInputSys ReInit.", __LINE__);
    return false;
  }
  if (FAILED(mRenderSys->ReInit(mWindowSys->GetHWnd(), gVideo))) {
    LogError("mRenderSys ReInit.", __LINE__);
    return false;
  }
  // The interface scale is worked out again because the size may have changed.
  kyrgame::CalculateInterfaceKoef(mCore.get());
  return true;
}

// Since the game makes a requested screen current at the end of its own Render, a skipped frame
// also puts off that change.
bool CGameApp::Render() {
  // A lost device or a frame that cannot begin is skipped; the loop goes on.
  if (!mRenderSys || FAILED(mRenderSys->TestCooperativeLevel())) return true;
  mRenderSys->Clear();
  if (FAILED(mRenderSys->Begin())) return true;
  if (mGame && !mGame->Render()) {
    LogError("Render game.", __LINE__);
    return false;
  }
  mRenderSys->End();
  // Runs once, after the first frame has been completed, so that the clean-up does not delay the
  // first picture.
  if (!mFirstFrameLogged) {
    LogInfo(kFirstFrameText, __LINE__);
    if (mGame) mGame->SettleAfterFirstFrame();
  }
  mFirstFrameLogged = true;
  return true;
}

// Releases the game's contents but keeps the object, which the destructor destroys later.
void CGameApp::ReleaseGame() {
  if (!mGame) return;
  LogInfo("Game Release Beg.", __LINE__);
  if (!mGame->Release()) LogError("Delete game.", __LINE__);
  LogInfo("Game Release OK.", __LINE__);
}

// Does the full release when the window is destroyed from outside. Each pointer is cleared after
// its release, so the destructor and later calls find nothing left to release twice; the core
// itself stays until the destructor.
void CGameApp::ReleaseNoWindow() {
  LogInfo("Release No Window Beg.", __LINE__);
  // Goes on only when the window system reports the window as deleted; other destroy messages
  // leave everything running.
  if (!mWindowSys || !mWindowSys->IsDelete()) return;
  if (mGame) {
    if (!mGame->Release()) LogError("Delete game.", __LINE__);
    mGame.reset();
    LogInfo("Game Release OK.", __LINE__);
  }
  if (mInputSys) mInputSys->UnAcquire();
  delete gLoadProgress;
  gLoadProgress = nullptr;
  LogInfo("LoadProgress Release OK.", __LINE__);
  if (mInputSys) {
    mInputSys->Release();
    mInputSys = nullptr;
    LogInfo("InputSys Release OK.", __LINE__);
  }
  if (mRenderSys) {
    mRenderSys->Release();
    mRenderSys = nullptr;
    LogInfo("RenderSys Release OK.", __LINE__);
  }
  if (mSoundSys) {
    mSoundSys->Release();
    mSoundSys = nullptr;
    LogInfo("SoundSys Release OK.", __LINE__);
  }
  // The window goes last because input and render were both set up on its handle.
  mWindowSys->DestroyWnd();
  LogInfo("WindowSys Release OK.", __LINE__);
}
