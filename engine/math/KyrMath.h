#pragma once
// kyrmath: the engine's float math. Matrices are row-major and used with row vectors (v x M), with
// the translation in elements 12, 13, 14, as in Direct3D; projections and look-at are left-handed.
#include <cmath>

namespace kyrmath {

struct Vec2 {
  float x, y;
  Vec2() = default;
  Vec2(float x_, float y_) : x(x_), y(y_) {}
};

struct Vec3 {
  float x, y, z;
  Vec3() = default;  // left unset: arrays of vectors are filled afterwards
  Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3& operator+=(const Vec3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(const Vec3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const Vec3& o) const { return !(*this == o); }
  float Length() const;
  void Normalize();
};

inline Vec3 operator*(float s, const Vec3& v) { return {s * v.x, s * v.y, s * v.z}; }

struct Vec4 {
  float x, y, z, w;
  Vec4() = default;
  Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
};

inline float Vec3Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Vec3Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A unit-length vector's dot product is returned as is, without the root.
inline float Vec3Length(const Vec3& v) {
  float d = Vec3Dot(v, v);
  return d == 1.0f ? d : std::sqrt(d);
}
inline float Vec3::Length() const { return Vec3Length(*this); }
// Divides by the length; a zero vector is not guarded against.
inline void Vec3Normalize(Vec3& v) {
  float len = Vec3Length(v);
  if (len == 1.0f) return;
  v *= 1.0f / len;
}
inline void Vec3::Normalize() {
  if (x == 0.0f && y == 0.0f && z == 0.0f) return;
  Vec3Normalize(*this);
}

struct Mat4 {
  float m[16];
  Mat4() { SetIdentity(); }
  Mat4(const Mat4&) = default;
  Mat4& operator=(const Mat4&) = default;
  float& operator[](int i) { return m[i]; }
  float operator[](int i) const { return m[i]; }
  void SetIdentity() {
    for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
  }
  static Mat4 Identity() { return Mat4(); }
};

Mat4 operator*(const Mat4& a, const Mat4& b);  // a then b (row vectors)

void Vec3TransformCoord(Vec3& out, const Vec3& v, const Mat4& M);
void Vec3TransformNormal(Vec3& out, const Vec3& v, const Mat4& M);
void Mat4RotationZ(Mat4& M, float angle);
void Mat4RotationY(Mat4& M, float angle);
void Mat4Translation(Mat4& M, float x, float y, float z);
void Mat4Scaling(Mat4& M, float x, float y, float z);
void Mat4LookAtLH(Mat4& M, const Vec3& eye, const Vec3& at, const Vec3& up);
void Mat4OrthoLH(Mat4& M, float width, float height, float zNear, float zFar);
void Mat4PerspectiveFovLH(Mat4& M, float fovY, float aspect, float zNear, float zFar);
// Rows 1..4 and columns 1..4, as the determinant expansion names them.
float Mat4Minor3(const Mat4& M, int r1, int r2, int r3, int c1, int c2, int c3);
float Mat4Determinant(const Mat4& M);
// det 0 asks for the determinant to be computed; a singular matrix gives the identity.
void Mat4Inverse(Mat4& out, const Mat4& M, float det = 0.0f);

// Rectangle: width and height are always derived from the edges; the scales record the last Scale.
struct Rect2 {
  float left, top, right, bottom, width, height, scaleY, scaleX;
  Rect2() : Rect2(0, 0, 0, 0) {}
  Rect2(float l, float t, float r, float b)
      : left(l), top(t), right(r), bottom(b), width(r - l), height(b - t), scaleY(1), scaleX(1) {}
  Rect2(const Rect2& o)
      : left(o.left),
        top(o.top),
        right(o.right),
        bottom(o.bottom),
        width(o.right - o.left),
        height(o.bottom - o.top),
        scaleY(o.scaleY),
        scaleX(o.scaleX) {}
  Rect2& operator=(const Rect2& o) {
    left = o.left;
    top = o.top;
    right = o.right;
    bottom = o.bottom;
    scaleY = o.scaleY;
    scaleX = o.scaleX;
    width = right - left;
    height = bottom - top;
    return *this;
  }
  Rect2 Scale(float sx, float sy) const {
    Rect2 r(left * sx, top * sy, right * sx, bottom * sy);
    r.scaleX = sx;
    r.scaleY = sy;
    return r;
  }
  Rect2 Unscale() const { return Rect2(left / scaleX, top / scaleY, right / scaleX, bottom / scaleY); }
};

inline float FloatMax(float a, float b) { return a >= b ? a : b; }
inline bool IsPointInRect(const Rect2& r, float x, float y) {
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}
// Uses the engine generator (0..32767): a value from 0 to 1, both included.
float RandomFloat();

}  // namespace kyrmath
