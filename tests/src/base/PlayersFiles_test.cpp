/*
 * Checks how CBasePlayers stores profiles, score tables and save files, by building files byte by
 * byte, starting the class on them and reading back what it leaves. A profile file is the raw
 * image of SPlayerInfo, so tests patch or inspect fields by offset. Init loads the Users folder,
 * the save methods replace single files, and the destructor writes the profiles back. That last
 * step is why many tests put the object in an inner block: the files are examined, or the next
 * object started, only after it is gone.
 */
#include "base/BasePlayers.h"

#include "base/AppPaths.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "support/FullDisk.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A missing file gives an empty string, the same as an empty one, so tests that care about the
// difference check for existence separately.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Copying the bytes avoids an unaligned read through a cast pointer. The number is taken in the
// machine's own byte order, and offset + 4 must not exceed the size of the string.
int32_t Int32At(const std::string& bytes, std::size_t offset) {
  int32_t value;
  std::memcpy(&value, bytes.data() + offset, sizeof(value));
  return value;
}

void PutInt32(std::string& bytes, std::size_t offset, int32_t value) {
  std::memcpy(&bytes[offset], &value, sizeof(value));
}

// The full struct image, padding included, which is also the content of a profile file. Changing
// the layout of SPlayerInfo therefore changes the file format and the offsets used below.
std::string RecordBytes(const SPlayerInfo& p) {
  return std::string(reinterpret_cast<const char*>(&p), sizeof(SPlayerInfo));
}

// Fields other than the name keep their constructor defaults, including the version number that
// the loader checks.
SPlayerInfo Named(const char* name) {
  SPlayerInfo p;
  p.mName = name;
  return p;
}

// Every test works in a fresh application-data folder inside the temporary per-user folder.
class PlayersFiles : public testing::Test {
protected:
  // The folder name is fixed, so leftovers of an earlier run are removed first. gAppDataPath must
  // be set before a test calls Init or opens a save file.
  void SetUp() override {
    // A folder of its own: other tests leave files in the per-user folder.
    mRoot = fs::path(kyrcore::GetUserDataDir()) / "players-files";
    fs::remove_all(mRoot);
    ASSERT_TRUE(kyrcore::MakeDirs(mRoot.string()));
    std::snprintf(gAppDataPath, sizeof gAppDataPath, "%s", mRoot.c_str());
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& e) { mLog.push_back(e); });
  }
  void TearDown() override {
    // The capture refers to this fixture's log, so it is cleared before the fixture goes away.
    kyrcore::SetLogCapture({});
    std::error_code ec;
    // Owner rights are restored so that the folder can be deleted. The error code overload keeps a
    // missing Users folder from throwing.
    fs::permissions(mRoot / "Users", fs::perms::owner_all, ec);
    fs::remove_all(mRoot, ec);
  }

  fs::path Users() const { return mRoot / "Users"; }
  fs::path Save() const { return mRoot / "Save"; }
  int Errors() const {
    int n = 0;
    for (const kyrcore::LogEntry& e : mLog) n += e.level == kyrcore::LogLevel::Error;
    return n;
  }
  int Warnings() const {
    int n = 0;
    for (const kyrcore::LogEntry& e : mLog) n += e.level == kyrcore::LogLevel::Warning;
    return n;
  }
  // Profiles as a fresh start-up finds them.
  std::vector<MString> LoadedNames() const {
    // This object is destroyed on return and writes its profiles back, so calling LoadedNames can
    // rewrite files in Users. Tests that compare raw profile bytes should read them first.
    CBasePlayers players;
    players.Init();
    std::vector<MString> names;
    players.GetNames(names);
    return names;
  }

  fs::path mRoot;
  std::vector<kyrcore::LogEntry> mLog;
};

TEST_F(PlayersFiles, InitWithoutFoldersCreatesUsersAndFindsNothing) {
  CBasePlayers players;
  EXPECT_TRUE(players.Init());
  EXPECT_TRUE(fs::is_directory(Users()));
  EXPECT_EQ(players.GetCount(), 0);
  // The name serves as a marker: a failed lookup must leave the caller's record untouched, for an
  // index past the end as well as a negative one.
  SPlayerInfo out = Named("kept");
  EXPECT_FALSE(players.GetByIndex(0, &out));
  EXPECT_FALSE(players.GetByIndex(-1, &out));
  EXPECT_EQ(out.mName, "kept");
}

