// Models, pick meshes, the light and the interface factors on the null drawing device, with the
// fixture files of tests/data/game.
#include "game/GameLight.h"
#include "game/InterfaceKoef.h"
#include "game/StaticObject3D.h"
#include "game/TriangleObject3D.h"

#include "core/Core.h"
#include "core/Status.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using kyrgame::CStaticObject3D;
using kyrgame::CTriangleObject3D;
using kyrmath::Vec3;

namespace {

const std::string kModels = std::string(QUORVALE_TEST_DATA) + "/game/Fixture.KYRM";
const std::string kPicks = std::string(QUORVALE_TEST_DATA) + "/game/Fixture.KYRT";
constexpr float kPi = 3.14159265358979f;

// Each axis is compared on its own with an absolute tolerance, so a failure names the component
// that is off. Exact equality would trip over the rounding of sines and matrix products.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class GameObjects : public testing::Test {
protected:
  void SetUp() override { InitScreen(1024, 768); }

  // Also called in the middle of a test to change the resolution on the same render system. When
  // it fails inside SetUp, the fatal failure makes gtest skip the test body.
  void InitScreen(int width, int height) {
    mParams.FullScreen = 0;
    mParams.Width = width;
    mParams.Height = height;
    ASSERT_GE(Render().Init(nullptr, mParams), 0);
  }

  kyrcore::CRenderSystem& Render() { return *mCore.GetRender(); }

  // Locals of a test body are destroyed before the fixture's members, so the core pointer handed
  // to each model stays valid for that model's whole life.
  kyrcore::CCore mCore;
  kyrcore::SDevInitParams mParams;
};

}  // namespace

TEST_F(GameObjects, ModelLoadsTheNamedObjectWhereTheFilePutsIt) {
  CStaticObject3D model(&mCore);
  ASSERT_GE(model.LoadModel(kModels.c_str(), "Box", 1, 0, 1, 0), 0);
  EXPECT_FALSE(model.GetMesh().IsEmpty());
  EXPECT_EQ(model.GetMesh().GetSubMeshCount(), 1);
  ExpectNear(model.GetPosition(), Vec3(1, 2, 3));
  // A quarter turn about Y in the file: the model faces +X.
  ExpectNear(model.GetDirection(), Vec3(1, 0, 0));
}

TEST_F(GameObjects, ModelThatIsNotThereLeavesTheObjectAsItWas) {
  // An unknown name, an empty name and an absent file. The empty name has to fail as well, not
  // fall back to some object of the file.
  const std::vector<std::pair<std::string, const char*>> missing = {
      {kModels, "NoSuchModel"}, {kModels, ""}, {"Data\\Models\\NoSuchFile.KYRM", "Box"}};
  for (const auto& [file, name] : missing) {
    CStaticObject3D model(&mCore);
    // A position away from the origin, so a failed load that reset or half applied the placement
    // would show.
    model.SetPosition(Vec3(4, 5, 6));
    EXPECT_LT(model.LoadModel(file.c_str(), name, 1, 0, 1, 0), 0) << file << " " << name;
    EXPECT_TRUE(model.GetMesh().IsEmpty());
    ExpectNear(model.GetPosition(), Vec3(4, 5, 6));
  }
  // With no core the load must come back with a failure code.
  CStaticObject3D orphan(nullptr);
  EXPECT_LT(orphan.LoadModel(kModels.c_str(), "Box", 1, 0, 1, 0), 0);
}

