/*
 * Reads manifest text into a flat list of ManifestLine entries. LoadFolder gathers the files and
 * passes each one's text to LoadText, which runs every line through SplitWords and ParseLine and
 * then either stores it or updates the running defaults. A bad line is reported and left out while
 * reading goes on, so one run shows the errors of all lines. Entries add up in mLines over
 * repeated calls.
 */
#include "assetgen/Manifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetgen {
namespace {

// Splits a line into words at blanks; double quotes group blanks into a word and are dropped;
// a '#' that begins a word starts a comment (inside a word it is a colour's '#').
bool SplitWords(const std::string& text, std::vector<std::string>& words, std::string& error) {
  std::string word;
  // inWord is kept apart from word being empty so that "" still counts as a word.
  bool inWord = false, quoted = false;
  for (char c : text) {
    if (quoted) {
      if (c == '"') quoted = false;
      else
        word += c;
      continue;
    }
    // With a blank before it, '#' ends the line; in color=#fff it is an ordinary character.
    if (c == '#' && !inWord) break;
    // Files are read in binary, so a CRLF line still ends in '\r' here.
    if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '"') quoted = true;
    else
      word += c;
  }
  if (quoted) {
    error = "unterminated quote";
    return false;
  }
  if (inWord) words.push_back(word);
  return true;
}

// Needs at least one word; the first is the kind even if it holds a '='.
bool ParseLine(const std::vector<std::string>& words, ManifestLine& out, std::string& error) {
  out.kind = words[0];
  for (size_t i = 1; i < words.size(); ++i) {
    // Splits at the first '=', so a=b=c gives key a the value b=c.
    size_t eq = words[i].find('=');
    if (eq == std::string::npos) {
      out.args.push_back(words[i]);
      continue;
    }
    std::string key = words[i].substr(0, eq);
    if (key.empty()) {
      error = "'" + words[i] + "' has no key before '='";
      return false;
    }
    if (!out.keys.emplace(key, words[i].substr(eq + 1)).second) {
      error = "key '" + key + "' given twice";
      return false;
    }
  }
  return true;
}

}  // namespace

bool CManifest::LoadFolder(const std::string& folder, std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    errors.push_back(folder + ": not a folder");
    return false;
  }
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".txt") files.push_back(it->path());
  }
  // Directory order is unspecified; sorting gives the entries the same order on each run.
  std::sort(files.begin(), files.end());
  bool ok = true;
  for (const fs::path& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file fails the write into text, not in itself, so it passes as a file without
    // lines.
    if (!in) {
      errors.push_back(path.string() + ": cannot be read");
      ok = false;
      continue;
    }
    // LoadText stands before ok, or the first error would keep the remaining files from being
    // loaded.
    ok = LoadText(path.string(), text.str(), errors) && ok;
  }
  return ok;
}

bool CManifest::LoadText(const std::string& fileName, const std::string& text, std::vector<std::string>& errors) {
  // Local to the call, so one file's defaults do not reach the next.
  std::map<std::string, std::string> defaults;
  std::istringstream lines(text);
  std::string raw;
  bool ok = true;
  for (int number = 1; std::getline(lines, raw); ++number) {
    std::vector<std::string> words;
    ManifestLine line;
    line.file = fileName;
    line.line = number;
    std::string error;
    // Blank and comment lines stop at the empty word list with no error set, and so pass silently.
    if (SplitWords(raw, words, error) && !words.empty() && ParseLine(words, line, error)) {
      if (line.kind != "default") {
        // Each entry takes a copy, so a later default line does not alter entries above it.
        line.defaults = defaults;
        mLines.push_back(line);
      } else if (!line.args.empty()) {
        error = "a default line holds only key=value pairs";
      } else {
        // "key=" with nothing after it drops that default again.
        for (const auto& [key, value] : line.keys) {
          if (value.empty()) defaults.erase(key);
          else
            defaults[key] = value;
        }
      }
    }
    if (!error.empty()) {
      errors.push_back(line.Where() + ": " + error);
      ok = false;
    }
  }
  return ok;
}

}  // namespace assetgen
