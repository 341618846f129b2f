// The math helpers the game's data readers and scene code lean on, beyond the basic types.
#include "math/KyrMath.h"

#include "core/Rand.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

using namespace kyrmath;

namespace {
Mat4 FromRows(std::initializer_list<float> values) {
  Mat4 m;
  int i = 0;
  for (float v : values) m[i++] = v;
  return m;
}
}  // namespace

TEST(KyrMathHelpers, DeterminantAndMinorsByTheRules) {
  // Upper triangular: the determinant is the product of the diagonal.
  const Mat4 triangular = FromRows({2, 7, 1, 8, 0, 3, 5, 9, 0, 0, 4, 6, 0, 0, 0, 5});
  EXPECT_FLOAT_EQ(Mat4Determinant(triangular), 2 * 3 * 4 * 5);
  // Rows and columns are numbered from 1.
  EXPECT_FLOAT_EQ(Mat4Minor3(triangular, 2, 3, 4, 2, 3, 4), 3 * 4 * 5);
  EXPECT_FLOAT_EQ(Mat4Minor3(triangular, 1, 2, 3, 1, 2, 3), 2 * 3 * 4);
  // A matrix whose first column is all zero but which is not singular otherwise still gives 0.
  const Mat4 zeroColumn = FromRows({0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 1, 1, 1});
  EXPECT_FLOAT_EQ(Mat4Determinant(zeroColumn), 0.0f);

  // The inverse with the determinant passed in is the same as computed by the call.
  Mat4 passed, computed;
  Mat4Inverse(passed, triangular, Mat4Determinant(triangular));
  Mat4Inverse(computed, triangular);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(passed[i], computed[i]) << i;
}

TEST(KyrMathHelpers, TransformCoordAddsTheTranslationWithoutDividingByW) {
  Mat4 m = FromRows({1, 0, 0, 5, 0, 1, 0, 5, 0, 0, 1, 5, 10, 20, 30, 7});
  Vec3 out;
  Vec3TransformCoord(out, Vec3(1, 2, 3), m);
  EXPECT_EQ(out, Vec3(11, 22, 33));
}

TEST(KyrMathHelpers, RotationZHasTheGivenSigns) {
  Mat4 m;
  Mat4RotationZ(m, 0.3f);
  const float c = std::cos(0.3f), s = std::sin(0.3f);
  const float expected[16] = {c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], expected[i]) << i;
}

TEST(KyrMathHelpers, RandomFloatCoversZeroToOneFromTheSeededGenerator) {
  kyrcore::SRand(77);
  float low = 1.0f, high = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const float v = RandomFloat();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.99f);
  kyrcore::SRand(77);
  const float first = RandomFloat();
  kyrcore::SRand(77);
  EXPECT_EQ(RandomFloat(), first);
}

TEST(KyrMathHelpers, FloatMaxAndPointInRect) {
  EXPECT_EQ(FloatMax(2.0f, -3.0f), 2.0f);
  EXPECT_EQ(FloatMax(-3.0f, 2.0f), 2.0f);
  const Rect2 r(0, 0, 4, 2);
  for (auto [x, y] : {std::pair{0.0f, 0.0f}, std::pair{4.0f, 2.0f}, std::pair{4.0f, 0.0f}, std::pair{2.0f, 1.0f}})
    EXPECT_TRUE(IsPointInRect(r, x, y)) << x << "," << y;
  EXPECT_FALSE(IsPointInRect(r, 4.001f, 1.0f));
  EXPECT_FALSE(IsPointInRect(r, 1.0f, -0.001f));
}
