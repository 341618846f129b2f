#include "base/BasePlayers.h"

#include "base/AppPaths.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "base/SafeFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <strings.h>
#include <system_error>
#include <unistd.h>

CBasePlayers* gPlayers = nullptr;
SPlayerInfo gCurrentPlayer;

namespace {

namespace fs = std::filesystem;

constexpr const char* kSource = "Source\\BasePlayers";
constexpr const char* kUsersFolder = "Users";
constexpr const char* kSaveFolder = "Save";
constexpr const char* kRecordsFile = "Records.rec";
constexpr const char* kTimesFile = "Time.rec";
// "Time.rec" has no count of its own; no game writes more than a handful, and a file past this is
// damaged, so the rest is left unread (and is gone after the next save).
constexpr std::size_t kMaxTimeRecords = 1024;
// Long names are cut and given a hash, so that name, extension and temp suffix fit one file-name entry.
constexpr std::size_t kMaxStemLength = 200;
// No palette of the heroine's house comes near this; a damaged file cannot push the index further.
constexpr int kMaxPaletteIndex = 255;

void ReportError(const char* what, const std::string& path, int line) {
  kyrcore::Report(kSource, line, std::string(what) + " " + path);
}

void ReportWarning(const char* what, const std::string& path, int line) {
  kyrcore::Report(kSource, line, std::string(what) + " " + path, kyrcore::LogLevel::Warning);
}

// The folder "Users" or "Save" of the application-data folder, created when missing. False when the
// application-data folder is not known or the folder cannot be made.
bool OpenFolder(const char* name, std::string* folder) {
  if (gAppDataPath[0] == 0) return false;
  *folder = kyrcore::ResolvePath((std::string(gAppDataPath) + "\\" + name).c_str());
  return kyrcore::MakeDirs(*folder);
}

uint64_t HashName(const char* text) {
  uint64_t hash = 1469598103934665603ull;
  for (; *text; ++text) hash = (hash ^ static_cast<unsigned char>(*text)) * 1099511628211ull;
  return hash;
}

// Shortens a stem that would not fit a file name; the hash keeps different long names apart.
std::string LimitStem(const std::string& stem, const char* name) {
  if (stem.size() <= kMaxStemLength) return stem;
  std::size_t cut = kyrcore::Utf8FitLength(stem.c_str(), stem.size(), kMaxStemLength);
  // Never cut an escape apart.
  if (cut >= 1 && stem[cut - 1] == '%') cut -= 1;
  else if (cut >= 2 && stem[cut - 2] == '%')
    cut -= 2;
  char hash[20];
  std::snprintf(hash, sizeof(hash), "~%016llx", static_cast<unsigned long long>(HashName(name)));
  return stem.substr(0, cut) + hash;
}

// The file name of a player, without extension. Names are free text: every byte that could lead out of
// the folder or hide the file ('/', '\', control bytes, a leading '.') and '%' itself become %XX, so
// different names never share a file. Letters of any script stay as they are.
std::string FileStem(const MString& name) {
  static const char kHex[] = "0123456789ABCDEF";
  const char* text = name.c_str();
  std::string stem;
  for (std::size_t i = 0; text[i]; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    bool unsafe = c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '%' || (i == 0 && c == '.');
    if (!unsafe) {
      stem += static_cast<char>(c);
      continue;
    }
    stem += '%';
    stem += kHex[c >> 4];
    stem += kHex[c & 0xF];
  }
  return LimitStem(stem, text);
}

void WriteInFolder(const char* folderName, const std::string& fileName, const void* data, std::size_t size) {
  std::string folder;
  if (!OpenFolder(folderName, &folder)) {
    ReportError("Cannot open the folder for", fileName, __LINE__);
    return;
  }
  std::string path = folder + "/" + fileName, why;
  if (!ReplaceFileSafely(path, data, size, why))
    ReportError(("Cannot write (" + why + "), the old file is kept:").c_str(), path, __LINE__);
}

void DeleteInFolder(const char* folderName, const std::string& fileName) {
  std::string folder;
  if (OpenFolder(folderName, &folder)) std::remove((folder + "/" + fileName).c_str());
}

bool HasDatExtension(const std::string& fileName) {
  return fileName.size() >= 4 && strcasecmp(fileName.c_str() + fileName.size() - 4, ".dat") == 0;
}

// The profile files of the folder, in name order so that the list is the same on every run.
std::vector<std::string> ListProfileFiles(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (HasDatExtension(it->path().filename().string()) && it->is_regular_file(typeError))
      paths.push_back(it->path().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

int ClampDesign(int value) { return std::clamp(value, 0, 2); }

// Money and hearts are never below 0 in play; a damaged file's negative count becomes 0.
void RepairPurse(int32_t* count, const char* what, const std::string& path) {
  if (*count >= 0) return;
  ReportWarning((std::string(what) + " " + std::to_string(*count) + " is below 0, 0 used:").c_str(), path,
                __LINE__);
  *count = 0;
}

// Values of a loaded file that the game uses as indexes are brought into their ranges, so that a
// damaged file cannot make anyone read outside a table.
void ClampLoaded(SPlayerInfo& player) {
  player.mName.GetBuffer();  // terminates the name inside its buffer
  player.mMaxLevel = std::clamp(player.mMaxLevel, 1, SPlayerInfo::kLevelCount);
  player.mCurLevel = std::clamp(player.mCurLevel, 1, SPlayerInfo::kLevelCount);
  for (SLevelResult& result : player.mLevelResults) result.mMedal = std::clamp(result.mMedal, 0, 2);
  for (SRoomState& room : player.mRoomStates) {
    for (int32_t* design : {&room.mFloor, &room.mWalls, &room.mDoor, &room.mPanels, &room.mCurtains,
                            &room.mFurniture, &room.mPlant})
      *design = ClampDesign(*design);
    room.mSeatCount = std::clamp(room.mSeatCount, 2, 6);
  }
  SSellerLook& look = player.mSellerLook;
  look.nBodyCostume = ClampDesign(look.nBodyCostume);
  look.nLegsCostume = ClampDesign(look.nLegsCostume);
  for (int32_t* index : {&look.nBodyPaletteIndex, &look.nLegsPaletteIndex})
    if (*index < -1 || *index > kMaxPaletteIndex) *index = -1;
  // An unknown combo choice means none rather than the nearest talent.
  if (player.mComboChoice < -1 || player.mComboChoice >= SPlayerInfo::kComboTalentCount) player.mComboChoice = -1;
}

// Reads one profile file; a short, unreadable or foreign file is reported and left where it is.
bool ReadProfile(const std::string& path, SPlayerInfo* player) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    ReportWarning("Cannot open player file", path, __LINE__);
    return false;
  }
  // The file is the record's byte image.
  std::size_t read = std::fread(reinterpret_cast<unsigned char*>(player), 1, sizeof(SPlayerInfo), file);
  std::fclose(file);
  if (read != sizeof(SPlayerInfo) || player->mVersion != SPlayerInfo::kVersion) {
    ReportWarning("Player file is short or of another version, skipped:", path, __LINE__);
    return false;
  }
  ClampLoaded(*player);
  RepairPurse(&player->mMoney, "Money", path);
  RepairPurse(&player->mHearts, "Hearts", path);
  // Each player has one file, the one named after the name inside: a copy beside it, or a file
  // renamed by hand, would load as a second player that every save then overwrites.
  if (fs::path(path).filename().string() != ProfileFileName(player->mName)) {
    ReportWarning("Player file is not named after the player it holds, left alone:", path, __LINE__);
    return false;
  }
  return true;
}

// Reads whole records of the file until it ends or max records have been read.
template <typename T>
std::vector<T> ReadTable(const char* fileName, std::size_t max) {
  std::vector<T> records;
  std::string folder;
  if (!OpenFolder(kUsersFolder, &folder)) return records;
  FILE* file = std::fopen((folder + "/" + fileName).c_str(), "rb");
  if (!file) return records;
  T record;
  std::size_t got = 0;
  while (records.size() < max && (got = std::fread(&record, 1, sizeof(T), file)) == sizeof(T))
    records.push_back(record);
  const bool more = records.size() == max && std::fgetc(file) != EOF;
  std::fclose(file);
  const std::string path = folder + "/" + fileName;
  if (more) ReportWarning("Table holds more records than it can, the rest is not read:", path, __LINE__);
  // A write cut short leaves part of a record; it is dropped, and gone after the next save.
  if (got > 0 && got < sizeof(T))
    ReportWarning(("Table ends in " + std::to_string(got) + " bytes of a record, dropped:").c_str(), path,
                  __LINE__);
  return records;
}

}  // namespace

