#include "render/gl/GLRenderDevice.h"

#include "core/Status.h"
#include "core/WindowSystem.h"
#include "render/RenderSystem.h"

#include <memory>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

using namespace kyrcore;

namespace {

bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// The game asks for the display modes before it makes its window. The display connection opened for
// that question must stay open until the window has its own: an X server left without clients resets,
// and a window made during the reset silently lands on a video driver that shows nothing.
TEST(GLRenderDevice, VideoStartedByTheModeQueryStaysUntilTheDeviceGoes) {
  SDL_Quit();
  ASSERT_FALSE(VideoRunning());
  auto device = std::make_unique<CGLRenderDevice>();
  std::vector<SDisplayModeI> modes;
  device->FindModes(SFindModeParams(), modes);
  EXPECT_FALSE(modes.empty());
  EXPECT_TRUE(VideoRunning());
  device->IsWideMonitor();
  EXPECT_TRUE(VideoRunning());

  // The window's own start of video outlives the device.
  {
    CWindowSystem window;
    int fullScreen = 0;
    ASSERT_EQ(window.Init("", "Quorvale", 0, 800, 600, fullScreen, DefWindowProc), S_OK);
    device.reset();
    EXPECT_TRUE(VideoRunning());
  }
  EXPECT_FALSE(VideoRunning());
  SDL_Quit();
}

}  // namespace
