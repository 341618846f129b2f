/*
 * Holds the single definitions and start values of shared game state; the pointers start null and
 * the state numbers at 0, with no logic here.
 */
#include "core/GameGlobals.h"

#include "game/GameLight.h"
#include "scene/SimpleObject.h"

kyrgame::CGameLight* gLight = nullptr;
CSimpleObject gFrame;
kyrmath::Vec3 gMouseWorld(0.0f, 0.0f, 0.0f);

int gCurrentState = 0;
int gRequestedState = 0;
int gPreviousState = 0;
int gPendingState = 0;
int gOptionsReturnState = 0;
uint8_t gReInitToOptions = 0;
uint8_t gDeveloperMode = 0;

int gMusicIndex = 4;
int gRequestedMusic = 4;
float gLevelStartTime = 0.0f;
float gMainMenuTime = 0.0f;

FILE* gSaveFile = nullptr;