std::string ProfileFileName(const MString& name) {
  return name.IsEmpty() ? std::string() : FileStem(name) + ".dat";
}

CBasePlayers::CBasePlayers() {
  mPlayers.reserve(20);
  mTimes.reserve(50);
  for (SRecordEntry& entry : mRecords) entry = SRecordEntry{{0}, 0};
}

CBasePlayers::~CBasePlayers() { SaveAll(); }

bool CBasePlayers::Init() {
  LoadPlayers();
  LoadTimes();
  LoadRecords();
  return true;
}

void CBasePlayers::LoadPlayers() {
  mPlayers.clear();
  std::string folder;
  if (!OpenFolder(kUsersFolder, &folder)) return;
  for (const std::string& path : ListProfileFiles(folder)) {
    SPlayerInfo player;
    if (ReadProfile(path, &player)) mPlayers.push_back(player);
  }
}

void CBasePlayers::LoadTimes() { mTimes = ReadTable<STimeRecord>(kTimesFile, kMaxTimeRecords); }

void CBasePlayers::LoadRecords() {
  std::vector<SRecordEntry> records = ReadTable<SRecordEntry>(kRecordsFile, kRecordCount);
  mRecordCount = static_cast<int>(records.size());
  for (int i = 0; i < mRecordCount; ++i) {
    mRecords[i] = records[i];
    mRecords[i].mName[sizeof(mRecords[i].mName) - 1] = 0;
  }
}

