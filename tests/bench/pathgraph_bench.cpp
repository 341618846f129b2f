// The heroine's walking graph of the fullest salon: every station and both bowls bought, three worker
// girls, all six seats, the coffee table; 30 waypoints and every blocking rectangle of the set-up.
#include "scene/PathGraph.h"

#include "core/Log.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using kyrmath::Rect2;
using kyrmath::Vec2;

struct SLayout {
  std::vector<Vec2> points;
  std::vector<Rect2> excludes;
};

// A station standing at (x, z): it blocks 3 x 2 around itself, is served from 2.2 in front of it and
// helped from 2 beside that.
void AddStation(SLayout& layout, float x, float z, bool blocks) {
  layout.points.emplace_back(x, z + 2.2f);
  layout.points.emplace_back(x + 2.0f, z + 2.2f);
  if (blocks) layout.excludes.emplace_back(x - 1.5f, z - 1.0f, x + 1.5f, z + 1.0f);
}

SLayout FullSalon() {
  SLayout s;
  s.points = {{-2.5f, 2.0f}, {16.7f, 3.1f}, {-18.65f, -12.15f}};
  for (float seatX : {-9.0f, -7.0f, -4.0f, -2.0f, 1.0f, 3.0f}) s.points.emplace_back(seatX + 1.5f, 8.5f - 3.8f);
  s.points.emplace_back(-6.0f, 9.5f);  // the TV set
  for (float girlX : {7.3f, 10.4f, 13.1f}) s.excludes.emplace_back(girlX - 1, -13.6f - 0.5f, girlX + 1, -13.1f);
  s.excludes.emplace_back(-20, -3, -11, 15);
  s.excludes.emplace_back(4.0f - 3.0f, 6.0f - 1.0f, 4.0f + 3.3f, 6.0f + 0.5f);  // the coffee table
  // Kind by kind as the set-up walks them; the first station of a kind blocks walking.
  struct Station {
    float x, z;
    bool blocks;
  } stations[] = {{4, -1.15f, true},    {10, -1.15f, true},   {-8, -7, true},  {3, -12.8f, false},
                  {0, -7, true},        {-5, -12.8f, false},  {-16, -7, true}, {-13, -12.8f, false},
                  {17.4f, -4.5f, true}, {17.4f, -12.8f, true}};
  for (const Station& st : stations) AddStation(s, st.x, st.z, st.blocks);
  return s;
}

void BM_PathGraphBuildFullSalon(benchmark::State& state) {
  kyrcore::SetLogCapture([](const kyrcore::LogEntry&) {});
  const SLayout layout = FullSalon();
  const Rect2 bounds(-20, -15, 20, 11);
  CPathGraph graph;
  for (auto _ : state) {
    graph.Release();
    graph.SetBounds(&bounds);
    int points = 0, excludes = 0;
    for (const Vec2& p : layout.points) points += graph.AddPoint(&p);
    for (const Rect2& r : layout.excludes) excludes += graph.AddExclude(&r);
    graph.Build();
    if (points != CPathGraph::kMaxPoints || excludes != static_cast<int>(layout.excludes.size()))
      state.SkipWithError("the layout lost a point or a rectangle");
  }
  kyrcore::SetLogCapture({});
}
BENCHMARK(BM_PathGraphBuildFullSalon)->Unit(benchmark::kMillisecond);

}  // namespace
