#pragma once
// Work done ahead on worker threads: the files of some folders, each one job that whoever needs it first
// (a worker or the asking thread) carries out.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kyrcore {

// A file found for the work ahead: its game path (folder\name), its name and its size in bytes.
struct SAheadFile {
  std::string GamePath;
  std::string Name;
  std::uintmax_t Size = 0;
};

// One spelling per file on disk, however the game wrote its path: the key of the work done ahead.
std::string FileKey(const std::string& gamePath);

// The regular files of the game folders whose names `wanted` accepts, folder by folder.
std::vector<SAheadFile> ListAheadFiles(const std::vector<std::string>& folders,
                                       const std::function<bool(const std::string&)>& wanted);

// Threads the work ahead runs on: one a core, at most eight.
inline unsigned AheadWorkerCount() {
  constexpr unsigned kMostWorkers = 8;
  return std::min(std::max(1u, std::thread::hardware_concurrency()), kMostWorkers);
}

// Starts up to `workers` threads into `threads` that run the jobs (anything with Size and Run()), the
// largest first so that no worker is left with a large one at the end; each takes the next one not taken.
template <typename Job>
void StartAheadWorkers(std::vector<std::shared_ptr<Job>> jobs, unsigned workers, std::vector<std::thread>& threads) {
  struct SBatch {
    std::vector<std::shared_ptr<Job>> Jobs;
    std::atomic<std::size_t> Next{0};
  };
  auto batch = std::make_shared<SBatch>();
  batch->Jobs = std::move(jobs);
  std::stable_sort(batch->Jobs.begin(), batch->Jobs.end(),
                   [](const auto& a, const auto& b) { return a->Size > b->Size; });
  const std::size_t count = std::min<std::size_t>(workers, batch->Jobs.size());
  for (std::size_t i = 0; i < count; ++i)
    threads.emplace_back([batch] {
      for (std::size_t next = batch->Next++; next < batch->Jobs.size(); next = batch->Next++)
        batch->Jobs[next]->Run();
    });
}

}  // namespace kyrcore
