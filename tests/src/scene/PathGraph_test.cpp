// The heroine's walking graph: cells, routes round obstacles, the look-up and the refusals.
#include "scene/PathGraph.h"

#include "src/scene/LogRecorder.h"

#include <gtest/gtest.h>
#include <vector>

using kyrmath::Rect2;
using kyrmath::Vec2;

namespace {

// A 10 x 10 floor with one obstacle in the middle, 2 wide and 6 deep: the cells are 3 x 3, the
// obstacle the centre cell, the cell centres at 2, 5, 8 on both axes.
class PathGraphTest : public testing::Test {
protected:
  void Make(const std::vector<Vec2>& points, const std::vector<Rect2>& excludes) {
    graph.Release();
    const Rect2 bounds(0, 0, 10, 10);
    graph.SetBounds(&bounds);
    for (const Vec2& p : points) ASSERT_TRUE(graph.AddPoint(&p));
    for (const Rect2& r : excludes) graph.AddExclude(&r);
    graph.Build();
  }
  std::vector<Vec2> Route(int from, int to) {
    bool reversed = false;
    const std::vector<Vec2>* route = graph.GetPath(from, to, &reversed);
    return route ? *route : std::vector<Vec2>{};
  }

  const Rect2 kPillar{4, 2, 6, 8};
  CPathGraph graph;
};

void ExpectRoute(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t n = 0; n < expected.size(); ++n) {
    EXPECT_FLOAT_EQ(actual[n].x, expected[n].x) << "point " << n;
    EXPECT_FLOAT_EQ(actual[n].y, expected[n].y) << "point " << n;
  }
}

}  // namespace

TEST_F(PathGraphTest, RoutesTurnAtCornersAndGoRoundTheObstacle) {
  struct Case {
    const char* what;
    Vec2 from, to;
    std::vector<Vec2> route;
  } cases[] = {
      {"same cell: a single corner", {1, 1}, {3, 1.5f}, {{1, 1.5f}}},
      {"straight line: the corner lies on it", {1, 1}, {1, 9}, {{1, 9}}},
      {"L round the obstacle's corner, Z leg first", {2, 1}, {8, 9}, {{2, 9}}},
      {"L with the X leg first when the Z leg is blocked", {5, 9}, {8, 5}, {{8, 9}}},
      // Over the top and below are equally long: the first tried (the far side of the row) wins.
      {"detour through the free cell beside the obstacle", {2, 5}, {8, 5}, {{2, 9}, {8, 9}, {8, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make({c.from, c.to}, {kPillar});
    ExpectRoute(Route(0, 1), c.route);
  }
}

TEST_F(PathGraphTest, LookUpGivesTheStoredRouteEitherWay) {
  Make({{1, 1}, {2, 5}, {9, 9}, {8, 5}}, {kPillar});
  bool reversed = true;
  const std::vector<Vec2>* forward = graph.GetPath(1, 3, &reversed);
  ASSERT_NE(forward, nullptr);
  EXPECT_FALSE(reversed);
  const std::vector<Vec2>* back = graph.GetPath(3, 1, &reversed);
  EXPECT_EQ(back, forward);
  EXPECT_TRUE(reversed);
  for (const auto& [from, to] : std::vector<std::pair<int, int>>{{2, 2}, {-1, 0}, {0, 4}, {4, 0}})
    EXPECT_EQ(graph.GetPath(from, to, &reversed), nullptr) << from << "->" << to;
}

TEST_F(PathGraphTest, ThirtyFirstPointIsRefused) {
  LogRecorder log;
  for (int n = 0; n < CPathGraph::kMaxPoints; ++n) {
    const Vec2 p(0.3f * static_cast<float>(n), 1);
    ASSERT_TRUE(graph.AddPoint(&p));
  }
  const Vec2 extra(5, 5);
  EXPECT_FALSE(graph.AddPoint(&extra));
  EXPECT_EQ(graph.GetPointCount(), CPathGraph::kMaxPoints);
  EXPECT_TRUE(log.Has("Can't add point to path, max count reached"));
}

TEST_F(PathGraphTest, ExcludesCoveringAPointOrOutsideTheFloorAreRefused) {
  LogRecorder log;
  const Rect2 bounds(0, 0, 10, 10);
  graph.SetBounds(&bounds);
  const Vec2 p(4, 5);
  ASSERT_TRUE(graph.AddPoint(&p));
  struct Case {
    Rect2 r;
    bool kept;
    bool reported;
  } cases[] = {
      {{4, 2, 6, 8}, false, true},      // its left edge passes through the point
      {{-5, -5, 0, 15}, false, false},  // no edge strictly inside the floor
      {{6, 2, 8, 8}, true, false},
      {{6, 8, 8, 9}, true, false},  // shares the edges 6 and 8 with the one before
  };
  for (const Case& c : cases) {
    log.entries.clear();
    EXPECT_EQ(graph.AddExclude(&c.r), c.kept);
    EXPECT_EQ(log.Has("Can't add exclude, it contains path point"), c.reported);
  }
  graph.Build();
  EXPECT_EQ(graph.GetCountX(), 3);  // cuts 0, 6, 8, 10: the shared edges give one cut each
  EXPECT_EQ(graph.GetCountZ(), 4);  // cuts 0, 2, 8, 9, 10
}

TEST_F(PathGraphTest, PointsOnCutsAndOnTheFarEdgeGetACellOnTheGrid) {
  struct Case {
    const char* what;
    Vec2 p;
    int i, k;
  } cases[] = {
      // A point on a cut beside a blocked cell lies on an excluded rectangle's edge and is refused
      // before, so these lie between free cells: they go to the lower one.
      {"on an X cut", {4, 1}, 0, 0},        {"on an X cut past the obstacle", {6, 9}, 1, 2},
      {"on a Z cut", {9, 8}, 2, 1},         {"on the far X edge", {10, 5}, 2, 1},
      {"on the far Z edge", {5, 10}, 1, 2}, {"in the far corner", {10, 10}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make({c.p, {1, 1}}, {kPillar});
    EXPECT_EQ(graph.GetPointCell(0).i, c.i);
    EXPECT_EQ(graph.GetPointCell(0).k, c.k);
    EXPECT_FALSE(Route(0, 1).empty());
  }
}

TEST_F(PathGraphTest, PairThatCannotBeJoinedEndsAndTheOthersStillJoin) {
  LogRecorder log;
  // (7.5, 9.5) lies in a pocket along the far edge that walls close off; a search that is not kept
  // from going round the walls again and again took longer than a second on this layout.
  Make({{2.5f, 2.5f}, {7.5f, 9.5f}, {1, 5}},
       {{5, 6, 6, 9}, {7, 5, 9, 7}, {9, 5, 10, 8}, {1, 9, 3, 10}, {2, 8, 5, 10}, {6, 7, 9, 9}, {5, 0, 7, 1}});
  EXPECT_TRUE(log.Has("Can't join some points of path"));
  EXPECT_TRUE(Route(0, 1).empty());
  EXPECT_TRUE(Route(1, 2).empty());
  EXPECT_FALSE(Route(0, 2).empty());
}