// Pins the on-disk layout. Level results start at 416 with 16 bytes each, so level index 4 begins
// at 400 + 16 * 5 = 480, with its medal at 488. Three room states of 36 bytes start at 1200 and
// end at 1308, where the seller's look begins. A moved or resized field fails here before it can
// make existing profiles unreadable.
TEST_F(PlayersFiles, ProfileFileIsTheRecordWithFieldsAtTheirOffsets) {
  SPlayerInfo p = Named("Clara");
  p.mMaxLevel = 12;
  p.mCurLevel = 11;
  p.mMoney = 4321;
  p.mHearts = 17;
  p.mLevelResults[4].bCompleted = 1;
  p.mLevelResults[4].mMedal = 2;
  p.mLevelResults[4].mCoinFlightShown = 1;
  p.mSaveTag = 99;
  p.bShowTips = 0;
  p.bEndGameSalutPending = 0;
  p.mRoomStates[1].mSeatCount = 4;
  p.mSellerLook.nLegsPaletteIndex = 3;
  p.mTrophyCount[14] = 8;
  p.mComboChoice = 5;
  p.mUpgradeOwned[2][66] = 1;
  p.bStationBreakSeen = 1;
  {
    // The block ends the object before the file is read, so the bytes include whatever its
    // destructor wrote.
    CBasePlayers players;
    players.Init();
    players.SavePlayer(p);
  }
  std::string bytes = ReadBytes(Users() / "Clara.dat");
  ASSERT_EQ(bytes.size(), 1792u);
  EXPECT_STREQ(bytes.c_str(), "Clara");
  const struct {
    std::size_t offset;
    int32_t value;
  } ints[] = {
      {400, 12},  {404, 11}, {408, 4321}, {412, 17},           {400 + 16 * 5 + 8, 2}, {400 + 16 * 5 + 12, 1},
      {1184, 99}, {1188, 0}, {1192, 18},  {1200 + 36 + 28, 4}, {1308 + 24, 3},        {1352 + 4 * 14, 8},
      {1440, 5}};
  for (const auto& c : ints) EXPECT_EQ(Int32At(bytes, c.offset), c.value) << "offset " << c.offset;
  EXPECT_EQ(bytes[400 + 16 * 5], 1);
  EXPECT_EQ(bytes[1196], 0);
  EXPECT_EQ(bytes[1197], 1);
  EXPECT_EQ(bytes[1309], 1);  // random outfit
  // Row 2, column 66 of the 67-wide upgrade table is byte 1644, the last one before the range that
  // the comparison below leaves out.
  EXPECT_EQ(bytes[1444 + 2 * 67 + 66], 1);
  EXPECT_EQ(bytes[1789], 1);

  CBasePlayers again;
  again.Init();
  SPlayerInfo loaded;
  ASSERT_EQ(again.FindByName("Clara", &loaded), 0);
  // Bytes 1645 to 1711 are left out of the round trip check; everything before and after them must
  // match exactly.
  EXPECT_EQ(RecordBytes(loaded).substr(0, 1645), bytes.substr(0, 1645));
  EXPECT_EQ(RecordBytes(loaded).substr(1712), bytes.substr(1712));
  EXPECT_EQ(Errors(), 0);
}

// A profile needs at least the full 1792 bytes and version 18. Longer.dat has 8 bytes too many and
// still loads, while Short.dat lacks one byte and Old.dat says 17, which makes the two warnings.
// The wrong extension and the folder are passed over silently.
TEST_F(PlayersFiles, LoaderKeepsOnlyWholeFilesOfTheCurrentVersionAndDeletesNone) {
  fs::create_directories(Users());
  std::string good = RecordBytes(Named("Whole"));
  std::string wrongVersion = RecordBytes(Named("Old"));
  PutInt32(wrongVersion, 1192, 17);
  WriteBytes(Users() / "Whole.dat", good);
  WriteBytes(Users() / "Longer.dat", RecordBytes(Named("Longer")) + std::string(8, 'z'));
  WriteBytes(Users() / "Short.dat", RecordBytes(Named("Short")).substr(0, 1791));
  WriteBytes(Users() / "Old.dat", wrongVersion);
  WriteBytes(Users() / "Other.txt", good);
  fs::create_directory(Users() / "Folder.dat");

  std::vector<MString> names = LoadedNames();
  std::set<std::string> found;
  for (const MString& n : names) found.insert(n.c_str());
  EXPECT_EQ(found, (std::set<std::string>{"Whole", "Longer"}));
  EXPECT_EQ(Warnings(), 2);
  EXPECT_TRUE(fs::exists(Users() / "Short.dat"));
  EXPECT_TRUE(fs::exists(Users() / "Old.dat"));
}

