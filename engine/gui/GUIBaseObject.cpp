/*
 * Gives widgets their shared behaviour: settings read from XML, a rectangle scaled to the screen,
 * sounds, and mouse input turned into events. Loading runs from file to element to
 * GUIBaseObjectParam to Init, which keeps the unscaled rectangle for ReInit. Update clears the
 * last events, then handles the mouse and, with the focus, the keyboard. RaiseEvent records the
 * event, plays its sound and calls its callback; bPressed lasts across updates, so that a click
 * can begin in one and end in another.
 */
#include "gui/GUIBaseObject.h"

#include "core/Core.h"
#include "core/InputSystem.h"
#include "core/Log.h"
#include "core/Status.h"
#include "core/Xml.h"
#include "game/InterfaceKoef.h"
#include "game/MouseCursor.h"
#include "gui/LayoutRead.h"
#include "render/RenderSystem.h"
#include "sound/Sound.h"
#include "sound/SoundSystem.h"

#include <tinyxml.h>

namespace kyrgame {

namespace {

// The order must match the GUI_SOUND_ indexes, since Load uses one index for both the name and the
// Sounds slot.
const char* const kSoundNames[kGUISoundCount] = {"Click", "Down", "Up", "DbClick"};

long Fail(const char* message, const char* detail, int line) {
  kyrcore::InitError(message, detail);
  kyrcore::ErrorAddFileAndLine("Source\\GUI\\GUIBaseObject", line);
  kyrcore::AddDebugError();
  return E_FAIL;
}

// The sound that goes with an event kind, or -1.
int SoundOfKind(int kind) {
  // The "Up" sound has no event kind; HandleMouse plays it directly on release.
  switch (kind) {
    case GUI_CALLBACK_DOWN: return GUI_SOUND_DOWN;
    case GUI_CALLBACK_CLICK: return GUI_SOUND_CLICK;
    case GUI_CALLBACK_DBCLICK: return GUI_SOUND_DBCLICK;
    default: return -1;
  }
}

}  // namespace

bool GUIBaseObjectParam::Load(const TiXmlElement* element) {
  if (!element) return false;
  LayoutString(element, "Name", Name);
  if (const TiXmlElement* base = LayoutChild(element, "BaseProperty")) {
    LayoutInt(base, "Visible", Visible);
    LayoutInt(base, "Enable", Enable);
    LayoutInt(base, "HintOn", HintOn);
    LayoutString(base, "HintText", HintText);
    if (const TiXmlElement* rect = LayoutChild(base, "Rect")) Rect = LayoutRect(rect);
    const TiXmlElement* sounds = LayoutChild(base, "Sound");
    for (int i = 0; i < kGUISoundCount; ++i) {
      const TiXmlElement* sound = LayoutChild(sounds, kSoundNames[i]);
      LayoutString(sound, "FileName", Sounds[i].FileName);
      LayoutFloat(sound, "Volume", Sounds[i].Volume);
      LayoutInt(sound, "Prioritet", Sounds[i].Prioritet);
    }
  }
  LayoutXYZ(LayoutChild(element, "Position"), Position);
  LayoutXYZ(LayoutChild(element, "Direction"), Direction);
  return true;
}

CGUIBaseObject::CGUIBaseObject(kyrcore::CCore* core, bool screenSpace) : mCore(core), bScreenSpace(screenSpace) {}

CGUIBaseObject::~CGUIBaseObject() = default;

long CGUIBaseObject::Load(const TiXmlElement* element) { return Load(element, nullptr); }

long CGUIBaseObject::Render() { return S_OK; }

long CGUIBaseObject::Update(float, CMouseCursor* cursor) {
  // Cleared before the visibility test, so a hidden or disabled widget reports no events from an
  // earlier update.
  mEvent = 0;
  if (!bVisible || !bEnable) {
    // Dropping the press means a button released after the widget is enabled again does not count
    // as a click.
    bHover = bPressed = false;
    return S_OK;
  }
  if (cursor) {
    kyrmath::Vec3 point(cursor->GetPosition().x, cursor->GetPosition().y, 0.0f);
    HandleMouse(point, cursor);
  }
  if (bFocus) HandleKeyboard();
  return S_OK;
}

long CGUIBaseObject::Release(int) {
  for (std::unique_ptr<kyrsound::CSound>& sound : mSounds) sound.reset();
  // Init does not restore callbacks, so the owner must set them again after a release.
  for (GUICallback& callback : mCallbacks) callback = nullptr;
  mEvent = 0;
  bHover = bPressed = false;
  return S_OK;
}

long CGUIBaseObject::Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect) {
  if (!param) return Fail("%s", "Null memory", __LINE__);
  mName = param->Name;
  bVisible = param->Visible != 0;
  bEnable = param->Enable != 0;
  bHintOn = param->HintOn;
  mHintText = param->HintText;
  mVirtualRect = param->Rect;
  bHasParent = rect != nullptr;
  if (rect) mParentRect = *rect;
  // ScaleRect reads bHasParent and mParentRect, so both must be set first.
  mRect = ScaleRect(mVirtualRect);
  kyrsound::CSoundSystem* soundSystem = mCore ? mCore->GetSound() : nullptr;
  for (int i = 0; i < kGUISoundCount; ++i) {
    // Drops the old sound even when the new settings name no file for this slot.
    mSounds[i].reset();
    const kyrsound::SInitSoundInfo& info = param->Sounds[i];
    if (info.FileName.IsEmpty()) continue;
    mSounds[i] = std::make_unique<kyrsound::CSound>(0, 0);
    // A widget without its sound still works; a silent system loads nothing and says so itself.
    if (soundSystem && soundSystem->IsOpen() &&
        soundSystem->LoadSound(info.FileName.c_str(), *mSounds[i], 0) == 0) {
      kyrcore::InitError("Load sound %s.", info.FileName.c_str());
      kyrcore::ErrorAddFileAndLine("Source\\GUI\\GUIBaseObject", __LINE__);
      kyrcore::AddDebugWarning();
    }
    mSounds[i]->SetVolume(info.Volume);
    mSounds[i]->SetPrioritet(info.Prioritet);
  }
  return S_OK;
}

