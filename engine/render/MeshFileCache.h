#pragma once
// CMeshFileCache: the parsed mesh files, by their path, found in the registered model folders. A file
// that cannot be read or parsed is remembered as broken, so it is reported once, not per object. Names
// are looked up in the folders once: the many objects of one file are found without touching the disk.
#include "render/MeshFile.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kyrcore {

class CMeshFileCache {
public:
  void AddPath(const char* folder);
  // The parsed file, or null (logged) when it is missing or broken.
  CMeshFile* Get(const char* file);

private:
  std::vector<std::string> mPaths;
  std::map<std::string, std::unique_ptr<CMeshFile>> mFiles;
  // The files by the names asked for, until the folders change.
  std::unordered_map<std::string, CMeshFile*> mNamed;
};

}  // namespace kyrcore