TEST_F(PlayersFiles, DamagedValuesAreBroughtIntoTheirRanges) {
  fs::create_directories(Users());
  std::string bytes = RecordBytes(SPlayerInfo());
  // The loader has to terminate the name itself, which costs the last of the 400 bytes and leaves
  // 399.
  std::memset(&bytes[0], 'x', 400);  // no terminator anywhere in the name
  // Most of these values move to the nearest limit: level 1000 becomes 48, medal 9 becomes 2,
  // floor -3 becomes 0. Palette indexes and the combo choice fall back to -1 instead, even from
  // far above, as 1 << 30 and 50 show.
  const struct {
    std::size_t offset;
    int32_t value;
  } damage[] = {{400, 0},
                {404, 1000},
                {400 + 16 + 8, 9},
                {1200 + 4, -3},
                {1200 + 36 + 32, 7},
                {1200 + 72 + 28, 100},
                {1308 + 4, 5},
                {1308 + 8, -2},
                {1308 + 20, -7},
                {1308 + 24, 1 << 30},
                {1440, 50}};
  for (const auto& d : damage) PutInt32(bytes, d.offset, d.value);
  // The file must carry the name that the record has after the cut, 399 letters, or the loader
  // would refuse it as belonging to another player.
  WriteBytes(Users() / ProfileFileName(MString(std::string(399, 'x').c_str())), bytes);

  CBasePlayers players;
  players.Init();
  SPlayerInfo p;
  ASSERT_TRUE(players.GetByIndex(0, &p));
  EXPECT_EQ(p.mName.Lenght(), 399);
  EXPECT_EQ(p.mMaxLevel, 1);
  EXPECT_EQ(p.mCurLevel, 48);
  EXPECT_EQ(p.mLevelResults[0].mMedal, 2);
  EXPECT_EQ(p.mRoomStates[0].mFloor, 0);
  EXPECT_EQ(p.mRoomStates[1].mPlant, 2);
  EXPECT_EQ(p.mRoomStates[2].mSeatCount, 6);
  EXPECT_EQ(p.mSellerLook.nBodyCostume, 2);
  EXPECT_EQ(p.mSellerLook.nLegsCostume, 0);
  EXPECT_EQ(p.mSellerLook.nBodyPaletteIndex, -1);
  EXPECT_EQ(p.mSellerLook.nLegsPaletteIndex, -1);
  EXPECT_EQ(p.mComboChoice, -1);
}

// Money and hearts are never below 0: a damaged file's negative count is 0, and the log says which.
TEST_F(PlayersFiles, NegativeMoneyOrHeartsAreRepairedAndLogged) {
  // INT32_MIN is included because it has no positive counterpart in 32 bits, so a repair that
  // negated the value would overflow. The last case shows that 0 itself is valid and logs nothing.
  struct Case {
    int32_t money, hearts;
    int32_t wantMoney, wantHearts;
    std::vector<std::string> messages;
  } cases[] = {{-5, 3, 0, 3, {"Money -5 is below 0, 0 used:"}},
               {7, -1, 7, 0, {"Hearts -1 is below 0, 0 used:"}},
               {INT32_MIN, -2, 0, 0, {"Money -2147483648 is below 0, 0 used:", "Hearts -2 is below 0, 0 used:"}},
               {0, 0, 0, 0, {}}};
  fs::create_directories(Users());
  const fs::path file = Users() / "Purse.dat";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    std::string bytes = RecordBytes(Named("Purse"));
    PutInt32(bytes, 408, c.money);
    PutInt32(bytes, 412, c.hearts);
    WriteBytes(file, bytes);
    // Each round counts only its own messages. The previous object was destroyed at the end of its
    // round, so it cannot overwrite the file just written.
    mLog.clear();
    CBasePlayers players;
    players.Init();
    SPlayerInfo p;
    ASSERT_TRUE(players.GetByIndex(0, &p));
    EXPECT_EQ(p.mMoney, c.wantMoney);
    EXPECT_EQ(p.mHearts, c.wantHearts);
    // The size is asserted first because the loop below indexes both lists. Money is reported
    // before hearts when both are damaged.
    ASSERT_EQ(mLog.size(), c.messages.size());
    for (std::size_t i = 0; i < mLog.size(); ++i) {
      EXPECT_EQ(mLog[i].text, c.messages[i] + " " + file.string());
      EXPECT_EQ(mLog[i].level, kyrcore::LogLevel::Warning);
    }
  }
}

