/*
 * Loads models, pick meshes and point sets from small glTF files written to a scratch folder, and
 * checks what each loader hands over. SetUp writes the files and registers the folder for models
 * and textures; the tests then load objects by file and object name through Render. The last tests
 * cover sharing: objects use common geometry, and a file is read from disk once however many of
 * its objects are loaded.
 */
#include "render/Mesh.h"

#include "engine/render/RenderFixtures.h"

#include <cmath>

namespace {

using kyrmath::Vec3;
using render_test::Node;
using render_test::RenderTest;

// Three files, one per loader: Models.kyrm with Box and Plain, Picks.KYRT with T_Box, and
// Points.KYRP with two point sets around a node that holds a quad. The tests often spell these
// names in another case on purpose.
class MeshLoad : public RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    Folder = render_test::ScratchFolder("meshes");
    render_test::WriteFile(Folder + "/Box.png", render_test::ImageBytes("png", 32, 16));
    Render->AddModelPath(Folder.c_str());
    Render->AddTexturePath(Folder.c_str());

    // The quaternion holds the sine and cosine of half the angle: a quarter of pi here, so the box
    // is turned by 90 degrees about Y.
    Node box{"Box", {3, 5, -2}, {0, std::sin(0.25f * 3.14159265f), 0, std::cos(0.25f * 3.14159265f)}, {}};
    // The second argument of FlatQuad is the index into the material list below: 0 is textured, 1
    // is tinted. Plain passes none.
    box.Primitives = {render_test::FlatQuad(2, 0), render_test::FlatQuad(1, 1)};
    Node plain{"Plain", {0, 1, 0}, {0, 0, 0, 1}, {render_test::FlatQuad(4)}};
    render_test::Material textured;
    textured.Colour[0] = 0.5f;
    textured.Texture = "Box.png";
    textured.RenderSetting = "MT_ALPHA";
    render_test::Material tinted;
    tinted.Colour[1] = 0.25f;
    render_test::WriteFile(Folder + "/Models.kyrm", render_test::BuildGltf({box, plain}, {textured, tinted}));

    Node pick{"T_Box", {1, 0, 1}, {0, 0, 0, 1}, {render_test::FlatQuad(2)}};
    render_test::WriteFile(Folder + "/Picks.KYRT", render_test::BuildGltf({pick}));

    Node path{"P_path", {10, 0, 0}, {0, 0, 0, 1}, {render_test::Points({0, 0, 0, 1, 0, 0, 2, 0, 5})}};
    Node spots{"P_spots", {0, 0, 0}, {0, 0, 0, 1}, {render_test::Points({7, 8, 9})}};
    Node model{"NotPoints", {0, 0, 0}, {0, 0, 0, 1}, {render_test::FlatQuad(1)}};
    render_test::WriteFile(Folder + "/Points.KYRP", render_test::BuildGltf({path, model, spots}));
  }

  std::string Folder;
};

TEST_F(MeshLoad, ModelCarriesSubMeshesMaterialsAndPlacement) {
  kyrcore::CMesh mesh;
  ASSERT_EQ(Render->LoadMesh("models.KYRM", mesh, "Box", 1, 2, 1), S_OK);
  ASSERT_EQ(mesh.GetSubMeshCount(), 2);
  kyrcore::CSubMesh first, second;
  ASSERT_EQ(mesh.GetSubMesh(0, first), S_OK);
  ASSERT_EQ(mesh.GetSubMesh(1, second), S_OK);
  EXPECT_EQ(first.RenderSetingID, Render->GetRenderSetingID("MT_ALPHA"));
  // The tinted material names no render setting, so its submesh falls back to MT_DEFAULT.
  EXPECT_EQ(second.RenderSetingID, Render->GetRenderSetingID("MT_DEFAULT"));
  EXPECT_FLOAT_EQ(first.Diffuse.x, 0.5f);
  EXPECT_FLOAT_EQ(second.Diffuse.y, 0.25f);
  // The material's base colour fills both the diffuse and the ambient colour.
  EXPECT_FLOAT_EQ(second.Ambient.y, 0.25f);
  EXPECT_STREQ(mesh.GetTextureName(0), "Box.png");
  ASSERT_NE(mesh.GetTexture(0), nullptr);
  EXPECT_EQ(mesh.GetTexture(0)->GetWidth(), 32);
  EXPECT_EQ(mesh.GetTexture(1), nullptr);
  EXPECT_EQ(mesh.GetFilePosition(), Vec3(3, 5, -2));
  // A quarter turn about Y turns the facing from +Z to +X.
  Vec3 dir = mesh.GetFileDirection();
  EXPECT_NEAR(dir.x, 1.0f, 1e-5f);
  EXPECT_NEAR(dir.z, 0.0f, 1e-5f);
  // Two submeshes allow the indices 0 and 1; an index past the end or below zero returns an error.
  EXPECT_LT(mesh.GetSubMesh(2, first), 0);
  EXPECT_LT(mesh.SetSubMesh(-1, first), 0);
}

