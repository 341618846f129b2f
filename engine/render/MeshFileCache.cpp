#include "render/MeshFileCache.h"

#include "core/FileSystem.h"
#include "core/Log.h"
#include "render/ResourcePath.h"

namespace kyrcore {

void CMeshFileCache::AddPath(const char* folder) {
  if (!folder) return;
  mPaths.emplace_back(folder);
  mNamed.clear();
}

CMeshFile* CMeshFileCache::Get(const char* file) {
  if (file) {
    auto named = mNamed.find(file);
    if (named != mNamed.end()) return named->second;
  }
  std::string path;
  if (!FindResourceFile(file, mPaths, path)) {
    InitError("No find mesh file \"%s\".", file ? file : "(null)");
    ErrorAddFileAndLine("Source\\MeshFileCache", __LINE__);
    AddDebugError();
    return nullptr;
  }
  std::string key = ResolvePath(path.c_str());
  auto cached = mFiles.find(key);
  if (cached != mFiles.end()) return mNamed[file] = cached->second.get();
  std::string text, error;
  auto parsed = std::make_unique<CMeshFile>();
  if (!ReadWholeFile(path.c_str(), text) || !parsed->Parse(text, error)) {
    InitError("Can't read mesh file \"%s\": %s", path.c_str(), error.c_str());
    ErrorAddFileAndLine("Source\\MeshFileCache", __LINE__);
    AddDebugError();
    parsed.reset();
  }
  return mNamed[file] = mFiles.emplace(key, std::move(parsed)).first->second.get();
}

}  // namespace kyrcore
