/*
 * Checks how a placed object carries its layout along, answers hits and measures how much of a
 * rectangle it covers. The layout record holds offsets from the object's origin; Init stores them
 * and SetPositionXYZ turns them into world values, so the tests call the two in that order.
 * Rectangles and 2D points lie on the floor plane, with their second coordinate on z, while y
 * serves as the depth. The free functions for segment overlap and floor depth are checked with
 * plain tables of numbers.
 */
#include "scene/PositionObject.h"

#include "src/scene/LogRecorder.h"

#include <gtest/gtest.h>

namespace {

// The parts have different offsets, so a value taken from the wrong field or added to the wrong
// axis shows up in the sums.
SInitInfoPosition Layout() {
  SInitInfoPosition info;
  info.dRect = kyrmath::Rect2(-1, -2, 1, 2);
  info.dExclude = kyrmath::Rect2(-0.5f, -0.5f, 0.5f, 0.5f);
  info.dPosSeller = kyrmath::Vec2(0.0f, 3.0f);
  info.dPosFlag = kyrmath::Vec3(0.0f, 1.0f, -1.0f);
  info.Exclude = 1;
  return info;
}

}  // namespace

TEST(PositionObject, StartValues) {
  CPositionObject o;
  EXPECT_EQ(o.bVisible, 1);
  EXPECT_EQ(o.bAlive, 1);
  EXPECT_EQ(o.nPathPoint, -1);
  EXPECT_EQ(o.mPos, kyrmath::Vec3(0, 0, 0));
  EXPECT_FLOAT_EQ(o.mRect.scaleX, 1.0f);
  EXPECT_FLOAT_EQ(o.GetDepth(), 0.0f);
}

TEST(PositionObject, SetPositionMovesTheLayout) {
  CPositionObject o;
  const SInitInfoPosition info = Layout();
  ASSERT_TRUE(o.Init(&info));
  EXPECT_EQ(o.bExclude, 1);
  o.SetPositionXYZ(10, 5, 20);
  EXPECT_EQ(o.mPos, kyrmath::Vec3(10, 5, 20));
  EXPECT_FLOAT_EQ(o.GetDepth(), 5.0f);
  EXPECT_FLOAT_EQ(o.mPosSeller.x, 10.0f);
  // The seller's second coordinate is added to z, not y: 20 + 3 = 23.
  EXPECT_FLOAT_EQ(o.mPosSeller.y, 23.0f);
  EXPECT_EQ(o.mPosFlag, kyrmath::Vec3(10, 6, 19));
  EXPECT_FLOAT_EQ(o.mRect.left, 9.0f);
  EXPECT_FLOAT_EQ(o.mRect.top, 18.0f);
  EXPECT_FLOAT_EQ(o.mRect.right, 11.0f);
  EXPECT_FLOAT_EQ(o.mRect.bottom, 22.0f);
  EXPECT_FLOAT_EQ(o.mRect.height, 4.0f);
  EXPECT_FLOAT_EQ(o.mRectExclude.left, 9.5f);
  EXPECT_FLOAT_EQ(o.mRectExclude.bottom, 20.5f);
}

// The y values of 99 and -99 show that height plays no part in a rectangle hit.
TEST(PositionObject, RectangleHitIncludesEdgesAndNeedsVisibility) {
  CPositionObject o;
  const SInitInfoPosition info = Layout();
  o.Init(&info);
  o.SetPositionXYZ(10, 5, 20);
  struct Case {
    float x, z;
    bool hit;
  } cases[] = {{10, 20, true}, {9, 18, true}, {11, 22, true}, {8.99f, 20, false}, {10, 22.01f, false}};
  for (const Case& c : cases) {
    float depth = -1;
    EXPECT_EQ(o.HitTest(kyrmath::Vec3(c.x, 99, c.z), depth), c.hit) << c.x << "," << c.z;
    // The depth is written on a miss too, so callers must go by the returned flag.
    EXPECT_FLOAT_EQ(depth, 5.0f);
    EXPECT_EQ(o.HitTestPoint(kyrmath::Vec3(c.x, -99, c.z)), c.hit);
  }
  o.bVisible = 0;
  EXPECT_FALSE(o.HitTestPoint(kyrmath::Vec3(10, 5, 20)));
}

TEST(PositionObject, InitWithoutRecordFails) {
  LogRecorder log;
  CPositionObject o;
  EXPECT_FALSE(o.Init(nullptr));
  EXPECT_TRUE(log.Has("Null parameter pointer"));
}

// The length starts at -7 to show that it is left untouched when there is no overlap. Segments
// that only touch, such as 0..1 and 1..2, do not count as overlapping.
TEST(PositionObject, SegmentOverlap) {
  struct Case {
    float a0, a1, b0, b1;
    bool overlaps;
    float length;
  } cases[] = {
      {0, 4, 1, 2, true, 1},   {0, 4, 3, 6, true, 1},   {1, 2, 0, 4, true, 1},   {3, 6, 0, 4, true, 1},
      {0, 1, 2, 3, false, -7}, {2, 3, 0, 1, false, -7}, {0, 1, 1, 2, false, -7},
  };
  for (const Case& c : cases) {
    float length = -7;
    EXPECT_EQ(SegmentPercent(c.a0, c.a1, c.b0, c.b1, &length), c.overlaps) << c.a0 << " " << c.b0;
    EXPECT_FLOAT_EQ(length, c.length);
  }
}

// Covering 1 x 2 of an area of 4 gives 0.5 and passes; 0.5 x 2 gives 0.25 and does not, so the
// limit lies above 0.25 and no higher than 0.5. The share is written even when the result is
// false, and a rectangle of no width gives 0.
TEST(PositionObject, RectPercentIsTheCoveredShare) {
  CPositionObject o;
  SInitInfoPosition info;
  info.dRect = kyrmath::Rect2(0, 0, 2, 2);
  o.Init(&info);
  o.SetPositionXYZ(0, 0, 0);
  struct Case {
    kyrmath::Rect2 r;
    bool result;
    float fraction;
  } cases[] = {
      {kyrmath::Rect2(0, 0, 2, 2), true, 1.0f},         {kyrmath::Rect2(1, 0, 3, 2), true, 0.5f},
      {kyrmath::Rect2(1.5f, 0, 3.5f, 2), false, 0.25f}, {kyrmath::Rect2(5, 5, 6, 6), false, 0.0f},
      {kyrmath::Rect2(1, 1, 1, 3), false, 0.0f},
  };
  for (const Case& c : cases) {
    float fraction = -1;
    EXPECT_EQ(o.RectPercent(&c.r, &fraction), c.result) << c.r.left;
    EXPECT_FLOAT_EQ(fraction, c.fraction) << c.r.left;
  }
}

// The depth is a straight line in z, falling by about 0.921 for each unit: from 21.18 at z 0 to
// 11.05 at z 11.
TEST(PositionObject, TheFloorDepthRisesTowardsTheViewer) {
  const struct {
    float z;
    float depth;
  } cases[] = {{11.0f, 11.05f}, {-1.0f, 22.103846f}, {0.0f, 21.182692f}, {-11.2f, 31.499615f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(FloorDepth(c.z), c.depth) << "z " << c.z;
}