// A write cut short leaves part of a last record: the whole ones stay, the part is logged and dropped.
TEST_F(PlayersFiles, APartialLastRecordOfATableIsDroppedAndLogged) {
  // The first case is 2 * 24 + 10 = 58 bytes, of which 48 stay. The second has no whole record at
  // all, and the last ends exactly on a record, so it must log nothing.
  struct Case {
    const char* file;
    std::size_t record, whole, part;
  } cases[] = {
      {"Records.rec", 24, 2, 10}, {"Records.rec", 24, 0, 23}, {"Time.rec", 28, 3, 27}, {"Time.rec", 28, 2, 0}};
  fs::create_directories(Users());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.part));
    std::string bytes;
    // Byte 19 of a record ends a records table name, which the loader terminates there.
    for (std::size_t i = 0; i < c.whole * c.record + c.part; ++i)
      bytes += static_cast<char>(i % c.record == 19 ? 0 : 'a' + i % 26);
    WriteBytes(Users() / c.file, bytes);
    mLog.clear();
    {
      CBasePlayers players;
      players.Init();
      // Loading drops the partial record only in memory; the file gets shorter when the table is
      // saved.
      players.SaveTables();
    }
    EXPECT_EQ(ReadBytes(Users() / c.file), bytes.substr(0, c.whole * c.record));
    ASSERT_EQ(mLog.size(), c.part > 0 ? 1u : 0u);
    if (c.part == 0) continue;
    EXPECT_EQ(mLog[0].text, "Table ends in " + std::to_string(c.part) +
                                " bytes of a record, dropped: " + (Users() / c.file).string());
    fs::remove(Users() / c.file);
  }
}

// The file holds seven entries and three stray bytes, 171 in all, and the saved one is 5 * 24 =
// 120. The first five are kept in file order, here Rec0 to Rec4, although the later entries have
// the higher numbers.
TEST_F(PlayersFiles, RecordsTableKeepsTheFirstFiveWholeEntries) {
  fs::create_directories(Users());
  std::string records;
  for (int i = 0; i < 7; ++i) {
    // Zeroing the name first makes the bytes after its terminator predictable, which the exact
    // comparison needs.
    SRecordEntry e = {{0}, 100 + i};
    std::snprintf(e.mName, sizeof e.mName, "Rec%d", i);
    records.append(reinterpret_cast<const char*>(&e), sizeof e);
  }
  WriteBytes(Users() / "Records.rec", records + "abc");
  {
    CBasePlayers players;
    players.Init();
    players.SaveRecords();
    EXPECT_EQ(ReadBytes(Users() / "Records.rec"), records.substr(0, 5 * 24));
  }
  // The first object is already gone, so nothing it writes can replace this new file of one entry
  // and ten bytes.
  WriteBytes(Users() / "Records.rec", records.substr(0, 24 + 10));
  CBasePlayers one;
  one.Init();
  one.SaveRecords();
  EXPECT_EQ(ReadBytes(Users() / "Records.rec"), records.substr(0, 24));
}

TEST_F(PlayersFiles, TimeTableIsWrittenBackUnchanged) {
  fs::create_directories(Users());
  std::string times;
  // The pattern wraps past 255, for example 37 * 7 = 259 is stored as 3, so the table holds zeros
  // and high bytes that text handling would damage.
  for (int i = 0; i < 3 * 28; ++i) times += static_cast<char>(i * 7);
  // The tail is 27 bytes, one short of a record, the longest part that must still be dropped.
  WriteBytes(Users() / "Time.rec", times + std::string(27, 'q'));
  {
    CBasePlayers players;
    players.Init();
    players.SaveTables();
    EXPECT_EQ(ReadBytes(Users() / "Time.rec"), times);
  }
  // Checked again after the destructor, which must not alter the table either.
  EXPECT_EQ(ReadBytes(Users() / "Time.rec"), times);
}

