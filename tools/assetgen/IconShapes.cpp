#include "assetgen/IconShapes.h"

#include <cmath>
#include <initializer_list>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSteps = 40;

std::vector<Point2> Ellipse(double cx, double cy, double rx, double ry) {
  std::vector<Point2> points;
  for (int i = 0; i < kSteps; ++i) {
    double a = 2.0 * kPi * i / kSteps;
    points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return points;
}

std::vector<Point2> Box(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// An arc of the ellipse from angle a0 to a1 (degrees, counter-clockwise).
std::vector<Point2> Arc(double cx, double cy, double rx, double ry, double a0, double a1) {
  std::vector<Point2> points;
  for (int i = 0; i <= kSteps; ++i) {
    double a = (a0 + (a1 - a0) * i / kSteps) * kPi / 180.0;
    points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return points;
}

// A bar of the given width from a to b, its far end pointed.
std::vector<Point2> Blade(Point2 a, Point2 b, double width) {
  double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  double nx = -dy / length * width * 0.5, ny = dx / length * width * 0.5;
  Point2 shoulder{a.x + dx * 0.7, a.y + dy * 0.7};
  return {{a.x + nx, a.y + ny},
          {a.x - nx, a.y - ny},
          {shoulder.x - nx, shoulder.y - ny},
          b,
          {shoulder.x + nx, shoulder.y + ny}};
}

// A bar of the given width from a to b, square at both ends.
std::vector<Point2> Bar(Point2 a, Point2 b, double width) {
  double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  double nx = -dy / length * width * 0.5, ny = dx / length * width * 0.5;
  return {{a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {b.x + nx, b.y + ny}, {a.x + nx, a.y + ny}};
}

IconPiece Solid(std::vector<Point2> outline) { return {std::move(outline), false}; }
IconPiece Hole(std::vector<Point2> outline) { return {std::move(outline), true}; }

std::vector<IconPiece> Scissors() {
  return {Solid(Blade({-0.13, -0.2}, {0.2, 0.5}, 0.13)), Solid(Blade({0.13, -0.2}, {-0.2, 0.5}, 0.13)),
          Solid(Ellipse(-0.24, -0.32, 0.17, 0.16)),      Hole(Ellipse(-0.24, -0.32, 0.09, 0.08)),
          Solid(Ellipse(0.24, -0.32, 0.17, 0.16)),       Hole(Ellipse(0.24, -0.32, 0.09, 0.08)),
          Solid(Ellipse(0.0, 0.05, 0.05, 0.05))};
}

// A round bottom drawn up into a point: the tip and the circle's two tangent points.
std::vector<IconPiece> Drop() {
  std::vector<Point2> outline = {{0.0, 0.5}};
  std::vector<Point2> arc = Arc(0.0, -0.15, 0.33, 0.33, 150.0, 390.0);
  outline.insert(outline.end(), arc.begin(), arc.end());
  return {Solid(outline)};
}

std::vector<IconPiece> Comb() {
  std::vector<IconPiece> pieces = {Solid(Box(-0.46, 0.12, 0.46, 0.36))};
  for (int i = 0; i < 9; ++i) {
    double x = -0.42 + i * 0.1;
    pieces.push_back(Solid(Box(x, -0.36, x + 0.055, 0.14)));
  }
  return pieces;
}

std::vector<IconPiece> Bowl() {
  return {Solid(Arc(0.0, 0.2, 0.32, 0.18, 0.0, 180.0)), Solid(Arc(0.0, 0.06, 0.47, 0.4, 180.0, 360.0)),
          Solid(Box(-0.5, 0.02, 0.5, 0.12)), Solid(Box(-0.2, -0.42, 0.2, -0.3))};
}

std::vector<IconPiece> Cup() {
  return {Solid(Ellipse(0.3, 0.05, 0.17, 0.17)), Hole(Ellipse(0.3, 0.05, 0.09, 0.09)),
          Solid({{-0.38, 0.3}, {-0.28, -0.25}, {0.2, -0.25}, {0.3, 0.3}}),
          Solid(Ellipse(-0.04, -0.3, 0.44, 0.08)), Solid(Arc(-0.04, 0.28, 0.34, 0.07, 0.0, 180.0))};
}

std::vector<IconPiece> Bag() {
  return {Solid(Ellipse(0.0, 0.22, 0.2, 0.22)), Hole(Ellipse(0.0, 0.22, 0.12, 0.15)),
          Solid({{-0.38, 0.15}, {0.38, 0.15}, {0.44, -0.45}, {-0.44, -0.45}})};
}

std::vector<IconPiece> Dryer() {
  return {Solid(Ellipse(-0.12, 0.18, 0.26, 0.24)), Solid(Box(0.0, 0.08, 0.48, 0.28)),
          Solid({{-0.2, 0.0}, {0.0, 0.0}, {-0.02, -0.48}, {-0.2, -0.48}})};
}

std::vector<IconPiece> Brush() {
  std::vector<IconPiece> pieces = {Solid(Box(-0.1, 0.1, 0.1, 0.5)), Solid(Box(-0.42, -0.12, 0.42, 0.12))};
  for (int i = 0; i < 8; ++i) {
    double x = -0.4 + i * 0.105;
    pieces.push_back(Solid(Box(x, -0.45, x + 0.06, -0.08)));
  }
  return pieces;
}

std::vector<IconPiece> Bottle() {
  return {Solid(Box(-0.3, -0.46, 0.3, 0.12)), Solid(Arc(0.0, 0.12, 0.3, 0.14, 0.0, 180.0)),
          Solid(Box(-0.1, 0.2, 0.1, 0.38)), Solid(Box(-0.16, 0.36, 0.16, 0.48))};
}

std::vector<IconPiece> Check() {
  return {Solid({{-0.48, 0.05}, {-0.3, 0.22}, {-0.12, 0.02}, {0.32, 0.48}, {0.48, 0.3}, {-0.12, -0.38}})};
}

std::vector<IconPiece> Medal() {
  return {Solid({{-0.3, 0.5}, {-0.12, 0.5}, {0.05, 0.05}, {-0.12, 0.0}}),
          Solid({{0.12, 0.5}, {0.3, 0.5}, {0.12, 0.0}, {-0.05, 0.05}}), Solid(Ellipse(0.0, -0.16, 0.33, 0.33))};
}

// A thought cloud of round puffs, with two small bubbles trailing down to the thinker on the left.
std::vector<IconPiece> Cloud() {
  return {Solid(Ellipse(-0.2, 0.12, 0.26, 0.25)),   Solid(Ellipse(0.14, 0.16, 0.28, 0.27)),
          Solid(Ellipse(0.0, -0.06, 0.44, 0.22)),   Solid(Ellipse(-0.3, -0.02, 0.17, 0.17)),
          Solid(Ellipse(0.3, -0.02, 0.19, 0.19)),   Solid(Ellipse(-0.36, -0.35, 0.07, 0.06)),
          Solid(Ellipse(-0.45, -0.45, 0.045, 0.04))};
}

// Twelve thin rays from the centre, as around a medal.
std::vector<IconPiece> Rays() {
  std::vector<IconPiece> pieces;
  for (int i = 0; i < 12; ++i) {
    double a = 2.0 * kPi * i / 12.0, half = kPi / 22.0;
    pieces.push_back(Solid({{0.0, 0.0},
                            {0.5 * std::cos(a - half), 0.5 * std::sin(a - half)},
                            {0.5 * std::cos(a + half), 0.5 * std::sin(a + half)}}));
  }
  return pieces;
}

// A standing girl: head, ponytail, a wide skirt and raised arms.
std::vector<IconPiece> Person() {
  return {Solid(Ellipse(0.0, 0.33, 0.14, 0.15)), Solid(Ellipse(0.16, 0.36, 0.09, 0.06)),
          Solid({{-0.09, 0.18}, {0.09, 0.18}, {0.3, -0.5}, {-0.3, -0.5}}),
          Solid(Blade({-0.05, 0.12}, {-0.36, 0.34}, 0.08)), Solid(Blade({0.05, 0.12}, {0.36, 0.34}, 0.08))};
}

// A spanner lying from the bottom right up to its open jaw in the top-left corner.
std::vector<IconPiece> Wrench() {
  return {Solid(Bar({0.33, -0.33}, {-0.2, 0.2}, 0.2)), Solid(Ellipse(0.33, -0.33, 0.13, 0.13)),
          Solid(Ellipse(-0.23, 0.23, 0.27, 0.27)), Hole(Bar({-0.2, 0.2}, {-0.56, 0.56}, 0.19))};
}

// An open hand reaching to take hold: four fingers up, the thumb out to the left, the wrist below.
std::vector<IconPiece> Palm() {
  std::vector<IconPiece> pieces = {Solid(Ellipse(0.02, -0.12, 0.3, 0.28)),
                                   Solid(Bar({-0.16, -0.14}, {-0.43, 0.12}, 0.15)),
                                   Solid(Ellipse(-0.43, 0.12, 0.075, 0.075)), Solid(Box(-0.16, -0.5, 0.2, -0.3))};
  const double fingers[4][2] = {{-0.24, 0.28}, {-0.08, 0.41}, {0.08, 0.41}, {0.24, 0.32}};
  for (const auto& f : fingers) {
    pieces.push_back(Solid(Box(f[0] - 0.072, -0.05, f[0] + 0.072, f[1])));
    pieces.push_back(Solid(Ellipse(f[0], f[1], 0.072, 0.072)));
  }
  return pieces;
}

// A hand closed round something it holds: the knuckles on top, the thumb across the front.
std::vector<IconPiece> Fist() {
  std::vector<IconPiece> pieces = {Solid(Ellipse(0.0, -0.04, 0.38, 0.3)), Solid(Box(-0.17, -0.5, 0.19, -0.22))};
  for (int i = 0; i < 4; ++i) pieces.push_back(Solid(Ellipse(-0.27 + i * 0.18, 0.2, 0.11, 0.11)));
  for (int i = 0; i < 3; ++i) pieces.push_back(Hole(Box(-0.19 + i * 0.18, 0.08, -0.17 + i * 0.18, 0.28)));
  pieces.push_back(Hole(Bar({-0.3, -0.04}, {0.14, -0.04}, 0.03)));
  return pieces;
}

// A leaflet: a printed sheet with its top-right corner folded down and lines of text.
std::vector<IconPiece> Leaflet() {
  std::vector<IconPiece> pieces = {
      Solid({{-0.34, -0.46}, {0.34, -0.46}, {0.34, 0.24}, {0.12, 0.46}, {-0.34, 0.46}}),
      Hole({{0.12, 0.46}, {0.12, 0.24}, {0.34, 0.24}}), Hole(Box(-0.22, 0.18, 0.02, 0.3))};
  for (int i = 0; i < 4; ++i) pieces.push_back(Hole(Box(-0.22, -0.34 + i * 0.12, 0.22, -0.3 + i * 0.12)));
  return pieces;
}

// A coin: its raised rim, the groove inside it and the face.
std::vector<IconPiece> Coin() {
  return {Solid(Ellipse(0.0, 0.0, 0.48, 0.48)), Hole(Ellipse(0.0, 0.0, 0.38, 0.38)),
          Solid(Ellipse(0.0, 0.0, 0.33, 0.33))};
}

// The left half of the usual heart, cut down its middle.
std::vector<IconPiece> HalfHeart() {
  std::vector<Point2> outline;
  for (int i = kSteps / 2; i <= kSteps; ++i) {
    double t = 2.0 * kPi * i / kSteps;
    double s = std::sin(t);
    double y = 13.0 * std::cos(t) - 5.0 * std::cos(2 * t) - 2.0 * std::cos(3 * t) - std::cos(4 * t);
    outline.push_back({16.0 * s * s * s / 32.0, (y + 2.5) / 29.0});
  }
  return {Solid(outline)};
}

}  // namespace

std::vector<IconPiece> IconPieces(const std::string& name) {
  if (name == "scissors") return Scissors();
  if (name == "drop") return Drop();
  if (name == "comb") return Comb();
  if (name == "bowl") return Bowl();
  if (name == "cup") return Cup();
  if (name == "bag") return Bag();
  if (name == "dryer") return Dryer();
  if (name == "brush") return Brush();
  if (name == "bottle") return Bottle();
  if (name == "check") return Check();
  if (name == "medal") return Medal();
  if (name == "halfheart") return HalfHeart();
  if (name == "cloud") return Cloud();
  if (name == "rays") return Rays();
  if (name == "person") return Person();
  if (name == "wrench") return Wrench();
  if (name == "palm") return Palm();
  if (name == "fist") return Fist();
  if (name == "leaflet") return Leaflet();
  if (name == "coin") return Coin();
  return {};
}

LabelBox IconLabel(const std::string& name) {
  if (name == "medal") return {0.0, -0.16, 0.36, 0.3};
  if (name == "person") return {0.0, -0.3, 0.5, 0.2};
  if (name == "cloud") return {0.0, 0.04, 0.6, 0.3};
  return {0.0, 0.0, 0.6, 0.4};
}

const char* IconShapeNames() {
  return "scissors, drop, comb, bowl, cup, bag, dryer, brush, bottle, check, medal, halfheart, cloud, rays, "
         "person, wrench, palm, fist, leaflet, coin";
}

}  // namespace assetgen
