#pragma once
// Writes everything an asset plan holds into the Data folder: the object files, the textures and the
// sounds. The outputs are independent, so worker threads share them out; each worker has its own font.
// Errors name the manifest line the failing output came from.
#include "assetgen/AssetPlan.h"
#include "assetgen/LabelFont.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct GeneratorCounts {
  size_t objectFiles = 0, textures = 0, sounds = 0;
};

class CGenerator {
public:
  CGenerator(const std::string& dataDir, const std::string& fontPath) : mDataDir(dataDir), mFontPath(fontPath) {}

  bool Run(const CAssetPlan& plan, std::vector<std::string>& errors);
  const GeneratorCounts& Counts() const { return mCounts; }

private:
  // One output: where it was asked for, and the work, given the worker's font.
  struct Job {
    std::string where;
    std::string path;  // relative to the Data folder
    std::function<bool(CLabelFont& font, const std::string& path, std::string& error)> write;
  };

  bool PrepareFolders(const std::vector<Job>& jobs, std::vector<std::string>& errors) const;
  void RunJobs(const std::vector<Job>& jobs, std::vector<std::string>& errors) const;

  std::string mDataDir;
  std::string mFontPath;
  GeneratorCounts mCounts;
};

}  // namespace assetgen
