#pragma once
// Replacing a file of the per-user folder so that a full disk, a crash or a kill never leaves it
// empty or cut: the bytes go to a temporary file beside it, which is written, flushed and synced
// before it is renamed over the old one, and the folder is synced after. The new file keeps the old
// one's permissions. On any failure the old file is left as it was and the temporary one removed.
#include <cstddef>
#include <cstdio>
#include <string>

// False with the reason (the failing step and the system's error text) in why.
bool ReplaceFileSafely(const std::string& path, const void* data, std::size_t size, std::string& why);

// The suffix of the temporary file beside the one being replaced.
constexpr const char* kReplaceSuffix = ".tmp";

// For a file written in several steps: file is open on path + kReplaceSuffix. When complete, it is
// flushed, synced, closed and renamed over path (the folder synced after); otherwise, or when a step
// fails (false, the reason in why), it is closed and removed and path stays as it was.
bool FinishReplacing(std::FILE* file, const std::string& path, bool complete, std::string& why);
