// Feeds arbitrary bytes to the profile list as the folder "Users": the input is cut at each
// "\xFFQV\n" into "Records.rec", "Time.rec" and up to four profile files (the first two named after
// the player they hold, the others as a copy beside them would be). The list is loaded, used as the
// game uses it and written back; then the folder may hold nothing else, the copies must be exactly
// as they were, and a second load must find the same players.
#include "base/AppPaths.h"
#include "base/BasePlayers.h"
#include "base/PlayerInfo.h"
#include "core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path gRoot;

bool MakeRoot() {
  char shm[] = "/dev/shm/quorvale-records-fuzz-XXXXXX";
  char tmp[] = "/tmp/quorvale-records-fuzz-XXXXXX";
  const char* root = mkdtemp(shm);
  if (!root) root = mkdtemp(tmp);
  if (!root) std::abort();
  gRoot = root;
  std::snprintf(gAppDataPath, sizeof gAppDataPath, "%s", root);
  kyrcore::SetLogCapture([](const kyrcore::LogEntry&) {});
  return true;
}

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

std::vector<std::string> Split(const uint8_t* data, size_t size) {
  static const std::string kMark = "\xFFQV\n";
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  std::size_t begin = 0;
  while (parts.size() < 5) {
    std::size_t at = text.find(kMark, begin);
    if (at == std::string::npos) break;
    parts.push_back(text.substr(begin, at - begin));
    begin = at + kMark.size();
  }
  parts.push_back(text.substr(begin));
  return parts;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file a profile's bytes would be saved in; a copy's name for the rest.
std::string ProfileName(const std::string& bytes, int index) {
  if (index < 2 && bytes.size() >= MString::kCapacity) {
    MString name;
    std::memcpy(name.GetBuffer(), bytes.data(), MString::kCapacity - 1);
    std::string file = ProfileFileName(name);
    if (!file.empty()) return file;
  }
  return ".copy " + std::to_string(index) + ".dat";  // a leading dot never comes from a name
}

std::vector<std::string> Names(const CBasePlayers& players) {
  std::vector<MString> names;
  players.GetNames(names);
  std::vector<std::string> out;
  for (const MString& name : names) out.emplace_back(name.c_str());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = MakeRoot();
  (void)ready;
  const fs::path users = gRoot / "Users";
  fs::create_directories(users);
  std::vector<std::string> parts = Split(data, size);
  WriteFile(users / "Records.rec", parts[0]);
  if (parts.size() > 1) WriteFile(users / "Time.rec", parts[1]);
  std::vector<std::pair<fs::path, std::string>> copies;
  for (std::size_t i = 2; i < parts.size(); ++i) {
    const fs::path path = users / ProfileName(parts[i], static_cast<int>(i - 2));
    WriteFile(path, parts[i]);
    if (path.filename().string().rfind(".copy ", 0) == 0) copies.emplace_back(path, parts[i]);
  }
  std::vector<std::string> loaded;
  {
    CBasePlayers players;
    players.Init();
    SPlayerInfo player;
    for (int i = 0; players.GetByIndex(i, &player); ++i) {
      player.SetLevelResult(player.mCurLevel, 2147483647, 2147483647, SLevelResult());
      players.SavePlayer(player);
    }
    loaded = Names(players);
  }
  for (const auto& copy : copies) Require(ReadFile(copy.first) == copy.second);
  Require(fs::file_size(users / "Records.rec") <= CBasePlayers::kRecordCount * sizeof(SRecordEntry));
  {
    CBasePlayers again;
    again.Init();
    Require(Names(again) == loaded);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(users))
    Require(entry.path().extension() != ".tmp");
  fs::remove_all(gRoot);
  return 0;
}
