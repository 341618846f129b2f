/*
 * Builds and applies 4x4 transforms for row vectors, and inverts them through cofactors. The
 * builders write a complete matrix into their output, which callers chain with operator* in the
 * order the transforms should happen and then apply to points or directions. The only outside
 * state is the engine's random generator, used by RandomFloat.
 */
#include "math/KyrMath.h"

#include "core/Rand.h"

namespace kyrmath {

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.m[row * 4 + k] * b.m[k * 4 + col];
      r.m[row * 4 + col] = s;
    }
  return r;
}

// Treats v as having w = 1, so the translation applies. The fourth column is not used and there is
// no division by w. The result is built in a local first, so out and v may be the same vector.
void Vec3TransformCoord(Vec3& out, const Vec3& v, const Mat4& M) {
  const float* m = M.m;
  Vec3 r(v.x * m[0] + v.y * m[4] + v.z * m[8] + m[12], v.x * m[1] + v.y * m[5] + v.z * m[9] + m[13],
         v.x * m[2] + v.y * m[6] + v.z * m[10] + m[14]);
  out = r;
}

// Leaves out elements 12 to 14, so directions turn and scale but do not move. As above, out may be
// v.
void Vec3TransformNormal(Vec3& out, const Vec3& v, const Mat4& M) {
  const float* m = M.m;
  Vec3 r(v.x * m[0] + v.y * m[4] + v.z * m[8], v.x * m[1] + v.y * m[5] + v.z * m[9],
         v.x * m[2] + v.y * m[6] + v.z * m[10]);
  out = r;
}

void Mat4RotationZ(Mat4& M, float a) {
  for (float& e : M.m) e = 0;
  M.m[0] = std::cos(a);
  M.m[1] = -std::sin(a);
  M.m[4] = std::sin(a);
  M.m[5] = std::cos(a);
  M.m[10] = M.m[15] = 1;
}

void Mat4RotationY(Mat4& M, float a) {
  M.SetIdentity();
  M.m[0] = std::cos(a);
  M.m[2] = -std::sin(a);
  M.m[8] = std::sin(a);
  M.m[10] = std::cos(a);
}

void Mat4Translation(Mat4& M, float x, float y, float z) {
  M.SetIdentity();
  M.m[12] = x;
  M.m[13] = y;
  M.m[14] = z;
}

void Mat4Scaling(Mat4& M, float x, float y, float z) {
  M.SetIdentity();
  M.m[0] = x;
  M.m[5] = y;
  M.m[10] = z;
}

// The view axes form the columns, and the last row moves the eye to the origin. The cross products
// must keep this operand order for a left-handed basis. If up is parallel to the view direction,
// xaxis is zero and the matrix has no inverse.
void Mat4LookAtLH(Mat4& M, const Vec3& eye, const Vec3& at, const Vec3& up) {
  Vec3 zaxis = at - eye;
  zaxis.Normalize();
  Vec3 xaxis = Vec3Cross(up, zaxis);
  xaxis.Normalize();
  Vec3 yaxis = Vec3Cross(zaxis, xaxis);
  float* m = M.m;
  m[0] = xaxis.x;
  m[1] = yaxis.x;
  m[2] = zaxis.x;
  m[3] = 0;
  m[4] = xaxis.y;
  m[5] = yaxis.y;
  m[6] = zaxis.y;
  m[7] = 0;
  m[8] = xaxis.z;
  m[9] = yaxis.z;
  m[10] = zaxis.z;
  m[11] = 0;
  m[12] = -Vec3Dot(xaxis, eye);
  m[13] = -Vec3Dot(yaxis, eye);
  m[14] = -Vec3Dot(zaxis, eye);
  m[15] = 1;
}

// Maps depth zn..zf to 0..1: with 1 and 101, element 10 is 0.01 and element 14 is -0.01, so z = 1
// gives 0 and z = 101 gives 1. Width, height and zf - zn must not be zero.
void Mat4OrthoLH(Mat4& M, float w, float h, float zn, float zf) {
  M.SetIdentity();
  M.m[0] = 2.0f / w;
  M.m[5] = 2.0f / h;
  M.m[10] = 1.0f / (zf - zn);
  M.m[14] = zn / (zn - zf);
}

void Mat4PerspectiveFovLH(Mat4& M, float fovY, float aspect, float zn, float zf) {
  float yScale = 1.0f / std::tan(fovY / 2);
  for (float& e : M.m) e = 0;
  M.m[0] = yScale / aspect;
  M.m[5] = yScale;
  M.m[10] = zf / (zf - zn);
  // Copies the view depth into w. After the division by w, zn lands at 0 and zf at 1.
  M.m[11] = 1;
  M.m[14] = -zn * zf / (zf - zn);
}

float Mat4Minor3(const Mat4& M, int r1, int r2, int r3, int c1, int c2, int c3) {
  // Turns the 1-based row and column into an array index: (2, 3) reads element 6.
  auto e = [&](int r, int c) { return M.m[(r - 1) * 4 + (c - 1)]; };
  return e(r1, c1) * (e(r2, c2) * e(r3, c3) - e(r2, c3) * e(r3, c2)) -
         e(r1, c2) * (e(r2, c1) * e(r3, c3) - e(r2, c3) * e(r3, c1)) +
         e(r1, c3) * (e(r2, c1) * e(r3, c2) - e(r2, c2) * e(r3, c1));
}

float Mat4Determinant(const Mat4& M) {
  // Expansion along the first column.
  return M.m[0] * Mat4Minor3(M, 2, 3, 4, 2, 3, 4) - M.m[4] * Mat4Minor3(M, 1, 3, 4, 2, 3, 4) +
         M.m[8] * Mat4Minor3(M, 1, 2, 4, 2, 3, 4) - M.m[12] * Mat4Minor3(M, 1, 2, 3, 2, 3, 4);
}

// A non-zero det is used as given, which saves computing it again. The result is assembled in a
// local because M is read until the last element, so out may be M itself.
void Mat4Inverse(Mat4& out, const Mat4& M, float det) {
  if (det == 0.0f) det = Mat4Determinant(M);
  if (det == 0.0f) {
    out.SetIdentity();
    return;
  }
  // The three rows or columns left when the one with the same index is struck out.
  static const int kOthers[4][3] = {{2, 3, 4}, {1, 3, 4}, {1, 2, 4}, {1, 2, 3}};
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const int* rs = kOthers[row];
      const int* cs = kOthers[col];
      float cofactor = Mat4Minor3(M, rs[0], rs[1], rs[2], cs[0], cs[1], cs[2]);
      if ((row + col) % 2) cofactor = -cofactor;
      // For row 0, column 1 the sign is flipped and the value goes to element 4.
      r.m[col * 4 + row] = cofactor / det;  // adjugate: transposed cofactors
    }
  out = r;
}

float RandomFloat() { return static_cast<float>(kyrcore::Rand()) * (1.0f / 32767.0f); }

}  // namespace kyrmath
