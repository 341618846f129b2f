#pragma once
// A disk that is full for this process: while a CFullDisk lives, no file can grow past the given
// size (the write fails with EFBIG, the signal it would raise is ignored), so a test can watch what a
// writer does when the disk fills up in the middle of a file.
#include <csignal>
#include <sys/resource.h>

class CFullDisk {
public:
  explicit CFullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &mSaved);
    mSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = mSaved;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~CFullDisk() {
    setrlimit(RLIMIT_FSIZE, &mSaved);
    std::signal(SIGXFSZ, mSignal);
  }
  CFullDisk(const CFullDisk&) = delete;
  CFullDisk& operator=(const CFullDisk&) = delete;

private:
  rlimit mSaved{};
  void (*mSignal)(int) = nullptr;
};
