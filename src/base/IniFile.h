#pragma once
// CIniFile: reads and writes single keys of the settings file ("game.ini") in the per-user folder.
// It is made on the stack wherever a setting is needed and caches nothing, so a value written is seen
// by the next read of any CIniFile. The file keeps the profile-file rules the settings were written
// for: "[Section]" lines and "Key=Value" lines, names matched ignoring case, a missing key giving the
// caller's default, and a write replacing one key's line while every other line stays as it was.
// Every write replaces the whole file safely (see SafeFile.h); a file that cannot be read is never
// written.
#include <cstddef>
#include <string>

// Longest text a read returns, the terminating zero included.
constexpr std::size_t kIniTextSize = 260;

class CIniFile {
public:
  // Builds the path from gAppDataPath and gIniName and creates an empty file when there is none.
  CIniFile();

  int GetInt(const char* section, const char* key, int defaultValue) const;
  float GetFloat(const char* section, const char* key, float defaultValue) const;
  // defaultValue as well for a value outside min..max or not a number.
  float GetFloat(const char* section, const char* key, float defaultValue, float min, float max) const;
  // A switch: 1 for any value but 0 (FullScreen=7 is on), 0 for 0.
  int GetFlag(const char* section, const char* key, int defaultValue) const;
  // Copies the key's text, or defaultText when the key is missing, cut to fit outSize bytes.
  void GetString(const char* section, const char* key, char* out, const char* defaultText,
                 std::size_t outSize = kIniTextSize) const;

  void WriteInt(const char* section, const char* key, int value) const;
  void WriteFloat(const char* section, const char* key, float value) const;
  void WriteString(const char* section, const char* key, const char* text) const;

  const std::string& GetPath() const { return mPath; }

private:
  // True when the key exists; value is its text with the surrounding blanks removed.
  bool Read(const char* section, const char* key, std::string& value) const;
  void Write(const char* section, const char* key, const std::string& value) const;

  std::string mPath;
};
