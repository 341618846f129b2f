// The end-of-level and goal overlays with the build's art: what each start shows, and the phases at
// their boundaries.
#include "scene/EffectEndGoal.h"
#include "scene/EffectEndLevel.h"

#include "game/StaticObject3D.h"
#include "src/scene/LogRecorder.h"
#include "src/scene/SceneCoreKit.h"

#include <gtest/gtest.h>

using kyrmath::Vec3;

namespace {

// Gives each test both overlays, freshly initialised and not yet started.
class EndEffectsTest : public SceneCoreTest {
protected:
  void SetUp() override {
    // The base class prepares the scene first; both Init calls come after it.
    SceneCoreTest::SetUp();
    ASSERT_TRUE(level.Init());
    ASSERT_TRUE(goal.Init());
    // Asserting the models here lets the tests use pModel without checking it again.
    for (const CSimpleObject& part : level.mParts) ASSERT_NE(part.pModel, nullptr);
    for (const CSimpleObject& part : goal.mParts) ASSERT_NE(part.pModel, nullptr);
  }

  // Reads the opacity from the diffuse colour of the model's first submesh; other submeshes are
  // not looked at.
  static float Alpha(const CSimpleObject& part) {
    kyrcore::CSubMesh sub;
    part.pModel->GetMesh().GetSubMesh(0, sub);
    return sub.Diffuse.w;
  }

