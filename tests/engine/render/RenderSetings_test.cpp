/*
 * Checks the table of named render settings and vertex declarations that the fixture's Render
 * object holds. The first tests look names up by id, read the entries behind the ids through the
 * manager and bind them. The parameterised suite then writes one faulty XML text after another to
 * a scratch file and loads it over the good table, which has to fail, log an error and leave the
 * earlier settings in place. The last test tells an absent file from a faulty one by the logged
 * message.
 */
#include "render/RenderSetingsManager.h"

#include "engine/render/RenderFixtures.h"
#include "render/RenderStates.h"

namespace {

using render_test::RenderTest;

TEST_F(RenderTest, ShippedSetingsAndDeclarationsAreFound) {
  for (const char* name : {"MT_DEFAULT", "MT_ALPHA", "MT_INTERFACE_TALPHA_3", "MT_MOUSE_CURSOR", "MT_PARTICLE",
                           "MT_PARTICLE_NOCOLOR", "MT_TEXTURE_ALPHA_ADD_SMOOTH", "MT_FONT"})
    EXPECT_GE(Render->GetRenderSetingID(name), 0) << name;
  // An unknown name and a null one both give -1, an id that the bind calls refuse in turn, so a
  // failed lookup can be passed straight on.
  EXPECT_EQ(Render->GetRenderSetingID("MT_NO_SUCH"), -1);
  EXPECT_EQ(Render->GetRenderSetingID(nullptr), -1);
  EXPECT_EQ(Render->GetDeclarationID("NoSuchDeclaration"), -1);

  const kyrcore::CRenderSetingsManager& m = Render->GetRenderSetingsManager();
  const kyrcore::SVertexDeclaration* full = m.GetDeclaration(Render->GetDeclarationID("XYZDiffuseTex1"));
  ASSERT_NE(full, nullptr);
  // The position takes three 4-byte floats, so the colour starts at byte 12. The colour's 4 bytes
  // put the texture coordinates at 16, and their two floats end the vertex at 24. Without the
  // colour the stride is 12 + 8 = 20, and an offset of -1 marks the part as absent.
  EXPECT_EQ(full->Stride, 24);
  EXPECT_EQ(full->Diffuse, 12);
  EXPECT_EQ(full->TexCoord, 16);
  const kyrcore::SVertexDeclaration* plain = m.GetDeclaration(Render->GetDeclarationID("XYZTex1"));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Stride, 20);
  EXPECT_EQ(plain->Diffuse, -1);
}

TEST_F(RenderTest, ParticleSetingAddsTheVertexColourToTheTexture) {
  const kyrcore::SRenderSeting* particle =
      Render->GetRenderSetingsManager().GetRenderSeting(Render->GetRenderSetingID("MT_PARTICLE"));
  ASSERT_NE(particle, nullptr);
  EXPECT_EQ(particle->ColorOp, kyrcore::TOP_ADD);
  EXPECT_EQ(particle->AlphaOp, kyrcore::TOP_MODULATE);
  EXPECT_EQ(particle->DestBlend, kyrcore::BLEND_INVSRCALPHA);
  EXPECT_TRUE(particle->Blend);
  EXPECT_FALSE(particle->DepthWrite);
  const kyrcore::SRenderSeting* opaque =
      Render->GetRenderSetingsManager().GetRenderSeting(Render->GetRenderSetingID("MT_DEFAULT"));
  ASSERT_NE(opaque, nullptr);
  EXPECT_FALSE(opaque->Blend);
  EXPECT_TRUE(opaque->DepthWrite);
}

TEST_F(RenderTest, BindingUnknownIdsFails) {
  EXPECT_LT(Render->BindRenderSeting(-1), 0);
  // An id past the end of the table has to fail just as a negative one does, not read beyond it.
  EXPECT_LT(Render->BindRenderSeting(1000), 0);
  EXPECT_LT(Render->BindDeclaration(-1), 0);
  EXPECT_EQ(Render->BindRenderSeting(Render->GetRenderSetingID("MT_ALPHA")), S_OK);
  EXPECT_EQ(Render->BindDeclaration(Render->GetDeclarationID("XYZTex1")), S_OK);
}

struct SetingsCase {
  const char* Name;
  const char* Text;
};

// Readable ctest names: the case's name, not the struct's bytes (which hold pointers).
void PrintTo(const SetingsCase& c, std::ostream* os) { *os << c.Name; }

class BrokenSetings : public RenderTest, public ::testing::WithParamInterface<SetingsCase> {};

TEST_P(BrokenSetings, FailWithALogEntryAndKeepTheLoadedOnes) {
  std::string folder = render_test::ScratchFolder("setings");
  std::string file = folder + "/" + GetParam().Name + ".xml";
  render_test::WriteFile(file, GetParam().Text);
  EXPECT_LT(Render->LoadSetingsFromXml(file.c_str(), 1), 0);
  // This has to stop the test when nothing was logged, since back() on an empty container is
  // undefined.
  ASSERT_FALSE(Errors.empty());
  // The file is there: what is wrong is inside it.
  EXPECT_EQ(Errors.back().find("missing"), std::string::npos) << Errors.back();
  // MT_ALPHA is in none of the broken texts, so finding it shows that the failed load did not
  // clear the table.
  EXPECT_GE(Render->GetRenderSetingID("MT_ALPHA"), 0);
}

// Each text is wrong in one way: broken XML, a missing name, a value outside its set or range (300
// does not fit an 8-bit alpha), a declaration without a position, or an element that is not known.
// The lambda makes the case's name the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenSetings,
    ::testing::Values(
        SetingsCase{"empty", ""}, SetingsCase{"truncated", "<BaseSetings><RenderSeting Name=\"A\""},
        SetingsCase{"no_name", "<BaseSetings><RenderSeting Blend=\"1\"/></BaseSetings>"},
        SetingsCase{"bad_bool", "<BaseSetings><RenderSeting Name=\"A\" Blend=\"yes\"/></BaseSetings>"},
        SetingsCase{"bad_blend", "<BaseSetings><RenderSeting Name=\"A\" SrcBlend=\"HALF\"/></BaseSetings>"},
        SetingsCase{"bad_ref", "<BaseSetings><RenderSeting Name=\"A\" AlphaRef=\"300\"/></BaseSetings>"},
        SetingsCase{"culling", "<BaseSetings><RenderSeting Name=\"A\" Cull=\"CW\"/></BaseSetings>"},
        SetingsCase{"bad_part", "<BaseSetings><Declaration Name=\"D\" Parts=\"XYZ TEX9\"/></BaseSetings>"},
        SetingsCase{"no_xyz", "<BaseSetings><Declaration Name=\"D\" Parts=\"TEX1\"/></BaseSetings>"},
        SetingsCase{"unknown", "<BaseSetings><Shader Name=\"S\"/></BaseSetings>"}),
    [](const ::testing::TestParamInfo<SetingsCase>& param) { return std::string(param.param.Name); });

TEST_F(RenderTest, AMissingSetingsFileFailsNamedAsMissing) {
  EXPECT_LT(Render->LoadSetingsFromXml("no/such/BaseSetings.xml", 1), 0);
  ASSERT_EQ(Errors.size(), 1u);
  // The text searched for runs from the path over its closing quote into the reason, so the
  // message must name the file as the caller gave it.
  EXPECT_NE(Errors[0].find("no/such/BaseSetings.xml\": the file is missing"), std::string::npos) << Errors[0];
}

}  // namespace
