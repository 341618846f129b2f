// Feeds arbitrary bytes to the profile loader as a player's ".dat" file, then uses every loaded profile
// the way the game does (indexing tables with its values, booking a level, saving it under its own name)
// and checks that nothing was written outside the two player folders.
#include "base/AppPaths.h"
#include "base/BasePlayers.h"
#include "base/PlayerInfo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path gRoot;

// A unique folder name, made once; the folder itself is removed after every input.
bool MakeRoot() {
  // Memory-backed when possible: every iteration writes and flushes several files.
  char shm[] = "/dev/shm/quorvale-fuzz-XXXXXX";
  char tmp[] = "/tmp/quorvale-fuzz-XXXXXX";
  const char* root = mkdtemp(shm);
  if (!root) root = mkdtemp(tmp);
  if (!root) std::abort();
  gRoot = root;
  std::snprintf(gAppDataPath, sizeof gAppDataPath, "%s", root);
  return true;
}

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The values the game uses as indexes must be inside their tables.
void UseProfile(SPlayerInfo& player) {
  Require(std::memchr(player.mName.c_str(), 0, MString::kCapacity) != nullptr);
  Require(InRange(player.mMaxLevel, 1, SPlayerInfo::kLevelCount));
  Require(InRange(player.mCurLevel, 1, SPlayerInfo::kLevelCount));
  Require(InRange(player.mComboChoice, -1, SPlayerInfo::kComboTalentCount - 1));
  for (const SLevelResult& result : player.mLevelResults) Require(InRange(result.mMedal, 0, 2));
  for (const SRoomState& room : player.mRoomStates) {
    for (int design :
         {room.mFloor, room.mWalls, room.mDoor, room.mPanels, room.mCurtains, room.mFurniture, room.mPlant})
      Require(InRange(design, 0, 2));
    Require(InRange(room.mSeatCount, 2, 6));
  }
  Require(InRange(player.mSellerLook.nBodyCostume, 0, 2));
  Require(InRange(player.mSellerLook.nLegsCostume, 0, 2));
  Require(player.mSellerLook.nBodyPaletteIndex >= -1 && player.mSellerLook.nLegsPaletteIndex >= -1);

  player.SelectRoomUpgrades();
  for (int id = -1; id <= SPlayerInfo::kNoUpgrade; ++id) {
    (void)player.HasUpgrade(id);
    (void)player.HasUpgradeAnyRoom(id);
  }
  SLevelResult won;
  won.bCompleted = 1;
  won.mMedal = 2;
  (void)player.SetLevelResult(player.mCurLevel, 1000, 10, won);
}

void RequireOnlyPlayerFolders() {
  const fs::path users = gRoot / "Users";
  const fs::path save = gRoot / "Save";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(gRoot)) {
    const fs::path parent = entry.path().parent_path();
    if (entry.is_directory()) Require(entry.path() == users || entry.path() == save);
    else
      Require(parent == users || parent == save);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = MakeRoot();
  (void)ready;
  // The folder lives only while one input runs, so nothing is left behind when the fuzzer stops.
  fs::create_directories(gRoot / "Users");
  std::ofstream(gRoot / "Users" / "input.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    CBasePlayers players;
    players.Init();
    SPlayerInfo player;
    for (int i = 0; players.GetByIndex(i, &player); ++i) {
      UseProfile(player);
      players.SavePlayer(player);
      std::FILE* save = players.OpenSaveFile(player);
      if (save) players.CloseSaveFile(save);
    }
  }  // the list writes itself back here
  RequireOnlyPlayerFolders();
  fs::remove_all(gRoot);
  return 0;
}
