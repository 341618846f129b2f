// Crafted layout files: values a widget cannot use are refused with a log line that names the file,
// the element and its row, and the widget works on with its default; file names in a layout stay
// inside the game's Data folder.
#include "core/Xml.h"
#include "gui/GUILabel.h"
#include "gui/GUIListBox.h"
#include "render/ResourcePath.h"
#include "engine/gui/GuiTestKit.h"
#include "engine/render/RenderFixtures.h"

#include <string>
#include <vector>

namespace {

using gui_test::GuiTest;

class HostileLayout : public GuiTest {
protected:
  void SetUp() override {
    GuiTest::SetUp();
    kyrcore::SetLogCapture([this](const kyrcore::LogEntry& e) { Log.push_back(e.text); });
  }

  // The file's first element of that kind, loaded from disk as the game loads a layout.
  const TiXmlElement* Load(const std::string& body, const char* kind) {
    File = render_test::ScratchFolder("hostile-layouts") + "/Crafted.xml";
    render_test::WriteFile(File, "<Form>\n" + body + "\n</Form>\n");
    EXPECT_TRUE(kyrcore::LoadXmlFile(Doc, File.c_str()));
    return Doc.RootElement() ? Doc.RootElement()->FirstChildElement(kind) : nullptr;
  }

  // Whether one line of the log names the file, the element and the attribute.
  bool Refused(const char* attribute, const char* element) const {
    for (const std::string& line : Log)
      if (line.find(File) != std::string::npos &&
          line.find(std::string("<") + element + ">") != std::string::npos &&
          line.find(attribute) != std::string::npos)
        return true;
    return false;
  }

  TiXmlDocument Doc;
  std::string File;
  std::vector<std::string> Log;
};

struct SRowCase {
  const char* rowHeight;
  const char* padding;
  const char* refused;  // the attribute that must be refused
};

void PrintTo(const SRowCase& c, std::ostream* out) {
  *out << "RowHeight=" << c.rowHeight << " Padding=" << c.padding;
}

class HostileListBox : public HostileLayout, public testing::WithParamInterface<SRowCase> {};

// A row height that would make billions of rows, or none, is refused; the rows fall back to the
// font's line height and a click still picks the row under the mouse.
TEST_P(HostileListBox, UnusableRowsAreRefusedAndTheListStillWorks) {
  const SRowCase c = GetParam();
  const TiXmlElement* e = Load(std::string("<ListBox Name=\"Users\">\n<BaseProperty> <Rect x=\"100\" y=\"100\" "
                                           "w=\"300\" h=\"100\"/> </BaseProperty>\n<Property RowHeight=\"") +
                                   c.rowHeight + "\" Padding=\"" + c.padding +
                                   "\"/>\n<Font Name=\"Font_interface\"/>\n"
                                   "</ListBox>",
                               "ListBox");
  kyrgame::CGUIListBox box(&Core, true);
  ASSERT_EQ(box.Load(e), S_OK);
  EXPECT_TRUE(Refused(c.refused, "Property"));
  for (const char* name : {"Ann", "Bob", "Cid", "Dee", "Eve"}) box.AddString(name, -1);
  EXPECT_GE(box.GetVisibleRows(), 1);
  EXPECT_LE(box.GetVisibleRows(), 100);
  Frame(200, 110, 1);
  box.Update(0.016f, &Cursor);
  Frame(200, 110, 0);
  box.Update(0.016f, &Cursor);
  EXPECT_EQ(box.GetCurSel(), 0);
  Frame(200, 100000, 1);  // far below the box: no row, no overflow
  box.Update(0.016f, &Cursor);
  EXPECT_EQ(box.Render(), S_OK);
}

INSTANTIATE_TEST_SUITE_P(Crafted, HostileListBox,
                         testing::Values(SRowCase{"1e-30", "5", "RowHeight"}, SRowCase{"nan", "5", "RowHeight"},
                                         SRowCase{"-4", "5", "RowHeight"}, SRowCase{"1e30", "5", "RowHeight"},
                                         SRowCase{"30", "1e30", "Padding"}, SRowCase{"30", "-inf", "Padding"}),
                         [](const testing::TestParamInfo<SRowCase>& param) {
                           return "case" + std::to_string(param.index);
                         });

// A raster factor that would overflow the glyph size is refused; the label keeps drawing at 1.
TEST_F(HostileLayout, AnOverflowingScaleRasterIsRefused) {
  for (const char* factor : {"2147483647", "-2147483648", "99999999999"}) {
    Log.clear();
    const TiXmlElement* e =
        Load(std::string("<Label Name=\"Big\"><BaseProperty> <Rect x=\"0\" y=\"0\" w=\"200\" h=\"40\"/>"
                         "</BaseProperty><Text Value=\"Salon\"/><Font Name=\"Font_interface\" ScaleRaster=\"") +
                 factor + "\"/></Label>",
             "Label");
    kyrgame::CGUILabel label(&Core, true);
    ASSERT_EQ(label.Load(e), S_OK);
    EXPECT_TRUE(Refused("ScaleRaster", "Font")) << factor;
    EXPECT_EQ(label.GetFont().GetScaleRaster(), 1);
    EXPECT_GT(label.GetFont().GetLineHeight(), 0.0f);
  }
}

// Fonts and panel textures are files of the Data folder: a name that climbs out, or an absolute
// one, is not looked up, and the refusal is logged.
TEST_F(HostileLayout, FileNamesOutsideTheDataFolderAreNotLookedUp) {
  for (const char* name : {"..\\..\\BaseSetings", "/etc/passwd", "C:\\Windows\\win", "Textures/../../x"}) {
    Log.clear();
    const std::string body = std::string(
                                 "<Label Name=\"Far\"><BaseProperty> <Rect x=\"0\" y=\"0\" w=\"200\" h=\"40\"/>"
                                 "</BaseProperty><Text Value=\"x\"/><Font Name=\"") +
                             name + "\"/></Label>";
    kyrgame::CGUILabel label(&Core, true);
    label.Load(Load(body, "Label"));
    EXPECT_FALSE(label.GetFont().IsCreated()) << name;
    EXPECT_FALSE(Log.empty()) << name;
  }
  for (const char* name : {"..\\..\\..\\Data\\Textures\\Logo\\Logo001.jpg", "/tmp/x.png", "Textures\\..\\x.png"})
    EXPECT_FALSE(kyrcore::IsDataFileName(name, "A test")) << name;
  for (const char* name : {"Logo001.jpg", "Data\\Textures\\Logo\\Logo001.jpg", "data/x.png"})
    EXPECT_TRUE(kyrcore::IsDataFileName(name, "A test")) << name;
}

}  // namespace
