/*
 * Sets up the environment and start directory before run(), and hands back run()'s result once the
 * folder is removed.
 */
#include "support/UserFolder.h"

#include "core/FileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <string>

int RunInTemporaryUserFolder(const char* prefix, const std::function<int()>& run) {
  std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
  // mkdtemp fills in the X's inside pattern, so folder points into it.
  const char* folder = mkdtemp(pattern.data());
  if (!folder) return 1;
  setenv("XDG_DATA_HOME", folder, 1);
  // The 0 keeps a driver the environment already names.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  kyrcore::SetStartDir(QUORVALE_BUILD_DIR);
  const int result = run();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return result;
}
