// Crafted model files: a colour that is not a number, a file that would expand to gigabytes, numbers
// past the float range and texture names that leave the Data folder. Each is refused or clamped with
// a log line naming the file and the object, and nothing undefined happens on the way.
#include "render/Mesh.h"

#include "engine/render/RenderFixtures.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

using render_test::Node;
using render_test::RenderTest;

class HostileModel : public RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    Folder = render_test::ScratchFolder("hostile-models");
    Render->AddModelPath(Folder.c_str());
    Render->AddTexturePath(Folder.c_str());
  }

  // Loads the object "Box" of the text written as the file name; true when it loaded.
  bool LoadBox(const std::string& name, const std::string& text, kyrcore::CMesh& mesh) {
    render_test::WriteFile(Folder + "/" + name, text);
    Errors.clear();
    return Render->LoadMesh(name.c_str(), mesh, "Box") == S_OK;
  }

  bool LoggedWith(const std::string& a, const std::string& b) const {
    for (const std::string& line : Errors)
      if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
  }

  std::string Folder;
};

TEST_F(HostileModel, AColourThatIsNotANumberIsRefused) {
  render_test::Primitive quad = render_test::FlatQuad(2);
  quad.Colours = {1, 1, 1, 1, std::numeric_limits<float>::quiet_NaN(), 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  kyrcore::CMesh mesh;
  EXPECT_FALSE(
      LoadBox("NanColour.KYRM", render_test::BuildGltf({Node{"Box", {0, 0, 0}, {0, 0, 0, 1}, {quad}}}), mesh));
  EXPECT_TRUE(LoggedWith("NanColour.KYRM", "Box")) << (Errors.empty() ? "" : Errors[0]);
}

// Many primitives sharing one large index list: a small file that would build gigabytes of
// vertices is refused once it has used what a file of its size may expand to.
TEST_F(HostileModel, AFileThatWouldExpandWithoutEndIsRefused) {
  render_test::Primitive big = render_test::FlatQuad(2);
  big.Indices.resize(30000);
  for (std::size_t i = 0; i < big.Indices.size(); ++i) big.Indices[i] = static_cast<uint16_t>(i % 4);
  std::string text = render_test::BuildGltf({Node{"Box", {0, 0, 0}, {0, 0, 0, 1}, {big}}});
  const std::size_t begin = text.find("\"primitives\":[") + 14;
  const std::size_t end = text.find("]}", begin);
  const std::string primitive = text.substr(begin, end - begin);
  std::string many = primitive;
  for (int i = 0; i < 2000; ++i) many += "," + primitive;  // 2000 x 30000 corners: over 2 GB of vertices
  text.replace(begin, end - begin, many);
  ASSERT_LT(text.size(), 1u << 20);
  kyrcore::CMesh mesh;
  EXPECT_FALSE(LoadBox("Expands.KYRM", text, mesh));
  EXPECT_TRUE(LoggedWith("Expands.KYRM", "expand"));
}

TEST_F(HostileModel, NumbersPastTheFloatRangeAreClamped) {
  std::string text = render_test::BuildGltf({Node{"Box", {0, 0, 0}, {0, 0, 0, 1}, {render_test::FlatQuad(2)}}});
  const std::size_t at = text.find("\"translation\":[");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, text.find(']', at) - at + 1, "\"translation\":[1e300,-1e300,0]");
  kyrcore::CMesh mesh;
  ASSERT_TRUE(LoadBox("Far.KYRM", text, mesh));
  EXPECT_TRUE(std::isfinite(mesh.GetFilePosition().x));
  EXPECT_TRUE(std::isfinite(mesh.GetFilePosition().y));
}

// A model names its textures by file name; one that is absolute or climbs with ".." is not looked
// up (even where such a file exists), and the refusal names the texture.
TEST_F(HostileModel, TextureNamesOutsideTheDataFolderAreNotLookedUp) {
  render_test::WriteFile(Folder + "/Real.png", render_test::ImageBytes("png", 4, 4));
  const std::string absolute = kyrcore::ResolvePath((Folder + "/Real.png").c_str());
  int file = 0;
  for (const std::string& name : {absolute, std::string("Data/../../Real.png"), std::string("../../Real.png")}) {
    render_test::Material material;
    material.Texture = name;
    kyrcore::CMesh mesh;
    LoadBox(
        "Far" + std::to_string(++file) + ".KYRM",
        render_test::BuildGltf({Node{"Box", {0, 0, 0}, {0, 0, 0, 1}, {render_test::FlatQuad(2, 0)}}}, {material}),
        mesh);
    EXPECT_EQ(mesh.GetTexture(0), nullptr) << name;
    EXPECT_TRUE(LoggedWith(name, "outside")) << name;
  }
}

}  // namespace
