// The mesh colour helper on a model of the build's sample art (null drawing device).
#include "base/Useful.h"

#include "core/Core.h"
#include "core/Status.h"
#include "game/StaticObject3D.h"
#include "render/RenderSystem.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

namespace {

class MeshColour : public testing::Test {
protected:
  // The test stops here if the null device does not start, because the models below are created on
  // this core.
  void SetUp() override {
    ASSERT_TRUE(test_screen::StartNullRender(*mCore.GetRender(), nullptr));
  }
  kyrcore::CCore mCore;
};

// The vector holds the colour as red, green, blue, alpha in x, y, z, w.
void ExpectColour(const kyrmath::Vec4& c, float r, float g, float b, float a) {
  EXPECT_FLOAT_EQ(c.x, r);
  EXPECT_FLOAT_EQ(c.y, g);
  EXPECT_FLOAT_EQ(c.z, b);
  EXPECT_FLOAT_EQ(c.w, a);
}

}  // namespace

TEST_F(MeshColour, SetColorWritesBothBlocksOfEverySubMesh) {
  kyrgame::CStaticObject3D model(&mCore);
  ASSERT_GE(model.LoadModel("Data\\Models\\Samples.KYRM", "SampleTwoParts", 1, 0, 1, 0), 0);
  kyrcore::CMesh& mesh = model.GetMesh();
  // The count has to be exact before going on: the snapshot array below has room for two
  // sub-meshes.
  ASSERT_EQ(mesh.GetSubMeshCount(), 2);
  // The sub-meshes are copied before the change, so that the render setting can be compared
  // afterwards.
  kyrcore::CSubMesh before[2];
  for (int i = 0; i < 2; ++i) ASSERT_GE(mesh.GetSubMesh(i, before[i]), 0);

  EXPECT_TRUE(SetColor(&model, 0.25f, 0.5f, 0.75f, 0.4f));
  for (int i = 0; i < 2; ++i) {
    kyrcore::CSubMesh sub;
    ASSERT_GE(mesh.GetSubMesh(i, sub), 0);
    ExpectColour(sub.Diffuse, 0.25f, 0.5f, 0.75f, 0.4f);
    ExpectColour(sub.Ambient, 0.25f, 0.5f, 0.75f, 0.4f);
    EXPECT_EQ(sub.RenderSetingID, before[i].RenderSetingID);  // only the colours change
  }
}

TEST_F(MeshColour, SetColorOfAModelWithoutSubMeshesSucceeds) {
  kyrgame::CStaticObject3D empty(&mCore);
  EXPECT_EQ(empty.GetMesh().GetSubMeshCount(), 0);
  // Having no sub-mesh to colour is not an error, so callers need not check for one first.
  EXPECT_TRUE(SetColor(&empty, 1, 0, 0, 1));
}
