/*
 * Checks that a message box sizes itself to its wrapped text and optional check row, and that a
 * press on the check box ticks it. The fixture creates a font of its own, so the expected sizes
 * are measured independently of the box.
 */
#include "gui/GUIMessageBox.h"

#include "engine/gui/GuiTestKit.h"
#include "gui/InitInfo.h"

#include <string>

namespace {

using gui_test::GuiTest;
using kyrgame::CGUIMessageBox;

constexpr const char* kHint = "Drag the dog to the bath, then click the tap to fill it with warm water";
constexpr const char* kCheck = "Do not show hints";

class MessageBoxTest : public GuiTest {
protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_EQ(Box.Load(Element("MSBoxHint", "Box")), S_OK);
    kyrgame::SInitInfoFont info;
    info.Name = "Font_interface";
    ASSERT_EQ(kyrgame::CreateInitInfoFont(Render(), Font, info, 1.0f), S_OK);
  }

  kyrmath::Vec2 Measure(const char* text) {
    float w = 0, h = 0;
    Font.GetTextLength(text, w, h);
    return kyrmath::Vec2(w, h);
  }

  CGUIMessageBox Box{&Core, true};
  kyrcore::CFont Font;
};

TEST_F(MessageBoxTest, SizesItselfToItsTextAndCheckBox) {
  // Frame 12 and padding 10 on every side; the text wraps at 200; spacing 8 before the check row.
  ASSERT_EQ(Box.VisibleBox("", kHint, "", "", kCheck, kyrgame::GUI_MSGBOX_CHECK, 0), S_OK);
  EXPECT_TRUE(Box.GetVisible());
  kyrcore::MString wrapped = kHint;
  // The breaks are inserted into the string itself, so it must be wrapped before it is measured.
  Font.InsertPerenos(wrapped, kyrmath::Rect2(0, 0, 200, 1));
  const kyrmath::Vec2 text = Measure(wrapped.c_str());
  const kyrmath::Vec2 check = Measure(kCheck);
  EXPECT_LE(text.x, 200.0f);
  EXPECT_GT(text.y, 2 * check.y);
  // The 44 is frame and padding on both sides, 2 * (12 + 10). The wider of the text and the check
  // row, a 20-pixel box, a gap of 8 and the label, decides the width.
  EXPECT_NEAR(Box.GetWidth(), std::max(text.x, 20 + 8 + check.x) + 44, 0.01f);
  EXPECT_NEAR(Box.GetHeight(), text.y + 8 + std::max(20.0f, check.y) + 44, 0.01f);
  EXPECT_FLOAT_EQ(Box.GetRamkaWidth(), 12.0f);
  // Centred on the screen when the layout gives no rectangle.
  EXPECT_NEAR((Box.GetBoxRect().left + Box.GetBoxRect().right) * 0.5f, 512.0f, 0.01f);

  // Without the flag the row and its spacing vanish, though its label is still passed.
  ASSERT_EQ(Box.VisibleBox("", kHint, "", "", kCheck, 0, 0), S_OK);
  EXPECT_NEAR(Box.GetHeight(), text.y + 44, 0.01f);
  EXPECT_EQ(Box.Render(), S_OK);
}

TEST_F(MessageBoxTest, ClickTicksTheCheckBox) {
  Box.VisibleBox("", kHint, "", "", kCheck, kyrgame::GUI_MSGBOX_CHECK, 0);
  EXPECT_EQ(Box.GetCheck(), 0);
  const kyrmath::Rect2 check = Box.GetCheckRect();
  const float x = check.left + 5, y = check.top + 5;
  Frame(x, y, 1);
  Box.Update(0.016f, &Cursor);
  // The tick comes with the press; the release further down must not undo it.
  EXPECT_EQ(Box.GetCheck(), kyrgame::GUI_STATE_CHECKED);
  EXPECT_TRUE(Box.GetEvent() & kyrgame::GUIEventBit(kyrgame::GUI_CALLBACK_CHANGE));
  Frame(x, y, 0);
  Box.Update(0.016f, &Cursor);
  EXPECT_EQ(Box.GetCheck(), 8);
  // A press on the message itself does not tick it.
  Frame(512, Box.GetBoxRect().top + 30, 1);
  Box.Update(0.016f, &Cursor);
  EXPECT_EQ(Box.GetCheck(), 8);
  // Showing the box again clears the tick.
  Box.VisibleBox("", kHint, "", "", kCheck, kyrgame::GUI_MSGBOX_CHECK, 0);
  EXPECT_EQ(Box.GetCheck(), 0);
}

}  // namespace
