/*
 * Draws real OpenGL frames for the visual tests, reads them back as RGBA bytes and counts pixels
 * by colour. The environment is put right before SDL starts its video; the window and the render
 * system come next, and then a camera function points the shared gCamera straight down.
 * DrawCameraFrame takes its matrices from gCamera and reads the pixels before it ends the frame.
 * The counting helpers and ShownPart work on the returned SFrame alone, so they need no GL
 * context.
 */
#include "support/SmokeKit.h"

#include "base/GameGlobals.h"
#include "core/Status.h"
#include "game/Camera.h"
#include "render/RenderStates.h"
#include "render/gl/GLRenderDevice.h"

#include <cstdlib>

#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

namespace smoke {

// Must run before SDL's video starts, because SDL reads SDL_VIDEODRIVER then. Only the value
// "dummy" is removed: a driver chosen on purpose, such as x11, stays in force.
void UseRealVideo() {
  unsetenv("KYR_RENDER");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::string(driver) == "dummy") unsetenv("SDL_VIDEODRIVER");
}

namespace {

// The value is copied at once, since a later setenv or unsetenv may invalidate the pointer from
// getenv. An unset variable gives nullopt, which stays distinct from one set to an empty string.
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetVariable(const char* name, const std::optional<std::string>& value) {
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

}  // namespace

// The members are initialised before the body runs, so they hold the values from before
// UseRealVideo removes them.
CRealVideo::CRealVideo() : mDriver(Variable("SDL_VIDEODRIVER")), mRender(Variable("KYR_RENDER")) { UseRealVideo(); }

CRealVideo::~CRealVideo() {
  SetVariable("SDL_VIDEODRIVER", mDriver);
  SetVariable("KYR_RENDER", mRender);
}

// SDL applies these attributes to windows and contexts made afterwards, so they have to be set
// before SDL_CreateWindow.
SDL_Window* OpenGlWindow(const char* title, int width, int height) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                          SDL_WINDOW_OPENGL);
}

