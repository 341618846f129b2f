#include "scene/PathGraph.h"

#include "core/Log.h"

#include <algorithm>
#include <cmath>

using kyrmath::Rect2;
using kyrmath::Vec2;

namespace {

constexpr const char* kSource = "Source\\pathgraph";
constexpr float kNoRoute = 10000.0f;

float Manhattan(const Vec2& a, const Vec2& b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y); }

void SortUnique(std::vector<float>& cuts) {
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
}

// The index of the last cut at or before v; -1 before the first.
int LastCutAtOrBefore(const std::vector<float>& cuts, float v) {
  return static_cast<int>(std::upper_bound(cuts.begin(), cuts.end(), v) - cuts.begin()) - 1;
}

// The first index below `limit` whose cut is at or after v (limit when there is none).
int FirstCutFrom(const std::vector<float>& cuts, float v, int limit) {
  int i = 0;
  while (i < limit && cuts[static_cast<size_t>(i)] < v) ++i;
  return i;
}

void CutsToCentres(std::vector<float>& cuts, int count) {
  for (size_t i = 0; i < static_cast<size_t>(count); ++i) cuts[i] = (cuts[i] + cuts[i + 1]) * 0.5f;
}

bool InRange(int v, int n) { return v >= 0 && v < n; }

}  // namespace

// Detours round the obstacle that one of the four scans of FindPath ran into. The gap is looked for
// in the row or column beside the obstacle, on the side the scan came from; from the gap the search
// goes on either toward the target or, when the obstacle was met coming from the target, back to the
// start (that part of the route is then turned round).
struct CPathGraph::SDetour {
  enum EScan { A_ROW, A_COLUMN, B_ROW, B_COLUMN };
  EScan scan;
  int slideDir;  // +1 up the slide axis, -1 down
};

CPathGraph::CPathGraph() : vRoutes(kMaxPoints * kMaxPoints) {
  vExclude.reserve(5);
  vPoints.reserve(kMaxPoints);
  vPointCells.reserve(kMaxPoints);
  vCutX.reserve(12);
  vCutZ.reserve(12);
}

void CPathGraph::Release() {
  vPoints.clear();
  vExclude.clear();
  vPointCells.clear();
  vCutX.clear();
  vCutZ.clear();
  for (auto& route : vRoutes) route.clear();
  nX = nZ = nPointCount = 0;
}

void CPathGraph::SetBounds(const Rect2* bounds) {
  rBounds = *bounds;
  vCutX.push_back(rBounds.left);
  vCutX.push_back(rBounds.right);
  vCutZ.push_back(rBounds.top);
  vCutZ.push_back(rBounds.bottom);
}

bool CPathGraph::AddPoint(const Vec2* p) {
  if (nPointCount >= kMaxPoints) {
    kyrcore::Report(kSource, __LINE__, "Can't add point to path, max count reached");
    return false;
  }
  vPoints.push_back(*p);
  ++nPointCount;
  return true;
}

bool CPathGraph::AddExclude(const Rect2* r) {
  for (const Vec2& p : vPoints) {
    if (kyrmath::IsPointInRect(*r, p.x, p.y)) {
      kyrcore::Report(kSource, __LINE__, "Can't add exclude, it contains path point");
      return false;
    }
  }
  bool cut = false;
  for (float edge : {r->left, r->right}) {
    if (rBounds.left < edge && edge < rBounds.right) {
      vCutX.push_back(edge);
      cut = true;
    }
  }
  for (float edge : {r->top, r->bottom}) {
    if (rBounds.top < edge && edge < rBounds.bottom) {
      vCutZ.push_back(edge);
      cut = true;
    }
  }
  if (!cut) return false;
  vExclude.push_back(*r);
  return true;
}

bool CPathGraph::IsBlocked(int i, int k) const {
  if (!InRange(i, nX) || !InRange(k, nZ)) return true;
  return vBlocked[static_cast<size_t>(i * nZ + k)];
}

