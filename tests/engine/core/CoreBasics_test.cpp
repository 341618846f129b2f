/*
 * Tests the engine's small core services: random numbers, file lookup, the user's data folder, the
 * log and the timer. Much of what they touch belongs to the whole process (start directory,
 * environment variables, seed source, log capture), so a test that changes one of these puts it
 * back before it ends. Files are written to scratch folders under the system's temporary
 * directory, and the timer runs on a clock the test moves by hand.
 */
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Rand.h"
#include "core/Timer.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(Rand, StaysInRangeAndRepeatsFromASeed) {
  kyrcore::SRand(1234);
  std::vector<int> first;
  bool sawHigh = false;
  for (int i = 0; i < 5000; ++i) {
    int v = kyrcore::Rand();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, kyrcore::kRandMax);
    // A generator stuck at small values would pass the two bounds above; a value over 30000 shows
    // that the upper part is reached too.
    if (v > 30000) sawHigh = true;
    if (i < 20) first.push_back(v);
  }
  EXPECT_TRUE(sawHigh);
  kyrcore::SRand(1234);
  for (int v : first) EXPECT_EQ(kyrcore::Rand(), v);
}

TEST(Rand, AFreshRunStartsFromTheSeedSourceOrElseTheCalendar) {
  kyrcore::SetSeedSource([] { return 42u; });
  EXPECT_EQ(kyrcore::StartSeed(), 42u);
  // An empty function takes the source away again, so the next call falls back to the calendar and
  // later tests don't inherit 42.
  kyrcore::SetSeedSource({});
  const auto now = static_cast<unsigned int>(std::time(nullptr));
  const unsigned int seed = kyrcore::StartSeed();
  EXPECT_GE(seed, now);
  // The second may turn between the two readings of the time, so one more than now is accepted.
  EXPECT_LE(seed, now + 1);
}

// A scratch start directory with mixed-case names, as the shipped Data tree has.
class FileLayer : public testing::Test {
protected:
  void SetUp() override {
    saved = kyrcore::GetStartDir();
    // The process id keeps two test runs on one machine out of each other's folder.
    root = fs::temp_directory_path() / ("kyrfs-" + std::to_string(::getpid()));
    fs::create_directories(root / "Data" / "Interface");
    std::ofstream(root / "Data" / "Interface" / "MainMenu.xml") << "<Form/>";
    std::ofstream(root / "Data" / "personal.kyrm") << "mesh";
    kyrcore::SetStartDir(root.string());
  }
  // Runs after a failed ASSERT as well. The start directory is set back before the tree it points
  // to is removed.
  void TearDown() override {
    kyrcore::SetStartDir(saved);
    fs::remove_all(root);
  }
  std::string saved;
  fs::path root;
};

TEST_F(FileLayer, MapsBackslashesAndCase) {
  struct Case {
    const char* gamePath;
    bool exists;
  } cases[] = {
      {"Data\\Interface\\MainMenu.xml", true}, {"data\\interface\\mainmenu.XML", true},
      {"Data/Interface/MainMenu.xml", true},   {"Data\\personal.KYRM", true},
      {"Data\\Interface\\Missing.xml", false}, {"Nope\\MainMenu.xml", false},
  };
  for (const Case& c : cases) EXPECT_EQ(kyrcore::FileExists(c.gamePath), c.exists) << c.gamePath;
  std::string text;
  ASSERT_TRUE(kyrcore::ReadWholeFile("DATA\\INTERFACE\\MAINMENU.XML", text));
  EXPECT_EQ(text, "<Form/>");
  EXPECT_FALSE(kyrcore::ReadWholeFile("Data\\Interface\\Missing.xml", text));
}

// A folder listed for a lookup ignoring case still shows what is added to it afterwards, whether it
// had just been written (the player's folder) or had stood unchanged for long (the game's data).
TEST_F(FileLayer, ANameAddedAfterALookupIsFound) {
  const fs::path folder = root / "Data" / "Interface";
  for (bool settled : {false, true}) {
    if (settled) fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // The capitals match no name on disk exactly, so this lookup has to go through the folder's
    // names before the new file exists.
    ASSERT_TRUE(kyrcore::FileExists("Data\\Interface\\MAINMENU.xml")) << settled;
    const std::string name = settled ? "Added2.xml" : "Added1.xml";
    std::ofstream(folder / name) << "<Form/>";
    EXPECT_TRUE(kyrcore::FileExists(("data\\interface\\" + name).c_str())) << name;
    fs::remove(folder / name);
    // The reverse must hold too: a name found a moment ago is gone once its file is removed.
    EXPECT_FALSE(kyrcore::FileExists(("data\\interface\\" + name).c_str())) << name;
  }
}

TEST(UserFolder, FollowsXdgDataHome) {
  // Both variables come back as they were: later tests of this process use the temporary folder.
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // The values are copied because setenv may invalidate the pointers getenv returned; from here on
  // the pointers only tell whether a variable was set. The checks below are EXPECTs, so a mismatch
  // still reaches the restoring code.
  const std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", "/tmp/somewhere", 1);
  EXPECT_EQ(kyrcore::GetUserDataDir(), "/tmp/somewhere/Quorvale");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/tester", 1);
  EXPECT_EQ(kyrcore::GetUserDataDir(), "/home/tester/.local/share/Quorvale");
  setenv("XDG_DATA_HOME", "", 1);  // empty counts as unset
  EXPECT_EQ(kyrcore::GetUserDataDir(), "/home/tester/.local/share/Quorvale");
  if (oldHome) setenv("HOME", keepHome.c_str(), 1);
  else
    unsetenv("HOME");
  if (oldXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

TEST(Log, EscapesHtmlFlushesEachEntryAndFeedsTheCapture) {
  fs::path dir = fs::temp_directory_path() / ("kyrlog-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  kyrcore::InitDebugSystem(dir.c_str(), "log.html");
  std::vector<kyrcore::LogEntry> seen;
  kyrcore::SetLogCapture([&](const kyrcore::LogEntry& e) { seen.push_back(e); });
  kyrcore::InitError("Load <%s> & %d", "a\"b", 7);
  kyrcore::ErrorAddFileAndLine("Source\\Level", 42);
  kyrcore::AddDebugError();
  // The capture holds a reference to the local vector and must be gone before the test returns.
  kyrcore::SetLogCapture(nullptr);

  // An ASSERT, since the lines below index the first element. The three calls above build a single
  // entry between them.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Load <a\"b> & 7");
  EXPECT_EQ(seen[0].file, "Source\\Level");
  EXPECT_EQ(seen[0].line, 42);
  EXPECT_EQ(seen[0].level, kyrcore::LogLevel::Error);

  // Read before ReleaseDebugSystem, so the entry is found only if it was flushed when it was
  // added. The capture got the plain text; the file holds the same text with its markup characters
  // escaped.
  std::ifstream in(dir / "log.html");
  std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(html.find("Load &lt;a&quot;b&gt; &amp; 7"), std::string::npos);
  kyrcore::ReleaseDebugSystem();
  fs::remove_all(dir);
}

TEST(Timer, MeasuresWithAnInjectedClock) {
  double now = 10.0;
  kyrcore::CTimer timer;
  // Setting the clock also starts the measurement: with no ZeroTimer call, 10.25 - 10.0 gives the
  // 0.25 below.
  timer.SetClock([&] { return now; });
  now = 10.25;
  EXPECT_DOUBLE_EQ(timer.GetElapsedTime(), 0.25);
  now = 11.0;
  timer.ZeroTimer();
  now = 11.5;
  EXPECT_DOUBLE_EQ(timer.GetElapsedTime(), 0.5);
}
