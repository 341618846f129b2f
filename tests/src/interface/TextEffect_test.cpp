// The money text's fade and pop over its life, the refused settings, and a flying icon's path, opacity
// and strip frame at a table of times.
#include "interface/TextEffect.h"

#include "interface/FlyingIcon.h"
#include "../scene/LogRecorder.h"

#include <gtest/gtest.h>

namespace {

struct SMoneyPoint {
  float time, alpha, scale;
};

TEST(TextEffectMoney, FadesInHoldsAndFadesOutWithTheFirstFramesPop) {
  STextStyle style;
  TextEffect_Money text;
  ASSERT_TRUE(text.Set("+25$", &style, 2.5f, 0.0f, 0.0f));
  // Set already computed the first frame: a text drawn before any update pops at 1.2, still invisible.
  EXPECT_FLOAT_EQ(text.fAlpha, 0.0f);
  EXPECT_FLOAT_EQ(text.fScale, 1.2f);
  // For this life of 2.5 s the opacity rises over the first 0.75 s, so 0.1 / 0.75 = 0.133, and
  // falls over the last 0.25 s, so (2.5 - 2.375) / 0.25 = 0.5. The scale drops from 1.2 to 1.1 at
  // 0.1 s and is back at 1 by 0.375 s.
  const SMoneyPoint table[] = {{0.1f, 0.1333333f, 1.1f}, {0.375f, 0.5f, 1.0f}, {0.75f, 1.0f, 1.0f},
                               {1.5f, 1.0f, 1.0f},       {2.25f, 1.0f, 1.0f},  {2.375f, 0.5f, 1.0f},
                               {2.4975f, 0.01f, 1.0f}};
  float now = 0.0f;
  for (const SMoneyPoint& p : table) {
    // Update takes the time passed since the last call, while the table holds times from the
    // start.
    text.Update(p.time - now);
    now = p.time;
    EXPECT_NEAR(text.fAlpha, p.alpha, 1e-3f) << "at " << p.time;
    EXPECT_NEAR(text.fScale, p.scale, 1e-4f) << "at " << p.time;
    EXPECT_FALSE(text.IsFinished());
  }
  // 2.4975 + 0.01 passes the 2.5 s of life, so the text is now finished.
  text.Update(0.01f);
  EXPECT_TRUE(text.IsFinished());
}

TEST(TextEffectMoney, RefusesAnEmptyTextANullStyleAndNoDuration) {
  STextStyle style;
  struct SCase {
    const char* text;
    STextStyle* style;
    float duration;
  } cases[] = {{"", &style, 1.0f}, {"+5$", nullptr, 1.0f}, {"+5$", &style, 0.0f}, {"+5$", &style, -1.0f}};
  for (const SCase& c : cases) {
    // A new recorder for each case, so that the message of an earlier refusal cannot satisfy this
    // one.
    LogRecorder log;
    TextEffect_Money text;
    EXPECT_FALSE(text.Set(c.text, c.style, c.duration, 0.0f, 0.0f));
    EXPECT_TRUE(log.Has("TextEffect_Money Set"));
  }
}

TEST(TextEffectStyle, ANullElementIsRefused) {
  LogRecorder log;
  STextStyle style;
  EXPECT_FALSE(style.Load(nullptr));
  EXPECT_TRUE(log.Has("Null pointer RootTeg"));
}

TEST(TextEffectColour, TheAlphaByteIsReplacedAndClamped) {
  // 1.5 is held to FF and -0.5 to 00, while 0.5 x 255 = 127.5 is rounded up to 80 hex. The old
  // alpha byte plays no part, and the three colour bytes stay as they were.
  EXPECT_EQ(ColourWithAlpha(0x80FF8040u, 1.5f), 0xFFFF8040u);
  EXPECT_EQ(ColourWithAlpha(0xFFFF8040u, -0.5f), 0x00FF8040u);
  EXPECT_EQ(ColourWithAlpha(0x00FF8040u, 0.5f), 0x80FF8040u);
}

struct SFlightPoint {
  float time;
  kyrmath::Vec3 position;
  float alpha;
  int frame;
};

TEST(FlyingIcon, FollowsItsCurveSwellsTowardFullOpacityAndRunsItsStrip) {
  CFlyingIcon icon(nullptr);
  const kyrmath::Vec3 start(0, 0, 0), end(10, 0, 0), control(5, 0, 8);
  // A 16-frame coin of 0.03 s a frame over a flight of 1 s, from full opacity to half.
  ASSERT_TRUE(icon.Start(nullptr, 0.03f, 16, 1.0f, &start, &end, &control, 0.5f, 1.0f));
  EXPECT_EQ(icon.bTexMatrix, 1);
  // With t the share of the flight done, x is 10t and z is 2t(1 - t) x 8, a quadratic curve drawn
  // toward the control point: 3 at t = 0.25. Opacity is 1 - 0.5t², which gives 0.875 at 0.5. The
  // frame is the whole part of t / 0.03, wrapped at 16: 0.91 gives 30, hence 14.
  const SFlightPoint table[] = {{0.0f, {0, 0, 0}, 1.0f, 0},
                                {0.25f, {2.5f, 0, 3.0f}, 0.96875f, 8},
                                {0.46f, {4.6f, 0, 3.9744f}, 0.8942f, 15},
                                {0.48f, {4.8f, 0, 3.9936f}, 0.8848f, 0},
                                {0.5f, {5.0f, 0, 4.0f}, 0.875f, 0},
                                {0.91f, {9.1f, 0, 1.3104f}, 0.58595f, 14}};
  float now = 0.0f;
  for (const SFlightPoint& p : table) {
    icon.Update(p.time - now);
    now = p.time;
    EXPECT_NEAR(icon.mPosition.x, p.position.x, 1e-4f) << "at " << p.time;
    EXPECT_NEAR(icon.mPosition.z, p.position.z, 1e-4f) << "at " << p.time;
    EXPECT_NEAR(icon.fAlpha, p.alpha, 1e-4f) << "at " << p.time;
    EXPECT_EQ(icon.CurrentFrame(), p.frame) << "at " << p.time;
    // The strip is moved by whole frames, each a sixteenth of the texture: frame 8 gives 0.5.
    EXPECT_NEAR(icon.mTexMatrix[8], static_cast<float>(p.frame) / 16.0f, 1e-6f) << "at " << p.time;
  }
}

TEST(FlyingIcon, OneFrameOrNoFrameTimeHasNoStripAndNoFlightTimeIsRefused) {
  const kyrmath::Vec3 p(0, 0, 0);
  const struct {
    float frameTime;
    int frames;
  } still[] = {{0.03f, 0}, {0.03f, 1}, {0.0f, 16}};
  // No frames, a single frame or no time per frame: Start still succeeds, but the icon stays on
  // frame 0 and uses no texture matrix.
  for (const auto& c : still) {
    CFlyingIcon icon(nullptr);
    ASSERT_TRUE(icon.Start(nullptr, c.frameTime, c.frames, 1.0f, &p, &p, &p, 1.0f, 1.0f));
    EXPECT_EQ(icon.bTexMatrix, 0);
    icon.Update(0.5f);
    EXPECT_EQ(icon.CurrentFrame(), 0);
  }
  CFlyingIcon icon(nullptr);
  // A flight time of 0 is refused even though the strip's settings are valid.
  EXPECT_FALSE(icon.Start(nullptr, 0.03f, 16, 0.0f, &p, &p, &p, 1.0f, 1.0f));
}

}  // namespace
