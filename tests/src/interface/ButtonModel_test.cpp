// The 3D button: its settings element, its states and fades, its input rules and its caption, on the
// null device with the test form's "Ok" button art (Data/Models/Interface/TestOk.KYRM and .KYRT).
#include "interface/ButtonModel.h"

#include "src/interface/InterfaceTestKit.h"
#include "game/Camera.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"

#include <string>
#include <vector>

#include <tinyxml.h>

using interface_test::InterfaceTest;
using kyrmath::Vec3;

namespace {

// The button's world point (the centre of the "Ok" art) and a point beside it.
const Vec3 kOnButton(-6.0f, 0.0f, -4.0f);
// The point is 16 units away in x and 14 in z, well clear of the art.
const Vec3 kOffButton(10.0f, 0.0f, 10.0f);

// Keeps the document alive next to the pointers into it: root and the elements from Child are
// valid only as long as this object. The root is null if the text holds no element.
struct SParsed {
  TiXmlDocument doc;
  TiXmlElement* root = nullptr;
  explicit SParsed(const std::string& xml) {
    doc.Parse(xml.c_str());
    root = doc.RootElement();
  }
  // The n-th child element of the root.
  TiXmlElement* Child(int n) const {
    // Counting starts at 0, and an index past the last child gives null.
    TiXmlElement* e = root->FirstChildElement();
    while (e && n-- > 0) e = e->NextSiblingElement();
    return e;
  }
};

// The document is destroyed on return, so the record must not keep pointers into it. EXPECT is
// used because ASSERT can't return from a function with a result.
SButtonModelParam Parse(const std::string& xml) {
  SParsed parsed(xml);
  SButtonModelParam param;
  EXPECT_TRUE(param.Load(parsed.root));
  return param;
}

// The callbacks are plain functions without user data, so their counts have to be globals, and
// SetUp clears them for each test.
int g_clicks = 0;
int g_presses = 0;
void CountClick(CButtonModel*, float, float) { ++g_clicks; }
void CountPress(CButtonModel*, float, float) { ++g_presses; }

// Make builds the button from XML, Step plays one frame of 0.01 s with a mouse position and an
// optional button change, and DrawnLayers tells which state models are visible. Callbacks only
// count, so a test compares the counters with the button's state.
class ButtonModelTest : public InterfaceTest {
protected:
  void SetUp() override {
    // Overriding SetUp replaces the base version, so the shared interface set-up has to be called
    // explicitly.
    InterfaceTest::SetUp();
    g_clicks = g_presses = 0;
  }

  // The "Ok" art with a caption in the button font, the given extra XML inside the element.
  void Make(const std::string& extra = "") {
    SButtonModelParam param = Parse(
        "<ButtonModel Name='Ok'><Model Value='TestOk'/><Text Value='Ok'>"
        "<Default Color='0xFFFFFFFF'/><Active Color='0x80FFFF00'/><Down Color='0xFFC0C0C0'/></Text>"
        "<Font><Default Name='Font_Button' RenderName='MT_FONT' Height='0' Resource='1' MaxChar='256'/></Font>" +
        extra + "</ButtonModel>");
    // Callbacks go in after parsing because Load clears them.
    param.Callbacks[kCallbackClick] = CountClick;
    param.Callbacks[kCallbackPress] = CountPress;
    ASSERT_TRUE(Button.Init(param));
    // Without a pick mesh the button can't be hovered, and each input test would fail for a reason
    // that is hard to see.
    ASSERT_NE(Button.mClickMesh, nullptr);
  }

  // A press value of 1 pushes the mouse button, 0 releases it and -1 leaves it as it was.
  void Step(const Vec3& mouse, int press = -1) {
    Frame(
        mouse, [&] { Button.Update(0.01f, &gMouseWorld); }, press);
  }

  // The layers Render would draw (alpha above 0.05).
  std::vector<int> DrawnLayers() const {
    std::vector<int> drawn;
    for (int k = 0; k < kButtonStateCount; ++k)
      if (Button.mAlpha[k] > 0.05f) drawn.push_back(k);
    return drawn;
  }

  CButtonModel Button;
};

}  // namespace

