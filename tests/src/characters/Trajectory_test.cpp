// The short moves: the point and alpha of each kind at a table of times, the refused starts and the
// end of a move.
#include "characters/Trajectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using kyrmath::Vec3;

namespace {

// Checks the four kinds of short move by starting a CTrajectory, advancing it with Update and
// reading its current point and alpha. A table drives the parameterised test, one row per kind and
// time, always over two seconds. The separate tests cover what the table can't: starts that must
// be refused, the last update of a move, a walk from far away, a walk without any step, and the
// distance helper.
struct SMoveCase {
  const char* name;
  int kind;
  float time;  // seconds into a 2-second move
  Vec3 point;
  float alpha;
};

const Vec3 kFrom(0, 10, 0);
// The appear rows begin 0.35 left of this point and 0.35 further in z, and close that gap evenly
// while alpha rises with it. Halfway the gap is 0.175, which gives (3.825, 10, 8.175).
const Vec3 kTo(4, 10, 8);
// The walk rows fit a cubic curve from C1 to the lifted end with C2 as both inner points. Halfway
// the weights are 1/8, 6/8 and 1/8, so z = 0.5 + 6 + 1 = 7.5 and x = 1.5 + 0.5 = 2.
const Vec3 kControl(0, 10, 4);

// Walk: starts at the control point C1 = (0, 10.048, 4); C2 = (2, 10.032, 8) (the end + 2 in x, as C1
// lies left of it); the end is lifted to 10.032.
const SMoveCase kMoves[] = {
    {"AppearStart", 0, 0.0f, {3.65f, 10, 8.35f}, 0.0f},
    {"AppearQuarter", 0, 0.5f, {3.7375f, 10, 8.2625f}, 0.25f},
    {"AppearHalf", 0, 1.0f, {3.825f, 10, 8.175f}, 0.5f},
    {"StraightQuarter", 1, 0.5f, {1, 10, 2}, 0.3125f},
    {"StraightHalf", 1, 1.0f, {2, 10, 4}, 0.25f},
    {"WalkQuarter", 2, 0.5f, {1.1875f, 10.03875f, 6.3125f}, 0.25f},
    {"WalkHalf", 2, 1.0f, {2.0f, 10.034f, 7.5f}, 0.5f},
    {"VanishEarly", 3, 0.5f, {0, 10, 0}, 1.0f},
    {"VanishHalf", 3, 1.0f, {0, 10, 0}, 0.71428573f},
    {"VanishLate", 3, 1.8f, {0, 10, 0}, 0.14285707f},
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// messages instead of raw bytes.
void PrintTo(const SMoveCase& c, std::ostream* os) { *os << c.name; }

class Moves : public testing::TestWithParam<SMoveCase> {};

TEST_P(Moves, PointAndAlpha) {
  const SMoveCase& c = GetParam();
  CTrajectory move;
  const bool appear = c.kind == CTrajectory::kAppear;
  const bool walk = c.kind == CTrajectory::kWalk;
  // Points a kind doesn't need are passed as null, so the row also shows that the start is
  // accepted without them.
  ASSERT_TRUE(move.Start(c.kind, 2.0f, appear ? nullptr : &kFrom, appear || c.kind == 1 || walk ? &kTo : nullptr,
                         walk ? &kControl : nullptr, nullptr));
  // Rows at time 0 skip Update and so check the point and alpha that Start itself sets.
  if (c.time > 0.0f) {
    EXPECT_TRUE(move.Update(c.time));
  }
  EXPECT_NEAR(move.vCurrent.x, c.point.x, 1e-4f);
  EXPECT_NEAR(move.vCurrent.y, c.point.y, 1e-3f);
  EXPECT_NEAR(move.vCurrent.z, c.point.z, 1e-4f);
  EXPECT_NEAR(move.fAlpha, c.alpha, 1e-5f);
}

// Generated test names must be unique and made of letters, digits or underscores, so each row's
// name has to be as well.
INSTANTIATE_TEST_SUITE_P(Kinds, Moves, testing::ValuesIn(kMoves),
                         [](const testing::TestParamInfo<SMoveCase>& p) { return std::string(p.param.name); });

TEST(Trajectory, RefusedStartsLeaveARunningMoveAlone) {
  CTrajectory move;
  ASSERT_TRUE(move.Start(CTrajectory::kStraight, 1.0f, &kFrom, &kTo, nullptr, nullptr));
  // Half a second of progress gives the refused starts something to disturb; elapsed time, kind
  // and point must all survive.
  move.Update(0.5f);
  const Vec3 before = move.vCurrent;
  EXPECT_FALSE(move.Start(CTrajectory::kStraight, 0.0f, &kFrom, &kTo, nullptr, nullptr));
  EXPECT_FALSE(move.Start(CTrajectory::kStraight, -1.0f, &kFrom, &kTo, nullptr, nullptr));
  EXPECT_FALSE(move.Start(CTrajectory::kAppear, 1.0f, &kFrom, nullptr, nullptr, nullptr));
  EXPECT_FALSE(move.Start(CTrajectory::kStraight, 1.0f, &kFrom, nullptr, nullptr, nullptr));
  EXPECT_FALSE(move.Start(CTrajectory::kWalk, 1.0f, &kFrom, &kTo, nullptr, nullptr));
  EXPECT_FALSE(move.Start(CTrajectory::kVanish, 1.0f, nullptr, &kTo, nullptr, nullptr));
  // Every point is supplied here, so the unknown kind is the only ground for refusal.
  EXPECT_FALSE(move.Start(7, 1.0f, &kFrom, &kTo, &kControl, &kControl));
  EXPECT_EQ(move.nKind, CTrajectory::kStraight);
  EXPECT_FLOAT_EQ(move.fElapsed, 0.5f);
  EXPECT_FLOAT_EQ(move.vCurrent.x, before.x);
}

TEST(Trajectory, EndSnapsToTheEndOnceThenIdles) {
  CTrajectory move;
  ASSERT_TRUE(move.Start(CTrajectory::kVanish, 2.6f, &kFrom, nullptr, nullptr, nullptr));
  EXPECT_TRUE(move.Update(2.0f));
  // The update that reaches the duration already returns false, and alpha is back at 1 instead of
  // staying faded out.
  EXPECT_FALSE(move.Update(0.6f));
  EXPECT_FLOAT_EQ(move.vCurrent.x, -0.5f);  // half a unit left of the start
  EXPECT_FLOAT_EQ(move.fAlpha, 1.0f);
  EXPECT_FALSE(move.IsRunning());
  EXPECT_FALSE(move.Update(0.1f));
}

TEST(Trajectory, WalkFromAfarStaysUnseenUntilNear) {
  CTrajectory move;
  // This start lies 24 units from the end. After 0.1 s the walker is still about 18 away, beyond
  // the 10 units where alpha begins to rise.
  const Vec3 farControl(-20, 10, 8);
  ASSERT_TRUE(move.Start(CTrajectory::kWalk, 1.0f, &kFrom, &kTo, &farControl, nullptr));
  EXPECT_TRUE(move.Update(0.1f));
  EXPECT_FLOAT_EQ(move.fAlpha, 0.0f);
  while (move.Update(0.02f)) {
    const float dx = move.vCurrent.x - kTo.x, dz = move.vCurrent.z - kTo.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    // Alpha follows the distance in the ground plane, not the time: 4 units away gives 0.6. Height
    // is left out because the path is lifted.
    EXPECT_NEAR(move.fAlpha, d >= 10.0f ? 0.0f : 1.0f - d / 10.0f, 1e-4f);
  }
}

// A walk whose points all coincide never moves: the paw prints keep their last direction instead of
// dividing by a zero step.
TEST(Trajectory, StandingWalkKeepsItsDirection) {
  CTrajectory move;
  ASSERT_TRUE(move.Start(CTrajectory::kWalk, 1.0f, &kFrom, &kFrom, &kFrom, &kFrom));
  move.vCurrent = Vec3(0, 10.048f, 0);
  // Ten steps make 0.5 s of a 1 s walk, so the checks see a move still under way.
  for (int i = 0; i < 10; ++i) move.Update(0.05f);
  EXPECT_FALSE(std::isnan(move.vWalkDir.x) || std::isnan(move.vWalkDir.z));
  EXPECT_FLOAT_EQ(move.vWalkDir.z, 1.0f);
}

TEST(Trajectory, Distance2D) {
  // The differences are 3 and 4, so the distance is 5.
  const float a[2] = {1, 2}, b[2] = {4, 6};
  EXPECT_FLOAT_EQ(CTrajectory::Distance2D(a, b), 5.0f);
}

}  // namespace