  CEffectEndLevel level;
  CEffectEndGoal goal;
};

TEST_F(EndEffectsTest, BothStartHiddenAndRaisedOverTheSalon) {
  EXPECT_FALSE(level.bVisible);
  EXPECT_FALSE(goal.bVisible);
  // vBase keeps the resting place of each part, and the later tests measure the movement against
  // it.
  EXPECT_FLOAT_EQ(level.vBase[CEffectEndLevel::kGold].y,
                  level.mParts[CEffectEndLevel::kGold].pModel->GetPosition().y);
  EXPECT_GT(level.vBase[CEffectEndLevel::kGold].y, 45.0f);
}

TEST_F(EndEffectsTest, ALevelWithoutAMedalShowsVaruvAlone) {
  level.Start(CEffectEndLevel::kNoMedal);
  EXPECT_TRUE(level.bVisible);
  for (int i = 0; i < CEffectEndLevel::kPartCount; ++i) {
    // Compares each part in turn, so a part wrongly left visible fails as surely as a missing one.
    const bool shown = i == CEffectEndLevel::kVaruv || i == CEffectEndLevel::kLight;
    EXPECT_EQ(level.mParts[i].bVisible != 0, shown) << i;
  }
}

TEST_F(EndEffectsTest, TheGoldMedalComesWithItsTailAndTheRays) {
  level.Start(CEffectEndLevel::kGoldMedal);
  using E = CEffectEndLevel;
  for (int i : {E::kGold, E::kGoldTail, E::kRays1, E::kRays2, E::kVaruv})
    EXPECT_TRUE(level.mParts[i].bVisible) << i;
  for (int i : {E::kSilver, E::kSilverTail}) EXPECT_FALSE(level.mParts[i].bVisible) << i;
}

TEST_F(EndEffectsTest, EndOfLevelPhasesAtTheirBoundaries) {
  using E = CEffectEndLevel;
  level.Start(E::kSilverMedal);
  const Vec3 base = level.vBase[E::kSilver];
  // The medal enters from 15 units below its resting place on the screen.
  EXPECT_FLOAT_EQ(level.mParts[E::kSilver].GetPosition().z, base.z - 15.0f);
  // Halfway through the first phase of 0.5 s the scale is half, but just a quarter of the 15 units
  // remains, 3.75, so the medal covers most of the way early. The light is halfway to its final
  // 0.5.
  level.Update(0.25f, nullptr);
  EXPECT_EQ(level.nPhase, 0);
  EXPECT_FLOAT_EQ(level.mParts[E::kSilver].pModel->GetScale().x, 0.5f);
  EXPECT_FLOAT_EQ(level.mParts[E::kSilver].GetPosition().z, base.z - 15.0f * 0.25f);
  EXPECT_FLOAT_EQ(Alpha(level.mParts[E::kLight]), 0.25f);
  // The total is now exactly 0.5 s, which already counts as the end of the phase, and the timer
  // starts again from 0.
  level.Update(0.25f, nullptr);
  EXPECT_EQ(level.nPhase, 1);
  EXPECT_FLOAT_EQ(level.fTimer, 0.0f);
  EXPECT_FLOAT_EQ(level.mParts[E::kSilver].GetPosition().z, base.z);
  EXPECT_FLOAT_EQ(Alpha(level.mParts[E::kLight]), 0.5f);

  level.Update(0.047f, nullptr);  // a fiftieth of the rays' time: half lit
  EXPECT_NEAR(Alpha(level.mParts[E::kRays1]), 0.2f, 1e-4f);
  // The rays' phase lasts 50 * 0.047 = 2.35 s: the total here is 2.297 s, just short of it, and
  // the next update brings 2.357 s.
  level.Update(2.25f, nullptr);
  EXPECT_EQ(level.nPhase, 1);
  level.Update(0.06f, nullptr);
  EXPECT_EQ(level.nPhase, 2);
  // The 0.007 s of overshoot is dropped, not carried into the next phase.
  EXPECT_FLOAT_EQ(level.fTimer, 0.0f);
  // The fade takes 0.2 s, so 0.1 s leaves the medal at half opacity and another 0.1 s ends the
  // phase.
  level.Update(0.1f, nullptr);
  EXPECT_NEAR(Alpha(level.mParts[E::kSilver]), 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(Alpha(level.mParts[E::kLight]), 0.5f);  // the light stays
  level.Update(0.1f, nullptr);
  EXPECT_EQ(level.nPhase, 3);
  level.Stop();
  EXPECT_FALSE(level.bVisible);
  EXPECT_FLOAT_EQ(level.fTimer, 0.0f);
}

TEST_F(EndEffectsTest, AWrongGoalIdIsReportedAndChangesNothing) {
  LogRecorder log;
  // The id is refused before anything is shown, and the goal set earlier stays in nGoal.
  goal.Start(2);
  EXPECT_TRUE(log.Has("Wrong goal id"));
  EXPECT_FALSE(goal.bVisible);
  EXPECT_EQ(goal.nGoal, CEffectEndGoal::kGoalMoney);
  goal.Start(-1);
  EXPECT_FALSE(goal.bVisible);
}

TEST_F(EndEffectsTest, TheGoalIconFliesToItsPlaceAsTheRingOpens) {
  using E = CEffectEndGoal;
  goal.Start(E::kGoalHearts);
  EXPECT_TRUE(goal.mParts[E::kHeartIcon].bVisible);
  EXPECT_FALSE(goal.mParts[E::kMoneyIcon].bVisible);
  // Hearts start right of the centre, at a fixed point that does not depend on vBase.
  const Vec3 start = goal.mParts[E::kHeartIcon].GetPosition();
  EXPECT_FLOAT_EQ(start.x, 6.405f);
  EXPECT_FLOAT_EQ(start.z, 14.254f);
  EXPECT_FLOAT_EQ(goal.mParts[E::kRing].pModel->GetScale().x, 0.0f);

  // At 0.16 s the ring has half its full scale and the icon half its opacity.
  goal.Update(0.16f, nullptr);
  EXPECT_NEAR(goal.mParts[E::kRing].pModel->GetScale().x, 0.5f, 1e-5f);
  EXPECT_NEAR(Alpha(goal.mParts[E::kHeartIcon]), 0.5f, 1e-5f);
  goal.Update(0.25f, nullptr);
  EXPECT_EQ(goal.nPhase, 1);
  // The update to 0.41 s runs past the end of the flight, yet the icon stands exactly on its
  // resting place instead of beyond it.
  const Vec3 end = goal.mParts[E::kHeartIcon].GetPosition();
  EXPECT_FLOAT_EQ(end.x, goal.vBase[E::kHeartIcon].x);
  EXPECT_FLOAT_EQ(end.z, goal.vBase[E::kHeartIcon].z);
  goal.Update(1.2f, nullptr);
  EXPECT_EQ(goal.nPhase, 2);
  // The fade lasts 0.2 s; afterwards the ring is fully transparent, and Stop then hides the
  // overlay.
  goal.Update(0.2f, nullptr);
  EXPECT_EQ(goal.nPhase, 3);
  EXPECT_NEAR(Alpha(goal.mParts[E::kRing]), 0.0f, 1e-5f);
  goal.Stop();
  EXPECT_FALSE(goal.bVisible);
}

// The salon plays on under the goal's overlay: nothing of it may stay over the salon once it has faded.
TEST_F(EndEffectsTest, TheGoalsLightFadesWithTheRestAndShinesAgainForTheNextGoal) {
  using E = CEffectEndGoal;
  goal.Start(E::kGoalMoney);
  EXPECT_FLOAT_EQ(Alpha(goal.mParts[E::kLight]), 1.0f);
  // These two updates end the first and the second phase, so that the fade begins from a timer at
  // 0.
  goal.Update(0.4f, nullptr);
  goal.Update(1.2f, nullptr);
  ASSERT_EQ(goal.nPhase, 2);
  // Half of the 0.2 s fade leaves the light at half its opacity.
  goal.Update(0.1f, nullptr);
  EXPECT_NEAR(Alpha(goal.mParts[E::kLight]), 0.5f, 1e-5f);
  goal.Update(0.1f, nullptr);
  ASSERT_EQ(goal.nPhase, 3);
  // The loop covers the parts of the other goal too, so they must also end transparent.
  for (const CSimpleObject& part : goal.mParts) EXPECT_NEAR(Alpha(part), 0.0f, 1e-5f);
  // Started again without Stop: the opacity left at 0 by the last fade has to be restored by Start
  // itself.
  goal.Start(E::kGoalHearts);
  EXPECT_FLOAT_EQ(Alpha(goal.mParts[E::kLight]), 1.0f);
}

TEST_F(EndEffectsTest, TheMoneyGoalStartsOnTheLeft) {
  goal.Start(CEffectEndGoal::kGoalMoney);
  // The negative x puts the money icon left of the centre, opposite the hearts at 6.405.
  EXPECT_FLOAT_EQ(goal.mParts[CEffectEndGoal::kMoneyIcon].GetPosition().x, -6.185f);
  EXPECT_FALSE(goal.mParts[CEffectEndGoal::kHeartIcon].bVisible);
}

}  // namespace