TEST_F(GameObjects, ModelFacingScaleAndPositionMakeTheWorldMatrix) {
  struct Case {
    const char* what;
    Vec3 direction, up;
    float turnY;
    Vec3 scale;
    Vec3 local, world;  // with the model at (10, 20, 30)
  };
  // The direction (sin 0.5, 0, cos 0.5) is +Z turned half a radian towards +X. Local (0, 0, 1)
  // must therefore land at the position plus that vector, about (10.479, 20, 30.878).
  const float s = std::sin(0.5f), c = std::cos(0.5f);
  // In the mirrored row the side axis is up x direction = (0, -1, 0) x (0, 0, 1) = (-1, 0, 0), so
  // local x = 1 moves the point from 10 to 9. In the scaled row (1, 1, 1) becomes (2, 1, 3) before
  // the position is added. The unnormalised row has axes of length 5 and 2, which must not leak
  // into the result as a scale.
  const std::vector<Case> cases = {
      {"default", {0, 0, 1}, {0, 1, 0}, 0, {1, 1, 1}, {1, 2, 3}, {11, 22, 33}},
      {"angle 0.5", {s, 0, c}, {0, 1, 0}, 0, {1, 1, 1}, {0, 0, 1}, {10 + s, 20, 30 + c}},
      {"turned a quarter", {0, 0, 1}, {0, 1, 0}, kPi / 2, {1, 1, 1}, {0, 0, 1}, {11, 20, 30}},
      {"mirrored", {0, 0, 1}, {0, -1, 0}, 0, {1, 1, 1}, {1, 0, 1}, {9, 20, 31}},
      {"scaled on the floor", {0, 0, 1}, {0, 1, 0}, 0, {2, 1, 3}, {1, 1, 1}, {12, 21, 33}},
      {"unnormalised", {0, 0, 5}, {0, 2, 0}, 0, {1, 1, 1}, {1, 1, 1}, {11, 21, 31}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CStaticObject3D model(&mCore);
    model.SetPosition(Vec3(10, 20, 30));
    model.SetOrientation(k.direction, k.up);
    // The turn acts on the facing just set, so it has to follow SetOrientation, which would
    // replace an earlier turn. Rows with turnY 0 are left as they are.
    model.RotateAxisY(k.turnY);
    model.SetScale(k.scale);
    Vec3 world;
    // Sending a point through the matrix tests scale, facing and position together, in the order
    // they apply, without tying the test to single matrix elements.
    kyrmath::Vec3TransformCoord(world, k.local, model.GetWorldMatrix());
    ExpectNear(world, k.world);
  }
}

TEST_F(GameObjects, TurningAboutYMovesTheDirection) {
  CStaticObject3D model(&mCore);
  model.SetOrientation(Vec3(0, 0, 1), Vec3(0, 1, 0));
  model.RotateAxisY(kPi / 2);
  ExpectNear(model.GetDirection(), Vec3(1, 0, 0));
  // Turns add up: the second quarter starts from +X, not from the orientation set at the
  // beginning, and so ends at -Z.
  model.RotateAxisY(kPi / 2);
  ExpectNear(model.GetDirection(), Vec3(0, 0, -1));
}

TEST_F(GameObjects, DegenerateOrientationKeepsTheFacing) {
  CStaticObject3D model(&mCore);
  model.SetOrientation(Vec3(1, 0, 0), Vec3(0, 1, 0));
  // A direction parallel to up gives a zero cross product, and the zero direction on the next line
  // cannot be normalised. Neither defines a set of axes, so the last good facing, +X, has to
  // survive both calls.
  model.SetOrientation(Vec3(0, 1, 0), Vec3(0, 1, 0));
  model.SetOrientation(Vec3(0, 0, 0), Vec3(0, 1, 0));
  ExpectNear(model.GetDirection(), Vec3(1, 0, 0));
}

TEST_F(GameObjects, RenderDrawsUnderItsWorldMatrixAndKeepsTheCameraProjection) {
  CStaticObject3D model(&mCore);
  ASSERT_GE(model.LoadModel(kModels.c_str(), "Plain", 1, 2, 1, 0), 0);
  kyrmath::Mat4 projection;
  kyrmath::Mat4OrthoLH(projection, 53.3f, 30.0f, 0.1f, 100.0f);
  // Set once, before both passes. Each pass compares the projection left after drawing with this
  // one, so a 2D draw that uses its own must put the camera's back.
  Render().SetTransform(kyrcore::TS_PROJECTION, projection);
  for (int render2D : {1, 0}) {
    model.SetRender2D(render2D);
    // x is 2 in the 2D pass and 1 in the 3D pass, so a world matrix left over from the first pass
    // cannot satisfy the second.
    model.SetPosition(Vec3(1.0f + render2D, 2.0f, 3.0f));
    ASSERT_GE(Render().Begin(), 0);
    EXPECT_GE(model.Render(), 0);
    Render().End();
    kyrmath::Mat4 world, after;
    // The model's world matrix is still set on the render system after End, and that is how the
    // test sees which matrix the draw used.
    Render().GetTransform(kyrcore::TS_WORLD, world);
    Render().GetTransform(kyrcore::TS_PROJECTION, after);
    const kyrmath::Mat4 expected = model.GetWorldMatrix();
    for (int i = 0; i < 16; ++i) {
      EXPECT_FLOAT_EQ(world[i], expected[i]) << i;
      EXPECT_FLOAT_EQ(after[i], projection[i]) << i;
    }
  }
}

TEST_F(GameObjects, ModelShowsAMeshCopiedIntoIt) {
  CStaticObject3D source(&mCore);
  ASSERT_GE(source.LoadModel(kModels.c_str(), "Box", 0, 0, 0, 0), 0);
  CStaticObject3D icon(&mCore);
  ASSERT_TRUE(icon.GetMesh().IsEmpty());
  EXPECT_GE(icon.Render(), 0);  // nothing to draw yet
  // The assignment must give the icon submeshes of its own. The alpha set on the next line may
  // reach only the copy, which then reads 0.25 while the source stays at 1.
  icon.GetMesh() = source.GetMesh();
  icon.GetMesh().SetAlphaAll(0.25f);
  kyrcore::CSubMesh copied, original;
  ASSERT_GE(icon.GetMesh().GetSubMesh(0, copied), 0);
  ASSERT_GE(source.GetMesh().GetSubMesh(0, original), 0);
  EXPECT_FLOAT_EQ(copied.Diffuse.w, 0.25f);
  EXPECT_FLOAT_EQ(original.Diffuse.w, 1.0f);
  EXPECT_GE(icon.LoadTextureMesh(), 0);
  icon.UnLoadTextureMesh();
}

TEST_F(GameObjects, PickMeshLoadsTheNamedObject) {
  CTriangleObject3D slope(&mCore);
  ASSERT_GE(slope.LoadModel(kPicks.c_str(), "Slope_click", 1, 0), 0);
  ExpectNear(slope.GetPosition(), Vec3(10, 0, 0));
  CTriangleObject3D missing(&mCore);
  missing.SetPosition(Vec3(1, 2, 3));
  EXPECT_LT(missing.LoadModel(kPicks.c_str(), "NoSuchPick", 1, 0), 0);
  EXPECT_TRUE(missing.GetMesh().IsEmpty());
  ExpectNear(missing.GetPosition(), Vec3(1, 2, 3));
  // A marker value: on a miss the pick returns 0 and must leave the caller's depth untouched. Here
  // the mesh is empty, so there is no triangle to hit even directly at the object's position.
  float depth = -7.0f;
  EXPECT_EQ(missing.PickOrthoPointY(Vec3(1, 2, 3), depth), 0);
  EXPECT_EQ(depth, -7.0f);
}

TEST_F(GameObjects, PickMeshAnswersTheVerticalLineThroughAPoint) {
  struct Case {
    const char* mesh;
    Vec3 position;  // the object's; NaN x keeps the file's
    Vec3 point;
    int hit;
    float depth;
  };
  // NaN marks rows that keep the placement from the file, so no real coordinate is given up as a
  // marker. It never equals itself, hence the isnan test in the loop. The y and z of such rows are
  // unused.
  const float keep = NAN;
  // Depth is the world height of the hit, not the distance from the point: the first row starts at
  // y 40 and still gets 1. For the moved box, the point (5.5, -2.5) lies at (0.5, -0.5) from its
  // position (5, -2), and the depth is 10 + 1 = 11. The slope sits at x 10 and rises one unit per
  // unit of x, so x 12 gives 2 and x 13 gives 3.
  const std::vector<Case> cases = {
      {"Box_click", {keep, 0, 0}, {0, 40, 0}, 1, 1.0f},
      {"Box_click", {keep, 0, 0}, {0.99f, 0, -0.99f}, 1, 1.0f},
      {"Box_click", {keep, 0, 0}, {1, 0, 1}, 1, 1.0f},        // a corner counts
      {"Box_click", {keep, 0, 0}, {0.3f, 0, 0.3f}, 1, 1.0f},  // on the shared diagonal
      {"Box_click", {keep, 0, 0}, {1.01f, 0, 0}, 0, 0.0f},
      {"Box_click", {keep, 0, 0}, {0, 0, -1.2f}, 0, 0.0f},
      {"Box_click", {5, 10, -2}, {5.5f, 0, -2.5f}, 1, 11.0f},  // moved with its position
      {"Box_click", {5, 10, -2}, {0, 0, 0}, 0, 0.0f},
      {"Box_click_high", {keep, 0, 0}, {1.4f, 0, 0}, 1, 3.0f},
      {"Box_click_high", {keep, 0, 0}, {-0.6f, 0, 0}, 0, 0.0f},
      {"Slope_click", {keep, 0, 0}, {12, 0, 2}, 1, 2.0f},  // depth along the slope
      {"Slope_click", {keep, 0, 0}, {13, 0, 0.5f}, 1, 3.0f},
      {"Slope_click", {keep, 0, 0}, {9.9f, 0, 2}, 0, 0.0f},
      {"Turned_click", {keep, 0, 0}, {0, 0, -3}, 1, 0.0f},  // the file's turn and scale
      {"Turned_click", {keep, 0, 0}, {0.9f, 0, -3.9f}, 1, 0.0f},
      {"Turned_click", {keep, 0, 0}, {3, 0, 0}, 0, 0.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.mesh << " at " << k.point.x << ", " << k.point.z);
    CTriangleObject3D pick(&mCore);
    ASSERT_GE(pick.LoadModel(kPicks.c_str(), k.mesh, 1, 0), 0);
    // Has to come after LoadModel, which puts the object where the file says and would overwrite a
    // position set earlier.
    if (!std::isnan(k.position.x)) pick.SetPosition(k.position);
    float depth = -100.0f;
    EXPECT_EQ(pick.PickOrthoPointY(k.point, depth), k.hit);
    // On a miss the expected value is the -100 put in beforehand, so the 0.0f in the missing rows
    // is never compared.
    EXPECT_NEAR(depth, k.hit ? k.depth : -100.0f, 1e-5f);
  }
}

TEST_F(GameObjects, PickMeshReportsTheNearestOfSeveralHits) {
  CTriangleObject3D low(&mCore), high(&mCore);
  ASSERT_GE(low.LoadModel(kPicks.c_str(), "Box_click", 0, 0), 0);
  ASSERT_GE(high.LoadModel(kPicks.c_str(), "Box_click_high", 0, 0), 0);
  const std::vector<Vec3>& a = low.GetMesh().GetVertices();
  const std::vector<Vec3>& b = high.GetMesh().GetVertices();
  // With both orders tried, returning simply the first or the last hit in the list would fail in
  // one of them. Only choosing the highest hit gives 3.5 both times.
  for (bool highFirst : {false, true}) {
    // A copy, so appending the other layer leaves the vertices of both source meshes alone.
    std::vector<Vec3> layers = highFirst ? b : a;
    layers.insert(layers.end(), highFirst ? a.begin() : b.begin(), highFirst ? a.end() : b.end());
    CTriangleObject3D both(&mCore);
    both.GetMesh().Assign(layers, kyrcore::SMeshPlacement());
    // The lift of 0.5 is added to the heights 1 and 3 of the two squares, which gives the expected
    // 1.5 and 3.5.
    both.SetPosition(Vec3(0, 0.5f, 0));
    float depth = 0;
    EXPECT_EQ(both.PickOrthoPointY(Vec3(0.2f, 0, 0.1f), depth), 1);
    EXPECT_FLOAT_EQ(depth, 3.5f);
    // depth still holds 3.5 from the pick above. The lower hit has to replace it, so the incoming
    // value must not act as a limit.
    EXPECT_EQ(both.PickOrthoPointY(Vec3(-0.8f, 0, 0.1f), depth), 1);  // only the low square
    EXPECT_FLOAT_EQ(depth, 1.5f);
  }
}

TEST_F(GameObjects, InterfaceFactorsFollowTheScreen) {
  struct Case {
    int width, height;
    float kw, kh;
  };
  // The factors are the screen size over 1024 x 768, separately for each axis: 800 / 1024 =
  // 0.78125, while 1280 x 720 gives 1280 / 1024 = 1.25 and 720 / 768 = 0.9375.
  const std::vector<Case> cases = {
      {1024, 768, 1.0f, 1.0f}, {800, 600, 0.78125f, 0.78125f}, {1280, 720, 1.25f, 0.9375f}};
  for (const Case& c : cases) {
    InitScreen(c.width, c.height);
    ASSERT_EQ(Render().GetScreenWidth(), c.width);
    kyrgame::CalculateInterfaceKoef(&mCore);
    EXPECT_FLOAT_EQ(kyrgame::GetKW(), c.kw);
    EXPECT_FLOAT_EQ(kyrgame::GetKH(), c.kh);
  }
  // A null core leaves the factors alone, so the width factor is still the 1.25 of the last case.
  kyrgame::CalculateInterfaceKoef(nullptr);
  EXPECT_FLOAT_EQ(kyrgame::GetKW(), 1.25f);
  // GetKW and GetKH take no object: the factors are shared by the whole process. Going back to
  // 1024 x 768 returns them to 1 for tests that run later.
  InitScreen(1024, 768);
  kyrgame::CalculateInterfaceKoef(&mCore);
}

TEST_F(GameObjects, LightKeepsItsSettingsAndSwitchesLighting) {
  kyrgame::CGameLight light(&Render());
  ASSERT_EQ(light.Init("Light"), S_OK);
  EXPECT_STREQ(light.GetName(), "Light");
  light.SetType(kyrcore::LIGHT_DIRECTIONAL);
  light.SetDiffuse(kyrmath::Vec4(1, 1, 1, 1));
  light.SetAmbient(kyrmath::Vec4(0, 0, 0, 1));
  light.SetSpecular(kyrmath::Vec4(1, 1, 1, 1));
  light.SetDirection(Vec3(0, -1, 0));
  light.SetRange(1000);
  light.SetAttenuation0(1);
  light.SetAttenuation1(0);
  light.SetAttenuation2(0);
  // Compared with the plain number, so renumbering LIGHT_DIRECTIONAL would be noticed here.
  EXPECT_EQ(light.GetLight().Type, 3);
  EXPECT_FLOAT_EQ(light.GetLight().Specular.x, 1.0f);
  EXPECT_FLOAT_EQ(light.GetLight().Range, 1000.0f);
  EXPECT_GE(light.Enable(true), 0);
  EXPECT_TRUE(light.IsEnabled());
  EXPECT_GE(light.Enable(false), 0);
  EXPECT_FALSE(light.IsEnabled());

  // Without a render system both calls must report failure, Enable also when it follows a failed
  // Init.
  kyrgame::CGameLight orphan(nullptr);
  EXPECT_LT(orphan.Init("Light"), 0);
  EXPECT_LT(orphan.Enable(true), 0);
}

// The placeholder art the build writes into its Data tree.
TEST_F(GameObjects, ShippedSampleArtLoadsAndPicks) {
  CStaticObject3D quad(&mCore);
  ASSERT_GE(quad.LoadModel("Data\\Models\\Samples.KYRM", "SampleQuad", 1, 2, 1, 0), 0);
  ExpectNear(quad.GetPosition(), Vec3(5, 1, 0));
  CStaticObject3D anim(&mCore);
  // The same file name as above in lower case. Both spellings must load, so the lookup may not
  // depend on letter case.
  EXPECT_GE(anim.LoadModel("Data\\Models\\samples.kyrm", "SampleAnim_01_04", 0, 0, 1, 0), 0);

  CTriangleObject3D low(&mCore), high(&mCore);
  ASSERT_GE(low.LoadModel("Data\\Models\\Samples.KYRT", "SampleBox_click", 1, 0), 0);
  ASSERT_GE(high.LoadModel("Data\\Models\\Samples.KYRT", "SampleBox_click_high", 1, 0), 0);
  struct Case {
    Vec3 point;
    int lowHit, highHit;
  };
  // The squares overlap only in part: the first point is over both, the second only over the low
  // one, the third only over the high one and the last over neither.
  const std::vector<Case> cases = {
      {{0.2f, 0, 0.2f}, 1, 1}, {{-0.8f, 0, 0}, 1, 0}, {{1.3f, 0, -0.5f}, 0, 1}, {{3, 0, 3}, 0, 0}};
  for (const Case& c : cases) {
    // Low and high are separate objects here, so over the overlap each reports its own height, 1
    // and 3, and neither hides the other.
    float lowDepth = -1, highDepth = -1;
    EXPECT_EQ(low.PickOrthoPointY(c.point, lowDepth), c.lowHit);
    EXPECT_EQ(high.PickOrthoPointY(c.point, highDepth), c.highHit);
    if (c.lowHit) {
      EXPECT_FLOAT_EQ(lowDepth, 1.0f);
    }
    if (c.highHit) {
      EXPECT_FLOAT_EQ(highDepth, 3.0f);
    }
  }
}
