#pragma once
// SInitInfoFont and SInitInfoText: how an interface text looks, as a layout file describes it.
// The font record names a registered font and how it is created and drawn; the text record gives the
// colours, effect, rectangle and orientation that DrawTextA is called with.
//
// Layout blocks (names ignoring case):
//   <Font Name="Font_interface" Height="20" Bold="0" Dynamic="0" Resource="1" MaxChar="256"
//         RenderName="MT_FONT" RenderNameShadow="" RenderNameEffect="" ScaleX="1" ScaleY="1"
//         IntervalX="0" IntervalY="0" Width="0" ScaleRaster="1"/>
//   <Text Value="caption" Effect="0" Color="0xFFFFFFFF" ColorEffect="0xFF000000" fEraseRect="0"
//         HOrientation="CENTER" VOrientation="CENTER"> <Rect x=".." y=".." w=".." h=".."/> </Text>
// Every attribute present overwrites the record's value; "Rect" is on the 1024 x 768 virtual screen.
#include "core/MString.h"
#include "math/KyrMath.h"

#include <cstdint>

class TiXmlElement;

namespace kyrcore {
class CFont;
class CRenderSystem;
}  // namespace kyrcore

namespace kyrgame {

struct SInitInfoFont {
  kyrcore::MString Name;  // a font registered with CRenderSystem::AddResourceFont; empty: no font
  kyrcore::MString RenderName;
  kyrcore::MString RenderNameShadow;
  kyrcore::MString RenderNameEffect;
  int Height = 0;  // pixels at 1024 x 768; 0: the description's size
  int Bold = 0;
  int Dynamic = 0;
  int Resource = 1;
  uint32_t MaxChar = 256;
  float ScaleX = 1.0f;
  float ScaleY = 1.0f;
  int IntervalX = 0;
  int IntervalY = 0;
  int Width = 0;  // read and kept; glyph widths come from the font itself
  int ScaleRaster = 1;
};

struct SInitInfoText {
  int bUse = 0;  // 1 when a layout block gave any of the effect, colours or erase flag
  uint32_t Effect = 0;
  uint32_t Color = 0xFFFFFFFFu;  // ARGB
  uint32_t ColorEffect = 0xFF000000u;
  int Orientation = 5;  // vertical TOP 0 / CENTER 4 / BOTTOM 8 or-ed with LEFT 0 / CENTER 1 / RIGHT 2
  kyrmath::Rect2 Rect;
  int fEraseRect = 0;
};

// Overwrites the fields whose attributes the "Font" element carries; false for a null element.
bool LoadInitInfoFont(const TiXmlElement* element, SInitInfoFont& info);
// The same for a "Text" element (its "Value" is not part of the style: see LoadTextBlock). The
// orientation is always rewritten; a "Rect" child replaces the rectangle.
bool LoadInitInfoText(const TiXmlElement* element, SInitInfoText& info);
// The "Text" and "Font" children of element: the caption ("Value" of "Text"), its style and its font.
// Absent children leave their records as they were.
void LoadTextBlock(const TiXmlElement* element, kyrcore::MString& text, SInitInfoText& style,
                   SInitInfoFont& font);

// Creates font from info with its sizes multiplied by scale (the interface's scale for widgets);
// negative (logged) when the font cannot be created, S_OK and no font for an empty name.
long CreateInitInfoFont(kyrcore::CRenderSystem& render, kyrcore::CFont& font, const SInitInfoFont& info,
                        float scale);

// Colour with its alpha byte multiplied by alpha (clamped to 0..1).
uint32_t FadeColour(uint32_t argb, float alpha);

}  // namespace kyrgame
