#pragma once
// CGUIBaseMoveObject<T>: a widget T with a placement of its own: a position on the screen (authored on
// the 1024 x 768 virtual screen and converted when loaded), a direction (the widget's "up") and a
// scale along its two axes. They make a world transform that is set when the widget is drawn and
// undone for mouse input, so that T draws and hit-tests in its own unmoved frame. Forms slide their
// labels this way during their drop-in, and layouts turn or move widgets with "Position" and
// "Direction" children. T is an engine widget (CGUIBaseObject) constructed with (core, bool).
#include "core/Core.h"
#include "core/Log.h"
#include "core/Status.h"
#include "game/InterfaceKoef.h"
#include "gui/GUIBaseObject.h"
#include "gui/LayoutRead.h"
#include "math/KyrMath.h"
#include "render/RenderStates.h"
#include "render/RenderSystem.h"

#include <cmath>

namespace kyrgame {

template <class T>
class CGUIBaseMoveObject : public T {
public:
  explicit CGUIBaseMoveObject(kyrcore::CCore* core) : T(core, false) {
    this->SetScreenSpace(false);
    ReadScreenSize();
  }
  ~CGUIBaseMoveObject() override { Release(0); }

  using T::Init;
  using T::Load;

  long Load(const TiXmlElement* element) override { return Load(element, nullptr); }

  long Render() override {
    if (kyrcore::CRenderSystem* render = RenderSystem()) render->SetTransform(kyrcore::TS_WORLD, mWorld);
    return T::Render();
  }

  long Update(float dt, CMouseCursor* cursor) override {
    if (bDirty) UpdateMatrix();
    return T::Update(dt, cursor);
  }

  // The placement goes back to its defaults (the scale stays), then T's release.
  long Release(int flag) override {
    mPosition = kyrmath::Vec3(0.0f, 0.0f, 0.0f);
    mDirection = kyrmath::Vec3(0.0f, 1.0f, 0.0f);
    mWorld.SetIdentity();
    mInvWorld.SetIdentity();
    return T::Release(flag);
  }

  // T's refit, then the position moved from the old screen size to the new one.
  long ReInit(const kyrmath::Rect2* rect) override {
    if (FAILED(T::ReInit(rect))) return Fail("Re init interface object\n", __LINE__);
    const kyrmath::Vec3 virtualPosition = GetVirtualPosition();
    ReadScreenSize();
    SetVirtualPosition(virtualPosition);
    UpdateMatrix();
    return S_OK;
  }

  // "Position" and "Direction" children, then T's own settings from the same element; the position is
  // converted from the virtual screen. Returns T's result (the placement is taken even when it fails).
  long Load(const TiXmlElement* element, const kyrmath::Rect2* rect) override {
    if (!element) return Fail("Load property.", __LINE__);
    LayoutXYZ(LayoutChild(element, "Position"), mPosition);
    LayoutXYZ(LayoutChild(element, "Direction"), mDirection);
    // T's load must not disturb what the element placed, whatever its own Init does.
    const kyrmath::Vec3 position = mPosition;
    const kyrmath::Vec3 direction = mDirection;
    const long result = T::Load(element, rect);
    mDirection = direction;
    ReadScreenSize();
    SetVirtualPosition(position);
    UpdateMatrix();
    return result;
  }

  // The mouse is taken into T's frame; a point T moves is handed back in the caller's frame.
  uint32_t HandleMouse(kyrmath::Vec3& point, CMouseCursor* cursor) override {
    kyrmath::Vec3 transformed;
    kyrmath::Vec3TransformCoord(transformed, kyrmath::Vec3(point.x, point.y, 0.0f), mInvWorld);
    kyrmath::Vec3 local(transformed.x, transformed.y, point.z);
    const kyrmath::Vec3 before = local;
    const uint32_t result = T::HandleMouse(local, cursor);
    if (local.x != before.x || local.y != before.y) kyrmath::Vec3TransformCoord(point, local, mWorld);
    return result;
  }

  // T's initialisation, then the param's position (virtual screen) and direction.
  long Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) override {
    if (!param) return Fail("Null memory\n", __LINE__);
    if (FAILED(T::Init(param, rect))) return Fail("Init interface object\n", __LINE__);
    ReadScreenSize();
    SetVirtualPosition(param->Position);
    mDirection = param->Direction;
    UpdateMatrix();
    return S_OK;
  }
  long Init(const GUIBaseObjectParam* param) override { return Init(param, nullptr); }

