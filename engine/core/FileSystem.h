#pragma once
// The file layer. The game names files the Windows way ("Data\Interface\MainMenu.xml", mixed case);
// here '\' becomes '/' and, when the exact name is missing, each path component is looked up ignoring
// case. Relative paths are taken from the start directory (the folder holding Data/ and BaseSetings.xml).
#include <string>
#include <vector>

namespace kyrcore {

void SetStartDir(const std::string& dir);
const std::string& GetStartDir();

// The file-system path of a game path: the existing entry when one matches (ignoring case),
// otherwise the mapped path as written.
std::string ResolvePath(const char* gamePath);
bool FileExists(const char* gamePath);
bool ReadWholeFile(const char* gamePath, std::string& out);

// The per-user folder: $XDG_DATA_HOME (else ~/.local/share) + "/Quorvale". Not created here.
std::string GetUserDataDir();
// Creates the folder and its parents; true when it exists afterwards.
bool MakeDirs(const std::string& path);

// Folder of the running executable.
std::string GetExecutableDir();
// The first of the folders that holds a folder of that name; empty when none does.
std::string FindFolderHolding(const std::vector<std::string>& folders, const char* name);

}  // namespace kyrcore
