// Visual smoke test of the GL device: a real window under Xvfb, a textured model and a line of text,
// read back and saved as smoke.png in the build folder for a person to look at.
#include "render/RenderSystem.h"

#include "core/FileSystem.h"
#include "core/Status.h"
#include "engine/render/RenderFixtures.h"
#include "render/RenderStates.h"
#include "support/SmokeKit.h"

#include <algorithm>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr uint32_t kClear = 0xFF303840;
// Where the generated sample box is drawn: the upper left, clear of the quad and the text.
const kyrmath::Vec3 kSampleAt(-14, 10, 8);

using smoke::SFrame;

SFrame ReadFrame() { return smoke::ReadFrame(kWidth, kHeight); }

bool IsClearColour(const uint8_t* p) { return smoke::IsNear(p, 0x30, 0x38, 0x40, 0); }

class RenderSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Screen.Open("Quorvale smoke", kWidth, kHeight, Params));
    Window = Screen.Window;
    Render = Screen.Render.get();
    ASSERT_EQ(Render->GetScreenWidth(), kWidth);

    std::string folder = render_test::ScratchFolder("smoke");
    render_test::WriteFile(folder + "/SmokeBox.png", render_test::ImageBytes("png", 64, 64));
    render_test::Material material;
    material.Texture = "SmokeBox.png";
    render_test::Node box{"SmokeBox", {0, 10, 0}, {0, 0, 0, 1}, {render_test::FlatQuad(16, 0)}};
    render_test::WriteFile(folder + "/Smoke.KYRM", render_test::BuildGltf({box}, {material}));
    Render->AddModelPath(folder.c_str());
    Render->AddTexturePath(folder.c_str());
    ASSERT_EQ(Render->LoadMesh("Smoke.KYRM", Mesh, "SmokeBox", 1, 2, 1), S_OK);
    // The build's own placeholder art, as the game loads it.
    Render->AddModelPath("Data\\Models");
    Render->AddTexturePath("Data\\Textures\\Game");
    ASSERT_EQ(Render->LoadMesh("Samples.KYRM", SampleBox, "SampleBox", 1, 2, 1), S_OK);
    ASSERT_EQ(Render->AddResourceFont("Data\\Font\\Font_interface_L.tga", "Data\\Font\\Font_interface_E.tga",
                                      "Data\\Font\\Font_interface.xml"),
              S_OK);
    ASSERT_EQ(Render->CreateFontA(Font, "Font_interface", 32, 0, 0, 1, 256), S_OK);
    Font.SetRenderSeting(Render->GetRenderSetingID("MT_FONT"));
  }

  // The salon camera: orthographic, from y = 50 looking down, +Z up on screen.
  SFrame DrawFrame() {
    kyrmath::Mat4 view, projection, world;
    kyrmath::Mat4LookAtLH(view, kyrmath::Vec3(0, 50, 0), kyrmath::Vec3(0, 0, 0), kyrmath::Vec3(0, 0, 1));
    kyrmath::Mat4OrthoLH(projection, 40, 30, 0.1f, 100);
    EXPECT_EQ(Render->TestCooperativeLevel(), S_OK);
    EXPECT_EQ(Render->Clear(kClear), S_OK);
    EXPECT_EQ(Render->Begin(), S_OK);
    Render->SetTransform(kyrcore::TS_VIEW, view);
    Render->SetTransform(kyrcore::TS_PROJECTION, projection);
    kyrmath::Mat4Translation(world, Mesh.GetFilePosition().x, Mesh.GetFilePosition().y, Mesh.GetFilePosition().z);
    Render->SetTransform(kyrcore::TS_WORLD, world);
    kyrcore::SLight light;
    light.Direction = kyrmath::Vec3(0, -1, 0);
    light.Ambient = kyrmath::Vec4(0.2f, 0.2f, 0.2f, 1);
    Render->SetLight(light);
    Render->LightEnable(true);
    EXPECT_EQ(Render->RenderMesh(Mesh), S_OK);
    kyrmath::Mat4Translation(world, kSampleAt.x, kSampleAt.y, kSampleAt.z);
    Render->SetTransform(kyrcore::TS_WORLD, world);
    EXPECT_EQ(Render->RenderMesh(SampleBox), S_OK);
    Render->SetTransformIdentity();
    EXPECT_EQ(Render->DrawTextA(Font, TextRect, "Quorvale pet salon", 0, 0xFFFFFFFF, kyrcore::TEXT_EFFECT_SHADOW,
                                0xFF000000, kyrcore::TEXT_HCENTER | kyrcore::TEXT_VCENTER),
              S_OK);
    smoke::DrawGreenSquare(*Render);
    SFrame frame = ReadFrame();
    EXPECT_EQ(Render->End(), S_OK);
    return frame;
  }

  void ExpectModelAndText(const SFrame& frame) {
    const uint8_t* square = frame.At(70, 650);
    EXPECT_EQ(square[0], 0x20);
    EXPECT_EQ(square[1], 0xC0);
    EXPECT_EQ(square[2], 0x40);
    EXPECT_TRUE(IsClearColour(frame.At(130, 650)));
    // The 16-unit quad spans 16/40 of the width around the centre: red on its left, blue on its right.
    const uint8_t* left = frame.At(kWidth / 2 - 100, kHeight / 2);
    const uint8_t* right = frame.At(kWidth / 2 + 100, kHeight / 2);
    EXPECT_GT(left[0], 150);
    EXPECT_LT(left[2], 80);
    EXPECT_GT(right[2], 150);
    EXPECT_LT(right[0], 80);
    EXPECT_TRUE(IsClearColour(frame.At(20, kHeight - 20)));
    EXPECT_GT(Ink(frame, TextRect), 500);
    ExpectSampleBox(frame);
  }

  // Light pixels, as the white text leaves them, inside a pixel rectangle.
  static int Ink(const SFrame& frame, const kyrmath::Rect2& rect) {
    return smoke::CountIn(frame, rect, [](const uint8_t* p) { return p[0] > 200 && p[1] > 200; });
  }

  // The generated red box, 2 x 2 units seen from above: 51 pixels square around its centre.
  static void ExpectSampleBox(const SFrame& frame) {
    const int cx = static_cast<int>((kSampleAt.x + 20) / 40 * kWidth);
    const int cy = static_cast<int>((15 - kSampleAt.z) / 30 * kHeight);
    const int red = smoke::CountIn(frame, cx - 20, cy - 20, cx + 20, cy + 20, [](const uint8_t* p) {
      return p[0] > 120 && p[0] > p[1] + 40 && p[0] > p[2] + 40;
    });
    EXPECT_GT(red, 40 * 40 / 2) << "generated box at " << cx << "," << cy;
    EXPECT_TRUE(IsClearColour(frame.At(cx + 40, cy)));
  }

  smoke::CGlWindowRender Screen;
  SDL_Window* Window = nullptr;
  kyrcore::SDevInitParams Params;
  kyrcore::CRenderSystem* Render = nullptr;
  kyrcore::CMesh Mesh;
  kyrcore::CMesh SampleBox;
  kyrcore::CFont Font;
  kyrmath::Rect2 TextRect{212, 40, 812, 120};
};

