// The shared salon sprites: the whole set loads from the build's art and goes again; the gauge, brush
// and clock frames and their texture offsets; the heart rows' sprites and places.
#include "scene/LevelGlobals.h"

#include "game/StaticObject3D.h"
#include "render/RenderStates.h"
#include "src/scene/LogRecorder.h"
#include "src/scene/SceneCoreKit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using kyrmath::Vec3;

namespace {

// The tests that load the sprites run on SceneCoreTest, whose mCore supplies the render system.
// The frame and heart tests further down are plain TESTs, since they load nothing.
class LevelGlobalsTest : public SceneCoreTest {};

TEST_F(LevelGlobalsTest, TheWholeSetLoadsWithoutAComplaintAndGoesAgain) {
  LogRecorder log;
  // The set lives in globals shared by the whole test program, so the test clears them before
  // loading and does not depend on what ran earlier.
  ClearLevelGlobals();
  ASSERT_TRUE(LoadLevelGlobals());
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(log.entries.empty()) << log.entries.front().text;
  for (kyrgame::CStaticObject3D* model :
       {objThinkScale, objThinkBuyer, objThinkAnimal, objThinkFirst, objThinkFlag, objThinkCoffee_Cloud,
        objIconZakaz, objThinkCoffee, objIconUndefined, objIconMoney, objIconRandom, objStationNeed[0],
        objStationNeed[1]}) {
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetRender2D(), 1);
  }
  for (int kind = 0; kind < kProcedureIconCount; ++kind) {
    ASSERT_NE(objIconProcedure[kind], nullptr);
    ASSERT_NE(objIconProcedure_Grey[kind], nullptr);
    EXPECT_EQ(objIconProcedure_Grey[kind]->GetRender2D(), 1);
  }
  for (const CSimpleObject& heart : gHeartSprites) EXPECT_NE(heart.pModel, nullptr);
  ASSERT_NE(gComboDigits[7].pModel, nullptr);
  EXPECT_EQ(gComboDigits[7].pModel->GetRender2D(), 0);  // the combo popup stands in the salon
  EXPECT_EQ(gThinkStation.pModel->GetRender2D(), 1);
  EXPECT_TRUE(gWorkBrush.bTexMatrix && gMiniClock.bTexMatrix && gThinkQuestion.bTexMatrix);

  ReleaseLevelGlobals();
  // Release has to null the plain pointers and the pModel inside the sprite objects alike. The
  // draw functions work on these same globals, and a pointer left behind would refer to a released
  // model.
  EXPECT_EQ(objThinkScale, nullptr);
  EXPECT_EQ(objIconProcedure[5], nullptr);
  EXPECT_EQ(gWorkBrush.pModel, nullptr);
  EXPECT_EQ(gHeartSprites[0].pModel, nullptr);
}

// Reads the opacity a draw call left in the model: GetSubMesh fills a local sub-mesh, and the w of
// its diffuse colour is the alpha.
float FirstAlpha(const kyrgame::CStaticObject3D* model) {
  kyrcore::CSubMesh sub;
  model->GetMesh().GetSubMesh(0, sub);
  return sub.Diffuse.w;
}

TEST_F(LevelGlobalsTest, CoffeeAlphaIsClampedAndTheGaugeLeavesTheTextureUnshifted) {
  ClearLevelGlobals();
  ASSERT_TRUE(LoadLevelGlobals());
  const Vec3 at(2, 30, 4);
  // Alpha 1.7 is cut to 1, while the scale 1.2 passes through unchanged. The cup is placed 0.016
  // above the given height, so 30 becomes 30.016.
  DrawThinkCoffee(&at, 1.7f, 1.2f);
  EXPECT_FLOAT_EQ(FirstAlpha(objThinkCoffee_Cloud), 1.0f);
  EXPECT_FLOAT_EQ(objThinkCoffee_Cloud->GetScale().x, 1.2f);
  EXPECT_FLOAT_EQ(objThinkCoffee->GetPosition().y, 30.016f);
  DrawThinkCoffee(&at, -0.5f, 1.0f);
  EXPECT_FLOAT_EQ(FirstAlpha(objThinkCoffee), 0.0f);

  // The gauge taking over x = 2 shows that it was placed for this draw. Element 8 of the texture
  // matrix holds the horizontal shift, and it must be back at 0 afterwards, or whatever is drawn
  // next would sample its texture shifted.
  DrawThinkBuyer(0.6f, &at, 1.05f);
  EXPECT_FLOAT_EQ(objThinkScale->GetPosition().x, 2.0f);
  kyrmath::Mat4 texture;
  mCore.GetRender()->GetTransform(kyrcore::TS_TEXTURE0, texture);
  EXPECT_FLOAT_EQ(texture[8], 0.0f);
  // A station's wish cloud popping in at 1.05 shows no gauge yet.
  objThinkScale->SetPosition(Vec3(0, 0, 0));
  DrawThinkAnimal(0.6f, &at, 1.05f);
  EXPECT_FLOAT_EQ(objThinkScale->GetPosition().x, 0.0f);
  ReleaseLevelGlobals();
}

