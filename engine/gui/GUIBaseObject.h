#pragma once
// CGUIBaseObject: the root of the engine's 2D widgets (labels, buttons, message boxes, sliders, list
// and edit boxes) and of the game's forms. It keeps what every widget shares: the visible, enabled,
// active and focus flags, the opacity, the widget's rectangle, its sounds and callbacks, and the
// mouse tracking that turns presses over the rectangle into events.
//
// Rectangles are authored on the 1024 x 768 virtual screen and scaled to the real one with GetKW and
// GetKH; the rectangle handed to Load, Init and ReInit (null for none) is a parent area in screen
// pixels whose top-left corner the widget's rectangle is placed from. A widget with the screen-space
// flag draws with the identity world transform; without it, it draws under the world transform in
// force (the movable-widget wrapper sets one), so its rectangle is in the wrapper's frame.
//
// The "BaseProperty" block every widget element may carry (names ignoring case; defaults in brackets):
//   <BaseProperty Visible="1" Enable="1" HintOn="0" HintText="">
//     <Rect x="0" y="0" w="0" h="0"/>                      (or left / top / right / bottom)
//     <Sound> <Click FileName="" Volume="1" Prioritet="0"/> <Down .../> <Up .../> <DbClick .../> </Sound>
//   </BaseProperty>
// and, beside it, <Position x y z/> and <Direction x y z/> for the movable-widget wrapper.
#include "core/MString.h"
#include "math/KyrMath.h"
#include "sound/SoundInfo.h"

#include <cstdint>
#include <memory>

class TiXmlElement;

namespace kyrcore {
class CCore;
class CRenderSystem;
class CInputSystem;
}  // namespace kyrcore

namespace kyrsound {
class CSound;
}

namespace kyrgame {

class CMouseCursor;
class CGUIBaseObject;

// value: what the kind reports (the list box's delete request passes the item's index; others 0).
using GUICallback = void (*)(CGUIBaseObject* sender, int value);

// Callback kinds. GetEvent reports bit (1 << kind) for every kind that fired in the last Update.
constexpr int GUI_CALLBACK_DOWN = 0;     // the left button went down over the widget
constexpr int GUI_CALLBACK_DBCLICK = 5;  // a double click over the widget
constexpr int GUI_CALLBACK_CLICK = 6;    // pressed and released over the widget
constexpr int GUI_CALLBACK_CHANGE = 7;   // the value, selection, text or check changed
constexpr int GUI_CALLBACK_DELETE = 10;  // the list box asks to delete its selected item
constexpr int kGUICallbackCount = 11;

constexpr uint32_t GUIEventBit(int kind) { return 1u << kind; }

// Sounds by index, as the "Sound" block names them.
constexpr int GUI_SOUND_CLICK = 0;
constexpr int GUI_SOUND_DOWN = 1;
constexpr int GUI_SOUND_UP = 2;
constexpr int GUI_SOUND_DBCLICK = 3;
constexpr int kGUISoundCount = 4;

// What every widget is initialised from. Widgets extend it with their own settings.
struct GUIBaseObjectParam {
  GUIBaseObjectParam() = default;
  virtual ~GUIBaseObjectParam() = default;
  GUIBaseObjectParam(const GUIBaseObjectParam&) = default;
  GUIBaseObjectParam& operator=(const GUIBaseObjectParam&) = default;

  // Reads "Name", the "BaseProperty" block and the "Position" and "Direction" children; what is
  // absent keeps its value. False for a null element.
  virtual bool Load(const TiXmlElement* element);

  kyrcore::MString Name;
  int Visible = 1;
  int Enable = 1;
  int HintOn = 0;
  kyrcore::MString HintText;
  kyrmath::Rect2 Rect;  // on the 1024 x 768 virtual screen
  kyrsound::SInitSoundInfo Sounds[kGUISoundCount];
  kyrmath::Vec3 Position{0.0f, 0.0f, 0.0f};  // on the virtual screen
  kyrmath::Vec3 Direction{0.0f, 1.0f, 0.0f};
};

class CGUIBaseObject {
public:
  // screenSpace: draw with the identity world transform.
  CGUIBaseObject(kyrcore::CCore* core, bool screenSpace);
  virtual ~CGUIBaseObject();
  CGUIBaseObject(const CGUIBaseObject&) = delete;
  CGUIBaseObject& operator=(const CGUIBaseObject&) = delete;

