#pragma once
// CMislya: a speech bubble. It wraps its text to a width, sizes a framed box around it, places the box
// beside a point of the 40 x 30 interface world, and pops in: the box grows from the point while it
// fades in, then the text fades in. Element (names ignoring case):
//   <Mislya>
//     <Property MaxWidth="300" Padding="12" Tail="18"> <Back .../> <Tail .../> </Property>
//     <Text .../> <Font .../>        style and font of the text (see InitInfo.h)
//   </Mislya>
// MaxWidth: wrap width of the text; Padding: space between the box's edge and the text; Tail: the gap
// between the point and the box, bridged by a triangle in the colour of the "Tail" panel (virtual
// pixels, all scaled to the screen). "Back" is the box's panel (see GUIPanel.h).
#include "core/MString.h"
#include "game/Camera.h"
#include "gui/GUIPanel.h"
#include "gui/InitInfo.h"
#include "math/KyrMath.h"
#include "render/Font.h"

class TiXmlElement;

namespace kyrcore {
class CCore;
}

namespace kyrgame {

class CMouseCursor;

class CMislya {
public:
  explicit CMislya(kyrcore::CCore* core);
  ~CMislya();
  CMislya(const CMislya&) = delete;
  CMislya& operator=(const CMislya&) = delete;

  // Negative (logged) for a null element or a font that cannot be created.
  long Load(const TiXmlElement* element);
  // The text to show and where the box lies against its point: horizontal 0 the box's left edge is at
  // the point (the box extends to the right), 1 centred on it, 2 its right edge at it; vertical 0 its
  // top edge below the point, 4 centred, 8 its bottom edge above the point. Negative before Load.
  long GenMislya(const char* text, int horizontal, int vertical);
  // Starts the pop-in: over popTime seconds the box's scale goes from scaleFrom to scaleTo and its
  // opacity from alphaFrom to alphaTo; then the text fades in to textAlpha over textTime seconds.
  void StartMislya(float popTime, float textTime, float scaleTo, float scaleFrom, float alphaTo, float alphaFrom,
                   float textAlpha);
  // The world point the bubble speaks from.
  void SetPosition3D(const kyrmath::Vec3& point);
  void Update(float dt, CMouseCursor* cursor);
  long Render();
  void Release();

  // The box at full size, in screen pixels; the anchor point on the screen.
  const kyrmath::Rect2& GetBoxRect() const { return mBox; }
  const kyrmath::Vec2& GetAnchor() const { return mAnchor; }
  // The box as drawn now (scaled about the anchor).
  kyrmath::Rect2 GetDrawnRect() const;
  const char* GetWrappedText() const { return mWrapped.c_str(); }
  float GetScale() const;
  float GetAlpha() const;
  float GetTextAlpha() const;

private:
  void Layout();
  float PopProgress() const;
  void RenderTail(kyrcore::CRenderSystem& render, const kyrmath::Rect2& box, float alpha) const;

  kyrcore::CCore* mCore;
  CCamera mCamera;  // the interface view: 40 x 30 units seen from above
  CGUIPanel mBack;
  CGUIPanel mTail;
  SInitInfoText mTextInfo;
  SInitInfoFont mFontInfo;
  kyrcore::CFont mFont;
  float fFontScale = 1.0f;  // the interface factor the font was made for
  bool bLoaded = false;
  float fMaxWidth = 300.0f;
  float fPadding = 12.0f;
  float fTail = 18.0f;
  kyrcore::MString mText;
  kyrcore::MString mWrapped;
  int nHorizontal = 1;
  int nVertical = 8;
  kyrmath::Vec3 mPoint{0.0f, 0.0f, 0.0f};
  kyrmath::Vec2 mAnchor{0.0f, 0.0f};
  kyrmath::Rect2 mBox;
  kyrmath::Rect2 mTextRect;
  float fTime = 0.0f;
  float fPopTime = 0.0f;
  float fTextTime = 0.0f;
  float fScaleTo = 1.0f, fScaleFrom = 1.0f;
  float fAlphaTo = 1.0f, fAlphaFrom = 1.0f;
  float fTextAlpha = 1.0f;
};

}  // namespace kyrgame
