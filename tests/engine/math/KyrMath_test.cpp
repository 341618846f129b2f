/*
 * Checks the rectangle, vector and matrix types against values worked out by hand. The matrix
 * tests build transforms with the library's own functions, combine them with operator* and push
 * points through Vec3TransformCoord, so they pin the row-vector order, the rotation signs and the
 * left-handed view together.
 */
#include "math/KyrMath.h"

#include <gtest/gtest.h>

using namespace kyrmath;

TEST(Rect2, SizeIsDerivedAndScalesAreRecorded) {
  Rect2 r(10, 20, 30, 60);
  EXPECT_FLOAT_EQ(r.width, 20);
  EXPECT_FLOAT_EQ(r.height, 40);
  Rect2 s = r.Scale(0.5f, 2.0f);
  EXPECT_FLOAT_EQ(s.left, 5);
  EXPECT_FLOAT_EQ(s.bottom, 120);
  EXPECT_FLOAT_EQ(s.width, 10);
  EXPECT_FLOAT_EQ(s.scaleX, 0.5f);
  EXPECT_FLOAT_EQ(s.scaleY, 2.0f);
  // Unscale undoes the recorded factors: 5 / 0.5 gives left 10 again, and the factors return to 1.
  Rect2 u = s.Unscale();
  EXPECT_FLOAT_EQ(u.left, 10);
  EXPECT_FLOAT_EQ(u.height, 40);
  EXPECT_FLOAT_EQ(u.scaleX, 1);
  Rect2 c;
  c = s;
  EXPECT_FLOAT_EQ(c.width, 10);
  // Edges count as inside: (10, 60) is the left bottom corner.
  EXPECT_TRUE(IsPointInRect(r, 10, 60));
  EXPECT_FALSE(IsPointInRect(r, 9.99f, 30));
}

TEST(Vec3, LengthAndNormalizeShortcuts) {
  EXPECT_EQ(Vec3Length(Vec3(1, 0, 0)), 1.0f);
  Vec3 zero(0, 0, 0);
  zero.Normalize();
  EXPECT_EQ(zero, Vec3(0, 0, 0));
  Vec3 v(3, 0, 4);
  Vec3Normalize(v);
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.z, 0.8f);
  EXPECT_EQ(Vec3Cross(Vec3(1, 0, 0), Vec3(0, 1, 0)), Vec3(0, 0, 1));
}

TEST(Mat4, RowVectorsRotationAndInverse) {
  Mat4 t;
  Mat4Translation(t, 1, 2, 3);
  Vec3 p;
  Vec3TransformCoord(p, Vec3(1, 1, 1), t);
  EXPECT_EQ(p, Vec3(2, 3, 4));

  Mat4 rz;
  Mat4RotationZ(rz, 0.5f);
  EXPECT_FLOAT_EQ(rz[1], -std::sin(0.5f));
  EXPECT_FLOAT_EQ(rz[4], std::sin(0.5f));

  // With row vectors the left factor acts first, so this rotates and then translates.
  Mat4 m = rz * t;
  Mat4 inv;
  Mat4Inverse(inv, m);
  Mat4 id = m * inv;
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(id[i], (i % 5 == 0) ? 1.0f : 0.0f, 1e-5f) << i;

  Mat4 singular;
  for (int i = 0; i < 4; ++i) singular[4 + i] = 0;  // a zero row
  Mat4 out;
  // Starts as a rotation, so the identity found afterwards must have been written by the failed
  // inverse.
  Mat4RotationZ(out, 1.0f);
  Mat4Inverse(out, singular);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], (i % 5 == 0) ? 1.0f : 0.0f);
}

TEST(Mat4, LeftHandedLookAtDownAndOrtho) {
  // The salon camera: at height 50 looking down -Y, with +Z up on the screen.
  Mat4 view, proj;
  Mat4LookAtLH(view, Vec3(0, 50, 0), Vec3(0, 0, 0), Vec3(0, 0, 1));
  // The view is 40 by 30 units, so (20, 15) from the centre lands on (1, 1).
  Mat4OrthoLH(proj, 40, 30, 0.1f, 100);
  Vec3 p;
  Vec3TransformCoord(p, Vec3(20, 0, 15), view * proj);
  EXPECT_NEAR(p.x, 1, 1e-5f);  // right edge
  EXPECT_NEAR(p.y, 1, 1e-5f);  // top edge
  Vec3 nearP, farP;
  Vec3TransformCoord(nearP, Vec3(0, 10, 0), view * proj);
  Vec3TransformCoord(farP, Vec3(0, 0, 0), view * proj);
  EXPECT_LT(nearP.z, farP.z);  // larger y is nearer the camera
}
