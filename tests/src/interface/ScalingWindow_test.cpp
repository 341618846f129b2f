// The nine-piece frame: its thickness on screens of other sizes, where its corners and bands go
// around a content rectangle, and what a layout without texture or property gives.
#include "interface/ScalingWindow.h"

#include "core/Status.h"
#include "src/interface/InterfaceTestKit.h"

#include <string>

#include <tinyxml.h>

namespace {

class ScalingWindowTest : public interface_test::InterfaceTest {
protected:
  // A "Window" element with the given Property attributes (none: no Property at all).
  long LoadWindow(CScalingWindow& window, const std::string& property) {
    // The layout asks for Visible="1" in every test, yet the window is expected to be hidden after
    // loading. An empty property leaves the whole Property element out, which is not the same as
    // an element without attributes.
    const std::string xml = "<Window><BaseProperty Visible=\"1\"/>" +
                            (property.empty() ? std::string() : "<Property " + property + "/>") + "</Window>";
    // The document owns the element handed to Load and frees it on return, so these tests also
    // need the window to work without its XML afterwards.
    TiXmlDocument document;
    document.Parse(xml.c_str());
    return window.Load(document.RootElement(), nullptr);
  }
  static constexpr const char* kFrame =
      "RamkaTexture=\"BuyHint_ramka.png\" RamkaRender=\"MT_INTERFACE_TALPHA_3\" RamkaWidth=\"16\" "
      "RamkaHeight=\"16\" RamkaPercent=\"0.25\"";
};

// The frame's thickness for a 16-pixel frame at a display size: max(KW, KH) x 16 on both sides.
struct SMode {
  int width, height;
  // The expected value of both fRamkaWidth and fRamkaHeight, in pixels of that screen.
  float thickness;
};
// 800 x 600: both factors 0.78125; 1280 x 768: width factor 1.25 with height factor 1; 1280 x 1024: the
// height factor 4/3 over the width factor 1.25.
constexpr SMode k1024{1024, 768, 16.0f}, k800{800, 600, 12.5f}, kWide{1280, 768, 20.0f},
    kTall{1280, 1024, 16.0f * 1024.0f / 768.0f};

TEST_F(ScalingWindowTest, TheFrameKeepsSquareCornersOnEveryScreen) {
  for (const SMode& m : {k1024, k800, kWide, kTall}) {
    // The screen is changed before the window is made, because Load already works out the
    // thickness for the current mode. For kWide that is max(1.25, 1) x 16 = 20 on both sides.
    ChangeScreen(m.width, m.height);
    CScalingWindow window(&Core, false);
    ASSERT_EQ(LoadWindow(window, kFrame), S_OK);
    EXPECT_FLOAT_EQ(window.fRamkaWidth, m.thickness) << m.width;
    EXPECT_FLOAT_EQ(window.fRamkaHeight, m.thickness) << m.width;
    EXPECT_FALSE(window.GetVisible()) << "hidden until its owner shows it";
  }
}

TEST_F(ScalingWindowTest, ARefitAfterAChangeOfModeGivesTheFrameOfTheNewModeWithSquareCorners) {
  struct Case {
    SMode loaded, first, second;
  };
  // The modes go up and down in size, and two changes follow each load. A refit that scaled the
  // thickness it already had would show: from 12.5 at 800 x 600, the factor 4/3 gives 16.67 and
  // not the 21.33 expected for kTall.
  for (const Case& c : {Case{k800, k1024, kTall}, Case{k1024, kTall, k800}, Case{kWide, k800, kWide},
                        Case{kTall, kWide, k1024}}) {
    SCOPED_TRACE(std::to_string(c.loaded.width) + " then " + std::to_string(c.first.width) + "x" +
                 std::to_string(c.first.height) + " then " + std::to_string(c.second.width) + "x" +
                 std::to_string(c.second.height));
    ChangeScreen(c.loaded.width, c.loaded.height);
    CScalingWindow window(&Core, false);
    ASSERT_EQ(LoadWindow(window, kFrame), S_OK);
    for (const SMode& m : {c.first, c.second}) {
      // Shown first, so that the check for a hidden window below proves that ReInit hid it.
      window.SetVisible(true);
      ChangeScreen(m.width, m.height);
      ASSERT_EQ(window.ReInit(nullptr), S_OK);
      EXPECT_FLOAT_EQ(window.fRamkaWidth, m.thickness);
      EXPECT_FLOAT_EQ(window.fRamkaHeight, m.thickness) << "square corners";
      EXPECT_FALSE(window.GetVisible()) << "the owner builds it anew before showing it";
    }
  }
}

TEST_F(ScalingWindowTest, TheFrameLiesOutsideTheContentWithItsCornersCutFromTheTexture) {
  CScalingWindow window(&Core, false);
  ASSERT_EQ(LoadWindow(window, kFrame), S_OK);
  // Unequal values, unlike those a load gives here, so that a mix-up of the two axes would change
  // the result.
  window.fRamkaWidth = 10.0f;
  window.fRamkaHeight = 8.0f;
  // The frame is added around the content: left 100 - 10 = 90, top 50 - 8 = 42, right 300 + 10 =
  // 310 and bottom 150 + 8 = 158.
  window.BuildVertices(kyrmath::Rect2(100.0f, 50.0f, 300.0f, 150.0f));
  EXPECT_FLOAT_EQ(window.mOuterRect.left, 90.0f);
  EXPECT_FLOAT_EQ(window.mOuterRect.top, 42.0f);
  EXPECT_FLOAT_EQ(window.mOuterRect.right, 310.0f);
  EXPECT_FLOAT_EQ(window.mOuterRect.bottom, 158.0f);
  // The rectangle keeps its width as a field of its own, which must follow the moved edges: 310 -
  // 90 = 220.
  EXPECT_FLOAT_EQ(window.mOuterRect.width, 220.0f);
  struct Vertex {
    int index;
    float x, y, u, v;
  };
  // Outer corners, the inner top-left corner, and the middle band's inner bottom-right.
  for (const Vertex e : {Vertex{0, 90, 42, 0, 0}, Vertex{3, 100, 50, 0.25f, 0.25f}, Vertex{6, 310, 42, 1, 0},
                         Vertex{13, 300, 150, 0.75f, 0.75f}, Vertex{17, 90, 158, 0, 1},
                         Vertex{23, 310, 158, 1, 1}}) {
    // Texture coordinates come from RamkaPercent and not from the thickness: inner corners lie at
    // 0.25 and 1 - 0.25 = 0.75, whatever the size in pixels.
    const SVertexTextureCoord& v = window.mVertices[e.index];
    EXPECT_FLOAT_EQ(v.x, e.x) << e.index;
    EXPECT_FLOAT_EQ(v.y, e.y) << e.index;
    EXPECT_FLOAT_EQ(v.z, 0.5f) << e.index;
    EXPECT_FLOAT_EQ(v.u, e.u) << e.index;
    EXPECT_FLOAT_EQ(v.v, e.v) << e.index;
  }
}

TEST_F(ScalingWindowTest, AnUnframedOrBrokenLayoutStillLoadsAndCollapsesOntoTheContent) {
  CScalingWindow bare(&Core, false);
  ASSERT_EQ(LoadWindow(bare, ""), S_OK);
  EXPECT_FLOAT_EQ(bare.fRamkaWidth, 0.0f);
  EXPECT_FLOAT_EQ(bare.fRamkaPercent, 0.25f);
  EXPECT_TRUE(bare.mRamkaTexture.IsEmpty());
  // With a thickness of 0 the outer rectangle equals the content rectangle.
  bare.BuildVertices(kyrmath::Rect2(10.0f, 20.0f, 30.0f, 40.0f));
  EXPECT_FLOAT_EQ(bare.mOuterRect.left, 10.0f);
  EXPECT_FLOAT_EQ(bare.mOuterRect.bottom, 40.0f);

  CScalingWindow untextured(&Core, false);
  // A missing texture does not undo the thickness, and Render still returns S_OK.
  ASSERT_EQ(LoadWindow(untextured, "RamkaRender=\"MT_INTERFACE_TALPHA_3\" RamkaWidth=\"16\""), S_OK);
  EXPECT_FLOAT_EQ(untextured.fRamkaWidth, 16.0f);
  untextured.SetVisible(true);
  EXPECT_EQ(untextured.Render(), S_OK);

  CScalingWindow unknownSetting(&Core, false);
  // An unknown render setting is logged and leaves the thickness at 0, although the layout gives
  // 16.
  LoadWindow(unknownSetting, "RamkaTexture=\"BuyHint_ramka.png\" RamkaRender=\"MT_NONE\" RamkaWidth=\"16\"");
  EXPECT_TRUE(Logged("No find render seting MT_NONE."));
  EXPECT_FLOAT_EQ(unknownSetting.fRamkaWidth, 0.0f);

  CScalingWindow none(&Core, false);
  // The cast picks the overload that takes an element; a bare nullptr would fit the file name as
  // well.
  EXPECT_EQ(none.Load(static_cast<const TiXmlElement*>(nullptr), nullptr), E_FAIL);
  EXPECT_TRUE(Logged("Load button property."));
  EXPECT_EQ(none.Load("Data\\Interface\\NoSuchWindow.xml", nullptr), E_FAIL);
  EXPECT_TRUE(Logged("No load xml file Data\\Interface\\NoSuchWindow.xml"));
}

TEST_F(ScalingWindowTest, AlphaReachesOnlyTheDiffuseAndAmbientAlphaUnclamped) {
  CScalingWindow window(&Core, false);
  ASSERT_EQ(LoadWindow(window, kFrame), S_OK);
  // 1.5 must arrive as it is, which shows that SetAlpha does not limit its value to 1.
  for (const float alpha : {0.5f, 1.5f}) {
    window.SetAlpha(alpha);
    EXPECT_FLOAT_EQ(window.mMaterial.Diffuse.w, alpha);
    EXPECT_FLOAT_EQ(window.mMaterial.Ambient.w, alpha);
    EXPECT_FLOAT_EQ(window.mMaterial.Diffuse.x, 1.0f);
    EXPECT_FLOAT_EQ(window.mMaterial.Specular.w, 0.0f);
  }
}

}  // namespace
