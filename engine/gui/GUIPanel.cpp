/*
 * Draws one part of a widget as a single quad, a nine-piece frame or a flat triangle. Load only
 * records the layout's attributes. Init must follow it to turn them into a texture and two
 * renderer ids, and until it has succeeded with something to show, both drawing methods return at
 * once. They fade the colour first, give up when no alpha is left, and otherwise set their state
 * and send vertices between BeginInterfaceDraw and EndInterfaceDraw.
 */
#include "gui/GUIPanel.h"

#include "core/Log.h"
#include "core/Status.h"
#include "game/InterfaceKoef.h"
#include "gui/InitInfo.h"
#include "gui/LayoutRead.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "render/ResourcePath.h"

#include <algorithm>

namespace kyrgame {

namespace {

constexpr const char* kDeclaration = "XYZDiffuseTex1";

// Must match the kDeclaration layout field for field, because its size is passed as the vertex
// stride: three floats, a 32-bit colour and two floats, 24 bytes.
struct SPanelVertex {
  float x, y, z;
  uint32_t colour;
  float u, v;
};

long PanelError(const char* format, const char* name, int line) {
  kyrcore::InitError(format, name);
  kyrcore::ErrorAddFileAndLine("Source\\GUI\\GUIPanel", line);
  kyrcore::AddDebugError();
  return E_FAIL;
}

}  // namespace

void CGUIPanel::Load(const TiXmlElement* element) {
  if (!element) return;
  LayoutString(element, "Texture", mTextureName);
  // Once given, a colour stays given: a second Load without "Color" does not bring Init's default
  // back.
  bColourGiven = LayoutDword(element, "Color", mColour) || bColourGiven;
  LayoutFloat(element, "Border", fBorder);
  LayoutFloat(element, "Percent", fPercent);
  LayoutString(element, "RenderSeting", mRenderName);
  fBorder = std::max(fBorder, 0.0f);
  // Above 0.5 the texture cuts would cross: 0.6 would put the left cut at 0.6 and the right one at
  // 0.4.
  fPercent = std::clamp(fPercent, 0.0f, 0.5f);
}

long CGUIPanel::Init(kyrcore::CRenderSystem& render) {
  Release();
  if (!bColourGiven) mColour = mTextureName.IsEmpty() ? 0u : 0xFFFFFFFFu;
  // Nothing to show is not an error: S_OK is returned with bReady still false, so a layout may
  // omit the element.
  if (mTextureName.IsEmpty() && (mColour >> 24) == 0) return S_OK;
  if (!mTextureName.IsEmpty() && (!kyrcore::IsDataFileName(mTextureName.c_str(), "A layout's panel") ||
                                  FAILED(render.LoadTexture(mTextureName.c_str(), mTexture, 1, 0))))
    return PanelError("Load texture %s.", mTextureName.c_str(), __LINE__);
  nRenderSeting = render.GetRenderSetingID(mRenderName.c_str());
  if (nRenderSeting < 0) return PanelError("No find render seting %s.", mRenderName.c_str(), __LINE__);
  nDeclaration = render.GetDeclarationID(kDeclaration);
  if (nDeclaration < 0) return PanelError("No find declaration %s", kDeclaration, __LINE__);
  // Set last, so that a failure in any earlier step leaves the panel undrawn.
  bReady = true;
  return S_OK;
}

void CGUIPanel::Release() {
  mTexture.Release();
  nRenderSeting = -1;
  nDeclaration = -1;
  bReady = false;
}

// With a border of 12 and factors 1.25 and 1.0, both directions get 15 pixels.
float CGUIPanel::GetBorderPixels() const { return fBorder * std::max(GetKW(), GetKH()); }

void CGUIPanel::Render(kyrcore::CRenderSystem& render, const kyrmath::Rect2& rect, float alpha) const {
  if (!IsDrawn() || rect.width <= 0.0f || rect.height <= 0.0f) return;
  const uint32_t colour = FadeColour(mColour, alpha);
  if ((colour >> 24) == 0) return;
  render.BeginInterfaceDraw(false);
  render.SetMaterial(kyrcore::SMaterial());
  render.BindDeclaration(nDeclaration);
  render.BindRenderSeting(nRenderSeting);
  render.BindTexture(0, mTexture.IsEmpty() ? nullptr : &mTexture);
  // Limited to half of each side so that opposite corners never overlap: a 15-pixel border on a
  // rectangle 20 high becomes 10, and the middle row has no height.
  const float border = std::min({GetBorderPixels(), rect.width * 0.5f, rect.height * 0.5f});
  if (border <= 0.0f) {
    RenderQuad(render, rect, 0.0f, 0.0f, 1.0f, 1.0f, colour);
  } else {
    // Nine pieces: the corners keep the border's size, the edges and the middle stretch.
    const float xs[4] = {rect.left, rect.left + border, rect.right - border, rect.right};
    const float ys[4] = {rect.top, rect.top + border, rect.bottom - border, rect.bottom};
    // With fPercent 0.25 the cuts fall at 0, 0.25, 0.75 and 1 of the picture on both axes.
    const float cuts[4] = {0.0f, fPercent, 1.0f - fPercent, 1.0f};
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        RenderQuad(render, kyrmath::Rect2(xs[column], ys[row], xs[column + 1], ys[row + 1]), cuts[column],
                   cuts[row], cuts[column + 1], cuts[row + 1], colour);
  }
  render.BindTexture(0, nullptr);
  render.EndInterfaceDraw();
}

// Tests bReady rather than IsDrawn, since the picture plays no part here and only the colour's
// alpha decides.
void CGUIPanel::RenderTriangle(kyrcore::CRenderSystem& render, const kyrmath::Vec2 (&points)[3],
                               float alpha) const {
  if (!bReady) return;
  const uint32_t colour = FadeColour(mColour, alpha);
  if ((colour >> 24) == 0) return;
  const SPanelVertex vertices[3] = {{points[0].x, points[0].y, 0.0f, colour, 0.5f, 0.5f},
                                    {points[1].x, points[1].y, 0.0f, colour, 0.5f, 0.5f},
                                    {points[2].x, points[2].y, 0.0f, colour, 0.5f, 0.5f}};
  render.BeginInterfaceDraw(false);
  render.SetMaterial(kyrcore::SMaterial());
  render.BindDeclaration(nDeclaration);
  render.BindRenderSeting(nRenderSeting);
  render.BindTexture(0, nullptr);
  render.DrawPrimitiveUP(kyrcore::PT_TRIANGLELIST, 1, vertices, sizeof(SPanelVertex));
  render.EndInterfaceDraw();
}

// The caller must already have begun the draw and bound its state. The corners go in strip order,
// so two triangles share the top-right to bottom-left diagonal.
void CGUIPanel::RenderQuad(kyrcore::CRenderSystem& render, const kyrmath::Rect2& rect, float u0, float v0,
                           float u1, float v1, uint32_t colour) const {
  const SPanelVertex quad[4] = {{rect.left, rect.top, 0.0f, colour, u0, v0},
                                {rect.right, rect.top, 0.0f, colour, u1, v0},
                                {rect.left, rect.bottom, 0.0f, colour, u0, v1},
                                {rect.right, rect.bottom, 0.0f, colour, u1, v1}};
  render.DrawPrimitiveUP(kyrcore::PT_TRIANGLESTRIP, 2, quad, sizeof(SPanelVertex));
}

}  // namespace kyrgame
