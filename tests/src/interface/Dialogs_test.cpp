// The speech dialogs: pages of lines shown together until a click or a wait passes them, the number of
// bubbles the file asks for, the reading rules of the file (names, case, alignment words, the steps
// that are no steps), and the shipped file with the dialogs the client's-pet games start.
#include "interface/Dialogs.h"

#include "base/GameGlobals.h"
#include "src/interface/InterfaceTestKit.h"

#include <cstdlib>
#include <fstream>
#include <string>

using interface_test::InterfaceTest;

namespace {

const kyrmath::Vec3 kMouse(0.0f, 0.0f, 0.0f);
constexpr float kDt = 0.25f;

const char* const kBubble =
    "<Mislya><Property MaxWidth=\"200\" Padding=\"10\" Tail=\"20\"><Back Color=\"0xFFFFFFFF\"/>"
    "<Tail Color=\"0xFFFFFFFF\"/></Property><Text Color=\"0xFF000000\"/><Font Name=\"Font_interface\"/></Mislya>";

std::string Line(const char* text, const char* place = "left") {
  return std::string("<Message PositionName=\"") + place + "\"><Text Value=\"" + text + "\"/></Message>";
}

class DialogsTest : public InterfaceTest {
protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    gInputSys = &Input();
  }
  void TearDown() override {
    Dialogs.Release();
    gInputSys = nullptr;
    InterfaceTest::TearDown();
  }

  // A dialogs file with two places, the bubble (unless left out) and the given dialogs.
  void LoadFile(const std::string& dialogs, bool bubble = true) {
    // The process's own temporary folder: test processes run side by side.
    const std::string path = std::string(std::getenv("XDG_DATA_HOME")) + "/Dialogs_test.xml";
    std::ofstream(path) << "<Dialogs><Positions>"
                        << "<Position Name=\"left\" x=\"-10\" y=\"0\" z=\"5\" HOrientation=\"LEFT\" VOrientation=\"TOP\"/>"
                        << "<Position Name=\"right\" x=\"10\" y=\"0\" z=\"5\" HOrientation=\"right\" VOrientation=\"BOTTOM\"/>"
                        << "</Positions>" << (bubble ? kBubble : "") << dialogs << "</Dialogs>";
    ASSERT_EQ(Dialogs.Load(path.c_str()), 1);
  }

  // One frame; click: the left button goes down in it.
  void Step(bool click = false, float dt = kDt) {
    Frame(kMouse, [&] { Dialogs.Update(dt, nullptr); }, click ? 1 : 0);
  }

  int Shown() const {
    int shown = 0;
    for (int i = 0; i < Dialogs.GetBubbleCount(); ++i) shown += Dialogs.GetBubble(i)->visible;
    return shown;
  }

  CDialogs Dialogs;
};

TEST_F(DialogsTest, LinesBeforeAClickShowTogetherAndGoTogetherThenTheNextPageFollows) {
  LoadFile("<Dialog Name=\"talk\">" + Line("one") + Line("two") + Line("three") + "<Click/>" + Line("four") +
           "<Click/></Dialog>");
  ASSERT_TRUE(Dialogs.Start("talk"));
  Step();
  EXPECT_EQ(Shown(), 3);
  Step();
  EXPECT_EQ(Shown(), 3) << "they wait for the click";
  Step(true);
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(Dialogs.IsActive(), 1);
  Step();
  EXPECT_EQ(Shown(), 1);
  EXPECT_STREQ(Dialogs.GetCurrentSteps().front().text.c_str(), "four");
  Step(true);
  EXPECT_EQ(Dialogs.IsActive(), 0) << "the last click ends the dialog";
}

TEST_F(DialogsTest, AWaitEndsAfterItsSecondsOrAtTheFirstClick) {
  LoadFile("<Dialog Name=\"wait\">" + Line("a") + Line("b") + "<Time Value=\"2\"/>" + Line("c") +
           "<Time Value=\"2\"/></Dialog>");
  ASSERT_TRUE(Dialogs.Start("wait"));
  for (int i = 0; i < 7; ++i) Step();
  EXPECT_EQ(Shown(), 2) << "1.75 s";
  Step();
  EXPECT_EQ(Shown(), 0) << "2 s";
  Step();
  EXPECT_EQ(Shown(), 1);
  Step(true);
  EXPECT_EQ(Dialogs.IsActive(), 0) << "a click cuts the wait short";
}

TEST_F(DialogsTest, TheBubblesAreTheLongestClosedRunOfLinesAndLinesBeyondThemAreDropped) {
  struct SCase {
    std::string dialogs;
    int bubbles;
  };
  const SCase cases[] = {
      {"<Dialog Name=\"x\">" + Line("1") + Line("2") + "<Click/>" + Line("1") + Line("2") + Line("3") + Line("4") +
           "<Time Value=\"1\"/></Dialog>",
       4},
      // A wait of no time is no step: its lines join the next page.
      {"<Dialog Name=\"x\">" + Line("1") + "<Time Value=\"0\"/>" + Line("2") + "<Time/>" + Line("3") +
           "<Click/></Dialog>",
       3},
      // Any other element closes a run; a trailing run counts for nothing.
      {"<Dialog Name=\"x\">" + Line("1") + Line("2") + "<Pause/>" + Line("1") + Line("2") + Line("3") + "</Dialog>", 2},
  };
  for (const SCase& c : cases) {
    LoadFile(c.dialogs);
    EXPECT_EQ(Dialogs.GetBubbleCount(), c.bubbles) << c.dialogs;
  }
  // The trailing three lines of the last file find two bubbles: the third is dropped.
  ASSERT_TRUE(Dialogs.Start("x"));
  Step();
  Step(true);
  Step();
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(Dialogs.GetCurrentSteps().size(), 2u);
  EXPECT_EQ(Dialogs.IsActive(), 1) << "a dialog ending in lines stays until stopped";
}

