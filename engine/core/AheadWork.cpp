/*
 * Game folders become one flat list of regular files, and any game path becomes one normalised
 * key; both pass through ResolvePath first.
 */
#include "core/AheadWork.h"

#include "core/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace kyrcore {

std::string FileKey(const std::string& gamePath) {
  return std::filesystem::path(ResolvePath(gamePath.c_str())).lexically_normal().string();
}

std::vector<SAheadFile> ListAheadFiles(const std::vector<std::string>& folders,
                                       const std::function<bool(const std::string&)>& wanted) {
  namespace fs = std::filesystem;
  std::vector<SAheadFile> files;
  for (const std::string& folder : folders) {
    std::error_code ec;
    for (fs::directory_iterator it(ResolvePath(folder.c_str()), ec), end; !ec && it != end; it.increment(ec)) {
      std::string name = it->path().filename().string();
      // The name test runs first, so a refused entry never has its type asked for.
      if (!wanted(name) || !it->is_regular_file(ec)) continue;
      const std::uintmax_t size = it->file_size(ec);
      // Braced values are evaluated left to right, so the path is built from name before name is
      // moved away.
      files.push_back({folder + "\\" + name, std::move(name), size});
    }
  }
  return files;
}

}  // namespace kyrcore
