#pragma once
// The table of the game's effect sounds, loaded once at start-up and addressed by a fixed index by
// every station, prop, character and screen. A null entry is a sound that is not available; callers
// test for it before playing. Two entries made from one file are separate sounds that play and stop
// on their own.
#include "base/SoundIds.h"
#include "core/MString.h"

namespace kyrsound {
class CSound;
}

extern kyrsound::CSound* gSounds[kSoundCount];

// The file name of entry index without ".ogg", and the load flag it is loaded with.
MString GetSoundName(int index);
int GetSoundLoadFlag(int index);

// Sets every entry to null.
void ClearSounds();
// Loads every entry through gSoundSys from "<name>.ogg" (decoded ahead on worker threads, with the
// music tracks), stepping the loading screen after each one;
// an entry whose file does not load is logged and stays null. Returns true.
bool LoadSounds();
// Stops, with the given fade, every playing sound except the pick-up, put-down and window sounds.
void StopAllSounds(float fadeSeconds);
// Plays the sound once from its start, so that a sound still ringing rings again; nothing when unloaded.
void ReplaySound(int index);
// Deletes every loaded sound and nulls its entry.
void ReleaseSounds();
