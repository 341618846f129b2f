/*
 * The constructor works out once where the scaled picture lies in the drawable, and the point
 * conversions run that mapping backwards. A window point is first scaled to drawable pixels, then
 * moved and scaled to the screen.
 */
#include "core/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace kyrcore {

CLetterbox::CLetterbox(int screenWidth, int screenHeight, int drawableWidth, int drawableHeight) {
  const bool screenKnown = screenWidth > 0 && screenHeight > 0;
  const bool drawableKnown = drawableWidth > 0 && drawableHeight > 0;
  mScreenWidth = screenKnown ? screenWidth : std::max(drawableWidth, 1);
  mScreenHeight = screenKnown ? screenHeight : std::max(drawableHeight, 1);
  mDrawableWidth = drawableKnown ? drawableWidth : mScreenWidth;
  mDrawableHeight = drawableKnown ? drawableHeight : mScreenHeight;
  // The smaller ratio makes both sides fit. An 800x600 screen in a 1920x1080 drawable has ratios
  // 2.4 and 1.8, so the picture is 1440x1080 at X 240, Y 0.
  const double scale = std::min(static_cast<double>(mDrawableWidth) / mScreenWidth,
                                static_cast<double>(mDrawableHeight) / mScreenHeight);
  // The lower bound of 1 keeps DrawableToScreen from dividing by zero when a very thin picture
  // rounds to 0.
  mPicture.Width = std::clamp(static_cast<int>(std::lround(mScreenWidth * scale)), 1, mDrawableWidth);
  mPicture.Height = std::clamp(static_cast<int>(std::lround(mScreenHeight * scale)), 1, mDrawableHeight);
  mPicture.X = (mDrawableWidth - mPicture.Width) / 2;
  mPicture.Y = (mDrawableHeight - mPicture.Height) / 2;
}

bool CLetterbox::IsIdentity() const { return mScreenWidth == mDrawableWidth && mScreenHeight == mDrawableHeight; }

kyrmath::Vec2 CLetterbox::DrawableToScreen(const kyrmath::Vec2& point) const {
  // In that example, drawable x 960 gives (960 - 240) * 800 / 1440 = 400, the middle of the
  // screen.
  const float x = (point.x - mPicture.X) * mScreenWidth / mPicture.Width;
  const float y = (point.y - mPicture.Y) * mScreenHeight / mPicture.Height;
  return kyrmath::Vec2(std::clamp(x, 0.0f, static_cast<float>(mScreenWidth - 1)),
                       std::clamp(y, 0.0f, static_cast<float>(mScreenHeight - 1)));
}

kyrmath::Vec2 CLetterbox::WindowToScreen(const kyrmath::Vec2& point, int windowWidth, int windowHeight) const {
  // Window units are pixels unless the drawable has more of them (a high-density display).
  const float toPixelX = windowWidth > 0 ? static_cast<float>(mDrawableWidth) / windowWidth : 1.0f;
  const float toPixelY = windowHeight > 0 ? static_cast<float>(mDrawableHeight) / windowHeight : 1.0f;
  return DrawableToScreen(kyrmath::Vec2(point.x * toPixelX, point.y * toPixelY));
}

}  // namespace kyrcore
