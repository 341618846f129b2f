// The think bubble's wish life: pop-in, delay and countdown, hover and clicks, the icon swap, and the
// wait extension, frame by frame without drawing.
#include "scene/ThinkBubble.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using kyrmath::Vec3;

namespace {

// The pair that Set takes: the kind of wish, then its icon. The swap tests count on the icon being
// 0.
const int kHaircutWish[2] = {kThinkProcedure, 0};

// The first two fields drive one Update; the others are the bubble's state expected right after
// it.
struct SStep {
  float dt;
  bool showBubbles;
  float timer, delay, ratio;
  bool popIn, expired;
};

// SCOPED_TRACE streams the step through this, so a failure shows which frame it belongs to.
std::ostream& operator<<(std::ostream& out, const SStep& s) {
  return out << "dt " << s.dt << " shown " << s.showBubbles << " -> timer " << s.timer << " delay " << s.delay;
}

// The visibility switch is a global that the countdown test turns off, so it is restored on both
// sides of each test. ThinkBubbleHover does not use this fixture and sets it for itself.
class ThinkBubbleTest : public testing::Test {
protected:
  void SetUp() override { gShowThinkBubbles = 1; }
  void TearDown() override { gShowThinkBubbles = 1; }
  CThinkBubble bubble;
};

// A wait time of 0 means no limit: after 100 seconds the bubble is still active and its ratio has
// not moved.
TEST_F(ThinkBubbleTest, ANewBubbleShowsNothingAndNeverExpires) {
  EXPECT_TRUE(bubble.IsInactive());
  bubble.Set(kHaircutWish, 0.0f, 0.0f);
  for (int i = 0; i < 100; ++i) bubble.Update(1.0f, nullptr);
  EXPECT_FALSE(bubble.IsInactive());
  EXPECT_FLOAT_EQ(bubble.fRatio, 0.0f);
}

// fDelay keeps its full 0.5 while pending and drops to 0 once 0.125 + 0.375 have passed. The ratio
// is then timer over wait, 0.5 / 2 = 0.25 in the third frame. The steps are exact binary
// fractions, so the sums meet the limits without rounding.
TEST_F(ThinkBubbleTest, PopInDelayAndCountdownFrameByFrame) {
  bubble.Set(kHaircutWish, 2.0f, 0.5f);
  EXPECT_FLOAT_EQ(bubble.PopScale(), 1.5f);
  // The delay runs out in the second frame, which does not count for the wait; a hidden set of bubbles
  // holds the wait but not the delay.
  const std::vector<SStep> steps = {
      {0.125f, true, 0.0f, 0.5f, 0.0f, true, false}, {0.375f, true, 0.0f, 0.0f, 0.0f, false, false},
      {0.5f, true, 0.5f, 0.0f, 0.25f, false, false}, {0.5f, false, 0.5f, 0.0f, 0.25f, false, false},
      {1.0f, true, 1.5f, 0.0f, 0.75f, false, false}, {0.5f, true, 2.0f, 0.0f, 1.0f, false, true},
  };
  for (const SStep& step : steps) {
    SCOPED_TRACE(step);
    gShowThinkBubbles = step.showBubbles ? 1 : 0;
    bubble.Update(step.dt, nullptr);
    EXPECT_FLOAT_EQ(bubble.fTimer, step.timer);
    EXPECT_FLOAT_EQ(bubble.fDelay, step.delay);
    EXPECT_FLOAT_EQ(bubble.fRatio, step.ratio);
    EXPECT_EQ(bubble.bPopIn != 0, step.popIn);
    EXPECT_EQ(bubble.bExpired != 0, step.expired);
  }
  EXPECT_TRUE(bubble.IsInactive());
  EXPECT_FLOAT_EQ(bubble.PopScale(), 1.0f);
}

// The pop-in takes 0.2 seconds, so after 0.1 the scale is halfway from 1.5 to 1.
TEST_F(ThinkBubbleTest, PopInShrinksTheCloudFromOneAndAHalf) {
  bubble.Set(kHaircutWish, 0.0f, 0.0f);
  bubble.Update(0.1f, nullptr);
  EXPECT_NEAR(bubble.PopScale(), 1.25f, 1e-6f);
  bubble.Update(0.1f, nullptr);
  EXPECT_FALSE(bubble.bPopIn);
}

// The delays add up to 2 + 1 = 3 and the 0.5 already elapsed is kept, which leaves 2.5 seconds to
// go.
TEST_F(ThinkBubbleTest, ANewWishAddsItsDelayToOneStillPending) {
  bubble.Set(kHaircutWish, 10.0f, 2.0f);
  bubble.Update(0.5f, nullptr);
  bubble.Set(kHaircutWish, 10.0f, 1.0f);
  EXPECT_FLOAT_EQ(bubble.fDelay, 3.0f);
  EXPECT_FLOAT_EQ(bubble.fDelayElapsed, 0.5f);
}

struct SHoverCase {
  const char* name;
  bool selected, alt;
  float timeout, dt;
  bool hover;
};

std::ostream& operator<<(std::ostream& out, const SHoverCase& c) { return out << c.name; }

class ThinkBubbleHover : public testing::TestWithParam<SHoverCase> {};

// The hit area is a box in x and z: the point 1.4 off on both axes hits, though it is farther from
// the centre than the one 1.6 off in x alone, which misses. Height plays no part, as the mouse is
// at y 0 and the bubble at 30.
TEST_P(ThinkBubbleHover, OnlyAFreshBubbleUnderTheMouseCanBeClicked) {
  const SHoverCase& c = GetParam();
  gShowThinkBubbles = 1;
  CThinkBubble bubble;
  bubble.SetPositionXYZ(10.0f, 30.0f, 5.0f);
  bubble.Set(kHaircutWish, c.timeout, 0.0f);
  if (c.selected) bubble.Select(false);
  bubble.bAlt = c.alt ? 1 : 0;
  const Vec3 over(11.4f, 0.0f, 3.6f);
  bubble.Update(c.dt, &over);
  EXPECT_EQ(bubble.bHover != 0, c.hover);
  const Vec3 beside(11.6f, 0.0f, 5.0f);
  // No time passes here, so only the moved mouse can clear the hover.
  bubble.Update(0.0f, &beside);
  EXPECT_FALSE(bubble.bHover);
}

// In the last case the wait of 1 second ends in the very Update that sees the mouse, and expiry
// wins over hover.
INSTANTIATE_TEST_SUITE_P(Cases, ThinkBubbleHover,
                         testing::Values(SHoverCase{"fresh", false, false, 5.0f, 0.1f, true},
                                         SHoverCase{"selected", true, false, 5.0f, 0.1f, false},
                                         SHoverCase{"grey", false, true, 5.0f, 0.1f, false},
                                         SHoverCase{"expiring_this_frame", false, false, 1.0f, 1.0f, false}),
                         [](const testing::TestParamInfo<SHoverCase>& param) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters, digits and underscores.
                           return std::string(param.param.name);
                         });

