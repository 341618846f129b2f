/*
 * Holds SDL_mixer open for the process and gives each loaded CSound a channel and decoded samples.
 * A load runs from FindFile through GetChunk, which reuses samples already in memory or decoded
 * ahead before decoding anew, to TakeChannel. Init must succeed first; until then loads fail and
 * preloads do nothing. Worker threads touch only their own jobs, while the maps and lists have no
 * lock and so belong to one calling thread. Closing the mixer detaches every sound still loaded.
 */
#include "sound/SoundSystem.h"

#include "core/AheadWork.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "sound/OggDecoder.h"
#include "sound/Sound.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <future>
#include <strings.h>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

namespace kyrsound {
namespace {

constexpr int kFrequency = 44100;
// At 44100 Hz a buffer of 1024 frames lasts about 23 ms, which bounds how finely the mixer reacts
// to changes.
constexpr int kChunkFrames = 1024;
constexpr int kFirstChannels = 32;

// Only the last extension counts, in any case: "a.OGG" passes, "a.ogg.bak" does not.
bool IsOggFileName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot != std::string::npos && strcasecmp(name.c_str() + dot, ".ogg") == 0;
}

// SDL_mixer is one per process: only one system may hold it open.
bool gMixerTaken = false;

void SoundLog(kyrcore::LogLevel level, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));

void SoundLog(kyrcore::LogLevel level, int line, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  kyrcore::WriteLog(kyrcore::LogChannel::Sound, level, text, "Source\\SoundSystem", line);
}

}  // namespace

CSoundSystem::CSoundSystem() = default;

CSoundSystem::~CSoundSystem() { Release(); }

bool CSoundSystem::Init(int) {
  if (mOpen) return true;
  if (gMixerTaken) {
    SoundLog(kyrcore::LogLevel::Error, __LINE__, "Sound system: the mixer is already in use.");
    return false;
  }
  if (!mAudioStarted) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      SoundLog(kyrcore::LogLevel::Error, __LINE__, "No audio device (%s); the game runs silent.", SDL_GetError());
      return false;
    }
    mAudioStarted = true;
  }
  // Files are decoded by our own decoder, so the mixer needs none of its format libraries.
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
    SoundLog(kyrcore::LogLevel::Error, __LINE__, "Cannot open the mixer (%s); the game runs silent.",
             Mix_GetError());
    // SDL's audio stays started until Release: stopping it waits about 0.1 s for its device watcher,
    // which the start-up of a silent game should not.
    return false;
  }
  // The device may have opened with other values than those asked for, so the real ones are read
  // back; CSound::Attach hands them to the fade envelope.
  uint16_t format = 0;
  Mix_QuerySpec(&mFrequency, &format, &mOutputChannels);
  mAllocatedChannels = Mix_AllocateChannels(kFirstChannels);
  mUsedChannels = 0;
  // The mixer marks a paused channel with the tick count of the pause, so a pause in SDL's very first
  // millisecond would not take: let that millisecond pass before anything can be frozen.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  mOpen = true;
  gMixerTaken = true;
  SoundLog(kyrcore::LogLevel::Info, __LINE__, "Sound system open: %d Hz, %d channels, driver %s.", mFrequency,
           mOutputChannels, SDL_GetCurrentAudioDriver());
  return true;
}

void CSoundSystem::AddPath(const char* gamePath) {
  if (gamePath && *gamePath) mPaths.emplace_back(gamePath);
}

// Folders are tried in the order they were added, so the earliest one holding the file wins; the
// name as given comes last. An empty result means not found.
std::string CSoundSystem::FindFile(const char* file) const {
  for (const std::string& folder : mPaths) {
    std::string gamePath = folder + "\\" + file;
    if (kyrcore::FileExists(gamePath.c_str())) return gamePath;
  }
  if (kyrcore::FileExists(file)) return file;
  return {};
}

int CSoundSystem::LoadSound(const char* file, CSound& sound, int) {
  // Comes before every check, so a failed load leaves the sound unloaded. It also takes the sound
  // off mSounds and returns its old channel, so a reload cannot list it twice.
  sound.Release();
  if (!mOpen) return 0;
  if (!file || !*file) {
    SoundLog(kyrcore::LogLevel::Error, __LINE__, "Load sound: no file name.");
    return 0;
  }
  const std::string gamePath = FindFile(file);
  if (gamePath.empty()) {
    SoundLog(kyrcore::LogLevel::Error, __LINE__, "Sound file not found: %s.", file);
    return 0;
  }
  std::shared_ptr<Mix_Chunk> chunk = GetChunk(gamePath);
  if (!chunk) return 0;
  sound.Attach(*this, std::move(chunk), TakeChannel());
  // The list holds plain pointers; CSound's destructor removes its own through Release and Forget.
  mSounds.push_back(&sound);
  return 1;
}

