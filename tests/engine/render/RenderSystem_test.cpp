/*
 * Drives the fixture's Render object through its device-facing calls: display modes, the frame
 * cycle, transforms, render states, vertex buffers and interface drawing. The tests check returned
 * codes and values read back, not pixels. Success is S_OK and refusal a negative code, so the
 * refused calls show which order and limits the system enforces. Several tests change the
 * fixture's Params and then ask Render to take the new values up.
 */
#include "render/RenderSystem.h"

#include "engine/render/RenderFixtures.h"
#include "render/RenderStates.h"

#include <cstring>

namespace {

using render_test::RenderTest;

TEST_F(RenderTest, NullDeviceOffersTheGameSizes) {
  std::vector<kyrcore::SDisplayModeI> modes;
  ASSERT_EQ(Render->FindMode(kyrcore::SFindModeParams(), modes), S_OK);
  for (auto size : {std::pair{1024, 768}, std::pair{800, 600}}) {
    // Plain copies: C++17 lambdas cannot capture structured bindings.
    const int w = size.first, h = size.second;
    auto it = std::find_if(modes.begin(), modes.end(),
                           [&](const kyrcore::SDisplayModeI& m) { return m.Width == w && m.Height == h; });
    // Stops here when the size is not offered, because the next line dereferences the iterator.
    ASSERT_NE(it, modes.end()) << w << "x" << h;
    EXPECT_FALSE(it->RefreshRates.empty());
  }
}

TEST_F(RenderTest, FrameCallsSucceedOnceInitialised) {
  EXPECT_EQ(Render->GetScreenWidth(), 1024);
  EXPECT_EQ(Render->GetScreenHeight(), 768);
  EXPECT_EQ(Render->TestCooperativeLevel(), S_OK);
  EXPECT_EQ(Render->Clear(), S_OK);
  EXPECT_EQ(Render->Begin(), S_OK);
  EXPECT_EQ(Render->End(), S_OK);
  EXPECT_EQ(Render->ReleaseAndSave(), S_OK);
  // After ReleaseAndSave a frame cannot begin until ReInit succeeds, which also takes up the new
  // size, as the width going from 1024 to 800 shows.
  EXPECT_LT(Render->Begin(), 0);
  Params.Width = 800;
  Params.Height = 600;
  EXPECT_EQ(Render->ReInit(nullptr, Params), S_OK);
  EXPECT_EQ(Render->GetScreenWidth(), 800);
  EXPECT_EQ(Render->Begin(), S_OK);
}

TEST_F(RenderTest, WideFactorFollowsTheWideFlag) {
  EXPECT_FLOAT_EQ(Render->GetWideKoef(), 1.0f);
  Params.Wide = 1;
  Params.Width = 1280;
  Params.Height = 720;
  // Params is changed in place and not passed on, so Render must be reading the fixture's own
  // object. The factor is the screen's aspect over 4:3: 1280 / 720 is about 1.778, and divided by
  // 1.333 gives about 1.333. With Wide at 0 it returns to 1 although the size is still 1280 by
  // 720.
  Render->UpdateWideKoef();
  EXPECT_FLOAT_EQ(Render->GetWideKoef(), (1280.0f / 720.0f) / (4.0f / 3.0f));
  Params.Wide = 0;
  Render->UpdateWideKoef();
  EXPECT_FLOAT_EQ(Render->GetWideKoef(), 1.0f);
}

TEST_F(RenderTest, TransformsAreKeptPerState) {
  kyrmath::Mat4 m;
  kyrmath::Mat4Translation(m, 1, 2, 3);
  for (int state : {kyrcore::TS_VIEW, kyrcore::TS_PROJECTION, kyrcore::TS_WORLD, kyrcore::TS_TEXTURE0}) {
    ASSERT_EQ(Render->SetTransform(state, m), S_OK);
    kyrmath::Mat4 back;
    ASSERT_EQ(Render->GetTransform(state, back), S_OK);
    // The comparison is bytewise, so a matrix has to come back exactly as it was set, without
    // rounding or transposing.
    EXPECT_EQ(std::memcmp(back.m, m.m, sizeof(m.m)), 0);
  }
  Render->SetTransformIdentity();
  kyrmath::Mat4 world;
  Render->GetTransform(kyrcore::TS_WORLD, world);
  // The loop left a translation by (1, 2, 3) in the world slot, so the zero shows that the
  // identity replaced it.
  EXPECT_EQ(world[12], 0.0f);
  EXPECT_LT(Render->SetTransform(99, m), 0);
}

TEST_F(RenderTest, GameStatesAreAccepted) {
  const std::pair<int, uint32_t> states[] = {
      {kyrcore::RS_ZWRITEENABLE, 1},   {kyrcore::RS_ZENABLE, 1},  {kyrcore::RS_ZFUNC, kyrcore::CMP_LESSEQUAL},
      {kyrcore::RS_SPECULARENABLE, 0}, {kyrcore::RS_LIGHTING, 0}, {kyrcore::RS_AMBIENT, 0xFF404040}};
  for (auto [state, value] : states) EXPECT_EQ(Render->SetRenderState(state, value), S_OK) << state;
  EXPECT_EQ(Render->SetTextureStageState(0, kyrcore::TSS_TEXCOORDINDEX, 0), S_OK);
  EXPECT_EQ(Render->SetTextureStageState(0, kyrcore::TSS_TEXTURETRANSFORMFLAGS, kyrcore::TTFF_COUNT2), S_OK);
  EXPECT_LT(Render->SetRenderState(12345, 0), 0);
  kyrcore::SLight light;
  light.Type = kyrcore::LIGHT_DIRECTIONAL;
  EXPECT_EQ(Render->SetLight(light), S_OK);
  EXPECT_EQ(Render->LightEnable(true), S_OK);
  EXPECT_EQ(Render->SetMaterial(kyrcore::SMaterial()), S_OK);
}

TEST_F(RenderTest, VertexBuffersLockAndDraw) {
  kyrcore::CVertexBuffer buffer;
  // Room for six vertices of 24 bytes, 144 bytes in all.
  ASSERT_EQ(Render->CreateVertexBuffer(buffer, 6 * 24), S_OK);
  void* data = nullptr;
  ASSERT_EQ(buffer.Lock(0, 0, &data, 0), S_OK);
  // Locks do not nest: a second Lock fails while the first is held, and an Unlock without a Lock
  // fails too.
  EXPECT_LT(buffer.Lock(0, 0, &data, 0), 0);
  EXPECT_EQ(buffer.Unlock(), S_OK);
  EXPECT_LT(buffer.Unlock(), 0);
  // The range would end at 24 + 144 = 168, past the buffer's 144 bytes.
  EXPECT_LT(buffer.Lock(24, 6 * 24, &data, 0), 0);

  ASSERT_EQ(Render->BindDeclaration(Render->GetDeclarationID("XYZDiffuseTex1")), S_OK);
  ASSERT_EQ(Render->SetVertexBuffer(0, &buffer, 24), S_OK);
  // Two triangles of a list take six vertices, which use the buffer up exactly. Started at vertex
  // 3 they would need nine.
  EXPECT_EQ(Render->DrawPrimitive(kyrcore::PT_TRIANGLELIST, 0, 2), S_OK);
  // More vertices than the buffer holds.
  EXPECT_LT(Render->DrawPrimitive(kyrcore::PT_TRIANGLELIST, 3, 2), 0);
  // A strip of two triangles takes four vertices, here of five floats each: a position and a
  // texture coordinate pair, 20 bytes. That is too short for the declaration still bound, and fits
  // once XYZTex1 is bound.
  float strip[4 * 5] = {};
  EXPECT_LT(Render->DrawPrimitiveUP(kyrcore::PT_TRIANGLESTRIP, 2, strip, 20), 0);  // 20-byte stride < 24
  ASSERT_EQ(Render->BindDeclaration(Render->GetDeclarationID("XYZTex1")), S_OK);
  EXPECT_EQ(Render->DrawPrimitiveUP(kyrcore::PT_TRIANGLESTRIP, 2, strip, 20), S_OK);
  EXPECT_EQ(Render->BeginInterfaceDraw(false), S_OK);
  EXPECT_EQ(Render->EndInterfaceDraw(), S_OK);
  EXPECT_LT(Render->EndInterfaceDraw(), 0);
}

TEST_F(RenderTest, ADynamicBufferCountsWhatItsDeviceCopyHolds) {
  kyrcore::CVertexBuffer buffer;
  ASSERT_EQ(Render->CreateVertexBuffer(buffer, 12 * 24, true), S_OK);
  EXPECT_TRUE(buffer.IsDynamic());
  EXPECT_EQ(buffer.GetUploadedBytes(), 0u);
  buffer.MarkUploaded(6 * 24);
  EXPECT_EQ(buffer.GetUploadedBytes(), 6u * 24);
  // Any rewrite makes the device copy stale.
  void* data = nullptr;
  // Locking a single vertex of 24 bytes drops the whole count of 144 to 0, so the count never
  // covers a partly stale copy.
  ASSERT_EQ(buffer.Lock(0, 24, &data, 0), S_OK);
  ASSERT_EQ(buffer.Unlock(), S_OK);
  EXPECT_EQ(buffer.GetUploadedBytes(), 0u);
  buffer.Release();
  EXPECT_FALSE(buffer.IsDynamic());
}

TEST_F(RenderTest, InterfaceDrawRestoresTheCamera) {
  kyrmath::Mat4 view;
  // The camera looks straight down the y axis, so z has to serve as the up vector; y would be
  // parallel to the view and leave the matrix without a side axis.
  kyrmath::Mat4LookAtLH(view, kyrmath::Vec3(0, 50, 0), kyrmath::Vec3(0, 0, 0), kyrmath::Vec3(0, 0, 1));
  Render->SetTransform(kyrcore::TS_VIEW, view);
  Render->BeginInterfaceDraw(false);
  kyrmath::Mat4 during;
  Render->GetTransform(kyrcore::TS_VIEW, during);
  EXPECT_EQ(during[13], 0.0f);
  Render->EndInterfaceDraw();
  kyrmath::Mat4 after;
  Render->GetTransform(kyrcore::TS_VIEW, after);
  EXPECT_EQ(std::memcmp(after.m, view.m, sizeof(view.m)), 0);
}

}  // namespace
