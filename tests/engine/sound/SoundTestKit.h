#pragma once
// Shared by the sound tests: Ogg tones made on the spot, a scratch start directory holding them, a
// meter on the mixer's final output, and a capture of the sound log.
#include "core/FileSystem.h"
#include "core/Log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

namespace soundtest {

namespace fs = std::filesystem;

// A mono sine tone of the given length and amplitude (0..1) as an Ogg Vorbis file.
inline std::string EncodeTone(float seconds, float amplitude, float hz = 440.0f) {
  constexpr int kRate = 22050;
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 1, kRate, 0.1f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::string out;
  ogg_page page;
  auto append = [&out](const ogg_page& p) {
    out.append(reinterpret_cast<const char*>(p.header), p.header_len);
    out.append(reinterpret_cast<const char*>(p.body), p.body_len);
  };
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  while (ogg_stream_flush(&stream, &page)) append(page);

  const int total = static_cast<int>(seconds * kRate);
  for (int done = 0;;) {
    const int count = std::min(1024, total - done);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, count);
      for (int i = 0; i < count; ++i)
        buffer[0][i] = amplitude * std::sin(2.0f * 3.14159265f * hz * (done + i) / kRate);
      done += count;
    }
    vorbis_analysis_wrote(&dsp, std::max(count, 0));
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) append(page);
      }
    }
    if (count <= 0) break;
  }
  while (ogg_stream_flush(&stream, &page)) append(page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

// The loudest sample the mixer has sent to the device since the last Reset.
class OutputMeter {
public:
  OutputMeter() { Mix_SetPostMix(&OutputMeter::Measure, this); }
  ~OutputMeter() { Mix_SetPostMix(nullptr, nullptr); }
  void Reset() {
    mPeak = 0;
    mSamples = 0;
  }
  int Peak() const { return mPeak; }

  // The peak over the next interval of playback. The interval is counted in sound mixed, not in time
  // slept, so that a busy machine (CTest runs many tests at once) cannot shorten it; it gives up
  // after a few seconds of no progress.
  int PeakOver(int milliseconds) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Reset();
    if (!Mix_QuerySpec(&frequency, &format, &channels)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
      return Peak();
    }
    const long needed = static_cast<long>(frequency) * channels * milliseconds / 1000;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (mSamples < needed && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return Peak();
  }
  // Lets the next interval of playback be mixed, counted as PeakOver counts it.
  void Skip(int milliseconds) { PeakOver(milliseconds); }

private:
  static void Measure(void* data, Uint8* stream, int length) {
    auto& meter = *static_cast<OutputMeter*>(data);
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    int peak = meter.mPeak;
    for (int i = 0; i < length / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
    meter.mPeak = peak;
    meter.mSamples += length / 2;
  }
  std::atomic<int> mPeak{0};
  std::atomic<long> mSamples{0};
};

// Waits until done() holds or the timeout passes; the result of the last check.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 2000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// A scratch start directory with a "Data/Sound" folder, and the sound log entries written meanwhile.
class SoundTest : public testing::Test {
protected:
  void SetUp() override {
    mSavedStart = kyrcore::GetStartDir();
    mRoot = fs::temp_directory_path() / ("kyrsound-" + std::to_string(::getpid()) + "-" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(mRoot / "Data" / "Sound");
    kyrcore::SetStartDir(mRoot.string());
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& entry) {
      if (entry.channel == kyrcore::LogChannel::Sound) mSoundLog.push_back(entry);
    });
  }
  void TearDown() override {
    kyrcore::SetLogCapture({});
    kyrcore::SetStartDir(mSavedStart);
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  void WriteSound(const std::string& relative, const std::string& bytes) {
    std::ofstream(mRoot / relative, std::ios::binary) << bytes;
  }

  int SoundErrors() const {
    return static_cast<int>(std::count_if(mSoundLog.begin(), mSoundLog.end(),
                                          [](const auto& e) { return e.level == kyrcore::LogLevel::Error; }));
  }

  std::vector<kyrcore::LogEntry> mSoundLog;
  fs::path mRoot;

private:
  std::string mSavedStart;
};

}  // namespace soundtest
