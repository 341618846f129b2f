#include "render/ResourcePath.h"

#include "core/FileSystem.h"

namespace kyrcore {

namespace {

std::string JoinGamePath(const std::string& folder, const std::string& file) {
  if (folder.empty()) return file;
  char last = folder.back();
  return (last == '\\' || last == '/') ? folder + file : folder + "\\" + file;
}

}  // namespace

const char* ResourceBaseName(const char* file) {
  const char* base = file;
  for (const char* c = file; *c; ++c)
    if (*c == '\\' || *c == '/') base = c + 1;
  return base;
}

bool FindResourceFile(const char* file, const std::vector<std::string>& folders, std::string& path) {
  if (!file || !*file) return false;
  const char* base = ResourceBaseName(file);
  if (base != file && FileExists(file)) {
    path = file;
    return true;
  }
  for (const std::string& folder : folders) {
    for (const char* name : {file, base}) {
      std::string candidate = JoinGamePath(folder, name);
      if (FileExists(candidate.c_str())) {
        path = candidate;
        return true;
      }
      if (name == base) break;
    }
  }
  return false;
}

}  // namespace kyrcore
