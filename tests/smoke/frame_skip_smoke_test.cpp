// The GL device leaves out a frame whose picture is the one on the screen, and shows every frame in
// which anything changed, and the frame after the window was exposed. A frame drawn again only where it
// changed gives the picture of the same frame drawn whole.
#include "render/RenderSystem.h"

#include "core/Status.h"
#include "engine/render/RenderFixtures.h"
#include "render/RenderStates.h"
#include "support/SmokeKit.h"

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// What a frame shows; a test changes one thing at a time.
struct SScene {
  uint32_t Clear = 0xFF303840;
  uint32_t Square = 0xFF20C040;
  float SquareX = 20;
  std::string Text = "Quorvale";
  float ModelX = 0;
  // Sprites far apart in one draw, and one more draw among the others.
  float SpriteX[3] = {60, 380, 700};
  int Sprites = 3;
  bool Extra = false;
};

struct SVertex {
  float X, Y, Z;
  uint32_t Diffuse;
  float U, V;
};

// A quad of two triangles, for a list.
void AddQuad(std::vector<SVertex>& list, float x, float y, float size, uint32_t colour) {
  const SVertex a{x, y, 0, colour, 0, 0}, b{x + size, y, 0, colour, 1, 0}, c{x, y + size, 0, colour, 0, 1},
      d{x + size, y + size, 0, colour, 1, 1};
  list.insert(list.end(), {a, b, c, b, d, c});
}

class FrameSkipSmoke : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Screen.Open("Quorvale frame skip", kWidth, kHeight, Params));
    Window = Screen.Window;
    Render = Screen.Render.get();
    Render->AddModelPath("Data\\Models");
    Render->AddTexturePath("Data\\Textures\\Game");
    ASSERT_EQ(Render->LoadMesh("Samples.KYRM", Model, "SampleBox", 1, 2, 1), S_OK);
    ASSERT_EQ(Render->AddResourceFont("Data\\Font\\Font_interface_L.tga", "Data\\Font\\Font_interface_E.tga",
                                      "Data\\Font\\Font_interface.xml"),
              S_OK);
    ASSERT_EQ(Render->CreateFontA(Font, "Font_interface", 32, 0, 0, 1, 256), S_OK);
    Font.SetRenderSeting(Render->GetRenderSetingID("MT_FONT"));
  }

  // One frame of the scene: a lit model, a quad from caller memory and a line of text.
  void Draw(const SScene& scene) {
    kyrmath::Mat4 view, projection, world;
    kyrmath::Mat4LookAtLH(view, kyrmath::Vec3(0, 50, 0), kyrmath::Vec3(0, 0, 0), kyrmath::Vec3(0, 0, 1));
    kyrmath::Mat4OrthoLH(projection, 40, 30, 0.1f, 100);
    EXPECT_EQ(Render->Clear(scene.Clear), S_OK);
    EXPECT_EQ(Render->Begin(), S_OK);
    Render->SetTransform(kyrcore::TS_VIEW, view);
    Render->SetTransform(kyrcore::TS_PROJECTION, projection);
    kyrmath::Mat4Translation(world, scene.ModelX, 0, 0);
    Render->SetTransform(kyrcore::TS_WORLD, world);
    EXPECT_EQ(Render->RenderMesh(Model), S_OK);
    Render->SetTransformIdentity();
    const float x = scene.SquareX;
    const SVertex quad[4] = {{x, 400, 0, scene.Square, 0, 0},
                             {x + 100, 400, 0, scene.Square, 1, 0},
                             {x, 500, 0, scene.Square, 0, 1},
                             {x + 100, 500, 0, scene.Square, 1, 1}};
    EXPECT_EQ(Render->BeginInterfaceDraw(false), S_OK);
    EXPECT_EQ(Render->BindDeclaration(Render->GetDeclarationID("XYZDiffuseTex1")), S_OK);
    EXPECT_EQ(Render->BindRenderSeting(Render->GetRenderSetingID("MT_INTERFACE_TALPHA_3")), S_OK);
    Render->BindTexture(0, nullptr);
    EXPECT_EQ(Render->DrawPrimitiveUP(kyrcore::PT_TRIANGLESTRIP, 2, quad, sizeof(SVertex)), S_OK);
    std::vector<SVertex> sprites;
    for (int i = 0; i < scene.Sprites; ++i) AddQuad(sprites, scene.SpriteX[i], 250 + 40 * i, 30, 0xC0E08020);
    DrawList(sprites);
    if (scene.Extra) {
      std::vector<SVertex> extra;
      AddQuad(extra, 500, 420, 24, 0xFF2040E0);
      DrawList(extra);
    }
    EXPECT_EQ(Render->EndInterfaceDraw(), S_OK);
    const kyrmath::Rect2 rect{0, 0, kWidth, 100};
    EXPECT_EQ(Render->DrawTextA(Font, rect, scene.Text.c_str(), 0, 0xFFFFFFFF, kyrcore::TEXT_EFFECT_SHADOW,
                                0xFF000000, kyrcore::TEXT_HCENTER | kyrcore::TEXT_VCENTER),
              S_OK);
  }

  void DrawList(const std::vector<SVertex>& list) {
    if (list.empty()) return;
    EXPECT_EQ(Render->DrawPrimitiveUP(kyrcore::PT_TRIANGLELIST, static_cast<uint32_t>(list.size() / 3), list.data(),
                                      sizeof(SVertex)),
              S_OK);
  }

  void Expose() {
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(Window);
    SDL_PushEvent(&exposed);
  }

  // The picture on the window after the scene's frame was drawn and ended.
  smoke::SFrame EndedPicture(const SScene& scene) {
    Draw(scene);
    EXPECT_EQ(Render->End(), S_OK);
    return smoke::ReadShown(Window);
  }

  // Frames shown by drawing the scene and ending the frame.
  uint64_t Shown(const SScene& scene) {
    const uint64_t before = Render->GetShownFrames();
    Draw(scene);
    EXPECT_EQ(Render->End(), S_OK);
    return Render->GetShownFrames() - before;
  }

  smoke::CGlWindowRender Screen;
  SDL_Window* Window = nullptr;
  kyrcore::SDevInitParams Params;
  kyrcore::CRenderSystem* Render = nullptr;
  kyrcore::CMesh Model;
  kyrcore::CFont Font;
};

