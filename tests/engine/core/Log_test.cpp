// The two log files of the engine, each written and flushed per entry, and the failure constant.
#include "core/Log.h"
#include "core/Status.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A file that cannot be opened yields an empty string, so a check that some text is absent proves
// something only beside one that finds text in the same file.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
}  // namespace

TEST(Status, FailureIsNegativeWhateverTheWidthOfLong) {
  static_assert(E_FAIL < 0, "failure must be negative");
  // The value is 0x80004005 read as a signed 32-bit number. Held as a positive number in a 64-bit
  // long it would pass for success, since FAILED looks at the sign.
  EXPECT_EQ(E_FAIL, -2147467259L);
  EXPECT_TRUE(FAILED(E_FAIL));
  EXPECT_TRUE(SUCCEEDED(S_OK));
}

TEST(Log, CoreAndSoundEntriesGoToTheirOwnFilesAtOnce) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("kyrlogs-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  kyrcore::InitDebugSystem(dir.c_str(), "log.html");
  kyrsound::InitDebugSystemSound(dir.c_str(), "soundlog.html");

  // A core entry is built in steps: this call formats the text, the next adds the place, and
  // AddDebugWarning sets the level and emits it. WriteLog does the same in one call.
  kyrcore::InitError("Level %d has no goals", 12);
  kyrcore::ErrorAddFileAndLine("Source\\Level", 7);
  kyrcore::AddDebugWarning();
  kyrcore::WriteLog(kyrcore::LogChannel::Sound, kyrcore::LogLevel::Error, "Cannot load Beep.ogg", "Sound", 3);

  // Read while the files are still open: every entry is on disk as soon as it is written.
  const std::string core = ReadText(dir / "log.html");
  const std::string sound = ReadText(dir / "soundlog.html");
  EXPECT_NE(core.find("Level 12 has no goals"), std::string::npos);
  EXPECT_NE(core.find("Source\\Level:7"), std::string::npos);
  EXPECT_NE(core.find("Warning"), std::string::npos);
  EXPECT_EQ(core.find("Beep.ogg"), std::string::npos);
  EXPECT_NE(sound.find("Cannot load Beep.ogg"), std::string::npos);
  EXPECT_EQ(sound.find("has no goals"), std::string::npos);

  // The closing tag is looked for only after the release, which ends the document.
  kyrcore::ReleaseDebugSystem();
  EXPECT_NE(ReadText(dir / "log.html").find("</html>"), std::string::npos);
  fs::remove_all(dir);
}

TEST(Log, ALongReportIsCutNotOverflowed) {
  std::vector<kyrcore::LogEntry> seen;
  kyrcore::SetLogCapture([&](const kyrcore::LogEntry& e) { seen.push_back(e); });
  const std::string huge(10000, 'x');
  kyrcore::InitError("%s", huge.c_str());
  kyrcore::ErrorAddFileAndLine(nullptr, 1);
  kyrcore::AddDebugInfo();
  // A null format gives an entry with empty text, and the null file name above becomes an empty
  // string.
  kyrcore::InitError(nullptr);
  kyrcore::AddDebugInfo();
  // The capture refers to the local vector, so it has to be removed before this test returns.
  kyrcore::SetLogCapture(nullptr);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[0].text.size(), 1000u);
  EXPECT_LT(seen[0].text.size(), huge.size());
  EXPECT_EQ(seen[0].file, "");
  EXPECT_EQ(seen[1].text, "");
}
