#pragma once
// The flat outlines the placeholder art is made of. A shape lives in the unit square (-0.5..0.5 on both
// axes, y up); meshes scale it to the object's size, textures to their pixel size, so the drawn picture
// and the mesh edge match. "box" is the only solid: its faces are squares. The mouse pointers
// "cursor" (an arrow) and "hand" (a pointing hand) point up-left, their tips on the square's corner.
#include <string>
#include <vector>

namespace assetgen {

struct Point2 {
  double x = 0.0, y = 0.0;
};

// One piece of a shape made of pieces: a solid adds to what the pieces before it made, a hole cuts.
struct IconPiece {
  std::vector<Point2> outline;
  bool hole = false;
};

// A rectangle of an image in pixels, from its top-left corner.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// Where the label goes, in unit-square coordinates: the centre and the largest size it may take.
struct LabelBox {
  double cx = 0.0, cy = 0.0, width = 0.8, height = 0.5;
};

class CShape {
public:
  // False for a name that is not a known shape ("poly" is made by InitPolygon).
  bool Init(const std::string& name);
  // "poly": the simple outline through the corners given (unit square, either turning sense); false
  // for fewer than three corners or one outside the square.
  bool InitPolygon(std::vector<Point2> corners);
  static const char* KnownNames();

  bool IsBox() const { return mName == "box"; }
  bool IsRing() const { return mName == "ring"; }
  bool IsPaw() const { return mName == "paw"; }
  // Soft shapes (particle sprites) have no edge and no border: their pictures fade out from the
  // middle. "puff" is a round cloud of dust or smoke, "bubble" a foam bubble with its bright rim and
  // highlight, "wisp" an uneven curl of steam, "spark" a glint with a white core and four rays.
  // Their meshes are discs.
  bool IsSoft() const { return mName == "puff" || mName == "bubble" || mName == "wisp" || mName == "spark"; }
  // Shapes whose outline is a circle; their meshes are circles of as few corners as their size allows.
  bool IsRound() const;
  const std::string& Name() const { return mName; }
  const LabelBox& Label() const { return mLabel; }

  // Triangles of the flat shape (unit square), counter-clockwise, three points each; radius is the
  // part's largest half-size in world units, by which a round shape's corners are chosen.
  std::vector<Point2> Triangles(double radius) const;
  // Signed distance in pixels from each pixel centre of a width x height image (row 0 on top, row by
  // row) to the edge of the shape stretched over `box` of it; negative inside. Exact up to `reach`
  // pixels from the edge; pixels farther away only keep the sign (their magnitude is at least `reach`).
  std::vector<double> DistanceField(int width, int height, const PixelBox& box, double reach) const;
  // A soft shape at the unit-square point (x, y): its opacity 0..1 and how far its colour is
  // lightened towards white (0..1).
  void SoftSample(double x, double y, double& alpha, double& light) const;

private:
  static std::vector<double> OutlineField(const std::vector<Point2>& outline, int width, int height,
                                          const PixelBox& box, double reach);
  std::vector<double> PiecesField(int width, int height, const PixelBox& box, double reach) const;

  std::string mName;
  std::vector<Point2> mOutline;    // counter-clockwise; empty for the ring and the icons
  std::vector<IconPiece> mPieces;  // the icons' pieces, in the order they are laid
  LabelBox mLabel;
};

}  // namespace assetgen
