#include "game/MouseCursor.h"

#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/InterfaceKoef.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"
#include "render/ResourcePath.h"

namespace kyrgame {

namespace {

// The layout of the "XYZTex1" declaration: a position and one texture coordinate.
struct SCursorVertex {
  float x, y, z;
  float u, v;
};
static_assert(sizeof(SCursorVertex) == 20, "XYZTex1 vertices are 20 bytes");

// The texture coordinates of the first `used` texels of a picture `size` texels across. The sampler
// repeats pictures, so the edges are taken at their texels' centres: a coordinate on the edge itself
// would blend in the texels of the opposite edge and draw them as a line beside the cursor.
void TexelSpan(int used, int size, float& from, float& to) {
  if (size <= 0) {
    from = 0.0f;
    to = 1.0f;
    return;
  }
  from = 0.5f / static_cast<float>(size);
  to = (static_cast<float>(used) - 0.5f) / static_cast<float>(size);
}

}  // namespace

CMouseCursor::CMouseCursor(kyrcore::CCore* core) : mCore(core) {}

long CMouseCursor::InitError(const char* what, const char* name, int line) {
  kyrcore::InitError("%s %s", what, name);
  kyrcore::ErrorAddFileAndLine("Source\\MouseCursor", line);
  kyrcore::AddDebugError();
  return E_FAIL;
}

long CMouseCursor::Init(const CMouseCursorParam& param) {
  kyrcore::CRenderSystem* render = mCore ? mCore->GetRender() : nullptr;
  if (!render) return InitError("Mouse cursor without a render system", "", __LINE__);
  mRenderSeting = render->GetRenderSetingID(param.RenderSeting.c_str());
  if (mRenderSeting < 0) return InitError("No find render seting", param.RenderSeting.c_str(), __LINE__);
  mDeclaration = render->GetDeclarationID(kDeclaration);
  if (mDeclaration < 0) return InitError("No find declaration", kDeclaration, __LINE__);
  for (int i = 0; i < kCursorImageCount; ++i) {
    const kyrcore::MString path = kyrcore::MString(kFolder) + param.Images[i].File;
    if (!kyrcore::IsDataFileName(param.Images[i].File.c_str(), "The cursor layout") ||
        FAILED(render->LoadTexture(path.c_str(), mTextures[i], 1, param.Images[i].LoadOption)))
      return InitError("Load cursor texture", path.c_str(), __LINE__);
  }
  mParam = param;
  mImage = 0;
  SetTexture(param.StartImage);
  return S_OK;
}

void CMouseCursor::Update() {
  const kyrcore::CInputSystem* input = mCore ? mCore->GetInput() : nullptr;
  if (input) mPosition = input->GetMousePos();
}

void CMouseCursor::SetTexture(int index) {
  if (index < 0 || index >= kCursorImageCount) {
    kyrcore::InitError("No cursor picture %d", index);
    kyrcore::ErrorAddFileAndLine("Source\\MouseCursor", __LINE__);
    kyrcore::AddDebugWarning();
    return;
  }
  mImage = index;
}

long CMouseCursor::Render() {
  kyrcore::CRenderSystem* render = mCore ? mCore->GetRender() : nullptr;
  const kyrcore::CTexture& texture = mTextures[mImage];
  if (!mVisible || !render || texture.IsEmpty()) return S_OK;

  const float kw = mParam.ScaleWidth ? GetKW() : 1.0f;
  const float kh = mParam.ScaleHeight ? GetKH() : 1.0f;
  const float width = mParam.Width * kw;
  const float height = mParam.Height * kh;
  // Texels of the picture to screen pixels, so that the hot spot stays under the mouse when scaled.
  const float toPixelX = mParam.SourceWidth > 0 ? width / mParam.SourceWidth : 1.0f;
  const float toPixelY = mParam.SourceHeight > 0 ? height / mParam.SourceHeight : 1.0f;
  const float left = mPosition.x - mParam.HotSpotX * toPixelX;
  const float top = mPosition.y - mParam.HotSpotY * toPixelY;
  float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
  TexelSpan(mParam.SourceWidth, texture.GetWidth(), u0, u1);
  TexelSpan(mParam.SourceHeight, texture.GetHeight(), v0, v1);
  const SCursorVertex quad[4] = {{left, top, 0.0f, u0, v0},
                                 {left + width, top, 0.0f, u1, v0},
                                 {left, top + height, 0.0f, u0, v1},
                                 {left + width, top + height, 0.0f, u1, v1}};

  kyrmath::Mat4 world;
  render->GetTransform(kyrcore::TS_WORLD, world);
  render->SetTransformIdentity();
  render->BeginInterfaceDraw(false);
  render->SetMaterial(kyrcore::SMaterial());
  render->BindDeclaration(mDeclaration);
  render->BindRenderSeting(mRenderSeting);
  render->BindTexture(0, texture);
  const long result = render->DrawPrimitiveUP(kyrcore::PT_TRIANGLESTRIP, 2, quad, sizeof(SCursorVertex));
  render->EndInterfaceDraw();
  render->SetTransform(kyrcore::TS_WORLD, world);
  return result;
}

}  // namespace kyrgame
