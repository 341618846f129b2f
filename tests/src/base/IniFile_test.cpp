/*
 * Runs CIniFile against real settings files in a throwaway folder and compares both the values
 * read and the exact bytes left on disk. The fixture points the global path and file name at that
 * folder, so each CIniFile built afterwards works on the same game.ini. Tests seed the file first,
 * then construct the object, then read or write through it. Later cases make the disk full or the
 * file unreadable and check that the old content survives.
 */
#include "base/IniFile.h"

#include "base/AppPaths.h"
#include "core/FileSystem.h"
#include "app/GameApp.h"
#include "core/Log.h"
#include "support/FullDisk.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class IniFileTest : public testing::Test {
protected:
  // gAppDataPath and gIniName are process-wide, so they must be set before a test constructs its
  // first CIniFile.
  void SetUp() override {
    // A folder never used before in this process: an unreadable settings file is reported once per
    // path and process, so a path an earlier test made unreadable would stay silent.
    static int sTests = 0;
    mFolder = kyrcore::GetUserDataDir() + "/ini-test-" + std::to_string(++sTests);
    std::filesystem::remove_all(mFolder);
    ASSERT_TRUE(kyrcore::MakeDirs(mFolder));
    std::snprintf(gAppDataPath, sizeof gAppDataPath, "%s", mFolder.c_str());
    std::snprintf(gIniName, sizeof gIniName, "%s", "game.ini");
  }
  void TearDown() override {
    // The capture lambda holds this fixture's address, so it is dropped before the fixture is
    // destroyed.
    kyrcore::SetLogCapture({});
    std::filesystem::remove_all(mFolder);
  }
  void CaptureLog() {
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& e) { mLog.push_back(e.text); });
  }

  std::string Path() const { return mFolder + "/game.ini"; }
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // next line runs. Binary mode keeps \r\n as written.
  void WriteFile(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }
  std::string ReadFile() const {
    std::ifstream in(Path(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  std::string mFolder;
  std::vector<std::string> mLog;
};

TEST_F(IniFileTest, FirstAccessCreatesAnEmptyFileAndEveryReadGivesItsDefault) {
  CIniFile ini;
  EXPECT_TRUE(std::filesystem::exists(Path()));
  EXPECT_EQ(ReadFile(), "");
  EXPECT_EQ(ini.GetInt("Video", "Width", 1024), 1024);
  EXPECT_FLOAT_EQ(ini.GetFloat("Game", "SoundVolume", 0.75f), 0.75f);
  char name[kIniTextSize];
  ini.GetString("Game", "PlayerName", name, "");
  EXPECT_STREQ(name, "");
}

TEST_F(IniFileTest, ValueTextsReadTheWayTheSettingsExpect) {
  WriteFile(
      "[Game]\nSoundVolume=\nMusikVolume=loud\nPlayerName=  Anna  \n"
      "[Video]\nRefreshRate=85Hz\nWidth=\nHeight=-12\nWide=x1\n");
  CIniFile ini;
  struct IntCase {
    const char* key;
    int expected;
  };
  // Leading digits count and the rest is ignored, so 85Hz gives 85. An empty value gives the
  // default 1024, while text with no leading number, such as x1, gives 0 and not the default.
  for (IntCase c : {IntCase{"RefreshRate", 85}, {"Width", 1024}, {"Height", -12}, {"Wide", 0}}) {
    EXPECT_EQ(ini.GetInt("Video", c.key, 1024), c.expected) << c.key;
  }
  EXPECT_FLOAT_EQ(ini.GetFloat("Game", "SoundVolume", 0.75f), 0.75f);  // empty: default
  EXPECT_FLOAT_EQ(ini.GetFloat("Game", "MusikVolume", 0.5f), 0.0f);    // no number: 0
  char name[kIniTextSize];
  ini.GetString("Game", "PlayerName", name, "");
  EXPECT_STREQ(name, "Anna");
}

TEST_F(IniFileTest, WrittenValuesReadBackAndSeenByAnyOtherInstance) {
  CIniFile writer;
  writer.WriteFloat("Game", "SoundVolume", 0.75f);
  writer.WriteFloat("Game", "MusikVolume", 0.333333f);
  writer.WriteString("Game", "PlayerName", "Grüße");
  writer.WriteInt("Video", "Width", 800);
  writer.WriteInt("Video", "Height", 600);
  // Sections and keys appear in the order of their first write, and floats carry six decimals, so
  // 0.75 is stored as 0.750000.
  EXPECT_EQ(ReadFile(),
            "[Game]\nSoundVolume=0.750000\nMusikVolume=0.333333\nPlayerName=Grüße\n"
            "[Video]\nWidth=800\nHeight=600\n");
  CIniFile reader;
  EXPECT_FLOAT_EQ(reader.GetFloat("Game", "MusikVolume", 0.5f), 0.333333f);
  EXPECT_EQ(reader.GetInt("Video", "Height", 768), 600);
  char name[kIniTextSize];
  reader.GetString("Game", "PlayerName", name, "");
  EXPECT_STREQ(name, "Grüße");
}

// Width=7 under [Extra] must survive, because a key is matched only within its own section. The
// new key Wide goes after the last entry of [Video], ahead of the blank line that separates it
// from [Game]. The rewrite also turns \r\n endings into \n.
TEST_F(IniFileTest, AWriteReplacesOneKeyAndKeepsEveryOtherLine) {
  WriteFile(
      "; settings\r\n[Video]\r\nFullScreen=1\r\nWidth=1024\r\n\r\n[Game]\r\nPlayerName=Bo\r\n"
      "[Extra]\r\nWidth=7\r\n");
  CIniFile ini;
  ini.WriteInt("Video", "Width", 800);
  ini.WriteInt("Video", "Wide", 1);
  EXPECT_EQ(ReadFile(),
            "; settings\n[Video]\nFullScreen=1\nWidth=800\nWide=1\n\n[Game]\nPlayerName=Bo\n"
            "[Extra]\nWidth=7\n");
}

TEST_F(IniFileTest, SectionAndKeyNamesMatchIgnoringCase) {
  WriteFile("[VIDEO]\nfullscreen=0\n");
  CIniFile ini;
  EXPECT_EQ(ini.GetInt("Video", "FullScreen", 1), 0);
  ini.WriteInt("video", "FULLSCREEN", 1);
  // The spelling already in the file wins: writing FULLSCREEN changes the value but leaves [VIDEO]
  // and fullscreen as they were.
  EXPECT_EQ(ReadFile(), "[VIDEO]\nfullscreen=1\n");
}

TEST_F(IniFileTest, LongTextsAreCutAndLineBreaksNeverSplitAValue) {
  CIniFile ini;
  ini.WriteString("Game", "PlayerName", std::string(300, 'a').c_str());
  char name[kIniTextSize];
  ini.GetString("Game", "PlayerName", name, "");
  EXPECT_EQ(std::strlen(name), kIniTextSize - 1);
  // Written raw, this text would open a [Video] section with Width=1. The value ends at the first
  // line break, so Width still reads as the default and the name as Eve.
  ini.WriteString("Game", "PlayerName", "Eve\n[Video]\nWidth=1");
  EXPECT_EQ(ini.GetInt("Video", "Width", 1024), 1024);
  ini.GetString("Game", "PlayerName", name, "");
  EXPECT_STREQ(name, "Eve");
}

TEST_F(IniFileTest, AFullDiskKeepsTheOldFileAndIsLogged) {
  // The old text is 237 bytes, so a rewrite cannot fit in the 100 allowed below.
  const std::string old = "[Video]\nWidth=800\n[Game]\nPlayerName=" + std::string(200, 'p') + "\n";
  WriteFile(old);
  CaptureLog();
  {
    CFullDisk full(100);
    CIniFile().WriteInt("Video", "Height", 600);
  }
  EXPECT_EQ(ReadFile(), old);
  EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
  ASSERT_EQ(mLog.size(), 1u);
  EXPECT_NE(mLog[0].find("old one is kept"), std::string::npos) << mLog[0];
}

// A settings file that cannot be read starts the game from the defaults, is logged once, and is
// never overwritten (nor is a temporary file left beside it).
TEST_F(IniFileTest, AnUnreadableFileIsLoggedOnceAndNeverOverwritten) {
  // A folder in the file's place cannot be read as a file, even by root, so this case needs no
  // permission tricks.
  std::filesystem::create_directory(Path());
  CaptureLog();
  CIniFile ini;
  EXPECT_EQ(ini.GetInt("Video", "Width", 1024), 1024);
  ini.WriteInt("Video", "Width", 800);
  CIniFile().WriteString("Game", "PlayerName", "Ann");
  EXPECT_TRUE(std::filesystem::is_directory(Path()));
  EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
  // One entry covers a read and two writes through two instances, so the report is not tied to the
  // object.
  EXPECT_EQ(mLog.size(), 1u);
}

TEST_F(IniFileTest, AFileWithoutReadPermissionIsNeverOverwritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  WriteFile("[Video]\nWidth=800\n");
  // The owner may write but not read. Taking the failed read for an empty file would replace
  // Width=800 with Height=600 alone.
  chmod(Path().c_str(), 0200);
  CIniFile().WriteInt("Video", "Height", 600);
  // Read permission has to return before ReadFile can see the content.
  chmod(Path().c_str(), 0600);
  EXPECT_EQ(ReadFile(), "[Video]\nWidth=800\n");
}

TEST_F(IniFileTest, ARewriteKeepsTheFilesMode) {
  for (mode_t mode : {0600, 0640, 0644}) {
    WriteFile("[Video]\nWidth=800\n");
    chmod(Path().c_str(), mode);
    CIniFile().WriteInt("Video", "Width", 1024);
    struct stat info {};
    ASSERT_EQ(stat(Path().c_str(), &info), 0);
    // The mask strips the file type bits that stat returns along with the permissions.
    EXPECT_EQ(info.st_mode & 0777, mode);
  }
}

// A float outside the given range yields the default instead of the nearest limit: 1.5 in 0 to 1
// gives 0.5, not 1, and nan and -inf do the same. A switch is 1 for any nonzero number, so 7 and
// -5 both give 1. The defaults for present switches are the opposite of the expected results, so
// an ignored value would show.
TEST_F(IniFileTest, RangedFloatsAndSwitchesReadOnceIntoTheirValues) {
  WriteFile("[Game]\nA=nan\nB=-inf\nC=1.5\nD=-0.1\nE=0.25\n[Video]\nFullScreen=7\nWide=-5\nOff=0\n");
  CIniFile ini;
  const struct {
    const char* key;
    float expected;
  } floats[] = {{"A", 0.5f}, {"B", 0.5f}, {"C", 0.5f}, {"D", 0.5f}, {"E", 0.25f}, {"Missing", 0.5f}};
  for (const auto& c : floats)
    EXPECT_FLOAT_EQ(ini.GetFloat("Game", c.key, 0.5f, 0.0f, 1.0f), c.expected) << c.key;
  EXPECT_EQ(ini.GetFlag("Video", "FullScreen", 0), 1);
  EXPECT_EQ(ini.GetFlag("Video", "Wide", 0), 1);
  EXPECT_EQ(ini.GetFlag("Video", "Off", 1), 0);
  EXPECT_EQ(ini.GetFlag("Video", "Missing", 1), 1);
}

}  // namespace
