/*
 * Vets resource names and turns them into paths of existing files. FindResourceFile does not apply
 * the Data folder rule itself; that is IsDataFileName's separate answer. Both rely on
 * ResourceBaseName returning a pointer into its argument, so equal pointers mean the name has no
 * folder.
 */
#include "render/ResourcePath.h"

#include "core/FileSystem.h"
#include "core/Log.h"

#include <cctype>
#include <strings.h>

namespace kyrcore {

namespace {

std::string JoinGamePath(const std::string& folder, const std::string& file) {
  if (folder.empty()) return file;
  char last = folder.back();
  return (last == '\\' || last == '/') ? folder + file : folder + "\\" + file;
}

}  // namespace

bool IsDataFileName(const char* file, const char* what) {
  // A null or empty name passes here without a report; FindResourceFile then finds nothing for it.
  if (!file || !*file) return true;
  const auto separator = [](char c) { return c == '\\' || c == '/'; };
  const bool drive = std::isalpha(static_cast<unsigned char>(file[0])) && file[1] == ':';
  bool safe = !separator(file[0]) && !drive;
  for (const char* part = file; safe && *part;) {
    const char* end = part;
    while (*end && !separator(*end)) ++end;
    // Only a whole part of two dots is refused: "Data\x\..\y" fails, "a..b" passes.
    safe = !(end - part == 2 && part[0] == '.' && part[1] == '.');
    part = *end ? end + 1 : end;
  }
  // Four matched characters guarantee file[4] is readable, at worst the terminator. "Database\x"
  // fails because file[4] is 'b'.
  const bool inData = strncasecmp(file, "Data", 4) == 0 && separator(file[4]);
  if (safe && (ResourceBaseName(file) == file || inData)) return true;
  Report("Source\\ResourcePath", __LINE__,
         std::string(what) + " names \"" + file + "\", outside the game's Data folder; it is not loaded.");
  return false;
}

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
      // For a bare name both entries are the same pointer, so this skips a repeated lookup.
      if (name == base) break;
    }
  }
  return false;
}

}  // namespace kyrcore
