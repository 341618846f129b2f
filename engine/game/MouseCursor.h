#pragma once
// CMouseCursor: the game's own mouse pointer, a picture drawn on top of everything at the mouse
// position. It has a set of pictures (arrow, hand...) of which one is shown at a time.
#include "core/MString.h"
#include "math/KyrMath.h"
#include "render/Texture.h"

#include <array>

namespace kyrcore {
class CCore;
}

namespace kyrgame {

constexpr int kCursorImageCount = 10;

// What a cursor is made of. The pictures are found in Data\Textures\Cursors.
struct CMouseCursorParam {
  struct SImage {
    kyrcore::MString File;
    int LoadOption = 0;  // handed to the texture loader
  };

  kyrcore::MString RenderSeting;
  std::array<SImage, kCursorImageCount> Images;
  // The pixel of the picture that lies on the mouse position, counted from its top-left corner.
  int HotSpotX = 0;
  int HotSpotY = 0;
  // The part of the picture used, from its top-left corner, in texels.
  int SourceWidth = 128;
  int SourceHeight = 128;
  // Drawn size in pixels of the 1024 x 768 virtual screen.
  int Width = 128;
  int Height = 128;
  // Non-zero: the drawn size and hot spot follow the interface's scale factors (GetKW, GetKH).
  int ScaleWidth = 1;
  int ScaleHeight = 1;
  // The picture shown after Init.
  int StartImage = 0;
};

class CMouseCursor {
public:
  static constexpr const char* kDeclaration = "XYZTex1";
  static constexpr const char* kFolder = "Data\\Textures\\Cursors\\";

  explicit CMouseCursor(kyrcore::CCore* core);

  // Loads every picture and looks up the render setting and the vertex layout; negative (logged) when
  // one of them is missing.
  long Init(const CMouseCursorParam& param);
  void SetVisible(bool visible) { mVisible = visible; }
  bool GetVisible() const { return mVisible; }
  // Takes this frame's mouse position from the input system.
  void Update();
  long Render();

  // 0 arrow ... 9 hand; an index outside the set is ignored.
  void SetTexture(int index);
  int GetTexture() const { return mImage; }
  // The mouse position in screen pixels.
  const kyrmath::Vec2& GetPosition() const { return mPosition; }

private:
  long InitError(const char* what, const char* name, int line);

  kyrcore::CCore* mCore;
  CMouseCursorParam mParam;
  std::array<kyrcore::CTexture, kCursorImageCount> mTextures;
  int mRenderSeting = -1;
  int mDeclaration = -1;
  int mImage = 0;
  bool mVisible = true;
  kyrmath::Vec2 mPosition{0.0f, 0.0f};
};

}  // namespace kyrgame
