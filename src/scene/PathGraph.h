#pragma once
// The heroine's walking routes across the salon floor. The level gives the walkable area, the serving
// points of the stations and props (the waypoints) and the rectangles that block walking; Build then
// finds, once per level, a route of turning points for every pair of waypoints, so that play only looks
// routes up. The edges of the area and of the rectangles cut the floor into a grid of cells; a route runs
// in axis-parallel legs, around obstacles through free cell centres, the shortest one found winning.
#include "math/KyrMath.h"

#include <map>
#include <utility>
#include <vector>

class CPathGraph {
public:
  static constexpr int kMaxPoints = 30;

  // A grid cell: i along X, k along Z.
  struct SCell {
    int i = 0;
    int k = 0;
  };

  CPathGraph();

  void Release();
  // The walkable area; its edges become the outer cuts. Called once after Release.
  void SetBounds(const kyrmath::Rect2* bounds);
  // False (reported) past the 30th point. A point's index is its place in the order of adding.
  bool AddPoint(const kyrmath::Vec2* p);
  // False when the rectangle covers a waypoint (reported, edges included) or has no edge strictly
  // inside the area (silently: it cannot block anything the grid can tell apart).
  bool AddExclude(const kyrmath::Rect2* r);
  // Finds every route; a pair that cannot be joined is reported and keeps an empty route.
  void Build();
  // The route between two waypoints, or null. *reversed is set when the stored route runs from `to`
  // to `from`, so that the caller walks it from its last point to its first.
  const std::vector<kyrmath::Vec2>* GetPath(int from, int to, bool* reversed) const;

  // The search steps of Build. A scan walks one column (ScanRow) or row (ScanColumn) of cells from the
  // start index toward the end index and gives the end index when every cell before it is free, else the
  // first blocked index (or the first index off the grid).
  bool FindPath(const kyrmath::Vec2& p0, const SCell& c0, const kyrmath::Vec2& p1, const SCell& c1,
                std::vector<kyrmath::Vec2>& route, float& length, float& best);
  int ScanRow(int i, int k0, int k1) const;
  int ScanColumn(int k, int i0, int i1) const;

  // Cells off the grid count as blocked.
  bool IsBlocked(int i, int k) const;
  int GetCountX() const { return nX; }
  int GetCountZ() const { return nZ; }
  int GetPointCount() const { return nPointCount; }
  // The waypoint with this index (0 .. GetPointCount() - 1).
  const kyrmath::Vec2& GetPoint(int index) const { return vPoints[static_cast<size_t>(index)]; }
  const SCell& GetPointCell(int index) const { return vPointCells[static_cast<size_t>(index)]; }

private:
  // One detour of the search: which scan ran into the obstacle and how to go round it.
  struct SDetour;
  bool TryDetour(const SDetour& detour, int stop, const kyrmath::Vec2& p0, const SCell& c0,
                 const kyrmath::Vec2& p1, const SCell& c1, float length, float& best,
                 std::vector<kyrmath::Vec2>& bestRoute);
  bool Slide(bool alongX, int obstacle, int kept, int from, int dir, SCell* gap) const;
  bool TryCorner(const kyrmath::Vec2& corner, float d, std::vector<kyrmath::Vec2>& route, float& length,
                 float& best) const;
  SCell CellOf(const kyrmath::Vec2& p) const;
  std::vector<kyrmath::Vec2>& Route(int from, int to);

  std::vector<kyrmath::Rect2> vExclude;
  kyrmath::Rect2 rBounds;
  std::vector<kyrmath::Vec2> vPoints;
  std::vector<std::vector<kyrmath::Vec2>> vRoutes;  // kMaxPoints x kMaxPoints, filled for from < to
  std::vector<SCell> vPointCells;
  std::vector<float> vCutX;  // after Build, the first nX entries are the centres of the cell columns
  std::vector<float> vCutZ;
  std::vector<bool> vBlocked;  // bit i * nZ + k for cell (i, k)
  int nX = 0;
  int nZ = 0;
  int nPointCount = 0;
  // The shortest running length with which the search of the current pair has entered each (start,
  // target) pair of points. Entering it again no shorter cannot find anything better, so a pair that
  // cannot be joined ends once every such state is spent instead of circling until the length limit.
  std::map<std::pair<std::pair<float, float>, std::pair<float, float>>, float> mEntered;
};
