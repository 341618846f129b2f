#pragma once
// CGameApp: the application object. It reads the video settings, picks the display mode, starts the
// window, render, input and sound systems of the engine core, registers the model and texture folders
// and the fonts, shows the loading screen and the logo slideshow, hands control to the game, runs the
// paced main loop, serves display-change requests between frames and shuts everything down in order.
// One instance exists, held by gApp.
#include "app/FramePacer.h"
#include "base/GameGlobals.h"
#include "core/MString.h"
#include "core/Timer.h"
#include "render/RenderSystem.h"

#include <memory>
#include <vector>

namespace kyrcore {
class CCore;
class CWindowSystem;
class CInputSystem;
}  // namespace kyrcore

namespace kyrsound {
class CSoundSystem;
}

class CGame;
class CLogo;

class CGameApp {
public:
  CGameApp();
  ~CGameApp();
  CGameApp(const CGameApp&) = delete;
  CGameApp& operator=(const CGameApp&) = delete;

  // The whole start-up up to the end of the logo; false ends the program.
  bool Init(const char* iniName);
  bool InitWindow();
  bool InitRender();
  bool InitInput();
  bool InitSound();
  bool InitGame();

  // Chooses the display mode for the size in gVideo from gDisplayModes.
  bool FindBestMode();
  // The same on given records: the first entry of the right size that lists refresh rates; the mode
  // index becomes its position, and a refresh rate it does not list becomes its last one.
  static bool FindBestMode(kyrcore::SDevInitParams& video, const std::vector<kyrcore::SDisplayModeI>& modes);
  // FindBestMode, falling back to 800 x 600 (written to the settings file) when the size is not offered.
  bool SelectDisplayMode();

  // Starts the game and runs the main loop until it ends; false when either failed.
  bool Run();
  // The main loop, until the window closes, the player quits or a pass fails; false for the failure.
  bool Loop();
  // One pass of the main loop, after the window poll said "run a frame": pacing, input, the game's
  // update, then a drawn frame or a served display request. False ends the loop. Tests drive it.
  bool RunPass();
  // Draws one frame; false ends the main loop.
  bool Render();

  void ReleaseGame();
  // The release done when the window is destroyed (from WindowProc).
  void ReleaseNoWindow();

  kyrcore::CCore* GetCore() const { return mCore.get(); }
  CGame* GetGame() const { return mGame.get(); }
  // Tests drive the loop's clock and sleep.
  kyrcore::CTimer& GetTimer() { return mTimer; }
  CFramePacer& GetPacer() { return mPacer; }

private:
  void ReadVideoSettings();
  bool ChooseDisplayMode();
  bool AddFonts();
  void ShowLogo();
  // Serves gVideoRequest 1: re-initialises the device, the window and the input; false ends the loop.
  bool ServeVideoRequest();

  std::unique_ptr<kyrcore::CCore> mCore;
  kyrcore::CWindowSystem* mWindowSys = nullptr;
  kyrcore::CInputSystem* mInputSys = nullptr;
  kyrcore::CRenderSystem* mRenderSys = nullptr;
  kyrsound::CSoundSystem* mSoundSys = nullptr;
  kyrcore::CTimer mTimer;
  std::unique_ptr<CGame> mGame;
  std::unique_ptr<CLogo> mLogo;
  CFramePacer mPacer;
  // The log tells when the first picture of the game is on screen, once.
  bool mFirstFrameLogged = false;
};

// The log's line once the game's first picture after start-up is on screen.
inline constexpr const char* kFirstFrameText = "First frame shown.";

// The window procedure handed to the window system: the window's destruction releases the game.
long WindowProc(void* hwnd, unsigned int message, unsigned long wParam, long lParam);

extern CGameApp* gApp;
