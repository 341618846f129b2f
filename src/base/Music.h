#pragma once
// The music tracks: 0 interface music, 1 game music, 2 bonus-level music, 3 the level-start jingle,
// 4 the main-menu jingle. A track whose file did not load stays null; every user tests for that.
namespace kyrsound {
class CSound;
}

constexpr int kMusicCount = 5;

extern kyrsound::CSound* gMusic[kMusicCount];

// The file of a track ("Music_Interface.ogg" ...).
const char* GetMusicFile(int track);
// Loads the five tracks through gSoundSys, stepping the loading screen after each; a track that does
// not load is logged ("Load Music <n>.") and left null. Returns true.
bool LoadMusic();
// Stops, deletes and nulls every track.
void ReleaseMusic();