TEST_F(FrameSkipSmoke, AFrameLikeTheShownOneIsLeftOut) {
  const SScene scene;
  EXPECT_EQ(Shown(scene), 1u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(scene), 0u) << i;
}

TEST_F(FrameSkipSmoke, AFrameWithOneThingChangedIsShownAtOnce) {
  const struct {
    const char* what;
    void (*change)(SScene&);
  } cases[] = {
      {"clear colour", [](SScene& s) { s.Clear = 0xFF303841; }},
      {"vertex colour", [](SScene& s) { s.Square = 0xFF20C041; }},
      {"vertex place", [](SScene& s) { s.SquareX = 21; }},
      {"text", [](SScene& s) { s.Text = "Quorvalf"; }},
      {"world matrix", [](SScene& s) { s.ModelX = 0.5f; }},
  };
  for (const auto& c : cases) {
    SScene scene;
    Shown(scene);
    ASSERT_EQ(Shown(scene), 0u) << c.what;
    c.change(scene);
    EXPECT_EQ(Shown(scene), 1u) << c.what;
    EXPECT_EQ(Shown(scene), 0u) << c.what;
  }
}

TEST_F(FrameSkipSmoke, AnExposedWindowIsDrawnAgain) {
  const SScene scene;
  Shown(scene);
  ASSERT_EQ(Shown(scene), 0u);
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(Window);
  SDL_PushEvent(&exposed);
  EXPECT_EQ(Shown(scene), 1u);
  EXPECT_EQ(Shown(scene), 0u);
}