// Whether a name is already in the list decides the fate of its save file. A new player must not
// inherit a game left by an earlier one of the same name, while saving a known player again must
// leave the running game alone.
TEST_F(PlayersFiles, SavePlayerReplacesAKnownNameAndClearsTheSaveOfANewOne) {
  fs::create_directories(Save());
  WriteBytes(Save() / "Known.sav", "old game");
  WriteBytes(Save() / "Fresh.sav", "stale game");
  CBasePlayers players;
  players.Init();
  SPlayerInfo known = Named("Known");
  players.SavePlayer(known);  // new: its stale save goes
  EXPECT_FALSE(fs::exists(Save() / "Known.sav"));
  WriteBytes(Save() / "Known.sav", "current game");
  known.mMoney = 250;
  players.SavePlayer(known);
  EXPECT_EQ(players.GetCount(), 1);
  EXPECT_EQ(ReadBytes(Save() / "Known.sav"), "current game");
  SPlayerInfo out;
  ASSERT_EQ(players.FindByName("Known", &out), 0);
  EXPECT_EQ(out.mMoney, 250);
  // The new amount has to reach the disk at once, not only when the destructor runs.
  EXPECT_EQ(Int32At(ReadBytes(Users() / "Known.dat"), 408), 250);

  players.SavePlayer(Named("Fresh"));
  EXPECT_EQ(players.GetCount(), 2);
  EXPECT_FALSE(fs::exists(Save() / "Fresh.sav"));
}

// The two lookups differ on purpose of use: FindByName needs the exact spelling and returns the
// index or -1, leaving the record alone on a miss, while Exists ignores case but still needs the
// whole name, so Mi does not match Mia.
TEST_F(PlayersFiles, NamesAreFoundExactlyAndExistIgnoringCase) {
  CBasePlayers players;
  players.Init();
  players.SavePlayer(Named("Mia"));
  players.SavePlayer(Named("Tom"));
  SPlayerInfo out = Named("untouched");
  EXPECT_EQ(players.FindByName("Tom", &out), 1);
  EXPECT_EQ(out.mName, "Tom");
  out = Named("untouched");
  EXPECT_EQ(players.FindByName("tom", &out), -1);
  EXPECT_EQ(out.mName, "untouched");
  EXPECT_TRUE(players.Exists("MIA"));
  EXPECT_TRUE(players.Exists("tOm"));
  EXPECT_FALSE(players.Exists("Mi"));
  // GetNames replaces the content of the vector instead of appending, and lists players in the
  // order they were added.
  std::vector<MString> names = {"stale"};
  players.GetNames(names);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "Mia");
  EXPECT_EQ(names[1], "Tom");
}

TEST_F(PlayersFiles, DeletePlayerRemovesItsFilesAndEntry) {
  CBasePlayers players;
  players.Init();
  players.SavePlayer(Named("Ben"));
  players.SavePlayer(Named("Eva"));
  // Opening and closing at once is enough to create a save file, which gives DeletePlayer
  // something to remove.
  players.CloseSaveFile(players.OpenSaveFile(Named("Ben")));
  ASSERT_TRUE(fs::exists(Save() / "Ben.sav"));
  // An unknown name changes nothing.
  players.DeletePlayer("nobody");
  EXPECT_EQ(players.GetCount(), 2);
  players.DeletePlayer("Ben");
  EXPECT_EQ(players.GetCount(), 1);
  EXPECT_FALSE(fs::exists(Save() / "Ben.sav"));
  EXPECT_FALSE(fs::exists(Users() / "Ben.dat"));
  EXPECT_TRUE(fs::exists(Users() / "Eva.dat"));
  SPlayerInfo out;
  // Removing the first entry moves the later ones down, so an index held across DeletePlayer may
  // point to another player.
  EXPECT_TRUE(players.GetByIndex(0, &out));
  EXPECT_EQ(out.mName, "Eva");
}

// OpenSaveFile leaves the position behind a header of two 32-bit words, so the caller can append
// its state directly. The first word is filled in last, with the total size: 4 + 4 + 4 = 12 here.
// No Init is needed before it.
TEST_F(PlayersFiles, SaveFileStartsWithZeroAndTheSaveTag) {
  CBasePlayers players;
  SPlayerInfo p = Named("Lou");
  p.mSaveTag = 31;
  FILE* file = players.OpenSaveFile(p);
  ASSERT_NE(file, nullptr);
  // The game completes it: the state, then the size over the first word.
  int32_t state = 9;
  std::fwrite(&state, sizeof state, 1, file);
  std::fseek(file, 0, SEEK_END);
  int32_t size = static_cast<int32_t>(std::ftell(file));
  std::fseek(file, 0, SEEK_SET);
  std::fwrite(&size, sizeof size, 1, file);
  // The file must be closed before it is read under its final name, since the data is still
  // buffered and the replacement happens in CloseSaveFile.
  EXPECT_TRUE(players.CloseSaveFile(file));
  std::string bytes = ReadBytes(Save() / "Lou.sav");
  ASSERT_EQ(bytes.size(), 12u);
  EXPECT_EQ(Int32At(bytes, 0), 12);
  EXPECT_EQ(Int32At(bytes, 4), 31);
  EXPECT_EQ(Int32At(bytes, 8), 9);
}