CPathGraph::SCell CPathGraph::CellOf(const Vec2& p) const {
  SCell c{LastCutAtOrBefore(vCutX, p.x), LastCutAtOrBefore(vCutZ, p.y)};
  // A point on a cut line belongs to the cell below the line when that one is free. A point on the far
  // edge of the area lies past the last cell along that axis; the cell it is moved into is judged in the
  // last row or column, so that the far corner comes into the last cell too.
  const int rowK = std::min(c.k, nZ - 1);
  if (c.i > 0 && c.k >= 0 && p.x == vCutX[static_cast<size_t>(c.i)] && !IsBlocked(c.i - 1, rowK)) --c.i;
  const int columnI = std::min(c.i, nX - 1);
  if (c.i >= 0 && c.k >= 1 && p.y == vCutZ[static_cast<size_t>(c.k)] && !IsBlocked(columnI, c.k - 1)) --c.k;
  return c;
}

void CPathGraph::Build() {
  SortUnique(vCutX);
  SortUnique(vCutZ);
  nX = std::max(0, static_cast<int>(vCutX.size()) - 1);
  nZ = std::max(0, static_cast<int>(vCutZ.size()) - 1);
  vBlocked.assign(static_cast<size_t>(nX * nZ), false);
  for (const Rect2& r : vExclude) {
    for (int i = FirstCutFrom(vCutX, r.left, nX); i < nX && vCutX[static_cast<size_t>(i)] < r.right; ++i)
      for (int k = FirstCutFrom(vCutZ, r.top, nZ); k < nZ && vCutZ[static_cast<size_t>(k)] < r.bottom; ++k)
        vBlocked[static_cast<size_t>(i * nZ + k)] = true;
  }
  vPointCells.clear();
  for (const Vec2& p : vPoints) vPointCells.push_back(CellOf(p));
  CutsToCentres(vCutX, nX);
  CutsToCentres(vCutZ, nZ);

  for (int from = 0; from < nPointCount; ++from) {
    for (int to = from + 1; to < nPointCount; ++to) {
      float length = 0.0f, best = kNoRoute;
      mEntered.clear();
      const auto a = static_cast<size_t>(from), b = static_cast<size_t>(to);
      if (!FindPath(vPoints[a], vPointCells[a], vPoints[b], vPointCells[b], Route(from, to), length, best))
        kyrcore::Report(kSource, __LINE__, "Can't join some points of path");
    }
  }
  mEntered.clear();
}

std::vector<Vec2>& CPathGraph::Route(int from, int to) {
  return vRoutes[static_cast<size_t>(from * kMaxPoints + to)];
}

const std::vector<Vec2>* CPathGraph::GetPath(int from, int to, bool* reversed) const {
  if (from == to || !InRange(from, nPointCount) || !InRange(to, nPointCount)) return nullptr;
  const bool back = from > to;
  const auto& route = vRoutes[static_cast<size_t>(back ? to * kMaxPoints + from : from * kMaxPoints + to)];
  if (route.empty()) return nullptr;
  *reversed = back;
  return &route;
}

int CPathGraph::ScanRow(int i, int k0, int k1) const {
  const int step = k0 < k1 ? 1 : -1;
  for (int k = k0; k != k1; k += step)
    if (!InRange(k, nZ) || IsBlocked(i, k)) return k;
  return k1;
}

int CPathGraph::ScanColumn(int k, int i0, int i1) const {
  const int step = i0 < i1 ? 1 : -1;
  for (int i = i0; i != i1; i += step)
    if (!InRange(i, nX) || IsBlocked(i, k)) return i;
  return i1;
}

bool CPathGraph::TryCorner(const Vec2& corner, float d, std::vector<Vec2>& route, float& length,
                           float& best) const {
  if (length + d >= best) return false;
  length = best = length + d;
  route.push_back(corner);
  return true;
}

