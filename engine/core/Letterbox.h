#pragma once
// CLetterbox: how the game's screen, laid out at its display mode's size, is shown in a drawable of
// another size (a full-screen window on the desktop's mode, a window with more pixels than points):
// scaled as large as it fits with its aspect kept and centred, with bars on the other two sides. It
// also takes the mouse's window points back to screen pixels.
#include "math/KyrMath.h"

namespace kyrcore {

class CLetterbox {
public:
  // A rectangle in pixels, origin at the top left.
  struct SRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
  };

  // A size that is not positive stands for the other one: the picture then fills the drawable.
  CLetterbox(int screenWidth, int screenHeight, int drawableWidth, int drawableHeight);

  // Where the screen's picture lies in the drawable.
  const SRect& GetPicture() const { return mPicture; }
  // The picture is the drawable itself: nothing needs scaling.
  bool IsIdentity() const;

  // A drawable pixel position in screen pixels, kept on the screen (a point on a bar goes to the
  // nearest edge).
  kyrmath::Vec2 DrawableToScreen(const kyrmath::Vec2& point) const;
  // The same for a point in window units (as mouse events give them) of a window of that size.
  kyrmath::Vec2 WindowToScreen(const kyrmath::Vec2& point, int windowWidth, int windowHeight) const;

private:
  int mScreenWidth;
  int mScreenHeight;
  int mDrawableWidth;
  int mDrawableHeight;
  SRect mPicture;
};

}  // namespace kyrcore
