#pragma once
// Encodes mono samples as an Ogg Vorbis file with libvorbisenc.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class COggWriter {
public:
  // The stream's serial number comes from `serial` so that the same input gives the same file.
  static bool Write(const std::string& path, const std::vector<float>& samples, int sampleRate, uint32_t serial,
                    std::string& error);
};

}  // namespace assetgen