// Apart from SUCCEED there is nothing to check: the test passes if the calls return with the set
// cleared.
TEST_F(LevelGlobalsTest, DrawingWithoutTheSetDrawsNothingAndDoesNotFail) {
  ClearLevelGlobals();
  const Vec3 at(1, 2, 3);
  DrawThinkBuyerFirst(0.5f, &at, 1.0f);
  DrawThinkAnimal(0.5f, &at, 1.0f);
  DrawThinkCoffee(&at, 2.0f, 1.0f);
  DrawHeartsPair(&at, 4, 7, 10, 6);
  DrawWorkClock(&at, 1.0f, 2.0f);
  SUCCEED();
}

// The expected frames agree with the whole part of 31 times the fraction: 0.5 gives 15.5, so frame
// 15. An almost empty gauge gives -1 instead of a frame, and fractions above 1 stay on the last
// frame, 31.
TEST(LevelGlobalsFrames, GaugeFrameByWaitFraction) {
  EXPECT_EQ(ThinkScaleFrame(0.0f), -1);
  EXPECT_EQ(ThinkScaleFrame(0.02f), -1);
  EXPECT_EQ(ThinkScaleFrame(0.03f), 0);
  EXPECT_EQ(ThinkScaleFrame(0.5f), 15);
  EXPECT_EQ(ThinkScaleFrame(1.0f), 31);
  EXPECT_EQ(ThinkScaleFrame(3.0f), 31);
}

TEST(LevelGlobalsFrames, TheTextureShiftMovesOnlyTheHorizontalCoordinate) {
  const kyrmath::Mat4 shift = TextureShiftU(0.25f);
  // Indices divisible by 5 are the diagonal, so the matrix is the identity except for element 8,
  // which carries the shift.
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(shift[i], i == 8 ? 0.25f : (i % 5 == 0 ? 1.0f : 0.0f)) << i;
}

// The cases fit a step of 0.04 in a cycle of 14 steps, up from 0 to 7 and down again. Time 0.33 is
// step 8 and shows frame 14 - 8 = 6; 0.57 is step 14, which starts over at frame 0.
TEST(LevelGlobalsFrames, BrushRunsUpAndBackDown) {
  const struct {
    float t;
    int frame;
  } cases[] = {{0.0f, 0}, {0.1f, 2}, {0.3f, 7}, {0.33f, 6}, {0.5f, 2}, {0.57f, 0}, {0.61f, 1}};
  for (const auto& c : cases) EXPECT_EQ(WorkBrushFrame(c.t), c.frame) << c.t;
}

// With a total of 2, the clock frame is the whole part of 31 x t / 2: 1.9 gives 29.45, so 29. It
// is not limited at the total, so 3.0 gives 46, but the alpha is 0 by then.
TEST(LevelGlobalsFrames, CleaningBrushFadesInAndOutAndStaysHiddenAfterTheTotal) {
  const struct {
    float t, alpha;
    int clock;
  } cases[] = {{0.0f, 0.0f, 0},  {0.1f, 0.5f, 1},  {1.0f, 1.0f, 15},
               {1.9f, 0.5f, 29}, {2.0f, 0.0f, 31}, {3.0f, 0.0f, 46}};
  for (const auto& c : cases) {
    EXPECT_NEAR(WorkClockAlpha(c.t, 2.0f), c.alpha, 1e-5f) << c.t;
    EXPECT_EQ(WorkClockFrame(c.t, 2.0f), c.clock) << c.t;
  }
}

TEST(LevelGlobalsFrames, WorkClockWritesTheBrushAndClockOffsets) {
  const Vec3 at(0, 0, 0);
  // The offsets are written although this test loads no sprites. At 0.3 the brush is on frame 7 of
  // strips an eighth wide, and the clock on frame 4, from 31 x 0.3 / 2 = 4.65, of strips a
  // thirty-second wide.
  DrawWorkClock(&at, 0.3f, 2.0f);
  EXPECT_FLOAT_EQ(gWorkBrush.mTexMatrix[8], 7 * 0.125f);
  EXPECT_FLOAT_EQ(gMiniClock.mTexMatrix[8], 4 * 0.03125f);
  DrawWorkClock(&at, 2.0f, 2.0f);
  EXPECT_FLOAT_EQ(gMiniClock.mTexMatrix[8], 31 * 0.03125f);
}

