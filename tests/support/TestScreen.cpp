/*
 * Brings the engine's screen up in steps for tests and turns each failed step into a gtest failure
 * that names it. OpenGlScreen joins the steps: it writes the size into params, opens the window,
 * then starts the device on that window's handle, so OpenWindow has to succeed before StartRender.
 * StartNullRender works without a window and keeps its own params. ChangeScreen needs a device
 * already started, because it re-initialises it with the caller's params.
 */
#include "support/TestScreen.h"

#include "core/Status.h"
#include "core/WindowSystem.h"
#include "game/InterfaceKoef.h"

#include <string>

namespace test_screen {

::testing::AssertionResult OpenWindow(kyrcore::CCore& core, const char* title, int width, int height,
                                      int& fullScreen) {
  if (core.GetWindow()->Init("Quorvale", title, 101, width, height, fullScreen, nullptr) != S_OK)
    return ::testing::AssertionFailure() << "the window did not open";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult StartRender(kyrcore::CCore& core, kyrcore::SDevInitParams& params, int fullScreen,
                                       EDevice device) {
  kyrcore::CRenderSystem& render = *core.GetRender();
  // The comparison works both ways: a test that expects GL fails on a null device, and one that
  // expects the null device fails on GL, before settings or device are touched.
  if (render.IsNullDevice() != (device == EDevice::Null))
    return ::testing::AssertionFailure() << "not the expected drawing device";
  if (render.LoadSetingsFromXml("BaseSetings.xml", 1) != S_OK)
    return ::testing::AssertionFailure() << "BaseSetings.xml did not load";
  params.FullScreen = fullScreen;
  if (render.Init(core.GetWindow()->GetHWnd(), params) != S_OK)
    return ::testing::AssertionFailure() << "the drawing device did not start";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult StartNullRender(kyrcore::CRenderSystem& render, const char* settings) {
  kyrcore::SDevInitParams params;
  params.FullScreen = 0;
  if (FAILED(render.Init(nullptr, params)))
    return ::testing::AssertionFailure() << "the null device did not start";
  if (settings && FAILED(render.LoadSetingsFromXml(settings, 1)))
    return ::testing::AssertionFailure() << settings << " did not load";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult OpenGlScreen(kyrcore::CCore& core, kyrcore::SDevInitParams& params, int width,
                                        int height) {
  int fullScreen = 0;
  params.Width = width;
  params.Height = height;
  ::testing::AssertionResult opened = OpenWindow(core, "Quorvale", width, height, fullScreen);
  // Handing back the same result keeps OpenWindow's own message in the test's output.
  if (!opened) return opened;
  // The device is started windowed, with 0, whatever OpenWindow wrote into fullScreen.
  return StartRender(core, params, 0, EDevice::Gl);
}

::testing::AssertionResult AddInterfaceArt(kyrcore::CRenderSystem& render,
                                           std::initializer_list<const char*> fonts) {
  render.AddModelPath("Data\\Models\\Interface");
  render.AddTexturePath("Data\\Textures\\Interface");
  for (const char* font : fonts) {
    // One name gives a pair of files: "X" loads X.tga and X.xml. The first font that fails ends
    // the loop, with the earlier ones already added.
    const std::string base = std::string("Data\\Font\\") + font;
    if (render.AddResourceFont((base + ".tga").c_str(), (base + ".xml").c_str()) != S_OK)
      return ::testing::AssertionFailure() << "the font " << font << " did not load";
  }
  return ::testing::AssertionSuccess();
}

void AddSalonArt(kyrcore::CRenderSystem& render) {
  for (const char* folder : {"Data\\Models", "Data\\Models\\Game", "Data\\Models\\Interface"})
    render.AddModelPath(folder);
  for (const char* folder : {"Data\\Textures\\Game", "Data\\Textures\\Interface", "Data\\Textures\\Particle"})
    render.AddTexturePath(folder);
}

::testing::AssertionResult ChangeScreen(kyrcore::CCore& core, kyrcore::SDevInitParams& params, int width,
                                        int height) {
  params.Width = width;
  params.Height = height;
  kyrcore::CRenderSystem& render = *core.GetRender();
  if (render.ReInit(core.GetWindow()->GetHWnd(), params) != S_OK)
    return ::testing::AssertionFailure() << "the device did not change to " << width << "x" << height;
  // ReInit's success is not taken as enough: the width is read back from the device.
  if (render.GetScreenWidth() != width)
    return ::testing::AssertionFailure() << "the screen is " << render.GetScreenWidth() << " wide, not " << width;
  // The interface scale is recalculated only once the device has its new width; on an earlier
  // failure it stays as it was.
  kyrgame::CalculateInterfaceKoef(&core);
  return ::testing::AssertionSuccess();
}

}  // namespace test_screen
