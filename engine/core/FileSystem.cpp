#include "core/FileSystem.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <strings.h>
#include <system_error>
#include <vector>
#include <filesystem>

namespace fs = std::filesystem;

namespace kyrcore {
namespace {

std::string& StartDir() {
  static std::string dir = ".";
  return dir;
}

// The names in a folder as last listed, with the folder's modification time then: a name looked up
// ignoring case is found without listing the folder again until an entry is added, removed or renamed.
// Folder times are coarse, so a folder changed less than a second before it was listed is listed
// every time (the player's own folder while it is written); the game's data folders are listed once.
struct SListing {
  fs::file_time_type Written;
  bool Settled = false;
  std::vector<std::string> Names;
};

// Finds the entry of dir whose name equals name ignoring ASCII case; empty when there is none.
std::string FindNoCase(const fs::path& dir, const std::string& name) {
  static std::mutex guard;
  static std::map<std::string, SListing> listings;
  std::error_code ec;
  const fs::file_time_type written = fs::last_write_time(dir, ec);
  if (ec) return {};
  std::lock_guard<std::mutex> lock(guard);
  SListing& listing = listings[dir.string()];
  if (!listing.Settled || listing.Written != written) {
    listing.Written = written;
    listing.Settled = fs::file_time_type::clock::now() - written > std::chrono::seconds(1);
    listing.Names.clear();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
      listing.Names.push_back(it->path().filename().string());
  }
  for (const std::string& entry : listing.Names)
    if (strcasecmp(entry.c_str(), name.c_str()) == 0) return entry;
  return {};
}

}  // namespace

void SetStartDir(const std::string& dir) { StartDir() = dir.empty() ? "." : dir; }
const std::string& GetStartDir() { return StartDir(); }

std::string ResolvePath(const char* gamePath) {
  std::string path = gamePath ? gamePath : "";
  for (char& c : path)
    if (c == '\\') c = '/';
  fs::path mapped(path);
  if (mapped.is_relative()) mapped = fs::path(StartDir()) / mapped;
  std::error_code ec;
  if (fs::exists(mapped, ec)) return mapped.string();
  // Most misses are a name searched for in a folder that is there (or spelled in another case):
  // then only the last name needs looking up.
  const fs::path parent = mapped.parent_path();
  if (mapped.has_filename() && !parent.empty() && fs::is_directory(parent, ec)) {
    const std::string match = FindNoCase(parent, mapped.filename().string());
    return match.empty() ? mapped.string() : (parent / match).string();
  }

  // Walk component by component, fixing the case of each missing one.
  fs::path built = mapped.root_path();
  bool found = true;
  for (const fs::path& part : mapped.relative_path()) {
    std::string name = part.string();
    if (name.empty() || name == ".") continue;
    if (found && !fs::exists(built / name, ec)) {
      std::string match = name == ".." ? std::string() : FindNoCase(built.empty() ? "." : built, name);
      if (match.empty()) found = false;
      else
        name = match;
    }
    built /= name;
  }
  return found ? built.string() : mapped.string();
}

bool FileExists(const char* gamePath) {
  std::error_code ec;
  return fs::is_regular_file(ResolvePath(gamePath), ec);
}

bool ReadWholeFile(const char* gamePath, std::string& out) {
  std::ifstream in(ResolvePath(gamePath), std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  return !in.bad();
}

std::string GetUserDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/Quorvale";
}

bool MakeDirs(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

std::string GetExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

std::string FindFolderHolding(const std::vector<std::string>& folders, const char* name) {
  std::error_code ec;
  for (const std::string& folder : folders)
    if (fs::is_directory(fs::path(folder) / name, ec)) return folder;
  return {};
}

}  // namespace kyrcore
