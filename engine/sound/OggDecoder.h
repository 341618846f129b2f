#pragma once
// Ogg Vorbis files decoded in full into mixer chunks in the device's own format. Decoding touches
// no shared state, so any number of threads may decode at once.
#include <memory>
#include <string>

struct Mix_Chunk;

namespace kyrsound {

// The device's output: what every decoded chunk is converted to (signed 16-bit samples).
struct SOutputFormat {
  int Frequency = 0;
  int Channels = 0;
};

// True when data is a whole Ogg stream: pages that follow one another up to the last byte, the
// last one marked as the end of the stream. A file cut short fails this before any decoding.
bool IsCompleteOgg(const std::string& data);

// The file's sound in the output format, or null with the reason in error: not a whole Ogg stream,
// not Vorbis, no samples, or a stream whose channels or rate change part way.
std::shared_ptr<Mix_Chunk> DecodeOgg(const std::string& data, SOutputFormat output, std::string& error);

}  // namespace kyrsound
