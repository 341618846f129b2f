/*
 * Fills font and text records from layout elements and builds a renderer font from such a record.
 * Callers put their defaults in a record first and then load over it, as absent attributes mostly
 * leave fields alone. CreateInitInfoFont is the only step that needs the renderer.
 */
#include "gui/InitInfo.h"

#include "core/Log.h"
#include "core/Status.h"
#include "gui/LayoutRead.h"
#include "render/Font.h"
#include "render/RenderSystem.h"

namespace kyrgame {

bool LoadInitInfoFont(const TiXmlElement* element, SInitInfoFont& info) {
  if (!element) return false;
  LayoutString(element, "Name", info.Name);
  LayoutString(element, "RenderName", info.RenderName);
  LayoutString(element, "RenderNameShadow", info.RenderNameShadow);
  LayoutString(element, "RenderNameEffect", info.RenderNameEffect);
  LayoutInt(element, "Height", info.Height);
  LayoutInt(element, "Bold", info.Bold);
  LayoutInt(element, "Dynamic", info.Dynamic);
  LayoutInt(element, "Resource", info.Resource);
  LayoutDword(element, "MaxChar", info.MaxChar);
  LayoutFloat(element, "ScaleX", info.ScaleX);
  LayoutFloat(element, "ScaleY", info.ScaleY);
  LayoutInt(element, "IntervalX", info.IntervalX);
  LayoutInt(element, "IntervalY", info.IntervalY);
  LayoutInt(element, "Width", info.Width);
  // A value outside the range is logged and the earlier one kept.
  LayoutIntInRange(element, "ScaleRaster", 1, kyrcore::CFont::kMaxScaleRaster, info.ScaleRaster);
  return true;
}

bool LoadInitInfoText(const TiXmlElement* element, SInitInfoText& info) {
  if (!element) return false;
  bool given = LayoutDword(element, "Effect", info.Effect);
  // The call stands before the "||" so that short-circuiting cannot skip reading an attribute once
  // an earlier one was found.
  given = LayoutDword(element, "Color", info.Color) || given;
  given = LayoutDword(element, "ColorEffect", info.ColorEffect) || given;
  given = LayoutInt(element, "fEraseRect", info.fEraseRect) || given;
  // Rewritten on each load, so a later block without these four attributes sets it back to 0. Rect
  // and orientation do not count.
  info.bUse = given ? 1 : 0;
  if (const TiXmlElement* rect = LayoutChild(element, "Rect")) info.Rect = LayoutRect(rect);
  info.Orientation = LayoutOrientation(element);
  return true;
}

void LoadTextBlock(const TiXmlElement* element, kyrcore::MString& text, SInitInfoText& style,
                   SInitInfoFont& font) {
  const TiXmlElement* textElement = LayoutChild(element, "Text");
  LayoutString(textElement, "Value", text);
  LoadInitInfoText(textElement, style);
  LoadInitInfoFont(LayoutChild(element, "Font"), font);
}

long CreateInitInfoFont(kyrcore::CRenderSystem& render, kyrcore::CFont& font, const SInitInfoFont& info,
                        float scale) {
  // Released before the name is tested, so an empty name also removes a font created earlier.
  font.Release(0);
  if (info.Name.IsEmpty()) return S_OK;
  if (FAILED(render.CreateFontA(font, info.Name.c_str(), info.Height, info.Bold, info.Dynamic, info.Resource,
                                info.MaxChar))) {
    kyrcore::InitError("Init font %s.", info.Name.c_str());
    kyrcore::ErrorAddFileAndLine("Source\\GUI\\InitInfo", __LINE__);
    kyrcore::AddDebugError();
    return E_FAIL;
  }
  font.SetRenderSeting(render.GetRenderSetingID(info.RenderName.c_str()));
  font.SetRenderSetingEffect(render.GetRenderSetingID(info.RenderNameEffect.c_str()));
  font.SetRenderSetingShadow(render.GetRenderSetingID(info.RenderNameShadow.c_str()));
  // The font is created at the unscaled Height and the scale is applied to its glyphs: Height 20
  // with scale 1.5 is still created at 20.
  font.SetScaleX(info.ScaleX * scale);
  font.SetScaleY(info.ScaleY * scale);
  font.SetIntervalX(static_cast<float>(info.IntervalX) * scale);
  font.SetIntervalY(static_cast<float>(info.IntervalY) * scale);
  font.SetScaleRaster(info.ScaleRaster);
  return S_OK;
}

uint32_t FadeColour(uint32_t argb, float alpha) {
  // The negated tests settle odd input: 1 or more, and NaN too, returns the colour unchanged,
  // while zero or less clears the alpha byte.
  if (!(alpha < 1.0f)) return argb;
  if (!(alpha > 0.0f)) return argb & 0x00FFFFFFu;
  // Adding 0.5 rounds to nearest: 255 at 0.5 gives 128. As alpha is below 1 here, the result
  // cannot exceed 255 and spill out of its byte.
  const uint32_t a = static_cast<uint32_t>(static_cast<float>(argb >> 24) * alpha + 0.5f);
  return (a << 24) | (argb & 0x00FFFFFFu);
}

}  // namespace kyrgame