TEST_F(PlayersFiles, DestructorWritesEveryProfileBack) {
  {
    CBasePlayers players;
    players.Init();
    players.SavePlayer(Named("Ida"));
    // With the file deleted behind its back, only the destructor can bring it back from memory.
    fs::remove(Users() / "Ida.dat");
  }
  EXPECT_EQ(fs::file_size(Users() / "Ida.dat"), 1792u);
}

// File names are escaped so that different players get different files inside Users and Save. A
// slash becomes %2F and a percent sign %25, so a/b and a%2Fb end up as a%2Fb.dat and a%252Fb.dat.
// A leading dot becomes %2E, which turns the name .. into %2E..dat. Letters outside ASCII stay as
// they are.
TEST_F(PlayersFiles, HostileNamesStayInsideTheirFolders) {
  // The long entries exceed usual file name limits. The two of 301 letters differ only in the last
  // one, so shortening must keep them apart, and the final entry places two-byte letters after a
  // long run of dots.
  const std::vector<std::string> hostile = {"../escape",
                                            "..",
                                            ".",
                                            "../../../../tmp/x",
                                            "a/b",
                                            "a\\b",
                                            "..\\..\\win",
                                            "/absolute",
                                            ".hidden",
                                            "line\nbreak\x01\x7f",
                                            "100%",
                                            "a%2Fb",
                                            "J\xC3\xBCrgen \xD0\x9C\xD0\xB8\xD1\x80",
                                            "tab\there",
                                            std::string(399, '/'),
                                            std::string(300, 'k') + "1",
                                            std::string(300, 'k') + "2",
                                            std::string(150, 'k') + std::string(100, '.') + "\xC3\xA4\xC3\xA4"};
  {
    // The block lets the destructor write every profile once more, so the checks below cover that
    // path too.
    CBasePlayers players;
    players.Init();
    for (const std::string& name : hostile) {
      players.SavePlayer(Named(name.c_str()));
      players.CloseSaveFile(players.OpenSaveFile(Named(name.c_str())));
    }
  }
  EXPECT_EQ(Errors(), 0);
  // Nothing but the two folders and their direct files.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mRoot)) {
    fs::path parent = entry.path().parent_path();
    if (entry.is_directory()) {
      EXPECT_TRUE(entry.path() == Users() || entry.path() == Save()) << entry.path();
    } else {
      EXPECT_TRUE(parent == Users() || parent == Save() || parent == mRoot) << entry.path();
      EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
      EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
  }
  int datFiles = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(Users()))
    datFiles += entry.path().extension() == ".dat";
  // One file per name proves that no two of the names collided.
  EXPECT_EQ(datFiles, static_cast<int>(hostile.size()));
  EXPECT_TRUE(fs::exists(Users() / "a%2Fb.dat"));
  EXPECT_TRUE(fs::exists(Users() / "a%252Fb.dat"));
  EXPECT_TRUE(fs::exists(Users() / "%2E..dat"));
  EXPECT_TRUE(fs::exists(Users() / "J\xC3\xBCrgen \xD0\x9C\xD0\xB8\xD1\x80.dat"));

  // The names come back from the records, not from the file names, so even shortened or escaped
  // ones return unchanged.
  std::set<std::string> loaded;
  for (const MString& n : LoadedNames()) loaded.insert(n.c_str());
  EXPECT_EQ(loaded, std::set<std::string>(hostile.begin(), hostile.end()));

  CBasePlayers players;
  players.Init();
  // Deleting must arrive at the same file names as saving did, or files would remain in Save.
  for (const std::string& name : hostile) players.DeletePlayer(name.c_str());
  EXPECT_EQ(players.GetCount(), 0);
  EXPECT_TRUE(fs::is_empty(Save()));
}

