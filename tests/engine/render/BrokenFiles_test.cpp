// Every kind of file the render system reads, damaged in the ways files get damaged: each gives a
// failure and a log entry, never a crash or a hang.
#include "engine/render/RenderFixtures.h"

#include <functional>
#include <ostream>

namespace {

using render_test::Node;
using render_test::RenderTest;

// The undamaged model that most of the model cases start from: one node named "Box" holding a
// single quad. The LoadMesh calls below ask for that node by name.
std::string GoodModel() {
  Node box{"Box", {0, 0, 0}, {0, 0, 0, 1}, {render_test::FlatQuad(1)}};
  return render_test::BuildGltf({box});
}

// Changes the first match only and returns the text as it was when there is none, so a pattern
// that no longer occurs would hand the loader a good file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Bytes is a function so that the contents are built while the test runs, not during static
// initialisation of the table.
struct BrokenCase {
  const char* Name;
  const char* Extension;  // file written; "kyrm", "png", "xml" (font description), "ttf"
  std::function<std::string()> Bytes;
};

// Readable ctest names: the case's name, not the struct's bytes (which hold pointers).
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.Name; }

// Most model cases keep valid JSON and break one number, so the loader has to check sizes and
// indices itself. For example, 60 two-byte indices need 120 bytes where the good file has 6
// indices in 12 bytes, and 400000000 positions of 12 bytes come to 4.8 billion bytes, more than 32
// bits can count. In "not_json" the explicit length 16 takes in the terminating zero byte.
const BrokenCase kCases[] = {
    {"empty_model", "kyrm", [] { return std::string(); }},
    {"truncated_model", "kyrm", [] { return GoodModel().substr(0, GoodModel().size() / 2); }},
    {"not_json", "kyrm", [] { return std::string("\x89PNG garbage \x01\x02", 16); }},
    {"json_not_gltf", "kyrm", [] { return std::string("[1, 2, 3]"); }},
    {"short_buffer", "kyrm", [] { return Replace(GoodModel(), "\"byteLength\":48", "\"byteLength\":4800"); }},
    {"bad_view", "kyrm", [] { return Replace(GoodModel(), "\"bufferView\":0", "\"bufferView\":9"); }},
    {"bad_accessor", "kyrm", [] { return Replace(GoodModel(), "\"POSITION\":0", "\"POSITION\":7"); }},
    {"huge_count", "kyrm", [] { return Replace(GoodModel(), "\"count\":4", "\"count\":400000000"); }},
    {"bad_index", "kyrm", [] { return Replace(GoodModel(), "\"count\":6", "\"count\":60"); }},
    {"float_indices", "kyrm",
     [] { return Replace(GoodModel(), "\"componentType\":5123", "\"componentType\":5126"); }},
    {"external_buffer", "kyrm",
     [] { return Replace(GoodModel(), "data:application/octet-stream;base64,", "../../etc/"); }},
    {"empty_image", "png", [] { return std::string(); }},
    {"truncated_image", "png", [] { return render_test::ImageBytes("png", 32, 32).substr(0, 60); }},
    {"text_as_image", "png", [] { return std::string("this is not a picture"); }},
    {"empty_font", "xml", [] { return std::string(); }},
    {"truncated_font", "xml", [] { return std::string("<Font ttf=\"Data\\Font\\DejaVuSans.ttf\" si"); }},
    {"font_without_size", "xml", [] { return std::string("<Font ttf=\"Data\\Font\\DejaVuSans.ttf\"/>"); }},
    {"font_bad_size", "xml",
     [] { return std::string("<Font ttf=\"Data\\Font\\DejaVuSans.ttf\" size=\"-4\"/>"); }},
    {"font_missing_ttf", "xml", [] { return std::string("<Font ttf=\"Nothing.ttf\" size=\"20\"/>"); }},
    {"font_broken_ttf", "xml", [] { return std::string("<Font ttf=\"broken.ttf\" size=\"20\"/>"); }},
};

class BrokenFiles : public RenderTest, public ::testing::WithParamInterface<BrokenCase> {};

// Writes the case's bytes to a scratch folder of its own, picks the loader by extension and leaves
// one result for the common checks at the end.
TEST_P(BrokenFiles, FailWithALogEntry) {
  const BrokenCase& c = GetParam();
  std::string folder = render_test::ScratchFolder(std::string("broken-") + c.Name);
  // Written for every case, though only "font_broken_ttf" names it; there the description is well
  // formed and the fault lies in the font file it points to.
  render_test::WriteFile(folder + "/broken.ttf", "not a font at all");
  std::string file = folder + "/" + c.Name + "." + c.Extension;
  render_test::WriteFile(file, c.Bytes());
  std::string ext = c.Extension;
  long result = S_OK;
  if (ext == "kyrm") {
    kyrcore::CMesh mesh;
    kyrcore::CMeshTri tri;
    kyrcore::CMeshPoint points;
    result = Render->LoadMesh(file.c_str(), mesh, "Box");
    // The three mesh kinds are separate overloads, and each must refuse the file. The common check
    // on the log needs just one entry from any of them.
    EXPECT_LT(Render->LoadMesh(file.c_str(), tri, "Box"), 0);
    EXPECT_LT(Render->LoadMesh(file.c_str(), points, nullptr, 0), 0);
    // A failed load must not leave a partly filled mesh behind.
    EXPECT_TRUE(mesh.IsEmpty());
  } else if (ext == "png") {
    kyrcore::CTexture texture;
    result = Render->LoadTexture(file.c_str(), texture);
    EXPECT_TRUE(texture.IsEmpty());
  } else {
    result = Render->AddResourceFont("unused.tga", file.c_str());
  }
  EXPECT_LT(result, 0);
  EXPECT_FALSE(Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenFiles, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& param) {
                           // GoogleTest accepts only letters, digits and underscores here and
                           // needs each name to be unique, so new table entries must keep to that.
                           return std::string(param.param.Name);
                         });

// The control for the table: since the unbroken model loads, the failures of the edited models
// come from their edits and not from a fault in the generated file.
TEST_F(RenderTest, GoodModelOfTheBrokenTableLoads) {
  std::string folder = render_test::ScratchFolder("broken-reference");
  render_test::WriteFile(folder + "/good.kyrm", GoodModel());
  std::string file = folder + "/good.kyrm";
  kyrcore::CMesh mesh;
  EXPECT_EQ(Render->LoadMesh(file.c_str(), mesh, "Box"), S_OK);
  // The replacements of the table find their text in the good file.
  for (const char* text : {"\"byteLength\":48", "\"bufferView\":0", "\"componentType\":5123", "\"POSITION\":0",
                           "\"count\":4", "\"count\":6"})
    EXPECT_NE(GoodModel().find(text), std::string::npos) << text;
}

}  // namespace