// With true, Select stops the countdown: a whole second passes and fTimer stays 0.
TEST_F(ThinkBubbleTest, SelectHoldsTheWaitWhenAskedAndDeselectFreesTheBubble) {
  bubble.Set(kHaircutWish, 4.0f, 0.0f);
  bubble.Select(true);
  bubble.Update(1.0f, nullptr);
  EXPECT_TRUE(bubble.bSelected);
  EXPECT_FLOAT_EQ(bubble.fTimer, 0.0f);
  bubble.Deselect();
  EXPECT_FALSE(bubble.bSelected);
  bubble.Reset();
  EXPECT_TRUE(bubble.IsInactive());
  EXPECT_FLOAT_EQ(bubble.fTimeout, 4.0f);  // the wait time stays for the next wish
}

// Position and alpha move linearly over 0.4 seconds: at 0.2 the icon is midway between (0, 16) and
// (4, 6), at (2, 11). The last step overshoots to 0.45 and is held at the end point. nIcon changes
// only then, and the flying icon stays 0.016 above the bubble.
TEST_F(ThinkBubbleTest, SwapFliesTheNewIconInOverFourTenthsOfASecond) {
  bubble.SetPositionXYZ(4.0f, 30.0f, 6.0f);
  bubble.Set(kHaircutWish, 0.0f, 0.0f);
  const Vec3 from(0.0f, 30.0f, 16.0f);
  bubble.StartSwap(3, &from, false);
  ASSERT_TRUE(bubble.bSwapping);
  struct {
    float dt, oldAlpha, x, z;
    int icon;
  } steps[] = {{0.2f, 0.5f, 2.0f, 11.0f, 0}, {0.1f, 0.25f, 3.0f, 8.5f, 0}, {0.15f, 0.0f, 4.0f, 6.0f, 3}};
  for (const auto& s : steps) {
    bubble.Update(s.dt, nullptr);
    EXPECT_NEAR(bubble.fSwapAlphaOld, s.oldAlpha, 1e-5f);
    EXPECT_NEAR(bubble.fSwapAlphaNew, 1.0f - s.oldAlpha, 1e-5f);
    EXPECT_NEAR(bubble.vSwapNew.x, s.x, 1e-4f);
    EXPECT_NEAR(bubble.vSwapNew.z, s.z, 1e-4f);
    EXPECT_FLOAT_EQ(bubble.vSwapNew.y, 30.016f);
    EXPECT_EQ(bubble.nIcon, s.icon);
  }
  EXPECT_FALSE(bubble.bSwapping);
}

