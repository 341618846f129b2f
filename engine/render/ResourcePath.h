#pragma once
// Finding a resource file: a name with a folder is tried as given first, then each registered folder in
// registration order, with the name as given and with its bare file name. Names come from data files
// (models, layouts, font descriptions), so they may not leave the start folder's Data tree: an
// absolute name or one that climbs with ".." is refused and logged, and a name is tried as given only
// when it starts with "Data\".
#include <string>
#include <vector>

namespace kyrcore {

bool FindResourceFile(const char* file, const std::vector<std::string>& folders, std::string& path);
// Whether a file name read from a data file (a model's texture, a layout's texture or font, a font's
// TTF) stays inside the start folder's Data tree: relative, no ".." part, and when it has folders the
// first one is "Data". A name that does not is logged, with what named it, and must not be looked up.
bool IsDataFileName(const char* file, const char* what);
// False (and logged, with what asked for it) for an absolute name or one with a ".." part.
bool IsSafeResourceName(const char* file, const char* what);
// Whether the name's first folder is "Data" (any case).
bool IsInDataTree(const char* file);
// The part after the last '\' or '/'.
const char* ResourceBaseName(const char* file);

}  // namespace kyrcore
