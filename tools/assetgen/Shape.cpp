#include "assetgen/Shape.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRingInner = 0.3;  // inner radius of the ring (the outer one is 0.5)
constexpr int kRoundSteps = 48;

std::vector<Point2> Regular(int corners, double radius, double startAngle) {
  std::vector<Point2> points;
  for (int i = 0; i < corners; ++i) {
    double angle = startAngle + 2.0 * kPi * i / corners;
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

std::vector<Point2> Star() {
  std::vector<Point2> points;
  for (int i = 0; i < 10; ++i) {
    double radius = (i % 2 == 0) ? 0.5 : 0.2;
    double angle = kPi / 2.0 + kPi * i / 5.0;
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

std::vector<Point2> Heart() {
  std::vector<Point2> points;
  for (int i = 0; i < kRoundSteps; ++i) {
    double t = 2.0 * kPi * i / kRoundSteps;
    double s = std::sin(t);
    double x = 16.0 * s * s * s;
    double y = 13.0 * std::cos(t) - 5.0 * std::cos(2 * t) - 2.0 * std::cos(3 * t) - std::cos(4 * t);
    // The curve spans x -16..16 and y -17..12; map it onto the unit square.
    points.push_back({x / 32.0, (y + 2.5) / 29.0});
  }
  return points;
}

std::vector<Point2> Outline(const std::string& name) {
  if (name == "quad" || name == "box") return {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
  if (name == "disc") return Regular(kRoundSteps, 0.5, 0.0);
  if (name == "triangle") return {{0.0, 0.5}, {-0.5, -0.5}, {0.5, -0.5}};
  if (name == "diamond") return {{0.0, 0.5}, {-0.5, 0.0}, {0.0, -0.5}, {0.5, 0.0}};
  if (name == "hexagon") return Regular(6, 0.5, 0.0);
  if (name == "star") return Star();
  if (name == "heart") return Heart();
  if (name == "arrow") {
    return {{0.0, 0.5}, {-0.5, 0.0}, {-0.2, 0.0}, {-0.2, -0.5}, {0.2, -0.5}, {0.2, 0.0}, {0.5, 0.0}};
  }
  if (name == "cross") {
    const double a = 0.18;
    return {{-a, 0.5},  {-a, a},   {-0.5, a},  {-0.5, -a}, {-a, -a}, {-a, -0.5},
            {a, -0.5},  {a, -a},   {0.5, -a},  {0.5, a},   {a, a},   {a, 0.5}};
  }
  return {};
}

LabelBox LabelFor(const std::string& name) {
  if (name == "disc") return {0.0, 0.0, 0.7, 0.4};
  if (name == "ring") return {0.0, 0.0, 0.9, 0.3};
  if (name == "triangle") return {0.0, -0.2, 0.5, 0.3};
  if (name == "diamond") return {0.0, 0.0, 0.5, 0.3};
  if (name == "hexagon") return {0.0, 0.0, 0.7, 0.4};
  if (name == "star") return {0.0, -0.02, 0.36, 0.22};
  if (name == "heart") return {0.0, 0.08, 0.6, 0.3};
  if (name == "arrow") return {0.0, 0.12, 0.5, 0.2};
  if (name == "cross") return {0.0, 0.0, 0.9, 0.3};
  return {0.0, 0.0, 0.84, 0.5};
}

double Cross(const Point2& o, const Point2& a, const Point2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double SignedArea(const std::vector<Point2>& points) {
  double area = 0.0;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    area += points[j].x * points[i].y - points[i].x * points[j].y;
  }
  return area * 0.5;
}

bool InTriangle(const Point2& p, const Point2& a, const Point2& b, const Point2& c) {
  return Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 && Cross(c, a, p) >= 0.0;
}

bool IsEar(const std::vector<Point2>& poly, const std::vector<size_t>& ring, size_t i) {
  size_t n = ring.size();
  const Point2& a = poly[ring[(i + n - 1) % n]];
  const Point2& b = poly[ring[i]];
  const Point2& c = poly[ring[(i + 1) % n]];
  if (Cross(a, b, c) <= 1e-12) return false;
  for (size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    if (InTriangle(poly[ring[k]], a, b, c)) return false;
  }
  return true;
}

// Ear clipping: enough for the simple outlines here (a few dozen corners, no holes).
std::vector<Point2> Triangulate(const std::vector<Point2>& poly) {
  std::vector<size_t> ring(poly.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
  std::vector<Point2> triangles;
  while (ring.size() > 3) {
    size_t n = ring.size();
    size_t ear = n;
    for (size_t i = 0; i < n && ear == n; ++i) {
      if (IsEar(poly, ring, i)) ear = i;
    }
    if (ear == n) break;  // only left for degenerate outlines; what is left is dropped
    triangles.push_back(poly[ring[(ear + n - 1) % n]]);
    triangles.push_back(poly[ring[ear]]);
    triangles.push_back(poly[ring[(ear + 1) % n]]);
    ring.erase(ring.begin() + static_cast<long>(ear));
  }
  if (ring.size() == 3) {
    for (size_t k : ring) triangles.push_back(poly[k]);
  }
  return triangles;
}

std::vector<Point2> RingTriangles() {
  std::vector<Point2> outer = Regular(kRoundSteps, 0.5, 0.0);
  std::vector<Point2> inner = Regular(kRoundSteps, kRingInner, 0.0);
  std::vector<Point2> triangles;
  for (int i = 0; i < kRoundSteps; ++i) {
    int j = (i + 1) % kRoundSteps;
    triangles.insert(triangles.end(), {inner[i], outer[i], outer[j], inner[i], outer[j], inner[j]});
  }
  return triangles;
}

// Exact signed distance to a closed polygon (crossing count for the sign).
double PolygonDistance(const std::vector<Point2>& poly, Point2 p) {
  double best = 1e30;
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    Point2 e{poly[j].x - poly[i].x, poly[j].y - poly[i].y};
    Point2 w{p.x - poly[i].x, p.y - poly[i].y};
    double t = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.0, 1.0);
    double dx = w.x - e.x * t, dy = w.y - e.y * t;
    best = std::min(best, dx * dx + dy * dy);
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x) {
      inside = !inside;
    }
  }
  return inside ? -std::sqrt(best) : std::sqrt(best);
}

}  // namespace

bool CShape::Init(const std::string& name) {
  std::vector<Point2> outline = Outline(name);
  if (outline.empty() && name != "ring") return false;
  if (!outline.empty() && SignedArea(outline) < 0.0) std::reverse(outline.begin(), outline.end());
  mName = name;
  mOutline = outline;
  mLabel = LabelFor(name);
  return true;
}

const char* CShape::KnownNames() {
  return "quad, box, disc, ring, triangle, diamond, hexagon, star, heart, arrow, cross";
}

std::vector<Point2> CShape::Triangles() const {
  return IsRing() ? RingTriangles() : Triangulate(mOutline);
}

std::vector<double> CShape::DistanceField(int width, int height) const {
  std::vector<double> field(static_cast<size_t>(width) * height);
  std::vector<Point2> scaled;
  for (const Point2& p : mOutline) scaled.push_back({(p.x + 0.5) * width, (0.5 - p.y) * height});
  // The ring's band is measured on the shorter image axis (exact for square images).
  const double shortSide = std::min(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Point2 p{x + 0.5, y + 0.5};
      double d;
      if (IsRing()) {
        double nx = p.x / width - 0.5, ny = p.y / height - 0.5;
        double radius = std::sqrt(nx * nx + ny * ny);
        d = (std::fabs(radius - (0.5 + kRingInner) * 0.5) - (0.5 - kRingInner) * 0.5) * shortSide;
      } else {
        d = PolygonDistance(scaled, p);
      }
      field[static_cast<size_t>(y) * width + x] = d;
    }
  }
  return field;
}

}  // namespace assetgen
