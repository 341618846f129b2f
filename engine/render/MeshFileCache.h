#pragma once
// CMeshFileCache: the parsed mesh files, by their path, found in the registered model folders. A file
// that cannot be read or parsed is remembered as broken, so it is reported once, not per object. Names
// are looked up in the folders once: the many objects of one file are found without touching the disk.
// Preload parses every mesh file of the folders on worker threads while the game goes on with its
// start-up (a model is built when it is first asked for: a screen uses few of a file's objects); a file asked for before its turn is parsed
// on the asking thread, one being parsed is waited for. Nothing but the parse runs on the workers:
// reports and everything after stay here.
#include "render/MeshFile.h"

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace kyrcore {

class CMeshFileCache {
public:
  CMeshFileCache();
  ~CMeshFileCache();
  CMeshFileCache(const CMeshFileCache&) = delete;
  CMeshFileCache& operator=(const CMeshFileCache&) = delete;

  void AddPath(const char* folder);
  // Starts parsing every model, pick-mesh and point-set file of the folders not parsed yet, on up to
  // workers threads.
  void Preload(unsigned workers);
  // The parsed file, or null (logged) when it is missing or broken.
  CMeshFile* Get(const char* file);

private:
  struct SJob;
  struct SParsed;

  // The file read and parsed on this thread, or what was parsed ahead for it.
  SParsed Parse(const std::string& path, const std::string& key);

  std::vector<std::string> mPaths;
  std::map<std::string, std::unique_ptr<CMeshFile>> mFiles;
  // The files by the names asked for, until the folders change.
  std::unordered_map<std::string, CMeshFile*> mNamed;
  // Files being parsed ahead, by key, until asked for; the workers hold the jobs too.
  std::map<std::string, std::shared_ptr<SJob>> mAhead;
  std::vector<std::thread> mWorkers;
};

}  // namespace kyrcore
