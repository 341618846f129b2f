// The message window with the shipped layout and art: the questions, which parts each shows, its
// keys and buttons, the answer returned once, and the texts fitting the window.
#include "interface/MiniWindow.h"

#include "core/ScanCodes.h"
#include "game/Camera.h"
#include "game/StaticObject3D.h"
#include "render/MeshGeometry.h"
#include "src/interface/InterfaceTestKit.h"

#include <algorithm>
#include <cfloat>
#include <memory>

namespace {

using interface_test::InterfaceTest;
// DropIn counts in steps of this length, so its limit of 40 gives the drop-in about 0.67 s to end.
constexpr float kFrame = 1.0f / 60.0f;
// The camera set up below sees x from -20 to 20 and z from -15 to 15, so a mouse here is off the
// screen and over no button.
const kyrmath::Vec3 kNowhere(-100.0f, 0.0f, -100.0f);

class MiniWindowTest : public InterfaceTest {
protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    // An orthographic view of 40 x 30 world units, centred on the origin and looking straight down
    // with +z up the screen. ScreenBounds repeats these numbers, so the two must change together.
    gCamera.SetProjectionType(kyrgame::CCamera::kOrthographic);
    gCamera.SetFovX(40.0f);
    gCamera.SetFovY(30.0f);
    gCamera.SetPosition(kyrmath::Vec3(0.0f, 50.0f, 0.0f));
    gCamera.SetDirection(kyrmath::Vec3(0.0f, -1.0f, 0.0f), kyrmath::Vec3(0.0f, 0.0f, 1.0f));
    gCamera.Update(0.0f, nullptr);
    Window = std::make_unique<CMiniWindow>(&Core);
    ASSERT_EQ(Window->Load("Data\\Interface\\MiniWindow.xml", nullptr), S_OK);
    // The result is a global that outlives the window, so without this a test could start with the
    // answer of the one before it.
    gMiniWindowResult = kMiniWindowNoAnswer;
  }
  void TearDown() override {
    // The window was built with a pointer to Core, so it goes before the base class tears its own
    // things down.
    Window.reset();
    InterfaceTest::TearDown();
  }

  // Runs one frame with the mouse at a world point and returns what the window's Update gave. A
  // click takes two calls, with press 1 and then 0; the default of -1 serves the frames that do
  // neither.
  long Step(const kyrmath::Vec3& mouse = kNowhere, int press = -1) {
    long answer = 0;
    Frame(
        mouse, [&] { answer = Window->Update(kFrame, nullptr); }, press);
    return answer;
  }
  // Past the drop-in, with no answer given.
  void DropIn() {
    for (int i = 0; i < 40 && Window->bAnimating; ++i) ASSERT_EQ(Step(), 0);
    ASSERT_FALSE(Window->bAnimating);
  }
  // Holds all the keys down together for exactly one Update. They are released after the answer is
  // taken, so the next Step finds none of them held.
  long PressKeys(std::initializer_list<int> keys) {
    for (int key : keys) Input().InjectKey(key, true);
    const long answer = Step();
    for (int key : keys) Input().InjectKey(key, false);
    return answer;
  }
  bool ButtonShown(int i) const { return Window->GetButtonModel(i) && Window->GetButtonModel(i)->bVisible; }

  std::unique_ptr<CMiniWindow> Window;
};

TEST_F(MiniWindowTest, LoadsItsPartsAndTheQuestionsAboveOtherScreens) {
  EXPECT_FALSE(Window->GetVisible());
  for (int i = 0; i < CMiniWindow::MODEL_COUNT; ++i) {
    ASSERT_NE(Window->GetModel(i)->pModel, nullptr) << i;
    EXPECT_FLOAT_EQ(Window->GetModel(i)->GetDepth(), 47.5f);
  }
  for (int i = 0; i < CMiniWindow::BUTTON_COUNT; ++i) {
    // The buttons' depth is one unit greater than that of the window's models, 48.5 against 47.5.
    ASSERT_NE(Window->GetButtonModel(i), nullptr) << i;
    EXPECT_NE(Window->GetButtonModel(i)->mClickMesh, nullptr) << i;
    EXPECT_FLOAT_EQ(Window->GetButtonModel(i)->GetDepth(), 48.5f);
  }
  for (const SMiniWindowMessage& message : Window->mMessages) {
    EXPECT_FALSE(message.Text.IsEmpty());
    // Ok and Yes both give kMiniWindowYes, so a message may caption either one; it fails only when
    // both captions are empty.
    EXPECT_FALSE(message.Captions[CMiniWindow::BUTTON_OK].IsEmpty() &&
                 message.Captions[CMiniWindow::BUTTON_YES].IsEmpty())
        << message.Text.c_str() << ": no button answers yes";
  }
}

