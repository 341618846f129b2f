/*
 * Gives the game's shared globals their storage and start values. The pointers start null and the
 * state numbers at 0, which is kStateMainMenu, while the volumes, track numbers and language start
 * at working defaults.
 */
#include "base/GameGlobals.h"

#include "game/Camera.h"
#include "game/GameLight.h"

kyrcore::CCore* gCore = nullptr;
kyrcore::CWindowSystem* gWindowSys = nullptr;
kyrcore::CInputSystem* gInputSys = nullptr;
kyrcore::CRenderSystem* gRenderSys = nullptr;
kyrsound::CSoundSystem* gSoundSys = nullptr;

kyrgame::CCamera gCamera;
kyrgame::CGameLight* gLight = nullptr;
kyrgame::CMouseCursor* gMouseCursor = nullptr;
kyrmath::Vec3 gMouseWorld(0.0f, 0.0f, 0.0f);

int gCurrentState = 0;
int gRequestedState = 0;
int gPreviousState = 0;
int gPendingState = 0;
int gOptionsReturnState = 0;
uint8_t gReInitToOptions = 0;
uint8_t gDeveloperMode = 0;

float gSoundVolume = 0.75f;
float gMusicVolume = 0.5f;
// Equal to gRequestedMusic at the start, so no track change is pending.
int gMusicIndex = 4;
int gRequestedMusic = 4;
float gLevelStartTime = 0.0f;
float gMainMenuTime = 0.0f;

FILE* gSaveFile = nullptr;

char gIniName[260] = "";
kyrcore::SDevInitParams gVideo;
int gVideoRequest = 0;
std::vector<kyrcore::SDisplayModeI> gDisplayModes;
MString gLanguage = "ENG";
