#pragma once
// RunInTemporaryUserFolder: runs a whole program's work with $XDG_DATA_HOME in a new temporary folder and
// the build folder as the start directory, then removes the folder, so that nothing it saves reaches the
// real per-user folder. The test entry and the pace tool both start this way.
#include <functional>

int RunInTemporaryUserFolder(const char* prefix, const std::function<int()>& run);