TEST_F(MeshLoad, CopiesShareGeometryButNotMaterials) {
  kyrcore::CMesh mesh;
  ASSERT_EQ(Render->LoadMesh("Models.kyrm", mesh, "Box"), S_OK);
  kyrcore::CMesh copy;
  copy = mesh;
  // The pointers are equal, so the assignment shares the vertex data instead of duplicating it.
  EXPECT_EQ(copy.GetGeometry(), mesh.GetGeometry());
  copy.SetAlphaAll(0.3f);
  kyrcore::CSubMesh sub;
  copy.GetSubMesh(1, sub);
  EXPECT_FLOAT_EQ(sub.Diffuse.w, 0.3f);
  mesh.GetSubMesh(1, sub);
  // The alpha of 1 comes from the material's colour in the file; setting it on the copy must not
  // reach the source.
  EXPECT_FLOAT_EQ(sub.Diffuse.w, 1.0f);
  sub.RenderSetingID = Render->GetRenderSetingID("MT_PARTICLE");
  ASSERT_EQ(mesh.SetSubMesh(1, sub), S_OK);
  kyrcore::CSubMesh back;
  mesh.GetSubMesh(1, back);
  EXPECT_EQ(back.RenderSetingID, sub.RenderSetingID);
  EXPECT_EQ(Render->RenderMesh(copy), S_OK);
}

TEST_F(MeshLoad, TexturesUnloadAndLoadAgain) {
  kyrcore::CMesh mesh;
  ASSERT_EQ(Render->LoadMesh("Models.kyrm", mesh, "Box"), S_OK);
  mesh.UnLoadTexture();
  EXPECT_EQ(mesh.GetTexture(0), nullptr);
  // LoadTexture takes no name, so the mesh must have kept its texture names through the unloading.
  // The height of 16 is that of the 32 x 16 picture.
  EXPECT_EQ(mesh.LoadTexture(), S_OK);
  ASSERT_NE(mesh.GetTexture(0), nullptr);
  EXPECT_EQ(mesh.GetTexture(0)->GetHeight(), 16);
}

TEST_F(MeshLoad, MissingObjectsAndFilesFail) {
  kyrcore::CMesh mesh;
  kyrcore::CMeshTri tri;
  kyrcore::CMeshPoint points;
  EXPECT_LT(Render->LoadMesh("Models.kyrm", mesh, "NoSuchObject"), 0);
  // A model needs an object name; a null one loads the whole file only for point sets.
  EXPECT_LT(Render->LoadMesh("Models.kyrm", mesh, nullptr), 0);
  EXPECT_LT(Render->LoadMesh("Missing.kyrm", mesh, "Box"), 0);
  EXPECT_LT(Render->LoadMesh("Picks.kyrt", tri, "T_Nothing"), 0);
  EXPECT_LT(Render->LoadMesh("Points.kyrp", points, "P_none", 0), 0);
  // The node exists but holds triangles, so it is refused as a point set.
  EXPECT_LT(Render->LoadMesh("Points.kyrp", points, "NotPoints", 0), 0);
  EXPECT_TRUE(mesh.IsEmpty());
  EXPECT_TRUE(tri.IsEmpty());
  EXPECT_EQ(points.GetCountPoint(), 0);
  // Each of the six failed loads logs exactly one error.
  EXPECT_EQ(Errors.size(), 6u);
}