// Asking for the icon already shown drops the running swap to 2 and keeps 0, unlike EndSwap, which
// would take the new icon.
TEST_F(ThinkBubbleTest, SwapToTheShownIconOrOfAnotherKindDoesNothingAndEndsARunningSwap) {
  bubble.Set(kHaircutWish, 0.0f, 0.0f);
  const Vec3 from(0.0f, 0.0f, 16.0f);
  bubble.StartSwap(2, &from, true);
  bubble.StartSwap(0, &from, true);
  EXPECT_FALSE(bubble.bSwapping);
  EXPECT_EQ(bubble.nIcon, 0);
  const int pay[2] = {kThinkPayment, 1};
  bubble.Set(pay, 0.0f, 0.0f);
  bubble.StartSwap(2, &from, true);
  EXPECT_FALSE(bubble.bSwapping);
}

TEST_F(ThinkBubbleTest, EndSwapTakesTheNewIconAtOnce) {
  bubble.Set(kHaircutWish, 0.0f, 0.0f);
  const Vec3 from(0.0f, 0.0f, 16.0f);
  bubble.StartSwap(kThinkAnyProcedure, &from, false);
  bubble.EndSwap();
  EXPECT_FALSE(bubble.bSwapping);
  EXPECT_EQ(bubble.nIcon, kThinkAnyProcedure);
}

// The gain is the requested time multiplied by the used share of the wait: nothing at the start,
// then 5 / 20 of 10, or 2.5. The ratio is brought up to date at once, without waiting for the next
// Update.
TEST_F(ThinkBubbleTest, ExtendGivesTheShareOfTheTimeAlreadyUsed) {
  bubble.Set(kHaircutWish, 20.0f, 0.0f);
  ExtendThinkBubble(&bubble, 10.0f);
  EXPECT_FLOAT_EQ(bubble.fTimeout, 20.0f);
  bubble.Update(5.0f, nullptr);
  ExtendThinkBubble(&bubble, 10.0f);
  EXPECT_FLOAT_EQ(bubble.fTimeout, 22.5f);
  EXPECT_FLOAT_EQ(bubble.fRatio, 5.0f / 22.5f);
}

// The pending delay of 6 is longer than the wait of 4, yet the gain stops at the 3 asked for. A
// bubble without a time limit stays without one.
TEST_F(ThinkBubbleTest, ExtendCountsAPendingDelayAndNeverGivesMoreThanAsked) {
  bubble.Set(kHaircutWish, 4.0f, 6.0f);
  ExtendThinkBubble(&bubble, 3.0f);
  EXPECT_FLOAT_EQ(bubble.fTimeout, 7.0f);
  CThinkBubble untimed;
  untimed.Set(kHaircutWish, 0.0f, 0.0f);
  ExtendThinkBubble(&untimed, 3.0f);
  EXPECT_FLOAT_EQ(untimed.fTimeout, 0.0f);
}

}  // namespace
