#include "sound/Sound.h"

#include "sound/SoundSystem.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>

#include <SDL_mixer.h>

namespace kyrsound {

// The fade envelope of one sound. The mixer thread applies it to the sound's samples, so fades run
// on their own (no per-frame call needed), stop while the sound is paused, and leave the channel
// volume (own volume times group volume) free to change in the middle of a fade.
struct SFade {
  std::mutex lock;
  float gain = 1.0f;
  float target = 1.0f;
  float step = 0.0f;  // change of gain per sample frame
  int frequency = 44100;
  int channels = 2;

  void Reset(float to) {
    std::lock_guard<std::mutex> guard(lock);
    gain = target = to;
    step = 0.0f;
  }

  // Moves from the current gain to target over seconds (at once when seconds is not positive).
  void Ramp(float to, float seconds) {
    std::lock_guard<std::mutex> guard(lock);
    target = to;
    if (seconds > 0.0f) {
      step = std::fabs(to - gain) / (seconds * static_cast<float>(frequency));
    } else {
      gain = to;
      step = 0.0f;
    }
  }

  bool IsSilent() {
    std::lock_guard<std::mutex> guard(lock);
    return gain <= 0.0f && target <= 0.0f;
  }
};

namespace {

// Mixer effect: scales the channel's 16-bit samples by the envelope, frame by frame.
void ApplyFade(int, void* stream, int length, void* data) {
  SFade& fade = *static_cast<SFade*>(data);
  std::lock_guard<std::mutex> guard(fade.lock);
  if (fade.gain == fade.target && fade.gain >= 1.0f) return;
  auto* samples = static_cast<int16_t*>(stream);
  const int frames = length / static_cast<int>(sizeof(int16_t)) / fade.channels;
  for (int f = 0; f < frames; ++f) {
    if (fade.gain < fade.target) fade.gain = std::fmin(fade.target, fade.gain + fade.step);
    else if (fade.gain > fade.target)
      fade.gain = std::fmax(fade.target, fade.gain - fade.step);
    for (int c = 0; c < fade.channels; ++c, ++samples)
      *samples = static_cast<int16_t>(static_cast<float>(*samples) * fade.gain);
  }
}

}  // namespace

CSound::CSound(int music, int) : mMusic(music != 0), mFade(std::make_unique<SFade>()) {}

CSound::~CSound() { Release(); }

void CSound::Play(int, float fadeIn) { Start(0, fadeIn); }

void CSound::PlayLoop(int, float fadeIn) { Start(-1, fadeIn); }

void CSound::Start(int loops, float fadeIn) {
  if (!mSystem) return;
  mStopping = false;
  // The channel is idle before the envelope goes on, so the mixer never drops it as it starts.
  Mix_HaltChannel(mChannel);
  Mix_UnregisterAllEffects(mChannel);
  mFade->Reset(fadeIn > 0.0f ? 0.0f : 1.0f);
  mFade->Ramp(1.0f, fadeIn);
  Mix_RegisterEffect(mChannel, ApplyFade, nullptr, mFade.get());
  ApplyVolume();
  Mix_PlayChannel(mChannel, mChunk.get(), loops);
  if (mSystem->IsFrozen()) Mix_Pause(mChannel);
}

void CSound::Stop(float fadeSeconds) {
  if (!mSystem) return;
  mStopping = true;
  if (!(fadeSeconds > 0.0f) || !Mix_Playing(mChannel)) {
    Mix_HaltChannel(mChannel);
    return;
  }
  mFade->Ramp(0.0f, fadeSeconds);
  // The mixer ends the channel when the fade is over, even if nobody asks again.
  Mix_ExpireChannel(mChannel, static_cast<int>(std::ceil(fadeSeconds * 1000.0f)) + 1);
}

int CSound::IsState() const {
  if (!mSystem || mStopping) return 1;
  return Mix_Playing(mChannel) ? 0 : 1;
}

void CSound::SetVolume(float volume) {
  mVolume = volume > 0.0f ? std::fmin(volume, 1.0f) : 0.0f;
  ApplyVolume();
}

void CSound::ApplyVolume() {
  if (mSystem) Mix_Volume(mChannel, mSystem->MixerVolume(*this));
}

void CSound::Update() {
  if (mSystem && mStopping && mFade->IsSilent()) Mix_HaltChannel(mChannel);
}

void CSound::Release() {
  if (!mSystem) return;
  mSystem->Forget(*this);
  Detach();
}

void CSound::Attach(CSoundSystem& system, std::shared_ptr<Mix_Chunk> chunk, int channel) {
  mSystem = &system;
  mChunk = std::move(chunk);
  mChannel = channel;
  mStopping = false;
  mFade->frequency = system.mFrequency;
  mFade->channels = system.mOutputChannels;
  ApplyVolume();
}

void CSound::Detach() {
  // Halting removes the envelope effect under the mixer's lock, so it is never used after this.
  Mix_HaltChannel(mChannel);
  Mix_UnregisterAllEffects(mChannel);
  mSystem = nullptr;
  mChunk.reset();
  mChannel = -1;
}

}  // namespace kyrsound
