#pragma once
// CSoundSystem: the game's audio device and sound loader on SDL_mixer. It opens the device, finds
// sound files in the registered folders, decodes them (sharing one decoded copy per file), gives
// every loaded CSound a mixer channel of its own, keeps the effect and music group volumes and
// pauses or resumes everything at once. When Init fails the system stays silent: every call, and
// every call on its sounds, is then safe and does nothing.
#include "sound/OggDecoder.h"

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace kyrsound {

class CSound;

// Volume groups: a sound made as music belongs to kGroupMusic, every other to kGroupEffects.
constexpr int kGroupEffects = 0;
constexpr int kGroupMusic = 1;

class CSoundSystem {
public:
  CSoundSystem();
  ~CSoundSystem();
  CSoundSystem(const CSoundSystem&) = delete;
  CSoundSystem& operator=(const CSoundSystem&) = delete;

  // Opens the audio device; false leaves the system silent. The argument is the game's start-up
  // mode and does not change how the device is opened.
  bool Init(int mode);
  bool IsOpen() const { return mOpen; }

  // A folder searched for sound files, as a game path ("Data\Sound"); folders are searched in the
  // order they were added, then the file name is tried as a game path of its own.
  void AddPath(const char* gamePath);

  // Loads an Ogg Vorbis file into sound (dropping whatever it held). 1 on success; 0 when the system
  // is silent or the file is missing, damaged or not Ogg Vorbis (then the sound log says why). The
  // flag is the game's load flag: every sound is decoded in full whatever its value.
  int LoadSound(const char* file, CSound& sound, int flag);
  // Decodes the files (names as LoadSound takes them) on worker threads, so that their LoadSound calls
  // then find them ready. A file that is missing or does not decode is left for LoadSound to report.
  void Preload(const std::vector<std::string>& files);
  // Starts decoding every Ogg file of the registered folders on worker threads and returns; a
  // LoadSound of one of them waits only for that file.
  void PreloadFolders();
  // Lets go of what PreloadFolders decoded that no LoadSound has taken yet, and of what it has not
  // decoded yet: a later LoadSound decodes its file then. What Preload decoded is kept.
  void DropFoldersAhead();

  // Group volume 0..1 (clamped), applied to every sound of the group now and to those loaded later.
  void SetVolume(int group, float volume);
  float GetVolume(int group) const;

  // Pause and resume every sound. Repeated calls change nothing, so both may be called every frame.
  void Frozen();
  void UnFrozen();
  bool IsFrozen() const { return mFrozen; }

  // Stops and unloads every sound and closes the device; the system is silent afterwards.
  void Release();

private:
  friend class CSound;

  // The game path of file in the registered folders, empty when it is nowhere.
  std::string FindFile(const char* file) const;
  std::shared_ptr<Mix_Chunk> GetChunk(const std::string& gamePath);
  // The decoded file, or null with the reason in error; logs nothing, so that worker threads may call it.
  static std::shared_ptr<Mix_Chunk> Decode(const std::string& gamePath, SOutputFormat output, std::string& error);
  SOutputFormat OutputFormat() const { return {mFrequency, mOutputChannels}; }
  // Forgets every sound and closes the mixer (Release without stopping SDL's audio).
  void CloseMixer();
  // Stops PreloadFolders' workers after the file in hand and waits for them.
  void StopWorkers();
  int TakeChannel();
  void Forget(CSound& sound);
  int MixerVolume(const CSound& sound) const;

  bool mOpen = false;
  // SDL's audio was started by Init; it stays up after a failed mixer until Release.
  bool mAudioStarted = false;
  bool mFrozen = false;
  int mFrequency = 0;
  int mOutputChannels = 0;
  int mAllocatedChannels = 0;
  int mUsedChannels = 0;
  float mGroupVolume[2] = {1.0f, 1.0f};
  std::vector<std::string> mPaths;
  std::vector<CSound*> mSounds;
  std::vector<int> mFreeChannels;
  // Decoded files by resolved path; a chunk lives while a sound holds it.
  std::map<std::string, std::weak_ptr<Mix_Chunk>> mChunks;
  // Decoded ahead by Preload and held until a sound takes them.
  std::map<std::string, std::shared_ptr<Mix_Chunk>> mPreloaded;
  // Being decoded by PreloadFolders' workers, until a sound takes them; joined before the device closes.
  struct SAhead;
  std::map<std::string, std::shared_ptr<SAhead>> mAhead;
  std::vector<std::thread> mWorkers;
};

}  // namespace kyrsound
