#pragma once
// The art manifests: plain text files of one entry per line, "kind word word key=value ...". This class
// only splits them into words and keys; the asset plan gives the words their meaning. "default"
// lines set keys for the lines after them in the same file (a key on a line itself wins).
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct ManifestLine {
  std::string file;
  int line = 0;
  std::string kind;
  std::vector<std::string> args;                // the words after the kind that hold no '='
  std::map<std::string, std::string> keys;      // key=value written on the line
  std::map<std::string, std::string> defaults;  // the file's "default" keys in force at this line

  std::string Where() const { return file + ":" + std::to_string(line); }
};

class CManifest {
public:
  // Reads every *.txt file under the folder, in path order. Errors read "file:line: message".
  bool LoadFolder(const std::string& folder, std::vector<std::string>& errors);
  bool LoadText(const std::string& fileName, const std::string& text, std::vector<std::string>& errors);

  const std::vector<ManifestLine>& Lines() const { return mLines; }

private:
  std::vector<ManifestLine> mLines;
};

}  // namespace assetgen
