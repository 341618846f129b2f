#include "render/MeshFileCache.h"

#include "core/FileSystem.h"
#include "core/Log.h"
#include "render/ResourcePath.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <strings.h>
#include <system_error>

namespace kyrcore {

namespace fs = std::filesystem;

struct CMeshFileCache::SParsed {
  std::unique_ptr<CMeshFile> File;  // null when broken
  std::string Error;
};

namespace {

// One spelling per file on disk, however the game wrote its path.
std::string FileKey(const std::string& gamePath) {
  return fs::path(ResolvePath(gamePath.c_str())).lexically_normal().string();
}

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
  bool BuildModels = false;
  std::atomic<bool> Taken{false};
  std::promise<SParsed> Promise;
  std::future<SParsed> Result = Promise.get_future();

  void Run() {
    if (Taken.exchange(true)) return;
    SParsed parsed;
    std::string text;
    auto file = std::make_unique<CMeshFile>();
    if (ReadWholeFile(Path.c_str(), text) && file->Parse(text, parsed.Error)) parsed.File = std::move(file);
    // A model file's models are built here too; the game asks for nearly every one of them.
    if (parsed.File && BuildModels) {
      std::string ignored;
      for (int node = 0; node < parsed.File->GetNodeCount(); ++node) parsed.File->GetModel(node, ignored);
    }
    Promise.set_value(std::move(parsed));
  }
};

// The jobs of one preload, shared by its workers.
struct CMeshFileCache::SBatch {
  std::vector<std::shared_ptr<SJob>> Jobs;
  std::atomic<std::size_t> Next{0};
};

CMeshFileCache::CMeshFileCache() = default;

CMeshFileCache::~CMeshFileCache() {
  // Workers stop after the file in hand: every job not started is taken here and dropped.
  for (auto& ahead : mAhead) ahead.second->Taken = true;
  for (std::thread& worker : mWorkers) worker.join();
}

void CMeshFileCache::AddPath(const char* folder) {
  if (!folder) return;
  mPaths.emplace_back(folder);
  mNamed.clear();
}

void CMeshFileCache::Preload(unsigned workers) {
  auto batch = std::make_shared<SBatch>();
  for (const std::string& folder : mPaths) {
    std::error_code ec;
    for (fs::directory_iterator it(ResolvePath(folder.c_str()), ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (!IsMeshFileName(name) || !it->is_regular_file(ec)) continue;
      std::string gamePath = folder + "\\" + name;
      std::string key = FileKey(gamePath);
      if (mFiles.count(key) || mAhead.count(key)) continue;
      auto job = std::make_shared<SJob>();
      job->Path = std::move(gamePath);
      job->Size = it->file_size(ec);
      job->BuildModels = HasExtension(name, ".kyrm");
      mAhead.emplace(std::move(key), job);
      batch->Jobs.push_back(std::move(job));
    }
  }
  // The largest first, so that no worker is left with a large file at the end.
  std::stable_sort(batch->Jobs.begin(), batch->Jobs.end(),
                   [](const auto& a, const auto& b) { return a->Size > b->Size; });
  const std::size_t threads = std::min<std::size_t>(workers, batch->Jobs.size());
  for (std::size_t i = 0; i < threads; ++i) {
    mWorkers.emplace_back([batch] {
      for (std::size_t next = batch->Next++; next < batch->Jobs.size(); next = batch->Next++)
        batch->Jobs[next]->Run();
    });
  }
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
  return mNamed[file] = mFiles.emplace(key, std::move(parsed.File)).first->second.get();
}

}  // namespace kyrcore
