#include "sound/OggDecoder.h"

#include "engine/sound/SoundTestKit.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>

using kyrsound::DecodeOgg;
using kyrsound::SOutputFormat;

namespace {

// What malloc may add to a block beyond the size asked for: up to a page for a block of its own mapping.
constexpr std::size_t kMallocSlack = 4096;

// The tone's first channel as decoded: how many frames, its loudest sample and its rising zero
// crossings (a sine's crossings count its cycles), and whether every channel carries the same samples.
struct STone {
  long Frames = 0;
  int Peak = 0;
  int Cycles = 0;
  bool ChannelsAlike = true;
};

STone Measure(const Mix_Chunk& chunk, int channels) {
  const auto* samples = reinterpret_cast<const std::int16_t*>(chunk.abuf);
  STone tone;
  tone.Frames = static_cast<long>(chunk.alen) / (2 * channels);
  for (long frame = 0; frame < tone.Frames; ++frame) {
    const int sample = samples[frame * channels];
    tone.Peak = std::max(tone.Peak, std::abs(sample));
    if (frame > 0 && samples[(frame - 1) * channels] < 0 && sample >= 0) ++tone.Cycles;
    for (int c = 1; c < channels; ++c) tone.ChannelsAlike &= samples[frame * channels + c] == sample;
  }
  return tone;
}

// The files are mono at 22050 Hz; the device may ask for another rate and for stereo.
TEST(OggDecoder, AToneKeepsItsLengthLoudnessAndPitchInEveryOutputFormat) {
  constexpr float kSeconds = 0.5f, kAmplitude = 0.5f, kHz = 440.0f;
  const std::string file = soundtest::EncodeTone(kSeconds, kAmplitude, kHz);
  for (const SOutputFormat output : {SOutputFormat{44100, 2}, SOutputFormat{22050, 1}, SOutputFormat{48000, 2}}) {
    SCOPED_TRACE(std::to_string(output.Frequency) + " Hz, " + std::to_string(output.Channels) + " channels");
    std::string error;
    const std::shared_ptr<Mix_Chunk> chunk = DecodeOgg(file, output, error);
    ASSERT_TRUE(chunk) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(chunk->volume, MIX_MAX_VOLUME);
    // The sound holds no more memory than its samples take (the conversion's room is given back).
    EXPECT_LE(malloc_usable_size(chunk->abuf), chunk->alen + kMallocSlack);
    const STone tone = Measure(*chunk, output.Channels);
    EXPECT_NEAR(tone.Frames, kSeconds * output.Frequency, 0.02 * output.Frequency);
    EXPECT_NEAR(tone.Peak, kAmplitude * 32767, 0.1 * kAmplitude * 32767);
    EXPECT_NEAR(tone.Cycles, kHz * kSeconds, 3);
    EXPECT_TRUE(tone.ChannelsAlike);
  }
}

TEST(OggDecoder, WhatIsNoWholeVorbisStreamIsRefusedWithItsReason) {
  const std::string good = soundtest::EncodeTone(0.3f, 0.5f);
  const struct {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {good.substr(0, good.size() / 2), "not a complete Ogg file"},
      {"", "not a complete Ogg file"},
      {std::string("OggS\0\x04", 6) + std::string(20, '\0') + "\x01\x10" + std::string(16, '\x33'),
       "not an Ogg Vorbis stream"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodeOgg(c.bytes, {44100, 2}, error));
    EXPECT_EQ(error, c.reason);
  }
}

}  // namespace
