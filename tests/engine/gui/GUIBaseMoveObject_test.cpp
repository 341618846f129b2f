#include "gui/GUIBaseMoveObject.h"

#include "engine/gui/GuiTestKit.h"
#include "gui/GUIButton.h"
#include "gui/GUILabel.h"

#include <algorithm>

namespace {

using gui_test::GuiTest;
using kyrgame::CGUIBaseMoveObject;
using kyrgame::CGUILabel;
using kyrmath::Vec3;

// A widget that remembers the mouse point it was handed, and moves it when asked.
class CProbe : public kyrgame::CGUIBaseObject {
public:
  CProbe(kyrcore::CCore* core, bool screenSpace) : CGUIBaseObject(core, screenSpace) {}
  uint32_t HandleMouse(Vec3& point, kyrgame::CMouseCursor*) override {
    Seen = point;
    if (Move) point.x += 10.0f;
    return 0;
  }
  Vec3 Seen{0, 0, 0};
  bool Move = false;
};

void ExpectNear(const Vec3& actual, float x, float y) {
  EXPECT_NEAR(actual.x, x, 1e-3f);
  EXPECT_NEAR(actual.y, y, 1e-3f);
}

using MoveObjectTest = GuiTest;

TEST_F(MoveObjectTest, PositionIsAuthoredOnTheVirtualScreen) {
  for (auto [width, height, x, y] :
       {std::tuple{1024, 768, 512.0f, 384.0f}, std::tuple{800, 600, 400.0f, 300.0f}}) {
    ChangeScreen(width, height);
    CGUIBaseMoveObject<CGUILabel> label(&Core);
    ASSERT_EQ(label.Load(Element("Label", "Centre")), S_OK);
    ExpectNear(label.GetPosition(), x, y);
    ExpectNear(label.GetVirtualPosition(), 512.0f, 384.0f);
    // With the default direction the world transform is a translation by the position.
    EXPECT_FLOAT_EQ(label.GetWorld()[12], x);
    EXPECT_FLOAT_EQ(label.GetWorld()[0], 1.0f);
    EXPECT_FLOAT_EQ(label.GetWorld()[5], 1.0f);
  }
}

TEST_F(MoveObjectTest, ReInitMovesToTheNewResolution) {
  CGUIBaseMoveObject<CGUILabel> label(&Core);
  ASSERT_EQ(label.Load(Element("Label", "Centre")), S_OK);
  ChangeScreen(800, 600);
  ASSERT_EQ(label.ReInit(nullptr), S_OK);
  ExpectNear(label.GetPosition(), 400.0f, 300.0f);
  ExpectNear(label.GetVirtualPosition(), 512.0f, 384.0f);
  // The label's own rectangle follows as well: 200 x 40 virtual pixels.
  EXPECT_NEAR(label.GetRect().width, 200.0f * 800 / 1024, 1e-3f);
}

TEST_F(MoveObjectTest, DirectionGivesTheAxes) {
  CGUIBaseMoveObject<CGUILabel> turned(&Core);
  ASSERT_EQ(turned.Load(Element("Label", "Turned")), S_OK);
  const kyrmath::Mat4& m = turned.GetWorld();
  // A quarter turn: the x axis becomes (0, -1) and the y axis (1, 0).
  EXPECT_NEAR(m[0], 0.0f, 1e-6f);
  EXPECT_NEAR(m[1], -1.0f, 1e-6f);
  EXPECT_NEAR(m[4], 1.0f, 1e-6f);
  EXPECT_NEAR(m[5], 0.0f, 1e-6f);

  // A direction without x and y keeps the default "up" instead of normalising a zero vector.
  CGUIBaseMoveObject<CGUILabel> flat(&Core);
  ASSERT_EQ(flat.Load(Element("Label", "Flat")), S_OK);
  ExpectNear(flat.GetDirection(), 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(flat.GetWorld()[0], 1.0f);
  EXPECT_FLOAT_EQ(flat.GetWorld()[5], 1.0f);
  EXPECT_TRUE(std::all_of(flat.GetInvWorld().m, flat.GetInvWorld().m + 16, [](float v) { return v == v; }));
}

TEST_F(MoveObjectTest, MouseReachesTheWidgetThroughTheInverse) {
  CGUIBaseMoveObject<CProbe> probe(&Core);
  probe.SetPosition(Vec3(100, 50, 0));
  probe.SetDirection(Vec3(1, 0, 0));
  probe.SetScaleX(2.0f);
  probe.SetScaleX(0.0f);  // ignored
  probe.UpdateMatrix();
  EXPECT_FLOAT_EQ(probe.GetScaleX(), 2.0f);

  // Local (lx, ly) lands at (100 + ly, 50 - 2 lx): the screen point (103, 40) is local (5, 3).
  Vec3 point(103, 40, 7);
  probe.HandleMouse(point, nullptr);
  ExpectNear(probe.Seen, 5.0f, 3.0f);
  EXPECT_FLOAT_EQ(probe.Seen.z, 7.0f);
  ExpectNear(point, 103.0f, 40.0f);

  // A point the widget moves comes back in the caller's frame.
  probe.Move = true;
  probe.HandleMouse(point, nullptr);
  ExpectNear(point, 103.0f, 20.0f);
}

TEST_F(MoveObjectTest, WrappedButtonIsClickedAtItsPlacedRectangle) {
  int clicks = 0;
  static int* counter = nullptr;
  counter = &clicks;
  CGUIBaseMoveObject<kyrgame::CGUIButton> button(&Core);
  ASSERT_EQ(button.Load(Element("Button", "Ok")), S_OK);
  button.SetCallback([](kyrgame::CGUIBaseObject*, int) { ++*counter; }, kyrgame::GUI_CALLBACK_CLICK);
  for (auto [x, y, expected] :
       {std::tuple{110.0f, 60.0f, 1}, std::tuple{10.0f, 10.0f, 1}, std::tuple{139.0f, 69.0f, 2}}) {
    Frame(x, y, 1);
    button.Update(0.016f, &Cursor);
    Frame(x, y, 0);
    button.Update(0.016f, &Cursor);
    EXPECT_EQ(clicks, expected) << x << "," << y;
  }
}

TEST_F(MoveObjectTest, BadInputFailsWithoutMovingIt) {
  CGUIBaseMoveObject<CGUILabel> label(&Core);
  label.SetPosition(Vec3(5, 6, 0));
  EXPECT_LT(label.Load(static_cast<const TiXmlElement*>(nullptr)), 0);
  EXPECT_LT(label.Init(static_cast<const kyrgame::GUIBaseObjectParam*>(nullptr)), 0);
  EXPECT_NE(std::find(Errors.begin(), Errors.end(), "Load property."), Errors.end());
  EXPECT_NE(std::find(Errors.begin(), Errors.end(), "Null memory\n"), Errors.end());
  ExpectNear(label.GetPosition(), 5.0f, 6.0f);
  label.Release(0);
  ExpectNear(label.GetPosition(), 0.0f, 0.0f);
}

}  // namespace
