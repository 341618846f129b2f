#include "assetgen/Shape.h"

#include "assetgen/IconShapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRingInner = 0.3;  // inner radius of the ring (the outer one is 0.5)
constexpr int kRoundSteps = 48;
// A round part's mesh has as few corners as keep its straight edges within 0.35 of a pixel of the
// circle where parts are drawn largest (about 120 pixels a unit, the title screen full screen), and at
// most the corners its picture is painted from. The many small round parts of a full salon then
// cost the software rasteriser far fewer triangles.
constexpr double kLargestPixelsPerUnit = 120.0;
constexpr double kRoundMeshStray = 0.35;  // pixels
constexpr int kFewestRoundCorners = 12;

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

// An outline drawn with y down from the top-left corner of the unit square (u, v in 0..1).
std::vector<Point2> FromTopLeft(std::initializer_list<Point2> points) {
  std::vector<Point2> outline;
  for (const Point2& p : points) outline.push_back({p.x - 0.5, 0.5 - p.y});
  return outline;
}

// The usual mouse arrow: its tip in the corner, a tail below the right wing.
std::vector<Point2> Cursor() {
  return FromTopLeft(
      {{0.0, 0.0}, {0.0, 0.86}, {0.33, 0.69}, {0.57, 1.0}, {0.78, 0.94}, {0.54, 0.63}, {1.0, 0.63}});
}

// A hand whose stretched index finger points into the corner; the other fingers folded, the thumb out.
std::vector<Point2> Hand() {
  return FromTopLeft({{0.0, 0.0},   {0.17, 0.0},  {0.52, 0.35}, {0.62, 0.30}, {0.72, 0.33}, {0.78, 0.40},
                      {0.86, 0.42}, {0.92, 0.50}, {0.97, 0.58}, {1.0, 0.68},  {1.0, 0.82},  {0.95, 0.93},
                      {0.85, 1.0},  {0.62, 1.0},  {0.48, 0.93}, {0.34, 0.86}, {0.22, 0.74}, {0.22, 0.64},
                      {0.30, 0.60}, {0.40, 0.64}, {0.35, 0.52}, {0.0, 0.17}});
}

// A paw print: the pad and four toes, as circles (centre x, y and radius, in the unit square).
struct Blob {
  double x, y, r;
};
const Blob kPaw[] = {
    {0.0, -0.17, 0.24}, {-0.31, 0.1, 0.11}, {-0.11, 0.29, 0.115}, {0.11, 0.29, 0.115}, {0.31, 0.1, 0.11}};

// A ribbon bow: two wings meeting at a knot.
std::vector<Point2> Bow() {
  return {{-0.5, 0.38}, {-0.14, 0.12}, {-0.08, 0.16}, {0.08, 0.16},   {0.14, 0.12},   {0.5, 0.38},
          {0.5, -0.38}, {0.14, -0.12}, {0.08, -0.16}, {-0.08, -0.16}, {-0.14, -0.12}, {-0.5, -0.38}};
}

// A small round spot: a disc with few corners, for the many little discs of a flat figure (limbs,
// eyes, buttons), whose outline no one sees at their size.
std::vector<Point2> Dot() { return Regular(12, 0.5, 0.0); }

double Gauss(double dx, double dy, double sigma) {
  return std::exp(-(dx * dx + dy * dy) / (2.0 * sigma * sigma));
}

// The shapes whose outline is a circle.
bool IsRoundName(const std::string& name) {
  return name == "disc" || name == "paw" || name == "puff" || name == "bubble" || name == "wisp" ||
         name == "spark";
}

