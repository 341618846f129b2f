// Names that the build's generated art does not hold fail to load, each with a log entry, and leave
// the record empty.
#include "engine/render/RenderFixtures.h"

namespace {

using render_test::RenderTest;

TEST_F(RenderTest, GeneratedFilesRefuseNamesTheyDoNotHold) {
  Render->AddModelPath("Data\\Models");
  kyrcore::CMesh mesh;
  EXPECT_LT(Render->LoadMesh("Samples.KYRM", mesh, "NoSuchObject", 1, 2, 1), 0);
  EXPECT_TRUE(mesh.IsEmpty());
  // A pick mesh is not a model of the model file, nor the other way round.
  EXPECT_LT(Render->LoadMesh("Samples.KYRM", mesh, "SampleBox_click", 1, 2, 1), 0);
  kyrcore::CMeshTri click;
  EXPECT_LT(Render->LoadMesh("Samples.KYRT", click, "SampleBox", 1, 0), 0);
  EXPECT_LT(Render->LoadMesh("Samples.KYRT", click, "SampleBox_clic", 1, 0), 0);
  kyrcore::CMeshPoint points;
  EXPECT_LT(Render->LoadMesh("Samples.KYRP", points, "NoSuchPath", 0), 0);
  EXPECT_EQ(points.GetCountPoint(), 0);
  EXPECT_LT(Render->LoadMesh("NoSuchFile.KYRM", mesh, "SampleBox", 1, 2, 1), 0);
  EXPECT_GE(Errors.size(), 6u);

  // The same names as a model, pick mesh and point set that the files do hold still load.
  EXPECT_EQ(Render->LoadMesh("Samples.KYRM", mesh, "SampleBox", 1, 2, 1), S_OK);
  EXPECT_EQ(Render->LoadMesh("Samples.KYRT", click, "SampleBox_click", 1, 0), S_OK);
  EXPECT_EQ(Render->LoadMesh("Samples.KYRP", points, "SamplePath", 0), S_OK);
}

}  // namespace
