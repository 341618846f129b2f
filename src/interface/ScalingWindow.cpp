/*
 * Draws a textured frame as three horizontal triangle strips, for the top, middle and bottom rows.
 * Init loads the texture, finds the render settings and writes the texture coordinates once;
 * BuildVertices later writes only the positions, using the thicknesses Init stored. Render joins
 * both with the material's colour in temporary vertices. ReInit changes the thicknesses but not
 * the positions, so BuildVertices has to run again after it.
 */
#include "interface/ScalingWindow.h"

#include "core/Core.h"
#include "core/Log.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/InterfaceKoef.h"
#include "gui/LayoutRead.h"
#include "render/RenderStates.h"

#include <algorithm>

#include <tinyxml.h>

namespace {

constexpr const char* kSource = "Source\\Interface\\ScalingWindow";
constexpr float kFrameDepth = 0.5f;
// The device draws unlit vertices with their own colour, so the frame carries the material's colour in
// a copy of its vertices.
constexpr const char* kColourDeclaration = "XYZDiffuseTex1";

// The field order must match kColourDeclaration: position, colour, texture coordinate. The size of
// this struct is also the vertex stride given to the draw call.
struct SColourVertex {
  float x, y, z;
  uint32_t colour;
  float u, v;
};

long Fail(const char* message, int line) {
  kyrcore::Report(kSource, line, message);
  return E_FAIL;
}

// Packs the colour as ARGB, with w as alpha. Adding 0.5 rounds to the nearest step: white with
// alpha 0.5 gives 127.5 + 0.5 = 128, so 0x80FFFFFF.
uint32_t ColourOf(const kyrmath::Vec4& c) {
  const auto byte = [](float value) {
    return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return byte(c.w) << 24 | byte(c.x) << 16 | byte(c.y) << 8 | byte(c.z);
}

}  // namespace

bool SScalingWindowParam::Load(const TiXmlElement* element) {
  if (!kyrgame::GUIBaseObjectParam::Load(element)) return false;
  const TiXmlElement* property = kyrgame::LayoutChild(element, "Property");
  // Without "Property" the defaults stay and the load still succeeds; the texture name is then
  // empty.
  if (!property) return true;
  kyrgame::LayoutString(property, "RamkaTexture", RamkaTexture);
  kyrgame::LayoutString(property, "RamkaRender", RamkaRender);
  kyrgame::LayoutFloat(property, "RamkaWidth", RamkaWidth);
  kyrgame::LayoutFloat(property, "RamkaHeight", RamkaHeight);
  kyrgame::LayoutFloat(property, "RamkaPercent", RamkaPercent);
  Orientation = kyrgame::LayoutOrientation(property);
  return true;
}

CScalingWindow::CScalingWindow(kyrcore::CCore* core, bool screenSpace) : CGUIBaseObject(core, screenSpace) {}

CScalingWindow::~CScalingWindow() { CScalingWindow::Release(0); }

long CScalingWindow::Load(const TiXmlElement* element) { return Load(element, nullptr); }

long CScalingWindow::Update(float, kyrgame::CMouseCursor*) { return S_OK; }

long CScalingWindow::Release(int flag) { return CGUIBaseObject::Release(flag); }

uint32_t CScalingWindow::HandleMouse(kyrmath::Vec3&, kyrgame::CMouseCursor*) { return 0; }

// The value is stored as given; ColourOf clamps it when drawing, so 1.5 looks the same as 1.
void CScalingWindow::SetAlpha(float alpha) {
  mMaterial.Diffuse.w = alpha;
  mMaterial.Ambient.w = alpha;
}

long CScalingWindow::Init(const kyrgame::GUIBaseObjectParam* param) { return Init(param, nullptr); }

long CScalingWindow::Init(const kyrgame::GUIBaseObjectParam* param, const kyrmath::Rect2* rect) {
  kyrcore::CRenderSystem* render = GetRenderSystem();
  if (!mCore) return Fail("CScalingWindow Init. Null memory core.", __LINE__);
  // The cast gives null both for a null param and for one of another type, and either fails before
  // the base class is initialised.
  const SScalingWindowParam* own = dynamic_cast<const SScalingWindowParam*>(param);
  if (!own || FAILED(CGUIBaseObject::Init(param, rect))) return Fail("Init base class.", __LINE__);
  mMaterial = kyrcore::SMaterial();
  mMaterial.Specular = mMaterial.Emissive = kyrmath::Vec4(0, 0, 0, 0);
  mMaterial.Diffuse = mMaterial.Ambient = kyrmath::Vec4(1, 1, 1, 1);
  fRamkaPercent = own->RamkaPercent;
  nOrientation = own->Orientation;
  // A missing texture, setting or declaration leaves a frame that draws nothing; the owner goes on.
  if (!own->RamkaTexture.IsEmpty() && (!render || FAILED(render->LoadTexture(own->RamkaTexture.c_str(),
                                                                             mRamkaTexture, 1, 0)))) {
    Fail("Load texture ramka.", __LINE__);
    return S_OK;
  }
  // Without a renderer this becomes -1 and the function returns below, so the later uses of render
  // need no test of their own.
  nRenderSeting = render ? render->GetRenderSetingID(own->RamkaRender.c_str()) : -1;
  if (nRenderSeting < 0) {
    kyrcore::InitError("No find render seting %s.", own->RamkaRender.c_str());
    kyrcore::ErrorAddFileAndLine(kSource, __LINE__);
    kyrcore::AddDebugError();
    return S_OK;
  }
  nDeclaration = render->GetDeclarationID("XYZTex1");
  if (nDeclaration < 0) {
    Fail("No find declaration XYZTex1", __LINE__);
    return S_OK;
  }
  fRamkaWidth = own->RamkaWidth;
  fRamkaHeight = own->RamkaHeight;
  // The thicknesses were just reset to the unscaled layout values, so a factor recorded by an
  // earlier Init must be dropped as well.
  mScaleRect = kyrmath::Rect2();
  ApplyFrameFactor();
  SetTextureCoords();
  bVisible = false;
  return S_OK;
}

// With a percentage of 0.25 the cuts lie at 0, 0.25, 0.75 and 1. Vertex i of a band takes column i
// / 2 and row band + i % 2, so vertex 3 of band 1 gets u 0.25 and v 0.75. BuildVertices must
// number the vertices in the same way, or the texture would no longer fit the pieces.
void CScalingWindow::SetTextureCoords() {
  const float p = fRamkaPercent;
  const float q = 1.0f - p;
  const float us[4] = {0.0f, p, q, 1.0f};
  const float vs[4] = {0.0f, p, q, 1.0f};
  for (int band = 0; band < 3; ++band)
    for (int i = 0; i < kBandVertices; ++i) {
      SVertexTextureCoord& vertex = mVertices[band * kBandVertices + i];
      vertex.u = us[i / 2];
      vertex.v = vs[band + i % 2];
    }
}

// For an inner rectangle from (100, 100) to (300, 200) and thicknesses of 16, the columns are 84,
// 100, 300, 316 and the rows 84, 100, 200, 216.
void CScalingWindow::BuildVertices(const kyrmath::Rect2& inner) {
  mInnerRect = inner;
  // The new rectangle would lose the scales held by the old one, so they are carried over.
  const float scaleX = mOuterRect.scaleX, scaleY = mOuterRect.scaleY;
  mOuterRect = kyrmath::Rect2(inner.left - fRamkaWidth, inner.top - fRamkaHeight, inner.right + fRamkaWidth,
                              inner.bottom + fRamkaHeight);
  mOuterRect.scaleX = scaleX;
  mOuterRect.scaleY = scaleY;
  const float xs[4] = {mOuterRect.left, inner.left, inner.right, mOuterRect.right};
  const float ys[4] = {mOuterRect.top, inner.top, inner.bottom, mOuterRect.bottom};
  for (int band = 0; band < 3; ++band)
    for (int i = 0; i < kBandVertices; ++i) {
      SVertexTextureCoord& vertex = mVertices[band * kBandVertices + i];
      vertex.x = xs[i / 2];
      vertex.y = ys[band + i % 2];
      vertex.z = kFrameDepth;
    }
}

long CScalingWindow::Render() {
  kyrcore::CRenderSystem* render = GetRenderSystem();
  if (!bVisible || !render) return S_OK;
  // Filled and restored only for a window in the world; in screen space nothing is saved.
  kyrmath::Mat4 saved;
  if (bScreenSpace)
    render->SetTransformIdentity();
  else
    render->GetTransform(kyrcore::TS_WORLD, saved);
  // Paired with EndInterfaceDraw outside the test below, so the interface drawing is closed even
  // when there is nothing to draw.
  render->BeginInterfaceDraw(false);
  const int colourDeclaration = render->GetDeclarationID(kColourDeclaration);
  // nDeclaration serves only as a sign that Init got that far; the declaration bound for drawing
  // is the coloured one.
  if (!mRamkaTexture.IsEmpty() && nDeclaration >= 0 && colourDeclaration >= 0) {
    const uint32_t colour = ColourOf(mMaterial.Diffuse);
    SColourVertex vertices[kVertexCount];
    for (int i = 0; i < kVertexCount; ++i)
      vertices[i] = {mVertices[i].x, mVertices[i].y, mVertices[i].z, colour, mVertices[i].u, mVertices[i].v};
    render->SetMaterial(mMaterial);
    render->BindDeclaration(colourDeclaration);
    render->BindRenderSeting(nRenderSeting);
    render->BindTexture(0, mRamkaTexture);
    // The draw call counts triangles: eight strip vertices give six, or three quads. Each band is
    // its own call, because one strip over all 24 vertices would add triangles joining the end of
    // a band to the start of the next.
    for (int band = 0; band < 3; ++band)
      render->DrawPrimitiveUP(kyrcore::PT_TRIANGLESTRIP, kBandVertices - 2, vertices + band * kBandVertices,
                              sizeof(SColourVertex));
    render->BindTexture(0, nullptr);
  }
  render->EndInterfaceDraw();
  if (!bScreenSpace) render->SetTransform(kyrcore::TS_WORLD, saved);
  return S_OK;
}

// One factor for both thicknesses keeps the corners square on a screen that is not 4:3; the scales
// of mScaleRect record it, so that a refit can take it back.
void CScalingWindow::ApplyFrameFactor() {
  // With GetKW at 1.25 and GetKH at 1.0, a thickness of 16 by 16 becomes 20 by 20.
  const float k = std::max(kyrgame::GetKW(), kyrgame::GetKH());
  fRamkaWidth *= k;
  fRamkaHeight *= k;
  mScaleRect = mScaleRect.Scale(k, k);
}

long CScalingWindow::ReInit(const kyrmath::Rect2* rect) {
  // The old factor is taken out before Unscale, since the division reads the recorded scales: 20 /
  // 1.25 gives 16 again, and a new factor of 1.5 then makes it 24. If the base class fails, the
  // new factor is not applied.
  fRamkaWidth /= mScaleRect.scaleX;
  fRamkaHeight /= mScaleRect.scaleY;
  mScaleRect = mScaleRect.Unscale();
  if (FAILED(CGUIBaseObject::ReInit(rect))) return Fail("ReInit base class.", __LINE__);
  ApplyFrameFactor();
  if (GetVisible()) SetVisible(false);
  return S_OK;
}

long CScalingWindow::Load(const TiXmlElement* element, const kyrmath::Rect2* rect) {
  if (!element) return Fail("Load button property.", __LINE__);
  SScalingWindowParam param;
  param.Load(element);
  // The qualified name calls this class's own Init even if a derived class overrides it.
  return CScalingWindow::Init(&param, rect);
}

long CScalingWindow::Load(const char* file, const kyrmath::Rect2* rect) {
  TiXmlDocument document;
  if (!file || !kyrcore::LoadXmlFile(document, file)) {
    kyrcore::InitError("No load xml file %s", file ? file : "");
    kyrcore::ErrorAddFileAndLine(kSource, __LINE__);
    kyrcore::AddDebugError();
    return E_FAIL;
  }
  const TiXmlElement* root = document.RootElement();
  // A file without a root passes null on, which the other Load reports as a failure.
  return Load(root ? kyrgame::LayoutChild(root, "Window") : nullptr, rect);
}
