#include "render/FrameRecord.h"

#include "render/RenderStates.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using kyrcore::CFrameRecord;
using kyrcore::CPixelRegion;
using kyrcore::SPixelRect;

const SPixelRect kViewport{0, 0, 100, 100};

struct SPoint {
  float X, Y, Z;
};

// Identity matrices: the vertices are given where they land, -1..1 across the viewport.
kyrcore::SPipelineState PlainState() {
  kyrcore::SPipelineState state;
  state.Declaration.Stride = sizeof(SPoint);
  state.Declaration.Position = 0;
  return state;
}

CPixelRegion AreaOf(const std::vector<SPoint>& points, int type = kyrcore::PT_TRIANGLELIST,
                    const kyrcore::SPipelineState& state = PlainState()) {
  kyrcore::SDrawSource source;
  source.Stride = sizeof(SPoint);
  source.VertexCount = static_cast<uint32_t>(points.size());
  return kyrcore::DrawArea(state, type, source, points.data(), points.size() * sizeof(SPoint), kViewport);
}

std::vector<SPixelRect> Rects(const CPixelRegion& region) { return {region.begin(), region.end()}; }

TEST(DrawArea, IsTheBoxOfEachTriangleInPixelsWithAMargin) {
  // x -0.5..0 is pixels 25..50, y -0.5..0.5 pixels 25..75; two pixels more on each side.
  const std::vector<SPoint> one{{-0.5f, -0.5f, 0}, {0, -0.5f, 0}, {-0.5f, 0.5f, 0}};
  EXPECT_EQ(Rects(AreaOf(one)), (std::vector<SPixelRect>{{23, 23, 52, 77}}));
  // Triangles far apart in one list keep their own boxes.
  std::vector<SPoint> two = one;
  two.insert(two.end(), {{0.8f, 0.8f, 0}, {0.9f, 0.8f, 0}, {0.9f, 0.9f, 0}});
  EXPECT_EQ(Rects(AreaOf(two)), (std::vector<SPixelRect>{{23, 23, 52, 77}, {88, 88, 97, 97}}));
  // A strip is one box; a box reaching past the viewport stops at its edge.
  const std::vector<SPoint> strip{{-0.5f, -0.5f, 0}, {0, -0.5f, 0}, {0.9f, 0.9f, 0}, {1.5f, 0.9f, 0}};
  EXPECT_EQ(Rects(AreaOf(strip, kyrcore::PT_TRIANGLESTRIP)), (std::vector<SPixelRect>{{23, 23, 100, 97}}));
}

TEST(DrawArea, IsTheWholeViewportWhenThePlaceCannotBeTold) {
  const std::vector<SPoint> triangle{{-0.5f, -0.5f, 0}, {0, -0.5f, 0}, {-0.5f, 0.5f, 0}};
  const std::vector<SPixelRect> whole{kViewport};
  kyrcore::SPipelineState noPosition = PlainState();
  noPosition.Declaration.Position = -1;
  EXPECT_EQ(Rects(AreaOf(triangle, kyrcore::PT_TRIANGLELIST, noPosition)), whole);
  // w = z: a vertex behind the eye.
  kyrcore::SPipelineState perspective = PlainState();
  perspective.Projection.m[11] = 1.0f;
  perspective.Projection.m[15] = 0.0f;
  const std::vector<SPoint> behind{{0, 0, 1}, {0.5f, 0, 1}, {0, 0.5f, -1}};
  EXPECT_EQ(Rects(AreaOf(behind, kyrcore::PT_TRIANGLELIST, perspective)), whole);
  kyrcore::SDrawSource source;
  source.Stride = sizeof(SPoint);
  source.VertexCount = 3;
  EXPECT_EQ(Rects(kyrcore::DrawArea(PlainState(), kyrcore::PT_TRIANGLELIST, source, nullptr, 0, kViewport)), whole);
  // Fewer bytes than the draw reads.
  EXPECT_EQ(Rects(kyrcore::DrawArea(PlainState(), kyrcore::PT_TRIANGLELIST, source, triangle.data(),
                                    2 * sizeof(SPoint), kViewport)),
            whole);
}