TEST_F(DialogsTest, ReadingStopsAtADialogWithoutANameAndTheFirstOfTwoNamesCounts) {
  LoadFile("<Dialog Name=\"same\">" + Line("first") + "<click/></Dialog><dialog Name=\"same\">" + Line("second") +
           "<Click/></dialog><Dialog>" + Line("x") + "<Click/></Dialog><Dialog Name=\"late\">" + Line("x") +
           "<Click/></Dialog><Dialog Name=\"empty\"></Dialog>");
  EXPECT_TRUE(Dialogs.HasDialog("same"));
  EXPECT_FALSE(Dialogs.HasDialog("late"));
  EXPECT_FALSE(Dialogs.HasDialog("Same")) << "names are exact";
  ASSERT_TRUE(Dialogs.Start("same"));
  EXPECT_STREQ(Dialogs.GetCurrentSteps().front().text.c_str(), "first");
  EXPECT_EQ(Dialogs.GetCurrentSteps().back().type, SDialogStep::CLICK) << "a step written \"click\" counts";
  EXPECT_FALSE(Dialogs.Start("late"));
  EXPECT_EQ(Dialogs.IsActive(), 0) << "a failed start leaves nothing running";
}

TEST_F(DialogsTest, LinesWithoutABubbleOrAPlaceAreDroppedAndTheClicksStillWait) {
  LoadFile("<Dialog Name=\"d\">" + Line("lost", "nowhere") + Line("kept") + "<Click/></Dialog>", false);
  EXPECT_EQ(Dialogs.GetBubbleCount(), 0);
  ASSERT_TRUE(Dialogs.Start("d"));
  Step();
  ASSERT_EQ(Dialogs.GetCurrentSteps().size(), 1u);
  EXPECT_EQ(Dialogs.GetCurrentSteps().front().type, SDialogStep::CLICK);
  EXPECT_EQ(Dialogs.IsActive(), 1);
  Step(true);
  EXPECT_EQ(Dialogs.IsActive(), 0);
}

TEST_F(DialogsTest, AlignmentWordsAreExactAndAnyOtherWordCentresTheBubble) {
  // "left" is written LEFT, "right" is written in small letters and so is centred.
  LoadFile("<Dialog Name=\"a\">" + Line("left") + Line("centre", "right") + "<Click/></Dialog>");
  ASSERT_TRUE(Dialogs.Start("a"));
  Step();
  ASSERT_EQ(Shown(), 2);
  const kyrgame::CMislya& left = *Dialogs.GetBubble(0)->bubble;
  const kyrgame::CMislya& centred = *Dialogs.GetBubble(1)->bubble;
  EXPECT_NEAR(left.GetBoxRect().left, left.GetAnchor().x, 1.0f);
  EXPECT_NEAR((centred.GetBoxRect().left + centred.GetBoxRect().right) * 0.5f, centred.GetAnchor().x, 1.0f);
}

TEST_F(DialogsTest, RestartPlaysTheRunningDialogFromItsFirstPage) {
  LoadFile("<Dialog Name=\"r\">" + Line("one") + "<Click/>" + Line("two") + "<Click/></Dialog>");
  ASSERT_TRUE(Dialogs.Start("r"));
  Step();
  Step(true);
  Step();
  EXPECT_STREQ(Dialogs.GetCurrentSteps().front().text.c_str(), "two");
  Dialogs.Restart();
  Step();
  EXPECT_STREQ(Dialogs.GetCurrentSteps().front().text.c_str(), "one");
  EXPECT_EQ(Shown(), 1);
  Dialogs.Stop();
  Dialogs.Restart();
  EXPECT_EQ(Dialogs.IsActive(), 0) << "a stopped dialog is not restarted";
}

TEST_F(DialogsTest, TheShippedFileHoldsTheDialogsOfTheClientsPetGames) {
  ASSERT_EQ(Dialogs.Load("Data\\Interface\\Dialogs.xml"), 1);
  for (const char* name : {"babka_i_varuv", "babka_minigame", "bizlady_i_varuv", "bizlady_minigame", "stu_i_varuv",
                           "stu_minigame"})
    EXPECT_TRUE(Dialogs.HasDialog(name)) << name;
  EXPECT_GE(Dialogs.GetBubbleCount(), 1);
  for (int i = 0; i < Dialogs.GetBubbleCount(); ++i) EXPECT_NE(Dialogs.GetBubble(i)->bubble, nullptr);
  EXPECT_FALSE(Logged("Load mislya."));
}

}  // namespace
