/*
 * Finds and changes settings by going through the whole text file again on each call. Read and
 * Write walk its lines with SectionOf and EntryOf and keep a flag for whether the current line
 * lies in the wanted section. The typed getters turn the text from Read into numbers or a bounded
 * copy, and the typed writers format a text for Write. Write changes or inserts one line in
 * memory, then has WriteLines replace the file.
 */
#include "base/IniFile.h"

#include "base/AppPaths.h"
#include "core/FileSystem.h"
#include "base/GameGlobals.h"
#include "core/Log.h"
#include "core/MString.h"
#include "base/SafeFile.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <strings.h>
#include <vector>

namespace {

std::string Trim(const std::string& text) {
  const char* blanks = " \t\r";
  std::size_t begin = text.find_first_not_of(blanks);
  // A text of blanks alone ends here; substr would throw on a start of npos.
  if (begin == std::string::npos) return {};
  std::size_t end = text.find_last_not_of(blanks);
  return text.substr(begin, end - begin + 1);
}

bool SameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The section name of a "[Name]" line; false for any other line.
bool SectionOf(const std::string& line, std::string& name) {
  std::string text = Trim(line);
  if (text.empty() || text[0] != '[') return false;
  std::size_t close = text.find(']');
  // A missing "]" is tolerated: the name then runs to the end of the line, so "[Video" and
  // "[Video]" both give "Video".
  name = Trim(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

// The key and value of a "Key=Value" line; false for any other line.
bool EntryOf(const std::string& line, std::string& key, std::string& value) {
  std::size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(line.substr(0, eq));
  // A ";" in front of the key marks a comment, so ";Width=800" is no entry.
  if (key.empty() || key[0] == ';') return false;
  // Only the first "=" divides the line: "A=b=c" has the key "A" and the value "b=c".
  value = Trim(line.substr(eq + 1));
  return true;
}

void Report(const char* what, const std::string& path, const std::string& why, int line) {
  kyrcore::Report("Source\\IniFile", line, std::string(what) + " \"" + path + "\": " + why);
}

// A settings file that exists but cannot be read (a folder of that name, no read permission) is
// reported once and then never written, so that its keys are not lost to a file of defaults.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::error_code ec;
  const bool exists = std::filesystem::exists(path, ec);
  std::ifstream in;
  // A folder is not opened, so it falls into the unreadable case below.
  if (exists && !std::filesystem::is_directory(path, ec)) in.open(path, std::ios::binary);
  if (exists && !in.is_open()) {
    // Kept between calls, because each CIniFile reads the file anew and would repeat the report
    // for the same path.
    static std::string reported;
    if (reported != path)
      Report("Cannot read the settings file, it is left as it is:", path, "unreadable", __LINE__);
    reported = path;
    return false;
  }
  for (std::string line; std::getline(in, line);) {
    // Binary mode can leave the return of a "\r\n" ending on the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // A file that does not exist also counts as read, with no lines, so that Write can still create
  // it.
  return true;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  std::string why;
  if (!ReplaceFileSafely(path, text.data(), text.size(), why))
    Report("Cannot write the settings file, the old one is kept:", path, why, __LINE__);
}

}  // namespace

CIniFile::CIniFile() {
  MString path;
  path.Format("%s\\%s", gAppDataPath, gIniName);
  mPath = kyrcore::ResolvePath(path.c_str());
  std::error_code ec;
  if (!std::filesystem::exists(mPath, ec)) WriteLines(mPath, {});
}

bool CIniFile::Read(const char* section, const char* key, std::string& value) const {
  bool inSection = false;
  std::string name, entryKey, entryValue;
  std::vector<std::string> lines;
  // The result is not needed: an unreadable file leaves no lines, the search finds nothing and the
  // caller's default applies.
  ReadLines(mPath, lines);
  for (const std::string& line : lines) {
    if (SectionOf(line, name)) {
      // Each header sets the flag anew, so a section that appears twice is searched in both places
      // and the first matching key wins.
      inSection = SameName(name, section);
    } else if (inSection && EntryOf(line, entryKey, entryValue) && SameName(entryKey, key)) {
      value = entryValue;
      return true;
    }
  }
  return false;
}

void CIniFile::Write(const char* section, const char* key, const std::string& value) const {
  std::vector<std::string> lines;
  // Going on with no lines would replace an unreadable file by one holding this key alone.
  if (!ReadLines(mPath, lines)) return;
  std::string name, entryKey, entryValue;
  bool inSection = false;
  std::size_t insertAt = std::string::npos;  // after the last entry of the section
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (SectionOf(lines[i], name)) {
      inSection = SameName(name, section);
      // A section without entries takes the new key right under its header. The second test keeps
      // a repeated header from moving a place already found.
      if (inSection && insertAt == std::string::npos) insertAt = i + 1;
    } else if (inSection && EntryOf(lines[i], entryKey, entryValue)) {
      if (SameName(entryKey, key)) {
        // The key keeps the spelling it has in the file, but blanks around it go: "Volume = 5"
        // becomes "Volume=7".
        lines[i] = entryKey + "=" + value;
        WriteLines(mPath, lines);
        return;
      }
      // Blank lines and comments after the last entry stay below the new key: in "[A]", "X=1", "",
      // "[B]" the entry at index 1 makes the new line go in at index 2.
      insertAt = i + 1;
    }
  }
  // The section is nowhere in the file, so its header is appended and the key follows it.
  if (insertAt == std::string::npos) {
    lines.push_back(std::string("[") + section + "]");
    insertAt = lines.size();
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::string(key) + "=" + value);
  WriteLines(mPath, lines);
}

int CIniFile::GetInt(const char* section, const char* key, int defaultValue) const {
  std::string text;
  // An empty value ("Key=") counts as missing for numbers, whereas GetString returns it as an
  // empty text.
  if (!Read(section, key, text) || text.empty()) return defaultValue;
  // The leading number counts; a text that starts with none reads as 0.
  long value = std::strtol(text.c_str(), nullptr, 10);
  // Where long is wider than int, the cast could change the number: "3000000000" is held at
  // 2147483647 instead.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

float CIniFile::GetFloat(const char* section, const char* key, float defaultValue) const {
  std::string text;
  if (!Read(section, key, text) || text.empty()) return defaultValue;
  // A text that starts with no number gives 0 here, not the default.
  return static_cast<float>(std::atof(text.c_str()));
}

float CIniFile::GetFloat(const char* section, const char* key, float defaultValue, float min, float max) const {
  const float value = GetFloat(section, key, defaultValue);
  // Written this way round, a NaN fails the test too.
  return value >= min && value <= max ? value : defaultValue;
}

int CIniFile::GetFlag(const char* section, const char* key, int defaultValue) const {
  // The default passes through the same test, so a default of 5 comes back as 1.
  return GetInt(section, key, defaultValue) != 0 ? 1 : 0;
}

void CIniFile::GetString(const char* section, const char* key, char* out, const char* defaultText,
                         std::size_t outSize) const {
  // A size of 0 has no room even for the terminating zero, and outSize - 1 below would wrap round
  // to a huge length.
  if (!out || outSize == 0) return;
  std::string text;
  if (!Read(section, key, text)) text = defaultText ? defaultText : "";
  std::size_t n = kyrcore::Utf8FitLength(text.c_str(), text.size(), outSize - 1);
  std::memcpy(out, text.data(), n);
  out[n] = 0;
}

void CIniFile::WriteInt(const char* section, const char* key, int value) const {
  Write(section, key, std::to_string(value));
}

void CIniFile::WriteFloat(const char* section, const char* key, float value) const {
  char text[64];
  // "%f" writes six decimals, so 0.75 is stored as "0.750000" and smaller fractions are rounded
  // away.
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  Write(section, key, text);
}

void CIniFile::WriteString(const char* section, const char* key, const char* text) const {
  // A line break inside a value would split it into two lines of the file.
  std::string value = text ? text : "";
  // The text is cut at the first break; without one, find_first_of gives npos and substr keeps it
  // whole.
  value = value.substr(0, value.find_first_of("\r\n"));
  Write(section, key, value);
}