// Reduces a row to its sprite kinds for comparison, reading no slot beyond row.count.
std::vector<int> Sprites(const SHeartRow& row) {
  std::vector<int> sprites;
  for (int i = 0; i < row.count; ++i) sprites.push_back(row.slot[i].sprite);
  return sprites;
}

// Amounts count half hearts, and the last argument is the amount at which the bow's heart is full.
// With the bow at 6, an amount of 5 leaves the third heart half, so it loses the bow; 6 fills it
// and the bow appears.
TEST(LevelGlobalsHearts, AHalfIsNeverDrawnAsABow) {
  const Vec3 at(1.0f, 20.0f, 2.0f);
  EXPECT_EQ(Sprites(PlanHearts(at, 5, 6)), (std::vector<int>{kHeartFull, kHeartFull, kHeartHalf}));
  const SHeartRow row = PlanHearts(at, 6, 6);
  EXPECT_EQ(Sprites(row), (std::vector<int>{kHeartFull, kHeartFull, kHeartBow}));
  EXPECT_FLOAT_EQ(row.slot[1].pos.x, 1.0f + 0.585f);
  EXPECT_FLOAT_EQ(row.slot[1].pos.y, 20.016f);
  // Hearts stand 0.585 apart, and the bow's heart is moved on by a further 0.09765625.
  EXPECT_FLOAT_EQ(row.slot[2].pos.x, 1.0f + 2 * 0.585f + 0.09765625f);
  EXPECT_FLOAT_EQ(row.slot[2].pos.z, 2.0f);
  EXPECT_EQ(PlanHearts(at, 0, 6).count, 0);
}

TEST(LevelGlobalsHearts, TheHeartAfterTheBowKeepsBothGaps) {
  const SHeartRow row = PlanHearts(Vec3(0, 0, 0), 8, 2);
  EXPECT_EQ(Sprites(row), (std::vector<int>{kHeartBow, kHeartFull, kHeartFull, kHeartFull}));
  EXPECT_FLOAT_EQ(row.slot[0].pos.x, 0.09765625f);
  // The extra gap counts once before the bow's heart and once after it, so the next heart is one
  // step and two gaps from the start.
  EXPECT_FLOAT_EQ(row.slot[1].pos.x, 0.585f + 2 * 0.09765625f);
}

// The first amount is the old one, the second the new one. Going from 2 to 5 keeps one heart,
// gains a whole one and gains half of the third.
TEST(LevelGlobalsHearts, PairsShowWhatIsLostAndWhatIsGained) {
  const Vec3 at(0, 0, 0);
  EXPECT_EQ(Sprites(PlanHeartsPair(at, 4, 3, 0)), (std::vector<int>{kHeartFull, kHeartHalfAndLoss}));
  EXPECT_EQ(Sprites(PlanHeartsPair(at, 2, 5, 6)), (std::vector<int>{kHeartFull, kHeartGain, kHeartHalfGain}));
  EXPECT_EQ(Sprites(PlanHeartsPair(at, 3, 6, 6)),
            (std::vector<int>{kHeartFull, kHeartHalfAndGain, kHeartBowGain}));
  // The bow at 4 belongs to the second heart, which is lost entirely here, so it is drawn as a
  // plain loss.
  EXPECT_EQ(Sprites(PlanHeartsPair(at, 6, 1, 4)), (std::vector<int>{kHeartHalfAndLoss, kHeartLoss, kHeartLoss}));
  EXPECT_EQ(Sprites(PlanHeartsPair(at, 6, 5, 6)), (std::vector<int>{kHeartFull, kHeartFull, kHeartHalfAndLoss}));
  // The third heart was half full and is now completed at the bow's amount, which has a sprite of
  // its own, unlike a bow gained from nothing.
  EXPECT_EQ(Sprites(PlanHeartsPair(at, 5, 6, 6)), (std::vector<int>{kHeartFull, kHeartFull, kHeartBowHalf}));
  EXPECT_EQ(Sprites(PlanHeartsPair(at, 1, 0, 0)), (std::vector<int>{kHeartHalfLoss}));
}

}  // namespace