// A write goes to a .tmp file first and replaces the profile only on success, so blocking that
// name fails the save while the old 100 stays readable.
TEST_F(PlayersFiles, FailedWriteKeepsThePreviousProfile) {
  CBasePlayers players;
  players.Init();
  SPlayerInfo p = Named("Noa");
  p.mMoney = 100;
  players.SavePlayer(p);
  // A folder squatting on the temporary file's name makes the write fail, for root as well.
  fs::create_directory(Users() / "Noa.dat.tmp");
  p.mMoney = 200;
  players.SavePlayerFile(p);
  EXPECT_EQ(Errors(), 1);
  ASSERT_EQ(fs::file_size(Users() / "Noa.dat"), 1792u);
  EXPECT_EQ(Int32At(ReadBytes(Users() / "Noa.dat"), 408), 100);
  {
    // A second start sees the last good file. Its destructor also writes the profile back with
    // 100, so it must be gone before the retry below, or it would overwrite the 200.
    CBasePlayers restarted;
    restarted.Init();
    SPlayerInfo loaded;
    ASSERT_EQ(restarted.FindByName("Noa", &loaded), 0);
    EXPECT_EQ(loaded.mMoney, 100);
    // Removing the folder here clears the way for both the destructor at the end of this block and
    // the retry.
    fs::remove(Users() / "Noa.dat.tmp");
  }
  players.SavePlayerFile(p);
  EXPECT_EQ(Int32At(ReadBytes(Users() / "Noa.dat"), 408), 200);
}

// The tables go through a temporary file as well: the blocked SaveTimes logs one error and the two
// old records stay complete.
TEST_F(PlayersFiles, TablesAreReplacedWholeOrNotAtAll) {
  fs::create_directories(Users());
  std::string times(2 * 28, 'T');
  WriteBytes(Users() / "Time.rec", times);
  CBasePlayers players;
  players.Init();
  fs::create_directory(Users() / "Time.rec.tmp");
  players.SaveTimes();
  EXPECT_EQ(Errors(), 1);
  EXPECT_EQ(ReadBytes(Users() / "Time.rec"), times);
  fs::remove(Users() / "Time.rec.tmp");
}

}  // namespace

namespace {

// Each player has exactly one file, the one its record's name gives: copies beside it, a file renamed
// by hand and a file holding no name are reported, never loaded, and left byte for byte as they were.
TEST_F(PlayersFiles, OnlyTheFileNamedAfterItsPlayerLoadsAndEveryOtherIsLeftAlone) {
  fs::create_directories(Users());
  SPlayerInfo ann = Named("Ann");
  ann.mMoney = 5;
  SPlayerInfo annCopy = Named("Ann");
  annCopy.mMoney = 9;
  // One copy differs from Ann.dat only in case, so this test relies on a file system that tells
  // the two names apart. The copies hold 9 where the real file holds 5, so loading the wrong one
  // would show in the money.
  const std::map<std::string, std::string> others = {{"Ann - copy.dat", RecordBytes(annCopy)},
                                                     {"ann.dat", RecordBytes(annCopy)},
                                                     {"Bob.dat", RecordBytes(Named("Carl"))},
                                                     {".dat", RecordBytes(Named(""))}};
  WriteBytes(Users() / "Ann.dat", RecordBytes(ann));
  for (const auto& [file, bytes] : others) WriteBytes(Users() / file, bytes);
  {
    CBasePlayers players;
    players.Init();
    ASSERT_EQ(players.GetCount(), 1);
    SPlayerInfo loaded;
    ASSERT_EQ(players.FindByName("Ann", &loaded), 0);
    EXPECT_EQ(loaded.mMoney, 5);
    loaded.mMoney = 6;
    players.SavePlayer(loaded);
  }  // and everything is written back here
  // Counted after the destructor ran, one warning for each refused file, so the final write back
  // must not add more.
  EXPECT_EQ(Warnings(), static_cast<int>(others.size()));
  EXPECT_EQ(Int32At(ReadBytes(Users() / "Ann.dat"), 408), 6);
  for (const auto& [file, bytes] : others) EXPECT_EQ(ReadBytes(Users() / file), bytes) << file;
}

// An empty name would give the file name .dat, which the loader refuses. The two calls together
// log a single error and add no player.
TEST_F(PlayersFiles, APlayerWithoutANameIsNeverSaved) {
  CBasePlayers players;
  players.Init();
  players.SavePlayer(Named(""));
  players.SavePlayerFile(Named(""));
  EXPECT_EQ(players.GetCount(), 0);
  EXPECT_EQ(Errors(), 1);
  for (const fs::directory_entry& entry : fs::directory_iterator(Users()))
    EXPECT_NE(entry.path().extension(), ".dat") << entry.path();
}

// The record holds 399 bytes of a name: the list, the file and the next start all agree on that cut.
TEST_F(PlayersFiles, ALongNameIsCutWhereTheRecordCutsIt) {
  std::string longName;
  for (int i = 0; i < 300; ++i) longName += "\xC3\xA9";  // 600 bytes of two-byte letters
  {
    CBasePlayers players;
    players.Init();
    players.SavePlayer(Named(longName.c_str()));
    std::vector<MString> names;
    players.GetNames(names);
    ASSERT_EQ(names.size(), 1u);
    // A cut at 399 bytes would split a two-byte letter, so the name ends at 398, which is 199
    // whole letters.
    EXPECT_EQ(names[0].Lenght(), 398);
  }
  std::vector<MString> names = LoadedNames();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(std::string(names[0].c_str()), longName.substr(0, 398));
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(Users()))
    files += entry.path().extension() == ".dat";
  // A single file shows that the name was cut before the file name was derived from it, so the
  // next start finds a match and no second profile appears.
  EXPECT_EQ(files, 1);
}