// Runs on worker threads as well, so it works from its arguments alone and leaves logging to the
// caller.
std::shared_ptr<Mix_Chunk> CSoundSystem::Decode(const std::string& gamePath, SOutputFormat output,
                                                std::string& error) {
  std::string data;
  if (!kyrcore::ReadWholeFile(gamePath.c_str(), data)) {
    error = "cannot be read";
    return nullptr;
  }
  return DecodeOgg(data, output, error);
}

// A file PreloadFolders decodes ahead: whoever takes it first (a worker, or a load asking for it)
// decodes it.
struct CSoundSystem::SAhead {
  std::string GamePath;
  std::uintmax_t Size = 0;
  SOutputFormat Output;
  std::atomic<bool> Taken{false};
  std::promise<std::shared_ptr<Mix_Chunk>> Promise;
  // Must stay declared after Promise, from which it is initialised.
  std::shared_future<std::shared_ptr<Mix_Chunk>> Result = Promise.get_future().share();

  void Run() {
    std::string error;
    // The exchange lets exactly one caller through, so the promise is set once. A failed decode
    // sets null, and the reason is dropped here.
    if (!Taken.exchange(true)) Promise.set_value(Decode(GamePath, Output, error));
  }
};

void CSoundSystem::PreloadFolders() {
  if (!mOpen) return;
  std::vector<std::shared_ptr<SAhead>> jobs;
  for (kyrcore::SAheadFile& found : kyrcore::ListAheadFiles(mPaths, IsOggFileName)) {
    std::string path = kyrcore::ResolvePath(found.GamePath.c_str());
    // Looking up an unknown path adds an empty entry to mChunks, which counts as expired.
    if (!mChunks[path].expired() || mPreloaded.count(path) || mAhead.count(path)) continue;
    auto job = std::make_shared<SAhead>();
    job->GamePath = std::move(found.GamePath);
    job->Size = found.Size;
    job->Output = OutputFormat();
    // The map and the workers share the job, so either may let go of it first.
    mAhead[path] = job;
    jobs.push_back(std::move(job));
  }
  kyrcore::StartAheadWorkers(std::move(jobs), kyrcore::AheadWorkerCount(), mWorkers);
}

// Marking a job taken leaves its promise unset if no one had started it. That is harmless only
// because the job leaves mAhead as well, so GetChunk cannot wait on it. The threads stay in
// mWorkers to be joined later.
void CSoundSystem::DropFoldersAhead() {
  // A worker still decoding one lets it go when it has done.
  for (auto& ahead : mAhead) ahead.second->Taken = true;
  mAhead.clear();
}

void CSoundSystem::StopWorkers() {
  // The jobs not started are taken here, so each worker stops after the file in hand.
  for (auto& ahead : mAhead) ahead.second->Taken = true;
  for (std::thread& worker : mWorkers) worker.join();
  mWorkers.clear();
  mAhead.clear();
}

// Returns only when all the files have been tried. A file that cannot be found or decoded is
// passed over silently; a later load reports it.
void CSoundSystem::Preload(const std::vector<std::string>& files) {
  if (!mOpen) return;
  struct SJob {
    std::string GamePath;
    std::string Path;
    std::shared_ptr<Mix_Chunk> Chunk;
  };
  std::vector<SJob> jobs;
  for (const std::string& file : files) {
    std::string gamePath = FindFile(file.c_str());
    if (gamePath.empty()) continue;
    std::string path = kyrcore::ResolvePath(gamePath.c_str());
    const bool known = !mChunks[path].expired() || mPreloaded.count(path) != 0 || mAhead.count(path) != 0 ||
                       std::any_of(jobs.begin(), jobs.end(), [&](const SJob& job) { return job.Path == path; });
    if (!known) jobs.push_back({std::move(gamePath), std::move(path), nullptr});
  }
  const SOutputFormat output = OutputFormat();
  // Each index is handed out once, so every thread writes only its own jobs' Chunk and the list
  // needs no lock.
  std::atomic<std::size_t> next{0};
  auto work = [&jobs, &next, output] {
    std::string error;
    for (std::size_t i = next++; i < jobs.size(); i = next++)
      jobs[i].Chunk = Decode(jobs[i].GamePath, output, error);
  };
  std::vector<std::thread> threads;
  // Counting starts at 1 because the calling thread works too: with 3 jobs and a worker count of
  // 4, two threads are started.
  for (std::size_t i = 1; i < std::min<std::size_t>(kyrcore::AheadWorkerCount(), jobs.size()); ++i)
    threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  for (SJob& job : jobs)
    if (job.Chunk) mPreloaded[job.Path] = std::move(job.Chunk);
}