std::vector<Point2> Outline(const std::string& name) {
  if (name == "quad" || name == "box") return {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
  if (IsRoundName(name)) return Regular(kRoundSteps, 0.5, 0.0);
  if (name == "bow") return Bow();
  if (name == "dot") return Dot();
  if (name == "triangle") return {{0.0, 0.5}, {-0.5, -0.5}, {0.5, -0.5}};
  if (name == "diamond") return {{0.0, 0.5}, {-0.5, 0.0}, {0.0, -0.5}, {0.5, 0.0}};
  if (name == "hexagon") return Regular(6, 0.5, 0.0);
  if (name == "star") return Star();
  if (name == "heart") return Heart();
  if (name == "arrow") {
    return {{0.0, 0.5}, {-0.5, 0.0}, {-0.2, 0.0}, {-0.2, -0.5}, {0.2, -0.5}, {0.2, 0.0}, {0.5, 0.0}};
  }
  if (name == "cursor") return Cursor();
  if (name == "hand") return Hand();
  if (name == "cross") {
    const double a = 0.18;
    return {{-a, 0.5}, {-a, a}, {-0.5, a}, {-0.5, -a}, {-a, -a}, {-a, -0.5},
            {a, -0.5}, {a, -a}, {0.5, -a}, {0.5, a},   {a, a},   {a, 0.5}};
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
  if (name == "cursor") return {-0.2, 0.02, 0.3, 0.2};
  if (name == "hand") return {0.24, -0.2, 0.36, 0.24};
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

// The corners of a round part's mesh for its largest half-size in world units.
int RoundMeshCorners(double radius) {
  // An edge's middle lies radius (1 - cos(pi / corners)) inside the circle; four at a time, so that
  // the mesh stays symmetric across both axes.
  const double stray = kRoundMeshStray / std::max(radius * kLargestPixelsPerUnit, kRoundMeshStray);
  const int corners = static_cast<int>(std::ceil(kPi / std::acos(1.0 - stray) / 4.0)) * 4;
  return std::clamp(corners, kFewestRoundCorners, kRoundSteps);
}

std::vector<Point2> RingTriangles(int corners) {
  std::vector<Point2> outer = Regular(corners, 0.5, 0.0);
  std::vector<Point2> inner = Regular(corners, kRingInner, 0.0);
  std::vector<Point2> triangles;
  for (int i = 0; i < corners; ++i) {
    int j = (i + 1) % corners;
    triangles.insert(triangles.end(), {inner[i], outer[i], outer[j], inner[i], outer[j], inner[j]});
  }
  return triangles;
}

double SegmentDistanceSquared(const Point2& a, const Point2& b, const Point2& p) {
  Point2 e{b.x - a.x, b.y - a.y};
  Point2 w{p.x - a.x, p.y - a.y};
  double length = e.x * e.x + e.y * e.y;
  double t = length > 0.0 ? std::clamp((w.x * e.x + w.y * e.y) / length, 0.0, 1.0) : 0.0;
  double dx = w.x - e.x * t, dy = w.y - e.y * t;
  return dx * dx + dy * dy;
}

// Unsigned distances near each edge: every edge only visits the pixels within `reach` of its box.
void NearEdgeDistances(const std::vector<Point2>& poly, int width, int height, double reach,
                       std::vector<double>& field) {
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point2& a = poly[j];
    const Point2& b = poly[i];
    int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
    int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
    int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        double& d = field[static_cast<size_t>(y) * width + x];
        d = std::min(d, std::sqrt(SegmentDistanceSquared(a, b, {x + 0.5, y + 0.5})));
      }
    }
  }
}

// Inside pixels get a negative sign, by the even-odd crossings of each pixel row.
void SignByScanlines(const std::vector<Point2>& poly, int width, int height, std::vector<double>& field) {
  std::vector<double> crossings;
  for (int y = 0; y < height; ++y) {
    double cy = y + 0.5;
    crossings.clear();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
      const Point2& a = poly[j];
      const Point2& b = poly[i];
      if ((a.y > cy) != (b.y > cy)) crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      int first = std::max(0, static_cast<int>(std::ceil(crossings[k] - 0.5)));
      int last = std::min(width - 1, static_cast<int>(std::floor(crossings[k + 1] - 0.5)));
      for (int x = first; x <= last; ++x) field[static_cast<size_t>(y) * width + x] *= -1.0;
    }
  }
}

}  // namespace

bool CShape::IsRound() const { return IsRoundName(mName); }

bool CShape::Init(const std::string& name) {
  std::vector<Point2> outline = Outline(name);
  std::vector<IconPiece> pieces = outline.empty() ? IconPieces(name) : std::vector<IconPiece>();
  if (outline.empty() && pieces.empty() && name != "ring") return false;
  if (!outline.empty() && SignedArea(outline) < 0.0) std::reverse(outline.begin(), outline.end());
  for (IconPiece& piece : pieces)
    if (SignedArea(piece.outline) < 0.0) std::reverse(piece.outline.begin(), piece.outline.end());
  mName = name;
  mOutline = outline;
  mPieces = pieces;
  mLabel = pieces.empty() ? LabelFor(name) : IconLabel(name);
  return true;
}

bool CShape::InitPolygon(std::vector<Point2> corners) {
  if (corners.size() < 3) return false;
  for (const Point2& p : corners)
    if (std::fabs(p.x) > 0.5 || std::fabs(p.y) > 0.5) return false;
  if (SignedArea(corners) < 0.0) std::reverse(corners.begin(), corners.end());
  mName = "poly";
  mOutline = std::move(corners);
  mPieces.clear();
  mLabel = LabelFor(mName);
  return true;
}

const char* CShape::KnownNames() {
  static const std::string names =
      std::string(
          "quad, box, disc, dot, ring, triangle, diamond, hexagon, star, heart, arrow, cross, cursor, hand, bow, "
          "paw, puff, bubble, wisp, spark, poly, ") +
      IconShapeNames();
  return names.c_str();
}