TEST_F(MeshLoad, PickMeshHoldsTrianglesAndCopies) {
  kyrcore::CMeshTri tri;
  ASSERT_EQ(Render->LoadMesh("Picks.kyrt", tri, "T_Box", 1, 0), S_OK);
  ASSERT_EQ(tri.GetCountTri(), 2);
  // The quad of size 2 has corners at -1 and 1. Its indices are 0 1 2 and 0 2 3, so the last
  // corner of triangle 1 is corner 3. The vertices stay in node space: the node's position (1, 0,
  // 1) is reported separately and not added.
  EXPECT_EQ(tri.GetVertex(0, 0), Vec3(-1, 0, -1));
  EXPECT_EQ(tri.GetVertex(1, 2), Vec3(-1, 0, 1));
  EXPECT_EQ(tri.GetFilePosition(), Vec3(1, 0, 1));
  kyrcore::CMeshTri copy = tri;
  EXPECT_EQ(copy.GetVertices(), tri.GetVertices());
}

TEST_F(MeshLoad, PointSetsKeepOrderInFileSpace) {
  kyrcore::CMeshPoint path;
  ASSERT_EQ(Render->LoadMesh("Points.kyrp", path, "P_path", 0), S_OK);
  ASSERT_EQ(path.GetCountPoint(), 3);
  EXPECT_EQ(path.GetPoint(0, 1), Vec3(10, 0, 0));
  // With 1 as second argument the node's position is added: (2, 0, 5) + (10, 0, 0) gives (12, 0,
  // 5). With 0 the point comes as stored.
  EXPECT_EQ(path.GetPoint(2, 1), Vec3(12, 0, 5));
  EXPECT_EQ(path.GetPoint(2, 0), Vec3(2, 0, 5));
  // An index past the end gives the zero vector, without the node's position added.
  EXPECT_EQ(path.GetPoint(3, 1), Vec3(0, 0, 0));

  kyrcore::CMeshPoint all;
  ASSERT_EQ(Render->LoadMesh("Points.kyrp", all, nullptr, 0), S_OK);
  // Three points of P_path and one of P_spots, in file order; the quad node between them is
  // skipped.
  ASSERT_EQ(all.GetCountPoint(), 4);
  EXPECT_EQ(all.GetPoint(3, 1), Vec3(7, 8, 9));
  all.Release(0);
  EXPECT_EQ(all.GetCountPoint(), 0);
}

TEST_F(MeshLoad, ManyObjectsOfOneFileShareItsGeometry) {
  kyrcore::CMesh a, b;
  ASSERT_EQ(Render->LoadMesh("Models.kyrm", a, "Plain"), S_OK);
  ASSERT_EQ(Render->LoadMesh("MODELS.KYRM", b, "plain"), S_OK);
  // Both the file name and the object name match regardless of case, and the second load reuses
  // the first one's geometry.
  EXPECT_EQ(a.GetGeometry(), b.GetGeometry());
}

TEST_F(MeshLoad, AFileIsReadOnceForAllItsObjects) {
  kyrcore::CMesh first;
  ASSERT_EQ(Render->LoadMesh("Models.kyrm", first, "Plain"), S_OK);
  // What the file holds from now on is never read.
  render_test::WriteFile(Folder + "/Models.kyrm", "not a model file");
  // Odd rounds load Box, which was not asked for before the file was overwritten, so the first
  // load must have kept the whole file and not just Plain.
  for (int i = 0; i < 100; ++i) {
    kyrcore::CMesh box;
    ASSERT_EQ(Render->LoadMesh("Models.kyrm", box, i % 2 ? "Box" : "Plain"), S_OK) << i;
  }
}

}  // namespace
