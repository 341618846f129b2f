/*
 * Takes a speech bubble through the steps its owner uses: load a layout, wrap a text and size the
 * box around it, tie the box to a world point, then play its appearance. GenMislya sets the size
 * and the side of the anchor the box sits on, SetPosition3D projects the point to screen pixels,
 * and after StartMislya the Update calls advance scale and opacity. Positions are in pixels of a
 * 1024 by 768 screen, except where a test changes the mode.
 */
#include "gui/Mislya.h"

#include "engine/gui/GuiTestKit.h"

#include <string>

namespace {

using gui_test::GuiTest;
using kyrgame::CMislya;

class MislyaTest : public GuiTest {
protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_EQ(Bubble.Load(Element("Mislya", "Bubble")), S_OK);
  }
  CMislya Bubble{&Core};
};

TEST_F(MislyaTest, WrapsAndSizesAroundItsText) {
  ASSERT_EQ(Bubble.GenMislya("Hello! Could you wash my little dog today, please?", 1, 8), S_OK);
  const std::string wrapped = Bubble.GetWrappedText();
  EXPECT_NE(wrapped.find('\n'), std::string::npos);
  kyrcore::CFont font;
  kyrgame::SInitInfoFont info;
  info.Name = "Font_interface";
  // A separate font object measures the wrapped text, so w and h do not come from the bubble being
  // tested.
  ASSERT_EQ(kyrgame::CreateInitInfoFont(Render(), font, info, 1.0f), S_OK);
  float w = 0, h = 0;
  font.GetTextLength(wrapped.c_str(), w, h);
  EXPECT_LE(w, 200.0f);
  // Frame 8 and padding 10 on each side.
  EXPECT_NEAR(Bubble.GetBoxRect().width, w + 36, 0.01f);
  EXPECT_NEAR(Bubble.GetBoxRect().height, h + 36, 0.01f);
}

TEST_F(MislyaTest, AnchorsBesideItsWorldPoint) {
  struct Case {
    int h, v;
    float left, top;  // of the box, against the anchor, in units of the box's size (w, h) and the gap 20
  };
  Bubble.GenMislya("Hi", 1, 8);
  Bubble.SetPosition3D(kyrmath::Vec3(0, 0, 0));
  EXPECT_NEAR(Bubble.GetAnchor().x, 512.0f, 0.01f);
  EXPECT_NEAR(Bubble.GetAnchor().y, 384.0f, 0.01f);
  // One world unit is 25.6 pixels here and screen y grows downwards: 512 + 10 * 25.6 = 768 and 384
  // - 7.5 * 25.6 = 192.
  Bubble.SetPosition3D(kyrmath::Vec3(10, 0, 7.5f));  // right of and above the centre
  const kyrmath::Vec2 a = Bubble.GetAnchor();
  EXPECT_NEAR(a.x, 768.0f, 0.01f);
  EXPECT_NEAR(a.y, 192.0f, 0.01f);
  // The anchor must survive each new GenMislya call. Case{2, 4} expects the box left of the point
  // and vertically centred on it: left = a.x - width - 20, top = a.y - height / 2.
  for (const Case& c : {Case{1, 8, -0.5f, -1}, Case{0, 0, 0, 0}, Case{2, 4, -1, -0.5f}, Case{0, 4, 0, -0.5f}}) {
    Bubble.GenMislya("Hi", c.h, c.v);
    const kyrmath::Rect2& box = Bubble.GetBoxRect();
    const float gapX = c.v == 4 ? (c.h == 0 ? 20.0f : -20.0f) : 0.0f;
    const float gapY = c.v == 8 ? -20.0f : (c.v == 0 ? 20.0f : 0.0f);
    EXPECT_NEAR(box.left, a.x + c.left * box.width + gapX, 0.01f) << c.h << " " << c.v;
    EXPECT_NEAR(box.top, a.y + c.top * box.height + gapY, 0.01f) << c.h << " " << c.v;
  }
}

TEST_F(MislyaTest, PopsInThenShowsItsText) {
  Bubble.GenMislya("Hi", 1, 8);
  Bubble.SetPosition3D(kyrmath::Vec3(0, 0, 0));
  Bubble.StartMislya(0.25f, 0.1f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(Bubble.GetScale(), 0.0f);
  EXPECT_FLOAT_EQ(Bubble.GetDrawnRect().width, 0.0f);
  // Half of the 0.25 s growth: opacity is linear at 0.5, scale runs ahead of it, and the text
  // stays hidden until the box is full size, then fades in over 0.1 s.
  Bubble.Update(0.125f, &Cursor);
  EXPECT_GT(Bubble.GetScale(), 0.5f);
  EXPECT_LT(Bubble.GetScale(), 1.0f);
  EXPECT_NEAR(Bubble.GetAlpha(), 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(Bubble.GetTextAlpha(), 0.0f);
  // The box grows out of the anchor: its bottom edge moves towards the point.
  EXPECT_GT(Bubble.GetDrawnRect().bottom, Bubble.GetBoxRect().bottom);
  Bubble.Update(0.125f, &Cursor);
  EXPECT_FLOAT_EQ(Bubble.GetScale(), 1.0f);
  EXPECT_FLOAT_EQ(Bubble.GetDrawnRect().bottom, Bubble.GetBoxRect().bottom);
  Bubble.Update(0.1f, &Cursor);
  EXPECT_FLOAT_EQ(Bubble.GetTextAlpha(), 1.0f);
  EXPECT_EQ(Bubble.Render(), S_OK);
}

TEST_F(MislyaTest, FollowsAChangeOfVideoMode) {
  Bubble.GenMislya("Hi", 1, 8);
  const float height = Bubble.GetBoxRect().height;
  ChangeScreen(800, 600);
  Bubble.GenMislya("Hi", 1, 8);
  Bubble.SetPosition3D(kyrmath::Vec3(0, 0, 0));
  EXPECT_NEAR(Bubble.GetAnchor().x, 400.0f, 0.01f);
  // The gap shrinks with the screen height: 20 * 600 / 768 = 15.625, so the bottom edge lies at
  // 284.375.
  EXPECT_NEAR(Bubble.GetBoxRect().bottom, 300.0f - 20.0f * 600 / 768, 0.01f);
  EXPECT_LT(Bubble.GetBoxRect().height, height);
}

TEST_F(MislyaTest, RefusesBadInput) {
  // Without a loaded layout GenMislya must fail, while Render and Update, even with a null cursor,
  // must still return normally.
  CMislya empty(&Core);
  EXPECT_LT(empty.Load(nullptr), 0);
  EXPECT_LT(empty.GenMislya("Hi", 1, 4), 0);
  EXPECT_EQ(empty.Render(), S_OK);
  empty.Update(0.1f, nullptr);
}

}  // namespace
