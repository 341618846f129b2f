/*
 * Drives a list box of five names with injected mouse, wheel and key input and checks selection,
 * scrolling, delete requests and list edits. Input takes effect in two steps: Frame feeds it in,
 * then the box's Update acts on it. A click therefore needs a pressed and a released frame.
 */
#include "gui/GUIListBox.h"

#include "core/ScanCodes.h"
#include "engine/gui/GuiTestKit.h"

#include <vector>

#include <SDL.h>

namespace {

using gui_test::GuiTest;
using kyrgame::CGUIListBox;

// The callback is a lambda without captures, so it reaches the running test's list through this
// pointer, which SetUp sets and TearDown clears.
std::vector<int>* gDeleteRequests = nullptr;

class ListBoxTest : public GuiTest {
protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_EQ(Box.Load(Element("ListBox", "Users")), S_OK);
    for (const char* name : {"Ann", "Bob", "Cid", "Dee", "Eve"}) Box.AddString(name, -1);
    gDeleteRequests = &Requests;
    Box.SetCallback([](kyrgame::CGUIBaseObject*, int index) { gDeleteRequests->push_back(index); },
                    kyrgame::GUI_CALLBACK_DELETE);
  }
  void TearDown() override {
    gDeleteRequests = nullptr;
    GuiTest::TearDown();
  }

  void Click(float x, float y) {
    Frame(x, y, 1);
    Box.Update(0.016f, &Cursor);
    Frame(x, y, 0);
    Box.Update(0.016f, &Cursor);
  }

  CGUIListBox Box{&Core, true};
  std::vector<int> Requests;
};

TEST_F(ListBoxTest, ClickSelectsTheRowUnderTheMouse) {
  // Rows of 30 pixels start 5 pixels into the box at y 100: three rows fit in its 100 pixels.
  EXPECT_EQ(Box.GetVisibleRows(), 3);
  EXPECT_EQ(Box.GetCurSel(), -1);
  // (140 - 100 - 5) / 30 is 1.17, which falls in row 1.
  Click(200, 140);
  EXPECT_EQ(Box.GetCurSel(), 1);
  EXPECT_TRUE(Box.GetFocus());
  Click(200, 500);  // outside: no change, and the focus goes
  EXPECT_EQ(Box.GetCurSel(), 1);
  EXPECT_FALSE(Box.GetFocus());
}

TEST_F(ListBoxTest, ScrollsByWheelAndToTheSelection) {
  Box.SetCurSel(4, 1);
  // Item 4 has to be the last of three visible rows, so the top is 4 - 3 + 1 = 2.
  EXPECT_EQ(Box.GetTopIndex(), 2);
  Input().InjectMouseMove(200, 150);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  Input().HandleEvent(wheel);
  Frame(200, 150);
  Box.Update(0.016f, &Cursor);
  EXPECT_EQ(Box.GetTopIndex(), 1);
  // The row under the mouse is now item 1 + 1.
  Click(200, 140);
  EXPECT_EQ(Box.GetCurSel(), 2);
  EXPECT_STREQ(Box.GetString(Box.GetCurSel()), "Cid");
}

TEST_F(ListBoxTest, DeleteKeyAsksTheOwner) {
  Input().InjectKey(kyrcore::DIK_DELETE, true);
  Frame(0, 0);
  Box.Update(0.016f, &Cursor);  // nothing selected and no focus: no request
  Input().InjectKey(kyrcore::DIK_DELETE, false);
  Click(200, 170);
  Input().InjectKey(kyrcore::DIK_DELETE, true);
  Frame(200, 170);
  Box.Update(0.016f, &Cursor);
  ASSERT_EQ(Requests, std::vector<int>{2});
  EXPECT_EQ(Box.GetCount(), 5);  // the owner removes it
  EXPECT_TRUE(Box.GetEvent() & kyrgame::GUIEventBit(kyrgame::GUI_CALLBACK_DELETE));
}

TEST_F(ListBoxTest, ListPartKeepsTheSelectionOnItsItem) {
  Box.SetCurSel(2, 1);
  // Inserting at 0 moves the selected item from index 2 to 3, and deleting item 0 moves it back.
  // Deleting the selected item itself clears the selection.
  Box.AddString("Abe", 0);
  EXPECT_STREQ(Box.GetString(Box.GetCurSel()), "Cid");
  EXPECT_TRUE(Box.DeleteString(0));
  EXPECT_STREQ(Box.GetString(Box.GetCurSel()), "Cid");
  EXPECT_TRUE(Box.DeleteString(2));
  EXPECT_EQ(Box.GetCurSel(), -1);
  EXPECT_FALSE(Box.DeleteString(9));
  EXPECT_STREQ(Box.GetString(-1), "");
  Box.ResetContent();
  EXPECT_EQ(Box.GetCount(), 0);
  // Index 0 does not exist in an empty list, so the selection stays at -1.
  Box.SetCurSel(0, 1);
  EXPECT_EQ(Box.GetCurSel(), -1);
}

}  // namespace