TEST_F(MiniWindowTest, QuestionsShowTheirTitleAndTheButtonsTheyCaption) {
  struct SCase {
    int type;
    bool ok, yes, no;
  };
  for (const SCase& c :
       {SCase{MINIWINDOW_EXIT, false, true, true}, SCase{MINIWINDOW_EMPTY_NAME, true, false, false},
        SCase{MINIWINDOW_PLAYER_EXIST, true, false, false}, SCase{MINIWINDOW_EXIT_MINIGAME, false, true, true},
        SCase{MINIWINDOW_LEVEL_NOT_LOADED, true, false, false}}) {
    ASSERT_EQ(Window->ShowMessage(c.type), S_OK);
    EXPECT_TRUE(Window->GetVisible());
    EXPECT_EQ(ButtonShown(CMiniWindow::BUTTON_OK), c.ok) << c.type;
    EXPECT_EQ(ButtonShown(CMiniWindow::BUTTON_YES), c.yes) << c.type;
    EXPECT_EQ(ButtonShown(CMiniWindow::BUTTON_NO), c.no) << c.type;
    // mMessages is indexed by the question's type, so the same number that was shown finds the
    // expected text.
    EXPECT_STREQ(Window->GetLabel(CMiniWindow::LABEL_TEXT)->GetText(), Window->mMessages[c.type].Text.c_str());
    EXPECT_TRUE(Window->GetModel(CMiniWindow::MODEL_WITH_TITLE)->bVisible);
    EXPECT_FALSE(Window->GetModel(CMiniWindow::MODEL_WITH_ANIMALS)->bVisible);
    EXPECT_TRUE(Window->GetLabel(CMiniWindow::LABEL_TITLE)->GetVisible());
  }
  // A message without a title swaps the background model and hides the title label. The loop above
  // ended on a titled question, so this also checks that FillMessage undoes what the last message
  // showed.
  SMiniWindowMessage untitled;
  untitled.Text = "Just a line";
  untitled.Captions[CMiniWindow::BUTTON_OK] = "OK";
  ASSERT_EQ(Window->FillMessage(untitled), S_OK);
  EXPECT_TRUE(Window->GetModel(CMiniWindow::MODEL_WITH_ANIMALS)->bVisible);
  EXPECT_FALSE(Window->GetModel(CMiniWindow::MODEL_WITH_TITLE)->bVisible);
  EXPECT_FALSE(Window->GetLabel(CMiniWindow::LABEL_TITLE)->GetVisible());
}

TEST_F(MiniWindowTest, AnUnknownQuestionShowsNothing) {
  // The two values just outside the valid range, which runs from 0 to MINIWINDOW_MESSAGE_COUNT -
  // 1.
  for (int type : {-1, static_cast<int>(MINIWINDOW_MESSAGE_COUNT)}) {
    EXPECT_EQ(Window->ShowMessage(type), E_FAIL);
    EXPECT_FALSE(Window->GetVisible());
  }
}

TEST_F(MiniWindowTest, KeysAnswerAndEscapeWins) {
  struct SCase {
    std::initializer_list<int> keys;
    long answer;
  };
  // The last two rows hold a yes key and Escape in the same frame; the expected answer is then No.
  const SCase cases[] = {{{kyrcore::DIK_SPACE}, kMiniWindowYes},
                         {{kyrcore::DIK_RETURN}, kMiniWindowYes},
                         {{kyrcore::DIK_NUMPADENTER}, kMiniWindowYes},
                         {{kyrcore::DIK_ESCAPE}, kMiniWindowNo},
                         {{kyrcore::DIK_RETURN, kyrcore::DIK_ESCAPE}, kMiniWindowNo},
                         {{kyrcore::DIK_SPACE, kyrcore::DIK_NUMPADENTER, kyrcore::DIK_ESCAPE}, kMiniWindowNo}};
  for (const SCase& c : cases) {
    // Each case has to show the question again, because the answer to the one before hid the
    // window.
    ASSERT_EQ(Window->ShowMessage(MINIWINDOW_EXIT), S_OK);
    DropIn();
    EXPECT_EQ(PressKeys({kyrcore::DIK_A}), 0) << "another key answers nothing";
    EXPECT_EQ(PressKeys(c.keys), c.answer);
    EXPECT_EQ(gMiniWindowResult, c.answer);
    EXPECT_FALSE(Window->GetVisible()) << "the window hides itself once answered";
    // The Update after the answer returns 0 and also clears the global, so gMiniWindowResult has
    // to be read before the window's next Update.
    EXPECT_EQ(Step(), 0) << "the answer is returned once";
    EXPECT_EQ(gMiniWindowResult, kMiniWindowNoAnswer);
  }
}

TEST_F(MiniWindowTest, NothingAnswersDuringTheDropIn) {
  ASSERT_EQ(Window->ShowMessage(MINIWINDOW_DELETE_PLAYER), S_OK);
  ASSERT_TRUE(Window->bAnimating);
  EXPECT_EQ(PressKeys({kyrcore::DIK_RETURN}), 0);
  // Read while the window is still dropping, after the key's frame, so that the click is aimed at
  // where the button is at that moment.
  const kyrmath::Vec3 yes = Window->GetButtonModel(CMiniWindow::BUTTON_YES)->GetPosition();
  EXPECT_EQ(Step(yes, 1), 0);
  EXPECT_EQ(Step(yes, 0), 0);
  EXPECT_TRUE(Window->GetVisible());
}