long CGUIBaseObject::Init(const GUIBaseObjectParam* param) { return Init(param, nullptr); }

long CGUIBaseObject::ReInit(const kyrmath::Rect2* rect) {
  bHasParent = rect != nullptr;
  if (rect) mParentRect = *rect;
  // Scales from the virtual rectangle, not the current mRect, so repeated mode changes do not add
  // up.
  mRect = ScaleRect(mVirtualRect);
  return S_OK;
}

long CGUIBaseObject::Load(const TiXmlElement* element, const kyrmath::Rect2* rect) {
  if (!element) return Fail("%s", "Load property.", __LINE__);
  GUIBaseObjectParam param;
  param.Load(element);
  return CGUIBaseObject::Init(&param, rect);
}

long CGUIBaseObject::Load(const char* file, const kyrmath::Rect2* rect) {
  TiXmlDocument document;
  if (!file || !kyrcore::LoadXmlFile(document, file))
    return Fail("No load xml file %s", file ? file : "", __LINE__);
  // This call is virtual, so a derived widget reads its own settings from the root element.
  return Load(document.RootElement(), rect);
}

uint32_t CGUIBaseObject::HandleMouse(kyrmath::Vec3& point, CMouseCursor*) {
  // Remembers the bits already set, so that the return value holds just those added by this call.
  const uint32_t before = mEvent;
  bHover = kyrmath::IsPointInRect(mRect, point.x, point.y);
  const kyrcore::CInputSystem* input = GetInputSystem();
  if (!input) return 0;
  // Tested before the plain press, so a double click raises DBCLICK without DOWN. It also sets
  // bPressed, so the release that follows can still raise CLICK.
  if (bHover && input->IsButton(0, kyrcore::INPUT_DOUBLE)) {
    bPressed = true;
    RaiseEvent(GUI_CALLBACK_DBCLICK, 0);
  } else if (bHover && input->IsButton(0, kyrcore::INPUT_PRESSED)) {
    bPressed = true;
    RaiseEvent(GUI_CALLBACK_DOWN, 0);
  }
  // Separate from the press test, so a press and release seen in the same update give both DOWN
  // and CLICK. A release outside the rectangle plays the "Up" sound but raises no click.
  if (bPressed && input->IsButton(0, kyrcore::INPUT_RELEASED)) {
    bPressed = false;
    PlaySound(GUI_SOUND_UP);
    if (bHover) RaiseEvent(GUI_CALLBACK_CLICK, 0);
  } else if (bPressed && !input->IsButton(0, kyrcore::INPUT_HELD)) {
    bPressed = false;  // released while the widget was not updated
  }
  return mEvent & ~before;
}

long CGUIBaseObject::HandleKeyboard() { return S_OK; }

void CGUIBaseObject::SetCallback(GUICallback callback, int kind) {
  // A kind out of range is ignored; a null callback removes the one set.
  if (kind >= 0 && kind < kGUICallbackCount) mCallbacks[kind] = callback;
}

kyrcore::CRenderSystem* CGUIBaseObject::GetRenderSystem() const { return mCore ? mCore->GetRender() : nullptr; }

kyrcore::CInputSystem* CGUIBaseObject::GetInputSystem() const { return mCore ? mCore->GetInput() : nullptr; }

void CGUIBaseObject::RaiseEvent(int kind, int value) {
  // The bit is set before the callback runs, so the callback already finds it in GetEvent. The
  // kind must be below kGUICallbackCount, as it indexes mCallbacks unchecked here.
  mEvent |= GUIEventBit(kind);
  PlaySound(SoundOfKind(kind));
  if (mCallbacks[kind]) mCallbacks[kind](this, value);
}

void CGUIBaseObject::PlaySound(int index) {
  if (index < 0 || !mSounds[index]) return;
  // Stopping first makes a repeated event start the sound over.
  mSounds[index]->Stop(0.0f);
  mSounds[index]->Play(1, 0.0f);
}

// Only the parent's top-left corner counts; its size neither scales nor clips. With a factor of
// 1.25 and a parent left of 50, a virtual left of 100 becomes 175.
kyrmath::Rect2 CGUIBaseObject::ScaleRect(const kyrmath::Rect2& virtualRect) const {
  const kyrmath::Rect2 scaled = virtualRect.Scale(GetKW(), GetKH());
  if (!bHasParent) return scaled;
  return kyrmath::Rect2(scaled.left + mParentRect.left, scaled.top + mParentRect.top,
                        scaled.right + mParentRect.left, scaled.bottom + mParentRect.top);
}

void CGUIBaseObject::ApplyScreenSpace() const {
  kyrcore::CRenderSystem* render = GetRenderSystem();
  if (bScreenSpace && render) render->SetTransformIdentity();
}

}  // namespace kyrgame
