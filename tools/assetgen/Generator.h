#pragma once
// Writes everything an asset plan holds into the Data folder: the object files, the textures and the
// sounds. Errors name the manifest line the failing output came from.
#include "assetgen/AssetPlan.h"
#include "assetgen/LabelFont.h"

#include <string>
#include <vector>

namespace assetgen {

struct GeneratorCounts {
  size_t objectFiles = 0, textures = 0, sounds = 0;
};

class CGenerator {
 public:
  CGenerator(const std::string& dataDir, CLabelFont& font) : mDataDir(dataDir), mFont(font) {}

  bool Run(const CAssetPlan& plan, std::vector<std::string>& errors);
  const GeneratorCounts& Counts() const { return mCounts; }

 private:
  bool WriteObjectFile(const ObjectFileSpec& file, std::string& error);
  bool WriteTexture(const TextureSpec& texture, std::string& error);
  bool WriteSound(const SoundSpec& sound, std::string& error);
  // The output's file-system path, its folder created.
  bool Prepare(const std::string& relative, std::string& path, std::string& error);

  std::string mDataDir;
  CLabelFont& mFont;
  GeneratorCounts mCounts;
};

}  // namespace assetgen
