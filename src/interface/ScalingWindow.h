#pragma once
// CScalingWindow: a frame drawn around a rectangle of any size without stretching its corners. The
// frame texture is cut at fRamkaPercent from each edge: the four corners keep their size on screen,
// the edges stretch along their side and the middle fills the inside. It is always used inside the
// movable-widget wrapper (CGUIBaseMoveObject<CScalingWindow>), which places and scales it; its owner
// builds it around the content with BuildVertices each time the content changes. It takes no input.
//
// Element (names ignoring case):
//   <Window>
//     <BaseProperty Visible="1"> <Rect x="0" y="0" w="0" h="0"/> </BaseProperty>
//     <Property RamkaTexture="BuyHint_ramka.png" RamkaRender="MT_INTERFACE_TALPHA_3" RamkaWidth="16"
//               RamkaHeight="16" RamkaPercent="0.25" VOrientation="CENTER" HOrientation="CENTER"/>
//   </Window>
// RamkaWidth and RamkaHeight are the frame's thickness on the 1024 x 768 virtual screen.
#include "gui/GUIBaseObject.h"
#include "math/KyrMath.h"
#include "render/RenderSystem.h"
#include "render/Texture.h"

struct SScalingWindowParam : kyrgame::GUIBaseObjectParam {
  bool Load(const TiXmlElement* element) override;

  MString RamkaTexture;
  MString RamkaRender;
  float RamkaWidth = 0.0f;
  float RamkaHeight = 0.0f;
  float RamkaPercent = 0.25f;
  int Orientation = 5;  // vertical centre 4 with horizontal centre 1
};

// One corner of the frame's strips: a position and a texture coordinate.
struct SVertexTextureCoord {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float u = 0.0f, v = 0.0f;
};

class CScalingWindow : public kyrgame::CGUIBaseObject {
public:
  static constexpr int kVertexCount = 24;  // three bands of eight
  static constexpr int kBandVertices = 8;

  CScalingWindow(kyrcore::CCore* core, bool screenSpace);
  ~CScalingWindow() override;

  using kyrgame::CGUIBaseObject::Init;
  using kyrgame::CGUIBaseObject::Load;
  long Load(const TiXmlElement* element) override;
  long Render() override;
  long Update(float dt, kyrgame::CMouseCursor* cursor) override;
  long Release(int flag) override;
  // Texture, render setting, thicknesses and texture coordinates; the window is then hidden until its
  // owner shows it. param must be an SScalingWindowParam.
  long Init(const kyrgame::GUIBaseObjectParam* param, const kyrmath::Rect2* rect) override;
  long Init(const kyrgame::GUIBaseObjectParam* param) override;
  // After a change of video mode the thicknesses take the new frame factor in place of the old one; the
  // window is hidden, and the owner builds it again before it is shown.
  long ReInit(const kyrmath::Rect2* rect) override;
  long Load(const TiXmlElement* element, const kyrmath::Rect2* rect) override;
  // The root child "Window" of the file.
  long Load(const char* file, const kyrmath::Rect2* rect) override;
  uint32_t HandleMouse(kyrmath::Vec3& point, kyrgame::CMouseCursor* cursor) override;
  // The frame's opacity (not clamped).
  void SetAlpha(float alpha) override;
  // The frame is laid outside inner: inner is the content, the frame's thickness goes round it.
  virtual void BuildVertices(const kyrmath::Rect2& inner);

  float fRamkaWidth = 0.0f;   // left and right pieces, screen pixels
  float fRamkaHeight = 0.0f;  // top and bottom pieces, screen pixels
  float fRamkaPercent = 0.25f;
  kyrcore::CTexture mRamkaTexture;
  int nRenderSeting = -1;
  int nDeclaration = -1;
  kyrmath::Rect2 mScaleRect;  // its scales hold the frame factor the thicknesses carry
  kyrmath::Rect2 mOuterRect;
  kyrmath::Rect2 mInnerRect;
  kyrcore::SMaterial mMaterial;
  SVertexTextureCoord mVertices[kVertexCount];
  int nOrientation = 5;

private:
  // The thicknesses times max(KW, KH), the factor recorded.
  void ApplyFrameFactor();
  void SetTextureCoords();
};