// A full disk in the middle of a write: the profile and both tables keep their old files, no
// temporary file is left, and every failure is logged.
TEST_F(PlayersFiles, AFullDiskKeepsEveryOldFile) {
  fs::create_directories(Users());
  const std::string times(50 * 28, 'T');
  WriteBytes(Users() / "Time.rec", times);
  CBasePlayers players;
  players.Init();
  SPlayerInfo p = Named("Ivy");
  p.mMoney = 100;
  players.SavePlayer(p);
  p.mMoney = 200;
  {
    // Both writes are too large for this limit: the profile has 1792 bytes and the time table 50 *
    // 28 = 1400. The limit ends with the block, before the files are examined and before players
    // is destroyed.
    CFullDisk full(1000);
    players.SavePlayer(p);
    players.SaveTimes();
  }
  EXPECT_EQ(Errors(), 2);
  EXPECT_EQ(Int32At(ReadBytes(Users() / "Ivy.dat"), 408), 100);
  EXPECT_EQ(ReadBytes(Users() / "Time.rec"), times);
  for (const fs::directory_entry& entry : fs::directory_iterator(Users()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// The save file is written beside the old one and replaces it only once it is complete.
TEST_F(PlayersFiles, AFullDiskKeepsTheOldSaveFile) {
  CBasePlayers players;
  SPlayerInfo p = Named("Lou");
  // The result of fwrite is ignored because a buffered write may fail only when it is flushed; the
  // return value of CloseSaveFile is what tells whether the save succeeded.
  const auto save = [&](int32_t state) {
    FILE* file = players.OpenSaveFile(p);
    if (!file) return false;
    std::fwrite(&state, sizeof state, 1, file);
    return players.CloseSaveFile(file);
  };
  ASSERT_TRUE(save(7));
  const std::string old = ReadBytes(Save() / "Lou.sav");
  {
    // A complete save is 12 bytes, so a limit of 10 has room for the 8-byte header but not for the
    // state after it.
    CFullDisk full(10);
    EXPECT_FALSE(save(9));
  }
  EXPECT_EQ(ReadBytes(Save() / "Lou.sav"), old);
  EXPECT_FALSE(fs::exists(Save() / "Lou.sav.tmp"));
  EXPECT_EQ(Errors(), 1);
  // A null file is accepted and counts as a failed save, so the result of OpenSaveFile can be
  // passed on without a check.
  EXPECT_FALSE(players.CloseSaveFile(nullptr));
}

// Tables are read as far as they can hold: five records, and a bounded time table however large
// the file; the rest is reported and dropped at the next save.
TEST_F(PlayersFiles, TablesAreReadOnlyAsFarAsTheyCanHold) {
  fs::create_directories(Users());
  WriteBytes(Users() / "Records.rec", std::string(7 * 24, 'r'));
  fs::resize_file(Users() / "Records.rec", 7 * 24);
  // The empty file must exist and be closed before it can be resized.
  std::ofstream(Users() / "Time.rec", std::ios::binary).close();
  // This size stands for about 2.4 million records of 28 bytes, far above the 1024 that the last
  // check allows, so reading it whole would be noticed.
  fs::resize_file(Users() / "Time.rec", 64u << 20);  // sparse: 64 MB read as zeros
  CBasePlayers players;
  players.Init();
  EXPECT_EQ(Warnings(), 2);
  players.SaveTables();
  EXPECT_EQ(fs::file_size(Users() / "Records.rec"), 5u * 24u);
  EXPECT_LE(fs::file_size(Users() / "Time.rec"), 1024u * 28u);
}

}  // namespace