void CBasePlayers::SavePlayer(const SPlayerInfo& player) {
  if (player.mName.IsEmpty()) {
    ReportError("A player without a name is not saved", "", __LINE__);
    return;
  }
  int index = FindByName(player.mName.c_str(), nullptr);
  if (index >= 0) {
    mPlayers[index].Copy(player);
  } else {
    mPlayers.push_back(player);
    DeleteSaveFile(player);
  }
  SavePlayerFile(player);
}

void CBasePlayers::SavePlayerFile(const SPlayerInfo& player) {
  const std::string file = ProfileFileName(player.mName);
  if (file.empty()) return;
  // The record's byte image is the file.
  WriteInFolder(kUsersFolder, file, reinterpret_cast<const unsigned char*>(&player), sizeof(SPlayerInfo));
}

void CBasePlayers::SaveAll() {
  for (const SPlayerInfo& player : mPlayers) SavePlayerFile(player);
  SaveTables();
}

void CBasePlayers::SaveTables() {
  SaveTimes();
  SaveRecords();
}

void CBasePlayers::SaveTimes() {
  WriteInFolder(kUsersFolder, kTimesFile, mTimes.data(), mTimes.size() * sizeof(STimeRecord));
}

void CBasePlayers::SaveRecords() {
  WriteInFolder(kUsersFolder, kRecordsFile, mRecords, mRecordCount * sizeof(SRecordEntry));
}

int CBasePlayers::FindByName(const char* name, SPlayerInfo* out) const {
  for (std::size_t i = 0; i < mPlayers.size(); ++i) {
    if (mPlayers[i].mName != name) continue;
    if (out) out->Copy(mPlayers[i]);
    return static_cast<int>(i);
  }
  return -1;
}

bool CBasePlayers::Exists(const char* name) const {
  return std::any_of(mPlayers.begin(), mPlayers.end(), [name](const SPlayerInfo& player) {
    return strcasecmp(player.mName.c_str(), name ? name : "") == 0;
  });
}

bool CBasePlayers::GetByIndex(int index, SPlayerInfo* out) const {
  if (index < 0 || index >= GetCount()) return false;
  if (out) out->Copy(mPlayers[index]);
  return true;
}

void CBasePlayers::DeletePlayer(const char* name) {
  int index = FindByName(name, nullptr);
  if (index < 0) return;
  std::string stem = FileStem(mPlayers[index].mName);
  DeleteInFolder(kSaveFolder, stem + ".sav");
  DeleteInFolder(kUsersFolder, stem + ".dat");
  mPlayers.erase(mPlayers.begin() + index);
}

void CBasePlayers::GetNames(std::vector<MString>& out) const {
  out.clear();
  for (const SPlayerInfo& player : mPlayers) out.push_back(player.mName);
}

void CBasePlayers::DeleteSaveFile(const SPlayerInfo& player) {
  DeleteInFolder(kSaveFolder, FileStem(player.mName) + ".sav");
}

FILE* CBasePlayers::OpenSaveFile(const SPlayerInfo& player) {
  std::string folder;
  if (!OpenFolder(kSaveFolder, &folder)) return nullptr;
  std::string path = folder + "/" + FileStem(player.mName) + ".sav";
  FILE* file = std::fopen((path + kReplaceSuffix).c_str(), "wb");
  if (!file) return nullptr;
  const int32_t header[2] = {0, player.mSaveTag};
  if (std::fwrite(header, sizeof(header), 1, file) != 1) {
    std::string why;
    FinishReplacing(file, path, false, why);
    return nullptr;
  }
  mOpenSaves.emplace_back(file, path);
  return file;
}

bool CBasePlayers::CloseSaveFile(FILE* file, bool complete) {
  auto open = std::find_if(mOpenSaves.begin(), mOpenSaves.end(),
                           [file](const std::pair<FILE*, std::string>& save) { return save.first == file; });
  if (!file || open == mOpenSaves.end()) return false;
  const std::string path = open->second;
  mOpenSaves.erase(open);
  std::string why;
  if (FinishReplacing(file, path, complete, why)) return true;
  ReportError(("Cannot write (" + why + "), the old save is kept:").c_str(), path, __LINE__);
  return false;
}
