// Visual smoke test of the mouse cursor under Xvfb: the game's ten cursor pictures in a 1280 x 1024
// window, where the interface is drawn a quarter larger than on the 1024 x 768 screen it is laid out
// for. Each picture is drawn at the pointer and nothing of it shows anywhere else (no line or speck
// at the far edge of its square); all ten are saved side by side as cursors.png for a person to look at.
#include "game/MouseCursor.h"

#include "core/InputSystem.h"
#include "core/Status.h"
#include "game/InterfaceKoef.h"
#include "support/SmokeKit.h"
#include "support/SmokeScreen.h"

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr uint32_t kClear = 0xFF4A3A60u;
constexpr int kClearRgb[3] = {0x4A, 0x3A, 0x60};
// The corner of each picture its drawing lies in, in texels (the arrow's, the hands', the others').
constexpr int kAreas[kyrgame::kCursorImageCount][2] = {{30, 48}, {40, 40}, {52, 52}, {52, 52}, {52, 52},
                                                       {52, 52}, {52, 52}, {52, 52}, {52, 52}, {40, 40}};
// The pointer's place for each picture: a row across the window.
constexpr float kPointerX0 = 40.0f;
constexpr float kPointerStep = 120.0f;
constexpr float kPointerY = 300.0f;

// The cursor as the game makes it.
kyrgame::CMouseCursorParam GameCursor() {
  kyrgame::CMouseCursorParam param;
  param.RenderSeting = "MT_MOUSE_CURSOR";
  for (int i = 0; i < kyrgame::kCursorImageCount; ++i) {
    param.Images[i].File.Format("Cursor_%02d.tga", i + 1);
    param.Images[i].LoadOption = 5;
  }
  return param;
}

bool Drawn(const uint8_t* p) { return !smoke::IsNear(p, kClearRgb[0], kClearRgb[1], kClearRgb[2], 4); }

TEST(CursorSmoke, EveryPictureIsDrawnAtThePointerAndNowhereElse) {
  smoke::CSmokeScreen screen;
  ASSERT_TRUE(screen.OpenMenus(kWidth, kHeight, {}));
  ASSERT_EQ(screen.Core.GetInput()->Acquire(), S_OK);
  // The first read of the input takes the pointer where the window has it; the moves come after.
  screen.Core.GetInput()->Update();
  kyrgame::CMouseCursor cursor(&screen.Core);
  ASSERT_EQ(cursor.Init(GameCursor()), S_OK);
  smoke::SFrame all;
  for (int i = 0; i < kyrgame::kCursorImageCount; ++i) {
    SCOPED_TRACE(i);
    const float x = kPointerX0 + kPointerStep * static_cast<float>(i);
    screen.Core.GetInput()->InjectMouseMove(x, kPointerY);
    screen.Core.GetInput()->Update();
    cursor.Update();
    cursor.SetTexture(i);
    const smoke::SFrame frame = screen.Draw([&] { cursor.Render(); }, kClear);
    // Where the picture's corner lands: its texels scaled as the interface is, a pixel of rounding.
    const int left = static_cast<int>(x), top = static_cast<int>(kPointerY);
    const int right = static_cast<int>(std::ceil(x + kAreas[i][0] * kyrgame::GetKW())) + 1;
    const int bottom = static_cast<int>(std::ceil(kPointerY + kAreas[i][1] * kyrgame::GetKH())) + 1;
    const int inside = smoke::CountIn(frame, left, top, right, bottom, Drawn);
    EXPECT_GT(inside, (right - left) * (bottom - top) / 6);
    EXPECT_EQ(smoke::CountIn(frame, 0, 0, frame.Width, frame.Height, Drawn), inside);
    if (i == 0) all = frame;
    // Each picture's strip of the window goes into the one saved.
    for (int y = 0; y < frame.Height; ++y)
      std::memcpy(&all.Rgba[(static_cast<size_t>(y) * all.Width + static_cast<size_t>(left)) * 4],
                  frame.At(left, y),
                  static_cast<size_t>(std::min(static_cast<int>(kPointerStep), frame.Width - left)) * 4);
  }
  EXPECT_TRUE(all.Save("cursors.png"));
}

}  // namespace