std::vector<Point2> CShape::Triangles(double radius) const {
  if (IsRing()) return RingTriangles(RoundMeshCorners(radius));
  if (IsRound()) return Triangulate(Regular(RoundMeshCorners(radius), 0.5, 0.0));
  if (mPieces.empty()) return Triangulate(mOutline);
  // A mesh cut to an icon covers its solid pieces; its holes show through the texture's alpha.
  std::vector<Point2> triangles;
  for (const IconPiece& piece : mPieces) {
    if (piece.hole) continue;
    std::vector<Point2> more = Triangulate(piece.outline);
    triangles.insert(triangles.end(), more.begin(), more.end());
  }
  return triangles;
}

std::vector<double> CShape::DistanceField(int width, int height, const PixelBox& box, double reach) const {
  std::vector<double> field(static_cast<size_t>(width) * height, reach + 1.0);
  if (IsRing()) {
    // The band is measured on the box's shorter axis (exact for square boxes).
    const double shortSide = std::min(box.width, box.height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        double nx = (x - box.x + 0.5) / box.width - 0.5, ny = (y - box.y + 0.5) / box.height - 0.5;
        double radius = std::sqrt(nx * nx + ny * ny);
        field[static_cast<size_t>(y) * width + x] =
            (std::fabs(radius - (0.5 + kRingInner) * 0.5) - (0.5 - kRingInner) * 0.5) * shortSide;
      }
    }
    return field;
  }
  if (IsPaw()) {
    // Measured on the box's shorter axis, like the ring.
    const double shortSide = std::min(box.width, box.height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        double nx = (x - box.x + 0.5) / box.width - 0.5, ny = 0.5 - (y - box.y + 0.5) / box.height;
        double d = 1.0;
        for (const Blob& b : kPaw) d = std::min(d, std::hypot(nx - b.x, ny - b.y) - b.r);
        field[static_cast<size_t>(y) * width + x] = d * shortSide;
      }
    }
    return field;
  }
  if (!mPieces.empty()) return PiecesField(width, height, box, reach);
  return OutlineField(mOutline, width, height, box, reach);
}

std::vector<double> CShape::OutlineField(const std::vector<Point2>& outline, int width, int height,
                                         const PixelBox& box, double reach) {
  std::vector<double> field(static_cast<size_t>(width) * height, reach + 1.0);
  std::vector<Point2> scaled;
  for (const Point2& p : outline) {
    scaled.push_back({box.x + (p.x + 0.5) * box.width, box.y + (0.5 - p.y) * box.height});
  }
  NearEdgeDistances(scaled, width, height, reach, field);
  SignByScanlines(scaled, width, height, field);
  return field;
}

// Solids join as the nearer of two edges, holes cut as the farther of the edge and the hole's inside.
std::vector<double> CShape::PiecesField(int width, int height, const PixelBox& box, double reach) const {
  std::vector<double> field(static_cast<size_t>(width) * height, reach + 1.0);
  for (const IconPiece& piece : mPieces) {
    std::vector<double> own = OutlineField(piece.outline, width, height, box, reach);
    for (size_t i = 0; i < field.size(); ++i)
      field[i] = piece.hole ? std::max(field[i], -own[i]) : std::min(field[i], own[i]);
  }
  return field;
}

void CShape::SoftSample(double x, double y, double& alpha, double& light) const {
  const double r = std::hypot(x, y) / 0.5;  // 1 at the edge of the unit square's circle
  const double inside = std::clamp((1.0 - r) / 0.08, 0.0, 1.0);
  alpha = 0.0;
  light = 0.0;
  if (mName == "puff") {
    const double fall = std::max(0.0, 1.0 - r * r);
    alpha = fall * fall;
    light = 0.3 * fall;
  } else if (mName == "bubble") {
    const double rim = std::exp(-std::pow((r - 0.84) / 0.1, 2.0));
    const double shine = Gauss(x + 0.17, y - 0.17, 0.05);
    alpha = inside * std::min(1.0, 0.28 + 0.62 * rim + shine);
    light = std::min(1.0, 0.5 * rim + shine);
  } else if (mName == "wisp") {
    // Three lobes drawn out into a rising curl, fading at the edge.
    const double lobes = Gauss(x + 0.14, y + 0.12, 0.14) + 0.9 * Gauss(x - 0.1, y - 0.02, 0.13) +
                         0.7 * Gauss(x + 0.04, y - 0.22, 0.1);
    alpha = std::clamp(lobes * 0.8, 0.0, 0.85) * inside;
    light = 0.2 * std::clamp(lobes - 0.6, 0.0, 1.0);
  } else if (mName == "spark") {
    const double core = Gauss(x, y, 0.06);
    const double glow = Gauss(x, y, 0.17);
    const double rays = std::exp(-std::fabs(x) / 0.025 - std::fabs(y) / 0.3) +
                        std::exp(-std::fabs(y) / 0.025 - std::fabs(x) / 0.3);
    alpha = std::clamp(core + 0.5 * glow + 0.8 * rays, 0.0, 1.0) * inside;
    light = std::clamp(core * 1.2 + 0.3 * rays, 0.0, 1.0);
  }
}

}  // namespace assetgen