TEST(ButtonModelParam, ModelElementNamesTheFilesAndTheStateModels) {
  struct Case {
    const char* model;
    const char* fileModel;
    const char* names[4];
    const char* fileClick;
    const char* click;
  };
  // A single Value gives both file names and all model names by adding suffixes, while the long
  // form names the files separately. The lower-case row shows that attribute names ignore case,
  // and that a given name replaces only its own derived one. An empty Click counts as not given
  // and falls back to the derived "_T" name.
  const Case cases[] = {
      {"<Model Value='Ok'/>", "Ok.KYRM", {"Ok", "Ok_S", "Ok_N", "Ok_D"}, "Ok.KYRT", "Ok_T"},
      {"<Model FileModel='M.KYRM' Default='B' FileClick='M.KYRT'/>",
       "M.KYRM",
       {"B", "B_S", "B_N", "B_D"},
       "M.KYRT",
       "B_T"},
      {"<model default='B' down='Pressed' click='Hit'/>", "", {"B", "B_S", "Pressed", "B_D"}, "", "Hit"},
      {"<Model Default='B' Click=''/>", "", {"B", "B_S", "B_N", "B_D"}, "", "B_T"},
      // "Value" wins over the long form.
      {"<Model Value='V' Default='B'/>", "V.KYRM", {"V", "V_S", "V_N", "V_D"}, "V.KYRT", "V_T"},
      {"", "", {"", "", "", ""}, "", ""},
  };
  for (const Case& c : cases) {
    SButtonModelParam param = Parse(std::string("<ButtonModel>") + c.model + "</ButtonModel>");
    EXPECT_EQ(param.FileModel, c.fileModel) << c.model;
    for (int s = 0; s < kButtonStateCount; ++s) EXPECT_EQ(param.ModelNames[s], c.names[s]) << c.model;
    EXPECT_EQ(param.FileClick, c.fileClick) << c.model;
    EXPECT_EQ(param.Click, c.click) << c.model;
    EXPECT_EQ(param.ModelLoadParam, 1);
  }
}

TEST(ButtonModelParam, AlphaRowsAndSpeedsDefaultToAnInstantSwitch) {
  // Each Alpha element fills the row of one button state, and its attributes are the layers within
  // that row. The second element's lower-case name must be found as well.
  SButtonModelParam param = Parse(
      "<ButtonModel><AlphaActive Speed='4' Default='0.5' Active='1'/><alphadisabled Disabled='0.3'/>"
      "</ButtonModel>");
  EXPECT_FLOAT_EQ(param.Speed[kButtonDefault], kDefaultFadeSpeed);
  EXPECT_FLOAT_EQ(param.Speed[kButtonActive], 4.0f);
  EXPECT_FLOAT_EQ(param.Alpha[kButtonActive][kButtonDefault], 0.5f);
  EXPECT_FLOAT_EQ(param.Alpha[kButtonActive][kButtonActive], 1.0f);
  EXPECT_FLOAT_EQ(param.Alpha[kButtonDisabled][kButtonDisabled], 0.3f);
  // Rows that aren't given show only their own layer, at full alpha, which makes the plain switch
  // from one model to another.
  for (int s : {kButtonDefault, kButtonDown})
    for (int k = 0; k < kButtonStateCount; ++k) EXPECT_FLOAT_EQ(param.Alpha[s][k], s == k ? 1.0f : 0.0f);
}

TEST(ButtonModelParam, TextStylesUseDisableWhileAlphaUsesDisabled) {
  SButtonModelParam param = Parse(
      "<ButtonModel><Text Value='Go'><Disable Color='0xFF808080' fEraseRect='1' HOrientation='LEFT'>"
      "<Rect x='10' y='20' w='30' h='5'/></Disable><Disabled Color='0xFF00FF00'/>"
      "<Active VOrientation='BOTTOM'/></Text></ButtonModel>");
  EXPECT_EQ(param.Text, "Go");
  // Only the child called Disable reaches this style. If Disabled were read too, the green would
  // replace the grey.
  const kyrgame::SInitInfoText& disabled = param.Texts[kButtonDisabled];
  EXPECT_EQ(disabled.Color, 0xFF808080u);
  EXPECT_EQ(disabled.fEraseRect, 1);
  EXPECT_EQ(disabled.bUse, 1);
  // Only the horizontal side is given here, so the 4 is the vertical default. In the Active style
  // below it is the other way round, and the 1 is the horizontal default.
  EXPECT_EQ(disabled.Orientation, 0 | 4);
  EXPECT_FLOAT_EQ(disabled.Rect.left, 10.0f);
  // The element gives a width and a height, which are turned into edges: 10 + 30 = 40 here, and 20
  // + 5 = 25 for the bottom.
  EXPECT_FLOAT_EQ(disabled.Rect.right, 40.0f);
  EXPECT_FLOAT_EQ(disabled.Rect.bottom, 25.0f);
  // A child with no colour, effect or erase flag marks the style as not given; its orientation counts.
  EXPECT_EQ(param.Texts[kButtonActive].bUse, 0);
  EXPECT_EQ(param.Texts[kButtonActive].Orientation, 8 | 1);
}