TEST(PixelRegion, JoinsWhatOverlapsAndKeepsAtMostItsCapacity) {
  CPixelRegion region;
  region.Add({0, 0, 10, 10});
  region.Add({20, 0, 30, 10});
  region.Add(SPixelRect());
  EXPECT_EQ(region.Count(), 2u);
  EXPECT_EQ(region.Area(), 200);
  // Overlapping both: the three become one.
  region.Add({5, 2, 25, 4});
  EXPECT_EQ(Rects(region), (std::vector<SPixelRect>{{0, 0, 30, 10}}));
  // More apart from one another than the region holds.
  const int apart = static_cast<int>(CPixelRegion::kMaxRects) + 2;
  for (int i = 1; i <= apart; ++i) region.Add({100 * i, 0, 100 * i + 10, 10});
  EXPECT_EQ(region.Count(), CPixelRegion::kMaxRects);
  // Every pixel added is still inside.
  for (int i = 1; i <= apart; ++i) EXPECT_TRUE(region.Touches({100 * i, 0, 100 * i + 10, 10})) << i;
  EXPECT_TRUE(region.Touches({0, 0, 30, 10}));
}

// A record of draws, each with its own vertex bytes and area.
class FindDamage : public testing::Test {
protected:
  static void Add(CFrameRecord& record, int value, const SPixelRect& area) {
    CFrameRecord::SCommand command;
    command.Kind = CFrameRecord::EKind::Draw;
    command.Area.Add(area);
    record.Add(command, &value, sizeof value);
  }
  void Shown(std::initializer_list<int> values) { Fill(mShown, values); }
  void Frame(std::initializer_list<int> values) { Fill(mFrame, values); }
  std::vector<SPixelRect> Damage() {
    CPixelRegion damage;
    mFrame.FindDamage(mShown, damage);
    return Rects(damage);
  }

  // Draw v covers the ten pixels from 10 v.
  static void Fill(CFrameRecord& record, std::initializer_list<int> values) {
    record.Clear();
    for (int v : values) Add(record, v, {10 * v, 0, 10 * v + 10, 10});
  }

  CFrameRecord mShown, mFrame;
};

TEST_F(FindDamage, IsTheAreasOfTheCommandsThatDifferOldAndNew) {
  const struct {
    const char* what;
    std::initializer_list<int> shown, frame;
    std::vector<SPixelRect> damage;
  } cases[] = {
      {"the same frame", {1, 2, 3}, {1, 2, 3}, {}},
      {"one draw changed in place", {1, 2, 3}, {1, 5, 3}, {{50, 0, 60, 10}, {20, 0, 30, 10}}},
      {"a draw put in", {1, 2, 3}, {1, 7, 2, 3}, {{70, 0, 80, 10}}},
      {"a draw left out", {1, 2, 3}, {1, 3}, {{20, 0, 30, 10}}},
      {"draws put in at two places", {1, 2, 3, 4}, {1, 7, 2, 3, 8, 4}, {{70, 0, 80, 10}, {80, 0, 90, 10}}},
      {"one left out, another put in further on", {1, 2, 3, 4, 5}, {1, 3, 4, 8, 5},
       {{20, 0, 30, 10}, {80, 0, 90, 10}}},
      {"changed in place and put in beside it", {1, 2, 3, 4}, {1, 6, 7, 3, 4},
       {{60, 0, 70, 10}, {20, 0, 30, 10}, {70, 0, 80, 10}}},
      {"the first and the last changed", {1, 2, 3}, {4, 2, 6}, {{40, 0, 50, 10}, {10, 0, 20, 10}, {60, 0, 70, 10},
                                                                  {30, 0, 40, 10}}},
  };
  for (const auto& c : cases) {
    Shown(c.shown);
    Frame(c.frame);
    EXPECT_EQ(Damage(), c.damage) << c.what;
  }
}

// A busy salon changes a dozen small things across the screen each frame (the stations' pets, the
// waiting customers' hearts): the frame is drawn again only there, not over the space between them.
TEST_F(FindDamage, ADozenSmallChangesAcrossTheScreenStayApart) {
  constexpr int kColumns = 4, kRows = 3, kSide = 20, kSpacing = 250;
  mShown.Clear();
  mFrame.Clear();
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int x = i % kColumns * kSpacing, y = i / kColumns * kSpacing;
    Add(mShown, i, {x, y, x + kSide, y + kSide});
    Add(mFrame, 100 + i, {x, y, x + kSide, y + kSide});
  }
  CPixelRegion damage;
  mFrame.FindDamage(mShown, damage);
  EXPECT_EQ(damage.Area(), kColumns * kRows * kSide * kSide);
}

}  // namespace
