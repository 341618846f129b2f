#pragma once
// The play state that the level, the stations, the customers and the heroine share while a level runs:
// the level file's settings that several of them read (named after their elements) and the play flags.
// The level writes them on loading and during play; the lower floors only read them.
#include <cstdint>

// Level file settings.
extern float LevelSpeed;    // factor on the frame time of the stations and the rugs
extern float SpeedMelt;     // factor on the customers' heart-melt period
extern float FenSpeed;      // speed of the dryer minigame
extern int PricheskaCount;  // hairstyles of the comb minigame
extern bool PaketEnable;    // customers may wish a bag
extern bool Paket2;
extern bool Paket3;
extern bool Paket4;
// The finishing-touch probability chosen for this level from the two of the file.
extern float gFenRascheskaProb;

// Play flags.
extern uint8_t gSellerFree;    // the heroine takes new tasks (cleared while a minigame runs)
extern uint8_t gLevelEnded;    // the level is finished: every customer leaves paying, uncounted
extern uint8_t gMeltFrozen;    // hearts no longer melt
extern uint8_t gComboBonusOn;  // a talisman runs
extern uint8_t gSpeedWalkOn;
extern uint8_t gSkipMinigames;

// The stations' pace, reset at every level start; the combo talents change them while a talisman runs.
extern float gForsageFactor;    // work speed while the heroine helps at a station
extern float gWearFactor;       // wear per second of work
extern float gCleanTime;        // seconds of real time to clean litter off a station
extern uint8_t gRemontRunning;  // a station is being repaired
extern int gProcedureCount[6];  // pets served in this level, by procedure