TEST(ButtonModelParam, FontsOfOtherStatesFallBackToDefault) {
  SButtonModelParam param = Parse(
      "<ButtonModel><Font><Default Name='Font_Button' Height='20' ScaleX='1.5' MaxChar='0x100'/>"
      "<Down Name='Font_interface'/></Font></ButtonModel>");
  // Active has no element of its own and takes the name, height and scale of Default.
  EXPECT_EQ(param.Fonts[kButtonActive].Name, "Font_Button");
  EXPECT_EQ(param.Fonts[kButtonDisabled].Height, 20);
  EXPECT_FLOAT_EQ(param.Fonts[kButtonDisabled].ScaleX, 1.5f);
  // The value is written in hexadecimal in the XML, so 0x100 has to be read as 256.
  EXPECT_EQ(param.Fonts[kButtonDefault].MaxChar, 256u);
  EXPECT_EQ(param.Fonts[kButtonDown].Name, "Font_interface");
}

TEST(ButtonModelParam, ReusedRecordKeepsSoundsAndStylesButNotModelsOrCallbacks) {
  SParsed parsed(
      "<Form><ButtonModel><Model Value='A'/><Sound><Click FileName='Click_Yes.ogg' Prioritet='3'/></Sound>"
      "<Text Value='A'><Default Color='0xFF112233'/></Text></ButtonModel>"
      "<ButtonModel><Model Default='B'/></ButtonModel></Form>");
  SButtonModelParam param;
  ASSERT_TRUE(param.Load(parsed.Child(0)));
  // Set between the two loads, so that the second load has a callback to clear.
  param.Callbacks[kCallbackClick] = CountClick;
  // The second element has neither sound nor text. The sounds and the text style survive from the
  // first, but the text itself, the file name and the callbacks are emptied.
  ASSERT_TRUE(param.Load(parsed.Child(1)));
  EXPECT_EQ(param.Sounds[kButtonSoundClick].FileName, "Click_Yes.ogg");
  EXPECT_EQ(param.Sounds[kButtonSoundClick].Prioritet, 3);
  EXPECT_EQ(param.Texts[kButtonDefault].Color, 0xFF112233u);
  EXPECT_EQ(param.Text, "");
  EXPECT_EQ(param.FileModel, "");
  EXPECT_EQ(param.ModelNames[kButtonDefault], "B");
  EXPECT_EQ(param.Callbacks[kCallbackClick], nullptr);
}

TEST(ButtonModelParam, NullElementFails) {
  SButtonModelParam param;
  std::vector<std::string> log;
  // The capture refers to the local list, so it is removed again before the list goes out of
  // scope.
  kyrcore::SetLogCapture([&](const kyrcore::LogEntry& e) { log.push_back(e.text); });
  EXPECT_FALSE(param.Load(nullptr));
  kyrcore::SetLogCapture(nullptr);
  EXPECT_EQ(log, std::vector<std::string>{"Null pointer RootTeg"});
}

