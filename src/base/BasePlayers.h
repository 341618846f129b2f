#pragma once
// The profiles on disk: every player's ".dat" file and the two small tables in the folder "Users" of the
// application-data folder, and the ".sav" files in its folder "Save". The list is loaded at start-up and
// written back at shutdown; gCurrentPlayer, the profile being played, is stored into it by SavePlayer.
#include "core/MString.h"
#include "base/PlayerInfo.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// One line of "Records.rec".
struct SRecordEntry {
  char mName[20];
  int32_t mValue;
};

// One entry of "Time.rec", kept and written back as it is.
struct STimeRecord {
  int32_t mWords[7];
};

static_assert(sizeof(SRecordEntry) == 24 && sizeof(STimeRecord) == 28, "table record layout");

// The file name (in "Users") of the player of that name: the name with every byte that could lead out
// of the folder escaped, ".dat" added; empty for an empty name, which is never saved. A profile file
// is loaded only when it has the name its record gives it.
std::string ProfileFileName(const MString& name);

// The list of all profiles, with their files.
class CBasePlayers {
public:
  static constexpr int kRecordCount = 5;

  CBasePlayers();
  // Writes every profile and both tables back.
  ~CBasePlayers();
  CBasePlayers(const CBasePlayers&) = delete;
  CBasePlayers& operator=(const CBasePlayers&) = delete;

  bool Init();
  int GetCount() const { return static_cast<int>(mPlayers.size()); }

  void LoadPlayers();
  void LoadTimes();
  void LoadRecords();

  // Stores the profile into the list (replacing the one of the same name) and writes its file.
  void SavePlayer(const SPlayerInfo& player);
  // Writes the profile's file only.
  void SavePlayerFile(const SPlayerInfo& player);
  void SaveAll();
  void SaveTables();
  void SaveTimes();
  void SaveRecords();

  // Index of the first profile of exactly that name, copied into out; -1 when there is none.
  int FindByName(const char* name, SPlayerInfo* out) const;
  // Whether a profile has that name, ignoring letter case.
  bool Exists(const char* name) const;
  bool GetByIndex(int index, SPlayerInfo* out) const;
  // Removes the profile of that name with its ".dat" and ".sav" files.
  void DeletePlayer(const char* name);
  void GetNames(std::vector<MString>& out) const;

  void DeleteSaveFile(const SPlayerInfo& player);
  // Creates the profile's ".sav" file and writes its first two words (0 and mSaveTag); the caller
  // completes it and hands it to CloseSaveFile. Null when the file cannot be written. The bytes go to
  // a temporary file beside it, so that a full disk or a crash never leaves half a save.
  FILE* OpenSaveFile(const SPlayerInfo& player);
  // Closes a file of OpenSaveFile; when complete, it replaces the profile's ".sav" file. False (and
  // logged) when it was not complete or a step failed: the old ".sav" file stays.
  bool CloseSaveFile(FILE* file, bool complete = true);

private:
  std::vector<SPlayerInfo> mPlayers;
  std::vector<STimeRecord> mTimes;
  SRecordEntry mRecords[kRecordCount];
  int mRecordCount = 0;
  // The ".sav" file each open save file will become.
  std::vector<std::pair<FILE*, std::string>> mOpenSaves;
};

extern CBasePlayers* gPlayers;
extern SPlayerInfo gCurrentPlayer;
