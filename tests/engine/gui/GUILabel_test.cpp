/*
 * Checks how a label wraps its text, refits after a change of resolution and copes with broken
 * settings. Each label is loaded from a named layout element, and its wrapped text and measured
 * size are then compared with its rectangle and font. Wrapping works on a separate string, so the
 * text that was set can always be read back unchanged.
 */
#include "gui/GUILabel.h"

#include "engine/gui/GuiTestKit.h"

#include <algorithm>
#include <string>

namespace {

using gui_test::GuiTest;
using kyrgame::CGUILabel;

// An empty line counts too: "Line\n\nGap" has two breaks and so three lines.
int Lines(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

using LabelTest = GuiTest;

TEST_F(LabelTest, WrapsToItsRectangleAndKeepsLineBreaks) {
  CGUILabel label(&Core, true);
  ASSERT_EQ(label.Load(Element("Label", "Wrap")), S_OK);
  struct Case {
    const char* text;
    int lines;
  };
  for (const Case& c : {Case{"Salon", 1}, Case{"Wash the dogs, comb the cats and dry every pet", 4},
                        Case{"One\nTwo", 2}, Case{"Line\n\nGap", 3}}) {
    label.SetText(c.text);
    const std::string wrapped = label.GetWrappedText();
    // A lower bound, because the exact number of wrapped lines depends on the glyph widths of the
    // font.
    EXPECT_GE(Lines(wrapped), c.lines) << c.text;
    EXPECT_EQ(label.GetText(), std::string(c.text));
    // Every line fits the 120-pixel rectangle, and the text's height counts its lines.
    const kyrmath::Vec2 size = label.GetTextSize();
    EXPECT_LE(size.x, 120.0f) << wrapped;
    EXPECT_NEAR(size.y, Lines(wrapped) * label.GetFont().GetLineHeight(), 1.0f) << wrapped;
  }
  label.SetText("One\nTwo");
  EXPECT_EQ(std::string(label.GetWrappedText()), "One\nTwo");
}

TEST_F(LabelTest, RefitsAfterAChangeOfVideoMode) {
  CGUILabel label(&Core, true);
  ASSERT_EQ(label.Load(Element("Label", "Wrap")), S_OK);
  label.SetText("Wash the dogs, comb the cats and dry every pet");
  const float height = label.GetFont().GetLineHeight();
  ChangeScreen(800, 600);
  ASSERT_EQ(label.ReInit(nullptr), S_OK);
  // The width shrinks with the screen, 120 * 800 / 1024 = 93.75, and the text must be wrapped
  // again to fit it.
  EXPECT_NEAR(label.GetRect().width, 120.0f * 800 / 1024, 1e-3f);
  EXPECT_LT(label.GetFont().GetLineHeight(), height);
  EXPECT_LE(label.GetTextSize().x, label.GetRect().width);
  EXPECT_EQ(label.Render(), S_OK);
}

TEST_F(LabelTest, MalformedSettingsKeepTheDefaults) {
  CGUILabel label(&Core, true);
  EXPECT_EQ(label.Load(Element("Label", "Broken")), S_OK);
  EXPECT_TRUE(label.GetVisible());
  EXPECT_TRUE(label.GetEnable());
  EXPECT_EQ(label.GetTextInfo().Color, 0xFFFFFFFFu);
  EXPECT_STREQ(label.GetName(), "Broken");
  label.SetText("no font, nothing drawn");
  EXPECT_EQ(label.Render(), S_OK);
  EXPECT_EQ(label.Update(0.1f, &Cursor), S_OK);

  CGUILabel missing(&Core, true);
  EXPECT_LT(missing.Load(Element("Label", "NoSuchFont")), 0);
  EXPECT_LT(missing.Load(static_cast<const TiXmlElement*>(nullptr), nullptr), 0);
  EXPECT_LT(missing.Init(nullptr), 0);
}

}  // namespace