std::shared_ptr<Mix_Chunk> CSoundSystem::GetChunk(const std::string& gamePath) {
  // Keyed by the file on disk, so that two spellings of one file share it.
  const std::string path = kyrcore::ResolvePath(gamePath.c_str());
  // mChunks holds weak references, so samples are shared while some sound uses them and freed with
  // the last one.
  if (std::shared_ptr<Mix_Chunk> shared = mChunks[path].lock()) return shared;
  std::shared_ptr<Mix_Chunk> shared;
  auto preloaded = mPreloaded.find(path);
  auto ahead = mAhead.find(path);
  if (preloaded != mPreloaded.end()) {
    // The strong reference moves out to the caller, so from here on the samples live only as long
    // as their sounds.
    shared = std::move(preloaded->second);
    mPreloaded.erase(preloaded);
  } else if (ahead != mAhead.end()) {
    std::shared_ptr<SAhead> job = std::move(ahead->second);
    mAhead.erase(ahead);
    job->Run();  // decodes here unless a worker has it
    // Waits for a worker in the middle of this file. A null result falls through to a second
    // decode below, which obtains the reason for the log.
    shared = job->Result.get();
  }
  if (!shared) {
    std::string error;
    shared = Decode(gamePath, OutputFormat(), error);
    if (!shared) {
      SoundLog(kyrcore::LogLevel::Error, __LINE__, "Cannot decode %s: %s.", path.c_str(), error.c_str());
      return nullptr;
    }
  }
  mChunks[path] = shared;
  return shared;
}

// Returned channels are reused first, the latest one before the others. With all 32 in use and
// none returned, the next call doubles the mixer's channels to 64 and gives out number 32.
int CSoundSystem::TakeChannel() {
  if (!mFreeChannels.empty()) {
    int channel = mFreeChannels.back();
    mFreeChannels.pop_back();
    return channel;
  }
  if (mUsedChannels == mAllocatedChannels) mAllocatedChannels = Mix_AllocateChannels(mAllocatedChannels * 2);
  return mUsedChannels++;
}

// Has to run before CSound::Detach, which resets the sound's channel to -1.
void CSoundSystem::Forget(CSound& sound) {
  mSounds.erase(std::remove(mSounds.begin(), mSounds.end(), &sound), mSounds.end());
  mFreeChannels.push_back(sound.mChannel);
}

int CSoundSystem::MixerVolume(const CSound& sound) const {
  const float group = mGroupVolume[sound.IsMusic() ? kGroupMusic : kGroupEffects];
  // Adding 0.5 rounds to the nearest step: 0.7 times a group volume of 0.5 times 128 is 44.8 and
  // gives 45, not 44.
  return static_cast<int>(sound.GetVolume() * group * MIX_MAX_VOLUME + 0.5f);
}

void CSoundSystem::SetVolume(int group, float volume) {
  if (group != kGroupEffects && group != kGroupMusic) {
    SoundLog(kyrcore::LogLevel::Warning, __LINE__, "Unknown volume group %d.", group);
    return;
  }
  // Written so that NaN, like a negative volume, becomes 0.
  mGroupVolume[group] = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
  for (CSound* sound : mSounds)
    if ((sound->IsMusic() ? kGroupMusic : kGroupEffects) == group) sound->ApplyVolume();
}

float CSoundSystem::GetVolume(int group) const {
  return group == kGroupMusic ? mGroupVolume[kGroupMusic] : mGroupVolume[kGroupEffects];
}

void CSoundSystem::Frozen() {
  if (!mOpen || mFrozen) return;
  // Pauses the channels playing now; a sound started while frozen is paused by CSound::Start,
  // which asks IsFrozen.
  Mix_Pause(-1);
  mFrozen = true;
}

void CSoundSystem::UnFrozen() {
  if (!mFrozen) return;
  Mix_Resume(-1);
  mFrozen = false;
}

void CSoundSystem::Release() {
  if (mOpen) CloseMixer();
  // Also needed when the mixer never opened, since a failed Init can leave SDL's audio started.
  if (mAudioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mAudioStarted = false;
}

void CSoundSystem::CloseMixer() {
  // Detach is used rather than Release, which would erase from mSounds during this loop. A
  // detached sound has no system, so its later calls do nothing.
  for (CSound* sound : mSounds) sound->Detach();
  mSounds.clear();
  mFreeChannels.clear();
  mChunks.clear();
  mPreloaded.clear();
  // Waits for each worker's file in hand and drops the remaining jobs, so that their chunks are
  // let go before the mixer closes.
  StopWorkers();
  Mix_CloseAudio();
  mOpen = false;
  mFrozen = false;
  gMixerTaken = false;
  SoundLog(kyrcore::LogLevel::Info, __LINE__, "Sound system released.");
}

}  // namespace kyrsound
