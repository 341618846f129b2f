#pragma once
// Finding a resource file: a name with a folder is tried as given first, then each registered folder in
// registration order, with the name as given and with its bare file name.
#include <string>
#include <vector>

namespace kyrcore {

bool FindResourceFile(const char* file, const std::vector<std::string>& folders, std::string& path);
// The part after the last '\' or '/'.
const char* ResourceBaseName(const char* file);

}  // namespace kyrcore
