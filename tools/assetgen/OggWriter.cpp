/*
 * Encodes mono float samples to an Ogg Vorbis file through a chain of libvorbis and libogg states.
 * Write sets up the encoder, sends the three header packets, then feeds the samples in chunks,
 * with Drain moving finished blocks through packets into pages on disk after each chunk. A
 * zero-length write ends the stream, and a last flush empties it. The first failed page write
 * stops all further output.
 */
#include "assetgen/OggWriter.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <vorbis/vorbisenc.h>

namespace assetgen {
namespace {

constexpr float kQuality = 0.4f;
constexpr size_t kChunk = 4096;

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

// The libvorbis encoder state, cleared in reverse order of setup.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Set once dsp, block and stream exist; an earlier return must clear only info and comment.
  bool ready = false;

  ~Encoder() {
    if (ready) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

bool WritePage(FILE* file, const ogg_page& page) {
  return std::fwrite(page.header, 1, page.header_len, file) == static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, file) == static_cast<size_t>(page.body_len);
}

// Hands every finished block to the stream and writes the pages that fill up.
bool Drain(Encoder& encoder, FILE* file) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
    // No packet is taken here because the bitrate calls below hand it out instead.
    vorbis_analysis(&encoder.block, nullptr);
    vorbis_bitrate_addblock(&encoder.block);
    while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet)) {
      ogg_stream_packetin(&encoder.stream, &packet);
      // Gives out only pages that are full; the rest waits in the stream for later packets or the
      // final flush.
      while (ogg_stream_pageout(&encoder.stream, &page)) {
        if (!WritePage(file, page)) return false;
      }
    }
  }
  return true;
}

}  // namespace

bool COggWriter::Write(const std::string& path, const std::vector<float>& samples, int sampleRate,
                       uint32_t serial, std::string& error) {
  Encoder encoder;
  vorbis_info_init(&encoder.info);
  vorbis_comment_init(&encoder.comment);
  if (vorbis_encode_init_vbr(&encoder.info, 1, sampleRate, kQuality) != 0) {
    error = path + ": the Vorbis encoder refuses the format";
    return false;
  }
  // Opened after the format is accepted, so a refused sample rate leaves an existing file
  // untouched.
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = path + ": cannot be written";
    return false;
  }
  vorbis_comment_add_tag(&encoder.comment, "ENCODER", "Quorvale assetgen");
  vorbis_analysis_init(&encoder.dsp, &encoder.info);
  vorbis_block_init(&encoder.dsp, &encoder.block);
  // Dropping the top bit keeps the serial from turning negative as an int: 0x80000001 becomes 1.
  ogg_stream_init(&encoder.stream, static_cast<int>(serial & 0x7FFFFFFF));
  encoder.ready = true;

  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &header, &commentHeader, &codeHeader);
  // Vorbis decoders need these three in this order, ahead of any audio.
  ogg_stream_packetin(&encoder.stream, &header);
  ogg_stream_packetin(&encoder.stream, &commentHeader);
  ogg_stream_packetin(&encoder.stream, &codeHeader);
  ogg_page page;
  bool ok = true;
  // The headers get pages of their own, as players expect.
  while (ok && ogg_stream_flush(&encoder.stream, &page)) ok = WritePage(file.get(), page);

  // 10000 samples go in as 4096, 4096 and 1808. The count is never 0 here, which matters because
  // writing 0 samples means the end.
  for (size_t done = 0; ok && done < samples.size(); done += kChunk) {
    size_t count = std::min(kChunk, samples.size() - done);
    // The library owns this buffer, and it has to be requested anew for each chunk; channel 0 is
    // the only one.
    float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
    std::copy(samples.begin() + done, samples.begin() + done + count, buffer[0]);
    vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
    ok = Drain(encoder, file.get());
  }
  // Tells the encoder that no more samples come, so that it releases its last blocks and marks the
  // final packet as the end of the stream.
  vorbis_analysis_wrote(&encoder.dsp, 0);
  ok = ok && Drain(encoder, file.get());
  while (ok && ogg_stream_flush(&encoder.stream, &page)) ok = WritePage(file.get(), page);
  if (!ok) error = path + ": cannot be written";
  return ok;
}

}  // namespace assetgen
