/*
 * Turns a mesh file name into one shared parsed file. Get tries the names already asked for, then
 * looks for the path in the folders, then tries the files already parsed, and parses as the last
 * step. Preload queues one job per file for worker threads; Parse takes the job out of mAhead and
 * either runs it or waits for the worker that has it. The maps have no lock: workers are handed
 * the jobs, and the Taken flag in a job settles who parses it.
 */
#include "render/MeshFileCache.h"

#include "core/AheadWork.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "render/ResourcePath.h"

#include <atomic>
#include <future>
#include <strings.h>

namespace kyrcore {

struct CMeshFileCache::SParsed {
  std::unique_ptr<CMeshFile> File;  // null when broken
  std::string Error;
};

namespace {

bool HasExtension(const std::string& name, const char* extension) {
  const std::size_t dot = name.rfind('.');
  return dot != std::string::npos && strcasecmp(name.c_str() + dot, extension) == 0;
}

bool IsMeshFileName(const std::string& name) {
  return HasExtension(name, ".kyrm") || HasExtension(name, ".kyrt") || HasExtension(name, ".kyrp");
}

}  // namespace

// A file to parse ahead: whoever takes it first (a worker or the thread asking for it) parses it.
struct CMeshFileCache::SJob {
  std::string Path;
  std::uintmax_t Size = 0;
  std::atomic<bool> Taken{false};
  std::promise<SParsed> Promise;
  std::future<SParsed> Result = Promise.get_future();

  // The atomic exchange lets one caller through; a later one returns at once and has to wait on
  // Result. A second set_value on the same promise would throw.
  void Run() {
    if (Taken.exchange(true)) return;
    SParsed parsed;
    std::string text;
    auto file = std::make_unique<CMeshFile>();
    // A failed read or parse leaves File null, which is how Get tells a broken file.
    if (ReadWholeFile(Path.c_str(), text) && file->Parse(text, parsed.Error)) parsed.File = std::move(file);
    Promise.set_value(std::move(parsed));
  }
};

CMeshFileCache::CMeshFileCache() = default;

CMeshFileCache::~CMeshFileCache() {
  // Workers stop after the file in hand: every job not started is taken here and dropped.
  for (auto& ahead : mAhead) ahead.second->Taken = true;
  // Joined before the members go, since destroying a joinable std::thread ends the program.
  for (std::thread& worker : mWorkers) worker.join();
}

void CMeshFileCache::AddPath(const char* folder) {
  if (!folder) return;
  mPaths.emplace_back(folder);
  // A new folder can change which file a name leads to; mFiles is keyed by path and stays valid.
  mNamed.clear();
}

void CMeshFileCache::Preload(unsigned workers) {
  std::vector<std::shared_ptr<SJob>> jobs;
  for (kyrcore::SAheadFile& found : ListAheadFiles(mPaths, IsMeshFileName)) {
    std::string key = FileKey(found.GamePath);
    if (mFiles.count(key) || mAhead.count(key)) continue;
    auto job = std::make_shared<SJob>();
    job->Path = std::move(found.GamePath);
    job->Size = found.Size;
    mAhead.emplace(std::move(key), job);
    jobs.push_back(std::move(job));
  }
  StartAheadWorkers(std::move(jobs), workers, mWorkers);
}

CMeshFileCache::SParsed CMeshFileCache::Parse(const std::string& path, const std::string& key) {
  std::shared_ptr<SJob> job;
  auto ahead = mAhead.find(key);
  if (ahead != mAhead.end()) {
    job = std::move(ahead->second);
    mAhead.erase(ahead);
  } else {
    job = std::make_shared<SJob>();
    job->Path = path;
  }
  job->Run();  // parses here unless a worker has it
  return job->Result.get();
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
  std::string key = FileKey(path);
  auto cached = mFiles.find(key);
  if (cached != mFiles.end()) return mNamed[file] = cached->second.get();
  SParsed parsed = Parse(path, key);
  if (!parsed.File) {
    InitError("Can't read mesh file \"%s\": %s", path.c_str(), parsed.Error.c_str());
    ErrorAddFileAndLine("Source\\MeshFileCache", __LINE__);
    AddDebugError();
  }
  // A broken file is stored as null under its key and its name, so the next request returns null
  // before it reaches the report.
  return mNamed[file] = mFiles.emplace(key, std::move(parsed.File)).first->second.get();
}

}  // namespace kyrcore