TEST_F(ButtonModelTest, TakesItsPlaceFromTheDefaultModel) {
  Make();
  EXPECT_FLOAT_EQ(Button.GetPosition().x, -6.0f);
  EXPECT_FLOAT_EQ(Button.GetPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(Button.GetPosition().z, -4.0f);
  EXPECT_FLOAT_EQ(Button.GetDepth(), 2.0f);
  // All four states need a loaded model, not just the default one that gives the position.
  for (const CSimpleObject& model : Button.mStateModels) ASSERT_NE(model.pModel, nullptr);
  EXPECT_EQ(Button.GetState(), kButtonDefault);
  EXPECT_EQ(DrawnLayers(), std::vector<int>{kButtonDefault});
}

TEST_F(ButtonModelTest, PressAndReleaseOnTheButtonClicksOnce) {
  Make();
  // The mouse first rests on the button without a press, which alone makes it active.
  Step(kOnButton);
  EXPECT_EQ(Button.GetState(), kButtonActive);
  Step(kOnButton, 1);
  EXPECT_EQ(g_presses, 1);
  EXPECT_EQ(Button.GetState(), kButtonDown);
  EXPECT_EQ(g_clicks, 0);
  // A frame with the button held down must not click; only the release in the next one does.
  Step(kOnButton);
  Step(kOnButton, 0);
  EXPECT_EQ(g_clicks, 1);
  // Two idle frames show that one release isn't counted again.
  Step(kOnButton);
  Step(kOnButton);
  EXPECT_EQ(g_clicks, 1);
  EXPECT_EQ(Button.GetState(), kButtonActive);
}

TEST_F(ButtonModelTest, PressAndReleaseInOneFrameClicks) {
  Make();
  Step(kOnButton);
  // The press is injected directly and the release comes with the same Step, so both fall into a
  // single frame and both callbacks must still run.
  Input().InjectButton(0, true);
  Step(kOnButton, 0);
  EXPECT_EQ(g_presses, 1);
  EXPECT_EQ(g_clicks, 1);
}

TEST_F(ButtonModelTest, PressOutsideOrReleaseOutsideDoesNotClick) {
  Make();
  // A press that begins elsewhere doesn't belong to the button, so the release over it counts
  // neither as a press nor as a click.
  Step(kOffButton, 1);
  Step(kOnButton, 0);
  EXPECT_EQ(g_clicks, 0);
  EXPECT_EQ(g_presses, 0);

  // Here the press counts, but letting go outside cancels the click. Coming back must give the
  // active state, not the pressed one.
  Step(kOnButton, 1);
  Step(kOffButton, 0);
  Step(kOnButton);
  EXPECT_EQ(g_presses, 1);
  EXPECT_EQ(g_clicks, 0);
  EXPECT_EQ(Button.GetState(), kButtonActive);
}

TEST_F(ButtonModelTest, DisabledAndHiddenButtonsIgnoreInput) {
  Make();
  // A disabled button keeps its own layer on screen and ignores both press and release.
  Button.SetStateNow(kButtonDisabled);
  Step(kOnButton, 1);
  Step(kOnButton, 0);
  EXPECT_EQ(Button.GetState(), kButtonDisabled);
  EXPECT_EQ(DrawnLayers(), std::vector<int>{kButtonDisabled});

  Button.SetStateNow(kButtonDefault);
  // A hidden button doesn't even become active under the mouse.
  Button.bVisible = 0;
  Step(kOnButton, 1);
  Step(kOnButton, 0);
  EXPECT_EQ(Button.GetState(), kButtonDefault);
  EXPECT_EQ(g_presses + g_clicks, 0);
}

TEST_F(ButtonModelTest, HoverAndPressChangeTheDrawnModelAndCaption) {
  Make();
  // No fade speed is given, so the drawn layer and the caption colour change within the same step.
  Step(kOnButton);
  EXPECT_EQ(DrawnLayers(), std::vector<int>{kButtonActive});
  EXPECT_EQ(Button.mCurTextInfo.Color, 0x80FFFF00u);
  Step(kOnButton, 1);
  EXPECT_EQ(DrawnLayers(), std::vector<int>{kButtonDown});
  // Released away from the button, it goes straight back to the default layer.
  Step(kOffButton, 0);
  EXPECT_EQ(DrawnLayers(), std::vector<int>{kButtonDefault});

  // Render stacks what it draws at the button's depth and gives the layer its alpha.
  Step(kOnButton);
  Button.Render();
  const kyrgame::CStaticObject3D* active = Button.mStateModels[kButtonActive].pModel;
  EXPECT_FLOAT_EQ(active->GetPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(active->GetPosition().x, -6.0f);
}

TEST_F(ButtonModelTest, FadeRunsAtTheTargetStatesSpeed) {
  Make("<AlphaActive Speed='5'/>");
  Step(kOnButton);  // 0.01 s at 5 per second: 0.05 of the way
  // The current state changes only when the fade is complete; until then the target state alone
  // tells where it is heading. The two layers cross over, 0.05 against 0.95.
  EXPECT_EQ(Button.GetState(), kButtonDefault);
  EXPECT_EQ(Button.GetTargetState(), kButtonActive);
  EXPECT_NEAR(Button.mAlpha[kButtonActive], 0.05f, 1e-5f);
  EXPECT_NEAR(Button.mAlpha[kButtonDefault], 0.95f, 1e-5f);
  // At 0.05 a step the fade needs about 20 steps in all. The limit of 25 leaves room for rounding
  // and stops the loop if the fade doesn't end.
  for (int i = 0; i < 25 && Button.GetState() != kButtonActive; ++i) Step(kOnButton);
  EXPECT_EQ(Button.GetState(), kButtonActive);
  EXPECT_EQ(Button.nPrevState, kButtonDefault);
  EXPECT_FLOAT_EQ(Button.mAlpha[kButtonActive], 1.0f);
}

TEST_F(ButtonModelTest, FadeWithoutSpeedIsInstant) {
  for (const char* speed : {"0", "-3"}) {
    // Frees the button of the previous pass before a new one is built in the same object. In the
    // first pass it runs on a button that hasn't been initialised.
    Button.Release();
    Make(std::string("<AlphaActive Speed='") + speed + "'/>");
    Step(kOnButton);
    EXPECT_EQ(Button.GetState(), kButtonActive) << speed;
  }
}

TEST_F(ButtonModelTest, CaptionIsCentredOnTheButtonAndShiftedWhenDown) {
  Make();
  // Maps the button's position from a 40 by 30 world view to a 1024 by 768 screen, the space in
  // which the caption rectangles are kept.
  const kyrmath::Vec2 centre = gCamera.WorldToOrthoScreen(40, 30, Button.GetPosition(), 1024, 768);
  float w = 0, h = 0;
  ASSERT_GE(Button.mFonts[kButtonDefault].GetTextLength("Ok", w, h), 0);
  EXPECT_GT(w, 0.0f);
  EXPECT_NEAR((Button.mTextRect.left + Button.mTextRect.right) / 2, centre.x, 1.0f);
  EXPECT_NEAR((Button.mTextRect.top + Button.mTextRect.bottom) / 2, centre.y, 1.0f);
  // The rectangle is two pixels wider than the measured text.
  EXPECT_FLOAT_EQ(Button.mTextRect.width, w + 2);
  // The pressed caption moves one pixel right and down, which follows the look of the pushed
  // button.
  EXPECT_FLOAT_EQ(Button.mTextRectDown.left, Button.mTextRect.left + 1.0f);
  EXPECT_FLOAT_EQ(Button.mTextRectDown.top, Button.mTextRect.top + 1.0f);

  // SetY changes the depth only; the caption stays.
  const kyrmath::Rect2 before = Button.mTextRect;
  Button.SetY(7.0f);
  EXPECT_FLOAT_EQ(Button.GetDepth(), 7.0f);
  EXPECT_FLOAT_EQ(Button.mTextRect.left, before.left);
  // The pick mesh has to follow the new depth along with the button.
  EXPECT_FLOAT_EQ(Button.mClickMesh->GetPosition().y, 7.0f);
}

TEST_F(ButtonModelTest, SetAlphaFadesLayersAndCaptionColours) {
  Make();
  Button.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(Button.mAlpha[kButtonDefault], 0.5f);
  // Half of 255 is 127.5, rounded to 0x80, and the colour channels stay as they were.
  EXPECT_EQ(Button.mCurTextInfo.Color, 0x80FFFFFFu);
  // Values outside 0 to 1 are limited to fully opaque or fully clear, so the caption's alpha byte
  // can't wrap round.
  Button.SetAlpha(2.0f);
  EXPECT_EQ(Button.mCurTextInfo.Color >> 24, 255u);
  Button.SetAlpha(-1.0f);
  EXPECT_EQ(Button.mCurTextInfo.Color >> 24, 0u);
}

TEST_F(ButtonModelTest, ButtonWithoutPickMeshIsNeverHovered) {
  SButtonModelParam param = Parse("<ButtonModel><Model FileModel='TestOk.KYRM' Default='TestOk'/></ButtonModel>");
  // Load derives a pick model name from Default, so the name is emptied afterwards to get a button
  // without one.
  param.Click = "";
  ASSERT_TRUE(Button.Init(param));
  EXPECT_EQ(Button.mClickMesh, nullptr);
  // Even a press right on the art leaves the state at default, because hovering is decided by the
  // pick mesh alone.
  Step(kOnButton, 1);
  EXPECT_EQ(Button.GetState(), kButtonDefault);
}

TEST_F(ButtonModelTest, MissingPartsAreLoggedAndLeftOut) {
  SButtonModelParam param = Parse(
      "<ButtonModel><Model Value='NoSuchButton'/><Sound><Click FileName='NoSuchSound.ogg'/></Sound>"
      "<Font><Default Name='NoSuchFont'/></Font></ButtonModel>");
  // Init succeeds although the model, the pick mesh, the sound and the font all fail; each failure
  // is only logged.
  EXPECT_TRUE(Button.Init(param));
  EXPECT_EQ(Button.mClickMesh, nullptr);
  EXPECT_EQ(Button.mStateModels[kButtonDefault].pModel, nullptr);
  for (const char* message : {"LoadModel failed", "Init click", "Load sound click.", "Init font."})
    EXPECT_TRUE(Logged(message)) << message;
  // The button must still get through an update and both drawing calls with none of its parts
  // loaded.
  Step(kOnButton, 1);
  Button.Render();
  Button.RenderText();
}
