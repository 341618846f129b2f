#include "gui/GUIEditBox.h"

#include "core/ScanCodes.h"
#include "engine/gui/GuiTestKit.h"

#include <string>

namespace {

using gui_test::GuiTest;
using kyrgame::CGUIEditBox;

class EditBoxTest : public GuiTest {
protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_EQ(Box.Load(Element("EditBox", "Edit")), S_OK);
    Box.SetFocus(true);
  }

  // One frame in which text is typed and keys go down, then the box's update.
  void Type(const std::string& text, std::initializer_list<int> keys = {}) {
    Input().InjectText(text);
    for (int key : keys) Input().InjectKey(key, true);
    Frame(0, 0);
    Box.Update(0.016f, &Cursor);
    for (int key : keys) Input().InjectKey(key, false);
  }

  CGUIEditBox Box{&Core, true};
};

TEST_F(EditBoxTest, TypesAndErasesWholeCharacters) {
  Type("Zoë");
  EXPECT_STREQ(Box.GetText(), "Zoë");
  EXPECT_EQ(Box.GetLength(), 3);
  EXPECT_TRUE(Box.GetEvent() & kyrgame::GUIEventBit(kyrgame::GUI_CALLBACK_CHANGE));
  Type("", {kyrcore::DIK_BACK});
  EXPECT_STREQ(Box.GetText(), "Zo");
  Type("", {kyrcore::DIK_BACK});
  Type("", {kyrcore::DIK_BACK});
  Type("", {kyrcore::DIK_BACK});  // nothing left to erase
  EXPECT_STREQ(Box.GetText(), "");
  // The limit of five counts characters, not bytes.
  Type("ÄÖÜßéè");
  EXPECT_STREQ(Box.GetText(), "ÄÖÜßé");
}

TEST_F(EditBoxTest, LeavesEnterAndEscapeToTheOwner) {
  Type("Ann");
  for (int key : {kyrcore::DIK_RETURN, kyrcore::DIK_NUMPADENTER, kyrcore::DIK_ESCAPE}) {
    Type("\r\x1b", {key});
    EXPECT_STREQ(Box.GetText(), "Ann");
    EXPECT_TRUE(Input().IsKey(key, kyrcore::INPUT_PRESSED)) << key;
  }
}

TEST_F(EditBoxTest, TypesOnlyWithTheFocusAndShowsACaret) {
  Box.SetFocus(false);
  Type("x");
  EXPECT_STREQ(Box.GetText(), "");
  EXPECT_FALSE(Box.IsCaretShown());
  // A click on the box gives it the focus.
  Frame(150, 120, 1);
  Box.Update(0.016f, &Cursor);
  Frame(150, 120, 0);
  Box.Update(0.016f, &Cursor);
  EXPECT_TRUE(Box.GetFocus());
  EXPECT_TRUE(Box.IsCaretShown());
  Type("ab");
  // The caret sits after the text, and blinks.
  EXPECT_GT(Box.GetCaretRect().left, Box.GetRect().left);
  Box.Update(0.6f, nullptr);
  EXPECT_FALSE(Box.IsCaretShown());
  Box.SetText("Ålesund is far too long");
  EXPECT_STREQ(Box.GetText(), "Ålesu");
}

}  // namespace
