/*
 * Gives the shared play state its storage and start values; LevelSpeed and SpeedMelt start at 1,
 * which leaves the times they multiply unchanged.
 */
#include "base/PlayGlobals.h"

float LevelSpeed = 1.0f;
float SpeedMelt = 1.0f;
float FenSpeed = 1.0f;
int PricheskaCount = 4;
bool PaketEnable = true;
bool Paket2 = true;
bool Paket3 = true;
bool Paket4 = false;
float gFenRascheskaProb = 0.3f;

uint8_t gSellerFree = 1;
uint8_t gLevelEnded = 0;
uint8_t gMeltFrozen = 0;
uint8_t gComboBonusOn = 0;
uint8_t gSpeedWalkOn = 0;
uint8_t gSkipMinigames = 0;

float gForsageFactor = 1.45f;
float gWearFactor = 1.0f;
float gCleanTime = 3.0f;
uint8_t gRemontRunning = 0;
int gProcedureCount[6] = {};