bool CPathGraph::FindPath(const Vec2& p0, const SCell& c0, const Vec2& p1, const SCell& c1,
                          std::vector<Vec2>& route, float& length, float& best) {
  const auto key = std::make_pair(std::make_pair(p0.x, p0.y), std::make_pair(p1.x, p1.y));
  const auto entered = mEntered.find(key);
  if (entered != mEntered.end() && entered->second <= length) return false;
  mEntered[key] = length;

  // An L of two legs when one is free; once one is free, nothing from here can be shorter.
  const float d = Manhattan(p0, p1);
  const int kA = ScanRow(c0.i, c0.k, c1.k), iA = ScanColumn(c1.k, c1.i, c0.i);
  if (InRange(iA, nX) && InRange(kA, nZ) && kA == c1.k && iA == c0.i && !IsBlocked(c0.i, c1.k))
    return TryCorner(Vec2(p0.x, p1.y), d, route, length, best);
  const int kB = ScanRow(c1.i, c1.k, c0.k), iB = ScanColumn(c0.k, c0.i, c1.i);
  if (InRange(iB, nX) && InRange(kB, nZ) && kB == c0.k && iB == c1.i && !IsBlocked(c1.i, c0.k))
    return TryCorner(Vec2(p1.x, p0.y), d, route, length, best);

  static const SDetour kDetours[] = {
      {SDetour::A_ROW, 1}, {SDetour::A_ROW, -1}, {SDetour::A_COLUMN, 1}, {SDetour::A_COLUMN, -1},
      {SDetour::B_ROW, 1}, {SDetour::B_ROW, -1}, {SDetour::B_COLUMN, 1}, {SDetour::B_COLUMN, -1},
  };
  const int stops[] = {kA, iA, kB, iB};
  std::vector<Vec2> bestRoute;
  for (const SDetour& detour : kDetours)
    TryDetour(detour, stops[detour.scan], p0, c0, p1, c1, length, best, bestRoute);
  if (bestRoute.empty()) return false;
  length = best;
  route.insert(route.end(), bestRoute.begin(), bestRoute.end());
  return true;
}

bool CPathGraph::TryDetour(const SDetour& detour, int stop, const Vec2& p0, const SCell& c0, const Vec2& p1,
                           const SCell& c1, float length, float& best, std::vector<Vec2>& bestRoute) {
  const int dirX = c0.i < c1.i ? 1 : -1;
  const int dirZ = c0.k < c1.k ? 1 : -1;
  // Per scan: where it began, the kept row or column beside the obstacle, and where
  // the slide starts; the A scans came from the start's side, the B scans from the target's.
  int begin = 0, kept = 0, from = 0;
  bool alongX = true, backToStart = false;
  switch (detour.scan) {
    case SDetour::A_ROW: begin = c0.k, kept = stop - dirZ, from = c0.i; break;
    case SDetour::A_COLUMN:
      begin = c1.i, kept = stop + dirX, from = c1.k;
      alongX = false, backToStart = true;
      break;
    case SDetour::B_ROW:
      begin = c1.k, kept = stop + dirZ, from = c1.i;
      backToStart = true;
      break;
    case SDetour::B_COLUMN:
      begin = c0.i, kept = stop - dirX, from = c0.k;
      alongX = false;
      break;
  }
  // The obstacle is a row when the slide runs along X, a column when it runs along Z.
  const int span = alongX ? nZ : nX;
  if (!InRange(stop, span) || stop == begin || !InRange(kept, span)) return false;
  SCell gap;
  if (!Slide(alongX, stop, kept, from, detour.slideDir, &gap)) return false;

  const Vec2 gapPoint(vCutX[static_cast<size_t>(gap.i)], vCutZ[static_cast<size_t>(gap.k)]);
  const Vec2& near = backToStart ? p1 : p0;
  const float d = Manhattan(gapPoint, near);
  if (length + d >= best) return false;
  // The leg from the near end to the gap turns where it meets the gap's row or column.
  const Vec2 corner = alongX ? Vec2(near.x, gapPoint.y) : Vec2(gapPoint.x, near.y);
  std::vector<Vec2> candidate{corner, gapPoint};
  float detourLength = length + d;
  const bool found = backToStart ? FindPath(gapPoint, gap, p0, c0, candidate, detourLength, best)
                                 : FindPath(gapPoint, gap, p1, c1, candidate, detourLength, best);
  if (!found) return false;
  bestRoute = candidate;
  if (backToStart) std::reverse(bestRoute.begin(), bestRoute.end());
  return true;
}

bool CPathGraph::Slide(bool alongX, int obstacle, int kept, int from, int dir, SCell* gap) const {
  auto isFree = [&](int along, int across) {
    return alongX ? !IsBlocked(along, across) : !IsBlocked(across, along);
  };
  const int n = alongX ? nX : nZ;
  for (int a = from; InRange(a + dir, n); a += dir) {
    if (isFree(a, obstacle)) return false;  // the obstacle ended without a gap beside it
    if (isFree(a + dir, obstacle) && isFree(a, kept) && isFree(a + dir, kept)) {
      *gap = alongX ? SCell{a + dir, kept} : SCell{kept, a + dir};
      return true;
    }
  }
  return false;
}