CGlWindowRender::~CGlWindowRender() {
  // The render system goes first, while the window it draws on still exists. Each step copes with
  // a part that was never made, so an Open that stopped halfway is cleaned up too.
  Render.reset();
  if (Window) SDL_DestroyWindow(Window);
  if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void CGlWindowRender::Open(const char* title, int width, int height, kyrcore::SDevInitParams& params) {
  UseRealVideo();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // Set only once SDL has started, so that the destructor's quit is paired with a successful init.
  // A failed ASSERT returns from Open at once and leaves the later members unset.
  mVideoStarted = true;
  Window = OpenGlWindow(title, width, height);
  ASSERT_NE(Window, nullptr) << SDL_GetError();
  Render = std::make_unique<kyrcore::CRenderSystem>();
  ASSERT_FALSE(Render->IsNullDevice());
  ASSERT_EQ(Render->LoadSetingsFromXml("BaseSetings.xml", 1), S_OK);
  params.FullScreen = 0;
  ASSERT_EQ(Render->Init(Window, params), S_OK);
}

namespace {

// The view runs along -Y, so the up vector has to be another axis; +Z puts larger z higher on the
// screen.
void LookDown(kyrcore::CRenderSystem& render, float width, float height) {
  gCamera.SetPosition(kyrmath::Vec3(0.0f, 50.0f, 0.0f));
  gCamera.SetDirection(kyrmath::Vec3(0.0f, -1.0f, 0.0f), kyrmath::Vec3(0.0f, 0.0f, 1.0f));
  gCamera.Update(0.0f, nullptr);
  render.Set2DOrthoInfo(width, height);
}

}  // namespace

void AddSalonArt(kyrcore::CRenderSystem& render) {
  for (const char* folder : {"Data\\Models", "Data\\Models\\Game", "Data\\Models\\Interface"})
    render.AddModelPath(folder);
  for (const char* folder : {"Data\\Textures\\Game", "Data\\Textures\\Interface"}) render.AddTexturePath(folder);
}

// Sets no projection: gCamera keeps the one it has, unlike in AimOrthoCamera.
void AimInterfaceCamera(kyrcore::CRenderSystem& render) { LookDown(render, 40.0f, 30.0f); }

void AimOrthoCamera(kyrcore::CRenderSystem& render, float width, float height) {
  gCamera.SetProjectionType(kyrgame::CCamera::kOrthographic);
  gCamera.SetFovX(width);
  gCamera.SetFovY(height);
  // The camera stands at height 50, so the floor at y = 0 lies midway in the depth range from 0.1
  // to 100.
  gCamera.SetFarDist(100.0f);
  gCamera.SetNearDist(0.1f);
  LookDown(render, width, height);
}

std::unique_ptr<kyrgame::CGameLight> MakeTopLight(kyrcore::CRenderSystem& render, uint32_t ambient) {
  auto light = std::make_unique<kyrgame::CGameLight>(&render);
  light->Init("Light");
  light->SetType(3);
  light->SetDiffuse(kyrmath::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
  light->SetAmbient(kyrmath::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
  light->SetDirection(kyrmath::Vec3(0.0f, -1.0f, 0.0f));
  render.SetRenderState(kyrcore::RS_AMBIENT, ambient);
  return light;
}

void DrawGreenSquare(kyrcore::CRenderSystem& render) {
  struct SVertex {
    float X, Y, Z;
    uint32_t Diffuse;
    float U, V;
  };
  // The corners zigzag because a strip reuses the last two: corners 0, 1, 2 make the first
  // triangle and 1, 2, 3 the second.
  const SVertex quad[4] = {{20, 600, 0, 0xFF20C040, 0, 0},
                           {120, 600, 0, 0xFF20C040, 1, 0},
                           {20, 700, 0, 0xFF20C040, 0, 1},
                           {120, 700, 0, 0xFF20C040, 1, 1}};
  EXPECT_EQ(render.BeginInterfaceDraw(false), S_OK);
  EXPECT_EQ(render.BindDeclaration(render.GetDeclarationID("XYZDiffuseTex1")), S_OK);
  EXPECT_EQ(render.BindRenderSeting(render.GetRenderSetingID("MT_INTERFACE_TALPHA_3")), S_OK);
  render.BindTexture(0, nullptr);
  EXPECT_EQ(render.DrawPrimitiveUP(kyrcore::PT_TRIANGLESTRIP, 2, quad, sizeof(SVertex)), S_OK);
  EXPECT_EQ(render.EndInterfaceDraw(), S_OK);
}

bool SFrame::Save(const std::string& file) const {
  return stbi_write_png(file.c_str(), Width, Height, 4, Rgba.data(), Width * 4) != 0;
}

SFrame ReadFrame(int width, int height) {
  SFrame frame;
  frame.Width = width;
  frame.Height = height;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Four bytes a pixel make each row a multiple of four, so GL's default pack alignment adds no
  // padding.
  std::vector<uint8_t> bottomUp(row * height);
  // What the device holds back of this frame is drawn before it is read.
  kyrcore::CGLRenderDevice::FlushAll();
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  frame.Rgba.resize(bottomUp.size());
  // GL delivers the bottom row first. With a height of 600, row 0 of the frame is copied from row
  // 599 of the buffer.
  for (int y = 0; y < height; ++y)
    std::copy_n(&bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row,
                &frame.Rgba[static_cast<std::size_t>(y) * row]);
  return frame;
}

SFrame DrawCameraFrame(kyrcore::CRenderSystem& render, uint32_t clear, const std::function<void()>& draw) {
  EXPECT_EQ(render.Clear(clear), S_OK);
  EXPECT_EQ(render.Begin(), S_OK);
  render.SetTransform(kyrcore::TS_VIEW, gCamera.GetViewMatrix());
  render.SetTransform(kyrcore::TS_PROJECTION, gCamera.GetProjMatrix());
  draw();
  // Read before End, because the back buffer's contents are undefined once buffers have been
  // swapped.
  SFrame frame = ReadFrame(render.GetScreenWidth(), render.GetScreenHeight());
  EXPECT_EQ(render.End(), S_OK);
  return frame;
}

SFrame ReadShown(SDL_Window* window) {
  // The drawable size is in pixels, which can differ from the window's size on a high-density
  // display.
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  // The binding is remembered and put back, so that reading the window's own framebuffer 0 does
  // not change what later reads use.
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  glFinish();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  SFrame shown = ReadFrame(width, height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  return shown;
}

// Alpha is ignored and the limit is inclusive: with tolerance 4, a channel of 104 is near 100 and
// 105 is not.
bool IsNear(const uint8_t* p, int r, int g, int b, int tolerance) {
  return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
}

int CountNear(const SFrame& frame, int left, int top, int right, int bottom, int r, int g, int b, int tolerance) {
  return CountIn(frame, left, top, right, bottom,
                 [&](const uint8_t* p) { return IsNear(p, r, g, b, tolerance); });
}

// One scale, taken from the width, serves both axes, so the frame needs the proportions of the
// floor piece. In an 800 x 600 frame of the 40 x 30 world it is 20, and the origin falls on pixel
// (400, 300). Points outside the piece are not clamped.
SPixel FloorPixel(const SFrame& frame, float x, float z, float worldWidth, float worldHeight) {
  const float scale = static_cast<float>(frame.Width) / worldWidth;
  return {static_cast<int>((x + worldWidth / 2) * scale), static_cast<int>((worldHeight / 2 - z) * scale)};
}

int CountNearAround(const SFrame& frame, SPixel at, int radius, int r, int g, int b, int tolerance) {
  return CountAround(frame, at, radius, [&](const uint8_t* p) { return IsNear(p, r, g, b, tolerance); });
}

SShown ShownPart(const SFrame& picture, const SFrame& alone, const SFrame& bare) {
  constexpr int kDiffers = 4;   // a shade the thing adds
  constexpr int kSame = 12;     // what the picture may differ from the thing's own colour
  SShown shown;
  // Frames of different sizes cannot be compared pixel by pixel; the empty result has a Share of
  // 0.
  if (picture.Width != alone.Width || picture.Height != alone.Height || bare.Width != alone.Width ||
      bare.Height != alone.Height)
    return shown;
  auto own = [&](int x, int y) {
    const uint8_t* p = bare.At(x, y);
    return !IsNear(alone.At(x, y), p[0], p[1], p[2], kDiffers);
  };
  // The outermost pixels are left out because the test below looks at all four neighbours.
  for (int y = 1; y + 1 < alone.Height; ++y)
    for (int x = 1; x + 1 < alone.Width; ++x) {
      // A pixel counts only if it and its four neighbours belong to the thing, so a solid 5 x 5
      // block away from the edge gives 9 own pixels.
      if (!own(x, y) || !own(x - 1, y) || !own(x + 1, y) || !own(x, y - 1) || !own(x, y + 1)) continue;
      ++shown.Own;
      const uint8_t* p = alone.At(x, y);
      if (IsNear(picture.At(x, y), p[0], p[1], p[2], kSame)) shown.Shown.push_back({x, y});
    }
  return shown;
}

}  // namespace smoke
