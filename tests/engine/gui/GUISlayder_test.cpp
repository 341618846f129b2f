#include "gui/GUISlayder.h"

#include "engine/gui/GuiTestKit.h"
#include "gui/GUIBaseMoveObject.h"

namespace {

using gui_test::GuiTest;

class SlayderTest : public GuiTest {
protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_EQ(Slider.Load(Element("Slayder", "SlayderMusik")), S_OK);
  }
  void Step(float x, float y, int press = -1) {
    Frame(x, y, press);
    Slider.Update(0.016f, &Cursor);
  }

  // Placed at (100, 200); its track runs from x 10 to 210 of its own frame, at y 10.
  kyrgame::CGUIBaseMoveObject<kyrgame::CGUISlayder> Slider{&Core};
};

TEST_F(SlayderTest, ThumbFollowsADrag) {
  EXPECT_FLOAT_EQ(Slider.GetPoint(), 0.0f);
  Step(112, 210, 1);  // on the thumb, 2 pixels right of its centre
  Step(212, 210);
  EXPECT_NEAR(Slider.GetPoint(), 0.5f, 1e-4f);
  EXPECT_TRUE(Slider.GetEvent() & kyrgame::GUIEventBit(kyrgame::GUI_CALLBACK_CHANGE));
  Step(900, 240);  // beyond the end, and off the slider: the drag goes on, clamped
  EXPECT_FLOAT_EQ(Slider.GetPoint(), 1.0f);
  Step(150, 210, 0);
  Step(150, 210);  // released: moving no longer drags
  EXPECT_FLOAT_EQ(Slider.GetPoint(), 1.0f);
}

TEST_F(SlayderTest, PressBesideTheThumbSteps) {
  Slider.SetButtonStep(0.02f);
  Slider.SetButtonStep(-1.0f);  // ignored
  Slider.SetPoint(0.5f);
  EXPECT_EQ(Slider.GetEvent(), 0u);  // a value set by the owner is no event
  Step(130, 210, 1);
  EXPECT_NEAR(Slider.GetPoint(), 0.48f, 1e-5f);
  Step(130, 210, 0);
  Step(300, 205, 1);
  EXPECT_NEAR(Slider.GetPoint(), 0.50f, 1e-5f);
  Step(300, 205, 0);
  Slider.SetPoint(7.0f);
  EXPECT_FLOAT_EQ(Slider.GetPoint(), 1.0f);
}

TEST_F(SlayderTest, MovesItsTrack) {
  Slider.SetPosBeg(kyrmath::Vec2(30, 10));
  EXPECT_NEAR(Slider.GetPosBeg().x, 30.0f, 1e-4f);
  EXPECT_NEAR(Slider.GetPosEnd().x, 230.0f, 1e-4f);
  EXPECT_NEAR(Slider.GetThumbRect().left, 20.0f, 1e-4f);
}

}  // namespace
