// The XML file loader and its case-blind lookups against files damaged the ways files get damaged:
// each is refused (false) with a log line that names the file, none crashes or hangs, and a good file
// still loads.
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Xml.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives each test a start folder of its own under the temporary directory and collects the log
// texts in memory. The start folder and the log capture are global state, so TearDown has to put
// both back even after a failed check.
class XmlFiles : public testing::Test {
protected:
  void SetUp() override {
    mSavedStart = kyrcore::GetStartDir();
    mRoot = fs::temp_directory_path() / ("kyrxml-" + std::to_string(::getpid()));
    fs::create_directories(mRoot / "Data" / "Info");
    kyrcore::SetStartDir(mRoot.string());
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& e) { mLog.push_back(e.text); });
  }
  void TearDown() override {
    // The capture holds this fixture's address and must be gone before the fixture is destroyed.
    kyrcore::SetLogCapture(nullptr);
    kyrcore::SetStartDir(mSavedStart);
    // With an error code, a failing clean-up does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }
  void Write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are on file before a
    // test loads them. Binary mode keeps line ends and control bytes as given.
    std::ofstream(mRoot / "Data" / "Info" / name, std::ios::binary) << bytes;
  }

  std::string mSavedStart;
  fs::path mRoot;
  std::vector<std::string> mLog;
};

TEST_F(XmlFiles, DamagedFilesAreRefused) {
  // Cut at half its 59 characters, this text ends just after the opening of the AnimItem tag. The
  // two cases with NUL bytes pass their lengths, 16 and 11, because a plain literal would stop at
  // the first NUL.
  const std::string good = "<Scenary cycle=\"1\"><AnimItem first=\"0\" last=\"3\"/></Scenary>";
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.xml", ""},
      {"blank.xml", "  \n\t "},
      {"truncated.xml", good.substr(0, good.size() / 2)},
      {"cut_in_attribute.xml", "<Scenary cycle=\"1"},
      {"unclosed.xml", "<Scenary><AnimItem first=\"0\">"},
      {"mismatched.xml", "<Scenary></Other>"},
      {"comment_only.xml", "<!-- nothing here -->"},
      {"declaration_only.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
      {"binary.xml", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"cut_utf8.xml", "<Name text=\"J\xC3"},
      {"nul_inside.xml", std::string("<Scen\0ary/>", 11)},
  };
  for (const auto& c : cases) {
    Write(c.name, c.bytes);
    TiXmlDocument doc;
    mLog.clear();
    EXPECT_FALSE(kyrcore::LoadXmlFile(doc, (std::string("Data\\Info\\") + c.name).c_str())) << c.name;
    // Exactly one line per refused file: the loader reports the damage itself, so a caller that
    // logs it too would report it twice.
    ASSERT_EQ(mLog.size(), 1u) << c.name;
    EXPECT_NE(mLog[0].find(c.name), std::string::npos) << mLog[0];
  }
  TiXmlDocument doc;
  EXPECT_FALSE(kyrcore::LoadXmlFile(doc, "Data\\Info"));  // a folder, not a file
  // A missing file is the caller's to report: it knows what the file was for.
  mLog.clear();
  EXPECT_FALSE(kyrcore::LoadXmlFile(doc, "Data\\Info\\Missing.xml"));
  EXPECT_TRUE(mLog.empty());
}

// The log line leads a data author to the fault: the file, TinyXML's line and column, and its reason.
TEST_F(XmlFiles, ParseErrorIsLoggedWithLineColumnAndReason) {
  // In the first text the second AnimItem is never closed, and the fault is placed at the closing
  // Scenary tag that meets it. In the second it is the repeated attribute: the tab counts as one
  // column, which puts the second "first" at column 22.
  const struct {
    const char* text;
    const char* where;
  } cases[] = {
      {"<Scenary>\n  <AnimItem first=\"0\"/>\n  <AnimItem first=\"1\">\n</Scenary>", "at line 4, column 1"},
      {"<Scenary>\n\t<AnimItem first=\"0\" first=\"1\"/>\n</Scenary>", "at line 2, column 22"},
  };
  for (const auto& c : cases) {
    Write("Walk.xml", c.text);
    mLog.clear();
    TiXmlDocument doc;
    EXPECT_FALSE(kyrcore::LoadXmlFile(doc, "Data\\Info\\Walk.xml"));
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_NE(mLog[0].find("\"Data\\Info\\Walk.xml\""), std::string::npos) << mLog[0];
    EXPECT_NE(mLog[0].find(c.where), std::string::npos) << mLog[0];
    // The document keeps its error description after a failed load, so a caller can still ask for
    // the reason.
    EXPECT_NE(mLog[0].find(doc.ErrorDesc()), std::string::npos) << mLog[0];
  }
}

TEST_F(XmlFiles, GoodFileLoadsByAnyCaseAndIsSearchedIgnoringCase) {
  // The text starts with a UTF-8 byte order mark, which must not hinder parsing. Tag and attribute
  // names differ in case between the two items, so an exact lookup would miss some of them.
  Write("Walk.xml", "\xEF\xBB\xBF<Scenary CYCLE=\"1\"><animitem First=\"2\"/><AnimItem first=\"5\"/></Scenary>");
  TiXmlDocument doc;
  ASSERT_TRUE(kyrcore::LoadXmlFile(doc, "DATA\\info\\walk.XML"));
  TiXmlElement* root = doc.RootElement();
  EXPECT_STREQ(kyrcore::AttributeNoCase(root, "cycle"), "1");
  // An absent attribute gives null, which callers can tell from one that is present but empty.
  EXPECT_EQ(kyrcore::AttributeNoCase(root, "frames"), nullptr);
  TiXmlElement* first = kyrcore::FirstChildElementNoCase(root, "ANIMITEM");
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(kyrcore::AttributeNoCase(first, "FIRST"), "2");
  // The search starts after the given element, so passing each result back in walks through the
  // matching items until null.
  TiXmlElement* second = kyrcore::NextSiblingElementNoCase(first, "AnimItem");
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(kyrcore::AttributeNoCase(second, "first"), "5");
  EXPECT_EQ(kyrcore::NextSiblingElementNoCase(second, "AnimItem"), nullptr);

  // Loading again into the same document replaces what it held.
  Write("Other.xml", "<Other/>");
  ASSERT_TRUE(kyrcore::LoadXmlFile(doc, "Data\\Info\\Other.xml"));
  EXPECT_STREQ(doc.RootElement()->Value(), "Other");
  // A root left over from the first load would show up here as a sibling.
  EXPECT_EQ(doc.RootElement()->NextSiblingElement(), nullptr);
}

TEST(XmlLookups, NullArgumentsFindNothing) {
  TiXmlElement element("E");
  element.SetAttribute("a", "1");
  EXPECT_EQ(kyrcore::FirstChildElementNoCase(nullptr, "E"), nullptr);
  EXPECT_EQ(kyrcore::FirstChildElementNoCase(&element, nullptr), nullptr);
  EXPECT_EQ(kyrcore::NextSiblingElementNoCase(nullptr, "E"), nullptr);
  EXPECT_EQ(kyrcore::AttributeNoCase(nullptr, "a"), nullptr);
  EXPECT_EQ(kyrcore::AttributeNoCase(&element, nullptr), nullptr);
  // The lookup that succeeds shows that the nulls above come from the missing arguments and not
  // from an unusable element.
  EXPECT_STREQ(kyrcore::AttributeNoCase(&element, "A"), "1");
}

}  // namespace
