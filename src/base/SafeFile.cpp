/*
 * Writes a whole block of bytes, or completes an already open stream, as a temporary file beside
 * its target and then renames it over the target. Each step runs only if the ones before it
 * succeeded, and the first failure leaves its step name and system error text in why. The data is
 * synced before the rename, so the new name never points at bytes still waiting in memory.
 */
#include "base/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The result is constantly false, so "step || Fail(...)" records the reason and keeps the chain
// false in one expression. errno must still be the failed call's when this runs.
bool Fail(const char* step, std::string& why) {
  why = std::string(step) + ": " + std::strerror(errno);
  return false;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // A write may take only part of the bytes: of 1000 it may accept 600, and the next pass offers
    // the remaining 400.
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of zero bytes sets no errno, so one is supplied for the text that Fail builds.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// The folder entry of the rename only reaches the disk once the folder itself is synced.
void SyncFolder(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // "a/b.dat" gives "a", "/b.dat" gives "/", and a bare "b.dat" gives the current folder.
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Writes the temporary file completely; false (errno set) at the first step that fails.
bool WriteTemp(const std::string& temp, const void* data, std::size_t size, const struct stat* old,
               std::string& why) {
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Fail("create", why);
  // The mode given to open is cut by the umask; fchmod sets the old file's bits exactly, for
  // example 0600.
  bool ok = (!old || fchmod(fd, old->st_mode & 07777) == 0 || Fail("keep the mode", why));
  ok = ok && (WriteAll(fd, data, size) || Fail("write", why));
  ok = ok && (fsync(fd) == 0 || Fail("sync", why));
  const int savedErrno = errno;
  if (close(fd) != 0 && ok) return Fail("close", why);
  errno = savedErrno;
  return ok;
}

}  // namespace

bool FinishReplacing(std::FILE* file, const std::string& path, bool complete, std::string& why) {
  const std::string temp = path + kReplaceSuffix;
  bool ok = complete;
  if (!ok) why = "the file was not completed";
  ok = ok && (std::fflush(file) == 0 || Fail("write", why));
  ok = ok && (fsync(fileno(file)) == 0 || Fail("sync", why));
  // fclose stands first so that the stream is closed on every path; "!ok" then keeps an earlier
  // reason from being overwritten.
  ok = (std::fclose(file) == 0 || !ok || Fail("close", why)) && ok;
  ok = ok && (std::rename(temp.c_str(), path.c_str()) == 0 || Fail("rename", why));
  if (!ok) {
    std::remove(temp.c_str());
    return false;
  }
  SyncFolder(path);
  return true;
}

bool ReplaceFileSafely(const std::string& path, const void* data, std::size_t size, std::string& why) {
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  // Tested before the temporary file exists, so there is nothing to remove; errno is set by hand
  // because stat succeeded.
  if (exists && !S_ISREG(old.st_mode)) {
    errno = EISDIR;
    return Fail("not a plain file", why);
  }
  const std::string temp = path + kReplaceSuffix;
  if (!WriteTemp(temp, data, size, exists ? &old : nullptr, why) ||
      (std::rename(temp.c_str(), path.c_str()) != 0 && Fail("rename", why))) {
    std::remove(temp.c_str());
    return false;
  }
  // Best effort: the new file is complete either way, only the rename may not have reached the disk.
  SyncFolder(path);
  return true;
}
