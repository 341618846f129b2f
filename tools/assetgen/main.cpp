// assetgen: writes the game's placeholder art (object files, textures, sounds) from the manifests.
//   assetgen <manifest folder> <Data folder> <font.ttf>
// Every error in the manifests is printed as "file:line: message" and the run fails before writing.
#include "assetgen/AssetPlan.h"
#include "assetgen/Generator.h"
#include "assetgen/Manifest.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int Fail(const std::vector<std::string>& errors) {
  for (const std::string& error : errors) std::fprintf(stderr, "assetgen: %s\n", error.c_str());
  std::fprintf(stderr, "assetgen: %zu error(s)\n", errors.size());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: assetgen <manifest folder> <Data folder> <font.ttf>\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::string> errors;
  assetgen::CManifest manifest;
  assetgen::CAssetPlan plan;
  bool read = manifest.LoadFolder(argv[1], errors);
  // The plan is checked even after a reading error, so that one run reports every bad line.
  if (!plan.Build(manifest, errors) || !read) return Fail(errors);

  assetgen::CGenerator generator(argv[2], argv[3]);
  if (!generator.Run(plan, errors)) return Fail(errors);

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const assetgen::GeneratorCounts& counts = generator.Counts();
  std::printf("assetgen: %zu object files, %zu textures, %zu sounds in %.2f s\n", counts.objectFiles,
              counts.textures, counts.sounds, seconds);
  return 0;
}
