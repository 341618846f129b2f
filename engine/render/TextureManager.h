#pragma once
// CTextureManager: finds texture files in the registered folders, decodes them (PNG, TGA, JPG) and
// shares one picture between every handle of the same file. It also uploads pictures to the device when
// they are drawn, again after the device was re-initialised. Preload decodes every picture of the
// folders on worker threads, so that start-up does not wait on one file after another.
#include "core/MString.h"
#include "render/RenderDevice.h"
#include "render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace kyrcore {

struct STextureData {
  MString Name;
  std::string Path;  // game path of the file; empty for a picture made in memory
  int Width = 0;
  int Height = 0;
  int Channels = 4;  // 4 RGBA, or 1 for an alpha mask
  // Kept for pictures made in memory (they cannot be read again); a file's pixels are dropped once they
  // are on the device.
  std::vector<uint8_t> Pixels;
  bool KeepPixels = false;
  bool Dirty = true;  // the pixels changed since the last upload
  std::unique_ptr<CDeviceTexture> Device;
};

class CTextureManager {
public:
  explicit CTextureManager(bool keepPixelsForUpload) : mKeepPixelsForUpload(keepPixelsForUpload) {}
  // Workers stop after the picture in hand.
  ~CTextureManager();
  CTextureManager(const CTextureManager&) = delete;
  CTextureManager& operator=(const CTextureManager&) = delete;

  void AddPath(const char* folder);
  // Starts decoding every image file of the folders added so far on up to workers threads. A file
  // asked for before its turn is decoded on the asking thread; one in hand is waited for.
  void Preload(unsigned workers);
  // Forgets the pictures decoded ahead that nobody has asked for yet (and those not yet decoded): a
  // later load decodes its file on the asking thread.
  void DropAhead();
  // Negative (and logged) for a file that is missing or cannot be decoded.
  long Load(const char* file, CTexture& texture);
  // Makes sure the picture is on the device; null when it cannot be (the null device, a vanished file).
  const CDeviceTexture* Upload(STextureData& data, CRenderDevice& device);
  // Counts a drawn frame. A file's picture loaded for the device but not drawn within
  // kUndrawnFrames frames lets go of its pixels (a screen not shown yet); it is read again when drawn.
  // True when a picture let go of its pixels.
  bool EndFrame();
  static constexpr unsigned kUndrawnFrames = 120;

private:
  struct SDecoded;
  struct SJob;
  // Where a name asked for was found, and the key of that file.
  struct SFound {
    std::string Path;
    std::string Key;
  };

  // The file of that name in the folders, searched for once per name; null when there is none.
  const SFound* Find(const char* file);
  // The file decoded on this thread, or what was decoded ahead for it.
  SDecoded Decode(const std::string& path, const std::string& key);

  std::vector<std::string> mPaths;
  // The names found so far; the same few pictures are asked for by many models and effects.
  std::unordered_map<std::string, SFound> mFound;
  // Files being decoded ahead, by key, until asked for; the workers hold the jobs too.
  std::map<std::string, std::shared_ptr<SJob>> mAhead;
  std::vector<std::thread> mWorkers;
  std::map<std::string, std::weak_ptr<STextureData>> mCache;
  // Files' pictures holding their pixels for an upload, with the frame they were loaded in.
  struct SWaiting {
    std::weak_ptr<STextureData> Data;
    uint64_t Frame = 0;
  };
  std::vector<SWaiting> mWaiting;
  uint64_t mFrame = 0;
  bool mKeepPixelsForUpload;
};

// Decodes an image file held in memory into RGBA; false for data stb_image does not understand.
bool DecodeImage(const std::string& bytes, int& width, int& height, std::vector<uint8_t>& rgba);

}  // namespace kyrcore
