#include "assetgen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = CSoundSynth::kSampleRate;

// Attack and release ramps keep every sound free of clicks at its ends.
double Envelope(double t, double length, double attack, double release) {
  if (t < 0.0 || t >= length) return 0.0;
  double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
  double fall = release > 0.0 ? std::min(1.0, (length - t) / release) : 1.0;
  return rise * fall;
}

// A voice with a few harmonics; `timbre` 0..2 picks pure, hollow (odd) or bright (even and odd).
double Voice(double phase, int timbre) {
  double s = std::sin(phase);
  if (timbre == 1) return 0.8 * s + 0.25 * std::sin(3 * phase) + 0.1 * std::sin(5 * phase);
  if (timbre == 2) return 0.75 * s + 0.3 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase);
  return s;
}

double Bell(double t, double pitch) {
  static const double kRatios[] = {1.0, 2.76, 5.40, 8.93};
  static const double kLevels[] = {1.0, 0.45, 0.22, 0.1};
  double sum = 0.0;
  for (int i = 0; i < 4; ++i) {
    sum += kLevels[i] * std::exp(-t * (3.0 + 4.0 * i)) * std::sin(2 * kPi * pitch * kRatios[i] * t);
  }
  return sum * std::min(1.0, t / 0.003);
}

// Scale degrees of the major pentatonic, in semitones.
constexpr int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16};

}  // namespace

double CSoundSynth::Noise() {
  return static_cast<double>(mRandom() - mRandom.min()) / (mRandom.max() - mRandom.min()) * 2.0 - 1.0;
}

int CSoundSynth::Pick(int count) { return static_cast<int>(mRandom() % static_cast<unsigned>(count)); }

std::vector<float> CSoundSynth::Render(const SoundPlan& sound) {
  std::vector<float> out(static_cast<size_t>(sound.seconds * kSampleRate), 0.0f);
  mRandom.seed(sound.seed);
  if (sound.kind == "chime") Chime(sound, out);
  else if (sound.kind == "noise")
    NoiseBurst(sound, out);
  else if (sound.kind == "sweep")
    Sweep(sound, out);
  else if (sound.kind == "music")
    Music(sound, out);
  else
    Tone(sound, out);
  float peak = 0.0f;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  if (peak > 0.0f) {
    float gain = static_cast<float>(sound.volume) / peak;
    for (float& s : out) s *= gain;
  }
  return out;
}

void CSoundSynth::Tone(const SoundPlan& sound, std::vector<float>& out) {
  int timbre = static_cast<int>(sound.seed % 3);
  // Some tones wobble a little, so two tones at one pitch still tell apart.
  double vibrato = (sound.seed >> 4) % 2 ? 0.0 : 0.01;
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = i / kRate;
    phase += 2 * kPi * sound.pitch * (1.0 + vibrato * std::sin(2 * kPi * 6.0 * t)) / kRate;
    out[i] = static_cast<float>(Voice(phase, timbre) * Envelope(t, sound.seconds, 0.005, sound.seconds * 0.3));
  }
}

void CSoundSynth::Chime(const SoundPlan& sound, std::vector<float>& out) {
  // Up to three strikes, rising, falling or repeated, from the seed.
  int strikes = 1 + static_cast<int>(sound.seed % 3);
  int direction = static_cast<int>((sound.seed >> 3) % 3) - 1;
  for (int k = 0; k < strikes; ++k) {
    double start = sound.seconds * 0.18 * k;
    double pitch = sound.pitch * std::pow(2.0, direction * kPentatonic[2 * k] / 12.0);
    for (size_t i = static_cast<size_t>(start * kRate); i < out.size(); ++i) {
      double t = i / kRate;
      out[i] += static_cast<float>(Bell(t - start, pitch) * Envelope(t, sound.seconds, 0.0, 0.05));
    }
  }
}

void CSoundSynth::NoiseBurst(const SoundPlan& sound, std::vector<float>& out) {
  // Low-passed white noise; the pitch sets the cut-off, the seed a burst or a swell.
  double cutoff = std::min(0.99, 2 * kPi * sound.pitch * 4.0 / kRate);
  bool swell = (sound.seed >> 2) % 2 == 1;
  double level = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = i / kRate;
    level += cutoff * (Noise() - level);
    double shape = swell ? std::sin(kPi * t / sound.seconds) : std::exp(-6.0 * t / sound.seconds);
    out[i] = static_cast<float>(level * shape * Envelope(t, sound.seconds, 0.002, 0.02));
  }
}

void CSoundSynth::Sweep(const SoundPlan& sound, std::vector<float>& out) {
  static const double kTargets[] = {2.0, 0.5, 3.0, 0.66};
  double target = kTargets[sound.seed % 4];
  int timbre = static_cast<int>((sound.seed >> 2) % 3);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = i / kRate;
    double frequency = sound.pitch * std::pow(target, t / sound.seconds);
    phase += 2 * kPi * frequency / kRate;
    out[i] = static_cast<float>(Voice(phase, timbre) * Envelope(t, sound.seconds, 0.01, sound.seconds * 0.2));
  }
}

void CSoundSynth::Music(const SoundPlan& sound, std::vector<float>& out) {
  // Whole bars of four beats fill the length exactly, so the loop closes on a bar line.
  double bpm = 84.0 + (sound.seed % 5) * 12.0;
  int bars = std::max(1, static_cast<int>(std::lround(sound.seconds * bpm / 240.0)));
  double beat = sound.seconds / (bars * 4);
  double step = beat / 2;  // the melody moves in eighths
  int timbre = static_cast<int>((sound.seed >> 3) % 3);
  int degree = 0;
  for (int n = 0; n < bars * 8; ++n) {
    // A random walk on the scale, back to the root on every bar's first note.
    degree = (n % 8 == 0) ? 0 : std::clamp(degree + Pick(5) - 2, 0, 7);
    bool rest = n % 8 != 0 && Pick(5) == 0;
    double melody = sound.pitch * std::pow(2.0, kPentatonic[degree] / 12.0);
    double bass = sound.pitch / 2 * ((n / 4) % 2 ? 1.5 : 1.0);
    size_t first = static_cast<size_t>(n * step * kRate);
    size_t last = std::min(out.size(), static_cast<size_t>((n + 1) * step * kRate));
    for (size_t i = first; i < last; ++i) {
      double t = (i - first) / kRate;
      double note = rest ? 0.0 : 0.5 * Voice(2 * kPi * melody * t, timbre) * Envelope(t, step, 0.01, step * 0.6);
      double t4 = std::fmod(i / kRate, beat * 2);
      double low = 0.35 * std::sin(2 * kPi * bass * t4) * Envelope(t4, beat * 2, 0.01, beat);
      double hat = (n % 2 == 1 && t < 0.03) ? 0.08 * Noise() * (1.0 - t / 0.03) : 0.0;
      out[i] += static_cast<float>(note + low + hat);
    }
  }
}

}  // namespace assetgen
