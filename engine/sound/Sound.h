#pragma once
// CSound: one playable sound, a music track or an effect. Once loaded by CSoundSystem::LoadSound it
// owns a mixer channel, so any number of sounds play, loop and fade at the same time, each one on
// its own; two sounds loaded from one file are still independent. A sound that is not loaded (or
// whose system is silent) accepts every call and reports that it is not playing.
#include <memory>

struct Mix_Chunk;

namespace kyrsound {

class CSoundSystem;
struct SFade;

class CSound {
public:
  // music: non-zero for a music track (music volume group), 0 for an effect. The flag is kept for
  // the game's calls and changes nothing.
  CSound(int music, int flag);
  ~CSound();
  CSound(const CSound&) = delete;
  CSound& operator=(const CSound&) = delete;

  // Both start the sound from its beginning (the int is the game's play mode and changes nothing),
  // fading in over fadeIn seconds (0: full volume at once). Play plays it once; PlayLoop repeats it.
  void Play(int mode, float fadeIn);
  void PlayLoop(int mode, float fadeIn);
  // Fades out over fadeSeconds (0: stops at once). The sound counts as stopped from this call on.
  void Stop(float fadeSeconds);
  // 0 while playing (paused by CSoundSystem::Frozen included); 1 when stopped or not loaded.
  int IsState() const;

  // The sound's own volume 0..1 (clamped); it is multiplied by its group's volume.
  void SetVolume(float volume);
  float GetVolume() const { return mVolume; }

  // Book-keeping after a play or stop: frees the channel of a finished fade-out at once.
  void Update();
  // Stops and unloads the sound; it may be loaded again.
  void Release();

  bool IsLoaded() const { return mSystem != nullptr; }
  bool IsMusic() const { return mMusic; }
  // The game's priority for the sound. Every sound has a channel of its own, so no sound ever takes
  // another's place; the value is kept for the callers that set it.
  void SetPrioritet(int priority) { mPrioritet = priority; }
  int GetPrioritet() const { return mPrioritet; }

private:
  friend class CSoundSystem;

  void Attach(CSoundSystem& system, std::shared_ptr<Mix_Chunk> chunk, int channel);
  void Detach();
  void Start(int loops, float fadeIn);
  void ApplyVolume();

  bool mMusic;
  float mVolume = 1.0f;
  int mPrioritet = 0;
  bool mStopping = false;
  CSoundSystem* mSystem = nullptr;
  std::shared_ptr<Mix_Chunk> mChunk;
  int mChannel = -1;
  std::unique_ptr<SFade> mFade;
};

}  // namespace kyrsound
