/*
 * Checks how the structures describing a salon object fill themselves from the attributes and
 * children of one XML element. Each test parses a short inline text with the Xml helper, hands the
 * root to Load and compares the fields. Load resets the structure before reading, so an absent
 * value ends up as its default and not as whatever was there before. The helper owns the document,
 * so it has to outlive the use of its root.
 */
#include "scene/InitInfo.h"

#include "src/scene/LogRecorder.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {

// Parses one element; the document lives as long as the helper.
struct Xml {
  explicit Xml(const char* text) { doc.Parse(text); }
  TiXmlElement* root() { return doc.RootElement(); }
  TiXmlDocument doc;
};

}  // namespace

TEST(InitInfo, PositionLoadReadsLayoutIgnoringCase) {
  Xml xml(R"(<Obj exclude="True">
      <DPOSSELLER x="1.5" Y="-2"/>
      <dPosFlag X="0.1" Y="0.2" Z="0.3"/>
      <dRect LEFT="-1" top="-2" right="3" bottom="4"/>
    </Obj>)");
  SInitInfoPosition info;
  info.dExclude = kyrmath::Rect2(9, 9, 9, 9);  // Load clears what it does not read
  ASSERT_TRUE(info.Load(xml.root()));
  EXPECT_EQ(info.Exclude, 1);
  EXPECT_FLOAT_EQ(info.dPosSeller.x, 1.5f);
  EXPECT_FLOAT_EQ(info.dPosSeller.y, -2.0f);
  EXPECT_FLOAT_EQ(info.dPosFlag.z, 0.3f);
  EXPECT_FLOAT_EQ(info.dRect.left, -1.0f);
  EXPECT_FLOAT_EQ(info.dRect.bottom, 4.0f);
  // The width is not in the XML but follows from the sides: 3 - (-1) = 4.
  EXPECT_FLOAT_EQ(info.dRect.width, 4.0f);
  EXPECT_FLOAT_EQ(info.dExclude.right, 0.0f);
  // A cleared rectangle has its sides at 0 but its scale at 1.
  EXPECT_FLOAT_EQ(info.dExclude.scaleX, 1.0f);
}

TEST(InitInfo, NullElementFailsWithReport) {
  LogRecorder log;
  SInitInfoPosition position;
  SInitInfoSelection selection;
  SInitInfoClick click;
  EXPECT_FALSE(position.Load(nullptr));
  EXPECT_FALSE(selection.Load(nullptr));
  EXPECT_FALSE(click.Load(nullptr));
  // Exactly three entries mean that each failed Load reports once.
  ASSERT_EQ(log.entries.size(), 3u);
  for (const auto& e : log.entries) EXPECT_EQ(e.text, "Null pointer RootTeg");
}

// The attribute's name may be in any case, but its value may not: ROSELECTION="AFTER" is accepted,
// while "over" gives NONE, as does the number 3, which is out of range.
TEST(InitInfo, RenderOrderByNumberOrExactName) {
  struct Case {
    const char* xml;
    int order;
  } cases[] = {
      {R"(<o roSelection="0"/>)", SInitInfoSelection::BEFORE},
      {R"(<o roSelection="1"/>)", SInitInfoSelection::OVER},
      {R"(<o roSelection="OVER"/>)", SInitInfoSelection::OVER},
      {R"(<o ROSELECTION="AFTER"/>)", SInitInfoSelection::AFTER},
      {R"(<o roSelection="over"/>)", SInitInfoSelection::NONE},
      {R"(<o roSelection="3"/>)", SInitInfoSelection::NONE},
      {R"(<o/>)", SInitInfoSelection::NONE},
  };
  for (const Case& c : cases) {
    Xml xml(c.xml);
    SInitInfoSelection info;
    // Starting from 2 shows that NONE is really written when the attribute is missing or unknown.
    info.roSelection = 2;
    ASSERT_TRUE(info.Load(xml.root())) << c.xml;
    EXPECT_EQ(info.roSelection, c.order) << c.xml;
  }
  EXPECT_EQ(gRenderOrderNames[SInitInfoSelection::AFTER], "AFTER");
}

TEST(InitInfo, SelectionReadsModelNames) {
  Xml xml(R"(<o modelModel="Box" fnameModel="Samples.KYRM" modelSelection="Quad"
             fnameSelection="Samples.KYRM"/>)");
  SInitInfoSelection info;
  ASSERT_TRUE(info.Load(xml.root()));
  EXPECT_EQ(info.modelModel, "Box");
  EXPECT_EQ(info.fnameModel, "Samples.KYRM");
  EXPECT_EQ(info.modelSelection, "Quad");
  EXPECT_EQ(info.fnameSelection, "Samples.KYRM");
}

TEST(InitInfo, ClickReadsCountersButNotSelectionPart) {
  struct Case {
    const char* xml;
    int itemType, maxCount, cost;
  } cases[] = {
      {R"(<o ItemType="4" MaxCount="3" Cost="25" modelClick="Box_click" fnameClick="x.KYRT"/>)", 4, 3, 25},
      {R"(<o MaxCount="2"/>)", -1, 2, 0},
  };
  for (const Case& c : cases) {
    Xml xml(c.xml);
    SInitInfoClick info;
    info.modelModel = "Kept?";
    ASSERT_TRUE(info.Load(xml.root()));
    EXPECT_EQ(info.ItemType, c.itemType) << c.xml;
    // ItemType2 takes the value of ItemType, including the -1 that stands for a missing attribute;
    // a missing Cost gives 0.
    EXPECT_EQ(info.ItemType2, c.itemType) << c.xml;
    EXPECT_EQ(info.MaxCount, c.maxCount) << c.xml;
    EXPECT_EQ(info.Cost, c.cost) << c.xml;
    EXPECT_TRUE(info.modelModel.IsEmpty());  // cleared, and never read from XML
  }
  // Even with valid selection attributes present, the click structure leaves them unread, so
  // roSelection="2" still ends as NONE.
  Xml withModel(R"(<o modelModel="Box" roSelection="2"/>)");
  SInitInfoClick info;
  ASSERT_TRUE(info.Load(withModel.root()));
  EXPECT_TRUE(info.modelModel.IsEmpty());
  EXPECT_EQ(info.roSelection, SInitInfoSelection::NONE);
}

TEST(InitInfo, CoffeePotClearEmptiesAllParts) {
  SInitInfoCoffeePot info;
  // Index 1 is used so that clearing just the first level name would not pass.
  info.modelLevel[1] = "kofe2";
  info.Cost = 5;
  info.Exclude = 1;
  // Clear is called through the base type, yet the level names and the cost must go too; this
  // works only while the call reaches the derived Clear.
  SInitInfoPosition& base = info;
  base.Clear();
  EXPECT_TRUE(info.modelLevel[1].IsEmpty());
  EXPECT_EQ(info.Cost, 0);
  EXPECT_EQ(info.Exclude, 0);
}
