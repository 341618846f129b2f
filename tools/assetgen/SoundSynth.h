#pragma once
// Synthesises the placeholder sounds: tones, bell chimes, noise bursts, pitch sweeps and short music
// loops. The sound's seed (a hash of its file name) picks the timbre and pattern, so sounds differ even
// when their manifest lines look alike; the same seed always gives the same samples.
#include "assetgen/AssetPlan.h"

#include <random>
#include <vector>

namespace assetgen {

class CSoundSynth {
public:
  static constexpr int kSampleRate = 22050;

  // Mono samples in -1..1, exactly seconds * kSampleRate of them.
  std::vector<float> Render(const SoundPlan& sound);

private:
  void Tone(const SoundPlan& sound, std::vector<float>& out);
  void Chime(const SoundPlan& sound, std::vector<float>& out);
  void NoiseBurst(const SoundPlan& sound, std::vector<float>& out);
  void Sweep(const SoundPlan& sound, std::vector<float>& out);
  void Music(const SoundPlan& sound, std::vector<float>& out);
  double Noise();       // -1..1
  int Pick(int count);  // 0..count-1

  // Each synthesiser draws from its own generator, so sounds can be made on several threads at once.
  std::minstd_rand mRandom;
};

}  // namespace assetgen
