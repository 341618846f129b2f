#pragma once
// Shared state of the game: the engine's systems, the scene camera and light, the cursor, the screen
// state machine's globals, the volumes and the music sequencing. CGame sets them up at start-up and
// clears them at the end; the screens, the level and the scene read them every frame.
#include "core/MString.h"
#include "math/KyrMath.h"
#include "render/RenderSystem.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace kyrcore {
class CCore;
class CWindowSystem;
class CInputSystem;
class CRenderSystem;
}  // namespace kyrcore
namespace kyrsound {
class CSoundSystem;
}
namespace kyrgame {
class CCamera;
class CGameLight;
class CMouseCursor;
}  // namespace kyrgame

// The engine core and its systems; they belong to the core.
extern kyrcore::CCore* gCore;
extern kyrcore::CWindowSystem* gWindowSys;
extern kyrcore::CInputSystem* gInputSys;
extern kyrcore::CRenderSystem* gRenderSys;
extern kyrsound::CSoundSystem* gSoundSys;

// The scene camera: it looks down on the 40 x 30 interface world.
extern kyrgame::CCamera gCamera;
// The directional light of the scene.
extern kyrgame::CGameLight* gLight;
extern kyrgame::CMouseCursor* gMouseCursor;
// The mouse position in the 40 x 30 interface world (x and z; y is not used). The game works it out
// once per frame; forms hand its address to their 3D buttons and pick their click meshes with it.
extern kyrmath::Vec3 gMouseWorld;

// The screen state machine (base/GameStates.h names the states).
// The state shown; it changes only at the end of CGame::Render.
extern int gCurrentState;
// The state wanted; any part of the game writes it to ask for a screen.
extern int gRequestedState;
// The state before the last accepted change: the screen drawn under the overlays
// kStateTrophyNew and kStateResultMinigame.
extern int gPreviousState;
// The state to switch to once the screen fade has covered the screen.
extern int gPendingState;
// The state the options screen returns to (set by the main menu and the pause menu).
extern int gOptionsReturnState;
// After kStateReInit go to the options (kStateOptions) instead of the countdown (kStateOptionsWarning).
extern uint8_t gReInitToOptions;
// Developer mode: typed in the main menu; enables the debugging keys.
extern uint8_t gDeveloperMode;

// Sound and music volume, 0 to 1.
extern float gSoundVolume;
extern float gMusicVolume;
// The music track playing (an index of gMusic) and the one to switch to at the end of the update.
extern int gMusicIndex;
extern int gRequestedMusic;
// Seconds since the level-start jingle began.
extern float gLevelStartTime;
// Seconds the main-menu jingle has been the current track.
extern float gMainMenuTime;

// The save file being written while the game shuts down.
extern FILE* gSaveFile;

// The shell's video settings, display modes and language, read by the options and credits screens.
// The settings file name handed to CGameApp::Init ("game.ini").
extern char gIniName[260];
extern kyrcore::SDevInitParams gVideo;
// Pending display change: 0 none, 1 device re-initialisation.
extern int gVideoRequest;
extern std::vector<kyrcore::SDisplayModeI> gDisplayModes;
// Language code of the build: "ENG"; it picks the credits' texts, and "RUS" the Russian window title.
extern MString gLanguage;