TEST_F(RenderSmoke, DrawsATexturedModelAndText) {
  SFrame frame = DrawFrame();
  ASSERT_TRUE(frame.Save(kyrcore::GetStartDir() + "/smoke.png"));
  const int drawn =
      smoke::CountIn(frame, 0, 0, kWidth, kHeight, [](const uint8_t* p) { return !IsClearColour(p); });
  EXPECT_GT(drawn, kWidth * kHeight / 20);
  ExpectModelAndText(frame);
}

TEST_F(RenderSmoke, TextIsDrawnUnderTheWorldTransform) {
  EXPECT_EQ(Render->Clear(kClear), S_OK);
  EXPECT_EQ(Render->Begin(), S_OK);
  kyrmath::Mat4 world;
  kyrmath::Mat4Translation(world, 0, 400, 0);  // pixels, down the screen
  Render->SetTransform(kyrcore::TS_WORLD, world);
  EXPECT_EQ(Render->DrawTextA(Font, TextRect, "Quorvale pet salon", 0, 0xFFFFFFFF, 0, 0,
                              kyrcore::TEXT_HCENTER | kyrcore::TEXT_VCENTER),
            S_OK);
  Render->SetTransformIdentity();
  SFrame frame = ReadFrame();
  EXPECT_EQ(Render->End(), S_OK);
  const kyrmath::Rect2 moved(TextRect.left, TextRect.top + 400, TextRect.right, TextRect.bottom + 400);
  EXPECT_EQ(Ink(frame, TextRect), 0);
  EXPECT_GT(Ink(frame, moved), 500);
}

TEST_F(RenderSmoke, DisplayModesOfferTheGameSizes) {
  std::vector<kyrcore::SDisplayModeI> modes;
  ASSERT_EQ(Render->FindMode(kyrcore::SFindModeParams(), modes), S_OK);
  for (auto size : {std::pair{1024, 768}, std::pair{800, 600}}) {
    // Plain copies: C++17 lambdas cannot capture structured bindings.
    const int w = size.first, h = size.second;
    auto it = std::find_if(modes.begin(), modes.end(),
                           [&](const kyrcore::SDisplayModeI& m) { return m.Width == w && m.Height == h; });
    ASSERT_NE(it, modes.end()) << w << "x" << h;
    EXPECT_FALSE(it->RefreshRates.empty());
  }
}

TEST_F(RenderSmoke, ResourcesSurviveReInit) {
  DrawFrame();
  ASSERT_EQ(Render->ReleaseAndSave(), S_OK);
  ASSERT_EQ(Render->ReInit(Window, Params), S_OK);
  ExpectModelAndText(DrawFrame());
  // A new context: textures are read again from their files, the font atlas and meshes uploaded again.
  Render->Release();
  ASSERT_EQ(Render->Init(Window, Params), S_OK);
  ExpectModelAndText(DrawFrame());
}

}  // namespace