  // Load with no parent rectangle.
  virtual long Load(const TiXmlElement* element);
  virtual long Render();
  // Mouse (when a cursor is given) and, with the focus, keyboard; events and callbacks of this frame.
  virtual long Update(float dt, CMouseCursor* cursor);
  // Frees the sounds and callbacks; the widget may be initialised again.
  virtual long Release(int flag);
  virtual void SetVisible(bool visible) { bVisible = visible; }
  virtual bool GetVisible() const { return bVisible; }
  virtual const char* GetName() const { return mName.c_str(); }
  // Takes the base settings: flags, rectangle (scaled to the screen), sounds. Negative for a null param.
  virtual long Init(const GUIBaseObjectParam* param, const kyrmath::Rect2* rect);
  virtual long Init(const GUIBaseObjectParam* param);
  // After a change of video mode: the rectangle scaled again with the new factors.
  virtual long ReInit(const kyrmath::Rect2* rect);
  // Reads the widget's settings from its element and initialises it; negative (logged) for a null
  // element. Widgets override it to read their own settings, and call their own class's Init by name
  // (not the virtual one), so that a movable wrapper's Init does not place the widget inside Load.
  virtual long Load(const TiXmlElement* element, const kyrmath::Rect2* rect);
  // The first element of an XML file (a game path), then Load with it.
  virtual long Load(const char* file, const kyrmath::Rect2* rect);
  // point: the mouse in the widget's frame (pixels). Returns the event bits it raised.
  virtual uint32_t HandleMouse(kyrmath::Vec3& point, CMouseCursor* cursor);
  virtual long HandleKeyboard();
  virtual void SetCallback(GUICallback callback, int kind);
  virtual const kyrmath::Rect2& GetRect() const { return mRect; }
  virtual void SetAlpha(float alpha) { fAlpha = alpha; }
  virtual void SetEnable(bool enable) { bEnable = enable; }
  virtual void SetActive(bool active) { bActive = active; }
  virtual void SetFocus(bool focus) { bFocus = focus; }
  virtual bool GetEnable() const { return bEnable; }
  virtual bool GetActive() const { return bActive; }
  virtual bool GetFocus() const { return bFocus; }
  // The event bits (GUIEventBit of each kind) raised in the last Update.
  virtual uint32_t GetEvent() const { return mEvent; }

  float GetAlpha() const { return fAlpha; }
  kyrcore::CCore* GetCore() const { return mCore; }
  void SetScreenSpace(bool screenSpace) { bScreenSpace = screenSpace; }
  bool GetScreenSpace() const { return bScreenSpace; }
  // The mouse is over the widget / a press that started over it is held.
  bool IsHover() const { return bHover; }
  bool IsPressed() const { return bPressed; }

protected:
  kyrcore::CRenderSystem* GetRenderSystem() const;
  kyrcore::CInputSystem* GetInputSystem() const;
  // Records the event, calls its callback and plays the sound given for it (when any).
  void RaiseEvent(int kind, int value);
  void PlaySound(int index);
  // The virtual rectangle scaled to the screen and placed in the parent rectangle.
  kyrmath::Rect2 ScaleRect(const kyrmath::Rect2& virtualRect) const;
  // For Render: the identity world transform when the widget is in screen space.
  void ApplyScreenSpace() const;

  kyrcore::CCore* mCore;
  bool bScreenSpace;
  bool bVisible = true;
  bool bEnable = true;
  bool bActive = false;
  bool bFocus = false;
  bool bHover = false;
  bool bPressed = false;
  float fAlpha = 1.0f;
  kyrcore::MString mName;
  int bHintOn = 0;
  kyrcore::MString mHintText;
  kyrmath::Rect2 mVirtualRect;
  kyrmath::Rect2 mParentRect;
  bool bHasParent = false;
  kyrmath::Rect2 mRect;  // screen pixels (the wrapper's frame when wrapped)
  GUICallback mCallbacks[kGUICallbackCount] = {};
  std::unique_ptr<kyrsound::CSound> mSounds[kGUISoundCount];
  uint32_t mEvent = 0;
};

}  // namespace kyrgame