  // Rebuilds both matrices from the placement. A direction without x and y keeps the default "up".
  void UpdateMatrix() {
    mDirection.z = 0.0f;
    if (mDirection.x == 0.0f && mDirection.y == 0.0f) mDirection = kyrmath::Vec3(0.0f, 1.0f, 0.0f);
    kyrmath::Vec3 right(mDirection.y, -mDirection.x, 0.0f);
    right.Normalize();
    kyrmath::Vec3 up = mDirection;
    up.Normalize();
    float* m = mWorld.m;
    m[0] = right.x * fScaleX;
    m[1] = right.y * fScaleX;
    m[2] = 0.0f;
    m[3] = 0.0f;
    m[4] = up.x * fScaleY;
    m[5] = up.y * fScaleY;
    m[6] = 0.0f;
    m[7] = 0.0f;
    m[8] = 0.0f;
    m[9] = 0.0f;
    m[10] = 1.0f;
    m[11] = 0.0f;
    m[12] = mPosition.x;
    m[13] = mPosition.y;
    m[14] = 0.0f;
    m[15] = 1.0f;
    kyrmath::Mat4Inverse(mInvWorld, mWorld);
    bDirty = false;
  }

  // Screen pixels, taken as they are.
  void SetPosition(const kyrmath::Vec3& position) {
    mPosition = position;
    bDirty = true;
  }
  void SetDirection(const kyrmath::Vec3& direction) {
    mDirection = direction;
    bDirty = true;
  }
  kyrmath::Vec3 GetPosition() const { return mPosition; }
  kyrmath::Vec3 GetDirection() const { return mDirection; }
  // Turns the direction by angle radians.
  void Rotate(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    mDirection =
        kyrmath::Vec3(mDirection.x * c + mDirection.y * s, -mDirection.x * s + mDirection.y * c, mDirection.z);
    bDirty = true;
  }
  // Only a scale above 0 is taken (0, negative and NaN are ignored).
  void SetScaleX(float scale) {
    if (scale > 0.0f) {
      fScaleX = scale;
      bDirty = true;
    }
  }
  void SetScaleY(float scale) {
    if (scale > 0.0f) {
      fScaleY = scale;
      bDirty = true;
    }
  }
  float GetScaleX() const { return fScaleX; }
  float GetScaleY() const { return fScaleY; }

  // The position on the 1024 x 768 virtual screen, converted with the screen size in use, for owners
  // that keep placements across a change of video mode.
  kyrmath::Vec3 GetVirtualPosition() const {
    return kyrmath::Vec3(mPosition.x / fScreenWidth * kInterfaceWidth,
                         mPosition.y / fScreenHeight * kInterfaceHeight, mPosition.z);
  }
  void SetVirtualPosition(const kyrmath::Vec3& position) {
    mPosition = kyrmath::Vec3(position.x * fScreenWidth * 0.0009765625f,
                              position.y * fScreenHeight * 0.0013020834f, position.z);
    bDirty = true;
  }

  const kyrmath::Mat4& GetWorld() const { return mWorld; }
  const kyrmath::Mat4& GetInvWorld() const { return mInvWorld; }
  float GetScreenWidth() const { return fScreenWidth; }
  float GetScreenHeight() const { return fScreenHeight; }

private:
  kyrcore::CRenderSystem* RenderSystem() const {
    kyrcore::CCore* core = this->GetCore();
    return core ? core->GetRender() : nullptr;
  }
  // The render system's screen size; the virtual size when there is none yet.
  void ReadScreenSize() {
    const kyrcore::CRenderSystem* render = RenderSystem();
    const int width = render ? render->GetScreenWidth() : 0;
    const int height = render ? render->GetScreenHeight() : 0;
    fScreenWidth = width > 0 ? static_cast<float>(width) : kInterfaceWidth;
    fScreenHeight = height > 0 ? static_cast<float>(height) : kInterfaceHeight;
  }
  static long Fail(const char* message, int line) {
    kyrcore::Report("Source\\GUI\\GUIBaseMoveObject", line, message);
    return E_FAIL;
  }

  kyrmath::Vec3 mPosition{0.0f, 0.0f, 0.0f};
  kyrmath::Vec3 mDirection{0.0f, 1.0f, 0.0f};
  kyrmath::Mat4 mWorld;
  kyrmath::Mat4 mInvWorld;
  bool bDirty = false;
  float fScaleX = 1.0f;
  float fScaleY = 1.0f;
  float fScreenWidth = kInterfaceWidth;
  float fScreenHeight = kInterfaceHeight;
};

}  // namespace kyrgame
