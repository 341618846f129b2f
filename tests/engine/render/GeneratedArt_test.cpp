// The placeholder art the build generates loads through the game's folders.
#include "engine/render/RenderFixtures.h"

namespace {

using render_test::RenderTest;

// RenderTest::SetUp creates Render, so it has to run before the folders are registered; after that
// the tests name files without their folder.
class GeneratedArt : public RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    for (const char* folder : {"Data\\Models", "Data\\Models\\Game", "Data\\Models\\Interface"})
      Render->AddModelPath(folder);
    for (const char* folder : {"Data\\Textures\\Cursors", "Data\\Textures\\Game", "Data\\Textures\\Interface",
                               "Data\\Textures\\Particle"})
      Render->AddTexturePath(folder);
  }
};

TEST_F(GeneratedArt, SampleModelsPickMeshesAndPointsLoad) {
  kyrcore::CMesh box, twoParts;
  ASSERT_EQ(Render->LoadMesh("Samples.KYRM", box, "SampleBox", 1, 2, 1), S_OK);
  kyrcore::CSubMesh sub;
  box.GetSubMesh(0, sub);
  EXPECT_EQ(sub.RenderSetingID, Render->GetRenderSetingID("MT_ALPHA"));
  ASSERT_NE(box.GetTexture(0), nullptr);
  EXPECT_GT(box.GetTexture(0)->GetWidth(), 0);
  // The lower-case name has to find the same file as "Samples.KYRM" above, so the lookup ignores
  // case.
  ASSERT_EQ(Render->LoadMesh("samples.kyrm", twoParts, "SampleTwoParts"), S_OK);
  EXPECT_EQ(twoParts.GetSubMeshCount(), 2);
  EXPECT_NEAR(twoParts.GetFilePosition().x, -5.0f, 1e-5f);

  kyrcore::CMeshTri click;
  ASSERT_EQ(Render->LoadMesh("Samples.KYRT", click, "SampleBox_click", 1, 0), S_OK);
  EXPECT_GE(click.GetCountTri(), 2);

  kyrcore::CMeshPoint path;
  ASSERT_EQ(Render->LoadMesh("Samples.KYRP", path, "SamplePath", 0), S_OK);
  ASSERT_EQ(path.GetCountPoint(), 3);
  // SamplePath has three points, so index 2 is the last one.
  EXPECT_NEAR(path.GetPoint(2, 1).x, 5.0f, 1e-5f);
  EXPECT_NEAR(path.GetPoint(2, 1).z, 5.0f, 1e-5f);
  kyrcore::CMeshPoint all;
  ASSERT_EQ(Render->LoadMesh("Samples.KYRP", all, nullptr, 0), S_OK);
  // A null object name loads the points of the whole file: the three of SamplePath and five more.
  EXPECT_EQ(all.GetCountPoint(), 8);
  // Errors gathers error entries from SetUp onwards, so a load that returns S_OK but logs an error
  // still fails here.
  EXPECT_TRUE(Errors.empty());
}

}  // namespace
