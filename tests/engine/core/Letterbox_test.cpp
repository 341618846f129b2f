// The game's screen shown in a drawable of another size: where its picture lies and how window points
// come back to screen pixels.
#include "core/Letterbox.h"

#include <gtest/gtest.h>

using kyrcore::CLetterbox;
using kyrmath::Vec2;

namespace {

struct SPictureCase {
  const char* name;
  int screenWidth, screenHeight, drawableWidth, drawableHeight;
  int x, y, width, height;
  // True where drawable and window points need no conversion. The table expects it for equal sizes
  // and also when either size is still zero, but not for 800 x 600 in 801 x 600, where the scale
  // is 1 and a column is left over.
  bool identity;
};

const SPictureCase kPictures[] = {
    {"same size", 1024, 768, 1024, 768, 0, 0, 1024, 768, true},
    {"taller desktop: bars above and below", 1024, 768, 1280, 1024, 0, 32, 1280, 960, false},
    {"wide desktop: bars left and right", 1024, 768, 1920, 1080, 240, 0, 1440, 1080, false},
    {"twice the pixels", 1024, 768, 2048, 1536, 0, 0, 2048, 1536, false},
    {"smaller window", 1024, 768, 800, 800, 0, 100, 800, 600, false},
    {"odd bar split", 800, 600, 801, 600, 0, 0, 800, 600, false},
    {"no drawable size yet", 1024, 768, 0, 0, 0, 0, 1024, 768, true},
    {"no screen size", 0, 0, 1280, 1024, 0, 0, 1280, 1024, true},
};

TEST(Letterbox, PictureIsTheLargestCentredFitWithTheScreensAspect) {
  for (const SPictureCase& c : kPictures) {
    SCOPED_TRACE(c.name);
    CLetterbox letterbox(c.screenWidth, c.screenHeight, c.drawableWidth, c.drawableHeight);
    const CLetterbox::SRect& picture = letterbox.GetPicture();
    EXPECT_EQ(picture.X, c.x);
    EXPECT_EQ(picture.Y, c.y);
    EXPECT_EQ(picture.Width, c.width);
    EXPECT_EQ(picture.Height, c.height);
    EXPECT_EQ(letterbox.IsIdentity(), c.identity);
  }
}

struct SPointCase {
  const char* name;
  // Drawable and window sizes are separate because a high-density drawable has more pixels than
  // the window has units, and mouse points arrive in window units.
  int drawableWidth, drawableHeight, windowWidth, windowHeight;
  Vec2 window;
  Vec2 screen;
};

// A 1024 x 768 screen throughout.
const SPointCase kPoints[] = {
    {"same size: unchanged", 1024, 768, 1024, 768, {100, 200}, {100, 200}},
    {"desktop centre is screen centre", 1280, 1024, 1280, 1024, {640, 512}, {512, 384}},
    {"picture corner is screen origin", 1280, 1024, 1280, 1024, {0, 32}, {0, 0}},
    {"scaled inside the picture", 1280, 1024, 1280, 1024, {125, 157}, {100, 100}},
    {"on the top bar: kept on the top edge", 1280, 1024, 1280, 1024, {100, 10}, {80, 0}},
    {"on the bottom bar: kept on the bottom edge", 1280, 1024, 1280, 1024, {1279, 1020}, {1023, 767}},
    {"wide desktop: left bar", 1920, 1080, 1920, 1080, {100, 540}, {0, 384}},
    {"wide desktop: inside", 1920, 1080, 1920, 1080, {240 + 720, 540}, {512, 384}},
    {"window units of a double-density drawable", 2048, 1536, 1024, 768, {300, 400}, {300, 400}},
    {"double density and bars", 2560, 2048, 1280, 1024, {640, 512}, {512, 384}},
};

TEST(Letterbox, WindowPointsComeBackToScreenPixels) {
  for (const SPointCase& c : kPoints) {
    SCOPED_TRACE(c.name);
    CLetterbox letterbox(1024, 768, c.drawableWidth, c.drawableHeight);
    // In 1280 x 1024, (125, 157) loses the 32-row bar and is divided by 1.25, giving (100, 100).
    // Points on a bar are clamped to 0 or to size minus one: (1279, 1020) would give (1023.2,
    // 790.4) and becomes (1023, 767).
    const Vec2 screen = letterbox.WindowToScreen(c.window, c.windowWidth, c.windowHeight);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
  }
}

TEST(Letterbox, DrawingAndMouseMappingAreInverse) {
  // A screen pixel drawn through the picture rectangle is found again under the mouse.
  CLetterbox letterbox(800, 600, 1920, 1200);
  const CLetterbox::SRect& picture = letterbox.GetPicture();
  for (const Vec2 p : {Vec2(0, 0), Vec2(799, 599), Vec2(400, 300), Vec2(13.5f, 577.25f)}) {
    // The scale here is 2 and the picture starts at x 160, so (400, 300) is drawn at (960, 600).
    const Vec2 drawn(picture.X + p.x * picture.Width / 800.0f, picture.Y + p.y * picture.Height / 600.0f);
    const Vec2 back = letterbox.DrawableToScreen(drawn);
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
  }
}

}  // namespace
