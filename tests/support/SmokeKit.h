#pragma once
// What the visual smoke tests share: the real display instead of the headless drivers, a GL window,
// the game's interface camera, a green test square, and the drawn frame read back, saved as a PNG and
// searched for colours.
#include "game/GameLight.h"
#include "math/KyrMath.h"
#include "render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

namespace smoke {

// ctest runs the headless suite on the dummy video driver and the null device; the smoke tests want
// the display Xvfb gives them.
void UseRealVideo();

// The real display while it lives: the video driver and device the process was given come back after
// it, so that what runs next in the same process (the headless benchmarks) finds them as it expects.
class CRealVideo {
public:
  CRealVideo();
  ~CRealVideo();
  CRealVideo(const CRealVideo&) = delete;
  CRealVideo& operator=(const CRealVideo&) = delete;

private:
  std::optional<std::string> mDriver;
  std::optional<std::string> mRender;
};

// A window with a GL 3.3 core context, double-buffered with a depth buffer; null on failure.
SDL_Window* OpenGlWindow(const char* title, int width, int height);

// The drawing device's own tests: SDL's video, a GL window of the test's and the render system on it
// with the build's render settings, released in the reverse order.
class CGlWindowRender {
public:
  CGlWindowRender() = default;
  ~CGlWindowRender();
  CGlWindowRender(const CGlWindowRender&) = delete;
  CGlWindowRender& operator=(const CGlWindowRender&) = delete;

  // Fails the test (check with ASSERT_NO_FATAL_FAILURE) when anything cannot be had.
  void Open(const char* title, int width, int height, kyrcore::SDevInitParams& params);

  SDL_Window* Window = nullptr;
  std::unique_ptr<kyrcore::CRenderSystem> Render;

private:
  bool mVideoStarted = false;
};

// The game's camera for the interface: from above, +Z up the screen, the 40 x 30 interface world.
void AimInterfaceCamera(kyrcore::CRenderSystem& render);
// The folders of the salon's models and textures: the game's own and the interface's.
void AddSalonArt(kyrcore::CRenderSystem& render);

// An orthographic camera on a width x height piece of the floor, seen from above with +Z up the
// screen; the sprites drawn flat (bubbles, hearts, the interface) see the same piece.
void AimOrthoCamera(kyrcore::CRenderSystem& render, float width, float height);

// The scenes' one light: white, straight down, with no ambient of its own; the scene's ambient is given.
std::unique_ptr<kyrgame::CGameLight> MakeTopLight(kyrcore::CRenderSystem& render, uint32_t ambient);

// A green square, 0xFF20C040, at screen pixels (20, 600) - (120, 700), as the logo and the cursor are drawn.
void DrawGreenSquare(kyrcore::CRenderSystem& render);

// A picture read back from GL, top row first.
struct SFrame {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Rgba;
  const uint8_t* At(int x, int y) const { return &Rgba[(static_cast<std::size_t>(y) * Width + x) * 4]; }
  bool Save(const std::string& file) const;
};

// The back buffer of the bound read framebuffer, as drawn so far in this frame.
SFrame ReadFrame(int width, int height);
// One frame drawn as the game draws a screen: cleared to `clear`, seen through gCamera, drawn by draw(),
// and read back (the screen's size) before it is shown.
SFrame DrawCameraFrame(kyrcore::CRenderSystem& render, uint32_t clear, const std::function<void()>& draw);

// What the window shows after a frame's End. The software rasteriser under Xvfb keeps the back
// buffer across the swap, so the presented frame is read from there.
SFrame ReadShown(SDL_Window* window);

// Each channel within tolerance of (r, g, b).
bool IsNear(const uint8_t* p, int r, int g, int b, int tolerance);

// Pixels in [left, right) x [top, bottom), cut to the frame, for which holds(pixel) is true.
template <typename Holds>
int CountIn(const SFrame& frame, int left, int top, int right, int bottom, Holds holds) {
  int count = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, frame.Height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, frame.Width); ++x)
      if (holds(frame.At(x, y))) ++count;
  return count;
}

// The same for a rectangle in pixels: every pixel whose corner lies inside it.
template <typename Holds>
int CountIn(const SFrame& frame, const kyrmath::Rect2& rect, Holds holds) {
  return CountIn(frame, static_cast<int>(rect.left), static_cast<int>(rect.top),
                 static_cast<int>(std::ceil(rect.right)), static_cast<int>(std::ceil(rect.bottom)), holds);
}

// Pixels in the rectangle whose colour is near (r, g, b).
int CountNear(const SFrame& frame, int left, int top, int right, int bottom, int r, int g, int b, int tolerance);

// A pixel of a frame.
struct SPixel {
  int X = 0;
  int Y = 0;
};

// Where a frame seen from above, of a worldWidth x worldHeight piece of the floor around the origin with
// +Z up the screen, shows the floor point (x, z). The interface world is 40 x 30.
SPixel FloorPixel(const SFrame& frame, float x, float z, float worldWidth = 40.0f, float worldHeight = 30.0f);

// Pixels in the square of the given radius around the pixel for which holds(pixel) is true.
template <typename Holds>
int CountAround(const SFrame& frame, SPixel at, int radius, Holds holds) {
  return CountIn(frame, at.X - radius, at.Y - radius, at.X + radius + 1, at.Y + radius + 1, holds);
}

// Pixels in the square of the given radius around the pixel whose colour is near (r, g, b).
int CountNearAround(const SFrame& frame, SPixel at, int radius, int r, int g, int b, int tolerance);

// What of a thing a picture shows. `alone` is the thing drawn by itself (over a clear colour, or over
// what lies beneath it), `bare` the same drawing without the thing: the thing's own pixels are those
// where the two differ, less its one-pixel rim (where its edge blends with what is beneath). A picture
// shows the thing at an own pixel where it has the colour the thing has there alone; elsewhere
// something lies over it, or the screen's edge cuts it.
struct SShown {
  int Own = 0;
  std::vector<SPixel> Shown;
  double Share() const { return Own > 0 ? static_cast<double>(Shown.size()) / Own : 0.0; }
};
SShown ShownPart(const SFrame& picture, const SFrame& alone, const SFrame& bare);

}  // namespace smoke