// A frame held back while it repeats the shown one and then read gives the picture drawn at once.
TEST_F(FrameSkipSmoke, AHeldFrameDrawsThePictureOfTheShownOne) {
  const SScene scene;
  Draw(scene);
  const smoke::SFrame drawn = smoke::ReadFrame(kWidth, kHeight);
  EXPECT_EQ(Render->End(), S_OK);
  // The frame after a shown one is drawn as it comes; the one after a frame left out is held.
  ASSERT_EQ(Shown(scene), 0u);
  Draw(scene);
  const smoke::SFrame held = smoke::ReadFrame(kWidth, kHeight);
  EXPECT_EQ(Render->End(), S_OK);
  EXPECT_TRUE(held.Rgba == drawn.Rgba);
}

// Each frame is drawn where it differs from the one before and read from the window; then the window
// is exposed and the same frame drawn whole. The pictures are equal, and only the small changes
// were drawn in part.
TEST_F(FrameSkipSmoke, AFrameDrawnWhereItChangedEqualsTheFrameDrawnWhole) {
  const long long screen = static_cast<long long>(kWidth) * kHeight;
  const struct {
    const char* what;
    void (*change)(SScene&);
    bool inPart;
  } steps[] = {
      {"one sprite of a draw moves", [](SScene& s) { s.SpriteX[1] += 7; }, true},
      {"two sprites far apart move", [](SScene& s) { s.SpriteX[0] -= 5, s.SpriteX[2] += 3; }, true},
      {"the text", [](SScene& s) { s.Text = "Quorvalf"; }, true},
      {"the lit model", [](SScene& s) { s.ModelX = 2.5f; }, true},
      {"a sprite left out of its draw", [](SScene& s) { s.Sprites = 2; }, true},
      {"a draw put in between", [](SScene& s) { s.Extra = true; }, true},
      {"a draw taken out again", [](SScene& s) { s.Extra = false; }, true},
      {"the clear colour", [](SScene& s) { s.Clear = 0xFF403020; }, false},
  };
  SScene scene;
  EndedPicture(scene);
  EXPECT_EQ(Render->GetDrawnPixels(), screen);
  for (const auto& step : steps) {
    step.change(scene);
    const smoke::SFrame inPart = EndedPicture(scene);
    if (step.inPart) EXPECT_LT(Render->GetDrawnPixels(), screen / 4) << step.what;
    else
      EXPECT_EQ(Render->GetDrawnPixels(), screen) << step.what;
    Expose();
    const smoke::SFrame whole = EndedPicture(scene);
    EXPECT_EQ(Render->GetDrawnPixels(), screen) << step.what;
    EXPECT_TRUE(inPart.Rgba == whole.Rgba) << step.what;
  }
}

// A frame read while it is drawn is drawn whole, and so is one that does not start with a clear.
TEST_F(FrameSkipSmoke, FramesThatCannotBeDrawnInPartAreDrawnWhole) {
  const long long screen = static_cast<long long>(kWidth) * kHeight;
  SScene scene;
  Shown(scene);
  scene.SpriteX[1] += 4;
  Draw(scene);
  const smoke::SFrame read = smoke::ReadFrame(kWidth, kHeight);
  EXPECT_EQ(Render->End(), S_OK);
  EXPECT_EQ(Render->GetDrawnPixels(), screen);
  EXPECT_TRUE(smoke::ReadShown(Window).Rgba == read.Rgba);
  scene.SpriteX[1] += 4;
  Shown(scene);
  ASSERT_LT(Render->GetDrawnPixels(), screen);
  // The same sprites without the clear before them.
  EXPECT_EQ(Render->Begin(), S_OK);
  EXPECT_EQ(Render->BeginInterfaceDraw(false), S_OK);
  EXPECT_EQ(Render->BindDeclaration(Render->GetDeclarationID("XYZDiffuseTex1")), S_OK);
  EXPECT_EQ(Render->BindRenderSeting(Render->GetRenderSetingID("MT_INTERFACE_TALPHA_3")), S_OK);
  std::vector<SVertex> sprite;
  AddQuad(sprite, 100, 100, 20, 0xFFFFFFFF);
  DrawList(sprite);
  EXPECT_EQ(Render->EndInterfaceDraw(), S_OK);
  EXPECT_EQ(Render->End(), S_OK);
  EXPECT_EQ(Render->GetDrawnPixels(), screen);
}

}  // namespace
