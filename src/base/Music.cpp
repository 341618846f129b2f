#include "base/Music.h"

#include "base/GameGlobals.h"
#include "base/Services.h"
#include "core/Log.h"
#include "sound/Sound.h"
#include "sound/SoundSystem.h"

#include <memory>

kyrsound::CSound* gMusic[kMusicCount];

namespace {
const char* const kMusicFiles[kMusicCount] = {"Music_Interface.ogg", "Music_Game.ogg", "Music_Bonus_Level.ogg",
                                              "Level_Start.ogg", "Main_menu_zveri.ogg"};
// The main-menu jingle is made as an effect; the other tracks as music.
constexpr int kJingleTrack = 4;
}  // namespace

const char* GetMusicFile(int track) { return track >= 0 && track < kMusicCount ? kMusicFiles[track] : ""; }

bool LoadMusic() {
  // Without an audio device the game runs silent: the shell said so once, the loads are skipped.
  const bool silent = !gSoundSys || !gSoundSys->IsOpen();
  for (int track = 0; track < kMusicCount; ++track) {
    auto sound = std::make_unique<kyrsound::CSound>(track == kJingleTrack ? 0 : 1, 0);
    if (silent) {
      // nothing to load
    } else if (gSoundSys->LoadSound(kMusicFiles[track], *sound, 1) != 0) {
      gMusic[track] = sound.release();
    } else {
      kyrcore::InitError("Load Music %d.", track);
      kyrcore::ErrorAddFileAndLine("Source\\Game", __LINE__);
      kyrcore::AddDebugError();
    }
    if (ILoadingService* loading = LoadingService()) loading->Step(0, 0);
  }
  return true;
}

void ReleaseMusic() {
  for (kyrsound::CSound*& track : gMusic) {
    if (!track) continue;
    track->Stop(0.0f);
    delete track;
    track = nullptr;
  }
}