TEST_F(MiniWindowTest, ButtonsAnswer) {
  struct SCase {
    int type, button;
    long answer;
  };
  for (const SCase& c : {SCase{MINIWINDOW_EXIT, CMiniWindow::BUTTON_YES, kMiniWindowYes},
                         SCase{MINIWINDOW_EXIT, CMiniWindow::BUTTON_NO, kMiniWindowNo},
                         SCase{MINIWINDOW_EMPTY_NAME, CMiniWindow::BUTTON_OK, kMiniWindowYes}}) {
    ASSERT_EQ(Window->ShowMessage(c.type), S_OK);
    DropIn();
    // The position is taken only after the drop-in, when the button has stopped moving.
    const kyrmath::Vec3 at = Window->GetButtonModel(c.button)->GetPosition();
    // The frame of the press returns 0; the answer comes with the release over the same point.
    EXPECT_EQ(Step(at, 1), 0);
    EXPECT_EQ(Step(at, 0), c.answer) << c.button;
    EXPECT_FALSE(Window->GetVisible());
  }
}

// The screen rectangle (pixels, 1024 x 768) that a model covers in the 40 x 30 world.
kyrmath::Rect2 ScreenBounds(const CSimpleObject& model) {
  // Starting from the opposite extremes lets the first vertex set all four bounds. The lower start
  // is -FLT_MAX because FLT_MIN is a tiny positive number.
  float minX = FLT_MAX, maxX = -FLT_MAX, minZ = FLT_MAX, maxZ = -FLT_MAX;
  const kyrmath::Vec3 at = model.GetPosition();
  const kyrcore::SMeshGeometry& geometry = *model.pModel->GetMesh().GetGeometry();
  std::vector<kyrcore::SMeshVertex> vertices;
  // Expand refills the vertices for each part, and the walk ends at the first part it cannot
  // expand.
  for (std::size_t part = 0; part < geometry.Parts.size() && geometry.Expand(part, vertices); ++part)
    for (const kyrcore::SMeshVertex& v : vertices) {
      // Only the model's position is added to a vertex; rotation and scale are not applied.
      minX = std::min(minX, at.x + v.Position[0]);
      maxX = std::max(maxX, at.x + v.Position[0]);
      minZ = std::min(minZ, at.z + v.Position[2]);
      maxZ = std::max(maxZ, at.z + v.Position[2]);
    }
  kyrmath::Rect2 r;
  // 1024 / 40 and 768 / 30 both give 25.6 pixels to a unit. x = -20 becomes 0 and x = 20 becomes
  // 1024. Screen y runs down while z runs up, so z = 15 becomes 0 and maxZ gives the top.
  r.left = (minX + 20.0f) * 25.6f;
  r.right = (maxX + 20.0f) * 25.6f;
  r.top = (15.0f - maxZ) * 25.6f;
  r.bottom = (15.0f - minZ) * 25.6f;
  return r;
}

// Touching edges still count as inside.
bool Inside(const kyrmath::Rect2& inner, const kyrmath::Rect2& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

TEST_F(MiniWindowTest, EveryQuestionFitsItsWindow) {
  // Measured once, before any question is shown, so the bounds are those of the model as loaded
  // and not of one caught in its drop-in.
  const kyrmath::Rect2 window = ScreenBounds(*Window->GetModel(CMiniWindow::MODEL_WITH_TITLE));
  for (int type = 0; type < MINIWINDOW_MESSAGE_COUNT; ++type) {
    ASSERT_EQ(Window->ShowMessage(type), S_OK);
    DropIn();
    for (int l = 0; l < CMiniWindow::LABEL_COUNT; ++l) {
      CFormLabel* label = Window->GetLabel(l);
      const kyrmath::Rect2& rect = label->GetTextRect();
      const kyrmath::Vec2 size = label->GetTextSize();
      // An empty label would pass both upper limits below, so the text must first be shown to have
      // some width.
      EXPECT_GT(size.x, 0.0f) << type << " label " << l;
      EXPECT_LE(size.x, rect.right - rect.left) << type << " label " << l << ": " << label->GetWrappedText();
      EXPECT_LE(size.y, rect.bottom - rect.top) << type << " label " << l << ": " << label->GetWrappedText();
      EXPECT_TRUE(Inside(rect, window)) << type << " label " << l;
    }
    for (int b = 0; b < CMiniWindow::BUTTON_COUNT; ++b) {
      const CButtonModel* button = Window->GetButtonModel(b);
      if (!button->bVisible) continue;
      EXPECT_TRUE(Inside(button->mTextRect, window)) << type << " button " << b;
      // One pixel of overlap is allowed: with the text's rectangle ending at 400, a caption may
      // start at anything above 399.
      EXPECT_GT(button->mTextRect.top, Window->GetLabel(CMiniWindow::LABEL_TEXT)->GetTextRect().bottom - 1.0f)
          << type << ": the caption lies below the text";
    }
    // The question was never answered, so the window has to be hidden by hand before the next one.
    Window->Hide();
  }
}

}  // namespace
