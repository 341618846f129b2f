#pragma once
// CGUIPanel: one drawn part of a widget (a background, a check box, a slider's track or thumb, a
// selection bar, a caret): a picture stretched over a rectangle, a flat colour, or a picture cut into
// a nine-piece frame whose corners keep their size. Widgets read one from a child element of their
// "Property" block:
//   <Back Texture="Msg_back.png" Color="0xFFFFFFFF" Border="12" Percent="0.25" RenderSeting="MT_FONT"/>
// Texture: found in the registered texture folders (none: a flat Color quad). Color: ARGB, multiplies
// the picture (default opaque white with a picture, nothing drawn without one unless given).
// Border: frame thickness in pixels of the 1024 x 768 virtual screen (0: the picture is stretched
// whole). Percent: the fraction of the picture's width and height that one corner takes (0.25).
// RenderSeting: the named render setting (default MT_INTERFACE_TALPHA_3).
#include "core/MString.h"
#include "math/KyrMath.h"
#include "render/Texture.h"

#include <cstdint>

class TiXmlElement;

namespace kyrcore {
class CRenderSystem;
}

namespace kyrgame {

class CGUIPanel {
public:
  // The attributes of element (null: the defaults stay).
  void Load(const TiXmlElement* element);
  // Loads the picture and looks the render setting and vertex layout up; negative (logged) when one is
  // missing, and the panel then draws nothing.
  long Init(kyrcore::CRenderSystem& render);
  void Release();

  bool IsDrawn() const { return bReady && (!mTexture.IsEmpty() || (mColour >> 24) != 0); }
  // Frame thickness in screen pixels (the larger interface factor keeps the corners square).
  float GetBorderPixels() const;
  // rect in the frame of the current world transform (pixels); alpha multiplies the colour.
  void Render(kyrcore::CRenderSystem& render, const kyrmath::Rect2& rect, float alpha) const;
  // A flat triangle in the panel's colour (its picture is not used), in the same frame.
  void RenderTriangle(kyrcore::CRenderSystem& render, const kyrmath::Vec2 (&points)[3], float alpha) const;

private:
  void RenderQuad(kyrcore::CRenderSystem& render, const kyrmath::Rect2& rect, float u0, float v0, float u1,
                  float v1, uint32_t colour) const;

  kyrcore::MString mTextureName;
  kyrcore::MString mRenderName{"MT_INTERFACE_TALPHA_3"};
  uint32_t mColour = 0;
  bool bColourGiven = false;
  float fBorder = 0.0f;
  float fPercent = 0.25f;
  kyrcore::CTexture mTexture;
  int nRenderSeting = -1;
  int nDeclaration = -1;
  bool bReady = false;
};

}  // namespace kyrgame
